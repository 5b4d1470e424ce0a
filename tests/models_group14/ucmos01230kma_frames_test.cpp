// The frames of UCMOS01230KMA, the group-14 camera of the 0x2402 sensor: in
// a trigger mode each frame read is followed by the stream request that
// holds the next ones (0x22 with run flag 0), and only after a frame came;
// in video mode the frames go on without it.
#include <chrono>
#include <cstdint>
#include <thread>
#include <utility>
#include <vector>

#include "support/cmos_camera.h"
#include "support/stream_holds.h"

namespace vantrel::test::cases {
namespace ucmos01230kma_frames_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kKma = 0x1002;

TEST(Ucmos01230kmaFrames, TriggerModeHoldsTheStreamAfterEachFrame) {
  const struct {
    const char* name;
    uint8_t mode;
    bool fails, holds;
  } cases[] = {{"video", 0, false, false},
               {"software trigger", 1, false, true},
               {"external trigger", 2, false, true},
               {"software trigger, no frame", 1, true, false},
               {"video, no frame", 0, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.holds ? 1u : 0u, StreamHoldsInOneRead(kKma, c.mode, c.fails));
  }
}

// The stream requests {run flag, index} of a start in software trigger mode
// through the exports, pulled at the binned resolution with 8-bit samples,
// then one Trigger(1) and its frame: the start step holds the stream, the
// trigger holds it and runs it again once the sensor is programmed, and the
// frame that came holds it. The read waiting for the first frame sends
// none of its own.
TEST(Ucmos01230kmaFrames, TriggerModeStartAndOneTriggerSendTheirStreamRequests) {
  CmosCamera cam(kKma);
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 1));
  ASSERT_EQ(S_OK, Nerilux_put_Option(cam.handle, NX_OPTION_TRIGGER, 1));
  ASSERT_EQ(S_OK, Nerilux_put_AutoExpoEnable(cam.handle, 0));
  ASSERT_EQ(S_OK, Nerilux_put_ExpoTime(cam.handle, 10000));
  std::vector<uint8_t> frame(640 * 480 * 4);
  // The device's clock moved on by `ms`, the frames pulled as they come;
  // then whatever left the device pulled too (the deadline only ends a
  // stalled stream). The frames pulled.
  uint32_t pulled = 0;
  const auto pass = [&](uint32_t ms) {
    const auto pullOne = [&] {
      uint32_t w = 0, h = 0;
      if (Nerilux_PullImage(cam.handle, frame.data(), 8, &w, &h) != S_OK) return false;
      ++pulled;
      return true;
    };
    for (uint32_t t = 0; t < ms; t += 10) {
      vsim_clock_advance(10);
      if (!pullOne()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (pulled < vsim_frame_times(cam.id, nullptr, 0) && std::chrono::steady_clock::now() < end)
      if (!pullOne()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  };
  cam.Clear();
  ASSERT_EQ(S_OK, Nerilux_StartPullModeWithCallback(
                      cam.handle, [](uint32_t, void*) {}, nullptr));
  pass(500);
  EXPECT_EQ(0u, vsim_frame_times(cam.id, nullptr, 0)) << "frames before the trigger";
  ASSERT_EQ(S_OK, Nerilux_Trigger(cam.handle, 1));
  pass(1000);
  EXPECT_EQ(1u, vsim_frame_times(cam.id, nullptr, 0)) << "frames for the trigger";
  EXPECT_EQ(1u, pulled);
  std::vector<std::pair<uint16_t, uint16_t>> requests;
  for (const VsimRecord& r : cam.Records())
    if (r.kind == VSIM_RECORD_CONTROL && r.request == 0x22 && !(r.requestType & 0x80))
      requests.emplace_back(r.value, r.index);
  const std::vector<std::pair<uint16_t, uint16_t>> expected = {{0, 0}, {0, 0}, {1, 0}, {0, 0}};
  EXPECT_EQ(expected, requests);
  EXPECT_EQ(S_OK, Nerilux_Stop(cam.handle));
}

}  // namespace ucmos01230kma_frames_test
}  // namespace vantrel::test::cases
