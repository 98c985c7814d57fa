/*
 * Turns placements into lines of text and back. A line holds five fields parted by blanks: kind,
 * sign, base value, center column and center row. ReadSolutionFile hands each line of a file to
 * ParseMoveLine, which returns a move, nothing for a blank or comment line, or throws an error
 * naming file and line. FormatMove writes the same five fields, so what FormatSolution writes can
 * be read again.
 */
#include "reasoning/Solution.h"

#include <array>
#include <charconv>

#include "rules/PuzzleState.h"
#include "shell/ProgramStop.h"
#include "shell/TextFile.h"

namespace zx::reasoning {

namespace {

// Indexed by stone kind, so the order must follow the kind numbers; slot 0 is no kind. Reading
// compares these exact spellings, so changing one makes existing solution files unreadable.
constexpr std::array<std::string_view, kStoneKinds + 1> kKindNames = {
    "", "LockX", "LockY", "Einer", "Horizontal", "Vertikal", "Kreuz", "HorizontalA", "VertikalA", "KreuzA",
};

// The fields are views into the given text and must not outlive it.
std::vector<std::string_view> Fields(std::string_view text) {
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    // Without the cast, bytes from 128 up would be negative where char is signed, and would count
    // as blanks.
    const auto blank = [&](std::size_t at) { return static_cast<unsigned char>(text[at]) <= 32; };
    while (i < text.size()) {
        while (i < text.size() && blank(i)) ++i;
        const std::size_t start = i;
        while (i < text.size() && !blank(i)) ++i;
        // Trailing blanks leave start at the end of the text, and no empty field may be added:
        // ParseMoveLine calls front() on the first one.
        if (i > start) fields.push_back(text.substr(start, i - start));
    }
    return fields;
}

}  // namespace

std::string_view StoneKindName(int kind) {
    return kind >= 1 && kind <= kStoneKinds ? kKindNames[static_cast<std::size_t>(kind)] : "?";
}

std::optional<int> StoneKindFromName(std::string_view name) {
    // Starts at 1, so an empty name does not match slot 0.
    for (int kind = 1; kind <= kStoneKinds; ++kind) {
        if (kKindNames[static_cast<std::size_t>(kind)] == name) return kind;
    }
    return std::nullopt;
}

std::string FormatMove(const Move& move) {
    return std::string(StoneKindName(move.SelectedStone)) + (move.Plus() ? " plus " : " minus ") +
           std::to_string(move.BaseValue) + " " + std::to_string(move.CenterColumn) + " " +
           std::to_string(move.CenterRow);
}

std::optional<Move> ParseMoveLine(std::string_view text, std::string_view fileName, int line) {
    const std::vector<std::string_view> fields = Fields(text);
    if (fields.empty() || fields[0].front() == '#') return std::nullopt;
    // Never returns normally; the return type only lets callers write "return fail(...)".
    const auto fail = [&](const std::string& problem) -> std::optional<Move> {
        throw RunTimeError(kInvalidNumericFormat, fileName, line, problem);
    };
    if (fields.size() != 5) {
        return fail("expected <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>, found " +
                    std::to_string(fields.size()) + " fields");
    }
    const std::optional<int> kind = StoneKindFromName(fields[0]);
    if (!kind)
        return fail("\"" + std::string(fields[0]) +
                    "\" is not a stone kind (LockX, LockY, Einer, Horizontal, "
                    "Vertikal, Kreuz, HorizontalA, VertikalA, KreuzA)");
    if (fields[1] != "plus" && fields[1] != "minus") {
        return fail("the sign \"" + std::string(fields[1]) + "\" is neither plus nor minus");
    }
    // A move holds 0..255; the replay says what the level allows of it.
    std::array<int, 3> values{};
    const std::array<const char*, 3> names = {"base value", "center column", "center row"};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string_view field = fields[i + 2];
        // from_chars stops at the first character that does not fit, so "12a" parses as 12 and
        // only the comparison with the field's end rejects it. A number too large for int is
        // reported here as well, not as outside 0..255.
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), values[i]);
        if (error != std::errc{} || end != field.data() + field.size()) {
            return fail(std::string("the ") + names[i] + " \"" + std::string(field) + "\" is not a number");
        }
        if (values[i] < 0 || values[i] > 255) {
            return fail(std::string("the ") + names[i] + " " + std::string(field) + " is outside 0..255");
        }
    }
    return MakeMove(*kind, fields[1] == "plus", values[0], values[1], values[2]);
}

SolutionFile ReadSolutionFile(std::string_view cp437FileName, const std::string& folder) {
    TextFileReader file(folder, cp437FileName);
    SolutionFile solution;
    while (!file.AtEnd()) {
        const int line = file.Line();
        const std::string text = file.ReadText(4096);
        if (std::optional<Move> move = ParseMoveLine(text, cp437FileName, line)) {
            // Both lists grow together, so lines[i] is the file line of moves[i], though comments
            // and blank lines are skipped.
            solution.moves.push_back(*move);
            solution.lines.push_back(line);
        }
    }
    return solution;
}

std::string FormatSolution(const std::vector<Move>& solution, std::string_view head) {
    // The head is copied as it is: it has to end in a line break, or the first move joins its last
    // line.
    std::string text(head);
    for (const Move& m : solution) text += FormatMove(m) + "\n";
    return text;
}

}  // namespace zx::reasoning
