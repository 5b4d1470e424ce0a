// E3CMOS19850KPF's writes read from its documentation, apart from the
// model's code. Every sensor row is a board write through the bridge (board
// 0x1000 + page = address << 8 | data); a pair list sent as one request ends
// in 'L', a list written one by one is single writes with the host's pauses
// between them. On a camera of the USB 3 row started in the mode a case
// names, 8-bit samples, 100 % bandwidth, video mode, unless a case says
// otherwise. Lines count ticks of 49.005 MHz; the precise rate is in 0.1
// frames a second.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace e3cmos19850kpf_writes_test {

constexpr uint16_t kKpf = 0x14FB, kKpfUsb2 = 0x14FC;
const char kSuite[] = "E3cmos19850kpfWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

// Sensor register page:address = `value` through the bridge.
constexpr Row Br(uint8_t page, uint8_t reg, uint8_t value) {
  return {'B', static_cast<uint16_t>(0x1000 + page), static_cast<uint16_t>(reg << 8 | value)};
}
constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row kPairs = {'L', 0, 0}, kU = {'U', 0, 0};

Camera On(uint16_t product, std::vector<Step> setup, std::vector<Check> checks) {
  return {product, std::move(setup), std::move(checks), Reader::Lists};
}
std::vector<Step> StartedAt(int64_t res, int64_t format = NX_PIXELFORMAT_RAW8) {
  return {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)};
}
std::vector<Step> AtPrecise(int64_t res, int64_t rate) {
  return Join<Step>({StartedAt(res), {Option(NX_OPTION_PRECISE_FRAMERATE, rate)}});
}

// The sensor's set-up: 28 writes, the last one its output on.
// clang-format off
const Rows kListA = {
    Br(0, 0x58, 0x37), Br(0, 0x5A, 0x2B), Br(3, 0x12, 0x11), Br(3, 0x55, 0x00), Br(3, 0x81, 0x00),
    Br(5, 0x2E, 0x02), Br(5, 0x30, 0x0B), Br(5, 0x31, 0x0B), Br(5, 0x32, 0x0B), Br(5, 0x33, 0x0B),
    Br(5, 0x34, 0x0B), Br(5, 0x35, 0x0B), Br(5, 0x3F, 0x1D), Br(5, 0x41, 0x1D), Br(5, 0x45, 0x00),
    Br(5, 0x49, 0x02), Br(5, 0x4B, 0x00), Br(5, 0x55, 0x02), Br(5, 0x63, 0x05), Br(5, 0xA4, 0x00),
    Br(5, 0xA5, 0x07), Br(5, 0xAA, 0x00), Br(5, 0xD1, 0x16), Br(5, 0xD2, 0x15), Br(5, 0xD3, 0x14),
    Br(6, 0x5C, 0x01), Br(6, 0x5E, 0x01), Br(0, 0x02, 0x00)};
// 12 writes before the restart.
const Rows kListB = {
    Br(0, 0x08, 0x00), Br(0, 0x0D, 0x00), Br(0, 0x0E, 0x00), Br(0, 0x0F, 0x00), Br(0, 0x10, 0x00),
    Br(0, 0x11, 0x00), Br(0, 0x1A, 0x01), Br(0, 0x45, 0x04), Br(0, 0x6F, 0x00), Br(0, 0x70, 0x00),
    Br(0, 0x71, 0x00), Br(0, 0x72, 0x00)};
// clang-format on

// The mode's readout (sensor 0:0x03 to 0:0x07) and the board's mode 0x2000.
Rows ModeRows(int mode) {
  static constexpr uint8_t kValues[3][5] = {
      {0x00, 0x00, 0x03, 0x10, 0x00}, {0x22, 0x19, 0x11, 0x50, 0x00}, {0x33, 0x2E, 0x18, 0x10, 0x00}};
  const uint8_t* v = kValues[mode];
  return {Br(0, 0x03, v[0]), Br(0, 0x04, v[1]), Br(0, 0x05, v[2]),
          Br(0, 0x06, v[3]), Br(0, 0x07, v[4]), B(0x2000, mode)};
}

// The frame memory of w x h: a slot F = P (x 2 at 12 bits) + 4096 bytes,
// D = 512,000,000 / F - 1 slots (0 in real time), the memory D x F, as one
// pair list; then the rows in 1024-byte packets: R = (w mod 1024) / 16 and
// K = w / 1024 at 8 bits, (w mod 512) / 8 and w / 512 at 12; 0x5C00 =
// R x 256 + K, 0x5E00 = h x (K + 1 when R is not 0).
Rows FrameMemory(uint32_t w, uint32_t h, bool wide = false) {
  const uint32_t p = w * h, f = (wide ? 2 * p : p) + 4096, d = (512000000 / f - 1) & 0xFFFF, total = d * f;
  const uint32_t r = wide ? (w % 512) / 8 : (w % 1024) / 16, k = wide ? w / 512 : w / 1024;
  return {B(0xB600, d),           B(0xB800, f & 0xFFF8),         B(0xBA00, f >> 16),
          B(0xBC00, total),       B(0xBE00, total >> 16),        kPairs,
          B(0x5C00, r * 256 + k), B(0x5E00, h * (r ? k + 1 : k))};
}

// The window of w x h: width / 4, height, left and top as biased by mode
// (x + 92, 48, 32 over 4; y + 40, 14, 14), then its frame memory.
Rows Window(uint32_t w, uint32_t h, uint32_t left, uint32_t top, bool wide = false) {
  return Join<Row>({{B(0xA200, w / 4), B(0xA400, h), B(0xA600, left), B(0xA800, top)}, FrameMemory(w, h, wide)});
}

// The bandwidth's frame memory, line length and the pace word 0xEC28 (1500
// fast at 12 bits, 2 fast at 8, 31000 and 13000 on USB 2.0).
Rows Line(uint32_t w, uint32_t h, uint32_t line, uint32_t pace, bool wide = false) {
  return Join<Row>({FrameMemory(w, h, wide), {B(0x8000, line), B(0xEC28, pace)}});
}

// One exposure as one pair list: shutter S on the sensor, frame V (0x4000
// high, 0x5000 low), exposure ticks T (0xEC05, 0xEC06), the shutter's
// clocks line x S (0xEC30, 0xEC31) and the shortest frame's clocks M in
// 0xEC24 (bits 32-47), 0xEC26 (16-31) and 0xEC25 (0-15).
Rows Exposure(uint32_t s, uint32_t v, uint32_t t, uint32_t line, uint64_t m) {
  const uint32_t sc = line * s;
  return {Br(0, 0x0B, s & 0xFF),        Br(0, 0x0C, (s >> 8) & 0xFF),
          B(0x4000, v >> 16),           B(0x5000, v),
          B(0xEC05, t >> 16),           B(0xEC06, t),
          B(0xEC30, sc >> 16),          B(0xEC31, sc),
          B(0xEC24, uint32_t(m >> 32)), B(0xEC26, uint32_t(m >> 16)),
          B(0xEC25, uint32_t(m)),       kPairs};
}

// The sensor restarted with the waits of the start-up (5 and 25 ms) or of
// the still switch (10 and 30 ms), run, the output running.
Rows Restart(uint16_t first, uint16_t second) {
  return {Br(0, 0x00, 0x02), P(first), Br(0, 0x00, 0x00), P(second), Br(0, 0x01, 0x11), B(0x0A00, 0xFFFF)};
}

// The gain of 100 %: code 0.
const Rows kGain100 = {Br(0, 0x09, 0x00), Br(0, 0x0A, 0x00), kPairs};

constexpr Step FocusMove(int64_t value) { return {Op::FocusMove, value}; }
constexpr Step MotorNumber(int64_t value) { return {Op::MotorNumber, value}; }
constexpr Step MotorPos(int64_t index, int64_t position) { return {Op::MotorPos, index, position}; }

const bool kCases = AddCases({
    // Started in mode 2 (1824 x 1216): the frame output held behind list
    // A, the depth flag, the mode's readout, its whole window (left 32 / 4 =
    // 8, top 14) and frame memory (F = 2,222,080, D = 229; R = 50, K = 1),
    // the bandwidth's line 220 and pace 2; the exposure and gain; list B,
    // the restart, 0xB900 = 1, 0xC900 = 0, the processor, the stream.
    {kSuite,
     "StartUpBinnedBy3",
     {On(kKpf, {Open(), Size(2)},
         {{"start-up",
           {Start(2)},
           Join<Row>({{B(0xE000, 0), B(0x0A00, 0)},
                      kListA,
                      {B(0x0200, 0)},
                      ModeRows(2),
                      Window(1824, 1216, 8, 14),
                      Line(1824, 1216, 220, 2),
                      {kU},
                      kListB,
                      Restart(5, 25),
                      {B(0xB900, 1), B(0xC900, 0), kU, B(0xEE00, 1)}}),
           Match::Within}})}},
    // Mode 0 at 12 bits: the depth flag 1, the whole 5440 x 3648 (left 92 /
    // 4 = 23, top 40; R = 40, K = 10: 0x5C00 = 0x280A, 0x5E00 = 11 x 3648 =
    // 40,128), the line 1380 and pace 1500. Mode 1 at 8 bits: left 12, top
    // 14, the line 270.
    {kSuite,
     "StartUpModes",
     {On(kKpf, {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12)},
         {{"full at 12 bits",
           {Start(0)},
           Join<Row>(
               {{B(0x0200, 1)}, ModeRows(0), Window(5440, 3648, 23, 40, true), Line(5440, 3648, 1380, 1500, true)}),
           Match::Within}}),
      On(kKpf, {Open(), Size(1)},
         {{"binned by 2",
           {Start(1)},
           Join<Row>({ModeRows(1), Window(2736, 1824, 12, 14), Line(2736, 1824, 270, 2)}),
           Match::Within}})}},
    // The first failing write of the start-up ends it with its failure (a
    // failed transfer is not in the transcript).
    {kSuite,
     "StartUpFailures",
     {On(kKpf, {Open(), Size(2)},
         {{"hold fails", {FailWrites(0x0A00, 1), Returns(kFailed, Start(2))}, {B(0xE000, 0)}, Match::Ending}}),
      On(kKpf, {Open(), Size(2)},
         {{"depth fails", {FailWrites(0x0200, 1), Returns(kFailed, Start(2))}, {Br(0, 0x02, 0x00)}, Match::Ending}}),
      On(kKpf, {Open(), Size(2)},
         {{"list B fails",
           {FailWrites(0xB900, 1), Returns(kFailed, Start(2))},
           {Br(0, 0x01, 0x11), B(0x0A00, 0xFFFF)},
           Match::Ending}}),
      On(kKpf, {Open(), Size(2)},
         {{"stream fails", {FailWrites(0xEE00, 1), Returns(kFailed, Start(2))}, {B(0xC900, 0)}, Match::Within}})}},
    // Mode 2 at 50.0 frames a second (line 220, offset 135, shortest frame
    // 3744): V = 490,050,000 / (220 x 500) = 4455; M = 3744 x 220 = 823,680.
    //   53 us: T = trunc(2597.265) = 2597, L = trunc((2597.265 - 135) / 220)
    //   = 11, S = 4455 - 11 = 4444; line x S = 977,680.
    //   1 s: T = 49,005,000, L = trunc(49,004,865 / 220) = 222,749 >= V -
    //   14: V = 222,764, S = 15.
    // Mode 0 at 19.0: V = 490,050,000 / (690 x 190) = 3737, M = 3728 x 690 =
    // 2,572,320; 53 us: L = trunc(2388.265 / 690) = 3, S = 3734.
    // Limits: 490,050,000 / (3744 x 220) = 594 and 490,050,000 / (220 x
    // 65520) + 1 = 34; mode 0: 190 and 11.
    {kSuite,
     "Exposure",
     {On(kKpf, AtPrecise(2, 500),
         {{"53 us", {ExpoTime(53)}, Exposure(4444, 4455, 2597, 220, 823680)},
          {"1 s", {ExpoTime(1000000)}, Exposure(15, 222764, 49005000, 220, 823680)},
          {"limits", {MaxFrameRate(594), MinFrameRate(34)}, {}}}),
      On(kKpf, AtPrecise(0, 190),
         {{"53 us", {ExpoTime(53)}, Exposure(3734, 3737, 2597, 690, 2572320)},
          {"limits", {MaxFrameRate(190), MinFrameRate(11)}, {}}})}},
    // Gain code 2048 - 204,800 / g as one pair list, its low byte in 0:0x09,
    // bits 8-10 in 0:0x0A: 100 % 0, 150 % 683 = 0x2AB, 5000 % 2008 = 0x7D8.
    {kSuite,
     "Gain",
     {On(kKpf, StartedAt(2),
         {{"100 %", {ExpoGain(100)}, {Br(0, 0x09, 0x00), Br(0, 0x0A, 0x00), kPairs}},
          {"150 %", {ExpoGain(150)}, {Br(0, 0x09, 0xAB), Br(0, 0x0A, 0x02), kPairs}},
          {"5000 %", {ExpoGain(5000)}, {Br(0, 0x09, 0xD8), Br(0, 0x0A, 0x07), kPairs}}})}},
    // The bandwidth's line: base x 100 / share, at most 0xFFFE, even. Fast
    // link: 690 (1380 at 12 bits), 270, 220; USB 2.0: 8193, 2066, 909,
    // doubled at 12 bits; the pace word by link and width.
    {kSuite,
     "Bandwidth",
     {On(kKpf, StartedAt(2),
         {{"100 %", {Bandwidth(100, 0)}, Line(1824, 1216, 220, 2)},
          {"7 %: 3142", {Bandwidth(7, 0)}, Line(1824, 1216, 3142, 2)}}),
      On(kKpf, StartedAt(0, NX_PIXELFORMAT_RAW12),
         {{"12 bits", {Bandwidth(100, 0)}, Line(5440, 3648, 1380, 1500, true)}}),
      On(kKpfUsb2, StartedAt(0),
         {{"USB 2.0: 8193 made even", {Bandwidth(100, 0)}, Line(5440, 3648, 8194, 13000)},
          {"1 %: at most 0xFFFE", {Bandwidth(1, 0)}, Line(5440, 3648, 0xFFFE, 13000)}}),
      On(kKpfUsb2, StartedAt(1, NX_PIXELFORMAT_RAW12),
         {{"USB 2.0 at 12 bits", {Bandwidth(100, 0)}, Line(2736, 1824, 4132, 31000, true)}}),
      // With the flag the precise rate again, which sends the exposure
      // (2000 us at 50.0: L = trunc((98,010 - 135) / 220) = 444, S = 4011 =
      // 0xFAB).
      On(kKpf, AtPrecise(2, 500),
         {{"re-apply",
           {Bandwidth(100, 1)},
           Join<Row>({Line(1824, 1216, 220, 2), {Br(0, 0x0B, 0xAB), Br(0, 0x0C, 0x0F)}}),
           Match::Leading}})}},
    // The frame memory's slots: full frames of 8 bits 24, none in real time.
    {kSuite,
     "Realtime",
     {On(kKpf, StartedAt(0), {{"off", {Realtime(0)}, {B(0xB600, 24)}}, {"on", {Realtime(1)}, {B(0xB600, 0)}}})}},
    // A window of 256 x 32 in mode 1 at (96, 0): width 64, left (96 + 48) /
    // 4 = 36, top 0 + 14; in mode 0 at (160, 0): left 63, top 40. Then the
    // bandwidth again (F = 12,288, D = 41,665; R = 16, K = 0). All zero is
    // the mode's whole frame.
    {kSuite,
     "Windows",
     {On(kKpf, StartedAt(1),
         {{"mode 1",
           {WriteRoi(96, 0, 352, 32)},
           Join<Row>({Window(256, 32, 36, 14), Line(256, 32, 270, 2)}),
           Match::Leading},
          {"whole", {WriteRoi(0, 0, 0, 0)}, Window(2736, 1824, 12, 14), Match::Leading}}),
      On(kKpf, StartedAt(0), {{"mode 0", {WriteRoi(160, 0, 416, 32)}, Window(256, 32, 63, 40), Match::Leading}})}},
    // The depth switch: the flag, then the bandwidth with its re-apply.
    {kSuite,
     "HighBitDepth",
     {On(kKpf, StartedAt(2),
         {{"12 bits",
           {PixelFormat(NX_PIXELFORMAT_RAW12), HighBitDepth(1)},
           Join<Row>({{B(0x0200, 1)}, Line(1824, 1216, 220, 1500, true)}),
           Match::Leading}})}},
    // The focus drive: 0 and 1 set the direction 0xC900 (1, 0) and step
    // 0xC000 (0, 1); any other value pulses 0xC200. A failing write ends the
    // move with its failure. The motor's number 0xCD00; its position as one
    // pair list (0xCE00 index, 0xCF00 position).
    {kSuite,
     "FocusAndMotors",
     {On(kKpf, StartedAt(2),
         {{"focus 0", {FocusMove(0)}, {B(0xC900, 1), B(0xC000, 0), B(0xC000, 1)}},
          {"focus 1", {FocusMove(1)}, {B(0xC900, 0), B(0xC000, 0), B(0xC000, 1)}},
          {"focus 2 pulses", {FocusMove(2)}, {B(0xC000, 0), B(0xC200, 0), B(0xC200, 1)}},
          {"focus step fails", {FailWrites(0xC000, 1), Returns(kFailed, FocusMove(0))}, {B(0xC900, 1)}},
          {"focus pulse fails", {FailWrites(0xC200, 1), Returns(kFailed, FocusMove(7))}, {B(0xC000, 0)}},
          {"direction fails", {FailWrites(0xC900, 1), Returns(kFailed, FocusMove(1))}, {}},
          {"motor number", {MotorNumber(3)}, {B(0xCD00, 3)}},
          {"motor number fails", {FailWrites(0xCD00, 1), Returns(kFailed, MotorNumber(3))}, {}},
          {"motor position", {MotorPos(2, 500)}, {B(0xCE00, 2), B(0xCF00, 500), kPairs}}})}},
    // Capabilities: bit 0 from a version word above 263 (the simulated
    // board answers 264 in 0xFEFF at the open); neither catalogue bit 56 nor
    // a version byte of 56 here.
    {kSuite,
     "Caps",
     {On(kKpf, {Open()}, {{"264 read at the open", {ReadFpgaVersion(264), Caps(1)}, {}}}),
      On(kKpf, {Open(), FpgaVersion(263)}, {{"263", {Caps(0)}, {}}})}},
    // A still in mode 1 from mode 2: the output held, the sensor in standby
    // (0:0x00 = 0x03), the mode's program and window, its exposure and gain;
    // the gain again; then the restart with the still's waits.
    {kSuite,
     "StillSwitch",
     {On(kKpf, StartedAt(2),
         {{"into the still",
           {StillResolution(1, 1, 1)},
           Join<Row>({{B(0x0A00, 0), Br(0, 0x00, 0x03)}, ModeRows(1), Window(2736, 1824, 12, 14)}),
           Match::Leading},
          {"restarted",
           {StillResolution(2, 0, 0)},
           Join<Row>({kGain100, kGain100, Restart(10, 30)}),
           Match::Within}})}},
    // The stop holds the output.
    {kSuite, "Stop", {On(kKpf, StartedAt(2), {{"stop", {Stop()}, {B(0x0A00, 0)}}})}},
});

}  // namespace e3cmos19850kpf_writes_test
}  // namespace vantrel::test::cases
