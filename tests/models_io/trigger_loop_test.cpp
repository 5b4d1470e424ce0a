// The software trigger's loop through the library's exports, one camera of
// each way a board takes Trigger(0xFFFF): the loop gives frames at the
// camera's pace until Trigger(0) stops them, and a burst of three then gives
// exactly three, in pull mode at a 10 ms exposure, as a host runs them; a
// stop with nothing running lets no frame go; and software trigger switched
// on while streaming gets one frame a trigger.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "models_io/smallest_resolution.h"
#include "support/cmos_camera.h"

namespace vantrel::test {
namespace trigger_loop_test {

struct LoopCamera {
  const char* form;
  uint16_t product;
  // A window of this many whole rows in raw mode, for a sensor whose one
  // resolution is too large to stream here (0: the smallest resolution);
  // such a board frames at its own period, which the simulator skips.
  uint32_t rows = 0;
};
// clang-format off
constexpr LoopCamera kCameras[] = {
    // The frame-memory board opens its stream and takes the sensor out of
    // trigger mode (U3CMOS06290KMA).
    {"StreamOpenedTriggerOff", 0x1268},
    // The sensor back to free running through the bridge, and the trigger
    // register cleared (U3CMOS03150KMA).
    {"SensorFreeRunning", 0x10C8},
    // The same by a pair list (ITCMOS02300KPC).
    {"SensorFreeRunningByList", 0x12A1},
    // The free-running count restored at 0x0100 and trigger mode left; in
    // trigger mode that gate stays shut (ATR3CMOS25940KMD).
    {"FreeRunningCount", 0x13DE},
    // The same through the 0x7400 gate with the sensor's timing re-sent
    // (U3CMOS04190KMA).
    {"FreeRunningCountRetimed", 0x122B},
    // An endless burst released by one software pulse, its stream gate shut
    // in trigger mode (ATR3CMOS60520KMA).
    {"EndlessBurst", 0x138C},
    // An endless burst by a bulk list's pulse, the trigger armed at start
    // without a source written (ATR3SWIR00330KMB).
    {"EndlessBurstArmedAtStart", 0x155A},
    // Software trigger only, the board's frame gate counting the frames
    // (GPCMOS01200KPA).
    {"SoftwareOnlyGate", 0x1007},
    // The board's loop is free run, which trigger mode keeps off, and the
    // trigger logic off: the camera arms the trigger and fires one frame at
    // a time instead (ATR3CMOS557060KMA).
    {"TriggerPerFrame", 0x15B6, 32},
};
// clang-format on

class TriggerLoop : public ::testing::TestWithParam<LoopCamera> {};

// The camera streaming in pull mode: the frames the host was told of, and
// the frames that left the simulated device. What the device sends is
// counted there: a slow pipeline (under ThreadSanitizer) hands out the
// frames that left before a stop long after it.
class Stream {
 public:
  Stream(const CmosCamera& cam, size_t frameBytes) : cam_(cam), buffer_(frameBytes) {}

  static void On(uint32_t e, void* ctx) {
    Stream& self = *static_cast<Stream*>(ctx);
    if (e == NX_EVENT_IMAGE) ++self.images_;
  }
  HRESULT Start() { return Nerilux_StartPullModeWithCallback(cam_.handle, On, this); }
  uint32_t Received() const { return images_; }
  uint32_t Sent() const { return vsim_frame_times(cam_.id, nullptr, 0); }

  // Pulls the frames as they come until `done`; false when it is not by the
  // deadline (for a stalled stream, not a measure of speed: a frame of the
  // larger sensors takes long under ThreadSanitizer).
  template <typename Done>
  bool PullUntil(Done done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done() && std::chrono::steady_clock::now() < end) Pull();
    return done();
  }
  // The frames sent once nothing more can come: the frames under way have
  // had their time, then the simulator's clock is moved on by a second, in
  // which a running sensor would send many, and those have had theirs.
  uint32_t SentWhenQuiet() {
    PullFor(std::chrono::milliseconds(300));
    for (int i = 0; i < 10; ++i) vsim_clock_advance(100);
    PullFor(std::chrono::milliseconds(300));
    return Sent();
  }

 private:
  void Pull() {
    uint32_t w = 0, h = 0;
    if (Nerilux_PullImage(cam_.handle, buffer_.data(), 24, &w, &h) != S_OK)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  void PullFor(std::chrono::milliseconds span) {
    const auto end = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < end) Pull();
  }

  const CmosCamera& cam_;
  std::vector<uint8_t> buffer_;
  std::atomic<uint32_t> images_{0};
};

using io::TakeFixedExposure;
using io::TakeSmallestResolution;

TEST_P(TriggerLoop, RunsUntilStoppedAndABurstThenGivesItsCount) {
  const LoopCamera& c = GetParam();
  void (*unpaced)(VsimConfig&) = [](VsimConfig& config) { config.unpaced = 1; };
  CmosCamera cam(c.product, c.rows ? unpaced : nullptr);
  ASSERT_NE(nullptr, cam.handle);
  if (c.rows) {
    int32_t width = 0, height = 0;
    ASSERT_EQ(S_OK, Nerilux_get_Resolution(cam.handle, 0, &width, &height));
    ASSERT_GE(Nerilux_put_Option(cam.handle, NX_OPTION_RAW, 1), 0);
    ASSERT_EQ(S_OK, Nerilux_put_Roi(cam.handle, 0, 0, static_cast<uint32_t>(width), c.rows));
  } else {
    TakeSmallestResolution(cam.handle);
  }
  ASSERT_EQ(S_OK, Nerilux_put_Option(cam.handle, NX_OPTION_TRIGGER, 1));
  int32_t w = 0, h = 0;
  ASSERT_NO_FATAL_FAILURE(TakeFixedExposure(cam.handle, &w, &h));
  if (c.rows) h = static_cast<int32_t>(c.rows);
  Stream stream(cam, size_t(w) * h * 4);
  ASSERT_EQ(S_OK, stream.Start());
  EXPECT_EQ(0u, stream.SentWhenQuiet()) << "no frame before a trigger";

  ASSERT_EQ(S_OK, Nerilux_Trigger(cam.handle, 0xFFFF));
  EXPECT_TRUE(stream.PullUntil([&] { return stream.Received() >= 5; })) << "the loop gave " << stream.Received();

  ASSERT_EQ(S_OK, Nerilux_Trigger(cam.handle, 0));
  const uint32_t stopped = stream.SentWhenQuiet();
  EXPECT_EQ(stopped, stream.SentWhenQuiet()) << "frames after Trigger(0)";

  const uint32_t received = stream.Received();
  ASSERT_EQ(S_OK, Nerilux_Trigger(cam.handle, 3));
  EXPECT_TRUE(stream.PullUntil([&] { return stream.Sent() >= stopped + 3; }));
  EXPECT_EQ(stopped + 3, stream.SentWhenQuiet());
  EXPECT_TRUE(stream.PullUntil([&] { return stream.Received() >= received + 3; }));
  EXPECT_EQ(S_OK, Nerilux_Stop(cam.handle));
}

INSTANTIATE_TEST_SUITE_P(Forms, TriggerLoop, ::testing::ValuesIn(kCameras),
                         [](const ::testing::TestParamInfo<LoopCamera>& info) { return std::string(info.param.form); });

// The camera whose loop is one triggered frame after another
// (ATR3CMOS557060KMA), in a window of 32 rows, set up for `mode`.
void SetUpFrameByFrame(CmosCamera& cam, int32_t mode, int32_t* width) {
  ASSERT_NE(nullptr, cam.handle);
  int32_t height = 0;
  ASSERT_EQ(S_OK, Nerilux_get_Resolution(cam.handle, 0, width, &height));
  ASSERT_GE(Nerilux_put_Option(cam.handle, NX_OPTION_RAW, 1), 0);
  ASSERT_EQ(S_OK, Nerilux_put_Roi(cam.handle, 0, 0, static_cast<uint32_t>(*width), 32));
  ASSERT_EQ(S_OK, Nerilux_put_Option(cam.handle, NX_OPTION_TRIGGER, mode));
  ASSERT_EQ(S_OK, Nerilux_put_AutoExpoEnable(cam.handle, 0));
  ASSERT_EQ(S_OK, Nerilux_put_ExpoTime(cam.handle, 10000));
}
constexpr uint16_t kFrameByFrame = 0x15B6;

// Each frame of the loop triggers the next one alone: a loop of twenty
// frames that a burst of three ends leaves no backlog of triggered frames
// behind, and the burst gives its three (one more where the loop's last
// trigger was still under way).
TEST(FrameByFrameLoop, ABurstAfterTheLoopGivesItsCount) {
  CmosCamera cam(kFrameByFrame, [](VsimConfig& config) { config.unpaced = 1; });
  int32_t width = 0;
  SetUpFrameByFrame(cam, 1, &width);
  Stream stream(cam, size_t(width) * 32 * 4);
  ASSERT_EQ(S_OK, stream.Start());
  ASSERT_EQ(0u, stream.SentWhenQuiet());
  ASSERT_EQ(S_OK, Nerilux_Trigger(cam.handle, 0xFFFF));
  ASSERT_TRUE(stream.PullUntil([&] { return stream.Received() >= 20; })) << "the loop gave " << stream.Received();
  ASSERT_EQ(S_OK, Nerilux_Trigger(cam.handle, 3));
  const uint32_t ended = stream.Sent();
  const uint32_t sent = stream.SentWhenQuiet();
  EXPECT_LE(ended + 3, sent);
  EXPECT_GE(ended + 4, sent) << "frames after the burst that ended the loop";
  EXPECT_EQ(S_OK, Nerilux_Stop(cam.handle));
}

// A stream stopped while its loop ran starts again without it: external
// trigger with a burst of three then gives three frames for every edge.
TEST(FrameByFrameLoop, AStopEndsTheLoopForTheNextStart) {
  constexpr uint32_t kTriggerSource = 14, kBurstCount = 18;
  constexpr int32_t kInputLine0 = 0;
  CmosCamera cam(kFrameByFrame, [](VsimConfig& config) { config.unpaced = 1; });
  int32_t width = 0;
  SetUpFrameByFrame(cam, 1, &width);
  {
    Stream loop(cam, size_t(width) * 32 * 4);
    ASSERT_EQ(S_OK, loop.Start());
    ASSERT_EQ(S_OK, Nerilux_Trigger(cam.handle, 0xFFFF));
    ASSERT_TRUE(loop.PullUntil([&] { return loop.Received() >= 5; })) << "the loop gave " << loop.Received();
    ASSERT_EQ(S_OK, Nerilux_Stop(cam.handle));
  }
  ASSERT_EQ(S_OK, Nerilux_put_Option(cam.handle, NX_OPTION_TRIGGER, 2));
  int32_t out = 0;
  ASSERT_EQ(S_OK, Nerilux_IoControl(cam.handle, 0, kTriggerSource, kInputLine0, &out));
  ASSERT_EQ(S_OK, Nerilux_IoControl(cam.handle, 0, kBurstCount, 3, &out));
  Stream stream(cam, size_t(width) * 32 * 4);
  ASSERT_EQ(S_OK, stream.Start());
  const uint32_t before = stream.SentWhenQuiet();
  for (uint32_t edge = 1; edge <= 3; ++edge) {
    SCOPED_TRACE(edge);
    EXPECT_EQ(3, vsim_trigger_input(cam.id, kInputLine0));
    EXPECT_TRUE(stream.PullUntil([&] { return stream.Sent() >= before + 3 * edge; }));
    EXPECT_EQ(before + 3 * edge, stream.SentWhenQuiet());
  }
  EXPECT_EQ(S_OK, Nerilux_Stop(cam.handle));
}

// A stop with no run under way, one camera of each way a board re-arms its
// trigger at Trigger(0): it lets no frame go. The re-arm leaves trigger mode
// for a moment inside the board's pause and flushes the frame memory before
// it resumes.
struct IdleStopCamera {
  const char* form;
  uint16_t product;
};
// clang-format off
constexpr IdleStopCamera kIdleStopCameras[] = {
    // The frame-memory board's gate at 0x0A00 freed and shut again around
    // the trigger mode (U3CMOS06290KMA).
    {"GateAroundTriggerMode", 0x1268},
    // The sensor's trigger readout through the bridge (ITCMOS00500KMB over
    // USB 2.0).
    {"SensorTriggerReadout", 0x13B6},
    // The same by a list of the bridge's pairs (U3CMOS05010KMA).
    {"SensorTriggerReadoutByList", 0x1274},
    // An endless burst released by one software pulse (ATR3CMOS60520KMA).
    {"EndlessBurst", 0x138C},
    // A CCD board, whose stop writes its gate alone (EXCCD01400KPA).
    {"CcdGate", 0x814D},
    // The rest re-arm inside the board's pause (request 0x89), leaving
    // trigger mode for a moment: the pause holds the frame the free-running
    // sensor makes meanwhile.
    // The sensor's trigger readout through the bridge (ATR3CMOS07040KMD).
    {"PausedSensorReadout", 0x1308},
    // The free-running count at 0x0100 restored and cleared
    // (ATR3CMOS45920KMB).
    {"PausedFreeRunCount", 0x13FC},
    // The I/O unit's timing at 0x5100 and 0x5300 sent again
    // (ATR3SWIR00330KMB).
    {"PausedTimingResent", 0x155A},
    // The board's 0x1F04 set and cleared around trigger mode, no flush
    // after (ATR3CMOS16780KMA).
    {"PausedAround1F04", 0x14FD},
    // 0x1F04 with the I/O unit's timing sent again (ITCMOS04190KMD).
    {"PausedTimingAt1F04", 0x149F},
    // The sensor's trigger bit at 0x10C0 through the bridge
    // (MTR3CMOS26210KMA).
    {"PausedSensorTriggerBit", 0x151C},
    // The stream gate at 0x0A00 opened and shut (MTR3CMOS01230KPA).
    {"PausedStreamGate", 0x158C},
    // The sensor's registers by request 0x26 (MTR3CMOS01840KMA).
    {"PausedSensorByRequest", 0x158F},
    // Re-arms between the legacy steps 0 and 3, which stop and restart the
    // Sony board's stream: the frame the sensor makes while out of trigger
    // mode stays on the board, its FIFO reset before the stream goes on.
    // The sensor's pairs in a list (ITCMOS02300KPC).
    {"StoppedSensorByList", 0x12A1},
    // A burst count of one written while out of trigger mode
    // (U3CMOS01760KMA).
    {"StoppedBurstOfOne", 0x128A},
    // The sensor's pairs in lists by request 0x22 (U3CMOS05010KPB).
    {"StoppedSensorByRequest", 0x1455},
    // The stream gate at 0x0A00 freed and shut around the trigger mode
    // (ITCMOS25940KMA).
    {"StoppedStreamGate", 0x1316},
    // The free-running count at 0x0100 (ITCMOS45920KMA).
    {"StoppedFreeRunCount", 0x1406},
    // The 0x7400 gate with the sensor's timing sent again (U3CMOS04190KMA).
    {"StoppedGateRetimed", 0x122B},
    // The FIFO reset alone, no frame memory to flush (U3CMOS00500KMA).
    {"StoppedFifoReset", 0x1264},
    // The I/O unit's trigger alone off and on again, then the frame memory
    // flushed (ATR3SWIR01310KMD).
    {"StoppedFlushOnly", 0x138A},
};
// clang-format on

class IdleStop : public ::testing::TestWithParam<IdleStopCamera> {};

// The camera at its smallest resolution and a fixed exposure in software
// trigger mode, and the bytes a stream's frame takes there.
void SetUpInTriggerMode(const CmosCamera& cam, size_t* frameBytes) {
  ASSERT_NE(nullptr, cam.handle);
  TakeSmallestResolution(cam.handle);
  ASSERT_EQ(S_OK, Nerilux_put_Option(cam.handle, NX_OPTION_TRIGGER, 1));
  int32_t w = 0, h = 0;
  ASSERT_NO_FATAL_FAILURE(TakeFixedExposure(cam.handle, &w, &h));
  *frameBytes = size_t(w) * h * 4;
}

TEST_P(IdleStop, SendsNoFrame) {
  CmosCamera cam(GetParam().product);
  size_t bytes = 0;
  ASSERT_NO_FATAL_FAILURE(SetUpInTriggerMode(cam, &bytes));
  Stream stream(cam, bytes);
  ASSERT_EQ(S_OK, stream.Start());
  ASSERT_EQ(0u, stream.SentWhenQuiet()) << "no frame before a trigger";
  for (int stop = 1; stop <= 2; ++stop) {
    ASSERT_EQ(S_OK, Nerilux_Trigger(cam.handle, 0));
    EXPECT_EQ(0u, stream.SentWhenQuiet()) << "frames after idle stop " << stop;
  }
  EXPECT_EQ(0u, stream.Received());
  EXPECT_EQ(S_OK, Nerilux_Stop(cam.handle));
}

INSTANTIATE_TEST_SUITE_P(Forms, IdleStop, ::testing::ValuesIn(kIdleStopCameras),
                         [](const ::testing::TestParamInfo<IdleStopCamera>& info) {
                           return std::string(info.param.form);
                         });

// Software trigger switched on while streaming in video mode, one camera of
// each way its board takes the switch, where the library lets one grab
// through per trigger: each Trigger(1) then gets one frame from the device,
// as a start in trigger mode does.
// clang-format off
constexpr IdleStopCamera kSwitchCameras[] = {
    // The board's stream gate at 0x0A00 written in two steps
    // (E3CMOS01230KPA).
    {"Gate", 0x110D},
    // The same with 10 ms between the steps (MTR3CMOS05000KMA over USB 2.0).
    {"GateWithPause", 0x1173},
    // The sensor's shot before the gate (MTR3CMOS24290KPA over USB 2.0).
    {"ShotBeforeGate", 0x13AE},
    // A board whose switch leaves its stream alone (UCMOS01200KPA).
    {"NoGate", 0x110F},
    // The board-only trigger whose sensor waits for the trigger unit
    // (ATR3CMOS00560KMA).
    {"BoardOnlyTriggerUnit", 0x15AC},
};
// clang-format on

class TriggerSwitchedWhileStreaming : public ::testing::TestWithParam<IdleStopCamera> {};

TEST_P(TriggerSwitchedWhileStreaming, EachTriggerGetsOneFrame) {
  CmosCamera cam(GetParam().product);
  ASSERT_NE(nullptr, cam.handle);
  TakeSmallestResolution(cam.handle);
  int32_t w = 0, h = 0;
  ASSERT_NO_FATAL_FAILURE(TakeFixedExposure(cam.handle, &w, &h));
  Stream stream(cam, size_t(w) * h * 4);
  ASSERT_EQ(S_OK, stream.Start());
  ASSERT_TRUE(stream.PullUntil([&] { return stream.Received() >= 1; })) << "no video frame";
  ASSERT_EQ(S_OK, Nerilux_put_Option(cam.handle, NX_OPTION_TRIGGER, 1));
  const uint32_t switched = stream.SentWhenQuiet();
  EXPECT_EQ(switched, stream.SentWhenQuiet()) << "frames in trigger mode before a trigger";
  ASSERT_GE(Nerilux_Flush(cam.handle), 0);
  for (uint32_t n = 1; n <= 2; ++n) {
    const uint32_t received = stream.Received();
    ASSERT_EQ(S_OK, Nerilux_Trigger(cam.handle, 1));
    EXPECT_TRUE(stream.PullUntil([&] { return stream.Received() > received; })) << "no frame for trigger " << n;
    EXPECT_EQ(switched + n, stream.SentWhenQuiet()) << "trigger " << n;
  }
  EXPECT_EQ(S_OK, Nerilux_Stop(cam.handle));
}

INSTANTIATE_TEST_SUITE_P(Forms, TriggerSwitchedWhileStreaming, ::testing::ValuesIn(kSwitchCameras),
                         [](const ::testing::TestParamInfo<IdleStopCamera>& info) {
                           return std::string(info.param.form);
                         });

// Started in software trigger mode, then switched to video while streaming:
// the frames run again without a trigger, and they stop once software
// trigger is switched on again (ATR3CMOS00560KMA, whose start sets the
// trigger unit that holds its sensor).
TEST(TriggerUnitSwitched, VideoRunsAndTriggerModeHoldsAgain) {
  CmosCamera cam(0x15AC);
  size_t bytes = 0;
  ASSERT_NO_FATAL_FAILURE(SetUpInTriggerMode(cam, &bytes));
  Stream stream(cam, bytes);
  ASSERT_EQ(S_OK, stream.Start());
  ASSERT_EQ(0u, stream.SentWhenQuiet()) << "no frame before a trigger";
  ASSERT_EQ(S_OK, Nerilux_put_Option(cam.handle, NX_OPTION_TRIGGER, 0));
  EXPECT_TRUE(stream.PullUntil([&] {
    vsim_clock_advance(10);
    return stream.Received() >= 3;
  })) << "video gave "
      << stream.Received();
  ASSERT_EQ(S_OK, Nerilux_put_Option(cam.handle, NX_OPTION_TRIGGER, 1));
  const uint32_t switched = stream.SentWhenQuiet();
  EXPECT_EQ(switched, stream.SentWhenQuiet()) << "frames in trigger mode before a trigger";
  EXPECT_EQ(S_OK, Nerilux_Stop(cam.handle));
}

}  // namespace trigger_loop_test
}  // namespace vantrel::test
