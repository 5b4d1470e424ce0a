// The writes of U3CMOS16160KPB, the colour 4632 x 3488 camera (0x3016, its
// USB 2.0 row 0x4016), read from its documentation apart from the model's
// code: its sensor behind the board's bridge (a 16-bit sensor register is
// two board writes) takes the shutter in 0x63/0x64 and the gain in 0x61;
// the board the line length in 0x8000, the frame length in 0x4000/0x5000,
// the gate 0x0A00, the bin mode 0x2000 and readout 0x1200, and, on a board
// of version 0x0500 to 0x0FFF ("versioned"), the window 0xA200 (a quarter
// of the width), 0xA400, 0xA600, 0xA800. A started camera is at speed 2 with
// 8-bit samples, exposure 94 ms, gain 100 %. Lines = trunc(t x c / L + 0.5),
// at least 1, c = 54.0 versioned, else 53.539; frame bases 3620 whole, 2275
// binned by 2, 1226 by 3; below base - 10 lines the frame is the base and
// the shutter base - lines, else the frame lines + 10 and the shutter 10.
#include "base/hresult.h"
#include "support/sensor_4640_rows.h"

namespace vantrel::test::cases {
namespace u3cmos16160kpb_writes_test {
using namespace cooled1200;  // NOLINT: the shared rows

constexpr uint16_t kKpb = 0x3016, kKpbUsb2 = 0x4016;
constexpr uint16_t kVersioned = 0x0600, kOlder = 0x0400;
const char kSuite[] = "U3cmos16160kpbWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

std::vector<Step> StartedAs(int64_t res, int64_t format) {
  return {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)};
}
Camera At(uint16_t product, int64_t res, int64_t format, std::vector<Check> checks, uint16_t version = kVersioned) {
  return {product, StartedAs(res, format), std::move(checks), Reader::Lists, version};
}
Camera StartOf(uint16_t product, int64_t res, Rows rows, uint16_t version = kVersioned) {
  return {product,
          {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW8)},
          {{"start-up", {Start(res)}, std::move(rows), Match::FromFirst}},
          Reader::Lists,
          version};
}
Rows Line(uint16_t line) { return {B(0x8000, line)}; }
Rows Shutter(uint16_t shutter, uint32_t frame) {
  return Join<Row>({Sensor({{0x0063, 0}, {0x0064, shutter}}), {B(0x4000, frame >> 16), B(0x5000, frame & 0xFFFF)}});
}
// Table A, the resolution's 0x04 and 0x06, table B with its two 5 ms pauses.
Rows Program(uint16_t r04, uint16_t r06) {
  return Join<Row>({Sensor({{0x08, 0x4299},
                            {0x0F, 0x7FFF},
                            {0x01, 0x0030},
                            {0x02, 0x0003},
                            {0x03, 0x07E9},
                            {0x00, 0x0003},
                            {0x04, r04},
                            {0x06, r06},
                            {0x09, 0x02C0},
                            {0x05, 0x0001},
                            {0x07, 0x7FFF},
                            {0x0A, 0},
                            {0x0B, 0x0100},
                            {0x0C, 0},
                            {0x0D, 0x2090},
                            {0x0E, 0x0103},
                            {0x10, 0},
                            {0x11, 0}}),
                    {P(5)},
                    Sensor({{0x00, 0x0053}, {0x08, 0x0298}}),
                    {P(5)}});
}
Rows Whole() { return Program(0x87, 0x1104); }
Rows Binned() { return Program(0x83, 0x11DC); }
// The board's resolution registers: bin mode, readout; on a versioned board
// 10 ms, the window and the speed forced with its exposure; then 10 ms.
Rows BoardMode(uint16_t res, const Rows& versioned = {}) {
  return Join<Row>({{B(0x2000, res), B(0x1200, static_cast<uint16_t>(res + 2))},
                    versioned.empty() ? Rows{} : Join<Row>({{P(10)}, versioned}),
                    {P(10)}});
}
Rows Window(uint16_t quarterWidth, uint16_t height, uint16_t a6, uint16_t a8) {
  return {B(0xA200, quarterWidth), B(0xA400, height), B(0xA600, a6), B(0xA800, a8)};
}

// clang-format off
const bool kCases = AddCases({
    // Versioned, binned by 3: the resolution's program (100 ms after the
    // start's other rows), 0x1200 = 1,
    // 20 ms, 8-bit samples, 0x3B = 0, the board's mode with its window (1536
    // / 4 = 384, 1160, 6, 36) and the speed (L = 1638: 94,000 x 54 / 1638 +
    // 0.5 = 3099 lines past 1216: frame 3109, shutter 10), the gate open.
    // Older board at full resolution: the 22 sensor pairs, the board's
    // program, the resolution's program, 0x3B, the board's mode, the speed
    // (L = 2480: 94,000 x 53.539 / 2480 + 0.5 = 2029 lines, shutter 1591),
    // the gate at 1.
    {kSuite, "StartUp",
     {StartOf(kKpb, 2,
              Join<Row>({Binned(), {B(0x1200, 1), P(20), B(0x0200, 0)}, Sensor({{0x3B, 0}}),
                         BoardMode(2, Join<Row>({Window(384, 1160, 6, 36), Line(1638), Shutter(10, 3109)})),
                         {B(0x0A00, 0xFFFF)}})),
      StartOf(kKpb, 0,
              Join<Row>({Whole(),
                         {B(0x1200, 1), P(20), B(0x2000, 0), B(0x1200, 2), P(20), B(0x0200, 0), B(0x0A00, 1), P(20),
                          B(0x0A00, 0), P(20)},
                         Whole(), Sensor({{0x3B, 0}}), BoardMode(0), Line(2480), Shutter(1591, 3620),
                         {B(0x0A00, 1)}}),
              kOlder),
      // Table A's first pair failing ends the start with its failure.
      {kKpb, {Open(), Size(2)},
       {{"program fails", {FailWrites(0x1008, 1), Returns(kFailed, Start(2))}, {B(0x0A00, 0)}, Match::Last}},
       Reader::Lists}}},
    // Whole frame at speed 2 on USB 3.0, L = 2480, F = 3620. Versioned: 10
    // ms 218 lines; 165,793 us 3610 lines = F - 10: frame 3620, shutter 10;
    // 165,700 us 3608: shutter 12; 0 us at least one line; 2 s 43,548
    // lines, frame 43,558. Older: 10 ms is 216 lines.
    {kSuite, "Exposure",
     {At(kKpb, 0, NX_PIXELFORMAT_RAW8,
         {{"10 ms", {ExpoTime(10000)}, Shutter(3402, 3620)},
          {"F - 10", {ExpoTime(165793)}, Shutter(10, 3620)},
          {"below", {ExpoTime(165700)}, Shutter(12, 3620)},
          {"none", {ExpoTime(0)}, Shutter(3619, 3620)},
          {"2 s", {ExpoTime(2000000)}, Shutter(10, 43558)}}),
      At(kKpb, 0, NX_PIXELFORMAT_RAW8, {{"10 ms older", {ExpoTime(10000)}, Shutter(3404, 3620)}}, kOlder),
      // Binned by 2 at speed 2 (L = 1548): 4 s would be 139,535 lines, past
      // 0x1FFF5: the frame is held at 0x1FFFF, the shutter 10.
      At(kKpb, 1, NX_PIXELFORMAT_RAW8, {{"frame held", {ExpoTime(4000000)}, Shutter(10, 0x1FFFF)}})}},
    // Line lengths by row, speed and resolution; speed 3 is beyond the
    // table (7440); the USB 2.0 row doubles them at high depth, the USB 3.0
    // row never.
    {kSuite, "Speed",
     {At(kKpb, 0, NX_PIXELFORMAT_RAW8,
         {{"0", {SetSpeed(0)}, Line(7440)}, {"1", {SetSpeed(1)}, Line(3720)}, {"3", {SetSpeed(3)}, Line(7440)}}),
      At(kKpb, 0, NX_PIXELFORMAT_RAW12, {{"2 wide", {SetSpeed(2)}, Line(2480)}}),
      At(kKpb, 1, NX_PIXELFORMAT_RAW8, {{"0", {SetSpeed(0)}, Line(2376)}, {"2", {SetSpeed(2)}, Line(1548)}}),
      At(kKpb, 2, NX_PIXELFORMAT_RAW8, {{"0", {SetSpeed(0)}, Line(2936)}, {"1", {SetSpeed(1)}, Line(2200)}}),
      At(kKpbUsb2, 0, NX_PIXELFORMAT_RAW8,
         {{"0", {SetSpeed(0)}, Line(24860)}, {"1", {SetSpeed(1)}, Line(12430)}, {"2", {SetSpeed(2)}, Line(7440)}}),
      At(kKpbUsb2, 0, NX_PIXELFORMAT_RAW12, {{"2 wide", {SetSpeed(2)}, Line(14880)}, {"3 wide", {SetSpeed(3)}, Line(14880)}}),
      At(kKpbUsb2, 1, NX_PIXELFORMAT_RAW8, {{"0", {SetSpeed(0)}, Line(5900)}, {"2", {SetSpeed(2)}, Line(2970)}}),
      At(kKpbUsb2, 2, NX_PIXELFORMAT_RAW8, {{"1", {SetSpeed(1)}, Line(3600)}, {"2", {SetSpeed(2)}, Line(2930)}})}},
    // trunc(log10(g x 0.0115) x 640 / 3 + 256) held within 128..511, with
    // 0x6000: 100 % 268, 150 % 306, 1000 % 482, 1400 % 513 held at 511, 10 %
    // 55 held at 128.
    {kSuite, "Gain",
     {At(kKpb, 2, NX_PIXELFORMAT_RAW8,
         {{"100 %", {ExpoGain(100)}, Sensor({{0x61, 0x6000 | 268}})},
          {"150 %", {ExpoGain(150)}, Sensor({{0x61, 0x6000 | 306}})},
          {"1000 %", {ExpoGain(1000)}, Sensor({{0x61, 0x6000 | 482}})},
          {"1400 %", {ExpoGain(1400)}, Sensor({{0x61, 0x6000 | 511}})},
          {"10 %", {ExpoGain(10)}, Sensor({{0x61, 0x6000 | 128}})}})}},
    // The pixel width: 0x200, then the speed forced with the exposure
    // (whole frame, L = 2480, 94 ms: 2047 lines, shutter 1573).
    {kSuite, "Depth",
     {At(kKpb, 0, NX_PIXELFORMAT_RAW8,
         {{"wide", {HighBitDepth(1)}, Join<Row>({{B(0x0200, 1)}, Line(2480), Shutter(1573, 3620)})}})}},
    // Versioned, from binned by 3 at 10 ms into the whole still: t1 = 10,000
    // x 9 / 1 = 90,000; the gate shut, the whole program, the board's mode
    // (window 1158, 3488, 16, 86; the speed forced: 10 ms is 218 lines), the
    // speed alone, 5 ms, 90,000 us (1960 lines, shutter 1660), the gate
    // open, 100 ms. Back: the binned program and mode (L = 1638, 10 ms 330
    // lines, shutter 896), the speed forced again, the gate open, 100 ms.
    // The stop: the gate shut, sensor register 0 = 0.
    {kSuite, "StillStop",
     {At(kKpb, 2, NX_PIXELFORMAT_RAW8,
         {{"still 0", {ExportExpoTime(10000), Clear(), StillResolution(0, 1, 0)},
           Join<Row>({{B(0x0A00, 0)}, Whole(),
                      BoardMode(0, Join<Row>({Window(1158, 3488, 16, 86), Line(2480), Shutter(3402, 3620)})),
                      Line(2480), {P(5)}, Shutter(1660, 3620), {B(0x0A00, 0xFFFF), P(100)}})},
          {"back to 2", {StillResolution(2, 0, 0)},
           Join<Row>({{B(0x0A00, 0)}, Binned(),
                      BoardMode(2, Join<Row>({Window(384, 1160, 6, 36), Line(1638), Shutter(896, 1226)})),
                      Line(1638), Shutter(896, 1226), {B(0x0A00, 0xFFFF), P(100)}})},
          {"stop", {Stop()}, Join<Row>({{B(0x0A00, 0)}, Sensor({{0x0000, 0}})})}}),
      // An older board, still from binned by 2 at 10 ms into the whole: t1 =
      // 20,000 us at 53.539 (L = 2480: 432 lines, shutter 3188); the gate
      // ends at 1.
      At(kKpb, 1, NX_PIXELFORMAT_RAW8,
         {{"still 0 older", {ExportExpoTime(10000), Clear(), StillResolution(0, 1, 0)},
           Join<Row>({{B(0x0A00, 0)}, Whole(), BoardMode(0), Line(2480), {P(5)}, Shutter(3188, 3620),
                      {B(0x0A00, 1), P(100)}})}},
         kOlder)}},
    // The version query answers the word the open read, not the register now.
    {kSuite, "Version",
     {At(kKpb, 2, NX_PIXELFORMAT_RAW8, {{"stored", {SetRegister(0xFEFF, 0x0777), ReadFpgaVersion(0x0600)}, {}}})}},
});
// clang-format on

}  // namespace u3cmos16160kpb_writes_test
}  // namespace vantrel::test::cases
