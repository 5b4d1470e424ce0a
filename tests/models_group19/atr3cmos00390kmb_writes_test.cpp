// The writes of ATR3CMOS00390KMB, the cooled monochrome 720 x 540 Sony CMOS
// camera (0x1365, its USB 2.0 row 0x1366), read from its documentation
// apart from the model's code: 'B' a board register however it came (a
// single write or a pair of a 0xDA list), 'L' the end of a 0xDA list, 'R'
// the FIFO reset, 'I' a legacy step, 'P' a wait. Every sensor register goes
// through the board's bridge: sensor s = d is board register 0x1000 +
// (s >> 8) with ((s & 0xFF) << 8) | d. The exposure counts the logic's
// 50 MHz: L = trunc(t x 50 / (line + 4) + 0.5), at least 1; the frame
// (0xAE00/0xAC00) is the window's rows + 46, or L + 15 from L = rows + 31
// on, the shutter (sensor 0x028D-0x028F) frame - L or 15. The frame memory
// holds 512,000,000 / (P + 4104) - 1 frames of P = w x h bytes (doubled at
// 12 bits). A started camera is at speed 2 with 8-bit samples (line 160 on
// USB 3), window 720 x 540, exposure 10 ms, gain 100 %.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos00390kmb_writes_test {

constexpr uint16_t kKmb = 0x1365, kKmbUsb2 = 0x1366;
const char kSuite[] = "Atr3cmos00390kmbWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row L() { return {'L', 0, 0}; }
constexpr Row R() { return {'R', 0, 0}; }
constexpr Row I(uint16_t step) { return {'I', 0, step}; }
// Sensor register `s` = `d` through the bridge.
constexpr Row S(uint16_t s, uint32_t d) {
  return B(static_cast<uint16_t>(0x1000 + (s >> 8)), static_cast<uint16_t>((s & 0xFF) << 8 | (d & 0xFF)));
}

Camera At(uint16_t product, int64_t format, std::vector<Check> checks) {
  return {
      product, {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, format), Start(0)}, std::move(checks), Reader::Lists};
}

// The exposure's list: held by sensor 0x0208, the shutter in 20 bits, the
// frame's words.
Rows Exposure(uint32_t shutter, uint32_t frame) {
  return {S(0x0208, 1),
          S(0x028D, shutter & 0xFF),
          S(0x028E, shutter >> 8 & 0xFF),
          S(0x028F, shutter >> 16 & 0x0F),
          B(0xAE00, frame >> 16),
          B(0xAC00, frame & 0xFFFF),
          S(0x0208, 0),
          L()};
}
// The frame memory for the whole 720 x 540 window, real time off: the slot
// count, the frame's bytes F (8-byte units, high word), the slots' bytes,
// as one list; then the packets of T = P + 64: 8-byte units past whole
// 512-byte ones, the 512-byte units, their high part. 8 bits: P = 388,800,
// F = 392,904 (0x5_FEC8), 1302 slots, 1302 x F = 0x1E7D_CD30, T = 388,864:
// 32, 759, 0. 12 bits: P = 777,600, F = 781,704 (0xB_ED88), 653 slots,
// 0x1E6C_E3E8, T = 777,664: 56, 1518, 0.
Rows Memory(bool wide) {
  return wide ? Rows{B(0xB600, 653), B(0xB800, 0xED88), B(0xBA00, 11), B(0xBC00, 0xE3E8), B(0xBE00, 0x1E6C), L(),
                     B(0x5A00, 56),  B(0x5C00, 1518),   B(0x5E00, 0)}
              : Rows{B(0xB600, 1302), B(0xB800, 0xFEC8), B(0xBA00, 5), B(0xBC00, 0xCD30), B(0xBE00, 0x1E7D), L(),
                     B(0x5A00, 32),   B(0x5C00, 759),    B(0x5E00, 0)};
}
// The flush: the memory held, 1 ms, the FIFO reset, 30 ms, released, 1 ms.
Rows Flush() { return {B(0xB200, 1), P(1), R(), P(30), B(0xB200, 0), P(1)}; }
// The window's list: the sensor's corner, width + 16 and height + 8, the
// board's width / 4, height and fixed corner 2, 10.
Rows Window(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
  return {S(0x0510, x & 0xFF),
          S(0x0511, x >> 8 & 0x1F),
          S(0x0512, y & 0xFF),
          S(0x0513, y >> 8 & 0x0F),
          S(0x0514, (w + 16) & 0xFF),
          S(0x0515, (w + 16) >> 8 & 0x1F),
          S(0x0516, (h + 8) & 0xFF),
          S(0x0517, (h + 8) >> 8 & 0x0F),
          B(0xA200, w >> 2),
          B(0xA400, h),
          B(0xA600, 2),
          B(0xA800, 10),
          L()};
}
// The power switch 0x4000 with its settling: 20 ms before, 100 ms after.
Rows Power(uint16_t on) { return {P(20), B(0x4000, on), P(100)}; }

const bool kCases = AddCases({
    // Line 160 (164 with the 4): 10 ms is 3048.8 + 0.5, 3049 lines, past
    // 571: frame 3064 (0xBF8), shutter 15. 100 us 30 lines: frame 586,
    // shutter 556 (0x22C). 0 us is 0 lines, taken as 1: shutter 585.
    // 1871 us 570 lines, shutter 16; 1872 us 571 lines, frame 586, shutter
    // 15. One hour: 1,097,560,976 lines, frame 1,097,560,991 (0x416B_739F).
    {kSuite,
     "Exposure",
     {At(kKmb, NX_PIXELFORMAT_RAW8,
         {{"10 ms", {ExpoTime(10000)}, Exposure(15, 3064)},
          {"100 us", {ExpoTime(100)}, Exposure(556, 586)},
          {"none", {ExpoTime(0)}, Exposure(585, 586)},
          {"570 lines", {ExpoTime(1871)}, Exposure(16, 586)},
          {"571 lines", {ExpoTime(1872)}, Exposure(15, 586)},
          {"one hour", {ExpoTime(3600000000)}, Exposure(15, 1097560991)}}),
      // USB 2.0 at speed 2: line 1030 (1034), 10 ms is 483.6 + 0.5, 484
      // lines: shutter 102.
      At(kKmbUsb2, NX_PIXELFORMAT_RAW8, {{"10 ms, USB 2.0", {ExpoTime(10000)}, Exposure(102, 586)}})}},
    // trunc(200 x log10(g / 100)), its low byte and bit 8, held by 0x0208:
    // 100 % 0, 200 % 60, 1500 % 235, 5000 % 339 (0x153).
    {kSuite,
     "Gain",
     {At(kKmb, NX_PIXELFORMAT_RAW8,
         {{"100 %", {ExpoGain(100)}, {S(0x0208, 1), S(0x0404, 0), S(0x0405, 0), S(0x0208, 0), L()}},
          {"200 %", {ExpoGain(200)}, {S(0x0208, 1), S(0x0404, 60), S(0x0405, 0), S(0x0208, 0), L()}},
          {"1500 %", {ExpoGain(1500)}, {S(0x0208, 1), S(0x0404, 235), S(0x0405, 0), S(0x0208, 0), L()}},
          {"5000 %", {ExpoGain(5000)}, {S(0x0208, 1), S(0x0404, 0x53), S(0x0405, 1), S(0x0208, 0), L()}}})}},
    // The frame memory, then the line in 0xAA00: USB 3 320, 240, 160 at 8
    // bits, 532, 400, 266 at 12; USB 2.0 2060, 1546, 1030, doubled at 12.
    {kSuite,
     "LineLengths",
     {At(kKmb, NX_PIXELFORMAT_RAW8,
         {{"0", {SetSpeed(0)}, Join<Row>({Memory(false), {B(0xAA00, 320)}})},
          {"1", {SetSpeed(1)}, Join<Row>({Memory(false), {B(0xAA00, 240)}})},
          {"3", {SetSpeed(3)}, Join<Row>({Memory(false), {B(0xAA00, 160)}})}}),
      At(kKmb, NX_PIXELFORMAT_RAW12,
         {{"0 wide", {SetSpeed(0)}, Join<Row>({Memory(true), {B(0xAA00, 532)}})},
          {"2 wide", {SetSpeed(2)}, Join<Row>({Memory(true), {B(0xAA00, 266)}})}}),
      At(kKmbUsb2, NX_PIXELFORMAT_RAW8,
         {{"0 USB 2.0", {SetSpeed(0)}, {B(0xAA00, 2060)}, Match::Ending},
          {"1 USB 2.0", {SetSpeed(1)}, {B(0xAA00, 1546)}, Match::Ending}}),
      At(kKmbUsb2, NX_PIXELFORMAT_RAW12, {{"2 USB 2.0 wide", {SetSpeed(2)}, {B(0xAA00, 2060)}, Match::Ending}})}},
    // The sample width between the memory's hold and release: one list,
    // then the speed forced (12-bit memory, line 266) with the exposure,
    // 1 ms, the release.
    {kSuite,
     "Depth",
     {At(kKmb, NX_PIXELFORMAT_RAW8,
         {{"wide",
           {PixelFormat(NX_PIXELFORMAT_RAW12), Clear(), HighBitDepth(1)},
           Join<Row>(
               {{B(0xB200, 1), S(0x0200, 1), S(0x020C, 1), S(0x0216, 1), S(0x0382, 4), B(0x0200, 1), S(0x0200, 0), L()},
                Memory(true),
                {B(0xAA00, 266)}}),
           Match::Leading},
          {"released", {PixelFormat(NX_PIXELFORMAT_RAW8), Clear(), HighBitDepth(0)}, {B(0xB200, 0)}, Match::Last}})}},
    // The level shifted to 12 bits at 8, then down by 2: 10 at 8 bits is
    // 40; at 12 bits 160 is 40. High part first.
    {kSuite,
     "BlackLevel",
     {At(kKmb, NX_PIXELFORMAT_RAW8, {{"10 at 8 bits", {BlackLevel(10)}, {S(0x0455, 0), S(0x0454, 40)}}}),
      At(kKmb, NX_PIXELFORMAT_RAW12, {{"160 at 12 bits", {BlackLevel(160)}, {S(0x0455, 0), S(0x0454, 40)}}})}},
    // The window: the sensor's columns counted from the right edge (720 -
    // right), then the speed forced and the flush. A rectangle to the right
    // edge starts at column 0; one ending at 360 at 360.
    {kSuite,
     "Window",
     {At(kKmb, NX_PIXELFORMAT_RAW8,
         {{"to the right edge", {WriteRoi(360, 100, 720, 200)}, Window(360, 100, 0, 100), Match::Leading},
          {"ending at 360", {WriteRoi(0, 0, 360, 540)}, Window(360, 540, 360, 0), Match::Leading},
          {"whole", {WriteRoi(0, 0, 0, 0)}, Window(720, 540, 0, 0), Match::Leading},
          {"flushed", {WriteRoi(0, 0, 0, 0)}, Flush(), Match::Within}})}},
    // Free run, a count of frames, the stop with the flush between the
    // legacy steps.
    {kSuite,
     "Trigger",
     {At(kKmb, NX_PIXELFORMAT_RAW8,
         {{"free", {Trigger(0xFFFF)}, {B(0x0A00, 0xFFFF)}},
          {"3 frames", {Trigger(3)}, {B(0x0A00, 0), B(0x0A00, 3)}},
          {"stop", {Trigger(0)}, Join<Row>({{I(0), P(10), B(0x0A00, 0)}, Flush(), {I(3), P(10)}})}})}},
    // The cooler. Off: the power switch off, 20 ms, the TEC off. On: the
    // fan, the drive and the limit 50 set up 20 ms apart, then powered. A
    // failing set-up write is returned and leaves the cooler unpowered.
    {kSuite,
     "Cooling",
     {At(kKmb, NX_PIXELFORMAT_RAW8,
         {{"off", {Tec(0)}, Join<Row>({Power(0), {P(20), B(0xF000, 0)}})},
          {"on",
           {Tec(1)},
           Join<Row>({Power(0), {P(20), B(0xD200, 0), P(20), B(0xD000, 0), P(20), B(0xA000, 50), P(20)}, Power(1)})},
          {"set-up fails",
           {FailWrites(0xD000, 1), Returns(kFailed, Tec(1))},
           Join<Row>({Power(0), {P(20), B(0xD200, 0), P(20)}})},
          // With the cooler powered the reading is not latched first (no
          // write, the register read alone): a raw word of 0xFF38 is -20.0
          // degrees.
          {"temperature",
           {Tec(1), SetRegister(0x8800, 0xFF38), Clear(), Temperature(-200)},
           {{'Q', 0x8800, 0}, {'Q', 0x8800, 0}}},
          // -500 as 16-bit two's complement after 20 ms.
          {"target -50.0", {TecTarget(-500)}, {P(20), B(0x4600, 0xFE0C)}},
          {"fan on", {Fan(1)}, {P(20), B(0xD200, 0)}},
          {"fan off", {Fan(0)}, Join<Row>({{P(20)}, Power(0), {P(20), B(0xE000, 0), P(20), B(0xF000, 0)}})}})}},
    // Sharpening: strength / 3 into both registers, one list.
    {kSuite,
     "Sharpen",
     {At(kKmb, NX_PIXELFORMAT_RAW8, {{"300", {Sharpen(300)}, {B(0x7800, 100), B(0x4200, 100), L()}}})}},
    // The start: the sample width, the sensor held, its clock rows, 10 ms,
    // the window of the resolution with the speed forced (memory, line 160,
    // exposure) and the flush; the sample-width rows, the closing table,
    // 30 ms, the stream, the flush, free run. The stop: the gate closed,
    // 20 ms, the power switch off, the fan and TEC off.
    {kSuite,
     "StartStop",
     {{kKmb,
       {Open(), Size(0)},
       {{"start-up head",
         {Start(0)},
         Join<Row>(
             {{B(0x0200, 0), S(0x0200, 1), S(0x0289, 0xB0), S(0x028A, 0x0F), S(0x028B, 0xB0), S(0x028C, 0x0C), P(10)},
              Window(720, 540, 0, 0),
              Memory(false),
              {B(0xAA00, 160)},
              Exposure(15, 3064),
              Flush()}),
         Match::Within}},
       Reader::Lists},
      {kKmb,
       {Open(), Size(0)},
       {{"start-up tail",
         {Start(0)},
         Join<Row>(
             {{S(0x020C, 2),    S(0x0216, 2),    S(0x0382, 1),    S(0x020D, 0x28), S(0x020E, 0x02), S(0x0210, 0x4A),
               S(0x0211, 0x02), S(0x02AF, 0x0D), S(0x041A, 0x00), S(0x0205, 0x21), S(0x021B, 0x00), S(0x021C, 0x30),
               S(0x0222, 0xF0), S(0x0236, 0xF0), S(0x0412, 0x08), S(0x0454, 0x00), S(0x0455, 0x00), S(0x0500, 0x03),
               S(0x020A, 0x00), S(0x0200, 0x00), P(30),           B(0xEE00, 1)},
              Flush(),
              {B(0x0A00, 0xFFFF)}}),
         Match::Within},
        {"stop",
         {Stop()},
         Join<Row>({{B(0x0A00, 0), P(20)}, Power(0), {P(20), B(0xE000, 0), P(20), B(0xF000, 0)}}),
         Match::Within}},
       Reader::Lists}}},
});

// Rows to even numbers and columns to multiples of 8 outwards, then at
// least 128 x 32 within the 720 x 540 frame.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kKmb, 0, {0, 0, 0, 0}, {0, 0, 720, 540}},
                                    {kKmb, 0, {0, 3, 720, 101}, {0, 2, 720, 102}},
                                    {kKmb, 0, {100, 0, 200, 540}, {96, 0, 224, 540}},
                                    {kKmb, 0, {650, 0, 720, 540}, {592, 0, 720, 540}},
                                    {kKmb, 0, {0, 530, 720, 540}, {0, 508, 720, 540}}}}});

}  // namespace atr3cmos00390kmb_writes_test
}  // namespace vantrel::test::cases
