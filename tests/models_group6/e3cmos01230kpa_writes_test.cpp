// E3CMOS01230KPA's writes on both revisions, read from their documentation,
// apart from the models' code: 'S' a sensor register over the board's I2C
// master, 'B' a board register, 'I' a step of the legacy initialisation. On
// a started camera of the USB 3 row, 8-bit samples, speed 2, the default
// 10,000 us and the full window of its mode, unless a case says otherwise.
// The first revision (R1) counts k = 24.61 ticks a microsecond (6.1525 in
// the binned 640 x 480 mode), the second (R2) 59.05 (29.525 in that mode).
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace e3cmos01230kpa_writes_test {

constexpr uint16_t kR1 = 0x110D, kR1Usb2 = 0x110E, kR2 = 0x11F8, kR2Usb2 = 0x11F9;
const char kSuite[] = "Sensor1280x960Writes";

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value & 0xFF)}; }
constexpr Row I(uint16_t step) { return {'I', 0, step}; }

Camera Lists(Camera c) {
  c.reader = Reader::Lists;
  return c;
}

// The sensor's set-up list of 40 writes (and a pause), S = 0x2C on R1 and
// 0x20 on R2.
Rows SetUp(uint8_t s) {
  return {S(0x300F, 0x00), S(0x3012, 0x2C), S(0x3013, 0x01), S(0x3016, 0x09), S(0x301D, 0xC2), S(0x3070, 0x02),
          S(0x3071, 0x01), S(0x309E, 0x22), S(0x30A5, 0xFB), S(0x30A6, 0x02), S(0x30B3, 0xFF), S(0x30B4, 0x01),
          S(0x30B5, 0x42), S(0x30B8, 0x10), S(0x30C2, 0x01), S(0x310F, 0x0F), S(0x3110, 0x0E), S(0x3111, 0xE7),
          S(0x3112, 0x9C), S(0x3113, 0x83), S(0x3114, 0x10), S(0x3115, 0x42), S(0x3128, 0x1E), S(0x31ED, 0x38),
          S(0x320C, 0xCF), S(0x324C, 0x40), S(0x324D, 0x03), S(0x3261, 0xE0), S(0x3262, 0x02), S(0x326E, 0x2F),
          S(0x326F, 0x30), S(0x3270, 0x03), S(0x3298, 0x00), S(0x329A, 0x12), S(0x329B, 0xF1), S(0x329C, 0x0C),
          S(0x305C, s),    S(0x305D, 0x10), S(0x305E, s),    S(0x305F, 0x10)};
}
// The shutter SHS under the hold 0x3001, then the board's frame length VMAX.
Rows Exposure(uint32_t shs, uint32_t vmax) {
  return {S(0x3001, 1), S(0x3020, shs & 0xFF), S(0x3021, (shs >> 8) & 0xFF), S(0x3022, (shs >> 16) & 1),
          S(0x3001, 0), B(0x4000, vmax >> 16), B(0x5000, vmax & 0xFFFF)};
}
Rows Gain(uint32_t code) { return {S(0x3001, 1), S(0x3014, code & 0xFF), S(0x3015, (code >> 8) & 3), S(0x3001, 0)}; }
// The full-frame mode's window w x h at x, y: the sensor's 16 rows and
// columns more, the board's w / 4 by h at offsets 2 and 22.
Rows Window0(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
  return {S(0x3038, y & 0xFF),
          S(0x3039, (y >> 8) & 3),
          S(0x303A, (h + 16) & 0xFF),
          S(0x303B, ((h + 16) >> 8) & 3),
          S(0x303C, x & 0xFF),
          S(0x303D, (x >> 8) & 7),
          S(0x303E, (w + 16) & 0xFF),
          S(0x303F, ((w + 16) >> 8) & 7),
          B(0xA200, w / 4),
          B(0xA400, h),
          B(0xA600, 2),
          B(0xA800, 22)};
}
// The binned mode's: the board alone, its offsets x / 4 + 2 and y + 12.
Rows Window1(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
  return {B(0xA200, w / 4), B(0xA400, h), B(0xA600, x / 4 + 2), B(0xA800, y + 12)};
}
// The gate's run at the end of a start-up.
const Rows kGateRun = {B(0x0A00, 0), B(0x0A00, 0xFFFF), B(0x0A00, 0), B(0x0A00, 0), B(0x0A00, 0), B(0x0A00, 0xFFFF)};

// clang-format off
const bool kCases = AddCases({
    {kSuite, "StartUp",
     {// R1, full frame: the reset, the set-up, 8 bits, the clock rows, the
      // mode (0x2000 = 0, frame 1000) and window; the line 1280 / 4 + 88 =
      // 408 and 10,000 us: trunc(10000 x 24.61 / 408 + 0.5) = 603 lines,
      // SHS = 1000 - 603 - 1 = 396; out of standby; 200 us: 12 lines,
      // SHS = 987; the gate's run.
      Lists(StartUp(kR1, Join<Row>({
          {S(0x3003, 1)}, SetUp(0x2C),
          {B(0x0200, 0), S(0x3044, 0xE1), S(0x3054, 0x67), S(0x300A, 0x10), S(0x300B, 0x00),
           S(0x3005, 1), S(0x3006, 0), S(0x3007, 0x40), S(0x3009, 0x11),
           B(0x2000, 0), B(0x4000, 0), B(0x5000, 1000)},
          Window0(1280, 960, 0, 0), {B(0x8000, 408)}, Exposure(396, 1000),
          {S(0x3000, 0)}, Exposure(987, 1000), kGateRun}))),
      // R2, the binned mode on a board before 0x0500: the mode's rows,
      // 0x2000 = 0, the board's window; the line 224 and 10,000 us:
      // trunc(10000 x 29.525 / 224 + 0.5) = 1318 lines above 550 - 7, SHS
      // = 8, VMAX = 1326; 200 us: 26 lines, SHS = 550 - 26 - 1 = 523.
      Lists({kR2, {SetRegister(0xFEFF, 0x0400), Open(), FpgaVersion(0x0400), Size(1)}, {{"start-up", {Start(1)}, Join<Row>({
          {S(0x3003, 1)}, SetUp(0x20),
          {B(0x0200, 0), S(0x3044, 0xE0), S(0x3054, 0x67), S(0x300A, 0x10), S(0x300B, 0x00),
           S(0x3005, 0), S(0x3006, 0x33), S(0x3007, 0), S(0x3009, 0x10),
           B(0x2000, 0), B(0x4000, 0), B(0x5000, 1000)},
          Window1(640, 480, 0, 0), {B(0x8000, 224)}, Exposure(8, 1326),
          {S(0x3000, 0)}, Exposure(523, 550), kGateRun}), Match::FromFirst}}}),
     }},
    {kSuite, "ModeTable",
     {// The binned mode's board rows by version word and skip flag: from
      // 0x0500 on 0x2000 = 1 and (R1 alone) 0x5200 = the skip flag; R1
      // skips by default (0x3005 = 1, 0x3006 = 0x33, 0x3009 = 0x10).
      Lists({kR1, {SetRegister(0xFEFF, 0x0500), Open(), FpgaVersion(0x0500), Size(1)}, {{"R1 skipping", {Start(1)},
          {S(0x3005, 1), S(0x3006, 0x33), S(0x3007, 0), S(0x3009, 0x10),
           B(0x2000, 1), B(0x4000, 0), B(0x5000, 1000), B(0x5200, 1)}, Match::Within}}}),
      Lists({kR1, {SetRegister(0xFEFF, 0x0500), Open(), FpgaVersion(0x0500), Size(1), Mode(0)}, {{"R1 binning", {Start(1)},
          {S(0x3005, 0), S(0x3006, 0x22), S(0x3007, 0), S(0x3009, 0x11),
           B(0x2000, 1), B(0x4000, 0), B(0x5000, 1000), B(0x5200, 0)}, Match::Within}}}),
      Lists({kR1, {SetRegister(0xFEFF, 0x04FF), Open(), FpgaVersion(0x04FF), Size(1)}, {{"R1 before 0x0500", {Start(1)},
          {S(0x3009, 0x10), B(0x2000, 0), B(0x4000, 0), B(0x5000, 1000), B(0xA200, 160)}, Match::Within}}}),
      Lists({kR2, {SetRegister(0xFEFF, 0x1000), Open(), FpgaVersion(0x1000), Size(1)}, {{"R2 from 0x0500", {Start(1)},
          {S(0x3009, 0x10), B(0x2000, 1), B(0x4000, 0), B(0x5000, 1000), B(0xA200, 160)}, Match::Within}}}),
      // The full-frame mode of R2.
      Lists({kR2, {Open(), Size(0)}, {{"R2 full frame", {Start(0)},
          {S(0x3005, 0), S(0x3006, 0), S(0x3007, 0x40), S(0x3009, 0x10),
           B(0x2000, 0), B(0x4000, 0), B(0x5000, 1000), S(0x3038, 0)}, Match::Within}}}),
     }},
    {kSuite, "Exposure",
     {Lists({kR1, Started(), {
          {"R1 10,000 us", {ExpoTime(10000)}, Exposure(396, 1000)},
          // trunc(14 x 24.61 / 408 + 0.5) = 1 line.
          {"R1 14 us", {ExpoTime(14)}, Exposure(998, 1000)},
          // No time: one line.
          {"R1 0 us", {ExpoTime(0)}, Exposure(998, 1000)},
          // 993 lines (F - 7) keep the frame: 16,457 us gives
          // trunc(992.67 + 0.5) = 993, SHS = 6; 16,474 us gives 994 lines,
          // SHS = 8, VMAX = 1002.
          {"R1 993 lines", {ExpoTime(16457)}, Exposure(6, 1000)},
          {"R1 994 lines", {ExpoTime(16474)}, Exposure(8, 1002)},
          // 15 s: trunc(904779.4 + 0.5) = 904779 lines, VMAX = 904787 =
          // 0xDCE53 (SHS's third byte 0).
          {"R1 15 s", {ExpoTime(15000000)}, Exposure(8, 904787)},
      }}),
      // R2 at the line 1280 / 4 + 174 = 494, rounded down to 492:
      // trunc(10000 x 59.05 / 492 + 0.5) = 1200 lines above 1040 - 7: SHS
      // = 8, VMAX = 1208.
      Lists({kR2, Started(), {{"R2 10,000 us", {ExpoTime(10000)}, Exposure(8, 1208)}}}),
      // A failing shutter list is returned; the frame length is not written.
      Lists({kR1, Started(), {{"sensor fails",
          {FailWrites(0x3020, 1), Returns(static_cast<HRESULT>(0x8007001Fu), ExpoTime(10000))},
          {S(0x3001, 1)}}}}),
     }},
    {kSuite, "Gain",
     {Lists({kR1, Started(), {
          {"100 %", {ExpoGain(100)}, Gain(0)},
          // trunc(200 x log10(300)) = 495 = 0x1EF.
          {"30000 %", {ExpoGain(30000)}, Gain(495)},
      }})}},
    {kSuite, "Speed",
     {// The line by revision, link, speed, mode, bit depth and skip flag, to
      // board 0x8000 first.
      Lists(FirstLineWrite(kR1, 0, NX_PIXELFORMAT_RAW8, 0, 816)),     // 320 + 496
      Lists(FirstLineWrite(kR1, 0, NX_PIXELFORMAT_RAW8, 1, 540)),     // 320 + 220
      Lists(FirstLineWrite(kR1, 1, NX_PIXELFORMAT_RAW8, 0, 720)),     // skipping
      Lists(FirstLineWrite(kR1Usb2, 0, NX_PIXELFORMAT_RAW8, 0, 1920)),   // trunc(1548.8 + 372)
      Lists(FirstLineWrite(kR1Usb2, 0, NX_PIXELFORMAT_RAW8, 1, 1252)),   // trunc(883.2 + 372) = 1255, in fours
      Lists(FirstLineWrite(kR1Usb2, 0, NX_PIXELFORMAT_RAW12, 2, 1920)),  // trunc(588.8 + 372) x 2
      Lists(FirstLineWrite(kR1Usb2, 1, NX_PIXELFORMAT_RAW12, 0, 1728)),  // 864 x 2, skipping
      Lists(FirstLineWrite(kR2, 0, NX_PIXELFORMAT_RAW8, 0, 976)),     // 320 + 656
      Lists(FirstLineWrite(kR2, 1, NX_PIXELFORMAT_RAW8, 1, 296)),
      Lists(FirstLineWrite(kR2Usb2, 0, NX_PIXELFORMAT_RAW10, 1, 6304)),  // 3152 x 2
      Lists(FirstLineWrite(kR2Usb2, 1, NX_PIXELFORMAT_RAW8, 2, 960)),
      // R1's binned mode at speed 2: 180, kept below 360 outside the full
      // frame; and a narrow full-frame window's 352 / 4 + 88 = 176, raised
      // to 360.
      Lists({kR1, {Open(), Size(1), Mode(0), Start(1)}, {{"binned", {SetSpeed(2)}, {B(0x8000, 180)}}}}),
      Lists({kR1, Started(), {{"narrow", {WriteRoi(0, 0, 352, 960), SetSpeed(2)}, {B(0x8000, 360)}, Match::Ending}}}),
     }},
    {kSuite, "Window",
     {// The full frame for an empty rectangle; a region of 320 x 120 at 0,
      // 2: the line 360 (80 + 88 raised), F = 160, 10,000 us = 684 lines:
      // SHS = 8, VMAX = 692.
      Lists(WindowWrites(kR1, 0, {0, 0, 0, 0}, Join<Row>({Window0(1280, 960, 0, 0), {B(0x8000, 408)},
                                                          Exposure(396, 1000)}))),
      Lists(WindowWrites(kR1, 0, {0, 2, 320, 122}, Join<Row>({Window0(320, 120, 0, 2), {B(0x8000, 360)},
                                                             Exposure(8, 692)}))),
      // The binned mode: the board alone, the stored full-frame window
      // kept; the whole 640 x 480 frame for an empty rectangle.
      Lists({kR2, Started(1), {
          {"binned region", {WriteRoi(64, 10, 384, 130)}, Join<Row>({Window1(320, 120, 64, 10), {B(0x8000, 224)},
                                                                     Exposure(8, 1326)})},
          {"binned whole", {WriteRoi(0, 0, 0, 0)}, Join<Row>({Window1(640, 480, 0, 0), {B(0x8000, 224)},
                                                              Exposure(8, 1326)})},
      }}),
     }},
    {kSuite, "BitDepth",
     {// The board's register, then the line (R1 USB 3 keeps 408) and the
      // exposure again.
      Lists({kR1, Started(), {{"to 12 bits", {PixelFormat(NX_PIXELFORMAT_RAW12), HighBitDepth(1)},
          Join<Row>({{B(0x0200, 1), B(0x8000, 408)}, Exposure(396, 1000)})}}}),
     }},
    {kSuite, "BinSkip",
     {// R1 in the binned mode, switched to binning: inside legacy steps 0
      // and 3 the gate closed twice, the mode's three rows, the line 180
      // and the exposure at 6.1525: trunc(10000 x 6.1525 / 180 + 0.5) =
      // 342 lines, SHS = 550 - 342 - 1 = 207; on a board from 0x0500 the
      // flag in 0x5200; the gate closed and run.
      Lists({kR1, {SetRegister(0xFEFF, 0x0500), Open(), FpgaVersion(0x0500), Size(1), Start(1)}, {{"to binning", {Mode(0)}, Join<Row>({
          {I(0), B(0x0A00, 0), B(0x0A00, 0), S(0x3005, 0), S(0x3006, 0x22), S(0x3009, 0x11), B(0x8000, 180)},
          Exposure(207, 550),
          {B(0x5200, 0), B(0x0A00, 0), B(0x0A00, 0xFFFF), I(3)}})},
          // And back to skipping (k 24.61, line 360: 684 lines, VMAX 692).
          {"to skipping", {Mode(1)}, Join<Row>({
          {I(0), B(0x0A00, 0), B(0x0A00, 0), S(0x3005, 1), S(0x3006, 0x33), S(0x3009, 0x10), B(0x8000, 360)},
          Exposure(8, 692),
          {B(0x5200, 1), B(0x0A00, 0), B(0x0A00, 0xFFFF), I(3)}})}}}),
      // On an older board no 0x5200; in the full-frame mode only the flag
      // is kept.
      Lists({kR1, {SetRegister(0xFEFF, 0x0400), Open(), FpgaVersion(0x0400), Size(1), Start(1)}, {{"older board", {Mode(0)}, Join<Row>({
          {I(0), B(0x0A00, 0), B(0x0A00, 0), S(0x3005, 0), S(0x3006, 0x22), S(0x3009, 0x11), B(0x8000, 180)},
          Exposure(207, 550),
          {B(0x0A00, 0), B(0x0A00, 0xFFFF), I(3)}})}}}),
      Lists({kR1, Started(), {{"full frame", {Mode(0)}, {}}}}),
     }},
    {kSuite, "Stop",
     {Lists({kR1, Started(), {{"stop", {Stop()}, {B(0x0A00, 0), B(0x0A00, 0), S(0x3003, 1)}}}})}},
});
// clang-format on

// The region rule: even rows outward, columns in fours; in the full-frame
// mode at least 320 x 120, grown right and down unless the edge is nearer.
const bool kRegions = AddRegions({
    {kSuite,
     "Regions",
     {{kR1, 0, {1, 3, 10, 20}, {0, 2, 320, 122}},
      {kR1, 0, {0, 0, 0, 0}, {0, 0, 1280, 960}},
      {kR1, 0, {1100, 900, 1279, 959}, {960, 840, 1280, 960}},
      {kR2, 0, {5, 7, 1001, 501}, {4, 6, 1004, 502}},
      {kR1, 1, {0, 0, 0, 0}, {0, 0, 0, 0}},
      {kR2, 1, {1, 3, 10, 20}, {0, 2, 12, 20}}}},
});

}  // namespace e3cmos01230kpa_writes_test
}  // namespace vantrel::test::cases
