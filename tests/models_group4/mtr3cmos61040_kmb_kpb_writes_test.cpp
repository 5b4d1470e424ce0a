// MTR3CMOS61040KMB's and MTR3CMOS61040KPB's writes read from their documentation, apart
// from the model's code: the 9568 x 6380 sensor on the board of chip
// 0x1291, full (with its low-noise readout), binned 2, 3 and 9; the colour
// twin differs only in the board's ISP at every start.
#include "models_group4/board_1291_rows.h"

namespace vantrel::test::cases {
namespace mtr3cmos61040_kmb_kpb_writes_test {

using namespace board1291rows;

constexpr uint16_t kMono = 0x154E, kMonoSlow = 0x154F, kColour = 0x1550;
// A write the board refuses (Win32 error 31).
constexpr HRESULT kWriteFailed = static_cast<HRESULT>(0x8007001F);
const char kSuite[] = "Mtr3cmos61040Writes";

// The sensor's start rows.
const Rows kStartRows = {Br(0x0040, 0x00),
                         Br(0x0041, 0x00),
                         Br(0x0042, 0x00),
                         Br(0x0043, 0x00),
                         Br(0x019E, 0x01),
                         Br(0x0000, 0x04),
                         Br(0x0002, 0x10),
                         Br(0x004F, 0x08),
                         Br(0x0113, 0x00),
                         Br(0x0005, 0x01),
                         kBulk};

// The binned readouts' programs: the board's readout index, the sensor's
// readout mode (the 145 other records are not known).
Rows Binned(uint16_t index, uint8_t mode) { return {Brd(0x0400, index), Br(0x0001, mode), kBulk}; }
// The full readout's list at 8 bits or more: the mode, then the common
// list's first records; with low noise its own list's first records.
Rows FullList(bool high) {
  return {Br(0x0001, high ? 0x00 : 0x80), Br(0x000A, 0x01), Br(0x000C, 0x18), Br(0x0025, 0x0A), kBulk};
}
// The board's readout index (1 at 8 bits, 0 wider), then that list.
Rows Full(bool high) { return Join<Row>({{Brd(0x0400, high ? 0 : 1)}, FullList(high)}); }
Rows LowNoiseList(bool high) {
  return {Br(0x0000, 0x04),
          Br(0x0001, high ? 0x01 : 0x81),
          Br(0x0002, 0x10),
          Br(0x0003, 0x00),
          Br(0x000A, 0x01),
          Br(0x000C, 0x18),
          kBulk};
}

// The window: both crop switches off, the first row, rows h + 10 (14 bits
// each), the board's crop width in fours, height, column and row.
Rows Window(uint16_t first, uint16_t h, uint16_t w, uint16_t column, uint16_t row) {
  const uint16_t rows = h + 10;
  return {Br(0x00A7, 0),
          Br(0x01D8, 0),
          Br(0x0006, first & 0xFF),
          Br(0x0007, (first >> 8) & 0x3F),
          Br(0x0008, rows & 0xFF),
          Br(0x0009, rows >> 8 & 0x3F),
          Brd(0x0800, w / 4),
          Brd(0x0900, h),
          Brd(0x0A00, column),
          Brd(0x0B00, row),
          kBulk};
}

// The exposure's list: the shutter (15 bits), the frame, the exposure and
// the shutter's start in clocks, the shortest frame's clocks.
Rows Exposure(uint32_t shs, uint32_t vmax, uint32_t exposure, uint32_t start, uint32_t readout) {
  return Join<Row>({{Br(0x0016, shs & 0xFF), Br(0x0017, (shs >> 8) & 0x7F)},
                    Words(0x0500, 0x0600, vmax),
                    Words(0xEC05, 0xEC06, exposure),
                    Words(0xEC30, 0xEC31, start),
                    {Brd(0xEC24, 0)},
                    Words(0xEC0C, 0xEC25, readout),
                    {kBulk}});
}

// The smallest readout (binned 9, 1040 x 706, 8 bits): the timing unit on,
// the start rows, the depth, the program, the frame memory, the window
// (first row 9 x 0 + 33, crop column 0, row 21).
const Rows kStartUp = Join<Row>({{Brd(0x1F08, 1), Pause(100)},
                                 kStartRows,
                                 {Brd(0x0200, 0)},
                                 Binned(4, 0xB7),
                                 Memory(1040, 706),
                                 Window(33, 706, 1040, 0, 21)});
// The colour twin: the board's white balance and matrix before, its ISP
// (Bayer phase 1, demosaic 1) after.
const Rows kColourStartUp = Join<Row>({{Brd(0xFC00, 1), Brd(0xF800, 1)},
                                       kStartUp,
                                       {Pause(10), Brd(0xF200, 1), Brd(0xFA00, 1), Brd(0xF400, 1), Brd(0xF600, 1)}});

// Opened at resolution `res` with pixel format `format` (and low noise),
// then started.
std::vector<Step> StartedWith(int64_t res, int64_t format, bool lowNoise = false) {
  std::vector<Step> s = {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format)};
  if (lowNoise) s.push_back(Option(NX_OPTION_LOW_NOISE, 1));
  s.push_back(Start(res));
  return s;
}
// ... at the line of 100 % bandwidth and `rate` tenths of a frame a second.
std::vector<Step> AtRate(int64_t res, int64_t format, bool lowNoise = false, int64_t rate = 30) {
  return Join<Step>(
      {StartedWith(res, format, lowNoise), {Bandwidth(100, 0), Option(NX_OPTION_PRECISE_FRAMERATE, rate)}});
}

const bool kAdded = AddCases({
    {kSuite, "StartUp", {StartUp(kMono, kStartUp, 3), StartUp(kColour, kColourStartUp, 3)}},
    {kSuite,
     "StartUpFailures",
     {
         // A failed depth write ends the start with its code: no readout
         // program, no window.
         {kMono,
          {Open(), Size(3), FailWrites(0x0200, 1)},
          {{"depth", {Returns(kWriteFailed, Start(3))}, Join<Row>({{Brd(0x1F08, 1), Pause(100)}, kStartRows})}}},
         // The colour twin returns its ISP set-up's code: all its start but
         // the demosaic mode's write, which failed.
         {kColour,
          {Open(), Size(3), FailWrites(0xF600, 1)},
          {{"ISP", {Returns(kWriteFailed, Start(3))}, Rows(kColourStartUp.begin(), kColourStartUp.end() - 1)}}},
     }},
    {kSuite,
     "Readouts",
     {
         // Full, 8 bits: first row 0 + 25, crop column 0 / 4 + 4, row 49.
         StartUp(kMono, Join<Row>({Full(false), Memory(9568, 6380), Window(25, 6380, 9568, 4, 49)}), 0, false),
         {kMono,
          {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW16)},
          {{"full, 16 bits", {Start(0)}, Join<Row>({Full(true), Memory(9568, 6380, true)}), Match::Within}}},
         // Low noise: its own list, crop row 47.
         {kMono,
          {Open(), Size(0), Option(NX_OPTION_LOW_NOISE, 1)},
          {{"low noise",
            {Start(0)},
            Join<Row>({{Brd(0x0400, 1)}, LowNoiseList(false), Memory(9568, 6380), Window(25, 6380, 9568, 4, 47)}),
            Match::Within}}},
         // Binned 2: first row 2 x 0 + 25, column 0 / 4 + 1, row 29; binned
         // 3: 3 x 0 + 27, column 0, row 25.
         StartUp(kMono, Join<Row>({Binned(2, 0x86), Memory(4784, 3190), Window(25, 3190, 4784, 1, 29)}), 1, false),
         StartUp(kMono, Join<Row>({Binned(3, 0x89), Memory(3184, 2124), Window(27, 2124, 3184, 0, 25)}), 2, false),
     }},
    {kSuite,
     "SampleWidth",
     {{kMono,
       Join<Step>({StartedWith(0, NX_PIXELFORMAT_RAW8), {Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW16)}}),
       // In full the wide program first, then the depth, the frame memory
       // for two bytes a pixel and the wide line.
       {{"full, program", {HighBitDepth(1)}, Full(true), Match::Leading},
        {"full, depth",
         {HighBitDepth(1)},
         Join<Row>({{Brd(0x0200, 1)},
                    Memory(9568, 6380, true),
                    Memory(9568, 6380, true),
                    {Brd(0x0700, 3640), Brd(0x1A00, 3000)}}),
         Match::Within}}},
      // Binned no program: the depth first.
      {kMono,
       Join<Step>({StartedWith(2, NX_PIXELFORMAT_RAW8), {Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW16)}}),
       {{"binned", {HighBitDepth(1)}, Join<Row>({{Brd(0x0200, 1)}, Memory(3184, 2124, true)}), Match::Leading}}}}},
    {kSuite,
     "Capabilities",
     // The I/O board's reload, mixed trigger, sequencer and UART, the
     // software look-up table, and 0x20000 for the board's FPGA version 56.
     {{kMono, {Open()}, {{"mono", {Caps(0x30020007)}, {}}}},
      {kColour, {Open()}, {{"colour", {Caps(0x30020007)}, {}}}}}},
    {kSuite,
     "LowNoise",
     {{kMono,
       StartedWith(0, NX_PIXELFORMAT_RAW8),
       // On at full resolution: the low-noise list (no readout index), crop
       // row 47, then the bandwidth.
       {{"on",
         {Option(NX_OPTION_LOW_NOISE, 1)},
         Join<Row>({LowNoiseList(false), {Brd(0x0B00, 47)}, Memory(9568, 6380), {Brd(0x0700, 1820), Brd(0x1A00, 800)}}),
         Match::Leading},
        {"off", {Option(NX_OPTION_LOW_NOISE, 0)}, Join<Row>({FullList(false), {Brd(0x0B00, 49)}}), Match::Leading}}},
      // Binned: nothing.
      {kMono, StartedWith(2, NX_PIXELFORMAT_RAW8), {{"binned", {Option(NX_OPTION_LOW_NOISE, 1)}, {}}}}}},
    {kSuite,
     "Exposure",
     {
         // Low noise at 16 bits (line 5800) at its fastest, 1.9 frames a
         // second (720,000,000 / (6440 x 5800) = 19.3): VMAX 720,000,000 /
         // 110,200 = 6533 made even 6534; 10 ms = 124 lines (124.6); SHS
         // 6534 - 124 = 6410, in single lines.
         {kMono,
          AtRate(0, NX_PIXELFORMAT_RAW16, true, 19),
          {{"low noise 10 ms", {ExpoTime(10000)}, Exposure(6410, 6534, 5800 * 124, 5800 * 6410, 5800 * 6440)}}},
         // Without (line 3640): VMAX 6593 made even 6594; 198 lines; SHS
         // (6594 - 198) / 2 = 3198; exposure 3640 x 198, start 2 x 3640 x 3198.
         {kMono,
          AtRate(0, NX_PIXELFORMAT_RAW16),
          {{"10 ms", {ExpoTime(10000)}, Exposure(3198, 6594, 3640 * 198, 2 * 3640 * 3198, 3640 * 6440)}}},
         // Low noise at 8 bits (line 1820, VMAX 13186): 1 s = 39560 lines
         // stretches the frame to 39561 with SHS 3, 2 lines short.
         {kMono,
          AtRate(0, NX_PIXELFORMAT_RAW8, true),
          {{"low noise 1 s", {ExpoTime(1000000)}, Exposure(3, 39561, 1820 * 39558, 1820 * 3, 1820 * 6440)}}},
         // Binned 2 (line 900, VMAX 26666): 1 us is 6 lines, SHS 13330; 1 s =
         // 80000 lines stretches the frame to 80003 with SHS 3.
         {kMono,
          AtRate(1, NX_PIXELFORMAT_RAW8),
          {{"1 us", {ExpoTime(1)}, Exposure(13330, 26666, 900 * 6, 2 * 900 * 13330, 900 * 3250)},
           {"1 s", {ExpoTime(1000000)}, Exposure(3, 80003, 900 * 79997, 2 * 900 * 3, 900 * 3250)}}},
         // The colour twin writes the same.
         {kColour,
          AtRate(0, NX_PIXELFORMAT_RAW16),
          {{"10 ms", {ExpoTime(10000)}, Exposure(3198, 6594, 3640 * 198, 2 * 3640 * 3198, 3640 * 6440)}}},
     }},
    {kSuite,
     "SequencerEntry",
     // Binned 2: 720,000 clocks; 800 lines of the frame 26666 (no shortest
     // frame, no rounding); SHS (26666 - 800) / 2; the start L x SHS.
     {{kMono,
       AtRate(1, NX_PIXELFORMAT_RAW8),
       {{"pairs",
         {SequencerExpoTime(2, 10000)},
         Join<Row>({{Brd(0xEC52, 2), Brd(0xEC44, 0), Brd(0xEC45, 0x000A), Brd(0xEC46, 0xFC80), Brd(0xEC48, 12933)},
                    Words(0xEC49, 0xEC4A, 26666),
                    Words(0xEC40, 0xEC41, 900 * 12933),
                    {kBulk}})}}},
      // Low noise in full (line 1820, frame 13186): 396 lines, SHS 12790.
      {kMono,
       AtRate(0, NX_PIXELFORMAT_RAW8, true),
       {{"single lines",
         {SequencerExpoTime(0, 10000)},
         Join<Row>({{Brd(0xEC52, 0), Brd(0xEC44, 0), Brd(0xEC45, 0x000A), Brd(0xEC46, 0xFC80), Brd(0xEC48, 12790)},
                    Words(0xEC49, 0xEC4A, 13186),
                    Words(0xEC40, 0xEC41, 1820 * 12790),
                    {kBulk}})}}}}},
    {kSuite,
     "GainAndConversionGain",
     // 4095 - 409500 / g in both pairs; an entry's code one above (4096 -
     // 409500 / g); the conversion gain in sensor register 0x067F.
     {{kMono,
       StartedWith(3, NX_PIXELFORMAT_RAW8),
       {{"100 %", {ExpoGain(100)}, {Br(0x002E, 0), Br(0x002F, 0), Br(0x0030, 0), Br(0x0031, 0), kBulk}},
        {"200 %", {ExpoGain(200)}, {Br(0x002E, 0), Br(0x002F, 8), Br(0x0030, 0), Br(0x0031, 8), kBulk}},
        {"10000 %: 4095 - 40",
         {ExpoGain(10000)},
         {Br(0x002E, 0xD7), Br(0x002F, 0x0F), Br(0x0030, 0xD7), Br(0x0031, 0x0F), kBulk}},
        {"sequencer", {SequencerGain(2, 100)}, {Brd(0xEC52, 2), Brd(0xEC43, 1), kBulk}},
        {"high conversion gain", {ConversionGain(1)}, {Brd(0x1006, 0x7F00)}},
        {"low conversion gain", {ConversionGain(0)}, {Brd(0x1006, 0x7F22)}}}}}},
    {kSuite,
     "Bandwidth",
     // The line of full bandwidth by readout, depth, low noise and link (12
     // times on USB 2.0), then the board's pacing.
     {{kMono,
       StartedWith(0, NX_PIXELFORMAT_RAW8),
       {{"full, 8 bits", {Bandwidth(100, 0)}, {Brd(0x0700, 1820), Brd(0x1A00, 800)}, Match::Within}}},
      {kMono,
       StartedWith(0, NX_PIXELFORMAT_RAW16),
       {{"full, 16 bits", {Bandwidth(100, 0)}, {Brd(0x0700, 3640), Brd(0x1A00, 3000)}, Match::Within}}},
      {kMono,
       StartedWith(0, NX_PIXELFORMAT_RAW16, true),
       {{"low noise, 16 bits", {Bandwidth(100, 0)}, {Brd(0x0700, 5800), Brd(0x1A00, 3000)}, Match::Within}}},
      {kMono,
       StartedWith(1, NX_PIXELFORMAT_RAW16),
       {{"binned 2, 16 bits", {Bandwidth(100, 0)}, {Brd(0x0700, 1800), Brd(0x1A00, 3000)}, Match::Within}}},
      {kMonoSlow,
       StartedWith(3, NX_PIXELFORMAT_RAW8),
       {{"USB 2.0, binned 9", {Bandwidth(100, 0)}, {Brd(0x0700, 5904), Brd(0x1A00, 9600)}, Match::Within}}},
      {kMonoSlow,
       StartedWith(2, NX_PIXELFORMAT_RAW16),
       {{"USB 2.0, binned 3, 16 bits",
         {Bandwidth(100, 0)},
         {Brd(0x0700, 14640), Brd(0x1A00, 36000)},
         Match::Within}}}}},
    {kSuite,
     "SlowestRate",
     // 720,000,000 / (line of full bandwidth x 65532) + 1.
     {{kMono, {Open()}, {{"fresh", {MinFrameRate(7)}, {}}}},
      {kMono,
       Join<Step>({StartedWith(3, NX_PIXELFORMAT_RAW8), {Bandwidth(100, 0)}}),
       {{"binned 9", {MinFrameRate(23)}, {}}}},
      {kMonoSlow,
       Join<Step>({StartedWith(3, NX_PIXELFORMAT_RAW8), {Bandwidth(100, 0)}}),
       {{"USB 2.0", {MinFrameRate(2)}, {}}}}}},
    {kSuite,
     "Windows",
     // The horizontal offset counts from the right edge: 1024 x 800 at
     // (400, 100) binned 2 is 4784 - 1424 = 3360 columns from it; in full,
     // (1024, 400) is 9568 - 2048 = 7520.
     {WindowWrites(kMono, 1, {400, 100, 1424, 900},
                   Join<Row>({Memory(1024, 800), Window(2 * 100 + 25, 800, 1024, 3360 / 4 + 1, 29)})),
      WindowWrites(kMono, 0, {1024, 400, 2048, 1200},
                   Join<Row>({Memory(1024, 800), Window(400 + 25, 800, 1024, 7520 / 4 + 4, 49)}))}},
    {kSuite,
     "TriggerAndStill",
     {{kMono,
       AtRate(3, NX_PIXELFORMAT_RAW8),
       {{"mode 1",
         {TriggerMode(1)},
         Join<Row>({{{'Z', 0, 1}, Pause(10), Brd(0x0100, 0)}, kFlush, {Brd(0xEC00, 1), Brd(0xEC01, 5)}}),
         Match::Leading},
        {"pulse", {Trigger(5)}, {Brd(0xEC0A, 0), Brd(0xEC0A, 1), Brd(0xEC0A, 0), kBulk}, Match::Ending},
        {"cancel", {Trigger(0xFFFF)}, Join<Row>({kFlush, {Brd(0x0100, 0xFFFF), Brd(0xEC00, 0)}})}}},
      {kMono,
       StartedWith(3, NX_PIXELFORMAT_RAW8),
       // To the full readout for a still: gate closed, sensor halted,
       // flushed, the full program; the gate free at the end.
       {{"still",
         {StillResolution(0, 1, 0)},
         Join<Row>({{Brd(0x0100, 0), Br(0x0000, 0x01)}, kFlush, Full(false)}),
         Match::Leading},
        {"stop", {Stop()}, {Brd(0x0100, 0), Br(0x0000, 0x01)}}}}}},
});

const bool kRegions = AddRegions({{kSuite,
                                   "Rectangles",
                                   {{kMono, 0, {0, 0, 0, 0}, {0, 0, 9568, 6380}},
                                    {kMono, 0, {10, 10, 20, 20}, {0, 8, 128, 40}},
                                    {kMono, 3, {1000, 600, 1040, 620}, {912, 588, 1040, 620}}}}});

}  // namespace mtr3cmos61040_kmb_kpb_writes_test
}  // namespace vantrel::test::cases
