#!/usr/bin/env python3
"""Makes the browser's how-to-play page from docs/how-to-play.md, so that
the two never tell different stories.

    docs/md-to-html.py docs/how-to-play.md OUT.html

Blocks between <!-- desktop --> and <!-- /desktop --> are left out (they
are about the installed game); <!-- browser --> ... <!-- /browser --> are
kept. The Markdown is Debian's python3-markdown with its tables.
"""
import os
import re
import sys

try:
    import markdown
except ImportError:
    # The module comes with Debian's Python; another one first on PATH
    # (a virtual environment, pyenv) lacks it.
    debian = "/usr/bin/python3"
    if os.path.realpath(sys.executable) != os.path.realpath(debian) and os.access(debian, os.X_OK):
        os.execv(debian, [debian] + sys.argv)
    sys.exit("md-to-html.py: needs python3-markdown (apt-get install python3-markdown)")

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
{body}
</body>
</html>
"""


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
    body = markdown.markdown(text, extensions=["tables", "sane_lists"], tab_length=2)
    with open(sys.argv[2], "w", encoding="utf-8") as f:
        f.write(PAGE.format(body=body))


if __name__ == "__main__":
    main()
