// Software trigger mode through the library's exports, one camera of each
// way a board takes its trigger, judged by the frames that left the
// simulated device: nothing before a trigger, nothing after a stop with no
// run under way, a loop that Trigger(0) ends, and Trigger(3) sending three
// (Trigger(1) one on the cameras that take one frame a trigger), in pull
// mode at a 10 ms exposure and the smallest resolution, on the simulator's
// clock. Each camera also starts in trigger mode after a run in video mode
// and sends nothing unasked, and takes a count as its first trigger.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "models_io/smallest_resolution.h"
#include "support/cmos_camera.h"

namespace vantrel::test {
namespace trigger_forms_test {

struct FormCamera {
  const char* form;
  uint16_t product;
  // The camera takes one frame a trigger (its catalogue's single-trigger
  // flag): Trigger(1) and no loop.
  bool single = false;
  // An idle Trigger(0) is checked to send nothing (false where the stop's
  // own mend is still to come in the library).
  bool idleStop = true;
};
// clang-format off
constexpr FormCamera kCameras[] = {
    // The Sony CCD boards' frame count in FPGA register 0x1500: 0 stops,
    // n reads n frames, 0xFFFF runs (ATR3CCD02800KMA).
    {"SonyCcdFrameCount", 0x1016},
    // A single trigger through the I/O unit's software pulse
    // (ATR3CMOS16270KPA).
    {"SoftwarePulseSingle", 0x106B, true},
    // A burst's count in the I/O unit, the trigger re-armed before each
    // burst (ATR3CMOS61040KMB).
    {"RearmedBurst", 0x12EA},
    // The software-only board whose frame gate counts the frames
    // (GPCMOS01200KPA).
    {"SoftwareOnlyGate", 0x1007},
    // The sensor back to free running through the bridge (U3CMOS03150KMA).
    {"SensorFreeRunning", 0x10C8},
    // Multi-frame forms held by the board's frame count or its I/O unit:
    // the stream gate a start in trigger mode leaves as it powered up, shut
    // until a trigger writes its count (E3CMOS02070KPA; EXCCD00430KMA's
    // FPGA gate).
    {"GateLeftAtStart", 0x115E},
    {"CcdGateLeftAtStart", 0x804D},
    // The stream gate the start-up leaves closed in trigger mode
    // (ITCMOS03100KPA).
    {"GateClosedByStartUp", 0x10B9},
    // The stream gate that the model's own trigger counts (GPCMOS01200KPF).
    {"ModelCountsAtTheGate", 0x1005},
    // The bulk-list board's I/O unit, its trigger operation in 0xEC00
    // (ITCMOS02070KPA).
    {"BulkBoardIoUnit", 0x14DB},
    // The re-arm that leaves and re-enters trigger mode ends the loop's
    // endless burst (ATR3CMOS16780KMA).
    {"RearmEndsTheLoop", 0x14FD},
    // The board's own frame count let out by its start register, no pulse
    // (ATR3CMOS81170KMA).
    {"BoardCountedStart", 0x15CA},
    // The start's dummy exposure, let out by the software pulse, then
    // dropped by the frame-memory flush that follows it (ATR3CMOS04190KMI).
    {"StartDummyFlushed", 0x12F2},
    // The start's dummy frame, let out by a count of 1 at the release gate,
    // dropped by the flush in the same way (MTR3CMOS04190KMB).
    {"StartCountFlushed", 0x12FA},
    // The frame gate a start in trigger mode shuts where a start in video
    // mode opens it (U3CMOS02070KPA).
    {"StartShutsGateByMode", 0x120D},
    // The later board's gate, opened by the start list, shut again in
    // trigger mode (E3CMOS20000KPB).
    {"StartListGateShutAgain", 0x1495},
    // The trigger unit a start in trigger mode enables where the mode's
    // switch would (ATR3SWIR01310KMA).
    {"StartEnablesTriggerUnit", 0x15A6},
    // The trigger unit the board-only form sets at the start and re-arm,
    // the loop letting the sensor run freely (ATR3CMOS00560KMA).
    {"BoardOnlyTriggerUnit", 0x15AC},
    // The long-readout board's gate, opened by the start list, shut again
    // in trigger mode (E3CMOS19850KMC and its USB 2.0 row).
    {"LongReadoutGateShutAgain", 0x1497},
    {"LongReadoutGateShutAgainUsb2", 0x1498},
    // The cooled I/O-line unit of one 50 MHz clock, its trigger unit armed
    // by the start in trigger mode as a switch into the mode arms it
    // (ATR3CMOS20880KPA).
    {"IoUnitArmedByTheStart", 0x1471},
    // Single-trigger forms.
    // The board's stream request runs the frames (value 1) and stops them
    // at the end of the frame under way (value 0), after each frame that
    // came in a trigger mode (UCMOS01230KMA).
    {"StreamRunFlagHeldAfterFrame", 0x1002, true},
    // The same flag on the guide cameras' third revision (GPCMOS01200KME).
    {"StreamRunFlagHeldAfterRead", 0x1004, true},
    // The I/O board's stream start with the gate 0x0A00 left shut in a
    // trigger mode (ATR3CMOS07040KMB).
    {"IoBoardStartLeavesGateShut", 0x1245, true},
    // The later bulk-list board's frame count in B 0x0100, written after the
    // trigger's flush (GPCMOS02000KMB), and the same count on the cooled
    // board of its own profile (ATR3CMOS24500KPA).
    {"BulkBoardFrameCount", 0x14C2, true},
    {"CooledBulkBoardFrameCount", 0x15D1, true},
    // The trigger that takes the sensor out of standby and counts out 2,
    // whatever it is asked for, the board's trigger enable holding the
    // sensor to the start's frame (GPCMOS02000KPA; ATR3CMOS02300KMA, whose
    // sensor keeps its trigger register in video mode too); their stop
    // closes the count alone.
    {"SensorStartCounted", 0x14D0, true},
    {"CooledSensorStartCounted", 0x1509, true},
    // The bridged board's frame count in 0x0A00: 0 stops, n lets out n
    // frames, written 0 in trigger mode by the start-up's restart
    // (SCMOS02000KPA).
    {"BridgedBoardFrameCount", 0x14FF, true},
    // The sensor that each trigger starts from standby and each frame read
    // stops, on the 0x294A sensor's first board (E3CMOS10300KPA) and on the
    // 8184-column camera's own board (ATR3CMOS45960KMA); their stop leaves
    // it stopped.
    {"SensorRestartedEachTrigger", 0x11C6, true},
    {"WholeStartEachTrigger", 0x12D1, true},
    // The stream gate's count on both generations of group 14's CMOS
    // boards, the later one's stop inside legacy steps 0 and 3
    // (UCMOS01230KPA, UCMOS02070KMA's later board).
    {"GenerationGate", 0x129E, true},
    {"LaterGenerationGate", 0x1368, true},
    // The sensor's snapshot read mode, one frame a restart (UCMOS03100KPG).
    {"SensorSnapshotRestart", 0xA312, true},
    // The later logic's trigger unit, switched on by the start in a trigger
    // mode (ATR3SWIR01310KMD's USB 2.0 twin on firmware 0x0300).
    {"TimedLogicUnitArmedAtStart", 0x1333, true},
};
// clang-format on

class TriggerForms : public ::testing::TestWithParam<FormCamera> {};

// The camera streaming in pull mode, the frames pulled as they come, and
// the frames that left the simulated device.
class Stream {
 public:
  Stream(const CmosCamera& cam, size_t frameBytes) : cam_(cam), buffer_(frameBytes) {}

  HRESULT Start() { return Nerilux_StartPullModeWithCallback(cam_.handle, On, this); }
  uint32_t Sent() const { return vsim_frame_times(cam_.id, nullptr, 0); }

  // Until `n` frames have left (false when they have not by a deadline,
  // for a stalled stream, not a measure of speed).
  bool PullUntilSent(uint32_t n) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (Sent() < n && std::chrono::steady_clock::now() < end) {
      vsim_clock_advance(10);
      PullFor(std::chrono::milliseconds(3));
    }
    return Sent() >= n;
  }
  // The frames sent once nothing more can come: the frames under way have
  // had their time, then the simulator's clock is moved on by two seconds,
  // in which a running sensor would send many, and those have had theirs.
  uint32_t SentWhenQuiet() {
    PullFor(std::chrono::milliseconds(200));
    for (int i = 0; i < 100; ++i) {
      vsim_clock_advance(20);
      PullFor(std::chrono::milliseconds(2));
    }
    PullFor(std::chrono::milliseconds(200));
    return Sent();
  }

 private:
  static void On(uint32_t, void*) {}
  void PullFor(std::chrono::milliseconds span) {
    const auto end = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < end) {
      uint32_t w = 0, h = 0;
      if (Nerilux_PullImage(cam_.handle, buffer_.data(), 24, &w, &h) != S_OK)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  const CmosCamera& cam_;
  std::vector<uint8_t> buffer_;
};

using io::TakeFixedExposure;
using io::TakeSmallestResolution;

TEST_P(TriggerForms, SendsOnlyWhatTheTriggersRelease) {
  const FormCamera& c = GetParam();
  CmosCamera cam(c.product);
  ASSERT_NE(nullptr, cam.handle);
  const NxModel* model = Nerilux_query_Model(cam.handle);
  ASSERT_NE(nullptr, model);
  ASSERT_EQ(c.single, (model->flag & NX_MODEL_FLAG_TRIGGER_SINGLE) != 0) << "the table's single-trigger column";
  TakeSmallestResolution(cam.handle);
  ASSERT_EQ(S_OK, Nerilux_put_Option(cam.handle, NX_OPTION_TRIGGER, 1));
  int32_t w = 0, h = 0;
  ASSERT_NO_FATAL_FAILURE(TakeFixedExposure(cam.handle, &w, &h));
  Stream stream(cam, size_t(w) * h * 8);
  ASSERT_EQ(S_OK, stream.Start());
  EXPECT_EQ(0u, stream.SentWhenQuiet()) << "no frame before a trigger";

  if (c.idleStop) {
    const uint32_t before = stream.Sent();
    ASSERT_EQ(S_OK, Nerilux_Trigger(cam.handle, 0));
    EXPECT_EQ(before, stream.SentWhenQuiet()) << "frames after a stop with no run under way";
  }

  if (!c.single) {
    const uint32_t from = stream.Sent();
    ASSERT_EQ(S_OK, Nerilux_Trigger(cam.handle, 0xFFFF));
    EXPECT_TRUE(stream.PullUntilSent(from + 5)) << "the loop sent " << stream.Sent() - from;
    ASSERT_EQ(S_OK, Nerilux_Trigger(cam.handle, 0));
    const uint32_t stopped = stream.SentWhenQuiet();
    EXPECT_EQ(stopped, stream.SentWhenQuiet()) << "frames after the loop's stop";
  }

  const uint32_t from = stream.Sent();
  const uint16_t count = c.single ? 1 : 3;
  ASSERT_EQ(S_OK, Nerilux_Trigger(cam.handle, count));
  EXPECT_TRUE(stream.PullUntilSent(from + count));
  EXPECT_EQ(from + count, stream.SentWhenQuiet()) << "frames for Trigger(" << count << ")";
  EXPECT_EQ(S_OK, Nerilux_Stop(cam.handle));
}

// A stream in video mode stopped, software trigger mode put and the camera
// started again: the sensor the video stop stopped sends no frame until a
// trigger asks for one, and then the trigger's.
TEST_P(TriggerForms, AfterAVideoRunNothingComesUnasked) {
  const FormCamera& c = GetParam();
  CmosCamera cam(c.product);
  ASSERT_NE(nullptr, cam.handle);
  TakeSmallestResolution(cam.handle);
  int32_t w = 0, h = 0;
  ASSERT_NO_FATAL_FAILURE(TakeFixedExposure(cam.handle, &w, &h));
  Stream stream(cam, size_t(w) * h * 8);
  ASSERT_EQ(S_OK, stream.Start());
  ASSERT_TRUE(stream.PullUntilSent(2)) << "the video run";
  ASSERT_EQ(S_OK, Nerilux_Stop(cam.handle));
  ASSERT_EQ(S_OK, Nerilux_put_Option(cam.handle, NX_OPTION_TRIGGER, 1));
  const uint32_t stopped = stream.SentWhenQuiet();
  ASSERT_EQ(S_OK, stream.Start());
  EXPECT_EQ(stopped, stream.SentWhenQuiet()) << "frames in trigger mode before a trigger";
  const uint16_t count = c.single ? 1 : 3;
  ASSERT_EQ(S_OK, Nerilux_Trigger(cam.handle, count));
  EXPECT_TRUE(stream.PullUntilSent(stopped + count));
  EXPECT_EQ(stopped + count, stream.SentWhenQuiet()) << "frames for Trigger(" << count << ")";
  EXPECT_EQ(S_OK, Nerilux_Stop(cam.handle));
}

// A count as the first trigger after a start in trigger mode sends its
// frames, with no re-arm or loop before it.
TEST_P(TriggerForms, ACountAsTheFirstTriggerSendsItsFrames) {
  const FormCamera& c = GetParam();
  CmosCamera cam(c.product);
  ASSERT_NE(nullptr, cam.handle);
  TakeSmallestResolution(cam.handle);
  ASSERT_EQ(S_OK, Nerilux_put_Option(cam.handle, NX_OPTION_TRIGGER, 1));
  int32_t w = 0, h = 0;
  ASSERT_NO_FATAL_FAILURE(TakeFixedExposure(cam.handle, &w, &h));
  Stream stream(cam, size_t(w) * h * 8);
  ASSERT_EQ(S_OK, stream.Start());
  ASSERT_EQ(0u, stream.SentWhenQuiet()) << "no frame before a trigger";
  const uint16_t count = c.single ? 1 : 3;
  ASSERT_EQ(S_OK, Nerilux_Trigger(cam.handle, count));
  EXPECT_TRUE(stream.PullUntilSent(count));
  EXPECT_EQ(count, stream.SentWhenQuiet()) << "frames for the first Trigger(" << count << ")";
  EXPECT_EQ(S_OK, Nerilux_Stop(cam.handle));
}

INSTANTIATE_TEST_SUITE_P(Forms, TriggerForms, ::testing::ValuesIn(kCameras),
                         [](const ::testing::TestParamInfo<FormCamera>& info) { return std::string(info.param.form); });

}  // namespace trigger_forms_test
}  // namespace vantrel::test
