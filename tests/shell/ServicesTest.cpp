// Waiting, presenting and the keyboard, in virtual time.
#include <gtest/gtest.h>

#include "ShellTestSupport.h"
#include "shell/Cp437.h"

namespace zx {
namespace {

class ServicesTest : public test::ShellTest {
protected:
    void SetUp() override { OpenShell(); }
};

TEST_F(ServicesTest, WaitMsTakesExactlyItsTimeAndCountsPressesMeanwhile) {
    // The pauses put the first two clicks near 100 and 200 ms and the third beyond 5200 ms, well
    // outside the one second waited.
    device.Pause(100).FastClick(10, 10).Pause(100).FastClick(20, 20).Pause(5000).FastClick(30, 30);
    const TimeMs start = device.NowMs();
    shell.WaitMs(1000);
    EXPECT_EQ(device.NowMs() - start, 1000);
    int count = 0, x = 0, y = 0;
    shell.mouse.MousePressInfo(0, count, x, y);
    EXPECT_EQ(count, 2) << "the two presses within the second, not the later one";
    // A wait of zero must not move the clock at all.
    shell.WaitMs(0);
    EXPECT_EQ(device.NowMs() - start, 1000);
}

TEST_F(ServicesTest, AClickDuringAWaitIsNotTakenByTheNextPollButAHeldButtonIs) {
    // A fast click 80 ms into a pause: counted, then forgotten.
    device.Pause(80).FastClick(200, 200);
    // The wait spans the whole click, so press and release are both over before the next poll.
    shell.WaitMs(300);
    EXPECT_FALSE(shell.mouse.MousePoll().Left) << "the game was not polling when it came and went";
    int count = 0, x = 0, y = 0;
    shell.mouse.MousePressInfo(0, count, x, y);
    EXPECT_EQ(count, 1) << "press counts still count it";

    // A press during the pause that is still held when it ends.
    device.Pause(80).MoveTo(300, 200).Press().Pause(1000).Release();
    // The press comes about 80 ms into this wait and its release 1000 ms after that, so the button
    // is still down when the 300 ms are up.
    shell.WaitMs(300);
    const MouseStateRecord& held = shell.mouse.MousePoll();
    EXPECT_TRUE(held.Left);
    EXPECT_EQ(held.X, 300 / 8);

    // Between two polls, the latch still reports a fast click.
    shell.WaitMs(2000);
    // The 2000 ms just waited outlast the earlier release, so a Left seen from here on belongs to
    // this click.
    device.FastClick(40, 48);
    MouseStateRecord polled;
    // Polls until the click arrives; its press position then gives 40 / 8 = 5.
    do polled = shell.mouse.MousePoll();
    while (!polled.Left);
    EXPECT_EQ(polled.X, 5);
}

TEST_F(ServicesTest, TheKeyboardBufferHoldsFifteenKeystrokesAndAFlushEmptiesIt) {
    // Twenty keys, one with a scan code, all arriving in one batch.
    device.ScanKey(kScanUp).Type("abcdefghijklmnopqrs"_cp);
    // Lets the batch arrive before anything is read, so the buffer has to overflow.
    shell.WaitMs(5);
    // The limit of 40 in the loop ends it even if KeyWaiting stayed true.
    std::vector<int> codes;
    while (shell.KeyWaiting() && codes.size() < 40) codes.push_back(shell.ReadKeyCode());
    // A scan code key is read as two codes, 0 and then the scan code. Fifteen keystrokes are
    // therefore sixteen codes: the pair and the fourteen letters a to n. The last five letters, o
    // to s, are lost.
    std::vector<int> expected{0, kScanUp};
    for (char c = 'a'; c <= 'n'; ++c) expected.push_back(c);
    EXPECT_EQ(codes, expected) << "fifteen keystrokes, the scan code key counting as one";

    device.Type("Hallo"_cp).Pause(10).Key(13);
    // Shorter than the pause of 10 ms, so the text is in the buffer at the flush while key 13 is
    // still to come.
    shell.WaitMs(5);
    shell.FlushKeys();
    EXPECT_EQ(shell.ReadKeyCode(), 13) << "only what came after the flush";
}

TEST_F(ServicesTest, ABufferedKeyIsTakenOutWithItsShiftAndTheOthersKeepTheirOrder) {
    // Two keys 26 that differ in their shift, with other keys before, between and after them, show
    // which one is taken and whether the rest stay in order.
    device.Type("a"_cp).Key(26, /*shift=*/true).ScanKey(kScanUp).Key(26).Type("b"_cp);
    shell.WaitMs(5);
    const auto ctrlZ = [](const Shell::Keystroke& k) { return k.character == 26; };
    // Takes the first match from behind the 'a', which is still the next key to be read.
    const std::optional<Shell::Keystroke> first = shell.TakeBufferedKey(ctrlZ);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->shift);
    EXPECT_EQ(shell.ReadKeyCode(), 'a');
    EXPECT_EQ(shell.ReadKeyCode(), 0) << "the scan code's 0 read, its code still to come";
    const auto scanKey = [](const Shell::Keystroke& k) { return k.character == 0; };
    EXPECT_FALSE(shell.TakeBufferedKey(scanKey)) << "a half-read keystroke stays with its reader";
    // The search goes past the half-read scan key and finds the second 26 without disturbing the
    // code still owed to the reader.
    const std::optional<Shell::Keystroke> second = shell.TakeBufferedKey(ctrlZ);
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->shift);
    EXPECT_EQ(shell.ReadKeyCode(), kScanUp);
    EXPECT_EQ(shell.ReadKeyCode(), 'b');
    EXPECT_FALSE(shell.TakeBufferedKey(ctrlZ)) << "nothing left to take";
}

TEST_F(ServicesTest, APollingLoopSleepsUntilInputArrives) {
    device.Pause(60000).Click(100, 100);
    long polls = 0;
    while (!shell.mouse.MousePoll().Left) ++polls;
    // The clock stands exactly at the click, so the loop neither woke late nor let time pass after
    // it.
    EXPECT_EQ(device.NowMs(), 60000) << "woken by the click a minute later";
    EXPECT_LT(polls, 10) << "the loop slept instead of spinning";
}

TEST_F(ServicesTest, AHeldButtonIsSeenAfterEveryWaitWithoutNewInput) {
    // A screen that steps on every 500 ms while the button stays down.
    device.Click(100, 100).MoveTo(100, 100).Press();
    // The first loop ends with the complete click. The reset forgets a button that is already
    // down, so the second loop needs the press that follows in the script.
    while (!shell.mouse.MousePoll().Left) {}
    shell.mouse.MouseReset();
    while (!shell.mouse.MousePoll().Left) {}
    int steps = 0;
    // Ten rounds of 500 ms with nothing left in the script: each poll has to report the button
    // from its held state, not from a new event.
    for (; steps < 10 && shell.mouse.MousePoll().Left; ++steps) shell.WaitMs(500);
    EXPECT_EQ(steps, 10);
}

TEST_F(ServicesTest, KeysQueuedTogetherAreAllReadWithoutWaiting) {
    device.Type("ab"_cp).ScanKey(kScanUp).Key(13);
    while (!shell.KeyWaiting()) {}
    // Four keystrokes make five codes, since the scan key yields two.
    std::vector<int> codes;
    codes.push_back(shell.ReadKeyCode());
    while (codes.size() < 5) codes.push_back(shell.ReadKeyCode());
    EXPECT_EQ(codes, (std::vector<int>{'a', 'b', 0, kScanUp, 13}));
    // The script is used up, so this loop could spin for ever; RunUntilStop catches the stop and
    // tells its cause.
    const auto outcome = test::RunUntilStop([&] {
        while (!shell.KeyWaiting()) {}
    });
    EXPECT_TRUE(outcome.scriptEnded) << "no key left, and a key wait ends the script";
}

TEST_F(ServicesTest, KeyWaitingDrainsAQueueWithoutSleeping) {
    device.Type("xyz"_cp);
    // Waits for the first key and takes the 'x', which leaves 'y' and 'z' for the loop below.
    shell.ReadKeyCode();
    shell.WaitMs(10);  // the rest of the script arrives
    int drained = 0;
    while (shell.KeyWaiting()) {
        shell.ReadKeyCode();
        ++drained;
    }
    EXPECT_EQ(drained, 2);
}

TEST_F(ServicesTest, TheShownPictureFollowsTheSurfaceAndThePointer) {
    shell.screen.SetPenColour(Yellow);
    shell.screen.DrawText(8, 8, "Hallo"_cp);
    shell.mouse.MouseShow();
    device.MoveTo(123, 45).TakeSnapshot("drawn");
    // Polls until the move has arrived, 123 / 8 = 15. The snapshot comes after the move in the
    // script, hence one more poll before it is looked up.
    while (shell.mouse.MousePoll().X != 123 / 8) {}
    shell.mouse.MousePoll();
    const Snapshot* shot = device.FindSnapshot("drawn");
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(test::ShowsText(*shot, 8, 8, "Hallo"_cp, Yellow));
    EXPECT_TRUE(shot->pointerVisible);
    EXPECT_EQ(shot->pointerX, 123);
    EXPECT_EQ(shot->pointerY, 45);
    // The pointer is drawn over the picture, never into the surface.
    EXPECT_EQ(shell.screen.Pixel(123, 45), Black);
    const RgbImage image = shot->ToImage(true);
    // Pixels lie row by row, so (x, y) is at y * kScreenWidth + x. The arrow's tip is at (123,
    // 45), and the white pixel tested next lies two to the right and five down.
    EXPECT_EQ(image.pixels[45 * kScreenWidth + 123], 0x000000u);
    EXPECT_EQ(image.pixels[50 * kScreenWidth + 125], 0xFFFFFFu) << "the arrow's white body";
    shell.mouse.MouseHide();
    // Gives the shell a turn to present the change before the last frame is looked at.
    shell.WaitMs(1);
    EXPECT_FALSE(device.LastFrame().pointerVisible);
}

TEST_F(ServicesTest, PicturesRoundTripThroughPng) {
    shell.screen.SetFill(SolidFill, LightMagenta);
    shell.screen.FillBox(10, 10, 20, 20);
    shell.WaitMs(1);
    const auto path = test::WriteSnapshot(device.LastFrame(), "ServicesTest.PicturesRoundTripThroughPng");
    RgbImage back;
    std::string error;
    ASSERT_TRUE(ReadPng(path.string(), back, error)) << error;
    EXPECT_EQ(back.width, kScreenWidth);
    EXPECT_EQ(back.height, kScreenHeight);
    // The point (15, 15) lies inside the box, so its colour must come back unchanged from the
    // file.
    EXPECT_EQ(back.pixels[15 * kScreenWidth + 15], 0xFF55FFu);
    EXPECT_EQ(back.pixels[0], 0x000000u);
    // A failed read returns false and names the file in the error text.
    EXPECT_FALSE(ReadPng((scratch.Path() / "missing.png").string(), back, error));
    EXPECT_NE(error.find("missing.png"), std::string::npos);
}

TEST_F(ServicesTest, ClosingTheWindowStopsWithExitCodeZero) {
    device.Pause(50).Quit();
    // The quit comes 50 ms into a wait of 1000 ms; the clock checked below shows that the wait was
    // cut short there.
    const auto outcome = test::RunUntilStop([&] { shell.WaitMs(1000); });
    ASSERT_TRUE(outcome.exitCode.has_value());
    EXPECT_EQ(*outcome.exitCode, 0);
    EXPECT_EQ(device.NowMs(), 50);
}

// A window whose system pointer is the arrow: moves need no picture.
class SystemPointerDevice : public ScriptedDevice {
public:
    bool ShowsPointerItself() const override { return true; }
    // Keeps every area it is told, so a test can check both the latest one and how many there
    // were.
    void ConfinePointer(const PointerArea& area) override { areas.push_back(area); }
    std::vector<PointerArea> areas;
};

TEST(ServicesSystemPointer, MovesPresentNothingWhileShowingAndHidingDo) {
    SystemPointerDevice device;
    device.ReturnWhenIdle();
    Shell shell(device);
    shell.mouse.StartUp();
    shell.GraphicsOpen(9, 2, "");
    shell.mouse.MouseShow();
    shell.WaitMs(1);
    // Counted after the shown pointer has been presented, so what follows is measured from a
    // settled picture.
    const std::size_t shown = device.PresentCount();
    EXPECT_TRUE(device.LastFrame().pointerVisible);
    device.MoveTo(100, 100).MoveTo(200, 150).MoveTo(300, 200);
    shell.WaitMs(100);
    EXPECT_EQ(device.PresentCount(), shown) << "three moves, no new picture";
    EXPECT_EQ(shell.mouse.MousePoll().X, 300 / 8) << "yet the driver follows the pointer";
    shell.mouse.MouseHide();
    shell.WaitMs(1);
    // Hiding costs exactly one new picture, counted from before the three moves.
    EXPECT_EQ(device.PresentCount(), shown + 1);
    EXPECT_FALSE(device.LastFrame().pointerVisible);
}

TEST(ServicesSystemPointer, TheDeviceKeepsThePointerInTheDriversArea) {
    SystemPointerDevice device;
    device.ReturnWhenIdle();
    Shell shell(device);
    shell.mouse.StartUp();
    shell.GraphicsOpen(9, 2, "");
    shell.mouse.MouseSetArea({1, 41, 79, 59});
    shell.WaitMs(1);
    ASSERT_FALSE(device.areas.empty());
    // Units times 8, as the driver confines: (1, 41) to (79, 59) becomes (8, 328) to (632, 472).
    EXPECT_EQ(device.areas.back(), (PointerArea{8, 328, 632, 472}));
    const std::size_t told = device.areas.size();
    shell.WaitMs(1);
    EXPECT_EQ(device.areas.size(), told) << "told once per change";
    shell.mouse.MouseReset();
    shell.WaitMs(1);
    // A default PointerArea is how the device is told that there is no confinement.
    EXPECT_EQ(device.areas.back(), PointerArea{}) << "free again after a reset";
}

}  // namespace
}  // namespace zx
