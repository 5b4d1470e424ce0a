// The writes of ATR3CMOS16270KMB and ATR3CMOS16270KPB on their first cooled
// board, read from their documentation apart from the models' code: the
// 4632 x 3506 sensor behind the board's bridge, the line in 0x4A00, the
// frame length in 0x4000/0x4100, the gate 0x0A00 with the sensor's shot flag
// before it. Mono 0x1064 (USB 2.0 row 0x1068, top speed 3), colour 0x1063
// (0x1067, top speed 2). A started camera is at resolution 0 with 8-bit
// samples at its top speed, exposure 10 ms, in video mode unless a case says
// otherwise.
#include "support/cooled_1200_rows.h"

namespace vantrel::test::cases {
namespace atr3cmos16270kmb_kpb_writes_test {
using namespace cooled1200;  // NOLINT: the shared rows

constexpr uint16_t kMono = 0x1064, kMonoUsb2 = 0x1068, kColour = 0x1063, kColourUsb2 = 0x1067;
const char kSuite[] = "Atr3cmos16270kmbKpbWrites";
constexpr HRESULT kFailed31 = static_cast<HRESULT>(0x8007001F);

std::vector<Step> StartedAs(int64_t res, int64_t format) {
  return {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)};
}

// The shutter's high part cleared, the shutter, the frame length's words.
Rows Exposure(uint32_t shutter, uint32_t frame) {
  return Join<Row>({S(0x56, 0), S(0x57, shutter), {B(0x4000, frame >> 16), B(0x4100, frame & 0xFFFF)}});
}
Rows Gain(uint16_t code) { return Join<Row>({S(0x52, code), S(0x54, 256)}); }
// The gate to n: the shot flag, 0, then n.
Rows Gate(uint16_t n) { return Join<Row>({S(0x0A, 1), {B(0x0A00, 0), B(0x0A00, n)}}); }

// The whole frame at 8 bits (4632 x 3506 at 0, 0): rows to 3506 + 28 / 29 /
// 28, first row 34, last 3506 + 49; the crop 4632 / 8 = 579 wide, 3506 rows,
// left 10, top 20.
Rows FullWindow8() {
  return Join<Row>({Sensor({{0x0218, 3534}, {0x021C, 3535}, {0x021E, 3534}, {0x02DC, 34}, {0x02DD, 3555}}),
                    {P(10), B(0xA200, 579), B(0xA400, 3506), B(0xA600, 10), B(0xA800, 20)}});
}

const bool kCases = AddCases({
    // lines = t x 588.929 / (c x L) + 0.5, c = 12 at resolution 0 with wide
    // samples, else 10; the frame the window's rows + 101 at 8 bits, 3710
    // wide, 2051 and 1540 binned; below frame - 10 lines the shutter is
    // frame - lines, else the frame lines + 10 and the shutter 10.
    {kSuite,
     "Exposure",
     {// Speed 3 on USB 3 at 8 bits, L = 708, frame 3607. 1000 us: 83.68,
      // 83 lines, shutter 3524. 43,236 us: 3596 lines, shutter 11;
      // 43,237 us: 3597 = 3607 - 10 lines: frame 3607, shutter 10. 6 s:
      // 499,092 lines, frame 499,102 = 0x7_9D9E.
      {kMono,
       Started(),
       {{"1000 us", {ExpoTime(1000)}, Exposure(3524, 3607)},
        {"11 lines short", {ExpoTime(43236)}, Exposure(11, 3607)},
        {"10 lines short", {ExpoTime(43237)}, Exposure(10, 3607)},
        {"6 s", {ExpoTime(6000000)}, Exposure(10, 499102)}},
       Reader::Lists},
      // Wide samples, L = 1320: 1000 x 588.929 / 15,840 + 0.5 = 37 lines,
      // frame 3710, shutter 3673.
      {kMono, StartedAs(0, NX_PIXELFORMAT_RAW12), {{"wide", {ExpoTime(1000)}, Exposure(3673, 3710)}}, Reader::Lists},
      // Binned by 2 at 8 bits, L = 660: 89.23 + 0.5 = 89 lines, frame 2051.
      {kMono, Started(1), {{"binned by 2", {ExpoTime(1000)}, Exposure(1962, 2051)}}, Reader::Lists},
      // The colour camera at speed 2, L = 2580: 22.83 + 0.5 = 23 lines.
      {kColour, Started(), {{"colour", {ExpoTime(1000)}, Exposure(3584, 3607)}}, Reader::Lists}}},
    // 256 + (20 log10(g / 100) + k) / 0.09375, k = +3 dB at resolution 0
    // with wide samples, else -9 dB; 2000 %: 437 at 8 bits.
    {kSuite,
     "Gain",
     {{kMono,
       Started(),
       {{"100 %", {ExpoGain(100)}, Gain(160)}, {"2000 %", {ExpoGain(2000)}, Gain(437)}},
       Reader::Lists},
      {kMono, StartedAs(0, NX_PIXELFORMAT_RAW12), {{"wide", {ExpoGain(100)}, Gain(288)}}, Reader::Lists},
      {kColour, StartedAs(1, NX_PIXELFORMAT_RAW12), {{"binned wide", {ExpoGain(100)}, Gain(160)}}, Reader::Lists}}},
    // Each model's table by speed, connection and column; a USB 2.0 row
    // doubles every value at high bit depth; a speed beyond the table 6440.
    {kSuite,
     "LineLengths",
     {SpeedWrites(kMonoUsb2, 0, NX_PIXELFORMAT_RAW12, 0, {B(0x4A00, 44400)}),
      SpeedWrites(kMonoUsb2, 2, NX_PIXELFORMAT_RAW8, 1, {B(0x4A00, 3840)}),
      SpeedWrites(kMonoUsb2, 1, NX_PIXELFORMAT_RAW12, 3, {B(0x4A00, 7200)}),
      SpeedWrites(kMono, 1, NX_PIXELFORMAT_RAW12, 3, {B(0x4A00, 780)}),
      SpeedWrites(kMono, 1, NX_PIXELFORMAT_RAW8, 3, {B(0x4A00, 660)}),
      SpeedWrites(kMono, 0, NX_PIXELFORMAT_RAW8, 2, {B(0x4A00, 1020)}),
      SpeedWrites(kMono, 0, NX_PIXELFORMAT_RAW8, 4, {B(0x4A00, 6440)}),
      SpeedWrites(kColour, 0, NX_PIXELFORMAT_RAW12, 0, {B(0x4A00, 6400)}),
      SpeedWrites(kColour, 2, NX_PIXELFORMAT_RAW8, 1, {B(0x4A00, 1500)}),
      SpeedWrites(kColourUsb2, 1, NX_PIXELFORMAT_RAW12, 2, {B(0x4A00, 7200)}),
      SpeedWrites(kColour, 0, NX_PIXELFORMAT_RAW8, 3, {B(0x4A00, 6440)}),
      SpeedWrites(kColourUsb2, 0, NX_PIXELFORMAT_RAW12, 3, {B(0x4A00, 12880)})}},
    // The window, then the speed forced: its line and the exposure on the
    // window's frame (10 ms).
    {kSuite,
     "Windows",
     {// 240 x 240 at 96, 100: rows 268 / 269 / 268, first 134, last 389;
      // crop 30 wide, 240 rows, left 96 / 8 + 10 = 22, top 20. 10 ms at
      // L = 708: 832 lines, past 341 - 10: frame 842, shutter 10.
      WindowWrites(kMono, 0, {96, 100, 336, 340},
                   Join<Row>({Sensor({{0x0218, 268}, {0x021C, 269}, {0x021E, 268}, {0x02DC, 134}, {0x02DD, 389}}),
                              {P(10), B(0xA200, 30), B(0xA400, 240), B(0xA600, 22), B(0xA800, 20), B(0x4A00, 708)},
                              Exposure(10, 842)})),
      // Wide samples: no sensor rows; the board crops them, top 100 + 20.
      // 10 ms at L = 1320, c = 12: 372 lines, frame 3710.
      WindowWrites(kMono, 0, {96, 100, 336, 340},
                   Join<Row>({{B(0xA200, 30), B(0xA400, 240), B(0xA600, 22), B(0xA800, 120), B(0x4A00, 1320)},
                              Exposure(3338, 3710)}),
                   NX_PIXELFORMAT_RAW12),
      // Binned by 2 on the colour camera, the whole frame: 2304 / 6 = 384
      // wide, 1750 rows, left 17, top 12; 10 ms at L = 1920: 306.7 + 0.5 =
      // 307 lines, frame 2051, shutter 1744.
      WindowWrites(kColour, 1, {0, 0, 0, 0},
                   Join<Row>({{B(0xA200, 384), B(0xA400, 1750), B(0xA600, 17), B(0xA800, 12), B(0x4A00, 1920)},
                              Exposure(1744, 2051)})),
      // Binned by 3 at 6, 4: left 6 / 6 + 17 = 18, top 4 + 8 = 12.
      WindowWrites(kMono, 2, {6, 4, 1530, 1164},
                   {B(0xA200, 254), B(0xA400, 1160), B(0xA600, 18), B(0xA800, 12), B(0x4A00, 780)})}},
    // The gate with the shot flag: n frames in trigger mode; the mode
    // switch closes (trigger) or opens (video) it, 20 ms, the FIFO reset,
    // 30 ms. A shot flag that fails to rise leaves the gate as it was and
    // is returned.
    {kSuite,
     "Triggers",
     {{kMono,
       Started(),
       {{"trigger mode 1", {TriggerMode(1)}, Join<Row>({Gate(0), {P(20), kFifo, P(30)}})},
        {"3 frames", {Trigger(3)}, Gate(3)},
        {"shot fails", {FailWrites(0x1100, 1), Returns(kFailed31, Trigger(3))}, {B(0x100A, 1)}},
        {"trigger mode 0", {TriggerMode(0)}, Join<Row>({Gate(0xFFFF), {P(20), kFifo, P(30)}})}},
       Reader::Lists}}},
    // The start: the sensor woken, the modes, 50 ms, the whole window (the
    // speed forced with the stored 10 ms: 832 lines, shutter 3607 - 832 =
    // 2775), the set-up, the depth, 20 ms, 1000 us, the gate run for 600 ms,
    // closed, opened for video. The stop closes the gate and puts the sensor
    // to standby.
    {kSuite,
     "StartStop",
     {StartUp(kMono, Join<Row>({S(0x11, 0x3C40),
                                {P(100)},
                                S(0x11, 0x3C43),
                                {B(0x2000, 0), B(0x1200, 1), P(50)},
                                FullWindow8(),
                                {B(0x4A00, 708)},
                                Exposure(2775, 3607),
                                Sensor({{0x002D, 0x1041}, {0x01CC, 0}, {0x02CC, 0}}),
                                {B(0x0200, 0), P(20)},
                                Exposure(3524, 3607),
                                Gate(0xFFFF),
                                {P(600)},
                                Gate(0),
                                Gate(0xFFFF)})),
      // Binned by 3 with wide samples on the colour camera (speed 2, USB 3:
      // L = 1272): modes 2 and 3, the crop 1536 / 6 = 256, 1168 rows, left
      // 17, top 8.
      StartUp(kColour,
              Join<Row>({S(0x11, 0x3C40),
                         {P(100)},
                         S(0x11, 0x3C43),
                         {B(0x2000, 2), B(0x1200, 3), P(50), B(0xA200, 256), B(0xA400, 1168), B(0xA600, 17),
                          B(0xA800, 8), B(0x4A00, 1272)}}),
              2, false),
      StopWrites(kMono, Join<Row>({Gate(0), S(0x00, 0)}), Reader::Lists)}},
    // The depth switched at resolution 0: the legacy start's step 0, the
    // depth, the sensor mode and set-up after 50 ms (mono) or 100 ms
    // (colour), the window, the gain, 1000 us, the gate run, the FIFO reset,
    // video again. Binned, only the depth and the speed.
    {kSuite,
     "Depth",
     {{kMono,
       Started(),
       {{"wide",
         {PixelFormat(NX_PIXELFORMAT_RAW12), Clear(), HighBitDepth(1)},
         Join<Row>({{B(0x0200, 1), B(0x1200, 4), P(50)},
                    Sensor({{0x002D, 0x1041}, {0x01CC, 0}, {0x02CC, 0}}),
                    {B(0xA200, 579), B(0xA400, 3506), B(0xA600, 10), B(0xA800, 20), B(0x4A00, 1320)},
                    Exposure(3338, 3710),
                    Gain(288),
                    Exposure(3673, 3710),
                    Gate(0xFFFF),
                    {P(600)},
                    Gate(0),
                    {kFifo},
                    Gate(0xFFFF),
                    {B(0x4A00, 1320)},
                    Exposure(3338, 3710)}),
         Match::Within}},
       Reader::Lists},
      {kColour,
       Started(),
       {{"wide", {PixelFormat(NX_PIXELFORMAT_RAW12), Clear(), HighBitDepth(1)}, {B(0x1200, 4), P(100)}, Match::Within}},
       Reader::Lists},
      {kMono,
       Started(1),
       {{"binned wide",
         {PixelFormat(NX_PIXELFORMAT_RAW12), Clear(), HighBitDepth(1)},
         {B(0x0200, 1), B(0x4A00, 780)},
         Match::Within}},
       Reader::Lists}}},
    // The cooler: the target after 20 ms; the TEC powered down, its drive
    // set up, then powered; a drive that fails is reported and leaves it
    // unpowered. The temperature wakes the converter while unpowered.
    {kSuite,
     "Cooling",
     {{kMono,
       Started(),
       {{"target", {TecTarget(-100)}, {P(20), B(0x2600, 0xFF9C)}},
        {"asleep",
         {NotNegative(Temperature(0))},
         {B(0x6000, 0), P(1), B(0x6000, 0), P(1), {'Q', 0x6000, 0}},
         Match::Leading},
        {"on",
         {Tec(1)},
         {P(20), B(0x2700, 0), P(100), P(20), B(0xB000, 0), P(20), B(0xD000, 0), P(20), B(0xA000, 48), P(20), P(20),
          B(0x2700, 1)}},
        // Powered, the register is read without a wake: 0xFF38 is -20.0 degrees.
        {"powered", {SetRegister(0x6000, 0xFF38), Temperature(-200)}, {{'Q', 0x6000, 0}}, Match::Leading},
        {"drive fails", {FailWrites(0xD000, 1), Returns(kFailed31, Tec(1))}, {B(0x2700, 0)}, Match::Last}},
       Reader::Lists}}},
});

// At resolution 0 and 8 bits: 24-pixel columns, even rows, at least 240 x
// 240 grown toward the side with more room, all zero the whole 4632 x 3506
// frame. Binned, only rounded.
// The cooler's voltage is the Sony family's: from revision 256 a latched
// read of 0x4600, with the cooler unpowered written 0 twice 1 ms apart
// first; powered, read at once (a read is two transfers).
constexpr Row Q(uint16_t reg) { return {'Q', reg, 0}; }
constexpr Step kAnyTecVoltage = {Op::TecVoltage, 0, 0, 0, 0, Want::Any};
const bool kTecVoltageAdded = AddCases({
    {kSuite,
     "TecVoltage",
     {{kColour,
       Started(),
       {{"unpowered", {kAnyTecVoltage}, {B(0x4600, 0), P(1), B(0x4600, 0), Q(0x4600), Q(0x4600)}}},
       Reader::Lists},
      {kMono, Started(), {{"powered", {Tec(1), Clear(), kAnyTecVoltage}, {Q(0x4600), Q(0x4600)}}}, Reader::Lists}}},
});

const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kMono, 0, {100, 100, 200, 200}, {96, 100, 336, 340}},
                                    {kMono, 0, {0, 0, 0, 0}, {0, 0, 4632, 3506}},
                                    {kMono, 0, {4500, 3400, 4600, 3500}, {4368, 3260, 4608, 3500}},
                                    {kColour, 0, {24, 101, 500, 401}, {24, 100, 504, 402}},
                                    {kMono, 1, {100, 101, 200, 201}, {96, 100, 216, 202}}}}});

}  // namespace atr3cmos16270kmb_kpb_writes_test
}  // namespace vantrel::test::cases
