// The long readout of ATR3CMOS16270KMB's and ATR3CMOS16270KPB's later cooled
// boards: past 5 s a single software trigger arms the sensor for one frame
// whose leading rows the footer counts (the third board: board registers
// 0xE200 / 0xE400 read after the frame; the second: the byte after the
// image). The footer's rule as a table; the frame read moving the image
// start; one triggered frame of 6 s through the camera's own grab thread on
// the simulator's clock.
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "device/front_buffer.h"
#include "models/common/footer_frame.h"
#include "support/group2_camera.h"
#include "support/image_events.h"

namespace vantrel::test::cases {
namespace atr3cmos16270_long_test {

constexpr uint16_t kMonoThird = 0x11F4, kColourThird = 0x11F2, kColourSecond = 0x11F0;

// Rows moved past: (K - footer) when the footer is at most the board's
// bound, K the leading rows by resolution 0 at 8 bits, 0 wide, 1 and 2
// (third board 15, 17, 17, 15 with bound 12; second 18, 20, 18, 16 with
// bound 17); a footer above K would put the start before the buffer and
// moves nothing.
TEST(Atr3cmos16270Long, FooterRowsByResolution) {
  const struct {
    const FooterForm* form;
    uint8_t res;
    bool wide;
    uint16_t footer;
    uint32_t rows;
  } cases[] = {
      {&kFooterInRegister, 0, false, 12, 3}, {&kFooterInRegister, 0, false, 13, 0},
      {&kFooterInRegister, 0, false, 17, 0}, {&kFooterInRegister, 0, true, 12, 5},
      {&kFooterInRegister, 0, true, 13, 0},  {&kFooterInRegister, 0, true, 17, 0},
      {&kFooterInRegister, 1, false, 12, 5}, {&kFooterInRegister, 1, false, 13, 0},
      {&kFooterInRegister, 1, true, 17, 0},  {&kFooterInRegister, 2, false, 12, 3},
      {&kFooterInRegister, 2, false, 13, 0}, {&kFooterInRegister, 2, false, 17, 0},
      {&kFooterInFrame, 0, false, 12, 6},    {&kFooterInFrame, 0, false, 13, 5},
      {&kFooterInFrame, 0, false, 17, 1},    {&kFooterInFrame, 0, true, 12, 8},
      {&kFooterInFrame, 0, true, 13, 7},     {&kFooterInFrame, 0, true, 17, 3},
      {&kFooterInFrame, 1, false, 12, 6},    {&kFooterInFrame, 1, false, 13, 5},
      {&kFooterInFrame, 1, true, 17, 1},     {&kFooterInFrame, 2, false, 12, 4},
      {&kFooterInFrame, 2, false, 13, 3},    {&kFooterInFrame, 2, false, 17, 0},
      {&kFooterInFrame, 0, false, 18, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.form->inRegister ? "register" : "frame") << " resolution " << int{c.res}
                                    << (c.wide ? " wide" : "") << ", footer " << c.footer);
    EXPECT_EQ(c.rows, FooterShiftRows(*c.form, c.res, c.wide, c.footer));
  }
}

uint16_t g_footer = 0;
void Footer(VsimConfig& c) {
  c.footerValue = g_footer;
  c.unpaced = 1;
}

// Binned by 3 in trigger mode at 6 s, the single frame triggered into the
// long readout; the read moves the image start by whole rows of 1536 and
// leaves the buffer where it was.
TEST(Atr3cmos16270Long, FrameReadMovesTheImageStart) {
  const struct {
    uint16_t product, footer;
    uint32_t rows;
  } cases[] = {{kMonoThird, 12, 3}, {kColourThird, 13, 0}, {kColourSecond, 12, 4}, {kColourSecond, 17, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.product << std::dec << ", footer " << c.footer);
    g_footer = c.footer;
    CmosCamera cam(c.product, Footer);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 2));
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(2));
    cam.Dev().triggerMode = 1;
    ASSERT_EQ(S_OK, Nerilux_put_ExpoTime(cam.handle, 6000000));
    ASSERT_EQ(S_OK, cam.Dev().Trigger(1));
    std::vector<uint8_t> memory(1536 * 1180 + 4096);
    FrontBuffer frame{};
    frame.buffer = frame.data = memory.data();
    frame.size = static_cast<uint32_t>(memory.size());
    ASSERT_EQ(1, cam.Pl().ReadFrame(&frame, 1536, 1160, nullptr));
    EXPECT_EQ(memory.data(), frame.buffer);
    EXPECT_EQ(size_t{c.rows} * 1536, static_cast<size_t>(frame.data - frame.buffer));
    cam.Api()->StopCamera();
  }
}

// A software trigger of one frame at 6 s, streamed in pull mode: the frame
// leaves after the exposure on the simulator's clock, exactly one arrives,
// and its read on the grab thread ends the long frame: the sensor's re-arm
// (sensor 0x06 = 0x73FF first) written once by the trigger and once more by
// that read.
TEST(Atr3cmos16270Long, OneTriggeredFrameOfSixSeconds) {
  // Seconds on the simulator's clock, one at a time, until `done`.
  const auto pass = [](int seconds, const std::function<bool()>& done) {
    for (int s = 0; s < seconds && !done(); ++s) {
      vsim_clock_advance(1000);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  };
  for (const uint16_t product : {kMonoThird, kColourSecond}) {
    SCOPED_TRACE(testing::Message() << std::hex << product);
    CmosCamera cam(product);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 2));
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_TRIGGER, 1));
    ASSERT_LE(0, Nerilux_put_AutoExpoEnable(cam.handle, 0));
    ASSERT_LE(0, Nerilux_put_ExpoTime(cam.handle, 6000000));
    ImageEvents images;
    const auto count = [&images] {
      std::lock_guard<std::mutex> lock(images.mutex);
      return images.count;
    };
    ASSERT_EQ(S_OK, Nerilux_StartPullModeWithCallback(cam.handle, ImageEvents::On, &images));
    // A frame of the start's run-in still on its way comes first.
    pass(2, [] { return false; });
    const uint32_t before = count();
    cam.Clear();
    ASSERT_LE(0, Nerilux_Trigger(cam.handle, 1));
    pass(60, [&] { return count() > before; });
    {
      // The pipeline may still be making the image of the frame read.
      std::unique_lock<std::mutex> lock(images.mutex);
      images.changed.wait_for(lock, std::chrono::seconds(30), [&] { return images.count > before; });
    }
    ASSERT_EQ(before + 1, count());
    EXPECT_GE(vsim_frame_time_us(cam.id), 6000000u);
    NxFrameInfoV4 info{};
    ASSERT_EQ(S_OK, Nerilux_PullImageV4(cam.handle, nullptr, 0, 8, 0, &info));
    EXPECT_EQ(1536u, info.width);
    EXPECT_EQ(1160u, info.height);
    // Ten seconds more bring no second frame.
    pass(10, [] { return false; });
    EXPECT_EQ(before + 1, count());
    int reArms = 0;
    for (const VsimRecord& r : cam.Records())
      if (r.kind == VSIM_RECORD_REGISTER && r.index == 0x1006 && r.value == 0x73FF) ++reArms;
    EXPECT_EQ(2, reArms);
    EXPECT_EQ(S_OK, Nerilux_Stop(cam.handle));
  }
}

}  // namespace atr3cmos16270_long_test
}  // namespace vantrel::test::cases
