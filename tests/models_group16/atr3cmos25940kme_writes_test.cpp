// ATR3CMOS25940KME's writes read from its documentation, apart from the
// model's code: the cooled monochrome 6224 x 4168 sensor (chip 0x1291 at
// board register 0xFFFF) whose 8-bit registers travel through the board's
// bridge (sensor register 0xPPAA = DD as board register 0x1000 | PP with
// AA << 8 | DD); three readout modes that are the resolutions (full,
// binned 2 and 3); lines in ticks of 1/72 us; no I/O lines, the frames
// released at the gate 0x0A00. Single writes and pair lists ('L' ends one).
// On a started camera of the fast row, 8-bit samples, speed 2, low noise
// off (the row's default), mode 0, video mode, unless a case says
// otherwise.
#include "models_group16/gated_board_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos25940kme_writes_test {

using cooled9568rows::B;
using cooled9568rows::kFifo;
using cooled9568rows::kFlush;
using cooled9568rows::kList;
using cooled9568rows::Lists;
using cooled9568rows::P;
using cooled9568rows::Q;
using cooled9568rows::S;
using gatedrows::kSkip;
using gatedrows::Packets;

constexpr uint16_t kFast = 0x12C1, kSlow = 0x12C2;
const char kSuite[] = "Atr3cmos25940kmeWrites";
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k16 = NX_PIXELFORMAT_RAW16;
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

std::vector<Step> Started(int64_t res = 0, int64_t format = k8, int64_t lowNoise = 0) {
  return gatedrows::Started(res, format, lowNoise);
}

// The window's table: the sensor's first row Y and rows V = h + 40, the
// board's w / 4, h, column X and row constant A, one write at a time.
Rows WindowTable(uint32_t w, uint32_t h, uint32_t y, uint32_t x, uint32_t a) {
  const uint32_t v = h + 40;
  return {S(0x0008, y & 0xFF), S(0x0009, (y >> 8) & 0x3F),
          S(0x000A, v & 0xFF), S(0x000B, (v >> 8) & 0x3F),
          B(0xA200, w >> 2),   B(0xA400, h),
          B(0xA600, x),        B(0xA800, a)};
}

// The line period and the board's transfer (2000 at 16 bits, 400 at 8).
Rows Line(uint32_t line, bool high) { return {B(0x8000, line), B(0x1D00, high ? 2000 : 400)}; }

// The exposure list: SHS in sensor 0x0018/0x0019 (15 bits), VMAX in
// 0x4000/0x5000, P = L x VMAX - 21,600,000 as 48 bits in 0x4400 to 0x4600.
Rows Exposure(uint32_t shs, uint32_t vmax, uint32_t line) {
  const uint64_t p = (uint64_t{line} * vmax - 21600000u) & 0xFFFFFFFFFFFFull;
  return {S(0x0018, shs & 0xFF), S(0x0019, (shs >> 8) & 0x7F), B(0x4000, vmax >> 16), B(0x5000, vmax),
          B(0x4400, p >> 32),    B(0x4500, p >> 16),           B(0x4600, p),          kList};
}

// The full-resolution tables' known rows: the readout mode (0x01 with low
// noise), 0x0002 (0x80 at 16 bits, else 0x54); the binned ones lead with
// their mode (0x05, 0x07) and go on with 0x0002 = 0x54, 0x000E = 0x18,
// 0x0027 = 0x06, ending with 0x0A75 to 0x0A7B = 0. 'U' the rows not known.
Rows FullTable(bool lowNoise, bool high) {
  return {S(0x0001, lowNoise ? 0x01 : 0x00), S(0x0002, high ? 0x80 : 0x54), kSkip};
}
Rows BinnedTable(uint8_t mode) {
  return {S(0x0001, mode), S(0x0002, 0x54), S(0x000E, 0x18), S(0x0027, 0x06), kSkip,        S(0x0A75, 0),
          S(0x0A76, 0),    S(0x0A77, 0),    S(0x0A78, 0),    S(0x0A79, 0),    S(0x0A7A, 0), S(0x0A7B, 0)};
}

// The start table after its 100 ms (which no earlier row shows): sensor
// 0x0042 to 0x0045 = 0, 0x01EE = 1, 0x0000 = 4, 0x0003 = 0x10, 0x0007 = 1,
// 0x0051 = 8, 0x0113 = 0, board 0xBF00 = 0xEE.
const Rows kStartTable = {S(0x0042, 0),    S(0x0043, 0),    S(0x0044, 0),     S(0x0045, 0),
                          S(0x01EE, 0x01), S(0x0000, 0x04), S(0x0003, 0x10),  S(0x0007, 0x01),
                          S(0x0051, 0x08), S(0x0113, 0x00), B(0xBF00, 0x00EE)};

// The whole frame of mode 0 at 8 bits: R = 389 & 0x3F = 5, B = 6, 0x0506,
// 4168 x 7 = 29176; Y = 25, V = 4208 = 0x1070, 6224 / 4 = 1556, X = 24 >>
// 2 = 6, A = 0x2D without low noise; line 1200.
const Rows kWholeFrame =
    Join<Row>({Packets(6224, 4168, false), WindowTable(6224, 4168, 25, 6, 0x2D), Line(1200, false)});

// The ordinary release of n frames with the sensor's drive 0x0003 and sync
// 0x01EE.
Rows Release(uint16_t n) { return gatedrows::Release(n, 0x0003, 0x01EE); }
// A single frame past 5 s: sensor 0x0003 = 0x10, the gate pulsed to one
// frame, 10 ms, shut, 0x0003 = 0x11, 0xB600 = 1, 1 ms; the flush; 10 ms,
// one frame, 5 ms, 0x01EE = 5, 100 ms, 0xB600 = 1.
const Rows kLongRelease =
    Join<Row>({{S(0x0003, 0x10), B(0x0A00, 0), B(0x0A00, 1), P(10), B(0x0A00, 0), S(0x0003, 0x11), B(0xB600, 1), P(1)},
               kFlush,
               {P(10), B(0x0A00, 1), P(5), S(0x01EE, 0x05), P(100), B(0xB600, 1)}});

// One line period: the row, mode, sample width, low noise, speed and the
// period (8 bits / 16 bits; mode 0 of the fast row at 16 bits by low
// noise).
struct LineCase {
  const char* name;
  uint16_t product;
  int64_t res, format, lowNoise, speed;
  uint32_t line;
};
const LineCase kLines[] = {
    {"fast 0 speed 0", kFast, 0, k8, 0, 0, 2400},
    {"fast 0 speed 1", kFast, 0, k8, 0, 1, 1606},
    {"fast 0 16-bit speed 1", kFast, 0, k16, 0, 1, 3346},
    {"fast 0 16-bit low noise speed 0", kFast, 0, k16, 1, 0, 10000},
    {"fast 0 16-bit low noise speed 2", kFast, 0, k16, 1, 2, 5000},
    {"fast 1 16-bit speed 0", kFast, 1, k16, 0, 0, 4800},
    {"fast 1 speed 1", kFast, 1, k8, 0, 1, 1212},
    {"fast 2 16-bit speed 2", kFast, 2, k16, 0, 2, 790},
    {"slow 0 16-bit speed 1", kSlow, 0, k16, 0, 1, 38000},
    {"slow 1 speed 2", kSlow, 1, k8, 0, 2, 4712},
    {"slow 2 speed 7 counts as 2", kSlow, 2, k8, 0, 7, 2952},
};
std::vector<Camera> LineCameras() {
  std::vector<Camera> cameras;
  for (const LineCase& c : kLines) {
    cameras.push_back(Lists(c.product, Started(c.res, c.format, c.lowNoise),
                            {{c.name, {SetSpeed(c.speed)}, Line(c.line, c.format == k16), Match::Leading}}));
  }
  return cameras;
}

// One exposure on the whole frame (F = 4224): lines = (72 t + L / 2) / L;
// the two-step rule without low noise (SHS = (F - lines) / 2 while lines <
// F - 2), the one-step rule with it (SHS = F - lines while lines < F - 1);
// longer stretches VMAX to lines + 2 (+ 1) and sends SHS 1.
struct ExposureCase {
  const char* name;
  int64_t lowNoise, t;
  uint32_t shs, vmax;
};
const ExposureCase kExposures[] = {
    // 600 lines: (4224 - 600) / 2 = 1812; P = 5,068,800 - 21,600,000 < 0.
    {"10 ms in pairs", 0, 10000, 1812, 4224},
    {"10 ms in lines", 1, 10000, 3624, 4224},
    // (7200 + 600) / 1200 = 6 lines: (4224 - 6) / 2 = 2109.
    {"100 us", 0, 100, 2109, 4224},
    // 216,000,000 lines: VMAX 216,000,002 (0x4000 = 3295, 0x5000 = 58882).
    {"one hour", 0, 3600000000, 1, 216000002},
    // 4222 lines reach F - 2: VMAX 4224, SHS 1.
    {"4222 lines in pairs", 0, 70367, 1, 4224},
    {"4222 lines in lines", 1, 70367, 2, 4224},
};
std::vector<Camera> ExposureCameras() {
  std::vector<Camera> cameras;
  for (const ExposureCase& c : kExposures) {
    cameras.push_back(
        Lists(kFast, Started(0, k8, c.lowNoise), {{c.name, {ExpoTime(c.t)}, Exposure(c.shs, c.vmax, 1200)}}));
  }
  return cameras;
}

// One gain: code = 4095 - 409500 / g twice, the range 0x002F (0x10 from
// code 3580, + 1 for high conversion gain, the row's default) and 0x004F
// (0x04 from 3580, 0x02 from 2043, else 0).
struct GainCase {
  const char* name;
  int64_t gain;
  uint16_t code;
  uint8_t range, readout;
};
const GainCase kGains[] = {
    {"100", 100, 0, 0x01, 0x00},    {"199", 199, 2038, 0x01, 0x00},     {"200", 200, 2048, 0x01, 0x02},
    {"794", 794, 3580, 0x11, 0x04}, {"10000", 10000, 4055, 0x11, 0x04},
};
std::vector<Check> GainChecks() {
  std::vector<Check> checks;
  for (const GainCase& c : kGains) {
    checks.push_back({c.name,
                      {ExpoGain(c.gain)},
                      {S(0x0030, c.code & 0xFF), S(0x0031, (c.code >> 8) & 0x0F), S(0x0032, c.code & 0xFF),
                       S(0x0033, (c.code >> 8) & 0x0F), S(0x002F, c.range), S(0x004F, c.readout), kList}});
  }
  return checks;
}

// One heater or fan level and what it writes.
struct LevelCase {
  const char* name;
  Step step;
  Rows rows;
};
const LevelCase kLevels[] = {
    {"heater 0", Heat(0), {B(0x2500, 0)}},
    {"heater 1", Heat(1), {B(0x2700, 350), B(0x2500, 1)}},
    {"heater 3", Heat(3), {B(0x2700, 150), B(0x2500, 1)}},
    {"heater 4 writes 0 but switches on", Heat(4), {B(0x2700, 0), B(0x2500, 1)}},
    {"heater 6", Heat(6), {B(0x2700, 350), B(0x2500, 1)}},
    // 20 ms, then the fan's register.
    {"fan 1", Fan(1), {P(20), B(0xB100, 0)}},
    // 20 ms, the power switch 0 (20 ms, 100 ms), then 0xE000 and 0xF000
    // 20 ms apart.
    {"fan 0", Fan(0), {P(20), P(20), B(0x4700, 0), P(100), P(20), B(0xE000, 0), P(20), B(0xF000, 0)}},
};
std::vector<Check> LevelChecks() {
  std::vector<Check> checks;
  for (const LevelCase& c : kLevels) checks.push_back({c.name, {c.step}, c.rows});
  return checks;
}

// A window of 320 x 200 at (64, 8) in one mode: the packets (R = 20, B =
// 0: 0x1400, 200), the sensor's first row Y with V = 240, the board's
// column X and row constant; then the speed.
struct WindowCase {
  const char* name;
  int64_t res;
  Rows rows;
};
const WindowCase kWindows[] = {
    // Y = 33, X = 88 >> 2 = 22; the exposure of F = 256: 600 lines stretch
    // VMAX to 602.
    {"mode 0", 0, Join<Row>({WindowTable(320, 200, 33, 22, 0x2D), Line(1200, false), Exposure(1, 602, 1200)})},
    // Y = 2 y + 25 = 41, X = (64 + 32) >> 2 = 24.
    {"binned 2", 1, Join<Row>({WindowTable(320, 200, 41, 24, 0x17), Line(906, false)})},
    // Y = 3 y + 27 = 51, X = (64 + 24) >> 2 = 22.
    {"binned 3", 2, Join<Row>({WindowTable(320, 200, 51, 22, 0x17), Line(454, false)})},
};
std::vector<Camera> WindowCameras() {
  std::vector<Camera> cameras;
  for (const WindowCase& c : kWindows) {
    cameras.push_back(
        Lists(kFast, Started(c.res),
              {{c.name, {WriteRoi(64, 8, 384, 208)}, Join<Row>({Packets(320, 200, false), c.rows}), Match::Leading}}));
  }
  return cameras;
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     // The start table, 8 bits, mode 0: 0x2000 = 0, 0x0300 = 1, the 8-bit
     // table without low noise, the whole frame's window and speed (and the
     // exposure), 10 ms, the gate open, 0xEE00 = 1.
     {gatedrows::StartAt(kFast, 0, "mode 0",
                         Join<Row>({kStartTable,
                                    {B(0x0200, 0), B(0x2000, 0), B(0x0300, 1)},
                                    FullTable(false, false),
                                    kWholeFrame,
                                    {kSkip, kList, P(10), B(0x0A00, 0xFFFF), B(0xEE00, 1)}})),
      // 16 bits with low noise: 0x0200 = 1, 0x0300 = 3, the table 0x01 /
      // 0x80; R = 778 & 0x3F = 10, B = 12, B' = 13: 0x0A0C, 54184; A = 0x2B;
      // line 2500 x 2 = 5000.
      Lists(kFast, {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k16), Option(NX_OPTION_LOW_NOISE, 1)},
            {{"mode 0, 16 bits, low noise",
              {Start(0)},
              Join<Row>({{B(0x0200, 1), B(0x2000, 0), B(0x0300, 3)},
                         FullTable(true, true),
                         Packets(6224, 4168, true),
                         WindowTable(6224, 4168, 25, 6, 0x2B),
                         Line(5000, true)}),
              Match::Within}}),
      // 2 x 2: 0x2000 = 1 and its table; 3104 x 2084: R = 2, B = 3 (0x0203),
      // 2084 x 4 = 8336; Y = 25, V = 2124 = 0x84C, X = 32 >> 2 = 8, A = 0x17;
      // line 906.
      gatedrows::StartAt(kFast, 1, "binned 2",
                         Join<Row>({{B(0x0200, 0), B(0x2000, 1)},
                                    BinnedTable(0x05),
                                    Packets(3104, 2084, false),
                                    WindowTable(3104, 2084, 25, 8, 0x17),
                                    Line(906, false)})),
      // 3 x 3: 0x2000 = 2, then its table, which leads with 0x2000 = 2 again;
      // 2064 x 1386: 0x0102, 1386 x 3 = 4158; Y = 27, V = 1426 = 0x592, X = 6;
      // line 454.
      gatedrows::StartAt(kFast, 2, "binned 3",
                         Join<Row>({{B(0x0200, 0), B(0x2000, 2), B(0x2000, 2)},
                                    BinnedTable(0x07),
                                    Packets(2064, 1386, false),
                                    WindowTable(2064, 1386, 27, 6, 0x17),
                                    Line(454, false)}))}},
    {kSuite, "LinePeriods", LineCameras()},
    {kSuite, "Exposures", ExposureCameras()},
    {kSuite,
     "BinnedExposures",
     // 2 x 2 counts single lines: 10 ms at 906 = (720000 + 453) / 906 = 795
     // lines, F = 2084 + 56 = 2140, SHS 1345. 3 x 3 counts pairs: at 454,
     // 1586 lines, F = 1442: VMAX 1588, SHS 1.
     {Lists(kFast, Started(1), {{"binned 2", {ExpoTime(10000)}, Exposure(1345, 2140, 906)}}),
      Lists(kFast, Started(2), {{"binned 3", {ExpoTime(10000)}, Exposure(1, 1588, 454)}})}},
    {kSuite, "Gains", {Lists(kFast, Started(), GainChecks())}},
    {kSuite,
     "ConversionGain",
     // The range of the gain in force with the conversion gain in its low
     // bit: the pipeline's gain (unity here), not the one the model sent
     // last. (Before a pipeline exists the gain last sent counts, never below
     // unity: the shared body's own test.)
     {Lists(kFast, Started(),
            {{"high", {ConversionGain(1)}, {S(0x002F, 0x01)}},
             {"low after 794 % sent", {ExpoGain(794), ConversionGain(0)}, {S(0x002F, 0x00)}, Match::Ending}})}},
    {kSuite, "Window", WindowCameras()},
    {kSuite,
     "SampleWidth",
     // Mode 0: the table of the width, then 0x0200, the packets of the
     // window, the speed.
     {Lists(kFast, Started(),
            {{"16 bits",
              {Option(NX_OPTION_PIXEL_FORMAT, k16), Clear(), HighBitDepth(1)},
              Join<Row>({{B(0x2000, 0), B(0x0300, 3)},
                         FullTable(false, true),
                         Packets(6224, 4168, true),
                         WindowTable(6224, 4168, 25, 6, 0x2D),
                         Line(2500, true),
                         {kSkip, B(0x0200, 1)},
                         Packets(6224, 4168, true),
                         Line(2500, true)}),
              Match::Within}}),
      // Binned, no table: 0x0200 and the packets.
      Lists(kFast, Started(1),
            {{"binned 16 bits",
              {Option(NX_OPTION_PIXEL_FORMAT, k16), Clear(), HighBitDepth(1)},
              Join<Row>({{B(0x0200, 1)}, Packets(3104, 2084, true), Line(1200, true)}),
              Match::Leading}})}},
    {kSuite,
     "LowNoise",
     // Mode 0: the table for the new state, 0xA800 = 0x2B, the speed.
     {Lists(kFast, Started(),
            {{"on",
              {Option(NX_OPTION_LOW_NOISE, 1)},
              Join<Row>({FullTable(true, false), {B(0xA800, 0x2B)}, Line(1200, false)}),
              Match::Within}}),
      // Binned nothing at all.
      Lists(kFast, Started(1), {{"binned", {Option(NX_OPTION_LOW_NOISE, 1)}, {}}})}},
    {kSuite,
     "TriggerModes",
     // The gate free or shut through the release, 20 ms, a FIFO reset, 30 ms.
     {Lists(kFast, Started(),
            {{"software", {TriggerMode(1)}, Join<Row>({Release(0), {P(20), kFifo, P(30)}})},
             {"video", {TriggerMode(0)}, Join<Row>({Release(0xFFFF), {P(20), kFifo, P(30)}})}})}},
    {kSuite,
     "Trigger",
     {Lists(kFast, Join<Step>({Started(), {TriggerMode(1)}}),
            {{"three", {Trigger(3)}, Release(3)}, {"continuous", {Trigger(0xFFFF)}, Release(0xFFFF)}}),
      // Exactly 5 s takes the ordinary path; above it the long one.
      Lists(kFast, Join<Step>({Started(), {TriggerMode(1), ExportExpoTime(5000000)}}),
            {{"one at 5 s", {Trigger(1)}, Release(1)}}),
      Lists(kFast, Join<Step>({Started(), {TriggerMode(1), ExportExpoTime(6000000)}}),
            {{"one above 5 s", {Trigger(1)}, kLongRelease}})}},
    {kSuite,
     "Cooling",
     {Lists(kFast, Started(),
            {
                // Powered down, the drive set up with 20 ms around each write,
                // powered up.
                {"on",
                 {Tec(1)},
                 {P(20), B(0x4700, 0), P(100), P(20), B(0xB100, 0), P(20), B(0xD000, 0), P(20), B(0xA000, 0x30), P(20),
                  P(20), B(0x4700, 1), P(100)}},
                {"temperature powered", {SetRegister(0x8800, 0xFF38), Temperature(-200)}, {Q(0x8800), Q(0x8800)}},
                {"voltage powered", {SetRegister(0x8300, 61), TecVoltage(61)}, {Q(0x8300), Q(0x8300)}},
                {"off", {Tec(0)}, {P(20), B(0x4700, 0), P(100), P(20), B(0xF000, 0)}},
                // Unpowered: the latch written twice first.
                {"temperature unpowered",
                 {{Op::Temperature, 0, 0, 0, 0, Want::Any}},
                 {B(0x8800, 0), P(1), B(0x8800, 0), P(1), Q(0x8800), Q(0x8800)}},
                {"target", {TecTarget(-150)}, {P(20), B(0x4800, 0xFF6A)}},
            }),
      Lists(kFast, Started(), LevelChecks())}},
    {kSuite,
     "StopAndStill",
     // The gate shut, the sensor in standby, 20 ms, the block powered down
     // with the fan and TEC off.
     {Lists(kFast, Started(),
            {{"stop",
              {Stop()},
              {B(0x0A00, 0), S(0x0000, 0x01), P(20), P(20), B(0x4700, 0), P(100), P(20), B(0xE000, 0), P(20),
               B(0xF000, 0)},
              Match::Within}}),
      // The still switch to 2 x 2: the gate shut, standby, the mode's table
      // and window, the gain again, then running, 50 ms, the gate open.
      Lists(kFast, Started(),
            {{"still binned 2",
              {StillResolution(1, 1, 0)},
              Join<Row>({{B(0x0A00, 0), S(0x0000, 0x01), B(0x2000, 1)}, BinnedTable(0x05)}),
              Match::Leading},
             {"its end", {StillResolution(1, 1, 0)}, {S(0x0000, 0x00), P(50), B(0x0A00, 0xFFFF)}, Match::Within}})}},
    {kSuite,
     "Board",
     // The version word read from 0xFEFF; the capabilities: the trigger
     // reload alone.
     {Lists(kFast, {Open()}, {{"version", {ReadFpgaVersion(0)}, {Q(0xFEFF), Q(0xFEFF)}}, {"caps", {Caps(1)}, {}}})}},
});

const bool kRegions = AddRegions({
    {kSuite,
     "Regions",
     {// To 16 columns and 4 rows, widened to 96 x 32 toward the wider margin.
      {kFast, 0, {10, 10, 20, 20}, {0, 8, 96, 40}},
      {kFast, 0, {6200, 4160, 6224, 4168}, {6128, 4136, 6224, 4168}},
      {kFast, 2, {0, 0, 0, 0}, {0, 0, 2064, 1386}},
      {kFast, 1, {17, 3, 300, 101}, {16, 0, 304, 104}}}},
});

}  // namespace atr3cmos25940kme_writes_test
}  // namespace vantrel::test::cases
