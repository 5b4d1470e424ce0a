// The 2448 x 2048 cameras of chip 0x264A (ITCMOS05010KMA, ITCMOS05010KPA on
// the second board revision, ITCMOS05010KPA_R2 on the third) read from
// their documentation, apart from the models' code. Sensor register 0xPPAA
// = v is board register 0x1000 | PP = AA << 8 | v. 'B' a board register
// however it came, 'L' the end of a pair list, 'R' the FIFO reset, 'I' a
// step of the legacy initialisation (the host's pauses are not in the
// transcript). A camera of the USB 3 row, 8-bit samples, 100 % bandwidth,
// precise rate 35.0 frames a second, video mode, a board of FPGA version
// 0x0500, unless a case says otherwise.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace itcmos05010kma_kpa_writes_test {

constexpr uint16_t kMono = 0x13D4, kMonoUsb2 = 0x13D5, kColour = 0x140A, kColourR3 = 0x13D2;
const char kSuite[] = "Itcmos05010KmaKpaWrites";
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
constexpr uint16_t kFilterBoard = 0x0500;

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row S(uint16_t reg, uint32_t value) {
  return B(static_cast<uint16_t>(0x1000 | reg >> 8), uint32_t{reg & 0xFFu} << 8 | (value & 0xFF));
}
constexpr Row kList = {'L', 0, 0}, kFifo = {'R', 0, 0};
constexpr Row Legacy(uint16_t step) { return {'I', 0, step}; }
const Rows kFlush = {B(0xB200, 1), kFifo, B(0xB200, 0)};
const Rows kHoldOn = {S(0x0208, 1)}, kHoldOff = {S(0x0208, 0)};

std::vector<Step> StartedAt(int64_t res = 0, int64_t format = k8) {
  return {Open(),     Size(res),         Option(NX_OPTION_PIXEL_FORMAT, format),
          Start(res), Bandwidth(100, 1), Option(NX_OPTION_PRECISE_FRAMERATE, 350)};
}
Camera Lists(uint16_t product, std::vector<Step> setup, std::vector<Check> checks) {
  return {product, std::move(setup), std::move(checks), Reader::Lists, kFilterBoard};
}

// The frame memory of B bytes (pixels, 2 a pixel above 8 bits, and 4096):
// d = 512,000,000 / B - 1 slots, B (bits 0-2 cleared), d x B, one list;
// then the row's packets f << 8 | g and the frame's as single writes.
Rows Memory(uint32_t d, uint32_t b, uint32_t total, uint16_t layout, uint16_t packets) {
  return {B(0xB600, d), B(0xB800, b & 0xFFF8), B(0xBA00, b >> 16), B(0xBC00, total), B(0xBE00, total >> 16),
          kList,        B(0x5A00, layout),     B(0x5C00, packets)};
}
// 2448 x 2048 at 8 bits: B = 5,017,600, d = 101, d x B = 0x1E34D000; g =
// 2448 / 1024 = 2, f = 400 / 16 = 25: 0x1902, 3 x 2048.
const Rows kFullMemory = Memory(101, 5017600, 0x1E34D000, 0x1902, 6144);
// At 12 bits: B = 10,031,104, d = 50, 0x1DE52000; g = 2448 / 512 = 4, f =
// 400 / 8 = 50: 0x3204, 5 x 2048.
const Rows kWideMemory = Memory(50, 10031104, 0x1DE52000, 0x3204, 10240);
// 1216 x 1018: B = 1,241,984, d = 411, 0x1E6CEE80; g = 1, f = 192 / 16 =
// 12: 0x0C01, 2 x 1018.
const Rows kBinnedMemory = Memory(411, 1241984, 0x1E6CEE80, 0x0C01, 2036);
// 256 x 100: B = 29,696, d = 17,240, 0x1E83E000; g = 0, f = 16: 0x1000, 100.
const Rows kRegionMemory = Memory(17240, 29696, 0x1E83E000, 0x1000, 100);

// The full frame's window w x h from (x, y): the sensor's window from (x,
// y) over w + 20 columns and h + 10 rows, the board's crop w / 4, h, 1, 10;
// one list of 12 pairs.
Rows FullWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
  const uint32_t cw = w + 20, ch = h + 10;
  return {S(0x0510, x),
          S(0x0511, (x >> 8) & 0x1F),
          S(0x0512, y),
          S(0x0513, (y >> 8) & 0x0F),
          S(0x0514, cw),
          S(0x0515, (cw >> 8) & 0x1F),
          S(0x0516, ch),
          S(0x0517, (ch >> 8) & 0x0F),
          B(0x0800, w / 4),
          B(0x0900, h),
          B(0x0A00, 1),
          B(0x0B00, 10),
          kList};
}
// Binned, the board's crop alone: w / 4, h, (x + 4) / 4, y + 10.
Rows BinnedWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
  return {B(0x0800, w / 4), B(0x0900, h), B(0x0A00, (x + 4) / 4), B(0x0B00, y + 10), kList};
}

// One exposure list of 17 pairs: the shutter S and frame V in the hold,
// the exposure's ticks e = (t - 14) x 50, the fixed 700, the read-out Dt,
// the loop period q and the shutter again on the board.
Rows Exposure(uint32_t s, uint32_t v, uint32_t e, uint32_t dt, uint32_t q) {
  return Join<Row>({kHoldOn,
                    {S(0x028D, s), S(0x028E, s >> 8), S(0x028F, (s >> 16) & 0x0F), S(0x0210, v), S(0x0211, v >> 8),
                     S(0x0212, (v >> 16) & 0x0F)},
                    kHoldOff,
                    {B(0xEC06, e >> 16), B(0xEC10, e), B(0xEC26, 700), B(0xEC0C, dt >> 16), B(0xEC25, dt),
                     B(0xEC35, q >> 16), B(0xEC36, q), B(0xEC30, s >> 16), B(0xEC31, s), kList}});
}
// The strobe's delay and width ticks after each exposure, single writes.
Rows Strobe(uint32_t a, uint32_t b) { return {B(0xEC1C, a >> 16), B(0xEC1D, a), B(0xEC20, b >> 16), B(0xEC21, b)}; }
// At line 996 and 35.0 frames a second: V = 742,500,000 / (996 x 350) =
// 2129; q = (10,000,000 / 350) x 50 = 1,428,550; the read-out of 2048 + 60
// lines 996 x 50 x 2108 / 74.25 = 1,413,850 ticks.
constexpr uint32_t kFrame = 2129, kLoop = 1428550, kReadout = 1413850;

Rows LineLength(uint32_t hmax) {
  return Join<Row>({kHoldOn, {S(0x0214, hmax), S(0x0215, hmax >> 8)}, kHoldOff, {kList}});
}

// The sensor's trigger switch m: stopped, standby, the two trigger
// registers, operating (one list), 5 ms, the master start alone, the
// board's side.
Rows SensorTrigger(uint8_t m) {
  return {S(0x020A, 1), S(0x0200, 1), S(0x020B, m), S(0x02AE, m), S(0x0200, 0), kList, S(0x020A, 0), B(0xEC00, m)};
}
const Rows kPulse = {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kList};
// The board's ISP of the third revision: Bayer 4, demosaic 2.
const Rows kIsp = {B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4), B(0xF600, 2)};

// clang-format off
// The start-up: standby, the board's sample width, the clock list, 10 ms,
// the sensor's program (its 7 rows known here; the others are not sent),
// the set-up list, the readout's rows, the whole window with its frame
// memory, flushed; operating, 25 ms, the master start, then what differs
// by model (`tail`), and the flush at the end.
Rows StartRows(bool wide, bool binned, const Rows& tail) {
  return Join<Row>({
      {S(0x0200, 1), B(0x0200, wide ? 1 : 0),
       S(0x0289, 0x16), S(0x028A, 0x00), S(0x028B, 0x16), S(0x028C, 0x00), kList,
       S(0x0201, 0xD0), S(0x0202, 0xAA), S(0x0F02, 0x6E), S(0x1203, 0x55),
       S(0x0FE6, 0xAE), S(0x0FE7, 0x01), S(0x03EA, 0x00), kList,
       S(0x020B, 0x00), S(0x020D, 0x00), S(0x020E, 0x01), S(0x0219, 0x00), S(0x029E, 0x08), S(0x02A0, 0x04),
       S(0x0454, 0x10), S(0x0455, 0x00), S(0x0412, 0x08), S(0x0236, 0xC0), S(0x02AF, 0x0E), kList,
       B(0x0400, binned ? 1 : 0), S(0x0500, binned ? 0x00 : 0x03), S(0x020D, binned ? 0x11 : 0x00)},
      binned ? BinnedWindow(1216, 1018, 0, 0) : FullWindow(2448, 2048, 0, 0),
      binned ? kBinnedMemory : wide ? kWideMemory : kFullMemory, kFlush,
      {S(0x0200, 0), S(0x020A, 0)}, tail, kFlush});
}
// clang-format on
const Rows kRun = {B(0xEE00, 1), B(0x1F01, 1), B(0x1F02, 0)};
const Rows kMonoTail = kRun;
const Rows kColourTail = Join<Row>({{B(0x8000, 8)}, kRun});
const Rows kColourR3Tail = Join<Row>({{B(0x8000, 8)}, kIsp, kRun});

Camera StartUp(uint16_t product, int64_t res, int64_t format, Rows rows) {
  return Lists(product, {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format)},
               {{"start-up", {Start(res)}, std::move(rows), Match::Within}});
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {StartUp(kMono, 0, k8, StartRows(false, false, kMonoTail)),
      StartUp(kMono, 0, k12, StartRows(true, false, kMonoTail)),
      StartUp(kMono, 1, k8, StartRows(false, true, kMonoTail)),
      StartUp(kColour, 0, k8, StartRows(false, false, kColourTail)),
      StartUp(kColourR3, 0, k8, StartRows(false, false, kColourR3Tail)),
      // In a trigger mode the sensor is armed and the stored source written
      // again before the last flush.
      Lists(kMono, {Open(), Size(0), TriggerModeStored(1)},
            {{"trigger mode", {Start(0)}, Join<Row>({kRun, SensorTrigger(1), {B(0xEC01, 5)}, kFlush}), Match::Ending},
             {"stop", {Stop()}, {S(0x0200, 1)}, Match::Leading}})}},
    {kSuite,
     "Exposure",
     {Lists(
          kMono, StartedAt(),
          {// 5000 us: n = 4986 x 74.25 / 996 + 0.5 = 372: S = 2129 - 372;
           // e = 249,300. The strobe's delay counts back from the exposure
           // start: H = (1757 + 4) x 996 / 74.25 = 23,622 us, 0 us before
           // it = 1,181,100 ticks; its width 0.
           {"5 ms", {ExpoTime(5000)}, Join<Row>({Exposure(1757, kFrame, 249300, kReadout, kLoop), Strobe(1181100, 0)})},
           // 15 us: the lines round to 0 and are raised to 1; e = 50.
           {"shortest", {ExpoTime(15)}, Exposure(2128, kFrame, 50, kReadout, kLoop), Match::Leading},
           // 100,000 us: n = 7454, not below 2129 - 15: S = 10, V = 7469.
           {"100 ms", {ExpoTime(100000)}, Exposure(10, 7469, 4999300, kReadout, kLoop), Match::Leading},
           // 14.1 s: n = 14,099,986 x 74.25 / 996 = 1,051,135 >= 0xFFFF0:
           // the longest frame 0xFFFFF.
           {"longest frame", {ExpoTime(14100000)}, {S(0x0210, 0xFF), S(0x0211, 0xFF), S(0x0212, 0x0F)}, Match::Within},
           // A failed list (sent twice by the transport) ends the exposure
           // with its failure, before the strobe's times.
           {"list failing", {FailWrites(0, 2), Returns(kFailed, ExpoTime(5000))}, {B(0xEC1C, 0)}, Match::Last}}),
      // Binned: line 792, V = 742,500,000 / (792 x 350) = 2678; 5000 us has
      // 467 lines: S = 2211; read-out 1080 lines: 792 x 50 x 1080 / 74.25 =
      // 576,000.
      Lists(kMono, StartedAt(1),
            {{"binned 5 ms", {ExpoTime(5000)}, Exposure(2211, 2678, 249300, 576000, kLoop), Match::Leading}})}},
    {kSuite,
     "StrobeTimes",
     {Lists(kMono, Join<Step>({StartedAt(), {ExpoTime(5000)}}),
            {// 100 us before the exposure start at 23,622 us: 1,176,100.
             {"delay", {StrobeDelay(0, 100)}, {B(0xEC1C, 0x11), B(0xEC1D, 0xF224)}},
             // The width is held below the frame period 996 x 2129 / 74.25
             // = 28,558 us: 28,557 us = 1,427,850 ticks.
             {"width past the frame", {StrobeDelay(1, 100000)}, {B(0xEC20, 0x15), B(0xEC21, 0xC98A)}}}),
      Lists(kMono, Join<Step>({StartedAt(), {TriggerMode(1)}}),
            // In trigger mode the delay is its own: 100 x 50.
            {{"trigger delay", {StrobeDelay(0, 100)}, {B(0xEC1C, 0), B(0xEC1D, 5000)}}})}},
    {kSuite,
     "GainAndSequencer",
     {Lists(kMono, StartedAt(),
            {{"100 %", {ExpoGain(100)}, Join<Row>({kHoldOn, {S(0x0404, 0), S(0x0405, 0)}, kHoldOff, {kList}})},
             // 200 x log10(50) = 339.8: 339 = 0x153.
             {"5000 %", {ExpoGain(5000)}, Join<Row>({kHoldOn, {S(0x0404, 0x53), S(0x0405, 1)}, kHoldOff, {kList}})},
             {"sequencer gain", {SequencerGain(2, 5000)}, {B(0xEC52, 2), B(0xEC42, 0), B(0xEC43, 340), kList}},
             // (1014 - 14) x 50 = 50,000.
             {"sequencer time", {SequencerExpoTime(3, 1014)}, {B(0xEC52, 3), B(0xEC44, 0), B(0xEC46, 50000), kList}},
             {"sequencer on", {SequencerMode(1)}, {B(0xEC50, 1)}}})}},
    {kSuite,
     "BandwidthAndRates",
     {Lists(kMono, StartedAt(),
            {// Sequencer, UART, trigger counter, mixed trigger, reload, and
             // from FPGA version 0x0500 sharpening and denoise.
             {"capabilities", {Caps(0x3000006B)}, {}},
             // 742,500,000 / (2094 x 996) = 356.
             {"fastest", {MaxFrameRate(356)}, {}},
             {"slowest", {MinFrameRate(1)}, {}},
             {"100 %", {Bandwidth(100, 0)}, Join<Row>({kFullMemory, LineLength(996)})},
             // 996 x 100 / 37 = 2691, raised to even.
             {"37 %", {Bandwidth(37, 0)}, Join<Row>({kFullMemory, LineLength(2692)})},
             // 99,600 saturates.
             {"1 %", {Bandwidth(1, 0)}, Join<Row>({kFullMemory, LineLength(0xFFFE)})}}),
      {kMono, StartedAt(), {{"capabilities before 0x0500", {Caps(0x30000043)}, {}}}, Reader::Lists, 0x0400},
      // In trigger mode: 10,000,000 / (2108 x 996 / 74.25 + 1) = 353.
      Lists(kMono, Join<Step>({StartedAt(), {TriggerMode(1), Bandwidth(100, 0)}}),
            {{"trigger fastest", {MaxFrameRate(353)}, {}}, {"trigger slowest", {MinFrameRate(0)}, {}}}),
      // Binned: 742,500,000 / (1070 x 792) = 876.
      Lists(kMono, StartedAt(1),
            {{"binned fastest", {MaxFrameRate(876)}, {}},
             {"binned line", {Bandwidth(100, 0)}, Join<Row>({kBinnedMemory, LineLength(792)})}}),
      // USB 2.0: 5200 at 8 bits (68 frames in ten seconds), 10,400 above.
      Lists(kMonoUsb2, {Open(), Size(0), Start(0), Bandwidth(100, 1)},
            {{"8 bits", {Bandwidth(100, 0)}, Join<Row>({kFullMemory, LineLength(5200)})},
             {"8 bits fastest", {MaxFrameRate(68)}, {}}}),
      Lists(kMonoUsb2, {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k12), Start(0), Bandwidth(100, 1)},
            {{"12 bits", {Bandwidth(100, 0)}, Join<Row>({kWideMemory, LineLength(10400)})},
             {"12 bits fastest", {MaxFrameRate(34)}, {}}})}},
    {kSuite,
     "Windows",
     {Lists(kMono, StartedAt(),
            {{"whole",
              {WriteRoi(0, 0, 0, 0)},
              Join<Row>({FullWindow(2448, 2048, 0, 0), kFullMemory, kFlush}),
              Match::Leading},
             // The sensor's rows count from the bottom: 2048 - 200 = 1848.
             {"region",
              {WriteRoi(64, 100, 320, 200)},
              Join<Row>({FullWindow(256, 100, 64, 1848), kRegionMemory, kFlush}),
              Match::Leading},
             {"at the bottom", {WriteRoi(0, 1748, 256, 2048)}, FullWindow(256, 300, 0, 0), Match::Leading}}),
      Lists(kColour, StartedAt(1),
            {{"binned whole",
              {WriteRoi(0, 0, 0, 0)},
              Join<Row>({BinnedWindow(1216, 1018, 0, 0), kBinnedMemory, kFlush}),
              Match::Leading},
             // Binned, the top goes on unchanged.
             {"binned region", {WriteRoi(128, 40, 384, 200)}, BinnedWindow(256, 160, 128, 40), Match::Leading}})}},
    {kSuite,
     "SampleWidth",
     {Lists(kMono, StartedAt(),
            {{"to 12 bits",
              {Option(NX_OPTION_PIXEL_FORMAT, k12), HighBitDepth(1)},
              Join<Row>({{Legacy(0), B(0xB200, 1), kFifo, B(0x0200, 1)}, kWideMemory, LineLength(996)}),
              Match::Leading},
             {"let go", {HighBitDepth(1)}, {B(0xB200, 0), Legacy(3)}, Match::Ending},
             {"back to 8 bits",
              {Option(NX_OPTION_PIXEL_FORMAT, k8), HighBitDepth(0)},
              Join<Row>({{B(0x0200, 0)}, kFullMemory, LineLength(996)}),
              Match::Within}})}},
    {kSuite,
     "Trigger",
     {Lists(kMono, StartedAt(),
            {// The software source is stored from the start: the burst
             // counter's cancel, then one pulse.
             {"cancel", {Trigger(0xFFFF)}, Join<Row>({{B(0xEC03, 0xFFFF)}, kPulse})},
             // The re-arm: halted, out of trigger mode, a count of 1, into
             // trigger mode, flushed, resumed.
             {"re-arm",
              {Trigger(0)},
              Join<Row>({{Legacy(0)}, SensorTrigger(0), {B(0xEC03, 1)}, SensorTrigger(1), kFlush, {Legacy(3)}})},
             // A failing step still resumes the stream; its failure is the
             // result.
             {"re-arm failing", {FailWrites(0xEC00, 1), Returns(kFailed, Trigger(0))}, {Legacy(3)}, Match::Ending},
             {"re-arm's count failing",
              {FailWrites(0xEC03, 1), Returns(kFailed, Trigger(0))},
              Join<Row>({kFlush, {Legacy(3)}}),
              Match::Ending},
             {"burst", {Trigger(3)}, Join<Row>({{B(0xEC03, 3)}, kPulse})},
             {"burst failing", {FailWrites(0xEC03, 1), Returns(kFailed, Trigger(3))}, {}},
             {"software mode",
              {TriggerMode(1)},
              Join<Row>({{Legacy(0)}, SensorTrigger(1), {B(0xEC01, 5)}}),
              Match::Leading},
             {"software mode's end", {TriggerMode(1)}, Join<Row>({kFlush, {Legacy(3)}}), Match::Ending},
             {"external mode",
              {TriggerMode(2)},
              Join<Row>({{Legacy(0)}, SensorTrigger(1), {B(0xEC29, 0)}}),
              Match::Leading},
             {"video mode",
              {TriggerMode(0)},
              Join<Row>({{Legacy(0)}, kFlush, {Legacy(3), B(0xEC29, 0), B(0xEC50, 0)}}),
              Match::Leading},
             {"video mode's end", {TriggerMode(0)}, SensorTrigger(0), Match::Ending}}),
      // Another source (0, the trigger input) and no mixed flag: the cancel
      // writes the counter only.
      Lists(kMono, Join<Step>({StartedAt(), {TriggerMode(2), TriggerSource(0)}}),
            {{"external cancel", {Trigger(0xFFFF)}, {B(0xEC03, 0xFFFF)}}})}},
    {kSuite,
     "Filters",
     {Lists(kMono, StartedAt(),
            {{"sharpen", {Sharpen(300)}, {B(0x2A00, 100), B(0x2B00, 100)}},
             // Strength 0: the 1-D table {15, 0, ...}; the strength itself last.
             {"denoise off", {Denoise(0)}, {B(0x8100, 15), B(0x8200, 0)}, Match::Leading},
             {"denoise off's end", {Denoise(0)}, {B(0x9C00, 0), B(0x9F00, 0), kList}, Match::Ending},
             {"denoise", {Denoise(50)}, {B(0x9F00, 50), kList}, Match::Ending}}),
      // The colour cameras end with the control word: 8 off, else 0.
      Lists(kColour, StartedAt(),
            {{"colour denoise off", {Denoise(0)}, {B(0x8000, 8), kList}, Match::Ending},
             {"colour denoise", {Denoise(50)}, {B(0x8000, 0), kList}, Match::Ending}}),
      Lists(kColourR3, StartedAt(),
            {{"third revision denoise", {Denoise(50)}, {B(0x8000, 0), kList}, Match::Ending}})}},
    {kSuite,
     "Temperature",
     {Lists(kMono, StartedAt(),
            // raw 0x01F4 = 500: (246.312 - 500 x 0.304) x 10 = 943.
            {{"reading",
              {SetRegister(0x111E, 0xF4), SetRegister(0x111F, 0x01), Temperature(943)},
              {S(0x021D, 1), S(0x021D, 0)},
              Match::Leading}})}},
});

const bool kRegionsAdded = AddRegions({
    {kSuite,
     "Regions",
     {{kMono, 0, {0, 0, 0, 0}, {0, 0, 2448, 2048}},
      {kMono, 0, {8, 5, 50, 30}, {0, 5, 256, 37}},
      // Against the right edge the window grows leftwards.
      {kMono, 0, {2348, 0, 2448, 100}, {2192, 0, 2448, 100}},
      // Touching the bottom it grows upwards.
      {kMono, 0, {0, 2038, 256, 2048}, {0, 2016, 256, 2048}},
      {kColour, 1, {0, 0, 0, 0}, {0, 0, 1216, 1018}},
      {kColourR3, 1, {1100, 1010, 1216, 1018}, {960, 986, 1216, 1018}}}},
});

}  // namespace itcmos05010kma_kpa_writes_test
}  // namespace vantrel::test::cases
