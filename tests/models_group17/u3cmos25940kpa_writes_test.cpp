// U3CMOS25940KPA's writes read from its documentation, apart from the
// model's code: the 6224 x 4168 colour sensor of chip 0x1291 behind the
// board's bridge (sensor register 0xHHLL = d is board register 0x10HH = LL
// << 8 | d) on the board with I/O lines, its stream gate at 0x0A00, one
// readout mode a resolution (6224 x 4168, 3104 x 2084, 2064 x 1386), lines
// of 72 MHz. 'B' a board register written singly or in a pair list ('L'
// ends a pair list), 'R' the FIFO reset, 'P' a pause. 8-bit samples unless a
// case says otherwise.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace u3cmos25940kpa_writes_test {

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row kList = {'L', 0, 0}, kFifo = {'R', 0, 0};
// Sensor register `r` = `d` through the bridge.
constexpr Row S(uint16_t r, uint8_t d) { return B(0x1000 + (r >> 8), (r & 0xFF) << 8 | d); }
// The frame memory flushed: its strobe up, 1 ms, the FIFO reset, 30 ms, the
// strobe down, 1 ms.
const Rows kFlush = {B(0xB200, 1), P(1), kFifo, P(30), B(0xB200, 0), P(1)};

constexpr uint16_t kCamera = 0x1293;
constexpr HRESULT kWriteFailed = static_cast<HRESULT>(0x8007001Fu);
const char kSuite[] = "U3cmos25940kpaWrites";

// The start table, one write each: the board's 0x0300 = 2, 100 ms, the
// sensor's ten start rows.
const Rows kStartTable = {B(0x0300, 2), P(100),       S(0x0042, 0),    S(0x0043, 0), S(0x0044, 0), S(0x0045, 0),
                          S(0x01EE, 1), S(0x0000, 4), S(0x0003, 0x10), S(0x0051, 8), S(0x0113, 0), S(0x0007, 1)};
// The known rows of the binned tables: the board's readout, the sensor's mode.
Rows Binned(uint16_t readout, uint8_t mode) { return {B(0x2000, readout), S(0x0001, mode)}; }
// The full readout's known rows: sensor 0x0001 = 0, the head (the board's
// readout 0 at high bit depth, else 1, and 0x0002), the tail's first three.
const Rows kTail = {S(0x000E, 0x18), S(0x0027, 0x06), S(0x0028, 0x00)};
Rows Full(bool high) { return Join({{S(0x0001, 0), B(0x2000, high ? 0 : 1), S(0x0002, high ? 0x80 : 0x54)}, kTail}); }
// The packets: a row's whole packets and its rest, the frame's packets (low, high word).
Rows Packets(uint16_t layout, uint32_t frame) { return {B(0x5A00, layout), B(0x5C00, frame), B(0x5E00, frame >> 16)}; }
// The window's 8 rows, one write each: the sensor's first row V and its
// rows (height + 40), the board's width / 4, height, column and constant.
Rows Window(uint16_t v, uint16_t h, uint16_t w, uint16_t column, uint16_t constant) {
  const uint16_t rows = h + 40;
  return {S(0x0008, v & 0xFF),    S(0x0009, (v >> 8) & 0x3F),
          S(0x000A, rows & 0xFF), S(0x000B, (rows >> 8) & 0x3F),
          B(0xA200, w / 4),       B(0xA400, h),
          B(0xA600, column),      B(0xA800, constant)};
}
// The whole frames at 8 bits. 6224: 6 packets of 1024 and a rest of 80
// (5 units of 16: 0x0506), 7 packets a row, 29,176 a frame; V = 25,
// column (0 + 20) / 4. 3104: 3 and 32 (0x0203), 4 a row, 8336; V = 25,
// column 8 / 4. 2064: 2 and 16 (0x0102), 3 a row, 4158; V = 27, column 4 / 4.
const Rows kFullWhole = Join({Packets(0x0506, 29176), Window(25, 4168, 6224, 5, 0x2B)});
const Rows kHalfWhole = Join({Packets(0x0203, 8336), Window(25, 2084, 3104, 2, 0x17)});
const Rows kThirdWhole = Join({Packets(0x0102, 4158), Window(27, 1386, 2064, 1, 0x17)});

// The exposure list: the shutter (15 bits), the frame, the exposure's
// clocks E, the clocks before it D, the trigger frames' clocks T (bits
// 32-47, 16-31, 0-15).
Rows Exposure(uint32_t shutter, uint32_t vmax, uint32_t e, uint32_t d, uint64_t t) {
  return {S(0x0018, shutter & 0xFF),
          S(0x0019, (shutter >> 8) & 0x7F),
          B(0x4000, vmax >> 16),
          B(0x5000, vmax),
          B(0xEC05, e >> 16),
          B(0xEC06, e),
          B(0xEC42, d >> 16),
          B(0xEC43, d),
          B(0xEC24, static_cast<uint32_t>(t >> 32)),
          B(0xEC29, static_cast<uint32_t>(t >> 16)),
          B(0xEC25, static_cast<uint32_t>(t)),
          kList};
}
// The gain list: the code in both halves, the range with the conversion
// gain, the readout setting.
Rows Gain(uint16_t code, uint8_t range, uint8_t readout) {
  return {S(0x0030, code & 0xFF),
          S(0x0031, (code >> 8) & 0x0F),
          S(0x0032, code & 0xFF),
          S(0x0033, (code >> 8) & 0x0F),
          S(0x002F, range),
          S(0x004F, readout),
          kList};
}

// A started camera in `mode` at `rate` tenths of a frame a second, the
// full bandwidth and 2 frames a trigger.
std::vector<Step> Started(int64_t mode, int64_t rate = 50) {
  return {Open(),         Size(mode), Start(mode), Bandwidth(100, 0), Option(NX_OPTION_PRECISE_FRAMERATE, rate),
          BurstCounter(2)};
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {{kCamera,
       {Open(), Size(1)},
       {// The start table, the sample width, the mode's table and whole
        // window one write each, 10 ms, the ISP set up (Bayer 1, demosaic 1).
        {"mode 1",
         {Start(1)},
         Join({kStartTable,
               {B(0x0200, 0)},
               Binned(2, 0x05),
               kHalfWhole,
               {P(10), B(0xF200, 1), B(0xFA00, 1), B(0xF400, 1), B(0xF600, 1)}}),
         Match::Within},
        {"stop: the gate closed, the sensor in standby", {Clear(), Stop()}, {B(0x0A00, 0), S(0x0000, 1)}}},
       Reader::Lists},
      {kCamera,
       {Open(), Size(0)},
       {{"mode 0 at 8 bits", {Start(0)}, Join({Full(false), kFullWhole}), Match::Within}},
       Reader::Lists},
      {kCamera,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW16)},
       {{"mode 0 at high bit depth", {Start(0)}, Full(true), Match::Within}},
       Reader::Lists},
      {kCamera,
       {Open(), Size(2)},
       {{"a failed start row ends the start",
         {FailWrites(0x1000, 1), Returns(kWriteFailed, Start(2))},
         {B(0x0300, 2), P(100)},
         Match::Within}},
       Reader::Lists}}},
    {kSuite,
     "ExposureAndGain",
     {{kCamera,
       Started(0),
       {// Mode 0 in pairs of lines, line 1200 at 5 fps: lines 10,000 x 72 /
        // 1200 + 0.5 = 600; vmax 720,000,000 / (50 x 1200) = 12,000;
        // shutter (12,000 - 600) / 2 = 5700; E = 600 x 1200, D = 11,400 x
        // 1200; T = (12,000 x 2 + 4224) x 1200.
        {"mode 0 within the frame",
         {ExpoTime(10000)},
         Exposure(5700, 12000, 600 * 1200, 11400 * 1200, (12000ull * 2 + 4224) * 1200)},
        // None at all is 2 lines: shutter (12,000 - 2) / 2 = 5999.
        {"mode 0, no exposure", {ExpoTime(0)}, Exposure(5999, 12000, 2 * 1200, 11998 * 1200, 33868800)},
        // 4095 - 409,500 / g: 0 at 100 %, 2048 at 200 % (readout 2), 3686
        // at 1000 % (range 0x10, readout 4); the catalogue's conversion
        // gain (on) in bit 0 of the range.
        {"gain 100 %", {ExpoGain(100)}, Gain(0, 0x01, 0)},
        {"gain 200 %", {ExpoGain(200)}, Gain(2048, 0x01, 2)},
        {"gain 1000 %", {ExpoGain(1000)}, Gain(3686, 0x11, 4)},
        // The switch alone takes the range of the pipeline's gain (unity
        // here), never a code of no gain.
        {"conversion gain off", {ConversionGain(0)}, {S(0x002F, 0x00)}},
        {"conversion gain on", {ConversionGain(1)}, {S(0x002F, 0x01)}}},
       Reader::Lists},
      // Mode 1 in single lines, line 906: vmax 720,000,000 / (50 x 906) =
      // 15,894; 10 ms: 10,000 x 72 / 906 + 0.5 = 795 lines, shutter 15,894
      // - 795 = 15,099; T = (15,894 x 2 + 2140) x 906. 1 s: 79,470 lines
      // reach vmax - 1: vmax 79,471, shutter 1. None: 1 line.
      {kCamera,
       Started(1),
       {{"mode 1 within the frame",
         {ExpoTime(10000)},
         Exposure(15099, 15894, 795 * 906, 15099 * 906, (15894ull * 2 + 2140) * 906)},
        {"mode 1 longer than the frame",
         {ExpoTime(1000000)},
         Exposure(1, 79471, 79470 * 906, 906, (79471ull * 2 + 2140) * 906)},
        {"mode 1, no exposure", {ExpoTime(0)}, Exposure(15893, 15894, 906, 15893 * 906, (15894ull * 2 + 2140) * 906)}},
       Reader::Lists}}},
    {kSuite,
     "LineAndWindow",
     {{kCamera,
       Started(0),
       {// 720,000,000 / (4224 x 1200) = 142; 720,000,000 / (1200 x 32,764) + 1 = 19.
        {"limits", {MaxFrameRate(142), MinFrameRate(19)}, {}},
        {"the full bandwidth",
         {Bandwidth(100, 0)},
         Join({Packets(0x0506, 29176), {B(0x8000, 1200), B(0xEC28, 500)}}),
         Match::Leading},
        // 1200 x 100 / 30 = 4000.
        {"30 %", {Bandwidth(30, 0)}, {B(0x8000, 4000), B(0xEC28, 500)}, Match::Within}},
       Reader::Lists},
      // (16, 100)-(272, 132) of mode 2: 256 x 32, column (2064 - 272 + 4)
      // / 4 = 449, V = 3 x 100 + 27 = 327. 256 at 8 bits is 16 units and
      // no whole packet (0x1000), 32 a frame; the line 454.
      {kCamera,
       Started(2),
       {{"a region in mode 2",
         {WriteRoi(16, 100, 272, 132)},
         Join({Packets(0x1000, 32),
               Window(327, 32, 256, 449, 0x17),
               Packets(0x1000, 32),
               {B(0x8000, 454), B(0xEC28, 500)}}),
         Match::Leading}},
       Reader::Lists}}},
    {kSuite,
     "Stills",
     {{kCamera,
       Started(0),
       {// Into mode 2: the gate closed, the flush, the mode's table and
        // whole window, the line; the gate opened last.
        {"a still in mode 2",
         {StillResolution(2, 1, 0)},
         Join({{B(0x0A00, 0)}, kFlush, Binned(3, 0x07), kThirdWhole, Packets(0x0102, 4158), {B(0x8000, 454)}}),
         Match::Leading},
        {"the gate opened last", {StillResolution(0, 0, 0)}, {B(0x0A00, 0xFFFF)}, Match::Ending}},
       Reader::Lists},
      {kCamera,
       Started(1),
       {// A failing readout write ends mode 0's head; its tail and the
        // window still follow, and the gate opens.
        {"a failed head keeps the tail",
         {FailWrites(0x2000, 1), StillResolution(0, 1, 0)},
         Join({{B(0x0A00, 0)}, kFlush, {S(0x0001, 0)}, kTail, kFullWhole}),
         Match::Leading},
        {"and the gate opens", {FailWrites(0x2000, 1), StillResolution(0, 1, 0)}, {B(0x0A00, 0xFFFF)}, Match::Ending},
        // In a binned mode it ends the table; the window follows.
        {"a failed binned table",
         {FailWrites(0x2000, 1), StillResolution(2, 1, 0)},
         Join({{B(0x0A00, 0)}, kFlush, kThirdWhole}),
         Match::Leading}},
       Reader::Lists}}},
    {kSuite,
     "Board",
     {{kCamera,
       Started(2),
       {// The version byte 56: the board's black level besides reload and the host's table.
        {"caps", {Caps(0x20005)}, {}}},
       Reader::Lists}}},
});

const bool kRegions = AddRegions({{kSuite,
                                   "Normalise",
                                   {// All zero: the mode's whole frame.
                                    {kCamera, 0, {0, 0, 0, 0}, {0, 0, 6224, 4168}},
                                    // Steps of 16 and 4; 28 lines grow to 32 downwards.
                                    {kCamera, 0, {5, 6, 20, 30}, {0, 4, 32, 36}},
                                    // Mode 2 aligns to 2 rows: 3-5 becomes 2-6, then 32 lines.
                                    {kCamera, 2, {0, 3, 64, 5}, {0, 2, 64, 34}},
                                    {kCamera, 1, {0, 3, 64, 5}, {0, 0, 64, 32}}}}});

}  // namespace u3cmos25940kpa_writes_test
}  // namespace vantrel::test::cases
