// A pause belongs to the handle that set it: a camera paused while streaming
// and then closed streams again when it is opened anew in the same process,
// and the new handle, which never paused, answers Pause(0) with S_FALSE and
// sends nothing. One camera of each way a board is paused. The board keeps
// its registers across the close, as it keeps a trigger mode the handle
// before left it in: a camera closed in trigger mode streams in video mode
// when opened anew.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "models_io/smallest_resolution.h"
#include "support/cmos_camera.h"

namespace vantrel::test {
namespace pause_reopen_test {

struct PausedCamera {
  const char* form;
  uint16_t product;
  int32_t trigger;  // the trigger mode both handles stream in (1: software, frames by Trigger)
};
// clang-format off
constexpr PausedCamera kCameras[] = {
    // The pause request (0x89) on a board that takes no other pause
    // (UCMOS00390KMA).
    {"Request", 0x132A, 0},
    // The same on the I/O board that also halts at the legacy steps and
    // waits for its sensor's next start (ITCMOS01760KPA).
    {"RequestOnHaltingBoard", 0x1483, 0},
    // The legacy step 0, which the link-trained board's own pause sends in
    // software trigger mode (ITCMOS04190KMA).
    {"LegacyStep", 0x1339, 1},
    // The same board's pause in video mode: its trigger unit on and its
    // release gate at one frame a trigger, which the close leaves on the
    // board (ITCMOS04190KMA and its USB 2.0 row).
    {"HeldFramesInVideo", 0x1339, 0},
    {"HeldFramesInVideoUsb2", 0x133A, 0},
    // The legacy protocol's board, to which a pause sends nothing
    // (UCMOS01200KPC).
    {"LegacyProtocol", 0x1238, 0},
};
// clang-format on

// One handle's stream in pull mode, pulled as 24-bit images into
// `frameBytes`: the frames the host was told of.
class Stream {
 public:
  Stream(HNerilux h, size_t frameBytes) : h_(h), buffer_(frameBytes) {}
  static void On(uint32_t e, void* ctx) {
    if (e == NX_EVENT_IMAGE) ++static_cast<Stream*>(ctx)->images_;
  }
  HRESULT Start() { return Nerilux_StartPullModeWithCallback(h_, On, this); }
  // Pulls the frames as they come until `count` were told of; false when
  // they have not by the deadline (a stalled stream, not a measure of speed).
  bool Await(uint32_t count) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (images_ < count && std::chrono::steady_clock::now() < end) {
      uint32_t w = 0, h = 0;
      if (Nerilux_PullImage(h_, buffer_.data(), 24, &w, &h) != S_OK)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return images_ >= count;
  }

 private:
  HNerilux h_;
  std::vector<uint8_t> buffer_;
  std::atomic<uint32_t> images_{0};
};

class PauseReopen : public ::testing::TestWithParam<PausedCamera> {};

// The camera's name on the simulated bus, as CmosCamera opens it.
std::u16string PathOf(const CmosCamera& cam) {
  char text[80];
  std::snprintf(text, sizeof text, "\\\\?\\usb#vid_0547&pid_%04x#sim%04d", cam.config.product, cam.id);
  const std::string narrow(text);
  return std::u16string(narrow.begin(), narrow.end());
}

// The smallest resolution at a fixed exposure in `trigger` mode; room for
// its 24-bit image.
void Prepare(HNerilux h, int32_t trigger, size_t* frameBytes) {
  io::TakeSmallestResolution(h);
  int32_t width = 0, height = 0;
  io::TakeFixedExposure(h, &width, &height);
  *frameBytes = size_t{4} * static_cast<uint32_t>(width) * static_cast<uint32_t>(height);
  if (trigger) {
    ASSERT_EQ(S_OK, Nerilux_put_Option(h, NX_OPTION_TRIGGER, trigger));
  }
}

TEST_P(PauseReopen, AReopenedCameraStreamsAndItsHandleNeverPaused) {
  const PausedCamera& c = GetParam();
  CmosCamera cam(c.product);
  ASSERT_NE(nullptr, cam.handle);
  ClockMover clock(10);
  size_t bytes = 0;
  {
    Prepare(cam.handle, c.trigger, &bytes);
    Stream first(cam.handle, bytes);
    ASSERT_EQ(S_OK, first.Start());
    if (!c.trigger) {
      ASSERT_TRUE(first.Await(1)) << "the first handle streams";
    }
    ASSERT_EQ(S_OK, Nerilux_Pause(cam.handle, 1));
    Nerilux_Close(cam.handle);
    cam.handle = nullptr;
  }
  cam.handle = Nerilux_Open(PathOf(cam).c_str());
  ASSERT_NE(nullptr, cam.handle);
  Prepare(cam.handle, c.trigger, &bytes);
  Stream second(cam.handle, bytes);
  ASSERT_EQ(S_OK, second.Start());
  if (c.trigger) {
    ASSERT_EQ(S_OK, Nerilux_Trigger(cam.handle, 2));
  }
  EXPECT_TRUE(second.Await(2)) << "the reopened camera streams";
  cam.Clear();
  EXPECT_EQ(S_FALSE, Nerilux_Pause(cam.handle, 0));
  for (const VsimRecord& r : cam.Records()) EXPECT_NE(0x89, r.request) << "a pause request was sent";
  EXPECT_EQ(0, vsim_board_paused(cam.id));
  Nerilux_Stop(cam.handle);
}

INSTANTIATE_TEST_SUITE_P(Forms, PauseReopen, ::testing::ValuesIn(kCameras),
                         [](const ::testing::TestParamInfo<PausedCamera>& info) { return info.param.form; });

struct TriggeredCamera {
  const char* form;
  uint16_t product;
};
// clang-format off
constexpr TriggeredCamera kTriggeredCameras[] = {
    // The link-trained boards' trigger unit and release gate, armed by the
    // start in trigger mode (ITCMOS04190KMA; MTR3CMOS04160KPA's earlier
    // board).
    {"ReleaseGate", 0x1339},
    {"ReleaseGateEarlierBoard", 0x156A},
    // The board whose pause is its request (UCMOS00390KMA), and the sensor
    // each trigger starts from standby (E3CMOS10300KPA).
    {"Request", 0x132A},
    {"SensorRestartedEachTrigger", 0x11C6},
};
// clang-format on

class TriggerReopen : public ::testing::TestWithParam<TriggeredCamera> {};

TEST_P(TriggerReopen, ACameraClosedInTriggerModeStreamsInVideoMode) {
  CmosCamera cam(GetParam().product);
  ASSERT_NE(nullptr, cam.handle);
  ClockMover clock(10);
  size_t bytes = 0;
  {
    Prepare(cam.handle, 1, &bytes);
    Stream first(cam.handle, bytes);
    ASSERT_EQ(S_OK, first.Start());
    ASSERT_EQ(S_OK, Nerilux_Trigger(cam.handle, 1));
    ASSERT_TRUE(first.Await(1)) << "the first handle's trigger";
    Nerilux_Close(cam.handle);
    cam.handle = nullptr;
  }
  cam.handle = Nerilux_Open(PathOf(cam).c_str());
  ASSERT_NE(nullptr, cam.handle);
  Prepare(cam.handle, 0, &bytes);
  Stream second(cam.handle, bytes);
  ASSERT_EQ(S_OK, second.Start());
  EXPECT_TRUE(second.Await(2)) << "the reopened camera streams in video mode";
  Nerilux_Stop(cam.handle);
}

INSTANTIATE_TEST_SUITE_P(Forms, TriggerReopen, ::testing::ValuesIn(kTriggeredCameras),
                         [](const ::testing::TestParamInfo<TriggeredCamera>& info) { return info.param.form; });

}  // namespace pause_reopen_test
}  // namespace vantrel::test
