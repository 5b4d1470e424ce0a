// The cooled 5440 x 3648 cameras' writes on the second board generation,
// read from their documentation apart from the models' code:
// ATR3CMOS19850KMA's later board (0x1445, its USB 2.0 row 0x1446) and
// ATR3CMOS19850KPA's (0x1443). Lists go out as bulk requests ('K' ends
// one); a sensor register A = V is the board record 0x1000 + (A >> 8) with
// value (A & 0xFF) << 8 | V. A started camera is at resolution 0 with 8-bit
// samples, speed 3 (line 32 + 720 = 752 on USB 3) and in video mode unless
// a case says otherwise.
#include "support/cooled_1200_rows.h"

namespace vantrel::test::cases {
namespace atr3cmos19850_r2_writes_test {
using namespace cooled1200;  // NOLINT: the shared rows

constexpr uint16_t kKma = 0x1445, kKmaU2 = 0x1446, kKpa = 0x1443;
const char kSuite[] = "Atr3cmos19850R2Writes";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
constexpr HRESULT kNotImplemented = static_cast<HRESULT>(0x80004001u);
constexpr HRESULT kInvalidArg = static_cast<HRESULT>(0x80070057u);

constexpr Row Sr(uint16_t a, uint8_t v) {
  return B(static_cast<uint16_t>(0x1000 + (a >> 8)), static_cast<uint16_t>((a & 0xFF) << 8 | v));
}
constexpr Row kBulk = {'K', 0, 0};

// Shutter bytes, then the frame length's words, in one list.
Rows Exposure(uint32_t shutter, uint32_t frame) {
  return {Sr(0x0B, shutter & 0xFF), Sr(0x0C, (shutter >> 8) & 0xFF), B(0x0500, frame >> 16), B(0x0600, frame & 0xFFFF),
          kBulk};
}

// The frame memory of w x h at 8 bits: D = w h + 4096 bytes a slot, N =
// 512,000,000 / D - 1 slots (none in real time), F = N D; C = w h / 16 + 4
// words of 16 bytes: C % 64 << 8, then C / 64 in two words.
Rows FrameMemory(uint32_t w, uint32_t h, bool realtime = false) {
  const uint32_t p = w * h, d = p + 4096, n = 512000000 / d - 1, f = n * d, c = p / 16 + 4;
  return {B(0xB600, realtime ? 0 : n),  B(0xB800, d & 0xFFF8),     B(0xBA00, d >> 16),
          B(0xBC00, f & 0xFFFF),        B(0xBE00, f >> 16),        B(0x5A00, (c % 64) << 8),
          B(0x5C00, (c / 64) & 0xFFFF), B(0x5E00, (c / 64) >> 16), kBulk};
}

// The flush toggle between host pauses.
const Rows kToggle = {P(1), B(0xB200, 1), P(1), B(0xB200, 0), P(1)};
// The stop: the long readout's register, sensor 0x08 and 0x00, no frames,
// and the list's last record: the board's 1 ms pause for a stop, a write of
// board register 0xFFFF for video; the FIFO reset and the toggle.
Rows StopPart(bool video) {
  return Join<Row>(
      {{B(0x1F03, 0), Sr(0x08, 0), Sr(0x00, 0), B(0x0100, 0), video ? B(0xFFFF, 1) : P(1), kBulk, kFifo}, kToggle});
}
// The count `n` armed after a stop of the gate and the toggle.
Rows ReArm(uint16_t n) { return Join<Row>({{B(0x0100, 0), P(1), kFifo}, kToggle, {B(0x0100, n)}}); }
// Trigger(0) of a short exposure: the stop, then the gate re-armed with 0.
Rows Stopped() { return Join<Row>({StopPart(false), ReArm(0)}); }
// Trigger(0xFFFF): the stop, video, and the gate re-armed with video.
Rows Video() { return Join<Row>({StopPart(true), {B(0x0100, 0xFFFF)}, ReArm(0xFFFF)}); }

// The window w x h at x, y, biased by mode, on a stopped gate; the frame
// memory and the line again, which the exposure follows.
Rows Window(uint16_t w, uint16_t h, uint16_t left, uint16_t top, uint16_t line) {
  return Join<Row>({Stopped(),
                    {P(1), kFifo, P(1), B(0x0800, w >> 2), B(0x0900, h), B(0x0A00, left), B(0x0B00, top), kBulk},
                    FrameMemory(w, h),
                    {B(0x0700, line)}});
}

// A temperature reading whose value is not looked at.
constexpr Step kReading = {Op::Temperature, 0, 0, 0, 0, Want::Any};

std::vector<Step> StartedAs(int64_t res, int64_t format) {
  return {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)};
}
std::vector<Step> Triggering(int64_t us) { return Join<Step>({Started(), {TriggerModeStored(1), ExportExpoTime(us)}}); }
std::vector<Case> Lists(std::vector<Case> cases) {
  for (Case& c : cases)
    for (Camera& cam : c.cameras) cam.reader = Reader::Lists;
  return cases;
}

// The start-up at resolution 0: the gate closed, the sensor's 27 set-up
// rows, its output, the sample width, levels and window rows cleared, its
// restart with the board's pauses, the gate open; the readout program of
// mode 0 (board mode 0); the whole window (0x0A00 = 92 >> 2 = 23, 0x0B00 =
// 41) with its frame memory and line; the start (a request of its own) and
// the long readout's timer; video.
const Rows kStartUp = Join<Row>({
    {B(0x0100, 0),
     Sr(0x58, 0x37),
     Sr(0x5A, 0x2B),
     Sr(0x312, 0x11),
     Sr(0x355, 0x00),
     Sr(0x381, 0x00),
     Sr(0x52E, 0x02),
     Sr(0x530, 0x0B),
     Sr(0x531, 0x0B),
     Sr(0x532, 0x0B),
     Sr(0x533, 0x0B),
     Sr(0x534, 0x0B),
     Sr(0x535, 0x0B),
     Sr(0x53F, 0x1D),
     Sr(0x541, 0x1D),
     Sr(0x545, 0x00),
     Sr(0x549, 0x02),
     Sr(0x54B, 0x00),
     Sr(0x555, 0x02),
     Sr(0x563, 0x05),
     Sr(0x5A4, 0x00),
     Sr(0x5A5, 0x07),
     Sr(0x5AA, 0x00),
     Sr(0x5D1, 0x16),
     Sr(0x5D2, 0x15),
     Sr(0x5D3, 0x14),
     Sr(0x65C, 0x01),
     Sr(0x65E, 0x01),
     Sr(0x02, 0x00),
     B(0x0200, 0),
     Sr(0x08, 0x00),
     Sr(0x0D, 0x00),
     Sr(0x0E, 0x00),
     Sr(0x0F, 0x00),
     Sr(0x10, 0x00),
     Sr(0x11, 0x00),
     Sr(0x1A, 0x01),
     Sr(0x45, 0x01),
     Sr(0x6F, 0x00),
     Sr(0x70, 0x00),
     Sr(0x71, 0x00),
     Sr(0x72, 0x00),
     Sr(0x00, 0x02),
     P(5),
     Sr(0x00, 0x00),
     P(25),
     Sr(0x01, 0x11),
     B(0x0100, 0xFFFF),
     kBulk,
     Sr(0x03, 0x00),
     Sr(0x04, 0x00),
     Sr(0x05, 0x03),
     Sr(0x06, 0x10),
     Sr(0x07, 0x00),
     B(0x0400, 0),
     B(0x0200, 0),
     kBulk},
    Window(5440, 3648, 23, 41, 752),
    {kAny, B(0xEE00, 1), B(0x1F09, 1)},
    Video(),
});

const bool kCases = AddCases(Lists({
    {kSuite, "StartUp", {StartUp(kKma, kStartUp)}},
    // Lines of 49 MHz: n = (t x 49 + L / 2) / L, at least 4 (8 in mode
    // 1); the frame the window's height + 80 in full (2240, 3713, 3744 by
    // mode) unless n needs more (n + 15, shutter 15).
    {kSuite,
     "Exposure",
     {// 1000 us: (49,000 + 376) / 752 = 65 lines: frame 3728, shutter 3663.
      {kKma, Started(), {{"1000 us", {ExpoTime(1000)}, Exposure(3663, 3728)}}},
      // 6 s: (294,000,000 + 376) / 752 = 390,957 lines: frame 390,972.
      {kKma, Started(), {{"6 s", {ExpoTime(6000000)}, Exposure(15, 390972)}}},
      // Mode 1, L = 520: 50 us is (2450 + 260) / 520 = 5 lines, raised to
      // 8: frame 2240, shutter 2232.
      {kKma, Started(1), {{"fewest in mode 1", {ExpoTime(50)}, Exposure(2232, 2240)}}},
      // Mode 3, L = 200: 10 us is (490 + 100) / 200 = 2 lines, raised to
      // 4 only: frame 3744, shutter 3740.
      {kKma, Started(3), {{"fewest in mode 3", {ExpoTime(10)}, Exposure(3740, 3744)}}}}},
    // code = 2048 - 204800 / g: 0x09 its low byte, 0x0A its bits 8 to 10.
    {kSuite,
     "Gain",
     {{kKma,
       Started(),
       {{"100 %", {ExpoGain(100)}, {Sr(0x09, 0), Sr(0x0A, 0), kBulk}},
        {"200 %", {ExpoGain(200)}, {Sr(0x09, 0), Sr(0x0A, 4), kBulk}},
        {"5000 %", {ExpoGain(5000)}, {Sr(0x09, 0xD8), Sr(0x0A, 7), kBulk}}}}}},
    // The frame memory of the window first (the whole frame: D =
    // 19,849,216, N = 24, F = 476,381,184 = 7269 << 16; C = 1,240,324:
    // 0x0400, 19,380, 0), then the line: in full resolution 32 + the
    // window's share of the speed's base, at least 720 (7200 on USB 2.0).
    {kSuite,
     "Speed",
     {{kKma,
       Started(),
       {{"whole frame", {SetSpeed(0)}, Join<Row>({FrameMemory(5440, 3648), {B(0x0700, 2192)}})},
        {"real time",
         {Realtime(1), SetSpeed(3)},
         Join<Row>({{B(0xB600, 0)}, FrameMemory(5440, 3648, true), {B(0x0700, 752)}})},
        {"frame memory again", {Realtime(0)}, {B(0xB600, 24)}}}},
      SpeedWrites(kKmaU2, 0, NX_PIXELFORMAT_RAW8, 0, Join<Row>({FrameMemory(5440, 3648), {B(0x0700, 21632)}})),
      {kKma, StartedAs(2, NX_PIXELFORMAT_RAW12), {{"binned at 12 bits", {SetSpeed(2)}, {B(0x0700, 630)}, Match::Last}}},
      {kKpa, Started(1), {{"crop", {SetSpeed(1)}, {B(0x0700, 1040)}, Match::Last}}}}},
    // Full resolution: the board's crop at (x + 92) >> 2, y + 41; a 256 x
    // 32 window's line 32 + 33 raised to 720; its memory D = 12,288, N =
    // 41,665, F = 511,979,520 (7812 << 16 | 12,288), C = 516; video again.
    // In trigger mode the gate stays stopped until the next trigger. Mode
    // 1: x + 100, y + 15.
    {kSuite,
     "Windows",
     {{kKma,
       Started(),
       {{"region",
         {WriteRoi(96, 104, 352, 136)},
         Join<Row>({Window(256, 32, 47, 145, 720), {kAny}, Video()}),
         Match::FromFirst}}},
      {kKma,
       Join<Step>({Started(), {TriggerModeStored(1)}}),
       {{"gate stays stopped", {WriteRoi(0, 0, 0, 0)}, {B(0x0100, 0)}, Match::Last}}},
      {kKma,
       Started(1),
       {{"crop", {WriteRoi(96, 100, 352, 132)}, {B(0x0A00, 49), B(0x0B00, 115), kBulk}, Match::Within}}}}},
    // Above 5 s a single frame arms the long readout (arm list, FIFO
    // reset, run list); other counts are not served; a stop writes the
    // stop alone; a short frame after a long one ends the readout first.
    {kSuite,
     "Triggers",
     {{kKma,
       Triggering(6000000),
       {{"long", {Trigger(1)}, {Sr(0x08, 0),  B(0x1F09, 0),   B(0x0100, 0), B(0x0100, 1), P(10), B(0x0100, 0),
                                P(1),         B(0x1F09, 1),   kBulk,        kFifo,        P(1),  Sr(0x08, 1),
                                B(0x1F03, 1), B(0xB200, 1),   P(1),         B(0xB200, 0), P(1),  B(0x0100, 1),
                                P(10),        Sr(0x00, 0x10), B(0x1F03, 1), kBulk}},
        {"short after long",
         {ExportExpoTime(1000000), Clear(), Trigger(1)},
         Join<Row>({{B(0x1F03, 0), Sr(0x08, 0), Sr(0x00, 0)}, ReArm(1)})}}},
      {kKma,
       Triggering(6000000),
       {{"three frames refused", {Returns(kInvalidArg, Trigger(3))}, {}}, {"stop", {Trigger(0)}, StopPart(false)}}},
      {kKma,
       Triggering(1000000),
       {{"stop", {Trigger(0)}, Stopped()}, {"5 s", {ExportExpoTime(5000000), Clear(), Trigger(2)}, ReArm(2)}}},
      // The switch to video: the video trigger, 20 ms, the FIFO reset, 30 ms.
      {kKma, Triggering(1000000), {{"video mode", {TriggerMode(0)}, Join<Row>({Video(), {P(20), kFifo, P(30)}})}}}}},
    // Bit depth. The monochrome camera: the flush toggle around a FIFO
    // reset, the readout's three sensor rows in full resolution only, the
    // flag as given. The colour camera: the flag as the format has it, the
    // speed, and its window again where it was, then video again.
    {kSuite,
     "BitDepth",
     {{kKma,
       Started(),
       {{"full",
         {HighBitDepth(1)},
         {B(0xB200, 1), P(1), kFifo, P(1), Sr(0x05, 0x01), Sr(0x06, 0x20), Sr(0x07, 0x50), kBulk, B(0x0200, 1),
          B(0xB200, 0)}}}},
      {kKma, Started(1), {{"crop", {HighBitDepth(1)}, {B(0xB200, 1), P(1), kFifo, P(1), B(0x0200, 1), B(0xB200, 0)}}}},
      {kKpa,
       Started(),
       {{"redrawn",
         {WriteRoi(96, 104, 352, 136), Clear(), HighBitDepth(1)},
         Join<Row>({{B(0xB200, 1), P(1), kFifo, P(1), B(0x0200, 0)},
                    FrameMemory(256, 32),
                    {B(0x0700, 720), kAny, B(0xB200, 0)},
                    Window(256, 32, 47, 145, 720),
                    {kAny},
                    Video()}),
         Match::FromFirst}}}}},
    // Black level b = v >> 2 at high bit depth, else v << 2, to sensor 0x45.
    {kSuite,
     "BlackLevel",
     {{kKma, Started(), {{"8 bits", {BlackLevel(16)}, {Sr(0x45, 0x40)}}}},
      {kKma, StartedAs(0, NX_PIXELFORMAT_RAW12), {{"12 bits", {BlackLevel(256)}, {Sr(0x45, 0x40)}}}}}},
    // The cooler block: the power word 0x4200, the fan, drive and limit
    // before power; off, 0x4500. The fan alone on; off, the block down.
    // The heater's power by level (350, 250, 150, 0; 350 above 4) before
    // its switch. A failing write of a switch is reported: the TEC stays
    // unpowered (the temperature's latch is written) and a heater whose
    // switch-off failed is not reported off.
    {kSuite,
     "Cooling",
     {{kKma,
       Started(),
       {{"tec on", {Tec(1)}, {B(0x4200, 0), B(0x4900, 0), B(0x4400, 0), B(0x4800, 0x30), B(0x4200, 1)}},
        {"target", {TecTarget(-100)}, {P(20), B(0x4300, 0xFF9C)}},
        {"minus 20", {SetRegister(0x4000, 0xFF38), Temperature(-200)}, {}, Match::Leading},
        {"tec off", {Tec(0)}, {B(0x4200, 0), B(0x4500, 0)}},
        {"tec drive fails", {FailWrites(0x4400, 1), Returns(kFailed, Tec(1))}, {B(0x4200, 0), B(0x4900, 0)}},
        {"unpowered", {kReading}, {B(0x4000, 0), P(1), B(0x4000, 0), P(1)}, Match::Leading},
        {"fan on", {Fan(1)}, {B(0x4900, 0)}},
        {"fan off", {Fan(0)}, {B(0x4200, 0), B(0x4A00, 0), B(0x4500, 0)}},
        {"heat 1", {Heat(1)}, {B(0x4E00, 350), B(0x4D00, 1)}},
        {"heat 4", {Heat(4)}, {B(0x4E00, 0), B(0x4D00, 1)}},
        {"heat 9", {Heat(9)}, {B(0x4E00, 350), B(0x4D00, 1)}},
        {"heat off", {Heat(0)}, {B(0x4D00, 0)}},
        {"heat off fails", {FailWrites(0x4D00, 1), Returns(kFailed, Heat(0))}, {}}}}}},
    // The status light in 0x2000: 1 on, 2 refused, else off; the tail light
    // the same.
    {kSuite,
     "Lights",
     {{kKma,
       Started(),
       {{"on", {LedState(0, 1, 0)}, {B(0x2000, 1)}},
        {"refused", {Returns(kNotImplemented, LedState(0, 2, 0))}, {}},
        {"off", {LedState(0, 3, 0)}, {B(0x2000, 0)}},
        {"tail", {TailLight(1)}, {B(0x2000, 1)}}}}}},
    // The monochrome camera answers the version word of its open; the
    // colour one reads 0xFE00 again.
    {kSuite,
     "FpgaVersion",
     {{kKma, Started(), {{"stored", {SetRegister(0xFE00, 0x0123), ReadFpgaVersion(0x0420)}, {}}}},
      // The capability bits: 0x4001, and the tail light (0x10) from
      // version word 0x420.
      {kKpa, Started(), {{"caps", {Caps(0x4011)}, {}}}},
      {kKpa, Started(), {{"read", {SetRegister(0xFE00, 0x0123), ReadFpgaVersion(0x0123)}, {}, Match::Leading}}}}},
    {kSuite, "Standby", {{kKma, Started(), {{"stop", {Stop()}, {B(0x0100, 0)}, Match::Ending}}}}},
}));

// Edges to multiples of 16 (left and top down, right and bottom up); an
// empty rectangle is the current row's whole frame; a window grows to 256 x
// 32 toward the larger margin, in every mode.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kKma, 0, {0, 0, 0, 0}, {0, 0, 5440, 3648}},
                                    {kKma, 2, {0, 0, 0, 0}, {0, 0, 2736, 1824}},
                                    {kKma, 0, {0, 0, 100, 10}, {0, 0, 256, 32}},
                                    {kKma, 1, {0, 0, 100, 10}, {0, 0, 256, 32}},
                                    {kKma, 3, {0, 0, 100, 10}, {0, 0, 256, 32}},
                                    {kKma, 0, {103, 5, 201, 99}, {96, 0, 352, 112}},
                                    {kKma, 0, {5400, 3630, 5440, 3648}, {5184, 3616, 5440, 3648}}}}});

}  // namespace atr3cmos19850_r2_writes_test
}  // namespace vantrel::test::cases
