// ITCMOS05010KPC's writes read from its documentation, apart from the
// model's code: 'B' a board register written alone or as a pair of a list
// (a sensor register R = v through the bridge is board 0x1000 | R >> 8 =
// (R & 0xFF) << 8 | v), 'K' the end of a pair list, 'L' a step of the
// legacy initialisation, 'R' the FIFO reset, 'P' a wait. On a started
// camera of the USB 3 row, 8-bit samples, the full resolution 2448 x 2048,
// video mode, at 100 % bandwidth and the precise rate 10 frames a second,
// unless a case says otherwise.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace itcmos05010kpc_writes_test {

constexpr uint16_t kKpc = 0x131A, kKpcUsb2 = 0x131B;
const char kSuite[] = "Itcmos05010kpcWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
// Sensor register `reg` = `value` through the bridge.
constexpr Row S(uint16_t reg, uint32_t value) {
  return {'B', static_cast<uint16_t>(0x1000 | reg >> 8), static_cast<uint16_t>((reg & 0xFF) << 8 | (value & 0xFF))};
}
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row L(uint16_t step) { return {'L', 0, step}; }
constexpr Row kList = {'K', 0, 0}, kFifo = {'R', 0, 0};
const Rows kFlush = {B(0xB200, 1), P(1), kFifo, P(30), B(0xB200, 0)};
const Rows kPulse = {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0)};

std::vector<Step> StartedAt(int64_t res, int64_t rate = 100) {
  return {Open(), Size(res), Start(res), Bandwidth(100, 0), Option(NX_OPTION_PRECISE_FRAMERATE, rate)};
}
std::vector<Step> Started10() { return StartedAt(0); }
std::vector<Step> Started12() {
  return {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Start(0), Bandwidth(100, 0)};
}
// The rows without their waits: a check of the last rows counts rows only.
Rows Unpaused(Rows rows) {
  Rows out;
  for (const Row& r : rows)
    if (r.kind != 'P') out.push_back(r);
  return out;
}
Camera Pairs(uint16_t product, std::vector<Step> setup, std::vector<Check> checks) {
  return {product, std::move(setup), std::move(checks), Reader::Pairs};
}

// The frame memory of w x h frames in 16-bit units: U = w x h (high bit
// depth) or w x h / 2, and 2056; d = 256,000,000 / U - 1; the table
// (0xB600, d), (0xB800, U & 0xFFF8), (0xBA00, U >> 16), (0xBC00, 0xBE00:
// d x U). Then the packets: r = (w >> 4) & 0x3F, q = w >> 10 (high bit
// depth (w >> 3) & 0x3F and w >> 9): 0x5C00 = r x 256 + q, 0x5E00 = h x
// (q + 1 when r is not 0).
Rows Memory(uint32_t w, uint32_t h, bool wide = false) {
  const uint32_t units = (wide ? w * h : w * h / 2) + 2056, d = 256000000 / units - 1, all = d * units;
  const uint32_t r = wide ? (w >> 3) & 0x3F : (w >> 4) & 0x3F, q = wide ? w >> 9 : w >> 10;
  return {B(0xB600, d),         B(0xB800, units & 0xFFF8), B(0xBA00, units >> 16),        B(0xBC00, all & 0xFFFF),
          B(0xBE00, all >> 16), B(0x5C00, r * 256 + q),    B(0x5E00, h * (r ? q + 1 : q))};
}

// The full resolution's window w x h from (x, y): the sensor's start and a
// size of w + 20 by h + 10, the board's w / 4, h, 0, 6, one table; the
// frame memory, the flush.
Rows FullWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y, bool wide = false) {
  const uint32_t cw = w + 20, ch = h + 10;
  return Join<Row>({{S(0x0510, x & 0xFF), S(0x0511, (x >> 8) & 0x1F), S(0x0512, y & 0xFF), S(0x0513, (y >> 8) & 0x0F),
                     S(0x0514, cw & 0xFF), S(0x0515, (cw >> 8) & 0x1F), S(0x0516, ch & 0xFF),
                     S(0x0517, (ch >> 8) & 0x0F), B(0xA200, w / 4), B(0xA400, h), B(0xA600, 0), B(0xA800, 6)},
                    Memory(w, h, wide),
                    kFlush});
}
// Binned: the board's crop w / 4, h, x / 4, y + 6 alone.
Rows BinnedWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
  return Join<Row>({{B(0xA200, w / 4), B(0xA400, h), B(0xA600, x / 4), B(0xA800, y + 6)}, Memory(w, h), kFlush});
}

// The line length L under the hold 02:08 (02:14 low byte, 02:15 high),
// then 0xEC28 = 900 on the fast link, 9000 on USB 2.0; one table.
Rows Line(uint32_t line, bool fast = true) {
  return {S(0x0208, 1), S(0x0214, line & 0xFF), S(0x0215, (line >> 8) & 0xFF), S(0x0208, 0),
          B(0xEC28, fast ? 900 : 9000)};
}

// One exposure, a list of 17 pairs: under the hold SHS (02:8D, 20 bits) and
// VMAX (02:10, 20 bits); the board's ticks E = (t - 14) x 50, the fixed
// 700, the read-out F = trunc(L x frameLines x 50 / 74.25), the loop period
// Q = (10,000,000 / precise) x 50, SHS again. Then the two I/O times as
// single writes, high word first: A (0xEC1C) and B (0xEC20).
Rows Exposure(uint32_t shs, uint32_t vmax, uint32_t e, uint32_t f, uint32_t q, uint32_t a, uint32_t b) {
  return {S(0x0208, 1),
          S(0x028D, shs),
          S(0x028E, shs >> 8),
          S(0x028F, (shs >> 16) & 0x0F),
          S(0x0210, vmax),
          S(0x0211, vmax >> 8),
          S(0x0212, (vmax >> 16) & 0x0F),
          S(0x0208, 0),
          B(0xEC05, e >> 16),
          B(0xEC06, e),
          B(0xEC26, 700),
          B(0xEC24, f >> 16),
          B(0xEC25, f),
          B(0xEC35, q >> 16),
          B(0xEC36, q),
          B(0xEC30, shs >> 16),
          B(0xEC31, shs),
          kList,
          B(0xEC1C, a >> 16),
          B(0xEC1D, a),
          B(0xEC20, b >> 16),
          B(0xEC21, b)};
}
// At line 996 and 10 frames a second: VMAX = 742,500,000 / (996 x 100) =
// 7454; F = trunc(996 x 2108 x 50 / 74.25) = 1,413,850; Q = 100,000 x 50.
constexpr uint32_t kVmax = 7454, kReadout = 1413850, kLoop = 5000000;

// The gain code C = trunc(200 x log10(g / 100)) under the hold: 04:04 its
// low byte, 04:05 its bit 8; one list.
Rows Gain(uint32_t code) {
  return {S(0x0208, 1), S(0x0404, code & 0xFF), S(0x0405, (code >> 8) & 1), S(0x0208, 0), kList};
}

// The sensor's trigger switch m, one table: 02:0A = 1, standby, 02:0B =
// 02:AE = m, operating, 5 ms, 02:0A = 0, the board's 0xEC00 = m.
Rows SensorTrigger(uint16_t m) {
  return {S(0x020A, 1), S(0x0200, 1), S(0x020B, m), S(0x02AE, m), S(0x0200, 0), P(5), S(0x020A, 0), B(0xEC00, m)};
}

// The start-up: (after 50 ms) standby, the bit depth; the clock table and 10 ms;
// the set-up program's known pairs (194 in all: its first three, its last
// two); the 11 set-up pairs; the readout mode's writes (0x2000 = binned,
// 05:00 = 0 binned or 3, 02:0D = 0x11 binned or 0); the resolution's
// window; operating, 25 ms, 02:0A = 0; the board's ISP (Bayer 4, demosaic
// 2); 0x4200 = 14 and the stream on; `armed` in trigger mode; the flush.
Rows StartUpRows(bool binned, bool wide, const Rows& armed = {}) {
  return Join<Row>({{S(0x0200, 1),
                     B(0x0200, wide ? 1 : 0),
                     S(0x0289, 0x16),
                     S(0x028A, 0x00),
                     S(0x028B, 0x16),
                     S(0x028C, 0x00),
                     P(10),
                     S(0x0201, 0xD0),
                     S(0x0202, 0xAA),
                     S(0x0F02, 0x6E),
                     S(0x0FE7, 0x01),
                     S(0x03EA, 0x00),
                     S(0x020B, 0x00),
                     S(0x020D, 0x00),
                     S(0x020E, 0x01),
                     S(0x0219, 0x00),
                     S(0x029E, 0x08),
                     S(0x02A0, 0x04),
                     S(0x0454, 0x10),
                     S(0x0455, 0x00),
                     S(0x0412, 0x08),
                     S(0x0236, 0xC0),
                     S(0x02AF, 0x0E),
                     B(0x2000, binned ? 1 : 0),
                     S(0x0500, binned ? 0x00 : 0x03),
                     S(0x020D, binned ? 0x11 : 0x00)},
                    binned ? BinnedWindow(1216, 1018, 0, 0) : FullWindow(2448, 2048, 0, 0, wide),
                    {S(0x0200, 0), P(25), S(0x020A, 0), B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4), B(0xF600, 2),
                     B(0x4200, 14), B(0xEE00, 1)},
                    armed,
                    kFlush});
}
Camera StartUpAt(uint16_t product, int64_t res, std::vector<Step> before, Rows rows) {
  std::vector<Step> setup = Join<Step>({{Open(), Size(res)}, std::move(before)});
  return Pairs(product, std::move(setup), {{"start-up", {Start(res)}, std::move(rows), Match::FromFirst}});
}

// CalcDenoiseTable of strength 0 sets only K[0] = M[0] = 15; the strength
// goes last.
const Rows kDenoiseOff = {B(0xA000, 15), B(0x4600, 0), B(0x4800, 0), B(0x5200, 0), B(0x5400, 0),  B(0x5600, 0),
                          B(0x5800, 0),  B(0x5A00, 0), B(0xC000, 0), B(0xC200, 0), B(0xC400, 0),  B(0xC600, 0),
                          B(0xC800, 0),  B(0xCA00, 0), B(0xCC00, 0), B(0xCE00, 0), B(0xD000, 0),  B(0xD200, 0),
                          B(0x8200, 0),  B(0x8400, 0), B(0x8600, 0), B(0xDA00, 0), B(0xDC00, 15), B(0xDE00, 0),
                          B(0xF000, 0),  B(0x8800, 0), B(0x8A00, 0), B(0x8C00, 0), B(0x9400, 0),  kList};

// clang-format off
const bool kCases = AddCases({
    {kSuite, "StartUp",
     {// The whole frame: crop 2468 x 2058; U = 2,506,752 + 2056 = 2,508,808,
      // d = 101; r = 25, q = 2: 0x1902, 3 x 2048.
      StartUpAt(kKpc, 0, {}, StartUpRows(false, false)),
      // At 12 bits: U = 5,013,504 + 2056, d = 50; r = 50, q = 4: 0x3204, 5 x 2048.
      StartUpAt(kKpc, 0, {Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12)}, StartUpRows(false, true)),
      // Binned 1216 x 1018: U = 618,944 + 2056 = 621,000, d = 411; r = 12, q = 1.
      StartUpAt(kKpc, 1, {}, StartUpRows(true, false)),
      // In trigger mode the sensor is switched (software source 5 kept) before the flush.
      StartUpAt(kKpc, 0, {TriggerModeStored(1)},
                StartUpRows(false, false, Join<Row>({SensorTrigger(1), {B(0xEC01, 5)}})))}},
    {kSuite, "Exposure",
     {Pairs(kKpc, Started10(),
       {// 2000 us: E = 1986 x 50 = 99,300; lines = floor(1986 x 74.25 / 996
        // + 0.5) = 148 < 7454 - 15: SHS = 7306. A: h = trunc(7310 x 996 /
        // 74.25) = 98,057 us, (h - 0) x 50; B: 0 below the frame's 99,989 us.
        {"2000 us", {ExpoTime(2000)}, Exposure(7306, kVmax, 99300, kReadout, kLoop, 4902850, 0)},
        // 15 s: lines = 1,118,222 reach 0xFFFF0: VMAX = 0xFFFFF, SHS = 10;
        // A: trunc(14 x 996 / 74.25) = 187 us, 9350 ticks.
        {"15 s", {ExpoTime(15000000)}, Exposure(10, 0xFFFFF, 749999300, kReadout, kLoop, 9350, 0)},
        // I/O times at or beyond the shutter time (A: 1 tick) and the frame
        // time (B: 99,989 - 1 us, 4,999,400 ticks).
        {"I/O times beyond", {StrobeDelay(0, 100000), StrobeDelay(1, 200000), ExpoTime(2000)},
         Exposure(7306, kVmax, 99300, kReadout, kLoop, 1, 4999400), Match::Ending},
        // A failed list (sent twice by the transport) is the exposure's
        // result; the I/O times are not sent (A would be 0x4A high).
        {"failed list", {FailWrites(0, 2), Returns(kFailed, ExpoTime(2000))}, {B(0xEC1C, 0)}, Match::Last}}),
      // In trigger mode the I/O times go as set: 1000 us each, 50,000 ticks.
      Pairs(kKpc, Join<Step>({Started10(), {TriggerModeStored(1), StrobeDelay(0, 1000), StrobeDelay(1, 1000)}}),
       {{"triggered", {ExpoTime(2000)}, Exposure(7306, kVmax, 99300, kReadout, kLoop, 50000, 50000)}}),
      // Binned at line 792: VMAX = 742,500,000 / 79,200 = 9375; lines =
      // floor(1986 x 74.25 / 792 + 0.5) = 186, SHS = 9189; F = trunc(792 x
      // 1080 x 50 / 74.25) = 576,000; A: trunc(9193 x 792 / 74.25) = 98,058 us.
      Pairs(kKpc, StartedAt(1),
       {{"binned 2000 us", {ExpoTime(2000)}, Exposure(9189, 9375, 99300, 576000, kLoop, 4902900, 0)}})}},
    {kSuite, "Bandwidth",
     {// The shortest frame 2048 + 46 lines; the memory of the window, then
      // L = base x 100 / p (odd raised by one, at most 0xFFFE).
      Pairs(kKpc, Started10(),
       {// 742,500,000 / (2094 x 996) = 356.
        {"100 %", {Bandwidth(100, 0), MaxFrameRate(356)}, Join<Row>({Memory(2448, 2048), Line(996)})},
        {"1 %", {Bandwidth(1, 0)}, Join<Row>({Memory(2448, 2048), Line(0xFFFE)})},
        // 99,600 / 13 = 7661, odd: 7662.
        {"13 %", {Bandwidth(13, 0)}, Join<Row>({Memory(2448, 2048), Line(7662)})},
        // 742,500,000 / (996 x 0xFFFFE) + 1.
        {"minimum rate", {MinFrameRate(1)}, {}}}),
      // In trigger mode: 10,000,000 / (2108 x 996 / 74.25 + 1) = 353; the
      // slowest 10,000,000 / (996 x 882.63 + 15,000,000) = 0.
      Pairs(kKpc, Join<Step>({Started10(), {TriggerModeStored(1)}}),
       {{"triggered rates", {MaxFrameRate(353), MinFrameRate(0)}, {}}}),
      // Binned on the fast link: 792; 742,500,000 / (1070 x 792) = 876.
      Pairs(kKpc, StartedAt(1),
       {{"binned", {Bandwidth(100, 0), MaxFrameRate(876)}, Join<Row>({Memory(1216, 1018), Line(792)})}}),
      // USB 2.0: 5200, doubled at 12 bits; 0xEC28 = 9000 (at 5 frames a
      // second, below its fastest 742,500,000 / (2094 x 5200) = 68).
      Pairs(kKpcUsb2, StartedAt(0, 50),
       {{"100 %", {Bandwidth(100, 0)}, Join<Row>({Memory(2448, 2048), Line(5200, false)})}}),
      Pairs(kKpcUsb2, Started12(),
       {{"100 % at 12 bits", {Bandwidth(100, 0)}, Join<Row>({Memory(2448, 2048, true), Line(10400, false)})}})}},
    {kSuite, "SampleWidth",
     {// The frame memory held, the FIFO reset, the bit depth, the bandwidth
      // again (its precise rate too), the strobe lowered; no legacy steps.
      Pairs(kKpc, Started12(),
       {{"12 bits", {HighBitDepth(1)},
         Join<Row>({{B(0xB200, 1), P(1), kFifo, P(1), B(0x0200, 1)}, Memory(2448, 2048, true), Line(996)}),
         Match::Leading},
        {"strobe lowered", {HighBitDepth(1)}, {B(0xB200, 0)}, Match::Ending}})}},
    {kSuite, "GainAndSequencer",
     {Pairs(kKpc, Started10(),
       {{"100 %", {ExpoGain(100)}, Gain(0)},
        {"200 %", {ExpoGain(200)}, Gain(60)},
        // 339 = 0x153: 0x1004 values 0x0453 and 0x0501.
        {"5000 %", {ExpoGain(5000)}, Gain(339)},
        // The index, then the code + 1, single writes.
        {"sequencer gain", {SequencerGain(1, 200)}, {B(0xEC52, 1), B(0xEC40, 61)}},
        // (2000 - 14) x 50 = 99,300 = 0x1_83E4, one table.
        {"sequencer time", {SequencerExpoTime(2, 2000)}, {B(0xEC52, 2), B(0xEC41, 1), B(0xEC42, 0x83E4)}},
        {"sequencer on", {SequencerMode(1)}, {B(0xEC50, 1)}}})}},
    {kSuite, "Windows",
     {Pairs(kKpc, Started10(),
       {// Full resolution: the sensor's rows count from the bottom edge, y =
        // 2048 - 1024 (256 x 32: U = 4096 + 2056, d = 41,611; r = 16: 0x1000, 32).
        {"bottom at 1024", {WriteRoi(0, 992, 256, 1024)},
         Join<Row>({FullWindow(256, 32, 0, 1024), Memory(256, 32), Line(996)}), Match::Leading},
        {"whole", {WriteRoi(0, 0, 0, 0)},
         Join<Row>({FullWindow(2448, 2048, 0, 0), Memory(2448, 2048), Line(996)}), Match::Leading}}),
      // Binned: the board crops from the top, x in fours.
      Pairs(kKpc, StartedAt(1),
       {{"binned region", {WriteRoi(16, 8, 272, 40)},
         Join<Row>({BinnedWindow(256, 32, 16, 8), Memory(256, 32), Line(792)}), Match::Leading}})}},
    {kSuite, "TriggerModes",
     {Pairs(kKpc, Started10(),
       {// The stream halted (step 0), 10 ms, the sensor switched, the
        // software source; exposure and gain follow, the flush, 10 ms, step 3.
        {"software", {TriggerMode(1)}, Join<Row>({{L(0), P(10)}, SensorTrigger(1), {B(0xEC01, 5)}}), Match::Leading},
        {"software ends", {TriggerMode(1)}, Unpaused(Join<Row>({kFlush, {L(3)}})), Match::Ending},
        {"external", {TriggerMode(2)}, Join<Row>({{L(0), P(10)}, SensorTrigger(1), {B(0xEC29, 0)}}), Match::Leading},
        // Video: flushed and resumed first, the mixed flag and the sequencer
        // cleared, exposure and gain, then the sensor out of trigger mode.
        {"video", {TriggerMode(0)}, Join<Row>({{L(0), P(10)}, kFlush, {L(3), B(0xEC29, 0), B(0xEC50, 0)}}),
         Match::Leading},
        {"video ends", {TriggerMode(0)}, Unpaused(SensorTrigger(0)), Match::Ending},
        // The stored source is 5: a burst and the continuous count are
        // released by the pulse, three single writes.
        {"burst", {Trigger(3)}, Join<Row>({{B(0xEC03, 3)}, kPulse})},
        {"continuous", {Trigger(0xFFFF)}, Join<Row>({{B(0xEC03, 0xFFFF)}, kPulse})},
        // 0: out, 0xEC03 = 1, 1 ms, in, the flush, resumed.
        {"re-arm", {Trigger(0)},
         Join<Row>({{L(0), P(10)}, SensorTrigger(0), {B(0xEC03, 1), P(1)}, SensorTrigger(1), kFlush, {L(3), P(10)}})},
        // A step failing between halt and resume: the stream is still
        // resumed and the re-arm returns the first failure.
        {"re-arm fails", {FailWrites(0xEC00, 1), Returns(kFailed, Trigger(0))},
         Unpaused(Join<Row>({kFlush, {L(3)}})), Match::Ending}})}},
    {kSuite, "StartStep",
     {Pairs(kKpc, Started10(), {{"video", {StartStep()}, Join<Row>({{B(0xEE00, 1)}, kFlush})}}),
      // Trigger mode: the sensor in, the software source unstored, a 100 us
      // exposure (E = 86 x 50 = 4300, lines 6, SHS = 7448; the I/O times as
      // set, none), the pulse pair by pair.
      Pairs(kKpc, Join<Step>({Started10(), {TriggerModeStored(1)}}),
       {{"triggered", {StartStep()},
         Join<Row>({SensorTrigger(1), {B(0xEC01, 5)}, Exposure(7448, kVmax, 4300, kReadout, kLoop, 0, 0),
                    kPulse}), Match::Leading},
        {"triggered ends", {StartStep()}, Unpaused(Join<Row>({{B(0xEE00, 1)}, kFlush})), Match::Ending}})}},
    {kSuite, "FiltersAndServices",
     {Pairs(kKpc, Started10(),
       {{"sharpen", {Sharpen(300)}, {B(0x4A00, 100), B(0x4C00, 100)}},
        {"denoise off", {Denoise(0)}, kDenoiseOff},
        {"stop", {Stop()}, {S(0x0200, 1), P(10)}, Match::Within},
        {"caps", {Caps(0x3000006B)}, {}},
        // The sensor's thermometer: 02:1D latched (1, then 0), its count in
        // 0x301E (low byte) and 0x301F: raw 700 is trunc((246.312 - 700 x
        // 0.304) x 10) = 335.
        {"temperature", {SetRegister(0x301F, 0x02), SetRegister(0x301E, 0xBC), Temperature(335)},
         {B(0x1002, 0x1D01), B(0x1002, 0x1D00)}},
        {"real time", {Realtime(1)}, {B(0xB600, 0)}},
        {"kept", {Realtime(0)}, {B(0xB600, 101)}}})}},
});
// clang-format on

const bool kRegions = AddRegions({
    {kSuite,
     "RegionRules",
     {// All zero: the whole resolution.
      {kKpc, 0, {0, 0, 0, 0}, {0, 0, 2448, 2048}},
      {kKpc, 1, {0, 0, 0, 0}, {0, 0, 1216, 1018}},
      // Columns to 16, rows as they are; 256 x 32 at the least.
      {kKpc, 0, {10, 10, 20, 20}, {0, 10, 256, 42}},
      // At the far corner it grows left and up instead.
      {kKpc, 0, {2440, 2040, 2448, 2048}, {2192, 2016, 2448, 2048}}}},
});

}  // namespace itcmos05010kpc_writes_test
}  // namespace vantrel::test::cases
