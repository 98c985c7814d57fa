/*
 * Turns a LevelSnapshot into bytes and back. The layout is the magic, the version, the fields, and
 * a checksum over everything before it, low byte first. EncodeLevelSnapshot and
 * DecodeLevelSnapshot walk the fields in the same order through Writer and Reader, so a change to
 * one needs the same change in the other and a new version number. Decoding settles magic, version
 * and checksum before it reads a field, then checks ranges, and derives the sums last.
 */
#include "rules/LevelSnapshot.h"

#include <algorithm>
#include <array>

namespace zx {

namespace {

constexpr std::array<std::uint8_t, 4> kMagic{'Z', 'X', 'L', 'S'};
constexpr std::uint8_t kStoneChosenFlag = 1;
constexpr std::uint8_t kSolvedFlag = 2;

// Works bit by bit: 0u - (crc & 1u) is all ones when the low bit is set and 0 otherwise, so the
// constant is mixed in only for a set bit, without a branch.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const std::uint8_t b : bytes) {
        crc ^= b;
        for (int i = 0; i < 8; ++i) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

class Writer {
public:
    void Byte(std::uint8_t b) { bytes.push_back(b); }
    // Low byte first. The cast to unsigned keeps the bit pattern of negative values: -2 becomes
    // 0xFFFE and is written as FE FF.
    void Value(std::int16_t v) {
        const auto u = static_cast<std::uint16_t>(v);
        Byte(static_cast<std::uint8_t>(u & 0xFF));
        Byte(static_cast<std::uint8_t>(u >> 8));
    }
    // The length takes one byte, so a text must not exceed 255 characters; the encoder cuts names
    // before it calls this.
    void Text(const std::string& text) {
        Byte(static_cast<std::uint8_t>(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
    }
    std::vector<std::uint8_t> bytes;
};

// Reads what Writer wrote. A read returns false when the bytes run out, and may then have consumed
// part of the value, so reading must not go on after a failure.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool Byte(std::uint8_t& b) {
        if (at_ >= bytes_.size()) return false;
        b = bytes_[at_++];
        return true;
    }
    bool Value(std::int16_t& v) {
        std::uint8_t low = 0;
        std::uint8_t high = 0;
        if (!Byte(low) || !Byte(high)) return false;
        v = static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
        return true;
    }
    bool Text(std::string& text) {
        std::uint8_t length = 0;
        // Compares with what is left rather than adding to at_; the subtraction cannot wrap
        // because at_ never passes the end.
        if (!Byte(length) || bytes_.size() - at_ < length) return false;
        text.assign(bytes_.begin() + static_cast<std::ptrdiff_t>(at_),
                    bytes_.begin() + static_cast<std::ptrdiff_t>(at_ + length));
        at_ += length;
        return true;
    }
    bool AtEnd() const { return at_ == bytes_.size(); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

}  // namespace

// Compares only the cells and lines in use, and leaves out sums and differences because they
// follow from the rest. The counts come first, so that the loop bounds taken from a hold for b
// too.
bool LevelSnapshot::operator==(const LevelSnapshot& other) const {
    const PuzzleState& a = puzzle;
    const PuzzleState& b = other.puzzle;
    if (a.ColumnCount != b.ColumnCount || a.RowCount != b.RowCount || a.MaxValue != b.MaxValue) return false;
    for (int c = 1; c <= a.Columns(); ++c) {
        for (int r = 1; r <= a.Rows(); ++r) {
            if (a.Board[c][r] != b.Board[c][r]) return false;
        }
        if (a.ColumnTarget[c] != b.ColumnTarget[c] || a.ColumnLock[c] != b.ColumnLock[c]) return false;
    }
    for (int r = 1; r <= a.Rows(); ++r) {
        if (a.RowTarget[r] != b.RowTarget[r] || a.RowLock[r] != b.RowLock[r]) return false;
    }
    return a.StoneStock == b.StoneStock && a.chosen == b.chosen && a.Solved == b.Solved &&
           stoneChosen == other.stoneChosen && levelNumber == other.levelNumber && playerNumber == other.playerNumber &&
           playerName == other.playerName && levelBlockName == other.levelBlockName;
}

std::vector<std::uint8_t> EncodeLevelSnapshot(const LevelSnapshot& snapshot) {
    const PuzzleState& p = snapshot.puzzle;
    Writer w;
    w.bytes.assign(kMagic.begin(), kMagic.end());
    w.Byte(kLevelSnapshotVersion);
    // The clamped counts are written, not the raw fields, so they match the number of cells and
    // lines that the loops below write.
    w.Byte(static_cast<std::uint8_t>(p.Columns()));
    w.Byte(static_cast<std::uint8_t>(p.Rows()));
    w.Byte(p.MaxValue);
    for (int c = 1; c <= p.Columns(); ++c) {
        for (int r = 1; r <= p.Rows(); ++r) w.Value(p.Board[c][r]);
    }
    for (int r = 1; r <= p.Rows(); ++r) w.Value(p.RowTarget[r]);
    for (int c = 1; c <= p.Columns(); ++c) w.Value(p.ColumnTarget[c]);
    for (int r = 1; r <= p.Rows(); ++r) w.Value(p.RowLock[r]);
    for (int c = 1; c <= p.Columns(); ++c) w.Value(p.ColumnLock[c]);
    for (int k = 1; k <= kStoneKinds; ++k) w.Value(p.StoneStock[k]);
    w.Byte(p.chosen.SelectedStone);
    // Only plus or not plus is kept: a Sign with any other text comes back as "minus".
    w.Byte(p.chosen.Plus() ? 1 : 0);
    w.Byte(p.chosen.BaseValue);
    w.Byte(p.chosen.CenterColumn);
    w.Byte(p.chosen.CenterRow);
    w.Byte(static_cast<std::uint8_t>((snapshot.stoneChosen ? kStoneChosenFlag : 0) | (p.Solved ? kSolvedFlag : 0)));
    w.Byte(snapshot.levelNumber);
    w.Byte(snapshot.playerNumber);
    w.Text(snapshot.playerName.substr(0, 255));
    w.Text(snapshot.levelBlockName.substr(0, 255));
    // Taken before its own four bytes are appended, so it covers the magic and the version as
    // well.
    const std::uint32_t crc = Crc32(w.bytes);
    for (int shift = 0; shift < 32; shift += 8) w.Byte(static_cast<std::uint8_t>((crc >> shift) & 0xFF));
    // A member of a local is not moved implicitly; without std::move the bytes would be copied.
    return std::move(w.bytes);
}

std::optional<LevelSnapshot> DecodeLevelSnapshot(std::span<const std::uint8_t> bytes, std::string& problem) {
    // The shortest length let through is 4 + 1 + 4 = 9 bytes, which keeps the version index and
    // the split before the last four bytes in range.
    if (bytes.size() < kMagic.size() + 1 + 4 || !std::equal(kMagic.begin(), kMagic.end(), bytes.begin())) {
        problem = "it is not a saved level";
        return std::nullopt;
    }
    // Checked before the checksum, so that another format is reported as such and not as damage.
    if (bytes[kMagic.size()] != kLevelSnapshotVersion) {
        problem = "it was saved by another version of the game (format " + std::to_string(bytes[kMagic.size()]) + ")";
        return std::nullopt;
    }
    const auto body = bytes.first(bytes.size() - 4);
    std::uint32_t stored = 0;
    // Bytes 78 56 34 12 give 0x12345678, the reverse of the encoder's last loop.
    for (int i = 0; i < 4; ++i) stored |= std::uint32_t{bytes[body.size() + static_cast<std::size_t>(i)]} << (8 * i);
    if (Crc32(body) != stored) {
        problem = "it is damaged (its checksum does not match)";
        return std::nullopt;
    }

    LevelSnapshot s;
    PuzzleState& p = s.puzzle;
    // Must precede the reads, which fill in the level on top of these starting values.
    p.ResetForLevel();
    Reader r(body.subspan(kMagic.size() + 1));
    const auto cut = [&problem] {
        problem = "it is cut short or overlong";
        return std::nullopt;
    };
    const auto bad = [&problem](const char* what) {
        problem = std::string("its ") + what + " is out of range";
        return std::nullopt;
    };
    // The counts decide how many values follow, so they are checked before the loops. Columns()
    // would turn a count of 12 into 10, and every later field would be read from the wrong place.
    if (!r.Byte(p.ColumnCount) || !r.Byte(p.RowCount) || !r.Byte(p.MaxValue)) return cut();
    if (p.ColumnCount < 1 || p.ColumnCount > kMaxColumns) return bad("column count");
    if (p.RowCount < 1 || p.RowCount > kMaxRows) return bad("row count");
    if (p.MaxValue < 1) return bad("highest value");
    // Once a read fails, ok stays false and the short circuit skips all further reads, so one test
    // after the last field is enough.
    bool ok = true;
    for (int c = 1; c <= p.Columns(); ++c) {
        for (int row = 1; row <= p.Rows(); ++row) ok = ok && r.Value(p.Board[c][row]);
    }
    for (int row = 1; row <= p.Rows(); ++row) ok = ok && r.Value(p.RowTarget[row]);
    for (int c = 1; c <= p.Columns(); ++c) ok = ok && r.Value(p.ColumnTarget[c]);
    for (int row = 1; row <= p.Rows(); ++row) ok = ok && r.Value(p.RowLock[row]);
    for (int c = 1; c <= p.Columns(); ++c) ok = ok && r.Value(p.ColumnLock[c]);
    for (int k = 1; k <= kStoneKinds; ++k) ok = ok && r.Value(p.StoneStock[k]);
    std::uint8_t sign = 0;
    std::uint8_t flags = 0;
    ok = ok && r.Byte(p.chosen.SelectedStone) && r.Byte(sign) && r.Byte(p.chosen.BaseValue) &&
         r.Byte(p.chosen.CenterColumn) && r.Byte(p.chosen.CenterRow) && r.Byte(flags) && r.Byte(s.levelNumber) &&
         r.Byte(s.playerNumber) && r.Text(s.playerName) && r.Text(s.levelBlockName);
    // Bytes left over are refused as well as missing ones.
    if (!ok || !r.AtEnd()) return cut();
    // 0 passes here, since no stone need be chosen; it is refused below when the flag says that
    // one is.
    if (p.chosen.SelectedStone > kStoneKinds) return bad("chosen stone");
    if (sign > 1) return bad("sign");
    if (p.chosen.BaseValue < 1 || p.chosen.BaseValue > p.MaxValue) return bad("base value");
    // With the flags 1 and 2, values 0 to 3 pass; 4 sets an unknown bit and is refused.
    if ((flags & ~(kStoneChosenFlag | kSolvedFlag)) != 0) return bad("state");
    s.stoneChosen = (flags & kStoneChosenFlag) != 0;
    if (s.stoneChosen && p.chosen.SelectedStone == 0) return bad("chosen stone");
    p.Solved = (flags & kSolvedFlag) != 0;
    if (s.levelNumber < 1) return bad("level number");
    if (s.playerNumber < 1) return bad("player number");
    if (s.playerName.empty()) return bad("player name");
    if (s.levelBlockName.empty()) return bad("level block name");
    p.chosen.Sign = sign == 1 ? kSignPlus : kSignMinus;
    // Needs the counts and the Board, so it comes after the reads. The differences are not filled
    // here.
    p.ComputeSums();
    return s;
}

}  // namespace zx
