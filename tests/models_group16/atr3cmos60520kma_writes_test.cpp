// ATR3CMOS60520KMA's writes read from its documentation, apart from the
// model's code: the cooled monochrome 9552 x 6336 sensor (chip 0x1291 at
// board register 0xFFFF) whose 8-bit registers with 16-bit addresses sit
// behind the board's bridge (sensor register 0xPPAA = DD travels as board
// register 0x1000 | PP = AA << 8 | DD), timed in clocks of 72 MHz, six
// readout modes that are the resolutions. Single writes and pair lists ('L'
// ends one), register reads ('Q', two transfers each). On a started camera
// of the fast row, 8-bit samples, speed 2 (the row's default), low noise on
// (the row's default), video mode, unless a case says otherwise.
#include "base/hresult.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos60520kma_writes_test {

constexpr uint16_t kFast = 0x138C, kSlow = 0x138D;
const char kSuite[] = "Atr3cmos60520kmaWrites";
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k16 = NX_PIXELFORMAT_RAW16;
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
constexpr Row kList = {'L', 0, 0}, kFifo = {'R', 0, 0};
constexpr uint32_t kWidth = 9552, kHeight = 6336;

constexpr Row B(uint16_t reg, uint64_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
// Sensor register 0xPPAA = d through the bridge.
constexpr Row Sen(uint16_t reg, uint32_t d) {
  return {'B', static_cast<uint16_t>(0x1000 | reg >> 8), static_cast<uint16_t>((reg & 0xFF) << 8 | (d & 0xFF))};
}
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row Q(uint16_t reg) { return {'Q', reg, 0}; }
constexpr Step kAnyTemperature = {Op::Temperature, 0, 0, 0, 0, Want::Any};

// The frame memory flushed: 0xB200 up, 1 ms, the FIFO reset, 30 ms, down.
const Rows kFlush = {B(0xB200, 1), P(1), kFifo, P(30), B(0xB200, 0), P(1)};
const Rows kPulse = {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0)};

// The known rows of the readout tables, one pair list each: the full
// readouts (154 rows) by sample width and low noise, the binned readouts
// (156 rows) by binning; the rest of each table is not known and never
// sent.
Rows Full(bool high, bool lowNoise) {
  if (!lowNoise) return {Sen(0x0001, high ? 0x00 : 0x80), Sen(0x0A88, 0x03), Sen(0x0A96, 0x01), kList};
  return {Sen(0x0000, 0x04),
          Sen(0x0001, high ? 0x01 : 0x81),
          Sen(0x0002, 0x10),
          Sen(0x0003, 0x00),
          Sen(0x0A88, 0x03),
          Sen(0x0A96, 0x01),
          kList};
}
// M1 (binned 2, mode 2 and 4) and M2 (binned 3, modes 3 and 5): the readout
// mode second, the shutter's low byte seventh.
Rows Binned(bool three) {
  return {Sen(0x0000, 0x04),
          Sen(0x0001, three ? 0x89 : 0x85),
          Sen(0x0002, 0x10),
          Sen(0x0003, 0x00),
          Sen(0x0016, three ? 0x03 : 0x02),
          Sen(0x0A88, 0x03),
          Sen(0x0A96, 0x01),
          kList};
}

// The window w x h with margins c (right) and d (bottom) of mode m, one
// list: the sensor's columns in modes 0 and 1 only.
Rows Window(int m, uint32_t w, uint32_t h, uint32_t c, uint32_t d) {
  const bool full = m <= 1;
  Rows rows = {Sen(0x00A5, full ? 1 : 0), Sen(0x0187, full ? 4 : 0)};
  if (full) {
    const uint32_t x = m == 0 ? c / 16 : c / 8, cols = m == 0 ? w + 40 : 2 * w + 40;
    rows.insert(rows.end(), {Sen(0x00A6, x & 0xFF), Sen(0x00A7, (x >> 8) & 0x03), Sen(0x018C, cols & 0xFF),
                             Sen(0x018D, (cols >> 8) & 0x7F)});
  }
  const uint32_t vs[] = {d + 37, 2 * d + 37, 2 * d + 31, 3 * d + 31, 4 * d + 31, 6 * d + 31};
  const uint32_t rowsOf = (m == 1 || m == 4 || m == 5) ? 2 * h + 10 : h + 10;
  const uint32_t a6[] = {7, 4, (c + 16) / 4, (c + 12) / 4, (c + 12) / 4, (c + 8) / 4};
  const uint32_t a8[] = {46, 21, 29, 25, 13, 11};
  // Row by row: GCC 12 at -O3 takes an insert of this list for an overflow.
  for (const Row& r :
       {Sen(0x0006, vs[m] & 0xFF), Sen(0x0007, (vs[m] >> 8) & 0x3F), Sen(0x0008, rowsOf & 0xFF),
        Sen(0x0009, (rowsOf >> 8) & 0x3F), B(0xA200, w / 4), B(0xA400, h), B(0xA600, a6[m]), B(0xA800, a8[m]), kList})
    rows.push_back(r);
  return rows;
}

// The packet layout and frame memory of a w x h window: rows padded to 16
// pixels at 8 bits (8 wide), p = the padding / 4; n = padded pixels + 192
// in blocks of 1024 (+ 96 in 512 wide) and the rest in 16s (8s); then
// bytes = padded pixels (twice wide) + 4096, depth = 512,000,000 / bytes - 1
// and depth x bytes (32 bits), without the memory's rows below version 521.
Rows Ddr(uint32_t w, uint32_t h, bool high, bool realtime = false, bool memory = true) {
  const uint32_t unit = high ? 8 : 16;
  const uint32_t p = w % unit ? (unit - w % unit) / 4 : 0, padded = (w + 4 * p) * h;
  const uint32_t n = padded + (high ? 96 : 192), block = high ? 512 : 1024;
  const uint32_t q = n / block, r = (n % block) / (high ? 8 : 16);
  Rows rows = {B(0x5B00, p), B(0x5A00, r), B(0x5C00, q), B(0x5E00, q >> 16), kList};
  if (!memory) return rows;
  const uint32_t bytes = padded * (high ? 2 : 1) + 4096, depth = 512000000 / bytes - 1;
  const uint32_t all = depth * bytes;
  rows.insert(rows.end(), {B(0xE200, realtime ? 0 : depth), B(0xE300, bytes & 0xFFF8), B(0xE400, bytes >> 16),
                           B(0xE500, all), B(0xE600, all >> 16), kList});
  return rows;
}
// The line L in 0x8000, then 0xEC28 = 3000.
Rows Line(uint32_t line) { return {B(0x8000, line), B(0xEC28, 3000)}; }

// An exposure of t us at line L: c = 72 t clocks, lines = (c + L / 2) / L,
// the shortest frame v0; the one-step rule (at least 1 line; v0 while lines
// < v0 - 1 with SHS = v0 - lines, else lines + 3 with SHS 3) or the
// two-step (at least 2; v0 while lines < v0 - 2 with SHS = (v0 - lines) /
// 2, else lines + 6 with SHS 3); the frame time v L - 21,600,000.
Rows Exposure(uint32_t t, uint32_t line, uint32_t v0, bool oneStep) {
  const uint64_t c = uint64_t{t} * 72;
  uint64_t lines = (c + line / 2) / line, vmax = v0, shs;
  if (oneStep) {
    if (lines < 1) lines = 1;
    if (lines < v0 - 1) {
      shs = v0 - lines;
    } else {
      vmax = lines + 3;
      shs = 3;
    }
  } else {
    if (lines < 2) lines = 2;
    if (lines < v0 - 2) {
      shs = (v0 - lines) / 2;
    } else {
      vmax = lines + 6;
      shs = 3;
    }
  }
  const auto frame = static_cast<uint64_t>(static_cast<int64_t>(vmax * line) - 21600000);
  const uint32_t ls = static_cast<uint32_t>(line * shs);
  const uint64_t l10 = uint64_t{line} * 10;
  return {B(0x4000, vmax >> 16),
          B(0x5000, vmax),
          B(0x4100, t >> 16),
          B(0x4200, t),
          Sen(0x0016, shs & 0xFF),
          Sen(0x0017, (shs >> 8) & 0x7F),
          B(0xEC05, c >> 32),
          B(0xEC06, c >> 16),
          B(0xEC09, c),
          B(0xEC2A, ls >> 16),
          B(0xEC2B, ls),
          B(0xEC24, l10 >> 32),
          B(0xEC29, l10 >> 16),
          B(0xEC25, l10),
          B(0xEC62, lines >> 16),
          B(0xEC63, lines),
          B(0xEC64, shs >> 16),
          B(0xEC65, shs),
          B(0x4400, frame >> 32),
          B(0x4500, frame >> 16),
          B(0x4600, frame),
          kList};
}

// The gain g: the digital gain's switch alone (0x00, 0x10 or 0x20), then
// the code in both pairs and g on the board.
Rows Gain(uint16_t g, uint16_t digital, uint16_t code) {
  return {Sen(0x003E, digital),
          Sen(0x002E, code & 0xFF),
          Sen(0x002F, (code >> 8) & 0x0F),
          Sen(0x0030, code & 0xFF),
          Sen(0x0031, (code >> 8) & 0x0F),
          B(0x4300, g),
          kList};
}

// The start-up's table: 0x0300 = 1, 10 ms, the black level 0, the sensor's
// fixed values (operating), 0xBF00 = 0x9E; then 0x8219 read (the simulated
// board does not read 9: 0xE700 = 1) and the sample width.
Rows StartTable(bool high) {
  return {B(0x0300, 1),
          P(10),
          Sen(0x0040, 0),
          Sen(0x0041, 0),
          Sen(0x0042, 0),
          Sen(0x0043, 0),
          Sen(0x019E, 0x01),
          Sen(0x0000, 0x04),
          Sen(0x0002, 0x10),
          Sen(0x004F, 0x08),
          Sen(0x0113, 0x00),
          Sen(0x0005, 0x01),
          B(0xBF00, 0x009E),
          Q(0x8219),
          Q(0x8219),
          B(0xE700, 1),
          B(0x0200, high ? 1 : 0)};
}

Camera Lists(uint16_t product, std::vector<Step> setup, std::vector<Check> checks) {
  return {product, std::move(setup), std::move(checks), Reader::Lists};
}
std::vector<Step> Started(int64_t res = 0, int64_t format = k8) {
  return {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)};
}
std::vector<Step> StartedQuiet(int64_t res = 0, int64_t format = k8) {
  return {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Option(NX_OPTION_LOW_NOISE, 0), Start(res)};
}

// Full width at 8 bits, fast row, speed 2: L = 9552 / 9552 x 1800 + 48 =
// 1848 (floor 1180 with low noise); 10 ms: (720,000 + 924) / 1848 = 390
// lines in the shortest frame 6336 + 60 = 6396: SHS 6006.
const Rows kStartExposure = Exposure(10000, 1848, kHeight + 60, true);

// Each mode's program at its start: 0x2000 = the mode, its table, the
// board's halving (0xAA00/0xAC00) in modes 1, 4 and 5, its whole window,
// then the speed: packets and frame memory, the line of the fast row at
// speed 2 and 8 bits (mode 1: 1800 + 48; modes 2 and 4: 1160; 3 and 5: 590).
struct ModeCase {
  const char* name;
  int mode;
  uint32_t w, h, line;
};
const ModeCase kModes[] = {
    {"mode 1", 1, 4776, 3168, 1848}, {"mode 2", 2, 4776, 3168, 1160}, {"mode 3", 3, 3184, 2112, 590},
    {"mode 4", 4, 2388, 1584, 1160}, {"mode 5", 5, 1592, 1056, 590},
};
Rows ModeTable(int m) {
  Rows rows = {B(0x2000, m)};
  const Rows table = m == 1 ? Full(false, true) : Binned(m == 3 || m == 5);
  rows.insert(rows.end(), table.begin(), table.end());
  if (m == 1) rows.insert(rows.end(), {B(0xAA00, 3), B(0xAC00, 3)});
  if (m == 4 || m == 5) rows.insert(rows.end(), {B(0xAA00, 2), B(0xAC00, 2)});
  return rows;
}
std::vector<Camera> ModeCameras() {
  std::vector<Camera> cameras;
  for (const ModeCase& c : kModes) {
    cameras.push_back(
        Lists(kFast, {Open(), Size(c.mode), Option(NX_OPTION_PIXEL_FORMAT, k8)},
              {{c.name,
                {Start(c.mode)},
                Join<Row>({ModeTable(c.mode), Window(c.mode, c.w, c.h, 0, 0), Ddr(c.w, c.h, false), Line(c.line)}),
                Match::Within}}));
  }
  return cameras;
}

// The line by row, mode, speed and sample width (mode 0 at full width).
struct LineCase {
  const char* name;
  uint16_t product;
  int64_t format, res, speed;
  bool quiet;
  uint32_t line;
};
const LineCase kLines[] = {
    // 5800 + 48 wide with low noise; 3600 + 48 without; 7200 + 48 at speed 0.
    {"fast wide low noise", kFast, k16, 0, 2, false, 5848},
    {"fast wide", kFast, k16, 0, 2, true, 3648},
    {"fast wide speed 0", kFast, k16, 0, 0, true, 7248},
    {"fast speed 1", kFast, k8, 0, 1, false, 2442},
    // Mode 1 wide: 5800 + 48 whatever the low noise.
    {"fast binned wide", kFast, k16, 1, 2, true, 5848},
    {"fast mode 3 speed 0", kFast, k8, 3, 0, false, 1180},
    {"slow speed 2", kSlow, k8, 0, 2, false, 18048},
    {"slow mode 2 wide speed 1", kSlow, k16, 2, 1, false, 30840},
    {"slow mode 5 speed 0", kSlow, k8, 5, 0, false, 11800},
    // 72,000 + 48 = 72,048 clocks do not fit the register: the line is held
    // at 65,535 for the board and the exposure alike.
    {"slow wide speed 0", kSlow, k16, 0, 0, false, 65535},
};
std::vector<Camera> LineCameras() {
  std::vector<Camera> cameras;
  for (const LineCase& c : kLines) {
    cameras.push_back(Lists(c.product, c.quiet ? StartedQuiet(c.res, c.format) : Started(c.res, c.format),
                            {{c.name, {SetSpeed(c.speed)}, Line(c.line), Match::Within}}));
  }
  return cameras;
}

// The gain's split: from 6301 % the sensor's digital gain x2 and half the
// gain in the code, from 12601 % x4 and a quarter; code = 4095 - 409500 / d.
struct GainCase {
  const char* name;
  uint16_t g, digital, code;
};
const GainCase kGains[] = {
    {"100", 100, 0x00, 0},        {"200", 200, 0x00, 2048},     {"6300", 6300, 0x00, 4030},
    {"6301", 6301, 0x10, 3965},   {"12600", 12600, 0x10, 4030}, {"12601", 12601, 0x20, 3965},
    {"12800", 12800, 0x20, 3968},
};
std::vector<Check> GainChecks() {
  std::vector<Check> checks;
  for (const GainCase& c : kGains) checks.push_back({c.name, {ExpoGain(c.g)}, Gain(c.g, c.digital, c.code)});
  return checks;
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     // Mode 0 at 8 bits with low noise: F8L, the whole frame (columns 9592 =
     // 0x2578, start 37, 6346 rows), 9552 x 6336 = 60,521,472 pixels: 59,103
     // blocks and 12, 60,525,568 bytes a frame, 7 in memory; the exposure
     // for the new line, 0xBE00 = 14.
     {Lists(kFast, {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k8)},
            {{"mode 0",
              {Start(0)},
              Join<Row>({StartTable(false),
                         {B(0x2000, 0)},
                         Full(false, true),
                         Window(0, kWidth, kHeight, 0, 0),
                         Ddr(kWidth, kHeight, false),
                         Line(1848),
                         kStartExposure}),
              Match::Within}}),
      // 0xBE00 = 14 as the start-up's last write.
      Lists(kFast, {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k8)},
            {{"output word", {Start(0)}, {B(0xBE00, 14)}, Match::Last}}),
      // Wide without low noise: F12; 121,047,040 bytes a frame, 3 in memory;
      // 118,206 blocks and 12; line 3600 + 48.
      Lists(kFast, {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k16), Option(NX_OPTION_LOW_NOISE, 0)},
            {{"mode 0 wide",
              {Start(0)},
              Join<Row>({StartTable(true),
                         {B(0x2000, 0)},
                         Full(true, false),
                         Window(0, kWidth, kHeight, 0, 0),
                         Ddr(kWidth, kHeight, true),
                         Line(3648)}),
              Match::Within}})}},
    {kSuite, "Modes", ModeCameras()},
    {kSuite, "Lines", LineCameras()},
    {kSuite,
     "Exposure",
     {Lists(kFast, Started(0, k16),
            {
                // Line 5848: (720,000 + 2924) / 5848 = 123 lines, SHS 6273,
                // frame 6396 x 5848 - 21,600,000 = 15,803,808.
                {"10 ms", {ExpoTime(10000)}, Exposure(10000, 5848, 6396, true)},
                // 10,800 clocks: 2 lines.
                {"shortest", {ExpoTime(150)}, Exposure(150, 5848, 6396, true)},
                // 8,640,000,000 clocks (0xEC05 = 2): 1,477,428 lines past the
                // frame: 1,477,431 and SHS 3.
                {"longest", {ExpoTime(120000000)}, Exposure(120000000, 5848, 6396, true)},
            }),
      // Without low noise the shutter counts pairs: line 3648, (720,000 +
      // 1824) / 3648 = 197 lines, SHS (6396 - 197) / 2 = 3099; a long one
      // stretches the frame by 6.
      Lists(kFast, StartedQuiet(0, k16),
            {
                {"10 ms pairs", {ExpoTime(10000)}, Exposure(10000, 3648, 6396, false)},
                {"longest pairs", {ExpoTime(120000000)}, Exposure(120000000, 3648, 6396, false)},
            }),
      // Mode 1 (one-step, 2 x 3168 + 60), mode 3 (two-step, 2112 + 60),
      // mode 5 (two-step, 2 x 1056 + 60).
      Lists(kFast, Started(1), {{"mode 1", {ExpoTime(10000)}, Exposure(10000, 1848, 2 * 3168 + 60, true)}}),
      Lists(kFast, Started(3), {{"mode 3", {ExpoTime(10000)}, Exposure(10000, 590, 2112 + 60, false)}}),
      Lists(kFast, Started(5), {{"mode 5", {ExpoTime(2000)}, Exposure(2000, 590, 2 * 1056 + 60, false)}}),
      // The line held at 65,535 on the slow row, wide, speed 0: the
      // exposure counts with it too.
      Lists(kSlow, Join<Step>({Started(0, k16), {SetSpeed(0)}}),
            {{"held line", {ExpoTime(10000)}, Exposure(10000, 65535, 6396, true)}})}},
    {kSuite, "Gain", {Lists(kFast, Started(), GainChecks())}},
    {kSuite,
     "Window",
     // 1024 x 512 at (128, 64) in mode 0: margins 8400 (525 in sixteens) and
     // 5760; columns 1064, start 5797, rows 522; the line 1024 / 9552 x 1800
     // + 48 = 240 raised to 1180.
     {Lists(kFast, Started(),
            {{"region",
              {WriteRoi(128, 64, 1152, 576)},
              Join<Row>({Window(0, 1024, 512, 8400, 5760), Ddr(1024, 512, false), Line(1180),
                         Exposure(10000, 1180, 512 + 60, true)}),
              Match::Leading},
             // 1000 wide: padded by 8 at 8 bits (p = 2).
             {"padded", {WriteRoi(0, 0, 1000, 100)}, Ddr(1000, 100, false), Match::Within}}),
      Lists(kFast, Started(0, k16),
            {{"padded wide", {WriteRoi(0, 0, 1004, 100)}, Ddr(1004, 100, true), Match::Within}}),
      // Mode 5: 400 x 200 at (400, 200): margins 792 and 656, start 6 x 656
      // + 31 = 3967, rows 2 x 200 + 10.
      Lists(kFast, Started(5),
            {{"binned region",
              {WriteRoi(400, 200, 800, 400)},
              Join<Row>({Window(5, 400, 200, 792, 656), Ddr(400, 200, false), Line(590)}),
              Match::Leading}})}},
    {kSuite,
     "FrameMemory",
     {Lists(kFast, Started(0, k16),
            {{"speed", {SetSpeed(2)}, Join<Row>({Ddr(kWidth, kHeight, true), Line(5848)})},
             {"real time", {ExportRealTime(1), Realtime(1)}, {B(0xE200, 0)}},
             {"speed in real time", {SetSpeed(2)}, Join<Row>({Ddr(kWidth, kHeight, true, true), Line(5848)})},
             {"frame memory", {ExportRealTime(0), Realtime(0)}, {B(0xE200, 3)}}}),
      // Below version 521 the packet layout alone; real time on the older
      // switch whatever it asks.
      Lists(kFast, Join<Step>({Started(), {FpgaVersion(0x208)}}),
            {{"older speed", {SetSpeed(2)}, Join<Row>({Ddr(kWidth, kHeight, false, false, false), Line(1848)})},
             {"older real time", {Realtime(0)}, {B(0xB000, 1)}}})}},
    {kSuite,
     "SampleWidth",
     // Mode 0: its table for the new width, the window and speed, then the
     // width and the speed again.
     {Lists(kFast, Started(),
            {{"to 16 bits",
              {Option(NX_OPTION_PIXEL_FORMAT, k16), HighBitDepth(1)},
              Join<Row>({{B(0x2000, 0)}, Full(true, true)}),
              Match::Leading},
             {"width", {HighBitDepth(1)}, Join<Row>({{B(0x0200, 1)}, Ddr(kWidth, kHeight, true)}), Match::Within}}),
      // The binned modes keep their table.
      Lists(kFast, Started(2),
            {{"binned", {Option(NX_OPTION_PIXEL_FORMAT, k16), HighBitDepth(1)}, {B(0x0200, 1)}, Match::Leading}})}},
    {kSuite,
     "LowNoise",
     // Mode 0: the full readout for the new state alone, then the speed.
     {Lists(kFast, Started(),
            {{"off",
              {Option(NX_OPTION_LOW_NOISE, 0)},
              Join<Row>({Full(false, false), Ddr(kWidth, kHeight, false)}),
              Match::Leading}}),
      Lists(kFast, Started(2), {{"binned", {Option(NX_OPTION_LOW_NOISE, 0)}, {}, Match::Whole}})}},
    {kSuite,
     "BlackLevel",
     // 0x0123: at 8 bits 0x80 and 0x23 in both pairs; wide 0x23 and 0x01.
     {Lists(kFast, Started(),
            {{"8 bits",
              {BlackLevel(0x0123)},
              {B(0x4900, 0x0123), Sen(0x0040, 0x80), Sen(0x0041, 0x23), Sen(0x0042, 0x80), Sen(0x0043, 0x23), kList}}}),
      Lists(
          kFast, Started(0, k16),
          {{"wide",
            {BlackLevel(0x0123)},
            {B(0x4900, 0x0123), Sen(0x0040, 0x23), Sen(0x0041, 0x01), Sen(0x0042, 0x23), Sen(0x0043, 0x01), kList}}})}},
    {kSuite,
     "TriggerModes",
     {Lists(kFast, Started(),
            {
                // Stopped, 10 ms: the gate shut, flushed, 0xEC00 = 1, the
                // software source; flushed, started, 10 ms.
                {"software",
                 {TriggerMode(1)},
                 Join<Row>({{{'I', 0, 0}, P(10), B(0x0A00, 0)},
                            kFlush,
                            {B(0xEC00, 1), B(0xEC01, 5)},
                            kFlush,
                            {{'I', 0, 3}, P(10)}})},
                {"mixed",
                 {TriggerParam(1), TriggerMode(2)},
                 Join<Row>({{{'I', 0, 0}, P(10), B(0x0A00, 0)},
                            kFlush,
                            {B(0xEC00, 1), B(0xEC30, 1)},
                            kFlush,
                            {{'I', 0, 3}, P(10)}})},
                // Video: the sensor's normal rows, flushed, the gate open,
                // 0xEC00 = 0, the mixed flag and the sequencer off, then
                // exposure and gain again.
                {"video",
                 {TriggerMode(0)},
                 Join<Row>({{{'I', 0, 0}, P(10), Sen(0x0002, 0x10), Sen(0x019E, 0x01), B(0xB600, 0)},
                            kFlush,
                            {B(0x0A00, 0xFFFF), B(0xEC00, 0), B(0xEC30, 0), B(0xEC50, 0)}}),
                 Match::Leading},
            })}},
    {kSuite,
     "Trigger",
     {Lists(kFast, Join<Step>({Started(), {TriggerMode(1)}}),
            {
                {"continuous", {Trigger(0xFFFF)}, Join<Row>({{B(0xEC03, 0xFFFF)}, kPulse, {kList}})},
                {"three",
                 {Trigger(3)},
                 Join<Row>({{B(0xEC03, 3), B(0xB600, 0), Sen(0x0002, 0x10), Sen(0x019E, 1)}, kPulse})},
                {"restart",
                 {Trigger(0)},
                 Join<Row>({{{'I', 0, 0}, P(10), Sen(0x0002, 0x10), Sen(0x019E, 0x01), B(0xB600, 0)},
                            kFlush,
                            {B(0x0A00, 0xFFFF), B(0xEC00, 0), P(1), B(0x0A00, 0)},
                            kFlush,
                            {B(0xEC00, 1), P(1), B(0xEC78, 1), B(0xEC78, 0)},
                            kFlush,
                            {{'I', 0, 3}, P(10)}})},
                // A refused write: its failure, and the stream let go all the same.
                {"restart, board refuses",
                 {FailWrites(0x0A00, 1), Returns(kFailed, Trigger(0))},
                 {{'I', 0, 3}},
                 Match::Ending},
            }),
      // A single exposure above 5 s: the sensor held (0x0211), one frame of
      // memory, flushed, one frame counted, the pulse, 20 ms, the sensor's
      // long-exposure release.
      Lists(kFast, Join<Step>({Started(), {TriggerMode(1), ExportExpoTime(6000000)}}),
            {{"long single",
              {Trigger(1)},
              Join<Row>({{Sen(0x0002, 0x10), P(10), Sen(0x0002, 0x11), B(0xB600, 1), P(1)},
                         kFlush,
                         {P(10), B(0xEC03, 1)},
                         kPulse,
                         {P(20), Sen(0x019E, 0x05), B(0xB600, 1)}})},
             // A refused count (not recorded) ends it before the pulse and
             // the release.
             {"long single, count refused",
              {FailWrites(0xEC03, 1), Returns(kFailed, Trigger(1))},
              Join<Row>({{Sen(0x0002, 0x10), P(10), Sen(0x0002, 0x11), B(0xB600, 1), P(1)}, kFlush, {P(10)}})}}),
      // A refused write (not recorded): its failure, nothing after it.
      Lists(kFast, Join<Step>({Started(), {TriggerMode(1)}}),
            {{"continuous, count refused", {FailWrites(0xEC03, 1), Returns(kFailed, Trigger(0xFFFF))}, {}},
             {"three, slots refused", {FailWrites(0xB600, 1), Returns(kFailed, Trigger(3))}, {B(0xEC03, 3)}}}),
      // A source other than software: no pulse after a count.
      Lists(kFast, Join<Step>({Started(), {TriggerMode(2), TriggerSource(1)}}),
            {{"three external", {Trigger(3)}, {B(0xEC03, 3), B(0xB600, 0), Sen(0x0002, 0x10), Sen(0x019E, 1)}}})}},
    {kSuite,
     "StartStep",
     {Lists(kFast, Started(),
            {{"video",
              {StartStep()},
              Join<Row>({{Sen(0x0002, 0x10), Sen(0x019E, 0x01), B(0xB600, 0)},
                         kFlush,
                         {B(0x0A00, 0xFFFF), B(0xEC00, 0), B(0xEE00, 1)}})}}),
      Lists(
          kFast, Join<Step>({Started(), {TriggerModeStored(1)}}),
          {{"software", {StartStep()}, Join<Row>({{B(0x0A00, 0)}, kFlush, {B(0xEC00, 1), B(0xEC01, 5), B(0xEE00, 1)}})},
           {"reset", {ResetTrigger()}, {B(0xB400, 0), B(0xB400, 1)}}}),
      Lists(kFast, Started(), {{"reset video", {ResetTrigger()}, {B(0xB400, 0)}}}),
      // No count set yet: 0xEC69, the exposure again, then E_INVALIDARG.
      Lists(kFast, Started(),
            {{"global reset",
              {Returns(E_INVALIDARG, GlobalReset(1))},
              Join<Row>({{B(0xEC69, 1)}, kStartExposure}),
              Match::Leading},
             {"counted",
              {BurstCounter(2), Clear(), GlobalReset(0)},
              Join<Row>({{B(0xEC69, 0)}, kStartExposure}),
              Match::Leading},
             {"count again", {GlobalReset(0)}, {B(0xEC03, 2)}, Match::Ending}})}},
    {kSuite,
     "Sequencer",
     {Lists(
         kFast, Started(),
         {
             {"on", {SequencerMode(1)}, {B(0xEC50, 1)}},
             // Off: exposure and gain again.
             {"off", {SequencerMode(0)}, {B(0xEC50, 0)}, Match::Leading},
             // 10 ms at line 1848: 720,000 clocks (0xA, 0xFC80), 390
             // lines, SHS 6006, vmax 6396; L x SHS = 11,099,088 = 0xA95BD0.
             {"exposure",
              {SequencerExpoTime(2, 10000)},
              {B(0xEC52, 2), B(0xEC74, 0), B(0xEC75, 10000), B(0xEC41, 0xA), B(0xEC42, 0xFC80), B(0xEC43, 6006),
               B(0xEC45, 0), B(0xEC44, 6396), B(0xEC7D, 0), B(0xEC7E, 390), B(0xEC38, 0xA9), B(0xEC39, 0x5BD0), kList}},
             // The code 4096 - 409500 / g without the digital split.
             {"gain 100", {SequencerGain(0, 100)}, {B(0xEC52, 0), B(0xEC76, 100), B(0xEC53, 1), B(0xEC54, 1), kList}},
             {"gain 200",
              {SequencerGain(1, 200)},
              {B(0xEC52, 1), B(0xEC76, 200), B(0xEC53, 2049), B(0xEC54, 2049), kList}},
             {"gain 12800",
              {SequencerGain(3, 12800)},
              {B(0xEC52, 3), B(0xEC76, 12800), B(0xEC53, 4065), B(0xEC54, 4065), kList}},
             // No gain at 0 %: refused without a write.
             {"gain 0", {Returns(E_INVALIDARG, SequencerGain(0, 0))}, {}},
         })}},
    {kSuite,
     "Cooling",
     {Lists(kFast, Started(),
            {
                {"on", {Tec(1)}, {B(0x4700, 0), B(0xB100, 0), B(0xD000, 0), B(0x4700, 1)}},
                {"temperature powered", {SetRegister(0x8800, 0xFF38), Temperature(-200)}, {Q(0x8800), Q(0x8800)}},
                {"off", {Tec(0)}, {B(0x4700, 0), B(0xF000, 0)}},
                {"temperature", {kAnyTemperature}, {B(0x8800, 0), P(1), B(0x8800, 0), P(1), Q(0x8800), Q(0x8800)}},
                {"target", {TecTarget(-100)}, {P(20), B(0x4800, 0xFF9C)}},
                // A refused set-up write: its failure, the cooler left
                // unpowered.
                {"on, drive refused", {FailWrites(0xD000, 1), Returns(kFailed, Tec(1))}, {B(0x4700, 0), B(0xB100, 0)}},
                {"still unpowered", {kAnyTemperature}, {B(0x8800, 0), B(0x8800, 0), Q(0x8800), Q(0x8800)}},
                {"heater 4", {Heat(4)}, {B(0x2A00, 0), B(0x2500, 1)}},
                {"heater 1", {Heat(1)}, {B(0x2A00, 350), B(0x2500, 1)}},
                {"heater 7", {Heat(7)}, {B(0x2A00, 350), B(0x2500, 1)}},
                {"heater off", {Heat(0)}, {B(0x2500, 0)}},
                // No fan of its own: refused without a write.
                {"fan", {Returns(E_NOTIMPL, Fan(1))}, {}},
            })}},
    {kSuite,
     "Services",
     {Lists(kFast, Started(),
            {
                {"high conversion gain", {ConversionGain(1)}, {Sen(0x067F, 0x00)}},
                {"low conversion gain", {ConversionGain(0)}, {Sen(0x067F, 0x22)}},
                {"sharpen", {Sharpen(300)}, {B(0xBC00, 100), B(0xBD00, 100), kList}},
                // The board's bits; 0x20000 from the capability byte (56).
                {"capabilities", {Caps(0x300606AF)}, {}},
                {"FPGA version", {{Op::ReadFpgaVersion, 0, 0, 0, 0, Want::Any}}, {}},
                {"TEC voltage", {{Op::TecVoltage, 0, 0, 0, 0, Want::Any}}, {Q(0x8300)}, Match::Within},
                {"stop", {Stop()}, {B(0x0A00, 0), Sen(0x0000, 0x01)}},
            })}},
    {kSuite,
     "StillSwitch",
     // To mode 3 with the stream held: flushed, standby, mode 3's program,
     // the gain; running, 50 ms, the stream released.
     {Lists(kFast, Started(),
            {{"to mode 3",
              {StillResolution(3, 1, 0)},
              Join<Row>({{B(0x0A00, 0)}, kFlush, {Sen(0x0000, 0x01)}, ModeTable(3), Window(3, 3184, 2112, 0, 0)}),
              Match::Leading},
             {"tail", {StillResolution(3, 1, 0)}, {Sen(0x0000, 0x00), B(0x0A00, 0xFFFF)}, Match::Ending}})}},
});

const bool kRegions = AddRegions({
    {kSuite,
     "Regions",
     {
         {kFast, 0, {0, 0, 0, 0}, {0, 0, 9552, 6336}},
         {kFast, 0, {10, 10, 20, 20}, {0, 10, 128, 42}},
         // The remainder's sign kept: -10 moves to 0.
         {kFast, 0, {-10, 0, 200, 40}, {0, 0, 208, 40}},
         // Mode 1 in eights: 96 .. 152 widened to 224.
         {kFast, 1, {100, 50, 150, 60}, {96, 50, 224, 82}},
         // Mode 2 in fours at the far edges: widened leftwards and upwards.
         {kFast, 2, {4700, 3150, 4776, 3168}, {4648, 3136, 4776, 3168}},
     }},
});

}  // namespace atr3cmos60520kma_writes_test
}  // namespace vantrel::test::cases
