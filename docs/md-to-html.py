#!/usr/bin/env python3
"""Makes the browser's how-to-play page from docs/how-to-play.md, so that
the two never tell different stories.

    docs/md-to-html.py docs/how-to-play.md OUT.html

Takes the Markdown that page uses: headings, paragraphs, lists (with
indented blocks inside an item), tables, indented code, `code`, **bold**,
*emphasis* and [links](url). Blocks between <!-- desktop --> and
<!-- /desktop --> are left out (they are about the installed game);
<!-- browser --> ... <!-- /browser --> are kept.
"""
import html
import re
import sys

PAGE = """<!doctype html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Zomperix – how to play</title>
<link rel="icon" href="data:,">
<style>
  body {{ margin: 0 auto; max-width: 48em; padding: 1em 1.5em 3em; background: #000; color: #ccc;
         font: 15px/1.5 sans-serif; }}
  h1, h2, h3 {{ color: #ff5; font-weight: normal; }}
  a {{ color: #5ff; }}
  strong {{ color: #fff; font-weight: normal; }}
  code, pre {{ color: #5f5; }}
  table {{ border-collapse: collapse; margin: .6em 0; }}
  th, td {{ border: 1px solid #444; padding: .15em .5em; vertical-align: top; }}
  th {{ color: #fff; font-weight: normal; text-align: left; }}
</style>
</head>
<body>
<p><a href="index.html">Back to the game</a></p>
{body}</body>
</html>
"""


def inline(text):
    out = []
    for i, part in enumerate(re.split(r"(`[^`]*`)", text)):
        if i % 2:
            out.append("<code>" + html.escape(part[1:-1]) + "</code>")
            continue
        part = html.escape(part, quote=False)
        part = re.sub(r"\*\*(.+?)\*\*", r"<strong>\1</strong>", part)
        part = re.sub(r"(?<![*\w])\*(?!\s)(.+?)(?<!\s)\*(?![*\w])", r"<em>\1</em>", part)
        part = re.sub(r"\[([^\]]+)\]\(([^)\s]+)\)", lambda m: f'<a href="{m.group(2)}">{m.group(1)}</a>', part)
        out.append(part)
    return "".join(out)


def cells(line):
    return [c.strip() for c in line.strip().strip("|").split("|")]


LIST_ITEM = re.compile(r"^(\s*)([-*]|\d+\.)\s+(.*)$")


def blocks(lines):
    """The HTML of a list of lines that share their indentation."""
    out = []
    i = 0
    while i < len(lines):
        line = lines[i]
        if not line.strip():
            i += 1
        elif line.startswith("    "):
            code = []
            while i < len(lines) and (lines[i].startswith("    ") or not lines[i].strip()):
                code.append(lines[i][4:])
                i += 1
            while code and not code[-1].strip():
                code.pop()
            out.append("<pre>" + html.escape("\n".join(code)) + "</pre>\n")
        elif line.startswith("#"):
            level = len(line) - len(line.lstrip("#"))
            out.append(f"<h{level}>{inline(line[level:].strip())}</h{level}>\n")
            i += 1
        elif line.lstrip().startswith("|"):
            rows = []
            while i < len(lines) and lines[i].lstrip().startswith("|"):
                rows.append(cells(lines[i]))
                i += 1
            head, body = rows[0], [r for r in rows[1:] if not all(re.fullmatch(r":?-+:?", c) for c in r)]
            out.append("<table>\n<tr>" + "".join(f"<th>{inline(c)}</th>" for c in head) + "</tr>\n")
            for row in body:
                out.append("<tr>" + "".join(f"<td>{inline(c)}</td>" for c in row) + "</tr>\n")
            out.append("</table>\n")
        elif LIST_ITEM.match(line):
            ordered = LIST_ITEM.match(line).group(2)[0].isdigit()
            items = []
            while i < len(lines) and LIST_ITEM.match(lines[i]):
                m = LIST_ITEM.match(lines[i])
                width = len(m.group(1)) + len(m.group(2)) + 1
                item = [m.group(3)]
                i += 1
                # The item goes on while its lines are indented (blank lines included).
                while i < len(lines) and (lines[i].startswith(" " * width) or
                                          (not lines[i].strip() and i + 1 < len(lines) and
                                           lines[i + 1].startswith(" " * width))):
                    item.append(lines[i][width:])
                    i += 1
                items.append(item)
            tag = "ol" if ordered else "ul"
            out.append(f"<{tag}>\n")
            for item in items:
                inner = blocks(item)
                # A one-paragraph item stays without its <p>.
                if inner.count("<p>") == 1 and inner.startswith("<p>"):
                    inner = inner[3:].replace("</p>\n", "", 1)
                out.append(f"<li>{inner.strip()}</li>\n")
            out.append(f"</{tag}>\n")
        else:
            text = []
            while (i < len(lines) and lines[i].strip() and not lines[i].startswith("#") and
                   not lines[i].lstrip().startswith("|") and not LIST_ITEM.match(lines[i])):
                text.append(lines[i].strip())
                i += 1
            out.append("<p>" + inline(" ".join(text)) + "</p>\n")
    return "".join(out)


def for_the_browser(text):
    text = re.sub(r"<!-- desktop -->.*?<!-- /desktop -->\n?", "", text, flags=re.S)
    return re.sub(r"<!-- /?browser -->\n?", "", text)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: md-to-html.py IN.md OUT.html")
    with open(sys.argv[1], encoding="utf-8") as f:
        text = for_the_browser(f.read())
    if "<!--" in text:
        sys.exit(f"{sys.argv[1]}: a comment that is not a desktop or browser marker, or one left open")
    with open(sys.argv[2], "w", encoding="utf-8") as f:
        f.write(PAGE.format(body=blocks(text.splitlines())))


if __name__ == "__main__":
    main()
