// The writes of MTR3CMOS02300KPB, the colour 1920 x 1200 Sony sensor with a
// fan (0x1156, its USB 2.0 row 0x1157), read from its documentation apart
// from the model's code. Every sensor register lies in 0x02xx to 0x04xx and
// goes through the board's bridge: sensor s = d is board register 0x1000 +
// (s >> 8) with ((s & 0xFF) << 8) | d. The board takes the line (0x8000,
// halved binned), the frame (0x4000/0x5000), the gate (0x0A00) and the fan
// (0x0C00). Lines = t x 1625 / 11 / L + 0.5, truncated, at least 1; the
// frame 1320 lines (660 binned); below it SHS = V - lines - 1, else SHS = 0
// and V = lines + 1. A started camera is at speed 1 with 8-bit samples,
// exposure 10 ms, gain 100 %, fan level 1.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace mtr3cmos02300kpb_writes_test {

constexpr uint16_t kPb = 0x1156, kPbUsb2 = 0x1157;
const char kSuite[] = "Mtr3cmos02300kpbWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
// Sensor register `s` = `d` through the bridge.
constexpr Row S(uint16_t s, uint8_t d) {
  return B(static_cast<uint16_t>(0x1000 + (s >> 8)), static_cast<uint16_t>((s & 0xFF) << 8 | d));
}

std::vector<Step> StartedAs(int64_t res, int64_t format) {
  return {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)};
}
Camera At(uint16_t product, int64_t res, int64_t format, std::vector<Check> checks) {
  return {product, StartedAs(res, format), std::move(checks), Reader::Lists};
}

// The exposure's table: the hold, SHS in three bytes (bit 16 alone in the
// third), the frame's words, the release.
Rows Exposure(uint32_t shs, uint32_t frame) {
  return {S(0x0201, 1),
          S(0x0220, shs & 0xFF),
          S(0x0221, shs >> 8 & 0xFF),
          S(0x0222, shs >> 16 & 1),
          B(0x4000, frame >> 16),
          B(0x5000, frame & 0xFFFF),
          S(0x0201, 0)};
}
Rows Gain(uint8_t code) { return {S(0x0214, code)}; }

// The sensor held in reset for 100 ms, its table (the rows the
// documentation names; the others are not known and not sent), the hold
// and the depth, the four settings.
Rows Program(uint16_t wide) {
  return {S(0x0203, 1),    P(100),          S(0x0201, 1), S(0x031D, 0x0A), S(0x0323, 0x0F),
          S(0x0347, 0x87), S(0x025C, 0x2C), S(0x025D, 0), S(0x025E, 0x2C), S(0x025F, 0),
          S(0x0263, 0x54), S(0x0209, 0),    S(0x0201, 0), P(20),           S(0x0201, 1),
          B(0x0200, wide), S(0x0244, 0x61), S(0x0207, 0), S(0x0247, 0x38), S(0x0246, 0x30)};
}
// The mode table: the bin mode, 10 ms, the readout, the frame.
Rows Mode(uint16_t res) {
  return res == 0 ? Rows{B(0x2000, 0), P(10), S(0x0205, 0x11), S(0x0206, 0), B(0x4000, 0), B(0x5000, 1320)}
                  : Rows{B(0x2000, 1), P(10), S(0x0205, 0x10), S(0x0206, 0x22), B(0x4000, 0), B(0x5000, 660)};
}
// Out of standby, 25 ms, the gate closed and opened.
Rows Run() {
  return {S(0x0201, 0), S(0x020E, 0), S(0x020A, 0), S(0x020B, 0), S(0x0200, 0), P(25), B(0x0A00, 0), B(0x0A00, 0xFFFF)};
}

const bool kCases = AddCases({
    // Speed 1 on USB 3 at 8 bits: L = 3750. 10 ms: 393.9 + 0.5, 394 lines,
    // SHS = 1320 - 394 - 1 = 925 = 0x39D. 33,494 us: 1319 lines, SHS 0 in
    // 1320; 33,495 us: 1320 lines, V = 1321. 15 s: 590,909 lines, V =
    // 0x9_043E. 0 us: one line, SHS 1318 = 0x526.
    {kSuite,
     "Exposure",
     {At(kPb, 0, NX_PIXELFORMAT_RAW8,
         {{"10 ms", {ExpoTime(10000)}, Exposure(925, 1320)},
          {"1319 lines", {ExpoTime(33494)}, Exposure(0, 1320)},
          {"1320 lines", {ExpoTime(33495)}, Exposure(0, 1321)},
          {"15 s", {ExpoTime(15000000)}, Exposure(0, 590910)},
          {"none", {ExpoTime(0)}, Exposure(1318, 1320)}}),
      // Binned, 660 lines: L = 4500, 328 lines, SHS 331 = 0x14B.
      At(kPb, 1, NX_PIXELFORMAT_RAW8, {{"binned", {ExpoTime(10000)}, Exposure(331, 660)}})}},
    // trunc(log10(g / 100) x 66.67) in 0x0214: 100 % 0, 200 % 20, 5000 % 113.
    {kSuite,
     "Gain",
     {At(kPb, 1, NX_PIXELFORMAT_RAW8,
         {{"100 %", {ExpoGain(100)}, Gain(0)},
          {"200 %", {ExpoGain(200)}, Gain(20)},
          {"5000 %", {ExpoGain(5000)}, Gain(113)}})}},
    // The line by speed, connection, resolution and (full) depth; binned the
    // register takes half of it; speeds from 3 on 3750.
    {kSuite,
     "LineLengths",
     {At(kPb, 0, NX_PIXELFORMAT_RAW8,
         {{"0", {SetSpeed(0)}, {B(0x8000, 4500)}},
          {"2", {SetSpeed(2)}, {B(0x8000, 3120)}},
          {"3", {SetSpeed(3)}, {B(0x8000, 3750)}}}),
      At(kPb, 0, NX_PIXELFORMAT_RAW12, {{"0 wide", {SetSpeed(0)}, {B(0x8000, 5250)}}}),
      At(kPb, 1, NX_PIXELFORMAT_RAW8,
         {{"0 binned", {SetSpeed(0)}, {B(0x8000, 2700)}}, {"3 binned", {SetSpeed(3)}, {B(0x8000, 1875)}}}),
      At(kPbUsb2, 0, NX_PIXELFORMAT_RAW12, {{"1 wide", {SetSpeed(1)}, {B(0x8000, 17000)}}}),
      At(kPbUsb2, 1, NX_PIXELFORMAT_RAW12, {{"1 binned wide", {SetSpeed(1)}, {B(0x8000, 5250)}}}),
      At(kPbUsb2, 1, NX_PIXELFORMAT_RAW8, {{"2 binned", {SetSpeed(2)}, {B(0x8000, 1875)}}})}},
    // The depth, then the speed forced: wide at speed 1, L = 4500, 328
    // lines, SHS 991.
    {kSuite,
     "Depth",
     {At(kPb, 0, NX_PIXELFORMAT_RAW8,
         {{"wide",
           {PixelFormat(NX_PIXELFORMAT_RAW12), Clear(), HighBitDepth(1)},
           Join<Row>({{B(0x0200, 1), B(0x8000, 4500)}, Exposure(991, 1320)})}})}},
    // The start: the program, the mode, the speed forced (L = 3750 full,
    // 4500 binned and 2250 written), out of standby, the gate, the fan from
    // the stored level. The stop: the gate closed twice, the fan off, the
    // sensor in reset, 100 ms.
    {kSuite,
     "StartStop",
     {StartUp(kPb, Join<Row>({Program(0), Mode(0), {B(0x8000, 3750)}, Exposure(925, 1320), Run(), {B(0x0C00, 1)}})),
      {kPb,
       {Open(), Size(1), Option(NX_OPTION_FAN, 0)},
       {{"binned, fan off",
         {Start(1)},
         Join<Row>({Program(0), Mode(1), {B(0x8000, 2250)}, Exposure(331, 660), Run(), {B(0x0C00, 0)}}),
         Match::FromFirst},
        {"stop", {Stop()}, {B(0x0A00, 0), B(0x0A00, 0), B(0x0C00, 0), S(0x0203, 1), P(100)}}},
       Reader::Lists},
      // A failing row of the sensor's table ends the start with its failure;
      // one in the mode table ends that table alone.
      {kPb,
       {Open(), Size(0)},
       {{"table fails",
         {FailWrites(0x1003, 1), Returns(kFailed, Start(0))},
         {S(0x0203, 1), P(100), S(0x0201, 1)},
         Match::FromFirst}},
       Reader::Lists},
      {kPb,
       {Open(), Size(0)},
       {{"mode fails",
         {FailWrites(0x2000, 1), Start(0)},
         Join<Row>(
             {{S(0x0244, 0x61), S(0x0207, 0), S(0x0247, 0x38), S(0x0246, 0x30), B(0x8000, 3750)}, Exposure(925, 1320)}),
         Match::Within}},
       Reader::Lists}}},
    // The still at full resolution from the binned preview: the whole
    // sensor again, the line of the current speed (3750), 5 ms, the
    // exposure four times as long (40 ms: 1576 lines, V = 1577, SHS 0), the
    // gain, out of standby, the gate. Back binned: the speed forced with
    // the stored 10 ms.
    {kSuite,
     "Still",
     {At(kPb, 1, NX_PIXELFORMAT_RAW8,
         {{"still 0",
           {StillResolution(0, 1, 0)},
           Join<Row>({Program(0), Mode(0), {B(0x8000, 3750), P(5)}, Exposure(0, 1577), Gain(0), Run()})},
          {"back binned",
           {StillResolution(0, 0, 0)},
           Join<Row>({Program(0), Mode(1), {B(0x8000, 2250)}, Exposure(331, 660), Gain(0), Run()})}})}},
    // The fan: on for a level that is not 0.
    {kSuite,
     "Fan",
     {At(kPb, 1, NX_PIXELFORMAT_RAW8, {{"off", {Fan(0)}, {B(0x0C00, 0)}}, {"on", {Fan(2)}, {B(0x0C00, 1)}}})}},
});

}  // namespace mtr3cmos02300kpb_writes_test
}  // namespace vantrel::test::cases
