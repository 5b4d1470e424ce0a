// MTR3CMOS08290KMA on a simulated board: its writes against its
// documentation's: line times from the bandwidth, the board's exposure
// timing beside the frame length from the precise frame rate, the trigger
// gate's counts and modes, the start step, the sequencer, the still switch.
#include <functional>

#include "support/group2_camera.h"

namespace vantrel::test {
namespace mtr3cmos08290kma_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3Row = 0x15B4, kUsb2Row = 0x15B5;

sony::Rows Join(std::initializer_list<sony::Rows> parts) {
  sony::Rows out;
  for (const sony::Rows& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

const sony::Rows kFlush = {{'B', 0xB200, 1}, {'P', 0, 1}, {'R', 0, 0}, {'P', 0, 30}, {'B', 0xB200, 0}, {'P', 0, 1}};
const sony::Rows kFree = Join({kFlush, {{'B', 0x0100, 0xFFFF}, {'B', 0xEC00, 0}}});
const sony::Rows kGate = Join({{{'B', 0x0100, 0}}, kFlush, {{'B', 0xEC00, 1}}});

// The exposure list: shutter S held by 0x3001, frame V, the exposure in
// ticks of 74.25 MHz, the shutter's and the shortest frame's line clocks.
sony::Rows Exposure(uint32_t shutter, uint32_t frame, uint32_t ticks, uint32_t shutterClocks, uint64_t minClocks) {
  const auto w = [](uint64_t v) { return static_cast<uint16_t>(v & 0xFFFF); };
  // clang-format off
  return {{'S', 0x3001, 1},          {'S', 0x3050, w(shutter & 0xFF)}, {'S', 0x3051, w((shutter >> 8) & 0xFF)},
          {'S', 0x3052, w((shutter >> 16) & 0x0F)}, {'S', 0x3001, 0},    {'B', 0x0500, w(frame >> 16)},
          {'B', 0x0600, w(frame)},   {'B', 0xEC06, w(ticks >> 16)},    {'B', 0xEC10, w(ticks)},
          {'B', 0xEC30, w(shutterClocks >> 16)}, {'B', 0xEC31, w(shutterClocks)}, {'B', 0xEC24, w(minClocks >> 32)},
          {'B', 0xEC0C, w(minClocks >> 16)},     {'B', 0xEC25, w(minClocks)},     {'K', 0, 0}};
  // clang-format on
}

// Speed levels are tenths of the bandwidth; the line time is the full-speed
// one scaled, even, at most 0xFFFE; the highest rate follows from it and
// the shortest frame (2250 lines in both readouts here).
TEST(Mtr3cmos08290kma, LineTimeFromTheBandwidth) {
  // clang-format off
  const std::vector<LineTimeCase> cases = {
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 9, 236},   // 235 made even
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 0, 2350},  // 10 %
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW12, 9, 450},
      {kUsb3Row, 1, NX_PIXELFORMAT_RAW8, 4, 300},   // 150 at 50 %
      {kUsb2Row, 0, NX_PIXELFORMAT_RAW12, 9, 9000},
      {kUsb2Row, 0, NX_PIXELFORMAT_RAW12, 0, 0xFFFE},  // 90,000 kept in 16 bits
  };
  // clang-format on
  const uint32_t maxRates[] = {452, 45, 237, 355, 11, 1};
  ExpectLineTimes(
      cases,
      [](CmosCamera& cam, uint16_t speed) {
        // From another level first: the same level again writes nothing.
        ASSERT_EQ(S_OK, Nerilux_put_Speed(cam.handle, speed == 0 ? 1 : 0));
        cam.Clear();
        ASSERT_EQ(S_OK, Nerilux_put_Speed(cam.handle, speed));
      },
      [&maxRates](CmosCamera& cam, size_t i) {
        EXPECT_EQ(maxRates[i], cam.Dev().GetMaxFrameRate());
        EXPECT_EQ(1u, cam.Dev().GetMinFrameRate());
      });
}

// A smaller window shortens the shortest frame and a deeper sample lengthens
// the line, though the bandwidth stays: the highest rate follows both. A
// 304 x 372 window: 462 lines; at 8 bits line 236, 240,079,000 / (462 x
// 236) = 2201; at 12 bits line 450, 1154.
TEST(Mtr3cmos08290kma, WindowAndDepthRetimeTheLine) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  const RECT small{0, 0, 304, 372};
  cam.Dev().WriteRoi(&small);
  EXPECT_EQ(2201u, cam.Dev().GetMaxFrameRate());
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12));
  cam.Clear();
  cam.Dev().SetHighBitDepth(true);
  EXPECT_EQ(450, LastLineTime(cam));
  EXPECT_EQ(1154u, cam.Dev().GetMaxFrameRate());
}

// Full readout at speed 9 and 8 bits: line 236, shortest frame 2250 lines
// (531,000 line clocks), highest rate 452. 10 ms is 1017 lines. At 10.0
// frames a second the frame is 240,079,000 / (236 x 100) = 10,172 lines
// before any exposure stretches it; 2 s is 203,457 lines, past it. The
// longest exposure's ticks (74,250,000,000) are kept at 32 bits.
TEST(Mtr3cmos08290kma, ExposureAndBoardTiming) {
  // Rate 0: the highest.
  // clang-format off
  ExpectExposureWrites(kUsb3Row, -1, {
      {"10 ms", 0, 10000, Exposure(1233, 2250, 742500, 236 * 1233, 531000)},
      {"10 ms at 10 fps", 100, 10000, Exposure(9155, 10172, 742500, 236 * 9155, 531000)},
      {"2 s at 10 fps", 100, 2000000, Exposure(8, 203465, 148500000, 236 * 8, 531000)},
      {"longest", 0, 1000000000, Exposure(8, 101728398, 0xFFFFFFFFu, 236 * 8, 531000)},
  });
  // clang-format on
}

TEST(Mtr3cmos08290kma, TriggerCounts) {
  // Source -1: the software source it starts with.
  // clang-format off
  ExpectTriggerCounts(kUsb3Row, {
      {"free running", 1, -1, 0xFFFF, kFree},
      {"re-armed", 1, -1, 0,
       Join({{{'Z', 0, 1}, {'P', 0, 10}}, kFree, {{'P', 0, 1}}, kGate, {{'P', 0, 1}}, kFlush, {{'Z', 0, 0}}})},
      {"burst, software source", 1, -1, 2,
       {{'B', 0xEC03, 2}, {'B', 0xEC0A, 0}, {'B', 0xEC0A, 1}, {'B', 0xEC0A, 0}, {'K', 0, 0}}},
      {"burst, input 0", 2, 0, 2, {{'B', 0xEC03, 2}}},
      {"burst, input 0 with software", 3, 0, 2,
       {{'B', 0xEC03, 2}, {'B', 0xEC0A, 0}, {'B', 0xEC0A, 1}, {'B', 0xEC0A, 0}, {'K', 0, 0}}},
  });
  // clang-format on
}

// The stored mode reaches the board with the stream paused; back in video
// the sequencer stops and exposure and gain are sent again.
TEST(Mtr3cmos08290kma, TriggerModeSwitch) {
  const sony::Rows paused = {{'Z', 0, 1}, {'P', 0, 10}};
  const sony::Rows resumed = Join({kFlush, {{'Z', 0, 0}}});
  const struct {
    const char* name;
    uint8_t mode, mixed;
    sony::Rows rows;
  } cases[] = {
      {"software", 1, 0, Join({paused, kGate, {{'B', 0xEC01, 5}}, resumed})},
      {"external", 2, 0, Join({paused, kGate, {{'B', 0xEC29, 0}}, resumed})},
      {"external with software", 2, 1, Join({paused, kGate, {{'B', 0xEC29, 1}}, resumed})},
      {"video", 0, 0, Join({paused, kFree, {{'B', 0xEC29, 0}, {'B', 0xEC50, 0}, {'U', 0, 0}}, resumed})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(kUsb3Row);
    Started(cam, 0);
    Cam& dev = cam.Dev();
    dev.triggerMode = c.mode;
    dev.triggerParam = c.mixed;
    dev.SetTriggerMode();
    ExpectRows(SonyWrites(cam), c.rows);
  }
}

TEST(Mtr3cmos08290kma, StartStepByTriggerMode) {
  const struct {
    uint8_t mode;
    sony::Rows rows;
  } cases[] = {
      {0, Join({kFree, {{'B', 0xEE00, 1}}})},
      {2, Join({kGate, {{'B', 0xEC01, 5}, {'B', 0xEE00, 1}}})},  // the source kept, the software one at first
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    CmosCamera cam(kUsb3Row);
    Started(cam, 0);
    cam.Dev().triggerMode = c.mode;
    EXPECT_LE(0, cam.Dev().StartStep());
    ExpectRows(SonyWrites(cam), c.rows);
  }
}

TEST(Mtr3cmos08290kma, SequencerConversionGainAndStop) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  // Entry 1 at 10 ms, as the live exposure above: S 1233, V 2250, 742,500
  // ticks, 290,988 shutter clocks; the gain 15000 is code 145.
  // clang-format off
  ExpectWrites(cam, {
      {"sequencer time", [](Cam& c) { return c.SetSequencerExpoTime(1, 10000); },
       {{'B', 0xEC52, 1}, {'B', 0xEC44, 0x000B}, {'B', 0xEC46, 0x5464}, {'B', 0xEC48, 1233}, {'B', 0xEC49, 0},
        {'B', 0xEC4A, 2250}, {'B', 0xEC40, 0x0004}, {'B', 0xEC41, 0x70AC}}},
      {"sequencer gain", [](Cam& c) { return c.SetSequencerGain(2, 15000); }, {{'B', 0xEC52, 2}, {'B', 0xEC43, 145}}},
      {"sequencer on", [](Cam& c) { return c.SetSequencerMode(1); }, {{'B', 0xEC50, 1}}},
      {"HDR is high gain", [](Cam& c) { return c.SetCG(2); }, {{'S', 0x3030, 1}}},
      {"LCG", [](Cam& c) { return c.SetCG(0); }, {{'S', 0x3030, 0}}},
  });
  // clang-format on
  EXPECT_EQ(0x30000803u, cam.Dev().GetCaps());
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StopCamera());
  ExpectRows(SonyWrites(cam), {{'B', 0x0100, 0}, {'S', 0x3000, 1}});
}

// A still at the binned size: the sensor in standby around the readout
// records of the still's mode; on the way out the preview's again.
TEST(Mtr3cmos08290kma, StillSwitchesTheReadout) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  ASSERT_EQ(S_OK, cam.Api()->SwitchStillResolution(1, 1, 0));
  // clang-format off
  ExpectRows(SonyWrites(cam), {{'S', 0x3000, 1}, {'P', 0, 20}, {'B', 0x0400, 1}, {'S', 0x301C, 0x00}, {'P', 0, 25},
                               {'U', 0, 0}, {'S', 0x3000, 0}});
  // clang-format on
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->SwitchStillResolution(1, 0, 0));
  const std::vector<StampedRow> rows = SonyWrites(cam);
  size_t at = 0;
  ExpectRows(rows, {{'S', 0x3000, 1}, {'P', 0, 20}, {'B', 0x0400, 0}, {'S', 0x301C, 0x04}}, &at);
}

}  // namespace mtr3cmos08290kma_test
}  // namespace vantrel::test
