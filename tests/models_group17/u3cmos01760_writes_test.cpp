// U3CMOS01760KMA's and U3CMOS01760KPA's writes read from their
// documentation, apart from the models' code: the 1600 x 1100 sensor of
// chip 0x432A behind the board's bridge (sensor register 0xCCAA = v is
// board register 0x10CC = AA << 8 | v), on the board with I/O lines. Board
// registers written singly or in a pair list are 'B' ('L' ends a pair
// list), 'R' the FIFO reset, 'I' a step of the legacy initialisation, 'P'
// a pause. The simulated monochrome USB 3 row has FPGA version 0x705 (its
// frame memory), its USB 2.0 row 0x6FF, the colour rows 0x400. 8-bit
// samples unless a case says otherwise.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace u3cmos01760_writes_test {

constexpr uint16_t kMono = 0x128A, kMonoUsb2 = 0x128B, kColour = 0x1288;
constexpr HRESULT kWriteFailed = static_cast<HRESULT>(0x8007001Fu);
const char kSuite[] = "U3cmos01760Writes";

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row kList = {'L', 0, 0}, kFifo = {'R', 0, 0};
constexpr Row kHalt = {'I', 0, 0}, kResume = {'I', 0, 3};
// The frame memory flushed: its strobe up, 1 ms, the FIFO reset, 30 ms, the
// strobe down, 1 ms.
const Rows kFlush = {B(0xB200, 1), P(1), kFifo, P(30), B(0xB200, 0), P(1)};
// Sensor register `reg` = `value` through the bridge.
constexpr Row S(uint16_t reg, uint32_t value) {
  return B(static_cast<uint16_t>(0x1000 | reg >> 8), (reg & 0xFF) << 8 | (value & 0xFF));
}

// The window w x h, x counted from the sensor's right edge: the sensor's
// window (16 wider, 8 taller), the board's crop (a unit of 4 more than the
// width), one list.
Rows Window(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  return {S(0x0304, 0x03),
          S(0x0320, x & 0xFF),
          S(0x0321, (x >> 8) & 0x1F),
          S(0x0322, y & 0xFF),
          S(0x0323, (y >> 8) & 0x0F),
          S(0x0324, (w + 16) & 0xFF),
          S(0x0325, ((w + 16) >> 8) & 0x1F),
          S(0x0326, (h + 8) & 0xFF),
          S(0x0327, ((h + 8) >> 8) & 0x0F),
          B(0xA200, w / 4 + 1),
          B(0xA400, h),
          B(0xA600, 1),
          B(0xA800, 0x23),
          kList};
}

// The frame memory of 1600 x 1100 at 8 bits: 1,760,000 + 4096 = 1,764,096
// bytes (0x1AEB00) a slot, 512,000,000 / 1,764,096 - 1 = 289 slots, all of
// them 509,823,744 bytes (0x1E634B00); the packets of a row: 1600 bytes are
// one 1024-byte packet and 36 units of 16 (0x2401), 1100 x 2 = 2200.
const Rows kWholeMemory = {B(0xB600, 289), B(0xB800, 0xEB00), B(0xBA00, 0x1A), B(0xBC00, 0x4B00), B(0xBE00, 0x1E63),
                           kList,          B(0x5C00, 0x2401), B(0x5E00, 2200)};
// 256 x 32: 8192 + 4096 = 12,288 bytes (0x3000), 512,000,000 / 12,288 - 1 =
// 41,665 slots (0xA2C1), 511,979,520 bytes (0x1E843000); a row of 256 bytes
// is 16 units and no whole packet (0x1000), 32 x 1 = 32.
const Rows kRegionMemory = {B(0xB600, 41665),  B(0xB800, 0x3000), B(0xBA00, 0),
                            B(0xBC00, 0x3000), B(0xBE00, 0x1E84), kList,
                            B(0x5C00, 0x1000), B(0x5E00, 32)};

// The start-up (its first 13 rows come before the sample width): the main list's known rows (the 159 between the first
// three and the last two are not known and never sent), 5 ms, the clocks, 10 ms, the sample width, the level set-up,
// the readout mode in the bracket.
const Rows kStartHead = {B(0x1004, 0x0005),
                         B(0x1017, 0x030F),
                         B(0x1002, 0x0555),
                         B(0x1013, 0xF600),
                         B(0x1013, 0xF8FB),
                         kList,
                         P(5),
                         B(0x1004, 0x2050),
                         B(0x1004, 0x2116),
                         B(0x1004, 0x2450),
                         B(0x1004, 0x2516),
                         kList,
                         P(10),
                         B(0x0200, 0),
                         B(0x1002, 0xDC00),
                         B(0x1007, 0x0208),
                         B(0x1006, 0x3CC0),
                         B(0x1004, 0x0402),
                         B(0x1006, 0x4402),
                         B(0x1006, 0x4503),
                         B(0x1004, 0x2693),
                         B(0x1007, 0xC010),
                         B(0x1007, 0xC100),
                         B(0x1007, 0x1001)};
const Rows kReadout = {
    kList, B(0x1002, 0x3401), B(0x1002, 0x3C00), B(0x1002, 0xE20C), B(0x1002, 0xE30C), B(0x1002, 0x3400), kList};
// The colour board's two colour settings end its level list.
const Rows kColourLevels = {B(0x9000, 2), B(0x9200, 2)};

// The readout switch to `mode` (0 free running, 1 triggered): the
// monochrome board's trigger register ends the list, the colour board's
// follows the sensor's setting window.
Rows SensorTrigger(uint16_t mode, bool colour = false) {
  Rows rows = {B(0x1002, 0x0001), B(0x1002, 0x0C01), B(0x1002, 0x3401), B(0x1006, mode), B(0x1004, 0x3031 + 2 * mode),
               B(0x1002, 0x3400), B(0x1002, 0x0000)};
  if (!colour) rows.push_back(B(0xEC00, mode));
  rows.push_back(kList);
  rows.push_back(P(10));
  rows.push_back(B(0x1002, 0x0C00));
  if (colour) rows.push_back(B(0xEC00, mode));
  return rows;
}

// `rows` without its last `n`.
Rows Head(Rows rows, size_t n) {
  rows.resize(rows.size() - n);
  return rows;
}

// The line length l in its two bytes inside the update bracket, then the
// board's settle value.
Rows Line(uint16_t l, uint16_t settle) {
  return {B(0x1002, 0x3401),
          B(0x1002, 0xD800 | (l & 0xFF)),
          B(0x1002, 0xD900 | (l >> 8)),
          B(0x1002, 0x3400),
          B(0xEC28, settle),
          kList};
}

// The exposure list: shutter and frame length inside the bracket, then the
// exposure's ticks past 5 us, the 5 us as 250 ticks, the read-out wait, the
// loop period, the shutter, the two strobe delays.
Rows Exposure(uint32_t shutter, uint32_t vmax, uint32_t ticks, uint32_t wait, uint32_t loop, uint32_t start,
              uint32_t end) {
  return {B(0x1002, 0x3401),
          S(0x0440, shutter & 0xFF),
          S(0x0441, (shutter >> 8) & 0xFF),
          S(0x0442, (shutter >> 16) & 0xFF),
          S(0x02D4, vmax & 0xFF),
          S(0x02D5, (vmax >> 8) & 0xFF),
          S(0x02D6, (vmax >> 16) & 0xFF),
          B(0x1002, 0x3400),
          B(0xEC05, ticks >> 16),
          B(0xEC06, ticks & 0xFFFF),
          B(0xEC26, 250),
          B(0xEC24, wait >> 16),
          B(0xEC25, wait & 0xFFFF),
          B(0xEC35, loop >> 16),
          B(0xEC36, loop & 0xFFFF),
          B(0xEC30, shutter >> 16),
          B(0xEC31, shutter & 0xFFFF),
          B(0xEC1C, start >> 16),
          B(0xEC1D, start & 0xFFFF),
          B(0xEC20, end >> 16),
          B(0xEC21, end & 0xFFFF),
          kList};
}

// A started camera at the precise rate of 30 fps and the full bandwidth:
// line 640, shortest frame 1100 + 76 = 1176 lines.
std::vector<Step> Started() {
  return {Open(), Size(0), Start(0), Option(NX_OPTION_PRECISE_FRAMERATE, 300), Bandwidth(100, 0)};
}

// At 30 fps: frame 742,500,000 / (300 x 640) = 3867 (0xF1B); loop period
// 50 x (10,000,000 / 300 = 33,333) = 1,666,650 ticks.
constexpr uint32_t kLoop = 1666650;
// 10 ms: 9995 us past the offset, 499,750 ticks; lines 9995 x 74.25 / 640 +
// 0.5 = 1160, shutter 3867 - 1160 = 2707 (0xA93). Read-out wait u = 1200 x
// 640 x 50 / 74.25 = 517,171, the least v = 21 x 640 x 50 / 74.0371 = 9076
// (9050 at the colour board's 74.25); u > v + 500,000: u - 500,000 = 17,171.
// Strobe start ((2707 + 4) x 640 / 74.25 = 23,367 us) x 50 = 1,168,350.
const Rows k10ms = Exposure(2707, 3867, 499750, 17171, kLoop, 1168350, 0);
// 1 s: 999,995 us, 49,999,750 ticks; lines 116,015, past 3867 - 12: frame
// 116,027, shutter 12; the wait is the least (9076); strobe start (16 x 640 /
// 74.25 = 137 us) x 50 = 6850.
const Rows k1s = Exposure(12, 116027, 49999750, 9076, kLoop, 6850, 0);

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {{kMono,
       {Open(), Size(0)},
       {{"monochrome: its frame memory, the flush, then out of standby and the stream in one list",
         {Start(0)},
         Join({kStartHead,
               kReadout,
               Window(1600, 1100, 0, 0),
               kWholeMemory,
               kFlush,
               {B(0x1002, 0x0000), P(25), B(0x1002, 0x0C00), B(0xEE00, 1), B(0xEC32, 1), kList}}),
         Match::Within},
        {"stop: the sensor to standby, 10 ms", {Clear(), Stop()}, {B(0x1002, 0x0001), P(10)}, Match::Leading}},
       Reader::Lists},
      // Before FPGA version 0x705 no frame memory and no flush; the colour
      // processor with Bayer code 1 and demosaic 1 (from 0x400).
      {kColour,
       {Open(), Size(0)},
       {{"colour",
         {Start(0)},
         Join({kStartHead,
               kColourLevels,
               kReadout,
               Window(1600, 1100, 0, 0),
               {B(0x5C00, 0x2401), B(0x5E00, 2200)},
               {B(0x1002, 0x0000), P(25), B(0x1002, 0x0C00), B(0xF200, 1), B(0xFA00, 1), B(0xF400, 1), B(0xF600, 1),
                B(0xEE00, 1), B(0xEC32, 1)}}),
         Match::Within}},
       Reader::Lists},
      {kColour,
       {Open(), Size(0), TriggerModeStored(1)},
       {{"colour in trigger mode: armed, the source, 5 ms, the flush",
         {Start(0)},
         Join({SensorTrigger(1, true), {B(0xEC01, 5), P(5)}, kFlush}),
         Match::Within}},
       Reader::Lists},
      {kMono,
       {Open(), Size(0)},
       {{"a failed sample width ends the start",
         {FailWrites(0x0200, 1), Returns(kWriteFailed, Start(0))},
         Rows(kStartHead.begin(), kStartHead.begin() + 13)}},
       Reader::Lists}}},
    {kSuite,
     "ExposureAndGain",
     {{kMono,
       Started(),
       {{"within the frame", {ExpoTime(10000)}, k10ms},
        {"longer than the frame", {ExpoTime(1000000)}, k1s},
        // Gain in 0.1 dB: 200 x log10(50) = 339 = 0x153, nine bits.
        {"gain 5000 %",
         {ExpoGain(5000)},
         {B(0x1002, 0x3401), B(0x1007, 0x1453), B(0x1007, 0x1501), B(0x1002, 0x3400), kList}}},
       Reader::Lists},
      {kColour,
       Started(),
       // The colour board's least wait: 21 x 640 x 50 / 74.25 = 9050.
       {{"the colour board's wait", {ExpoTime(1000000)}, Exposure(12, 116027, 49999750, 9050, kLoop, 6850, 0)}},
       Reader::Lists}}},
    {kSuite,
     "StrobeDelays",
     {{kMono,
       Join({Started(), {ExpoTime(10000)}}),
       {// At or past the exposure's start (23,367 us) the delay is one tick.
        {"start past the exposure's start", {StrobeDelay(0, 30000)}, {B(0xEC1C, 0), B(0xEC1D, 1), kList}},
        // 23,367 - 20,000 = 3367 us, 168,350 ticks (0x2919E).
        {"start before it", {StrobeDelay(0, 20000)}, {B(0xEC1C, 2), B(0xEC1D, 0x919E), kList}},
        // The frame lasts 3867 x 640 / 74.25 = 33,331 us: a later end stays a
        // microsecond short, 33,330 x 50 = 1,666,500 (0x196DC4).
        {"end past the frame", {StrobeDelay(1, 40000)}, {B(0xEC20, 0x19), B(0xEC21, 0x6DC4), kList}},
        // The next exposure carries both as last set.
        {"kept for the next exposure", {ExpoTime(10000)}, Exposure(2707, 3867, 499750, 17171, kLoop, 168350, 1666500)}},
       Reader::Lists}}},
    {kSuite,
     "LineAndWindow",
     {{kMono,
       Started(),
       {// 640 x 100 / 7 = 9142 (0x23B6), even; the frame memory first.
        {"7 % of the bandwidth", {Bandwidth(7, 0)}, Join({kWholeMemory, Line(0x23B6, 20)})},
        // (16, 4)-(272, 36): 256 x 32 from x 1600 - 272 = 1328 (0x530), y 4.
        {"a region",
         {WriteRoi(16, 4, 272, 36)},
         Join({Window(256, 32, 1328, 4), kRegionMemory, kFlush, kRegionMemory, Line(640, 20)}),
         Match::Leading},
        {"the whole frame, x 1600 - 1600 = 0",
         {WriteRoi(0, 0, 0, 0)},
         Join({Window(1600, 1100, 0, 0), kWholeMemory, kFlush}),
         Match::Leading},
        // 12-bit samples with the frame memory held: the strobe, the FIFO
        // reset, the width, then the memory of 3,520,000 + 4096 bytes a
        // frame (512,000,000 / 3,524,096 - 1 = 144 slots).
        {"12-bit samples",
         {Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Clear(), HighBitDepth(1)},
         {B(0xB200, 1), P(1), kFifo, P(1), B(0x0200, 1), B(0xB600, 144)},
         Match::Leading}},
       Reader::Lists},
      // The USB 2.0 row (FPGA version 0x6FF: packets only): line base 3320,
      // 6640 for 12-bit samples; at 1 % 664,000 is held to 65,534.
      {kMonoUsb2,
       {Open(), Size(0), Start(0)},
       {{"8-bit samples", {Bandwidth(100, 0)}, Join({{B(0x5C00, 0x2401), B(0x5E00, 2200)}, Line(3320, 9000)})},
        // 12 bits: a row of 3200 bytes is 3 packets and 8 units of 8 (0x0803)
        // of 512-pixel steps: 1600 mod 512 = 64, / 8 = 8; 1100 x 4 = 4400.
        {"12-bit samples at 1 %",
         {Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Clear(), Bandwidth(1, 0)},
         Join({{B(0x5C00, 0x0803), B(0x5E00, 4400)}, Line(0xFFFE, 21000)})}},
       Reader::Lists}}},
    {kSuite,
     "TriggerAndSequencer",
     {{kMono,
       Started(),
       {{"into software trigger",
         {TriggerMode(1)},
         Join({{kHalt, P(10)}, SensorTrigger(1), {B(0xEC01, 5)}}),
         Match::Leading},
        {"a burst of 3 released by the software pulse",
         {Trigger(3)},
         {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kList}},
        {"a cancel on the trigger counter",
         {Trigger(0xFFFF)},
         {B(0xEC03, 0xFFFF), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kList}},
        {"re-armed",
         {Trigger(0)},
         Join({{kHalt, P(10)},
               SensorTrigger(0),
               {B(0xEC03, 1), P(1)},
               SensorTrigger(1),
               {P(1)},
               kFlush,
               {kResume, P(10)}})},
        // A failed count on the way: the stream is started again all the
        // same, then the failure returned.
        {"re-arm with a failed count",
         {FailWrites(0xEC03, 1), Returns(kWriteFailed, Trigger(0))},
         {B(0xB200, 1), kFifo, B(0xB200, 0), kResume},
         Match::Ending},
        {"back to video: flushed and let go before the sequencer stops",
         {TriggerMode(0)},
         Join({{kHalt, P(10)}, kFlush, {kResume, B(0xEC29, 0), B(0xEC50, 0)}}),
         Match::Leading},
        // 995 us x 50 = 49,750 ticks (0xC256).
        {"sequencer exposure", {SequencerExpoTime(1, 1000)}, {B(0xEC52, 1), B(0xEC41, 0), B(0xEC42, 0xC256), kList}},
        // Below the 5 us offset: no time at all, not the wrapped difference.
        {"sequencer exposure below the offset",
         {SequencerExpoTime(2, 3)},
         {B(0xEC52, 2), B(0xEC41, 0), B(0xEC42, 0), kList}},
        // 200 x log10(10) + 1 = 201.
        {"sequencer gain", {SequencerGain(2, 1000)}, {B(0xEC52, 2), B(0xEC40, 201), kList}}},
       Reader::Lists},
      // Without the trigger counter (before FPGA version 0x206) a cancel
      // returns the sensor to free running.
      {kMono,
       Join({Started(), {FpgaVersion(0x205)}}),
       {{"a cancel without the counter", {Trigger(0xFFFF)}, SensorTrigger(0)}},
       Reader::Lists}}},
    {kSuite,
     "StartStep",
     {// In trigger mode: three frames of 50 us on one pulse, read for 20 ms on
      // the USB 3 row, 100 ms on USB 2.0, then the stored count.
      {kMono,
       {Open(), Size(0), TriggerModeStored(1), Start(0)},
       {{"USB 3 row",
         {StartStep()},
         {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kList, P(20), B(0xEC03, 0)},
         Match::Within}},
       Reader::Lists},
      {kMonoUsb2,
       {Open(), Size(0), TriggerModeStored(1), Start(0)},
       {{"USB 2.0 row",
         {StartStep()},
         {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kList, P(100), B(0xEC03, 0)},
         Match::Within}},
       Reader::Lists},
      {kMono, {Open(), Size(0), Start(0)}, {{"video: the flush alone", {StartStep()}, kFlush}}, Reader::Lists}}},
    {kSuite,
     "LimitsAndBoard",
     {{kMono,
       Started(),
       {// 742,500,000 / (1176 x 640) = 986; the slowest 1.
        {"video limits", {MaxFrameRate(986), MinFrameRate(1)}, {}, Match::Whole},
        {"real time on the frame memory", {Realtime(1)}, {B(0xB600, 0)}},
        {"frames kept", {Realtime(0)}, {B(0xB600, 289)}},
        // The counter's trigger frame: 10,000,000 / (1200 x 640 / 74.25 + 1) = 966.
        {"trigger limits", {TriggerModeStored(1), MaxFrameRate(966), MinFrameRate(0)}, {}, Match::Whole},
        {"caps before 0x108", {FpgaVersion(0x107), Caps(0)}, {}, Match::Whole},
        {"caps before 0x200", {FpgaVersion(0x1FF), Caps(0x1)}, {}, Match::Whole},
        {"caps from 0x200", {FpgaVersion(0x200), Caps(0x30000003)}, {}, Match::Whole},
        {"caps from 0x206", {FpgaVersion(0x206), Caps(0x30000043)}, {}, Match::Whole}},
       Reader::Lists},
      {kMonoUsb2,
       {Open(), Size(0), Start(0)},
       {{"real time without the frame memory", {Realtime(1)}, {B(0xB000, 1)}}},
       Reader::Lists},
      {kColour,
       Started(),
       {{"colour caps from 0x400", {Caps(0x3000006B)}, {}, Match::Whole},
        // 100 / 3 = 33 in both registers, one list.
        {"sharpen", {Sharpen(100)}, {B(0x4A00, 33), B(0x4C00, 33), kList}},
        {"denoise off sends the level last", {Denoise(0)}, {B(0x9400, 0), kList}, Match::Ending},
        {"colour trigger switch", {TriggerMode(1)}, Join({{kHalt, P(10)}, SensorTrigger(1, true)}), Match::Leading},
        // The colour board's sensor write fails: its trigger register stays
        // as it was, the source follows.
        {"colour trigger switch with a failed sensor write",
         {TriggerMode(0), FailWrites(0x1002, 1), Clear(), TriggerMode(1)},
         Join({{kHalt, P(10)}, Head(SensorTrigger(1, true), 2), {B(0xEC01, 5)}}),
         Match::Leading}},
       Reader::Lists}}},
});

const bool kRegions = AddRegions({{kSuite,
                                   "Normalise",
                                   {{kMono, 0, {0, 0, 0, 0}, {0, 0, 1600, 1100}},
                                    // 1488 after the step, widened to the left.
                                    {kMono, 0, {1500, 0, 1600, 100}, {1344, 0, 1600, 100}},
                                    // 8 to 20 is 12 lines: 32 down toward the room.
                                    {kMono, 0, {0, 10, 300, 20}, {0, 8, 304, 40}},
                                    // At the bottom edge the 32 lines grow upward.
                                    {kMono, 0, {0, 1090, 256, 1100}, {0, 1068, 256, 1100}},
                                    // A zero width alone: 256 from the left edge.
                                    {kMono, 0, {0, 0, 0, 100}, {0, 0, 256, 100}}}}});

}  // namespace u3cmos01760_writes_test
}  // namespace vantrel::test::cases
