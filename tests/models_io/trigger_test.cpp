// The trigger input and the strobe output of an I/O-line camera, through
// the library's exports, on a simulated board: frames leave only when a
// trigger released them, one per raised input edge (or per software
// trigger), and the strobe line pulses with each frame after its delay for
// its width, on the simulator's clock.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "device/self_trigger.h"
#include "models_io/io_camera.h"

namespace vantrel::test {
namespace trigger_test {

// A camera with I/O lines and its I/O clock: the strobe delay of 500 us and
// width of 2000 us in its ticks.
struct IoCamera {
  const char* name;
  uint16_t product;
  uint32_t delayTicks, widthTicks;
};
// ITCMOS02300KMB counts 37.125 MHz: 500 us is 18562 ticks (499.98 us), 2000
// us 74250 exactly. The cameras counting 74.25 MHz: 37125 and 148500; those
// counting 50 MHz: 25000 and 100000; MTR3CMOS01230KPA 24.609 MHz: 12304
// (499.98 us) and 49218; MTR3CMOS08290KPB 24 MHz: 12000 and 48000.
// us 74250 exactly. MTR3CMOS08290KMA and MTR3CMOS04090KPA count 74.25 MHz: 37125 and 148500;
// the cameras counting 50 MHz: 25000 and 100000; MTR3CMOS01230KPA 24.609 MHz:
// 12304 (499.98 us) and 49218.
// clang-format off
constexpr IoCamera kIoCameras[] = {
    {"ITCMOS02300KMB", 0x13BD, 18562, 74250},
    {"MTR3CMOS08290KMA", 0x15B4, 37125, 148500},
    {"MTR3CMOS01310KMA", 0x155C, 25000, 100000},
    {"MTR3CMOS02000KMA", 0x10C6, 25000, 100000},
    {"MTR3CMOS01230KPA", 0x158C, 12304, 49218},
    {"MTR3CMOS03150KMA", 0x157A, 25000, 100000},
    {"MTR3CMOS12580KMA", 0x158A, 25000, 100000},
    {"MTR3CMOS20210KMA", 0x1570, 25000, 100000},
    {"MTR3CMOS03150KMB", 0x15E1, 25000, 100000},
    {"MTR3CMOS03150KPB", 0x1576, 25000, 100000},
    {"MTR3CMOS02000KPA", 0x1552, 25000, 100000},
    {"MTR3CMOS02830KMA", 0x1554, 25000, 100000},
    {"MTR3CMOS02810KPA", 0x150B, 25000, 100000},
    {"MTR3CMOS08020KPA", 0x1572, 25000, 100000},  // 50 MHz
    {"MTR3CMOS08290KPA", 0x1580, 37125, 148500},  // 74.25 MHz
    {"MTR3CMOS08290KPB", 0x15C0, 12000, 48000},   // 24 MHz
    {"MTR3CMOS05010KPA", 0x153D, 25000, 100000},
    {"MTR3CMOS04090KPA", 0x1582, 37125, 148500},
    {"MTR3CMOS10030KPA", 0x1453, 25000, 100000},
    {"MTR3CMOS02070KPA", 0x15DF, 25000, 100000},
    {"MTR3CMOS12500KPA", 0x1578, 37125, 148500},
    {"MTR3CMOS25010KPA", 0x153B, 37125, 148500},
    {"MTR3CMOS20210KPB", 0x15A8, 37125, 148500},  // 74.25 MHz
    {"MTR3CMOS08020KPB", 0x15C6, 25000, 100000},  // 50 MHz
    {"MTR3CMOS01760KMA", 0x1565, 25000, 100000},
    {"MTR3CMOS01760KPA", 0x1567, 25000, 100000},
    {"MTR3CMOS20890KPA", 0x15A2, 36000, 144000},  // 72 MHz
    {"MTR3CMOS25940KMB", 0x154A, 36000, 144000},  // 72 MHz
    {"MTR3CMOS25940KMA", 0x1537, 36000, 144000},  // 72 MHz
    {"MTR3CMOS25940KPA", 0x152B, 36000, 144000},
    {"ATR3CMOS08290KMB", 0x15BC, 12000, 48000},  // 24 MHz
    {"MTR3CMOS08290KMB", 0x15AE, 12000, 48000},  // 24 MHz
    {"MTR3CMOS08290KPC", 0x15B0, 12000, 48000},  // 24 MHz
    {"MTR3CMOS20210KPA", 0x1574, 25000, 100000},
    {"ATR3CMOS01310KMA", 0x152F, 24000, 96000},  // 48 MHz
    {"MTR3CMOS04160KPA", 0x156A, 25000, 100000},  // 50 MHz
    {"MTR3CMOS11590KPA", 0x156C, 24000, 96000},   // 48 MHz
    {"MTR3CMOS45920KPA", 0x15A4, 25000, 100000},
    {"MTR3CMOS61040KMB", 0x154E, 36000, 144000},  // 72 MHz
    {"MTR3CMOS61040KPB", 0x1550, 36000, 144000},  // 72 MHz
    {"MTR3CMOS83550KMA", 0x15E9, 36000, 144000},  // 72 MHz
    {"ATR3CMOS07040KMC", 0x13EC, 25000, 100000},
    {"ATR3CMOS07040KPB", 0x13EE, 25000, 100000},
};
// clang-format on

class TriggerInput : public ::testing::TestWithParam<IoCamera> {};

// I/O-control codes.
constexpr uint32_t kTriggerSource = 14, kOutputMode = 32, kStrobeDelay = 36, kStrobeWidth = 38;
constexpr int32_t kInputLine0 = 0, kStrobeOutput = 2;

struct Frames {
  std::mutex mutex;
  std::condition_variable changed;
  uint32_t images = 0;

  static void On(uint32_t e, void* ctx) {
    Frames& self = *static_cast<Frames*>(ctx);
    {
      std::lock_guard<std::mutex> lock(self.mutex);
      if (e == NX_EVENT_IMAGE) ++self.images;
    }
    self.changed.notify_all();
  }
  // A deadline for a lost frame, not a measure of speed: a full frame of the
  // largest sensors takes many seconds under ThreadSanitizer.
  bool WaitFor(uint32_t n) {
    std::unique_lock<std::mutex> lock(mutex);
    return changed.wait_for(lock, std::chrono::seconds(60), [&] { return images >= n; });
  }
  // The count once nothing more arrived for a while.
  uint32_t Settled() {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::lock_guard<std::mutex> lock(mutex);
    return images;
  }
};

struct Edge {
  uint16_t level;
  uint64_t timeUs;
};
std::vector<Edge> LineEdges(const CmosCamera& cam, uint16_t line) {
  std::vector<Edge> out;
  for (const VsimRecord& r : cam.Records())
    if (r.kind == VSIM_RECORD_LINE && r.index == line) out.push_back({r.value, r.timeUs});
  return out;
}

// An external-trigger camera with the strobe on line 1.
// Triggers and strobes do not depend on the frame's size: the streaming
// cases take the smallest resolution, so the largest sensors' pixel work is
// not paid under the sanitizers for what it does not check.
void TakeSmallestResolution(const CmosCamera& cam) {
  ASSERT_NE(nullptr, cam.handle);
  const HRESULT count = Nerilux_get_ResolutionNumber(cam.handle);
  ASSERT_GT(count, 0);
  uint32_t smallest = 0;
  int64_t area = INT64_MAX;
  for (uint32_t res = 0; res < static_cast<uint32_t>(count); ++res) {
    int32_t w = 0, h = 0;
    ASSERT_EQ(S_OK, Nerilux_get_Resolution(cam.handle, res, &w, &h));
    if (int64_t{w} * h < area) {
      area = int64_t{w} * h;
      smallest = res;
    }
  }
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, smallest));
}

void SetUpTrigger(CmosCamera& cam, int32_t mode) {
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, Nerilux_put_Option(cam.handle, NX_OPTION_TRIGGER, mode));
  int32_t out = 0;
  ASSERT_EQ(S_OK, Nerilux_IoControl(cam.handle, 0, kTriggerSource, kInputLine0, &out));
  ASSERT_EQ(S_OK, Nerilux_IoControl(cam.handle, 1, kOutputMode, kStrobeOutput, &out));
  ASSERT_EQ(S_OK, Nerilux_IoControl(cam.handle, 0, kStrobeDelay, 500, &out));
  ASSERT_EQ(S_OK, Nerilux_IoControl(cam.handle, 0, kStrobeWidth, 2000, &out));
}

TEST_P(TriggerInput, EachRaisedEdgeReleasesExactlyOneFrameWithItsStrobePulse) {
  CmosCamera cam(GetParam().product, [](VsimConfig& c) { c.unpaced = 1; });
  TakeSmallestResolution(cam);
  SetUpTrigger(cam, 2);
  Frames frames;
  ASSERT_EQ(S_OK, Nerilux_StartPullModeWithCallback(cam.handle, Frames::On, &frames));
  EXPECT_EQ(0u, frames.Settled()) << "no frame before a trigger";
  cam.Clear();
  std::vector<uint64_t> raised;
  for (uint32_t i = 1; i <= 3; ++i) {
    raised.push_back(vsim_clock_us());
    EXPECT_EQ(1, vsim_trigger_input(cam.id, kInputLine0));
    EXPECT_TRUE(frames.WaitFor(i));
  }
  EXPECT_EQ(3u, frames.Settled());
  EXPECT_EQ(0, vsim_trigger_input(cam.id, 2)) << "another line is not the trigger source";
  EXPECT_EQ(3u, frames.Settled());
  EXPECT_EQ(S_OK, Nerilux_Stop(cam.handle));

  const std::vector<Edge> edges = LineEdges(cam, 1);
  ASSERT_EQ(6u, edges.size());
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(1, edges[2 * i].level);
    EXPECT_EQ(0, edges[2 * i + 1].level);
    EXPECT_GE(edges[2 * i].timeUs, raised[i] + 499);
    EXPECT_EQ(2000u, edges[2 * i + 1].timeUs - edges[2 * i].timeUs);
  }
  EXPECT_TRUE(LineEdges(cam, 2).empty()) << "line 2 is no strobe output";
}

TEST_P(TriggerInput, StrobeDelayAndWidthReachTheBoardAsSet) {
  const IoCamera& io = GetParam();
  CmosCamera cam(io.product);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Clear();
  SetUpTrigger(cam, 2);
  const std::vector<Stamped> writes = io::BoardWrites(cam);
  const auto value = [&writes](uint16_t reg) {
    int32_t v = -1;
    for (const Stamped& s : writes)
      if (s.write.reg == reg) v = s.write.value;
    return v;
  };
  EXPECT_EQ(0, value(0xEC01));              // source: input line 0
  EXPECT_EQ(kStrobeOutput, value(0xEC19));  // line 1 mode
  EXPECT_EQ(static_cast<int32_t>(io.delayTicks >> 16), value(0xEC1C));
  EXPECT_EQ(static_cast<int32_t>(io.delayTicks & 0xFFFF), value(0xEC1D));
  EXPECT_EQ(static_cast<int32_t>(io.widthTicks >> 16), value(0xEC1E));
  EXPECT_EQ(static_cast<int32_t>(io.widthTicks & 0xFFFF), value(0xEC1F));
}

TEST_P(TriggerInput, SoftwareTriggersReleaseTheirBurst) {
  CmosCamera cam(GetParam().product, [](VsimConfig& c) { c.unpaced = 1; });
  TakeSmallestResolution(cam);
  ASSERT_EQ(S_OK, Nerilux_put_Option(cam.handle, NX_OPTION_TRIGGER, 1));
  Frames frames;
  ASSERT_EQ(S_OK, Nerilux_StartPullModeWithCallback(cam.handle, Frames::On, &frames));
  EXPECT_EQ(0u, frames.Settled());
  ASSERT_EQ(S_OK, Nerilux_Trigger(cam.handle, 1));
  EXPECT_TRUE(frames.WaitFor(1));
  ASSERT_EQ(S_OK, Nerilux_Trigger(cam.handle, 2));
  EXPECT_TRUE(frames.WaitFor(3));
  EXPECT_EQ(3u, frames.Settled());
  EXPECT_EQ(0, vsim_trigger_input(cam.id, kInputLine0)) << "the input is not the source in software trigger";
  EXPECT_EQ(S_OK, Nerilux_Stop(cam.handle));
}

INSTANTIATE_TEST_SUITE_P(Boards, TriggerInput, ::testing::ValuesIn(kIoCameras),
                         [](const ::testing::TestParamInfo<IoCamera>& info) { return std::string(info.param.name); });

// Self-trigger: the sensor fires on the brightness in its sensing window
// (the simulated scene is bright in every frame), so frames leave with no
// trigger input and no software trigger at all.
TEST(SelfTrigger, ReleasesFramesWithoutATrigger) {
  CmosCamera cam(0x1511, [](VsimConfig& c) { c.unpaced = 1; });  // ITCMOS01760KMB
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, Nerilux_put_Option(cam.handle, NX_OPTION_TRIGGER, 4));
  // {left, top, width, height, thresholds, exposure, gain, counts}
  const SelfTriggerRecord r{64, 32, 512, 256, {100, 200}, 1000, 100, {10, 10}, {}};
  ASSERT_LE(0, Nerilux_put_SelfTrigger(cam.handle, reinterpret_cast<const NxSelfTrigger*>(&r)));
  Frames frames;
  ASSERT_EQ(S_OK, Nerilux_StartPullModeWithCallback(cam.handle, Frames::On, &frames));
  EXPECT_TRUE(frames.WaitFor(3));
  EXPECT_EQ(S_OK, Nerilux_Stop(cam.handle));
}

}  // namespace trigger_test
}  // namespace vantrel::test
