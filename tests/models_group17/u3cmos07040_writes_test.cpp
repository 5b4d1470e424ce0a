// U3CMOS07040KMA's and U3CMOS07040KPA's writes read from their
// documentation, apart from the models' code: the 3200 x 2200 sensor of
// chip 0x428A behind the board's bridge (sensor register 0xCCAA = v is
// board register 0x10CC = AA << 8 | v), on the board with I/O lines, read
// in full (the sensor crops) or binned to 1584 x 1100 (the board crops).
// Board registers written singly or in a table are 'B' ('L' ends a pair
// list), 'R' the FIFO reset, 'I' a step of the legacy initialisation, 'P'
// a pause. The simulated monochrome USB 3 row has FPGA version 0x700
// (whole frames in the frame memory), its USB 2.0 row 0x6FF (half-size
// frames), the colour USB 3 row 0x205 (no frame memory). 8-bit samples
// unless a case says otherwise.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace u3cmos07040_writes_test {

constexpr uint16_t kMono = 0x1286, kMonoUsb2 = 0x1287, kColour = 0x1284;
constexpr HRESULT kWriteFailed = static_cast<HRESULT>(0x8007001Fu);
const char kSuite[] = "U3cmos07040Writes";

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

// The full readout's window w x h from (x, y), y counted from the bottom
// edge: the sensor's window (16 wider, 8 taller), the board's crop in units
// of 4 from (2, 0x14).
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
          B(0xA200, w / 4),
          B(0xA400, h),
          B(0xA600, 2),
          B(0xA800, 0x14)};
}
// The binned readout's window: the sensor's window off, the board's crop
// from (x / 4 + 2, y + 16).
Rows BinnedWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  return {S(0x0304, 0), S(0x0305, 0), B(0xA200, w / 4), B(0xA400, h), B(0xA600, x / 4 + 2), B(0xA800, y + 16)};
}

// Whole frames (FPGA version 0x700) of 3200 x 2200 at 8 bits: 7,040,000 +
// 4096 = 7,044,096 bytes (0x6B7C00), 512,000,000 / 7,044,096 - 1 = 71 slots,
// 500,130,816 bytes (0x1DCF6400); a row of 3200 bytes: three whole
// packets and 8 units of 16 (0x0803), 2200 x 4 = 8800.
const Rows kWholeMemory = {B(0xB600, 71),     B(0xB800, 0x7C00), B(0xBA00, 0x6B), B(0xBC00, 0x6400),
                           B(0xBE00, 0x1DCF), B(0x5C00, 0x0803), B(0x5E00, 8800)};
// 256 x 32: 8192 + 4096 = 12,288 bytes (0x3000), 41,665 slots of them,
// 511,979,520 bytes (0x1E843000); a row of 256 bytes is 16 units (0x1000),
// 32 x 1 = 32.
const Rows kRegionMemory = {B(0xB600, 41665),  B(0xB800, 0x3000), B(0xBA00, 0), B(0xBC00, 0x3000),
                            B(0xBE00, 0x1E84), B(0x5C00, 0x1000), B(0x5E00, 32)};
// Binned 1584 x 1100: 1,742,400 + 4096 = 1,746,496 bytes (0x1AA640), 292
// slots, 509,976,832 bytes (0x1E65A100); 1584 bytes a row: one packet and
// 35 units (0x2301), 1100 x 2 = 2200.
const Rows kBinnedMemory = {B(0xB600, 292),    B(0xB800, 0xA640), B(0xBA00, 0x1A), B(0xBC00, 0xA100),
                            B(0xBE00, 0x1E65), B(0x5C00, 0x2301), B(0x5E00, 2200)};
// Half-size frames (FPGA version 0x6FF): 7,040,000 / 2 + 2056 = 3,522,056
// bytes (0x35BE08) in 256,000,000: 71 slots, 250,065,976 bytes (0x0EE7B438).
const Rows kHalfMemory = {B(0xB600, 71),     B(0xB800, 0xBE08), B(0xBA00, 0x35), B(0xBC00, 0xB438),
                          B(0xBE00, 0x0EE7), B(0x5C00, 0x0803), B(0x5E00, 8800)};

// The readout switch to `mode` (0 free running, 1 triggered), one table:
// standby, the setting window, the bracket, 10 ms, the board's register.
Rows SensorTrigger(uint16_t mode) {
  return {B(0x1002, 0x0001),
          B(0x1002, 0x0C01),
          B(0x1002, 0x3401),
          B(0x1006, mode),
          B(0x1004, 0x3031 + 2 * mode),
          B(0x1002, 0x3400),
          B(0x1002, 0x0000),
          P(10),
          B(0x1002, 0x0C00),
          B(0xEC00, mode)};
}

// The line length l in its two bytes inside the update bracket, then the
// board's settle value; one table.
Rows Line(uint16_t l, uint16_t settle) {
  return {B(0x1002, 0x3401), B(0x1002, 0xD800 | (l & 0xFF)), B(0x1002, 0xD900 | (l >> 8)), B(0x1002, 0x3400),
          B(0xEC28, settle)};
}

// The exposure list: shutter and frame length inside the bracket, then the
// exposure's ticks past 5 us, the 5 us as 250 ticks, the read-out wait.
Rows Exposure(uint32_t shutter, uint32_t vmax, uint32_t ticks, uint32_t wait) {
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
          kList};
}

// A started camera at the precise rate of 51 fps and the full bandwidth:
// line 640, shortest frame 2200 + 56 = 2256 lines.
std::vector<Step> Started(int64_t res = 0) {
  return {Open(), Size(res), Start(res), Option(NX_OPTION_PRECISE_FRAMERATE, 510), Bandwidth(100, 0)};
}

// The start-up's fixed settings (of which the first three and the last two
// are documented here), 5 ms, then the clocks and 10 ms.
const Rows kMainHead = {B(0x1004, 0x0005), B(0x1017, 0x030F), B(0x1002, 0x0555)};
const Rows kMainTail = {B(0x1013, 0xF600), B(0x1013, 0xF8FB), P(5), B(0x1004, 0x2050), B(0x1004, 0x2116),
                        B(0x1004, 0x2450), B(0x1004, 0x2516), P(10)};
// The sample width, then the level set-up.
const Rows kLevels = {B(0x0200, 0),      B(0x1002, 0xDC00), B(0x1007, 0x0208), B(0x1006, 0x3CC0),
                      B(0x1004, 0x0401), B(0x1006, 0x4401), B(0x1006, 0x4501), B(0x1004, 0x2693),
                      B(0x1007, 0xC010), B(0x1007, 0xC100), B(0x1007, 0x1001)};
const Rows kFullMode = {B(0x1002, 0x3401), B(0x1002, 0x3C00), B(0x1002, 0xE20C), B(0x1002, 0xE308), B(0x1002, 0x3400)};
const Rows kBinnedMode = {B(0x1002, 0x3401), B(0x1002, 0x3C11), B(0x1002, 0xE20E), B(0x1002, 0xE30A),
                          B(0x1002, 0x3400)};
// Out of standby, 25 ms, running.
const Rows kRun = {B(0x1002, 0x0000), P(25), B(0x1002, 0x0C00)};

// 51 fps at line 640: 742,500,000 / (640 x 510) = 2274 lines, above 2256.
// 19,000 us: 18,995 x 74.25 / 640 + 0.5 = 2204 lines, shutter 2274 - 2204 =
// 70; 949,750 ticks (0xE7DF6). Wait: u = 2260 x 640 x 50 / 74.25 = 974,006,
// v = 17 x 640 x 50 / 74.25 = 7326; u > v + 950,000: u - 950,000 = 24,006.
const Rows k19ms = Exposure(70, 2274, 0xE7DF6, 24006);
// 25,000 us: 2900 lines, not below 2274 - 12: frame 2912, shutter 12;
// 1,249,750 ticks (0x1311D6); u <= v + 1,250,000: the wait is v, 7326.
const Rows k25ms = Exposure(12, 2912, 0x1311D6, 7326);

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {{kMono,
       {Open(), Size(0)},
       {{"the fixed settings' documented head", {Start(0)}, kMainHead, Match::Leading},
        {"stop: the sensor to standby, 10 ms", {Clear(), Stop()}, {B(0x1002, 0x0001), P(10)}, Match::Leading}},
       Reader::Lists},
      {kMono,
       {Open(), Size(0)},
       {{"full readout on FPGA version 0x700: levels, mode, 0x2000 = 0, the window, whole frames, flush, run",
         {Start(0)},
         Join({kMainTail,
               kLevels,
               kFullMode,
               {B(0x2000, 0)},
               Window(3200, 2200, 0, 2200 - 2200),
               kWholeMemory,
               kFlush,
               kRun}),
         Match::Within}},
       Reader::Lists},
      {kMono,
       {Open(), Size(1)},
       {{"binned: the binned mode, 0x2000 = 1, the board's crop from (2, 16)",
         {Start(1)},
         Join({kBinnedMode, {B(0x2000, 1)}, BinnedWindow(1584, 1100, 0, 0), kBinnedMemory, kFlush, kRun}),
         Match::Within}},
       Reader::Lists},
      // FPGA version 0x205: no 0x2000, no frame memory, no flush; the colour
      // processor (Bayer code 4, demosaic 2) after running.
      {kColour,
       {Open(), Size(0)},
       {{"colour before frame memory",
         {Start(0)},
         Join({kFullMode,
               Window(3200, 2200, 0, 0),
               {B(0x5C00, 0x0803), B(0x5E00, 8800)},
               kRun,
               {B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4), B(0xF600, 2)}}),
         Match::Within}},
       Reader::Lists},
      {kMono,
       {Open(), Size(0)},
       // The failed write is not recorded: the clocks are the last rows.
       {{"a failed sample width ends the start",
         {FailWrites(0x0200, 1), Returns(kWriteFailed, Start(0))},
         {B(0x1013, 0xF8FB), B(0x1004, 0x2050), B(0x1004, 0x2116), B(0x1004, 0x2450), B(0x1004, 0x2516)},
         Match::Ending}},
       Reader::Lists}}},
    {kSuite,
     "ExposureAndGain",
     {{kMono,
       Started(),
       {{"within the frame", {ExpoTime(19000)}, k19ms},
        {"longer than the frame", {ExpoTime(25000)}, k25ms},
        // Gain in 0.1 dB: 200 x log10(50) = 339 = 0x153, nine bits.
        {"gain 5000 %",
         {ExpoGain(5000)},
         {B(0x1002, 0x3401), B(0x1007, 0x1453), B(0x1007, 0x1501), B(0x1002, 0x3400), kList}}},
       Reader::Lists},
      // Binned: a fixed 1156-line frame; 742,500,000 / (480 x 510) = 3033
      // lines at line 480. 100,000 us: 99,995 x 74.25 / 480 + 0.5 = 15,468
      // lines, past 3033 - 12: shutter 14, frame 15,480. Wait: u = 1160 x
      // 480 x 50 / 74.25 = 374,949, v = 19 x 480 x 50 / 74.25 = 6141; u <= v +
      // 5,000,000: 6141.
      {kMono,
       Started(1),
       {{"binned, longer than the frame", {ExpoTime(100000)}, Exposure(14, 15480, 4999750, 6141)}},
       Reader::Lists}}},
    {kSuite,
     "LineAndWindow",
     {{kMono,
       Started(),
       {{"7 % of the bandwidth: 640 x 100 / 7 = 9142, the frame memory first",
         {Bandwidth(7, 0)},
         Join({kWholeMemory, Line(9142, 40)})},
        // (16, 4)-(272, 36): 256 x 32 from x 16, y 2200 - 36 = 2164.
        {"a region, its row counted from the bottom",
         {WriteRoi(16, 4, 272, 36)},
         Join({Window(256, 32, 16, 2164), kRegionMemory, kFlush, kRegionMemory, Line(640, 40)}),
         Match::Leading},
        {"the whole frame",
         {WriteRoi(0, 0, 0, 0)},
         Join({Window(3200, 2200, 0, 0), kWholeMemory, kFlush}),
         Match::Leading},
        // 12-bit samples with the frame memory held: the strobe, the FIFO
        // reset, the width, then 14,084,096 bytes a frame: 35 slots, and the
        // wide line 1280 with settle 1000.
        {"12-bit samples",
         {Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Clear(), HighBitDepth(1)},
         {B(0xB200, 1), P(1), kFifo, P(1), B(0x0200, 1), B(0xB600, 35)},
         Match::Leading},
        {"the wide line", {Bandwidth(100, 0)}, Line(1280, 1000), Match::Ending}},
       Reader::Lists},
      {kMono,
       Started(1),
       {{"a binned region from the top: the board's crop from (64 / 4 + 2, 8 + 16)",
         {WriteRoi(64, 8, 320, 40)},
         BinnedWindow(256, 32, 64, 8),
         Match::Leading},
        // Binned line 480 on the fast link; 8 bits settle 40.
        {"binned line", {Bandwidth(100, 0)}, Line(480, 40), Match::Ending}},
       Reader::Lists},
      // The USB 2.0 row (FPGA version 0x6FF): half-size frames in half the
      // memory; line 6580 and settle 2000 at 8 bits; at 3 % 219,333 is held
      // to 65,534.
      {kMonoUsb2,
       {Open(), Size(0), Start(0)},
       {{"8-bit samples", {Bandwidth(100, 0)}, Join({kHalfMemory, Line(6580, 2000)})},
        {"3 %", {Bandwidth(3, 0)}, Line(0xFFFE, 2000), Match::Ending}},
       Reader::Lists}}},
    {kSuite,
     "TriggerAndSequencer",
     {{kMono,
       Started(),
       {{"into software trigger from video",
         {TriggerMode(1)},
         Join({{kHalt, P(10)}, SensorTrigger(1), {B(0xEC01, 5)}, kFlush, {kResume, P(10)}})},
        {"external from software: the sensor stays",
         {TriggerMode(2)},
         Join({{kHalt, P(10), B(0xEC29, 0)}, kFlush, {kResume, P(10)}})},
        {"a burst of 3 on the software source",
         {TriggerMode(1), Clear(), Trigger(3)},
         {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kList}},
        {"a cancel: the sensor free running, no I/O register but 0xEC00", {Trigger(0xFFFF)}, SensorTrigger(0)},
        {"re-armed",
         {Trigger(0)},
         Join({{kHalt, P(10)}, SensorTrigger(0), {P(1)}, SensorTrigger(1), {P(1)}, kFlush, {kResume, P(10)}})},
        // A failed sensor write on the way: the stream is started again all
        // the same, then the failure returned.
        {"re-arm with a failed sensor write",
         {FailWrites(0x1002, 1), Returns(kWriteFailed, Trigger(0))},
         {B(0xB200, 1), kFifo, B(0xB200, 0), kResume},
         Match::Ending},
        {"back to video: the sensor, the mixed flag and the sequencer, then the flush",
         {TriggerMode(0)},
         Join({{kHalt, P(10)}, SensorTrigger(0), {B(0xEC29, 0), B(0xEC50, 0)}}),
         Match::Leading},
        {"video ends with the flush and the stream",
         {TriggerMode(0)},
         {B(0xB200, 1), kFifo, B(0xB200, 0), kResume},
         Match::Ending},
        // 995 us x 50 = 49,750 ticks (0xC256), one table.
        {"sequencer exposure", {SequencerExpoTime(1, 1000)}, {B(0xEC52, 1), B(0xEC41, 0), B(0xEC42, 0xC256)}},
        // 200 x log10(10) + 1 = 201.
        {"sequencer gain", {SequencerGain(2, 1000)}, {B(0xEC52, 2), B(0xEC40, 201)}}},
       Reader::Lists}}},
    {kSuite,
     "StartStep",
     {// In trigger mode: the sensor switched, the software source written,
      // one pulse of single writes, later the stored source, 5 ms, then the
      // stream and the flush.
      {kMono,
       {Open(), Size(0), TriggerModeStored(1), Start(0)},
       {{"trigger mode", {StartStep()}, Join({SensorTrigger(1), {B(0xEC01, 5)}}), Match::Leading},
        {"its pulse", {StartStep()}, {kList, B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0)}, Match::Within},
        {"its end", {StartStep()}, {B(0xEE00, 1), B(0xB200, 1), kFifo, B(0xB200, 0)}, Match::Ending},
        // The failed write is not recorded: the stored source is the last row.
        {"monochrome: a failed stream write is the result, no flush",
         {FailWrites(0xEE00, 1), Returns(kWriteFailed, StartStep())},
         {B(0xEC01, 5)},
         Match::Ending}},
       Reader::Lists},
      {kMono,
       {Open(), Size(0), Start(0)},
       {{"video: the stream and the flush", {StartStep()}, Join({{B(0xEE00, 1)}, kFlush})}},
       Reader::Lists},
      // The colour board does not look at its stream write.
      {kColour,
       {Open(), Size(0), Start(0)},
       {{"colour: a failed stream write goes on to the flush", {FailWrites(0xEE00, 1), StartStep()}, kFlush}},
       Reader::Lists}}},
    {kSuite,
     "LimitsAndBoard",
     {{kMono,
       Started(),
       {// 742,500,000 / (2256 x 640) = 514; the slowest 1.
        {"limits", {MaxFrameRate(514), MinFrameRate(1)}, {}, Match::Whole},
        {"real time on the frame memory", {Realtime(1)}, {B(0xB600, 0)}},
        {"frames kept", {Realtime(0)}, {B(0xB600, 71)}},
        {"caps before 0x108", {FpgaVersion(0x107), Caps(0)}, {}, Match::Whole},
        {"caps before 0x200", {FpgaVersion(0x1FF), Caps(0x1)}, {}, Match::Whole},
        {"caps from 0x200", {FpgaVersion(0x200), Caps(0x30000003)}, {}, Match::Whole}},
       Reader::Lists},
      {kMono,
       Started(1),
       // The binned frame of 1156 lines at line 480: 742,500,000 / 554,880 = 1338.
       {{"binned limits", {MaxFrameRate(1338)}, {}, Match::Whole}},
       Reader::Lists},
      {kColour,
       {Open(), Size(0), Start(0)},
       {{"real time without the frame memory", {Realtime(1)}, {B(0xB000, 1)}},
        {"a window without the flush",
         {WriteRoi(0, 0, 0, 0)},
         Join({Window(3200, 2200, 0, 0),
               {B(0x5C00, 0x0803), B(0x5E00, 8800), B(0x5C00, 0x0803), B(0x5E00, 8800)},
               Line(640, 40)}),
         Match::Leading}},
       Reader::Lists}}},
});

const bool kRegions = AddRegions({{kSuite,
                                   "Normalise",
                                   {{kMono, 0, {0, 0, 0, 0}, {0, 0, 3200, 2200}},
                                    {kMono, 1, {0, 0, 0, 0}, {0, 0, 1584, 1100}},
                                    // 96 wide: the room on the right (112) is not more than
                                    // left, so it widens to the left.
                                    {kMono, 0, {2992, 0, 3088, 100}, {2832, 0, 3088, 100}},
                                    // 8 to 20 is 12 lines: 32 down toward the room.
                                    {kMono, 0, {0, 10, 300, 20}, {0, 8, 304, 40}},
                                    // At the binned frame's bottom edge the 32 lines grow upward.
                                    {kMono, 1, {0, 1090, 256, 1100}, {0, 1068, 256, 1100}}}}});

}  // namespace u3cmos07040_writes_test
}  // namespace vantrel::test::cases
