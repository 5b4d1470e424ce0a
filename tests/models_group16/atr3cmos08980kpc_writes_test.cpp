// ATR3CMOS08980KPC's writes read from its documentation, apart from the
// model's code: the cooled colour 2992 x 3000 sensor (chip 0x1291 at board
// register 0xFFFF) whose 8-bit registers travel through the board's bridge
// (sensor register 0xPPAA = DD as board register 0x1000 | PP with AA << 8 |
// DD); three readout modes that are the resolutions (full, binned 2 and
// 3), every table written one pair at a time; lines in ticks of 1/72 us; no
// I/O lines, the frames released at the gate 0x0A00. Single writes and
// pair lists ('L' ends one). On a started camera of the fast row, 8-bit
// samples, speed 2, low noise on (the row's default), mode 0, video mode,
// unless a case says otherwise.
#include "models_group16/gated_board_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos08980kpc_writes_test {

using cooled9568rows::B;
using cooled9568rows::kFifo;
using cooled9568rows::kFlush;
using cooled9568rows::kList;
using cooled9568rows::Lists;
using cooled9568rows::P;
using cooled9568rows::S;
using gatedrows::kSkip;
using gatedrows::Packets;

constexpr uint16_t kFast = 0x12BD, kSlow = 0x12BE;
const char kSuite[] = "Atr3cmos08980kpcWrites";
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k14 = NX_PIXELFORMAT_RAW14;

std::vector<Step> Started(int64_t res = 0, int64_t format = k8, int64_t lowNoise = 1) {
  return gatedrows::Started(res, format, lowNoise);
}

// The speed: the window's packets, the line period, 0x1D00 = 2048 above 8
// bits, else 1024.
Rows Speed(uint32_t w, uint32_t h, bool high, uint32_t line) {
  return Join<Row>({Packets(w, h, high), {B(0x8000, line), B(0x1D00, high ? 2048 : 1024)}});
}

// Mode 0's window table: sensor 0x0005 = 1, 0x00A5 = 1, 0x0187 = 4, the
// first column in sixteens (0x00A6/0x00A7), the columns w + 40
// (0x018C/0x018D), the first row y + 15 (0x0006/0x0007) and rows h + 11
// (0x0008/0x0009); the board's w / 4, h, 3 and 17 with low noise (else 19).
Rows Window0(uint32_t w, uint32_t h, uint32_t x, uint32_t y, bool lowNoise) {
  const uint32_t c = w + 40, v = y + 15, r = h + 11;
  return {S(0x0005, 0x01),
          S(0x00A5, 0x01),
          S(0x0187, 0x04),
          S(0x00A6, (x >> 4) & 0xFF),
          S(0x00A7, (x >> 12) & 1),
          S(0x018C, c & 0xFF),
          S(0x018D, (c >> 8) & 0x7F),
          S(0x0006, v & 0xFF),
          S(0x0007, (v >> 8) & 0x3F),
          S(0x0008, r & 0xFF),
          S(0x0009, (r >> 8) & 0x3F),
          B(0xA200, w >> 2),
          B(0xA400, h),
          B(0xA600, 3),
          B(0xA800, lowNoise ? 17 : 19)};
}
// A binned mode's: the column switches off, the first row V (2y + 15 or 3y
// + 15) and rows H (h + 11 or h + 25), the board's (x + 4) / 4 and 11 (13 in
// mode 2).
Rows WindowBinned(uint32_t mode, uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
  const uint32_t v = (mode == 1 ? 2 : 3) * y + 15, r = h + (mode == 1 ? 11 : 25);
  return {S(0x0005, 0x01),
          S(0x00A5, 0x00),
          S(0x0187, 0x00),
          S(0x0006, v & 0xFF),
          S(0x0007, (v >> 8) & 0x3F),
          S(0x0008, r & 0xFF),
          S(0x0009, (r >> 8) & 0x3F),
          B(0xA200, w >> 2),
          B(0xA400, h),
          B(0xA600, (x + 4) >> 2),
          B(0xA800, mode == 1 ? 11 : 13)};
}

// The exposure list: SHS in sensor 0x0016/0x0017 (15 bits), VMAX in
// 0x4000/0x5000, F = L x VMAX - 21,600,000 as 48 bits in 0x4400 to 0x4600.
Rows Exposure(uint32_t shs, uint32_t vmax, uint32_t line) {
  const uint64_t f = (uint64_t{line} * vmax - 21600000u) & 0xFFFFFFFFFFFFull;
  return {S(0x0016, shs & 0xFF), S(0x0017, (shs >> 8) & 0x7F), B(0x4000, vmax >> 16), B(0x5000, vmax),
          B(0x4400, f >> 32),    B(0x4500, f >> 16),           B(0x4600, f),          kList};
}

// A readout table's known rows: its drive mode (sensor 0x0001) first, then
// rows not known, then 0x0501 = 0x08, 0x0502 = 0x05, 0x0503 = 0.
Rows Table(uint8_t drive) { return {S(0x0001, drive), kSkip, S(0x0501, 0x08), S(0x0502, 0x05), S(0x0503, 0x00)}; }

// The ordinary release of n frames with the sensor's drive 0x0002 and sync
// 0x019E.
Rows Release(uint16_t n) { return gatedrows::Release(n, 0x0002, 0x019E); }

// One line period: the row, mode, sample width, low noise, speed, period.
struct LineCase {
  const char* name;
  uint16_t product;
  int64_t res, format, lowNoise, speed;
  uint32_t line;
};
const LineCase kLines[] = {
    {"fast 0 low noise speed 2", kFast, 0, k8, 1, 2, 860},
    {"fast 0 speed 2", kFast, 0, k8, 0, 2, 590},
    {"fast 0 low noise speed 0", kFast, 0, k8, 1, 0, 1720},
    {"fast 0 14-bit speed 1", kFast, 0, k14, 0, 1, 1580},
    {"fast 0 14-bit low noise speed 1", kFast, 0, k14, 1, 1, 2384},
    {"fast 1 speed 0", kFast, 1, k8, 1, 0, 1500},
    {"fast 2 14-bit speed 1", kFast, 2, k14, 1, 1, 536},
    {"slow 0 low noise speed 2", kSlow, 0, k8, 1, 2, 7080},
    {"slow 1 14-bit speed 1", kSlow, 1, k14, 1, 1, 9480},
    {"slow 2 speed 4 counts as 2", kSlow, 2, k8, 1, 4, 2220},
};
std::vector<Camera> LineCameras() {
  std::vector<Camera> cameras;
  for (const LineCase& c : kLines) {
    const bool high = c.format == k14;
    cameras.push_back(
        Lists(c.product, Started(c.res, c.format, c.lowNoise),
              {{c.name, {SetSpeed(c.speed)}, {B(0x8000, c.line), B(0x1D00, high ? 2048 : 1024)}, Match::Within}}));
  }
  return cameras;
}

// One exposure: lines = (72 t + L / 2) / L (at least 1), VMAX = h + 48;
// while lines < VMAX - 3 the shutter counts from the frame's end, halved
// in mode 0 without low noise and in mode 2; else VMAX = lines + 3, SHS 3.
struct ExposureCase {
  const char* name;
  int64_t res, lowNoise, t;
  uint32_t line, shs, vmax;
};
const ExposureCase kExposures[] = {
    // (7200 + 430) / 860 = 8 lines: 3048 - 8 = 3040.
    {"100 us low noise", 0, 1, 100, 860, 3040, 3048},
    // (7200 + 295) / 590 = 12 lines: (3048 - 12) / 2 = 1518.
    {"100 us", 0, 0, 100, 590, 1518, 3048},
    // (720000 + 430) / 860 = 837 lines.
    {"10 ms low noise", 0, 1, 10000, 860, 2211, 3048},
    // 3045 lines reach VMAX - 3: stretched to 3048, SHS 3.
    {"3045 lines", 0, 1, 36371, 860, 3, 3048},
    // Mode 1, 750 ticks: (720000 + 375) / 750 = 960 lines, 1548 - 960 = 588.
    {"binned 2", 1, 1, 10000, 750, 588, 1548},
    // Mode 2, 370 ticks: (720000 + 185) / 370 = 1946 lines past 1046 - 3.
    {"binned 3 stretched", 2, 1, 10000, 370, 3, 1949},
    // Mode 2, 1 ms: (72000 + 185) / 370 = 195 lines, (1046 - 195) / 2 = 425.
    {"binned 3", 2, 1, 1000, 370, 425, 1046},
};
std::vector<Camera> ExposureCameras() {
  std::vector<Camera> cameras;
  for (const ExposureCase& c : kExposures) {
    cameras.push_back(
        Lists(kFast, Started(c.res, k8, c.lowNoise), {{c.name, {ExpoTime(c.t)}, Exposure(c.shs, c.vmax, c.line)}}));
  }
  return cameras;
}

// A window of 512 x 240 at (48, 24) in one mode, low noise on or off: the
// packets (R = 32, B = 0: 0x2000, 240), the mode's table, the speed with the
// packets again.
struct WindowCase {
  const char* name;
  int64_t res, lowNoise;
  Rows rows;
};
const WindowCase kWindows[] = {
    // The sensor's columns from 48 >> 4 = 3.
    {"mode 0", 0, 1, Join<Row>({Window0(512, 240, 48, 24, true), Speed(512, 240, false, 860)})},
    {"mode 0 without low noise", 0, 0, Join<Row>({Window0(512, 240, 48, 24, false), Speed(512, 240, false, 590)})},
    // V = 2 x 24 + 15 = 63, H = 251, (48 + 4) >> 2 = 13.
    {"binned 2", 1, 1, Join<Row>({WindowBinned(1, 512, 240, 48, 24), Speed(512, 240, false, 750)})},
    // V = 87, H = 265.
    {"binned 3", 2, 1, Join<Row>({WindowBinned(2, 512, 240, 48, 24), Speed(512, 240, false, 370)})},
};
std::vector<Camera> WindowCameras() {
  std::vector<Camera> cameras;
  for (const WindowCase& c : kWindows) {
    cameras.push_back(
        Lists(kFast, Started(c.res, k8, c.lowNoise),
              {{c.name, {WriteRoi(48, 24, 560, 264)}, Join<Row>({Packets(512, 240, false), c.rows}), Match::Leading}}));
  }
  return cameras;
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     // After its 256 ms (which no earlier row shows) the start table: sensor
     // 0x0040 to 0x0043 = 0, 0x019E = 1, 0x0000 = 4, 0x0002 = 0x10, 0x0005 =
     // 1, 0x00AE = 1, 0x0113 = 0, board 0xBF00 = 0x9E; 8 bits; mode 0 with
     // 0x0300 = 1 and F8L; the whole window (2992 x 3000: R = 187 & 0x3F =
     // 59, B = 2, 0x3B02, 3000 x 3 = 9000) and its speed; sensor 0x004E = 0,
     // 0x00A4 = 0; the ISP (Bayer 4, demosaic 4); 10 ms, the gate, the start.
     {gatedrows::StartAt(kFast, 0, "mode 0",
                         Join<Row>({{S(0x0040, 0), S(0x0041, 0), S(0x0042, 0), S(0x0043, 0), S(0x019E, 0x01),
                                     S(0x0000, 0x04), S(0x0002, 0x10), S(0x0005, 0x01), S(0x00AE, 0x01),
                                     S(0x0113, 0x00), B(0xBF00, 0x009E), B(0x0200, 0), B(0x2000, 0), B(0x0300, 1)},
                                    Table(0x81),
                                    Packets(2992, 3000, false),
                                    Window0(2992, 3000, 0, 0, true),
                                    Speed(2992, 3000, false, 860),
                                    {kSkip, kList, S(0x004E, 0), S(0x00A4, 0), B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4),
                                     B(0xF600, 4), P(10), B(0x0A00, 0xFFFF), B(0xEE00, 1)}})),
      // 14 bits without low noise: 0x0300 = 2 and F12.
      Lists(kFast, {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k14), Option(NX_OPTION_LOW_NOISE, 0)},
            {{"mode 0, 14 bits",
              {Start(0)},
              Join<Row>({{B(0x0200, 1), B(0x2000, 0), B(0x0300, 2)}, Table(0x40)}),
              Match::Within}}),
      // 2 x 2: M1, 1488 x 1500 (R = 93 & 0x3F = 29, B = 1, 0x1D01, 3000).
      gatedrows::StartAt(kFast, 1, "binned 2",
                         Join<Row>({{B(0x2000, 1)},
                                    Table(0x84),
                                    Packets(1488, 1500, false),
                                    WindowBinned(1, 1488, 1500, 0, 0),
                                    Speed(1488, 1500, false, 750)})),
      // 3 x 3: M2, 992 x 998 (R = 62, B = 0: 0x3E00, 998).
      gatedrows::StartAt(kFast, 2, "binned 3",
                         Join<Row>({{B(0x2000, 2)},
                                    Table(0x88),
                                    Packets(992, 998, false),
                                    WindowBinned(2, 992, 998, 0, 0),
                                    Speed(992, 998, false, 370)}))}},
    {kSuite, "LinePeriods", LineCameras()},
    {kSuite, "Exposures", ExposureCameras()},
    {kSuite,
     "GainAndConversionGain",
     // code = 4095 - 409500 / g: low byte, bits 8-11, one list; the
     // conversion gain in sensor 0x002D alone.
     {Lists(kFast, Started(),
            {{"100", {ExpoGain(100)}, {S(0x0030, 0), S(0x0031, 0), kList}},
             {"200", {ExpoGain(200)}, {S(0x0030, 0x00), S(0x0031, 0x08), kList}},
             {"10000", {ExpoGain(10000)}, {S(0x0030, 0xD7), S(0x0031, 0x0F), kList}},
             {"high conversion gain", {ConversionGain(1)}, {S(0x002D, 1)}},
             {"low conversion gain", {ConversionGain(0x100)}, {S(0x002D, 0)}}})}},
    {kSuite, "Window", WindowCameras()},
    {kSuite,
     "LowNoise",
     // Mode 0: F8 alone, 0xA800 = 19, the speed (590); binned nothing. The
     // rows not known never reach the board.
     {Lists(kFast, Started(),
            {{"off",
              {Option(NX_OPTION_LOW_NOISE, 0)},
              Join<Row>({Table(0x80), {B(0xA800, 19)}, Speed(2992, 3000, false, 590)}),
              Match::Within},
             {"on, nothing unknown sent", {Option(NX_OPTION_LOW_NOISE, 1)}, {B(0xFFFE, 0)}, Match::Last}}),
      Lists(kFast, Started(1), {{"binned", {Option(NX_OPTION_LOW_NOISE, 0)}, {}}})}},
    {kSuite,
     "SampleWidth",
     // Mode 0: the 14-bit table with its window, 0x0200 = 1, the packets, the
     // speed (1780 ticks with low noise at 14 bits).
     {Lists(kFast, Started(),
            {{"14 bits",
              {Option(NX_OPTION_PIXEL_FORMAT, k14), Clear(), HighBitDepth(1)},
              Join<Row>({{B(0x2000, 0), B(0x0300, 2)},
                         Table(0x41),
                         Packets(2992, 3000, true),
                         Window0(2992, 3000, 0, 0, true),
                         Speed(2992, 3000, true, 1780),
                         {kSkip, B(0x0200, 1)},
                         Packets(2992, 3000, true),
                         Speed(2992, 3000, true, 1780)}),
              Match::Within}})}},
    {kSuite,
     "Trigger",
     {Lists(kFast, Started(), {{"software", {TriggerMode(1)}, Join<Row>({Release(0), {P(20), kFifo, P(30)}})}}),
      Lists(kFast, Join<Step>({Started(), {TriggerMode(1)}}), {{"three", {Trigger(3)}, Release(3)}}),
      Lists(kFast, Join<Step>({Started(), {TriggerMode(1), ExportExpoTime(5000000)}}),
            {{"one at 5 s", {Trigger(1)}, Release(1)}}),
      // Above 5 s: sensor 0x0002 into its long state around one frame
      // through the gate, the flush, one frame, 0x019E = 5, 0xB600 = 1.
      Lists(kFast, Join<Step>({Started(), {TriggerMode(1), ExportExpoTime(6000000)}}),
            {{"one above 5 s",
              {Trigger(1)},
              Join<Row>({{S(0x0002, 0x10), B(0x0A00, 0), B(0x0A00, 1), P(10), B(0x0A00, 0), S(0x0002, 0x11),
                          B(0xB600, 1), P(1)},
                         kFlush,
                         {P(10), B(0x0A00, 1), P(5), S(0x019E, 0x05), B(0xB600, 1)}})}})}},
    {kSuite,
     "StopAndStill",
     {Lists(kFast, Started(),
            {{"stop",
              {Stop()},
              {B(0x0A00, 0), S(0x0000, 0x01), P(20), P(20), B(0x4700, 0), P(100), P(20), B(0xE000, 0), P(20),
               B(0xF000, 0)},
              Match::Within}}),
      // The gate shut, 10 ms, standby, M1 with its window; the gain; running,
      // 50 ms, the gate open.
      Lists(kFast, Started(),
            {{"still binned 2",
              {StillResolution(1, 1, 0)},
              Join<Row>({{B(0x0A00, 0), P(10), S(0x0000, 0x01), B(0x2000, 1)}, Table(0x84)}),
              Match::Leading},
             {"its end", {StillResolution(1, 1, 0)}, {S(0x0000, 0x00), P(50), B(0x0A00, 0xFFFF)}, Match::Within}})}},
    {kSuite,
     "Board",
     // Heater level 4 writes 0 but switches on; the capabilities: the
     // trigger reload alone.
     {Lists(kFast, {Open()},
            {{"heater 4", {Heat(4)}, {B(0x2700, 0), B(0x2500, 1)}},
             {"heater 0", {Heat(0)}, {B(0x2500, 0)}},
             {"caps", {Caps(1)}, {}}})}},
});

const bool kRegions = AddRegions({
    {kSuite,
     "Regions",
     {// To 16 columns and 12 rows, widened to 96 x 24 toward the wider margin.
      {kFast, 0, {20, 20, 50, 30}, {16, 12, 112, 36}},
      {kFast, 1, {0, 0, 0, 0}, {0, 0, 1488, 1500}},
      {kFast, 0, {2980, 2990, 2992, 3000}, {2896, 2976, 2992, 3000}}}},
});

}  // namespace atr3cmos08980kpc_writes_test
}  // namespace vantrel::test::cases
