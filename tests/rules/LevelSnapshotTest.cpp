// The bytes of a kept level: what is written comes back exactly, and a
// reader refuses every malformed or foreign byte string with a reason.
#include <gtest/gtest.h>
#include <zlib.h>

#include "rules/LevelSnapshot.h"

namespace zx {
namespace {

// The values are picked so that a lost field or byte shows: -300 and 12345 need two bytes, a
// target and a stock are negative, and the base value 6 stays within the maximum 7. The sums are
// not set here.
LevelSnapshot Sample() {
    LevelSnapshot s;
    PuzzleState& p = s.puzzle;
    p.ResetForLevel();
    p.ColumnCount = 3;
    p.RowCount = 2;
    p.MaxValue = 7;
    p.Board[1][1] = -300;
    p.Board[3][2] = 12345;
    p.RowTarget[2] = -5;
    p.ColumnTarget[3] = 40;
    p.RowLock[1] = 1;
    p.ColumnLock[2] = LockY;
    p.StoneStock[Einer] = 4;
    p.StoneStock[KreuzA] = -1;
    p.chosen = MakeMove(Kreuz, false, 6, 3, 2);
    s.stoneChosen = true;
    s.levelNumber = 17;
    s.playerNumber = 3;
    s.playerName = "J\x94rg";  // CP437
    s.levelBlockName = "Zahlengarten";
    return s;
}

// Appends the CRC-32 of the body as four bytes, lowest first: 0x12345678 would be added as 78 56
// 34 12.
std::vector<std::uint8_t> WithChecksum(std::vector<std::uint8_t> body) {
    const auto crc = crc32(0, body.data(), static_cast<uInt>(body.size()));
    for (int shift = 0; shift < 32; shift += 8) body.push_back(static_cast<std::uint8_t>((crc >> shift) & 0xFF));
    return body;
}

// Takes off the four checksum bytes, so the input must have at least four. The parameter is a
// copy, and the caller's bytes stay whole.
std::vector<std::uint8_t> Body(std::vector<std::uint8_t> bytes) {
    bytes.resize(bytes.size() - 4);
    return bytes;
}

TEST(LevelSnapshot, WhatIsWrittenIsReadBackExactly) {
    const LevelSnapshot sample = Sample();
    const auto bytes = EncodeLevelSnapshot(sample);
    std::string problem;
    const auto read = DecodeLevelSnapshot(bytes, problem);
    ASSERT_TRUE(read.has_value()) << problem;
    EXPECT_EQ(*read, sample);
    // The cell at column 3, row 2 is the only one set in its row, so it is the whole sum; the same
    // holds for -300 in column 1.
    EXPECT_EQ(read->puzzle.RowSum[2], 12345) << "the sums are derived anew";
    EXPECT_EQ(read->puzzle.ColumnSum[1], -300);
    EXPECT_EQ(bytes, WithChecksum(Body(bytes))) << "the checksum is the standard CRC-32";
}

TEST(LevelSnapshot, MalformedBytesAreRefusedWithTheirReason) {
    const auto good = EncodeLevelSnapshot(Sample());
    const auto body = Body(good);
    // Offsets into the body: the magic (4), the version, the counts.
    constexpr std::size_t kVersion = 4, kColumns = 5, kRows = 6, kMaxValue = 7;
    const std::size_t tail = body.size();
    // From the end: the two texts with their lengths, the level and the
    // player, the state, then the chosen stone, sign, value and centre.
    const std::size_t names = 1 + Sample().playerName.size() + 1 + Sample().levelBlockName.size();
    // Counts back over the names, two bytes for level and player, one for the state and five for
    // the stone. The names take 1 + 4 + 1 + 12 = 18 bytes, so the stone starts 26 before the end,
    // with the state at +5, the level at +6 and the player at +7.
    const std::size_t chosen = tail - names - 2 - 1 - 5;
    // Changes one byte of a copy and computes the checksum again. Without that, every such case
    // would be refused for its checksum and the check on the value itself would not be reached.
    const auto changed = [&](std::size_t at, std::uint8_t value) {
        auto b = body;
        b[at] = value;
        return WithChecksum(b);
    };
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    const std::vector<std::uint8_t> cut(body.begin(), body.end() - 1);
    auto longer = body;
    longer.push_back(0);
    // Made from the full bytes and left with the old checksum, so the mismatch is what gets it
    // refused.
    auto flipped = good;
    flipped[10] ^= 1;
    const Case cases[] = {
        {"empty", {}, "not a saved level"},
        {"another file", {'P', 'K', 3, 4, 0, 0, 0, 0, 0, 0}, "not a saved level"},
        {"a later version", changed(kVersion, 2), "another version"},
        {"a byte changed", flipped, "checksum"},
        {"cut short", WithChecksum(cut), "cut short"},
        {"a byte too many", WithChecksum(longer), "cut short or overlong"},
        {"no columns", changed(kColumns, 0), "column count"},
        {"eleven rows", changed(kRows, 11), "row count"},
        {"no highest value", changed(kMaxValue, 0), "highest value"},
        {"a tenth stone", changed(chosen, 10), "chosen stone"},
        {"a third sign", changed(chosen + 1, 2), "sign"},
        {"a value above the highest", changed(chosen + 2, 8), "base value"},
        {"a value of 0", changed(chosen + 2, 0), "base value"},
        {"an unknown state", changed(chosen + 5, 4), "state"},
        {"no level", changed(chosen + 6, 0), "level number"},
        {"no player", changed(chosen + 7, 0), "player number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh text for each case, so a reason left by the one before cannot satisfy the
        // search.
        std::string problem;
        EXPECT_FALSE(DecodeLevelSnapshot(c.bytes, problem).has_value());
        EXPECT_NE(problem.find(c.reason), std::string::npos) << problem;
    }
    LevelSnapshot noStone = Sample();
    noStone.puzzle.chosen.SelectedStone = 0;
    std::string problem;
    EXPECT_FALSE(DecodeLevelSnapshot(EncodeLevelSnapshot(noStone), problem).has_value()) << "placing, but nothing";
    // The same snapshot with stone 0 becomes valid once no stone is being placed, so the stone
    // number is judged together with stoneChosen.
    noStone.stoneChosen = false;
    EXPECT_TRUE(DecodeLevelSnapshot(EncodeLevelSnapshot(noStone), problem).has_value()) << problem;
}

}  // namespace
}  // namespace zx
