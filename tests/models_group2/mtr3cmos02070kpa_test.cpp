// MTR3CMOS02070KPA on a simulated board: its writes against its
// documentation's. The sensor sits behind the board's bridge (sensor
// register 0x02AA is board register 0x1002 = 0xAA00 | data, 0x03AA is
// 0x1003); lines and I/O ticks both count 50 MHz; the line length goes to
// board register 0x0700, the frame length to 0x0500/0x0600; the trigger
// gate stops and frees the frame counter in 0x0100.
#include "support/group2_camera.h"

namespace vantrel::test {
namespace mtr3cmos02070kpa_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3Row = 0x15DF, kUsb2Row = 0x15E0;

sony::Row S2(uint8_t reg, uint8_t data) { return {'B', 0x1002, static_cast<uint16_t>(reg << 8 | data)}; }
sony::Row S3(uint8_t reg, uint8_t data) { return {'B', 0x1003, static_cast<uint16_t>(reg << 8 | data)}; }
const sony::Row kBulk = {'K', 0, 0};

uint16_t Hi(uint64_t v) { return static_cast<uint16_t>((v >> 16) & 0xFFFF); }
uint16_t Lo(uint64_t v) { return static_cast<uint16_t>(v & 0xFFFF); }

// The exposure list: shutter held by 0x0201, the frame on the board, the
// exposure in ticks, the shortest frame's and the shutter's line clocks.
sony::Rows Exposure(uint32_t shutter, uint32_t frame, uint32_t ticks, uint32_t minClocks, uint32_t shutterClocks) {
  return {S2(0x01, 1),
          S2(0x20, shutter & 0xFF),
          S2(0x21, (shutter >> 8) & 0xFF),
          S2(0x22, (shutter >> 16) & 1),
          S2(0x01, 0),
          {'B', 0x0500, Hi(frame)},
          {'B', 0x0600, Lo(frame)},
          {'B', 0xEC05, Hi(ticks)},
          {'B', 0xEC06, Lo(ticks)},
          {'B', 0xEC0C, Hi(minClocks)},
          {'B', 0xEC25, Lo(minClocks)},
          {'B', 0xEC30, Hi(shutterClocks)},
          {'B', 0xEC31, Lo(shutterClocks)},
          kBulk};
}

// The full window at 8 bits: the sensor's crop (y + 8, h + 8, x, w + 32),
// the board's, then the frame memory of 2,077,696-byte frames (245 slots)
// and 129,604 packets.
// clang-format off
const sony::Rows kFullWindow = {
    S2(0x38, 8),        S2(0x39, 0),        S2(0x3A, 0x40),     S2(0x3B, 4),         S2(0x3C, 0),
    S2(0x3D, 0),        S2(0x3E, 0xA0),     S2(0x3F, 7),        {'B', 0x0800, 480},  {'B', 0x0900, 1080},
    {'B', 0x0A00, 2},   {'B', 0x0B00, 16},  kBulk,              {'B', 0xB600, 245},  {'B', 0xB800, 0xB400},
    {'B', 0xBA00, 0x1F}, {'B', 0xBC00, 0x4400}, {'B', 0xBE00, 0x1E57}, kBulk,       {'B', 0x5A00, 0x0400},
    {'B', 0x5C00, 2025}};
// clang-format on

// The bring-up: sensor standby, its clocks (the board waits 10 ms after
// them, which the simulator does not time), set-up and readout rows, the full window, the sensor released, the depth,
// the ISP.
TEST(Mtr3cmos02070kpa, StartUp) {
  CmosCamera cam(kUsb3Row);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ExpectOpenReads(cam, 0xFF00, 0xFE00, 0x0102);
  // clang-format off
  const sony::Rows expected =
      Join({{S2(0x03, 1), {'P', 0, 10}, S2(0x5C, 0x28), S2(0x5D, 0), S2(0x5E, 0x20), S2(0x5F, 0), kBulk,
             S2(0x12, 0x2C), S2(0x13, 1), S3(0x0B, 7), S3(0x10, 0x12), S3(0xED, 0x38), kBulk, S2(0x07, 0x41),
             S2(0x05, 0), S2(0x44, 0xF0), S2(0x09, 0x10), kBulk},
            kFullWindow,
            {{'U', 0, 0}, S2(0x00, 0), {'B', 0x0200, 0}}});
  // clang-format on
  ExpectStartUp(cam, expected, 0, false);
  ExpectStop(cam, {S2(0x03, 1)});
}

// Speed levels are tenths of the bandwidth: the line is the row's
// full-speed line (360, 494 at 10 bits; 3700 and 5800 on USB 2.0) scaled,
// made even, at most 65534. The highest rate follows with the shortest
// frame (1120 lines), the lowest with the full-speed line.
TEST(Mtr3cmos02070kpa, LineLengthAndFrameRates) {
  // clang-format off
  const std::vector<LineTimeCase> cases = {
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 9, 360},   {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 4, 720},
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW10, 9, 494},  {kUsb3Row, 0, NX_PIXELFORMAT_RAW10, 6, 706},  // 705.7, made even
      {kUsb2Row, 0, NX_PIXELFORMAT_RAW8, 9, 3700},  {kUsb2Row, 0, NX_PIXELFORMAT_RAW8, 2, 12334},  // 12333 odd
      {kUsb2Row, 0, NX_PIXELFORMAT_RAW10, 9, 5800}, {kUsb2Row, 0, NX_PIXELFORMAT_RAW10, 0, 58000},
  };
  // clang-format on
  const uint32_t maxRates[] = {1240, 620, 903, 632, 120, 36, 76, 7};
  const uint32_t minRates[] = {11, 11, 8, 8, 2, 2, 1, 1};
  ExpectLineTimes(
      cases,
      [](CmosCamera& cam, uint16_t speed) {
        // From the next level first: the same bandwidth again writes nothing.
        ASSERT_EQ(S_OK, Nerilux_put_Speed(cam.handle, speed == 0 ? 1 : speed - 1));
        ASSERT_EQ(S_OK, Nerilux_put_Speed(cam.handle, speed));
      },
      [&](CmosCamera& cam, size_t i) {
        EXPECT_EQ(maxRates[i], cam.Dev().GetMaxFrameRate());
        EXPECT_EQ(minRates[i], cam.Dev().GetMinFrameRate());
      });
}

// Speed 9 at 8 bits: line 360, shortest frame 1120 lines (403,200 clocks).
// At 10.0 frames a second the frame is 500,000,000 / (360 x 100) = 13,888
// lines. An exposure longer than the frame stretches it to the lines + 8
// with the shutter at 8; the ticks of the longest stay at 32 bits.
TEST(Mtr3cmos02070kpa, ExposureOnTheBoardAndTheSensor) {
  // clang-format off
  ExpectExposureWrites(kUsb3Row, 9, {
      // (1500 + 180) / 360 = 4 lines.
      {"30 us", 0, 30, Exposure(1116, 1120, 1500, 403200, 1116 * 360)},
      {"10 ms at 10 fps", 100, 10000, Exposure(12499, 13888, 500000, 403200, 12499 * 360)},
      {"1 s", 0, 1000000, Exposure(8, 138897, 50000000, 403200, 8 * 360)},
      {"longest", 0, 0xFFFFFFFFu, Exposure(8, 596523243, 0xFFFFFFFFu, 403200, 8 * 360)},
  });
  // clang-format on
}

// Gain in 0.1 dB above 1.15 times unity, held by 0x0201; black level at 8
// bits four times the level with bit 6 in 0x020B, at 10 bits 11 bits as is.
TEST(Mtr3cmos02070kpa, GainAndBlackLevel) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  // clang-format off
  ExpectWrites(cam, {
      {"unity gain", [](Cam& c) { return c.SetExpoGain(100); },
       {S2(0x01, 1), S2(0x14, 12), S2(0x15, 0), S2(0x01, 0), kBulk}},
      {"gain 50x", [](Cam& c) { return c.SetExpoGain(5000); },
       {S2(0x01, 1), S2(0x14, 0x5F), S2(0x15, 1), S2(0x01, 0), kBulk}},  // 351
      {"black 100 at 8 bits", [](Cam& c) { return c.SetBlackLevel(100); }, {S2(0x0A, 0x90), S2(0x0B, 1)}},
      {"black 63 at 8 bits", [](Cam& c) { return c.SetBlackLevel(63); }, {S2(0x0A, 0xFC), S2(0x0B, 0)}},
  });
  // clang-format on
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW10));
  // clang-format off
  ExpectWrites(cam, {
      {"black 100 at 10 bits", [](Cam& c) { return c.SetBlackLevel(100); }, {S2(0x0A, 100), S2(0x0B, 0)}},
      {"black 0x7FF at 10 bits", [](Cam& c) { return c.SetBlackLevel(0x7FF); }, {S2(0x0A, 0xFF), S2(0x0B, 7)}},
  });
  // clang-format on
}

// The region rule: rounded to 16 across and 4 down, widened to 256 x 32
// toward the larger margin. A region's top reaches the sensor counted from
// the bottom edge; the board crops the window itself.
TEST(Mtr3cmos02070kpa, Regions) {
  ExpectNormalized(kUsb3Row, 0, {0, 0, 0, 0}, {0, 0, 1920, 1080});
  ExpectNormalized(kUsb3Row, 0, {100, 100, 100, 100}, {96, 100, 352, 132});
  ExpectNormalized(kUsb3Row, 0, {1900, 1070, 1910, 1075}, {1664, 1044, 1920, 1076});
  // 512 x 200 at (256, 100): sensor y 1080 - 300 + 8 = 788, then 102,400 +
  // 4096 bytes a frame (4806 slots) and 6404 packets.
  // clang-format off
  ExpectWindowWrites(kUsb3Row, 0, {256, 100, 768, 300},
                     {S2(0x38, 0x14), S2(0x39, 3), S2(0x3A, 0xD0), S2(0x3B, 0), S2(0x3C, 0), S2(0x3D, 1),
                      S2(0x3E, 0x20), S2(0x3F, 2), {'B', 0x0800, 128}, {'B', 0x0900, 200}, {'B', 0x0A00, 2},
                      {'B', 0x0B00, 16}, kBulk, {'B', 0xB600, 4806}, {'B', 0xB800, 0xA000}, {'B', 0xBA00, 1},
                      {'B', 0xBC00, 0xC000}, {'B', 0xBE00, 0x1E81}, kBulk, {'B', 0x5A00, 0x0400},
                      {'B', 0x5C00, 100}});
  // clang-format on
  ExpectWindowWrites(kUsb3Row, 0, {0, 0, 0, 0}, kFullWindow);
}

// Into trigger mode the gate closes only when coming from video, so from
// software to external trigger the gate is not written again; back in
// video the gate opens once exposure and gain were sent again.
TEST(Mtr3cmos02070kpa, TriggerModeSwitches) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  const sony::Rows paused = {{'Z', 0, 1}, {'P', 0, 10}};
  // clang-format off
  ExpectTriggerModeWrites(cam, 1,
                          Join({paused, {{'B', 0x0100, 0}, {'U', 0, 0}, {'B', 0xEC00, 1}, {'B', 0xEC01, 5},
                                         {'U', 0, 0}, {'Z', 0, 0}}}));
  // clang-format on
  ExpectTriggerModeWrites(cam, 2, Join({paused, {{'B', 0xEC29, 0}, {'U', 0, 0}, {'Z', 0, 0}}}));
  for (const StampedRow& r : SonyWrites(cam)) {
    EXPECT_FALSE(r.row.kind == 'B' && (r.row.reg == 0x0100 || r.row.reg == 0xEC00)) << r.row;
  }
  // clang-format off
  ExpectTriggerModeWrites(cam, 0,
                          Join({paused, {{'U', 0, 0}, {'Z', 0, 0}, {'B', 0xEC29, 0}, {'B', 0xEC50, 0}, {'U', 0, 0},
                                         {'B', 0x0100, 0xFFFF}, {'B', 0xEC00, 0}}}));
  // clang-format on
}

// The sequencer's exposure in 48 bits of ticks, its frame without the
// shortest frame's floor; its gain one code above the sensor's.
TEST(Mtr3cmos02070kpa, Sequencer) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  ASSERT_EQ(S_OK, Nerilux_put_Speed(cam.handle, 9));
  // clang-format off
  ExpectWrites(cam, {
      // 1389 lines; no rate: frame 1397, shutter 8.
      {"10 ms", [](Cam& c) { return c.SetSequencerExpoTime(1, 10000); },
       {{'B', 0xEC52, 1}, {'B', 0xEC44, 0}, {'B', 0xEC45, 7}, {'B', 0xEC46, 0xA120}, {'B', 0xEC48, 8},
        {'B', 0xEC49, 0}, {'B', 0xEC4A, 1397}, {'B', 0xEC40, 0}, {'B', 0xEC41, 2880}, kBulk}},
      // 214,748,364,750 ticks: 0x31 FFFF FFCE.
      {"longest", [](Cam& c) { return c.SetSequencerExpoTime(3, 0xFFFFFFFFu); },
       {{'B', 0xEC52, 3}, {'B', 0xEC44, 0x31}, {'B', 0xEC45, 0xFFFF}, {'B', 0xEC46, 0xFFCE}, {'B', 0xEC48, 8},
        {'B', 0xEC49, 0x238E}, {'B', 0xEC4A, 0x38EB}, {'B', 0xEC40, 0}, {'B', 0xEC41, 2880}, kBulk}},
      {"gain", [](Cam& c) { return c.SetSequencerGain(2, 100); }, {{'B', 0xEC52, 2}, {'B', 0xEC43, 13}, kBulk}},
  });
  // clang-format on
}

// A burst's software pulse that fails is the trigger's result (the count
// was set, the frames would never come); without the pulse, a burst on an
// input line is only the count.
TEST(Mtr3cmos02070kpa, TriggerCountsAndAFailedPulse) {
  // clang-format off
  ExpectTriggerCounts(kUsb3Row, {
      {"burst, software source", 1, -1, 3,
       {{'B', 0xEC03, 3}, {'B', 0xEC0A, 0}, {'B', 0xEC0A, 1}, {'B', 0xEC0A, 0}, kBulk}},
      {"burst, input 0", 2, 0, 3, {{'B', 0xEC03, 3}}},
      {"free running", 1, -1, 0xFFFF, {{'U', 0, 0}, {'B', 0x0100, 0xFFFF}, {'B', 0xEC00, 0}}},
  });
  // clang-format on
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_TRIGGER, 1));
  vsim_fault(cam.id, VSIM_FAULT_CONTROL_AT, 0, 2);  // the pulse's bulk list (index 0) and its retry
  EXPECT_GT(0, cam.Dev().Trigger(3));
}

}  // namespace mtr3cmos02070kpa_test
}  // namespace vantrel::test
