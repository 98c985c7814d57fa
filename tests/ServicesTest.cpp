// Waiting, presenting and the keyboard, in virtual time.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "shell/Cp437.h"

namespace zx {
namespace {

// Runs the shell against a scripted device. A test first queues input with pauses between, then
// waits or polls through the shell, and the device's clock moves on to meet the script, so the
// times checked are exact and no real time has to pass. The fixture opens the shell before each
// test body, and the tests share its device and game. The system pointer tests at the end build
// their own game instead, on a device that draws the pointer itself and records the areas it is
// given.
class ServicesTest : public test::ScenarioTest {
protected:
    void SetUp() override { OpenShell(); }
};

TEST_F(ServicesTest, WaitMsTakesExactlyItsTimeAndCountsPressesMeanwhile) {
    // The first two presses fall about 100 and 200 ms into the wait. The third comes 5000 ms after
    // them, so it is still in the script when the 1000 ms are over.
    device.Pause(100).FastClick(10, 10).Pause(100).FastClick(20, 20).Pause(5000).FastClick(30, 30);
    const TimeMs start = device.NowMs();
    game.shell.WaitMs(1000);
    EXPECT_EQ(device.NowMs() - start, 1000);
    int count = 0, x = 0, y = 0;
    game.shell.mouse.MousePressInfo(0, count, x, y);
    EXPECT_EQ(count, 2) << "the two presses within the second, not the later one";
    // A wait of zero returns without moving the clock: the total stays at 1000.
    game.shell.WaitMs(0);
    EXPECT_EQ(device.NowMs() - start, 1000);
}

TEST_F(ServicesTest, AClickDuringAWaitIsNotTakenByTheNextPollButAHeldButtonIs) {
    // A fast click 80 ms into a pause: counted, then forgotten.
    device.Pause(80).FastClick(200, 200);
    game.shell.WaitMs(300);
    EXPECT_FALSE(game.shell.mouse.MousePoll().Left) << "the game was not polling when it came and went";
    int count = 0, x = 0, y = 0;
    game.shell.mouse.MousePressInfo(0, count, x, y);
    EXPECT_EQ(count, 1) << "press counts still count it";

    // A press during the pause that is still held when it ends.
    device.Pause(80).MoveTo(300, 200).Press().Pause(1000).Release();
    // The press comes 80 ms into this wait and its release 1000 ms later, so the button is still
    // down when the 300 ms end.
    game.shell.WaitMs(300);
    const MouseStateRecord& held = game.shell.mouse.MousePoll();
    EXPECT_TRUE(held.Left);
    // The driver reports cells of 8 pixels, not pixels: 300 / 8 gives column 37.
    EXPECT_EQ(held.X, 300 / 8);

    // Between two polls, the latch still reports a fast click.
    game.shell.WaitMs(2000);
    // The long wait has run past the release of the held button, so a Left seen from here on can
    // only come from this click.
    device.FastClick(40, 48);
    MouseStateRecord polled;
    do polled = game.shell.mouse.MousePoll();
    while (!polled.Left);
    EXPECT_EQ(polled.X, 5);
}

TEST_F(ServicesTest, TheKeyboardBufferHoldsFifteenKeystrokesAndAFlushEmptiesIt) {
    // Twenty keys, one with a scan code, all arriving in one batch.
    device.ScanKey(kScanUp).Type("abcdefghijklmnopqrs"_cp);
    game.shell.WaitMs(5);
    std::vector<int> codes;
    while (game.shell.KeyWaiting() && codes.size() < 40) codes.push_back(game.shell.ReadKeyCode());
    // A scan code key is read as two codes, 0 and then the scan code. With the 14 letters a to n
    // that makes 15 keystrokes but 16 codes; o to s found the buffer full and are lost.
    std::vector<int> expected{0, kScanUp};
    for (char c = 'a'; c <= 'n'; ++c) expected.push_back(c);
    EXPECT_EQ(codes, expected) << "fifteen keystrokes, the scan code key counting as one";

    device.Type("Hallo"_cp).Pause(10).Key(13);
    game.shell.WaitMs(5);
    // After 5 ms only the word has arrived. The 13 is due at 10 ms, so the flush cannot touch it
    // and the read below waits for it.
    game.shell.FlushKeys();
    EXPECT_EQ(game.shell.ReadKeyCode(), 13) << "only what came after the flush";
}

TEST_F(ServicesTest, APollingLoopSleepsUntilInputArrives) {
    device.Pause(60000).Click(100, 100);
    long polls = 0;
    while (!game.shell.mouse.MousePoll().Left) ++polls;
    EXPECT_EQ(device.NowMs(), 60000) << "woken by the click a minute later";
    EXPECT_LT(polls, 10) << "the loop slept instead of spinning";
}

TEST_F(ServicesTest, AHeldButtonIsSeenAfterEveryWaitWithoutNewInput) {
    // A screen that steps on every 500 ms while the button stays down.
    device.Click(100, 100).MoveTo(100, 100).Press();
    while (!game.shell.mouse.MousePoll().Left) {}
    game.shell.mouse.MouseReset();
    // The script holds no release, so after the reset the driver has to find the button down again
    // from its state, not from a new press.
    while (!game.shell.mouse.MousePoll().Left) {}
    int steps = 0;
    for (; steps < 10 && game.shell.mouse.MousePoll().Left; ++steps) game.shell.WaitMs(500);
    EXPECT_EQ(steps, 10);
}

TEST_F(ServicesTest, KeysQueuedTogetherAreAllReadWithoutWaiting) {
    device.Type("ab"_cp).ScanKey(kScanUp).Key(13);
    while (!game.shell.KeyWaiting()) {}
    std::vector<int> codes;
    codes.push_back(game.shell.ReadKeyCode());
    while (codes.size() < 5) codes.push_back(game.shell.ReadKeyCode());
    // Four keystrokes give five codes, as the scan code key takes two reads.
    EXPECT_EQ(codes, (std::vector<int>{'a', 'b', 0, kScanUp, 13}));
    const auto outcome = test::RunUntilStop([&] {
        while (!game.shell.KeyWaiting()) {}
    });
    EXPECT_TRUE(outcome.scriptEnded) << "no key left, and a key wait ends the script";
}

TEST_F(ServicesTest, KeyWaitingDrainsAQueueWithoutSleeping) {
    device.Type("xyz"_cp);
    game.shell.ReadKeyCode();
    game.shell.WaitMs(10);  // the rest of the script arrives
    int drained = 0;
    while (game.shell.KeyWaiting()) {
        game.shell.ReadKeyCode();
        ++drained;
    }
    // The first read took x, which leaves y and z.
    EXPECT_EQ(drained, 2);
}

TEST_F(ServicesTest, TheShownPictureFollowsTheSurfaceAndThePointer) {
    game.shell.screen.SetPenColour(Yellow);
    game.shell.screen.DrawText(8, 8, "Hallo"_cp);
    game.shell.mouse.MouseShow();
    device.MoveTo(123, 45).TakeSnapshot("drawn");
    while (game.shell.mouse.MousePoll().X != 123 / 8) {}
    // The loop may end as soon as the move is seen; one more poll lets the script reach the
    // snapshot queued behind it.
    game.shell.mouse.MousePoll();
    const Snapshot* shot = device.FindSnapshot("drawn");
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(test::ShowsText(*shot, 8, 8, "Hallo"_cp, Yellow));
    EXPECT_TRUE(shot->pointerVisible);
    EXPECT_EQ(shot->pointerX, 123);
    EXPECT_EQ(shot->pointerY, 45);
    // The pointer is drawn over the picture, never into the surface.
    EXPECT_EQ(game.shell.screen.Pixel(123, 45), Black);
    const RgbImage image = shot->ToImage(true);
    EXPECT_EQ(image.pixels[45 * kScreenWidth + 123], 0x000000u);
    // Two pixels right of the pointer's position and five below it. Black at the position itself
    // would also be there without an arrow, so this white pixel is what proves it was drawn.
    EXPECT_EQ(image.pixels[50 * kScreenWidth + 125], 0xFFFFFFu) << "the arrow's white body";
    game.shell.mouse.MouseHide();
    game.shell.WaitMs(1);
    EXPECT_FALSE(device.LastFrame().pointerVisible);
}

TEST_F(ServicesTest, PicturesRoundTripThroughPng) {
    game.shell.screen.SetFill(SolidFill, LightMagenta);
    game.shell.screen.FillBox(10, 10, 20, 20);
    // The short wait lets the filled box be presented; LastFrame holds what was presented, not the
    // surface.
    game.shell.WaitMs(1);
    const auto path = test::WriteSnapshot(device.LastFrame(), "ServicesTest.PicturesRoundTripThroughPng");
    RgbImage back;
    std::string error;
    ASSERT_TRUE(ReadPng(path.string(), back, error)) << error;
    EXPECT_EQ(back.width, kScreenWidth);
    EXPECT_EQ(back.height, kScreenHeight);
    // Pixel (15, 15) lies inside the box from 10 to 20, while pixel 0 lies outside and stays
    // black.
    EXPECT_EQ(back.pixels[15 * kScreenWidth + 15], 0xFF55FFu);
    EXPECT_EQ(back.pixels[0], 0x000000u);
    EXPECT_FALSE(ReadPng((scratch.Path() / "missing.png").string(), back, error));
    EXPECT_NE(error.find("missing.png"), std::string::npos);
}

TEST_F(ServicesTest, ClosingTheWindowStopsWithExitCodeZero) {
    device.Pause(50).Quit();
    const auto outcome = test::RunUntilStop([&] { game.shell.WaitMs(1000); });
    ASSERT_TRUE(outcome.exitCode.has_value());
    EXPECT_EQ(*outcome.exitCode, 0);
    // The wait is broken off at the moment of the quit, not after its full 1000 ms.
    EXPECT_EQ(device.NowMs(), 50);
}

// A window whose system pointer is the arrow: moves need no picture.
class SystemPointerDevice : public ScriptedDevice {
public:
    bool ShowsPointerItself() const override { return true; }
    // Keeps each area in the order given, so a test can check both the latest one and how often
    // the device was told.
    void ConfinePointer(const PointerArea& area) override { areas.push_back(area); }
    std::vector<PointerArea> areas;
};

TEST(ServicesSystemPointer, MovesPresentNothingWhileShowingAndHidingDo) {
    SystemPointerDevice device;
    device.ReturnWhenIdle();
    Game game(device);
    game.shell.mouse.StartUp();
    game.shell.GraphicsOpen(9, 2, "");
    game.shell.mouse.MouseShow();
    game.shell.WaitMs(1);
    // Counted after the wait, so that the picture presented for showing the pointer is already in
    // the number.
    const std::size_t shown = device.PresentCount();
    EXPECT_TRUE(device.LastFrame().pointerVisible);
    device.MoveTo(100, 100).MoveTo(200, 150).MoveTo(300, 200);
    game.shell.WaitMs(100);
    EXPECT_EQ(device.PresentCount(), shown) << "three moves, no new picture";
    EXPECT_EQ(game.shell.mouse.MousePoll().X, 300 / 8) << "yet the driver follows the pointer";
    game.shell.mouse.MouseHide();
    game.shell.WaitMs(1);
    EXPECT_EQ(device.PresentCount(), shown + 1);
    EXPECT_FALSE(device.LastFrame().pointerVisible);
}

TEST(ServicesSystemPointer, TheDeviceKeepsThePointerInTheDriversArea) {
    SystemPointerDevice device;
    device.ReturnWhenIdle();
    Game game(device);
    game.shell.mouse.StartUp();
    game.shell.GraphicsOpen(9, 2, "");
    game.shell.mouse.MouseSetArea({1, 41, 79, 59});
    game.shell.WaitMs(1);
    ASSERT_FALSE(device.areas.empty());
    // The driver's area is in cells and the device's in pixels, each value times 8: 1, 41, 79, 59
    // become 8, 328, 632, 472.
    EXPECT_EQ(device.areas.back(), (PointerArea{8, 328, 632, 472}));
    const std::size_t told = device.areas.size();
    game.shell.WaitMs(1);
    EXPECT_EQ(device.areas.size(), told) << "told once per change";
    game.shell.mouse.MouseReset();
    game.shell.WaitMs(1);
    EXPECT_EQ(device.areas.back(), PointerArea{}) << "free again after a reset";
}

}  // namespace
}  // namespace zx
