// The writes of UCMOS05100KMA (0x6511, monochrome), UCMOS05100KPG (0x6510,
// 0x6512) and UCMOS05100KPH (0x6518), the 2592 x 1944 CMOS cameras on USB
// 2.0, read from their documentation apart from the models' code: 'S' a
// sensor register (8-bit numbers) written with request 0x0B, 'P' a wait.
// The speed is the sensor's PLL: 0x10 = 0x51, 0x11 = M << 8 | 1, 0x12 = P -
// 1, 30 ms, 0x10 = 0x53, the clock 12 M / P MHz:
//   full size  (24,24) (28,24) (16,12) (18,12) (21,12) (24,12) (20,8):
//              12 14 16 18 21 24 30 MHz
//   2:1        (28,24) (30,24) (20,12) (22,12) (24,12) (28,12) (28,8):
//              14 15 20 22 24 28 42 MHz
//   4:1        (28,24) (30,24) (22,12) (24,12) (26,12) (30,12) (30,8):
//              14 15 22 24 26 30 45 MHz
// The exposure: 0x08 = 0, then 0x09 = (t x C + L / 2) / L lines, held at
// 65535. L on UCMOS05100KMA is fixed: 3528 at full size, 5016 (binned) or
// 2544 (skipped) at 2:1, 4008 or 1648 at 4:1; on the colour cameras L = 2
// x the blanking + the window's width, the blanking 468 at full size, 1860
// or 640 at 2:1, 1680 or 500 at 4:1. A started camera is at speed 6,
// exposure 70 ms, gain 100 %, skipping.
#include <gtest/gtest.h>

#include <cstdint>

#include "host/types.h"
#include "nerilux.h"
#include "pipeline/core/pipeline.h"
#include "support/cmos_camera.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace ucmos05100kma_kpg_kph_writes_test {

constexpr uint16_t kKma = 0x6511, kKpg = 0x6510, kKpg2 = 0x6512, kKph = 0x6518;
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
const char kSuite[] = "Ucmos05100kmaKpgKphWrites";

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }

// The start: the reset pulse, the start's PLL, 0x49 (and 0x20 = 0x4040 on
// the monochrome camera).
Rows ColourProgram() {
  return {S(0x0D, 1), P(30), S(0x0D, 0),    P(30), S(0x10, 0x51), S(0x11, 0x1001),
          S(0x12, 3), P(30), S(0x10, 0x53), P(10), S(0x49, 0)};
}
Rows MonoProgram() { return Join<Row>({ColourProgram(), {S(0x20, 0x4040)}}); }
Rows Pll(uint32_t m, uint32_t p) { return {S(0x10, 0x51), S(0x11, m << 8 | 1), S(0x12, p - 1), P(30), S(0x10, 0x53)}; }
Rows Lines(uint32_t lines) { return {S(0x08, 0), S(0x09, lines)}; }
Rows Gains(uint32_t a, uint32_t b, uint32_t c) { return {S(0x2B, a), S(0x2C, b), S(0x2D, c), S(0x2E, a)}; }
Rows StopRows() { return {S(0x0D, 1), P(10), S(0x0D, 0)}; }

uint32_t ReadMode(uint32_t res, bool binned) {
  return res == 0 ? 0 : res == 1 ? (binned ? 0x11 : 1) : (binned ? 0x33 : 3);
}
uint32_t Blanking(uint32_t res, bool binned) {
  return res == 0 ? 468 : res == 1 ? (binned ? 1860 : 640) : (binned ? 1680 : 500);
}
// A colour window of w x h at (left, top), read k = 1, 2, 4 sensor pixels a
// pixel: rows from k top + 54 (66 below full size), columns from k left +
// 16 (32), k h - 1 rows, k w - 1 columns, the read mode twice, the blanking.
Rows Window(uint32_t res, bool binned, uint32_t left, uint32_t top, uint32_t w, uint32_t h) {
  const uint32_t k = res == 0 ? 1 : res == 1 ? 2 : 4;
  return {S(0x01, k * top + (res == 0 ? 54 : 66)),
          S(0x02, k * left + (res == 0 ? 16 : 32)),
          S(0x03, k * h - 1),
          S(0x04, k * w - 1),
          S(0x22, ReadMode(res, binned)),
          S(0x23, ReadMode(res, binned)),
          S(0x05, Blanking(res, binned))};
}
// The monochrome camera's whole frame: columns before rows.
Rows MonoFrame(uint32_t res, bool binned) {
  if (res == 0) return {S(0x01, 54), S(0x02, 16), S(0x04, 2591), S(0x03, 1943), S(0x22, 0), S(0x23, 0), S(0x05, 468)};
  return {S(0x01, 66),
          S(0x02, 32),
          S(0x04, 2559),
          S(0x03, 1919),
          S(0x22, ReadMode(res, binned)),
          S(0x23, ReadMode(res, binned)),
          S(0x05, Blanking(res, binned))};
}

Camera StartAt(uint16_t product, int64_t res, Rows rows) {
  return {product, {Open(), Size(res)}, {{"start", {Start(res)}, std::move(rows)}}, Reader::CmosFpga};
}
Camera At(uint16_t product, int64_t res, std::vector<Check> checks, std::vector<Step> more = {}) {
  return {product, Join<Step>({Started(res), more}), std::move(checks), Reader::CmosFpga};
}

const bool kCases = AddCases({
    // The starts at 2:1 skipping: the program, the whole frame, speed 6's
    // PLL (28, 8) and 70 ms at 42 MHz: monochrome L = 2544, (2,940,000 +
    // 1272) / 2544 = 1156 lines; colour L = 1280 + 1280 = 2560, (2,940,000
    // + 1280) / 2560 = 1148. At full size speed 6 is (20, 8), 30 MHz, L =
    // 3528 on all three (936 + 2592 on the colour ones): (2,100,000 + 1764)
    // / 3528 = 595. The stop: the reset pulse.
    {kSuite,
     "StartStop",
     {StartAt(kKma, 1, Join<Row>({MonoProgram(), MonoFrame(1, false), Pll(28, 8), Lines(1156)})),
      StartAt(kKpg, 1, Join<Row>({ColourProgram(), Window(1, false, 0, 0, 1280, 960), Pll(28, 8), Lines(1148)})),
      StartAt(kKph, 1, Join<Row>({ColourProgram(), Window(1, false, 0, 0, 1280, 960), Pll(28, 8), Lines(1148)})),
      StartAt(kKma, 0, Join<Row>({MonoProgram(), MonoFrame(0, false), Pll(20, 8), Lines(595)})),
      StartAt(kKpg2, 0, Join<Row>({ColourProgram(), Window(0, false, 0, 0, 2592, 1944), Pll(20, 8), Lines(595)})),
      At(kKma, 1, {{"stop", {Stop()}, StopRows()}}), At(kKph, 2, {{"stop", {Stop()}, StopRows()}})}},
    // A failed start row ends the start with its failure, nothing after it
    // written.
    {kSuite,
     "StartFails",
     {{kKpg,
       {Open(), Size(1)},
       {{"reset fails", {FailWrites(0x0D, 1), Returns(kFailed, Start(1))}, {}}},
       Reader::CmosFpga},
      {kKma,
       {Open(), Size(1)},
       {{"0x20 fails", {FailWrites(0x20, 1), Returns(kFailed, Start(1))}, {S(0x10, 0x53), S(0x49, 0)}, Match::Ending}},
       Reader::CmosFpga}}},
    // 10 ms at full size, speed 6 (30 MHz, L = 3528): (300,000 + 1764) /
    // 3528 = 85 lines, 0x08 = 0 first. Colour cameras before any frame was
    // written (no blanking, no width) count 0 lines.
    {kSuite,
     "Exposure",
     {At(kKma, 0, {{"10 ms", {ExpoTime(10000)}, Lines(85)}}),
      At(kKpg, 0, {{"10 ms", {ExpoTime(10000)}, Lines(85)}}),
      {kKpg, {Open()}, {{"no frame yet", {ExpoTime(10000)}, Lines(0)}}, Reader::CmosFpga},
      {kKph, {Open()}, {{"no frame yet", {ExpoTime(2000000)}, Lines(0)}}, Reader::CmosFpga}}},
    // Speeds at 2:1 skipping on the monochrome camera (L = 2544): speed 0
    // (28, 24), 14 MHz: (980,000 + 1272) / 2544 = 385 lines. At 4:1 skipping
    // on the colour ones (L = 1000 + 640 = 1640): speed 3 (24, 12), 24 MHz:
    // (1,680,000 + 820) / 1640 = 1024; speed 6 (30, 8), 45 MHz: 1921.
    {kSuite,
     "Speed",
     {At(kKma, 1, {{"speed 0", {Speed(0)}, Join<Row>({Pll(28, 24), Lines(385)})}}),
      At(kKpg, 2,
         {{"speed 3", {Speed(3)}, Join<Row>({Pll(24, 12), Lines(1024)})},
          {"speed 6", {Speed(6)}, Join<Row>({Pll(30, 8), Lines(1921)})}}),
      At(kKph, 0, {{"speed 1", {Speed(1)}, Join<Row>({Pll(28, 24), Lines(278)})}})}},
    // The bin/skip switch. The monochrome camera writes its whole frame
    // again and the exposure at the mode's fixed line: 2:1 binned at speed
    // 6, (2,940,000 + 2508) / 5016 = 586 lines; 4:1 binned (4008, 45 MHz):
    // (3,150,000 + 2004) / 4008 = 786. The colour cameras write the read
    // mode and the blanking alone: 2:1 binned L = 3720 + 1280 = 5000, 588
    // lines; 4:1 binned L = 3360 + 640 = 4000, (3,150,000 + 2000) / 4000 =
    // 788; skipped again 1921.
    {kSuite,
     "BinSkip",
     {At(kKma, 1, {{"binned", {Mode(0)}, Join<Row>({MonoFrame(1, true), Lines(586)})}}),
      At(kKma, 2, {{"binned", {Mode(0)}, Join<Row>({MonoFrame(2, true), Lines(786)})}}),
      At(kKpg, 1, {{"binned", {Mode(0)}, Join<Row>({{S(0x22, 0x11), S(0x23, 0x11), S(0x05, 1860)}, Lines(588)})}}),
      At(kKph, 2,
         {{"binned", {Mode(0)}, Join<Row>({{S(0x22, 0x33), S(0x23, 0x33), S(0x05, 1680)}, Lines(788)})},
          {"skipped", {Mode(1)}, Join<Row>({{S(0x22, 3), S(0x23, 3), S(0x05, 500)}, Lines(1921)})}})}},
    // The monochrome frame's window rows stop at the first failure; the read
    // mode and blanking go out in any case.
    {kSuite,
     "MonoFrameFails",
     {At(kKma, 1,
         {{"0x02 fails",
           {FailWrites(0x02, 1), Mode(0)},
           Join<Row>({{S(0x01, 66), S(0x22, 0x11), S(0x23, 0x11), S(0x05, 1860)}, Lines(586)})}})}},
    // Windows. 640 x 480 at (0, 0) at full size: the monochrome camera
    // counts its columns from the right edge, 16 + 2592 - 640 = 1968, and
    // writes no exposure; the colour ones start at column 16 and expose 70
    // ms over L = 936 + 640 = 1576: (2,100,000 + 788) / 1576 = 1332 lines.
    // 640 x 480 at (100, 50) at 2:1 skipping: rows from 166; monochrome
    // columns from 2 (1280 - 740) + 32 = 1112, colour from 232 with L =
    // 1280 + 640 = 1920: (2,940,000 + 960) / 1920 = 1531. All zero: the
    // whole frame.
    {kSuite,
     "Window",
     {At(kKma, 0,
         {{"full size",
           {WriteRoi(0, 0, 640, 480)},
           {S(0x01, 54), S(0x02, 1968), S(0x03, 479), S(0x04, 639), S(0x22, 0), S(0x23, 0), S(0x05, 468)}}}),
      At(kKma, 1,
         {{"2:1",
           {WriteRoi(100, 50, 740, 530)},
           {S(0x01, 166), S(0x02, 1112), S(0x03, 959), S(0x04, 1279), S(0x22, 1), S(0x23, 1), S(0x05, 640)}},
          {"whole", {WriteRoi(0, 0, 0, 0)}, Window(1, false, 0, 0, 1280, 960)}}),
      At(kKpg, 0,
         {{"full size", {WriteRoi(0, 0, 640, 480)}, Join<Row>({Window(0, false, 0, 0, 640, 480), Lines(1332)})}}),
      At(kKph, 1,
         {{"2:1", {WriteRoi(100, 50, 740, 530)}, Join<Row>({Window(1, false, 100, 50, 640, 480), Lines(1531)})},
          {"whole", {WriteRoi(0, 0, 0, 0)}, Join<Row>({Window(1, false, 0, 0, 1280, 960), Lines(1148)})}})}},
    // Lines past 16 bits are held at 65535, never wrapped to their low bits:
    // an 8 x 8 window at 4:1 skipping makes L = 1000 + 8 = 1008; at 45 MHz
    // 1,467,972 us is 65,534 lines, 1,467,973 and 1,467,995 65,535,
    // 1,467,996 65,536 (0 in 16 bits) and 2 s 89,286 (23,750).
    {kSuite,
     "LongestExposure",
     {At(kKpg, 2,
         {{"window", {WriteRoi(0, 0, 8, 8)}, Window(2, false, 0, 0, 8, 8), Match::Within},
          {"one short", {ExpoTime(1467972)}, Lines(65534)},
          {"longest", {ExpoTime(1467973)}, Lines(65535)},
          {"last of the longest", {ExpoTime(1467995)}, Lines(65535)},
          {"one more", {ExpoTime(1467996)}, Lines(65535)},
          {"2 s", {ExpoTime(2000000)}, Lines(65535)}}),
      At(kKph, 2,
         {{"window", {WriteRoi(0, 0, 8, 8)}, Window(2, false, 0, 0, 8, 8), Match::Within},
          {"2 s", {ExportExpoTime(2000000)}, Lines(65535)}})}},
    // c = 12 x / 100: c from 8 to 63 as itself, 64 to 119 as 64 + c / 2,
    // else 12; + 0x100. The monochrome camera gives all four the code of g,
    // the colour ones 0x2C the code of 141 g / 100 and 0x2D of 142 g / 100.
    // The catalogue's ends: 100 % 0x10C (0x110, 0x111), 300 % 0x124 (0x132,
    // 0x133). The code's own ends: 66 % (c = 7) unity, 67 % 8, 525 % 63
    // (740: 88, 0x16C), 534 % 64 (96; 752, 758: 109), 999 % 119 (123; 1408,
    // 1418: unity), 1000 % 120 unity.
    {kSuite,
     "Gain",
     {At(kKma, 1,
         {{"100 %", {ExpoGain(100)}, Gains(0x10C, 0x10C, 0x10C)},
          {"300 %", {ExpoGain(300)}, Gains(0x124, 0x124, 0x124)},
          {"66 %", {ExpoGain(66)}, Gains(0x10C, 0x10C, 0x10C)},
          {"67 %", {ExpoGain(67)}, Gains(0x108, 0x108, 0x108)},
          {"525 %", {ExpoGain(525)}, Gains(0x13F, 0x13F, 0x13F)},
          {"534 %", {ExpoGain(534)}, Gains(0x160, 0x160, 0x160)},
          {"999 %", {ExpoGain(999)}, Gains(0x17B, 0x17B, 0x17B)},
          {"1000 %", {ExpoGain(1000)}, Gains(0x10C, 0x10C, 0x10C)}}),
      At(kKpg, 1,
         {{"100 %", {ExpoGain(100)}, Gains(0x10C, 0x110, 0x111)},
          {"300 %", {ExpoGain(300)}, Gains(0x124, 0x132, 0x133)},
          {"66 %", {ExpoGain(66)}, Gains(0x10C, 0x10B, 0x10B)},
          {"67 %", {ExpoGain(67)}, Gains(0x108, 0x10B, 0x10B)},
          {"525 %", {ExpoGain(525)}, Gains(0x13F, 0x16C, 0x16C)},
          {"534 %", {ExpoGain(534)}, Gains(0x160, 0x16D, 0x16D)},
          {"999 %", {ExpoGain(999)}, Gains(0x17B, 0x10C, 0x10C)},
          {"1000 %", {ExpoGain(1000)}, Gains(0x10C, 0x10C, 0x10C)}}),
      At(kKph, 2, {{"300 %", {ExpoGain(300)}, Gains(0x124, 0x132, 0x133)}})}},
    // The still from 2:1 to full size. Entering, the monochrome camera
    // writes speed 0's PLL at full size (24, 24), the exposure at 12 MHz
    // over 3528: (840,000 + 1764) / 3528 = 238 lines, then the frame; the
    // colour ones write the frame first, then the same PLL and lines. Then
    // the restart 0x0B = 1. Leaving goes back to the preview's 2:1 at speed
    // 6 with its exposure (the frame last on the monochrome camera, first on
    // the colour ones), and the restart.
    {kSuite,
     "Still",
     {At(kKma, 1,
         {{"entering",
           {StillResolution(0, 1, 0)},
           Join<Row>({{P(10)}, Pll(24, 24), Lines(238), MonoFrame(0, false), {S(0x0B, 1)}})},
          {"leaving",
           {StillResolution(1, 0, 0)},
           Join<Row>({{P(10)}, Pll(28, 8), Lines(1156), MonoFrame(1, false), {S(0x0B, 1)}})}}),
      At(kKpg, 1,
         {{"entering",
           {StillResolution(0, 1, 0)},
           Join<Row>({{P(10)}, Window(0, false, 0, 0, 2592, 1944), Pll(24, 24), Lines(238), {S(0x0B, 1)}})},
          {"leaving",
           {StillResolution(1, 0, 0)},
           Join<Row>({{P(10)}, Window(1, false, 0, 0, 1280, 960), Pll(28, 8), Lines(1148), {S(0x0B, 1)}})}})}},
});

// Rows to even numbers (the top down, the bottom up); columns on a step of
// 2 at full size, 4 at 2:1, 8 at 4:1 (the left down, the right up past it).
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kKma, 0, {3, 5, 21, 9}, {2, 4, 22, 10}},
                                    {kKpg, 1, {3, 5, 21, 9}, {0, 4, 24, 10}},
                                    {kKph, 2, {3, 5, 21, 9}, {0, 4, 24, 10}},
                                    {kKph, 2, {8, 4, 64, 10}, {8, 4, 64, 10}}}}});

// UCMOS05100KPG found as 0x6510 takes the colour matrix below at each start
// and, with the initial white balance on, turns it off so that the pipeline
// holds neutral gains; found as 0x6512 it keeps its row's matrix and gains,
// as UCMOS05100KPH does.
TEST(Ucmos05100kpgColour, FirstIdentifierTakesItsOwnMatrixAndNeutralGains) {
  constexpr double kOwn[9] = {2.05365, -1.15287, 0.0992214, -0.420908, 1.83723, -0.41632, -0.180996, -1.2638, 2.4448};
  constexpr double kRow[9] = {1.605827,  -0.486844, -0.118983, -0.286934, 1.391442,
                              -0.104508, -0.002111, -0.526306, 1.528417};
  const struct {
    uint16_t product;
    const double* matrix;
    uint8_t wbOn;
    uint32_t red;
  } cases[] = {{kKpg, kOwn, 0, 256}, {kKpg2, kRow, 1, 334}, {kKph, kOwn, 1, 256}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.product);
    CmosCamera cam(c.product);
    ASSERT_NE(cam.handle, nullptr);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_WBGAIN, 1));
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(1));
    for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(c.matrix[i], cam.Pl().colorMatrix[i]) << i;
    EXPECT_EQ(c.wbOn, cam.Pl().initWbEnabled);
    ASSERT_NE(cam.Pl().pipeline8, nullptr);
    EXPECT_EQ(c.red, static_cast<uint32_t>(cam.Pl().pipeline8->initialWbGains[0]));
    cam.Api()->StopCamera();
  }
}

}  // namespace ucmos05100kma_kpg_kph_writes_test
}  // namespace vantrel::test::cases
