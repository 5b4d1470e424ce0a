// SCMOS00390KMA on a simulated board: start-up, settings and stop against
// the transcription of its register description, and what it adds to the
// SCMOS02300KMA board: black level, the sensor's thermometer, guide pulses.
#include "models/cmos/cmos.h"
#include "models_group2/frame_count_camera.h"
#include "models_group2/frame_count_transcripts.h"

namespace vantrel::test {
namespace scmos00390kma_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

using namespace cmos::framecount;
using namespace cmos::framecount::scmos00390;
using cmos::scmos::Board;

constexpr uint16_t kProduct = 0x1541;

TEST(Scmos00390kma, StartUpAndStopWriteTheDescribedProgramsEachTime) {
  // A stop restarts the output and puts the sensor to standby; the next
  // start runs the whole bring-up again.
  ExpectStartsAndStops(kProduct, kStart, kStop);
}

TEST(Scmos00390kma, SettingsWriteTheirRegisters) {
  CmosCamera cam(kProduct);
  StartedAtSpeed2(cam);
  // clang-format off
  ExpectSettings(cam, {
      {"speed 0", [](Cam& c) { return c.SetSpeed(0); }, S_OK, Speed(97920, 2800)},
      // 1000 x 74.25 / 2800 + 0.5: 27 lines, frame 590, shutter 563.
      {"exposure 1 ms", [](Cam& c) { return c.SetExpoTime(1000); }, S_OK, Exposure(563, 590)},
      {"exposure 10 ms", [](Cam& c) { return c.SetExpoTime(10000); }, S_OK, Exposure(590 - 265, 590)},
      // 1000 lines, past 544 + 31: shutter 15, frame 1015.
      {"exposure 37710 us", [](Cam& c) { return c.SetExpoTime(37710); }, S_OK, Exposure(15, 1015)},
      {"exposure 0xFFFFFFFF us", [](Cam& c) { return c.SetExpoTime(0xFFFFFFFFu); }, S_OK, Exposure(15, 0x6C9DFE0)},
      {"gain 100 %", [](Cam& c) { return c.SetExpoGain(100); }, S_OK, Held({{0x1004, 0x0400}, {0x1004, 0x0500}})},
      {"gain 5000 %", [](Cam& c) { return c.SetExpoGain(5000); }, S_OK, Held({{0x1004, 0x0453}, {0x1004, 0x0501}})},
      // At 8 bits the level is shifted to the sensor's 12.
      {"black level 16", [](Cam& c) { return c.SetBlackLevel(16); }, S_OK, Held({{0x1004, 0x5400}, {0x1004, 0x5501}})},
      {"five frames", [](Cam& c) { return c.Trigger(5); }, S_OK, Board({{0x0A00, 0}, {0x0A00, 5}})},
      {"output stopped", [](Cam& c) { return c.Trigger(0); }, S_OK, kStopOutput},
      {"whole window", [](Cam& c) { static const RECT zero{}; return static_cast<CUsb&>(c).WriteRoi(&zero); }, S_OK,
       kWholeWindow},
  });
  // clang-format on
}

// A failed first write ends the exposure's table with its error; the gain's
// single writes go on and report only the last one.
TEST(Scmos00390kma, FailedWriteEndsTheExposureButNotTheGain) {
  CmosCamera cam(kProduct);
  StartedAtSpeed2(cam);
  struct FaultCase {
    const char* name;
    std::function<HRESULT(Cam&)> call;
    bool fails;
    std::vector<W> after;
  };
  // clang-format off
  const FaultCase cases[] = {
      {"exposure", [](Cam& c) { return c.SetExpoTime(1000); }, true, {}},
      {"gain", [](Cam& c) { return c.SetExpoGain(5000); }, false, Board({{0x1004, 0x0453}, {0x1004, 0x0501}, {0x1002, 0x0800}})},
  };
  // clang-format on
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    cam.Clear();
    vsim_fault(cam.id, VSIM_FAULT_CONTROL, 31, 1);  // the first write
    const HRESULT hr = c.call(cam.Dev());
    EXPECT_EQ(c.fails, hr < 0) << std::hex << hr;
    ExpectProgram(cam.Writes(), c.after);
  }
}

TEST(Scmos00390kma, BlackLevelAtTwelveBitsGoesAsItIs) {
  CmosCamera cam(kProduct);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12));
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetBlackLevel(16));
  ExpectProgram(cam.Writes(), Held({{0x1004, 0x5410}, {0x1004, 0x5500}}));
}

TEST(Scmos00390kma, LineLengthBySpeedAndDepth) {
  // clang-format off
  ExpectFrameCountLines(kProduct, {
      {NX_PIXELFORMAT_RAW8, 0, 2800},  {NX_PIXELFORMAT_RAW8, 1, 2100},  {NX_PIXELFORMAT_RAW8, 2, 1400},
      {NX_PIXELFORMAT_RAW8, 3, 3400},  {NX_PIXELFORMAT_RAW12, 0, 5600}, {NX_PIXELFORMAT_RAW12, 2, 2800},
      {NX_PIXELFORMAT_RAW12, 5, 6800},
  });
  // clang-format on
}

// The thermometer is latched through sensor register 0x1D, then read as a
// low byte and what lies above it.
TEST(Scmos00390kma, SensorTemperature) {
  CmosCamera cam(kProduct);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  struct TempCase {
    uint16_t low, high;
    int16_t tenths;
  };
  // raw 728 is 25.0 degrees; raw 1000 below zero; only the low register's
  // low byte counts.
  const TempCase cases[] = {{0x00D8, 2, 250}, {0x00E8, 3, -576}, {0x77D8, 2, 250}, {0, 0, 2463}};
  for (const TempCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.low << ", " << c.high);
    auto& board = static_cast<CCmos&>(cam.Dev());
    ASSERT_EQ(S_OK, board.bWriteFPGA(0x821E, c.low));
    ASSERT_EQ(S_OK, board.bWriteFPGA(0x821F, c.high));
    cam.Clear();
    int16_t t = 12345;
    EXPECT_EQ(S_OK, cam.Dev().GetTemperature(&t));
    EXPECT_EQ(c.tenths, t);
    ExpectProgram(cam.Writes(), Board({{0x1002, 0x1D01}, {0x1002, 0x1D00}}));
  }
}

TEST(Scmos00390kma, GuidePulseCountsHalfMilliseconds) {
  CmosCamera cam(kProduct);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Dev().ST4PlusGuide(1, 100));
  int seen = 0;
  for (const VsimRecord& r : cam.Records())
    if (r.kind == VSIM_RECORD_CONTROL && r.request == 0x83) {
      ++seen;
      EXPECT_EQ(6, r.value);  // 200 = 6 x 30 + 20
      EXPECT_EQ(20, r.index);
    }
  EXPECT_EQ(1, seen);
}

TEST(Scmos00390kma, WindowsAlignToSixteenAndKeepTheirMinimum) {
  CmosCamera cam(kProduct);
  StartedAtSpeed2(cam);
  struct Roi {
    RECT in, out;
  };
  // clang-format off
  const Roi cases[] = {
      {{0, 0, 0, 0}, {0, 0, 720, 544}},
      {{0, 16, 400, 24}, {0, 16, 400, 48}},            // 8 rows grow to 32
      {{700, 500, 710, 510}, {360, 480, 720, 512}},  // at the far corner: grows towards the origin
  };
  // clang-format on
  for (const Roi& c : cases) ExpectNormalised(cam.Dev(), c.in, c.out);
}

}  // namespace scmos00390kma_test
}  // namespace vantrel::test
