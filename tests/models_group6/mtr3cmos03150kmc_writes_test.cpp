// MTR3CMOS03150KMC: its writes read from its documentation, apart from the
// model's code, on both board generations (a version word from 0x0500 to
// 0x0FFF is the newer board, which switches board register 0x2000 with the
// mode and keeps the sensor's temperature elsewhere). Sensor page p register
// r = v is board register 0x1000 + p = r << 8 | v. 'B' a board register, 'Q'
// a register read, 'P' a pause, 'U' the rows the documentation leaves
// unknown (never sent). Unless a case says otherwise a camera of the USB 3
// row on the newer board (0x0500) is started in the full mode at its
// default speed 2 with 8-bit samples and its default exposure of 10 ms.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace mtr3cmos03150kmc_writes_test {

constexpr uint16_t kRow = 0x1174, kRowUsb2 = 0x1175;
constexpr uint16_t kNew = 0x0500, kOld = 0x0400;
const char kSuite[] = "Mtr3cmos03150kmcWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row S(uint8_t page, uint8_t reg, uint8_t value) {
  return B(static_cast<uint16_t>(0x1000 + page), uint32_t{reg} << 8 | value);
}
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
// A register read: the board's answer comes as two records.
constexpr Row Q(uint16_t reg) { return {'Q', reg, 0}; }
constexpr Row kUnknown = {'U', 0, 0};

// The exposure table: hold, shutter s in 20 bits, the board's frame length
// v, release.
Rows Exposure(uint32_t s, uint32_t v) {
  return {S(2, 0x08, 1),
          S(2, 0x8D, s & 0xFF),
          S(2, 0x8E, (s >> 8) & 0xFF),
          S(2, 0x8F, (s >> 16) & 0x0F),
          B(0x4000, v >> 16),
          B(0x5000, v),
          S(2, 0x08, 0)};
}
Rows Gain(uint32_t c) { return {S(2, 0x08, 1), S(4, 0x04, c & 0xFF), S(4, 0x05, (c >> 8) & 1), S(2, 0x08, 0)}; }

// The full mode's window: the sensor's window (16 columns and 8 rows
// beyond), the board's crop w / 4 by h at 2, 12.
Rows Window0(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
  return {S(5, 0x10, x & 0xFF),
          S(5, 0x11, (x >> 8) & 0x1F),
          S(5, 0x12, y & 0xFF),
          S(5, 0x13, (y >> 8) & 0x0F),
          S(5, 0x14, (w + 16) & 0xFF),
          S(5, 0x15, ((w + 16) >> 8) & 0x1F),
          S(5, 0x16, (h + 8) & 0xFF),
          S(5, 0x17, ((h + 8) >> 8) & 0x0F),
          B(0xA200, w >> 2),
          B(0xA400, h),
          B(0xA600, 2),
          B(0xA800, 12)};
}
// The binned mode's window: the board's crop alone.
Rows Window1(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
  return {B(0xA200, w >> 2), B(0xA400, h), B(0xA600, (x + 4) >> 2), B(0xA800, y + 12)};
}

// The mode rows: 0x2000 on the newer board, the sensor's readout, then the
// mode's whole window with the speed and the exposure it runs. Full mode at
// level 2: L = 580, 10000 us is trunc(846.2 + 0.5) = 846 lines below 1536
// + 46 - 10: VMAX 1582, S 736. Binned: L = 700, trunc(701.1 + 0.5) = 701
// lines below 814 - 10: VMAX 814, S 113.
Rows Mode(bool newer, int mode) {
  Rows rows;
  if (newer) rows.push_back(B(0x2000, mode));
  if (mode == 0)
    return Join<Row>(
        {rows, {S(2, 0x0D, 0x00), S(5, 0x00, 0x03)}, Window0(2048, 1536, 0, 0), {B(0x8000, 580)}, Exposure(736, 1582)});
  return Join<Row>(
      {rows, {S(2, 0x0D, 0x11), S(5, 0x00, 0x00)}, Window1(1024, 768, 0, 0), {B(0x8000, 700)}, Exposure(113, 814)});
}

// The start-up after its first 30 ms: the clock rows, the sensor list
// (known in part), the sample width, the set-up, the mode, the sensor
// running, the gate opened.
Rows StartUp(bool newer, int mode) {
  return Join<Row>(
      {{S(2, 0x89, 0x16),    S(2, 0x8A, 0x00),    S(2, 0x8B, 0x16),    S(2, 0x8C, 0x00), S(2, 0x01, 0xD0),
        S(2, 0x02, 0xAA),    S(2, 0x10, 0x28),    S(2, 0x11, 0x06),    kUnknown,         S(0x12, 0x98, 0x7F),
        S(0x12, 0x9A, 0xB3), S(0x12, 0x9C, 0x29), S(0x12, 0x9E, 0x64), B(0x0200, 0),     S(2, 0x0E, 0x01),
        S(2, 0x19, 0x00),    S(2, 0x9E, 0x08),    S(2, 0xA0, 0x04),    S(4, 0x54, 0x00), S(4, 0x55, 0x00),
        S(4, 0x12, 0x09),    S(2, 0x36, 0xF0),    S(2, 0xAF, 0x0E)},
       Mode(newer, mode),
       {S(2, 0x00, 0x00), P(25), B(0x0A00, 0), P(10), B(0x0A00, 0xFFFF)}});
}

// The line a speed level gives at a mode and sample width, the last write
// of 0x8000.
struct LineRow {
  uint16_t product;
  int64_t res, format, level;
  uint16_t line;
};
std::vector<Camera> Lines(std::initializer_list<LineRow> rows) {
  std::vector<Camera> out;
  for (const LineRow& r : rows)
    out.push_back({r.product,
                   {Open(), Size(r.res), Option(NX_OPTION_PIXEL_FORMAT, r.format), Start(r.res)},
                   {{"line", {SetSpeed(r.level)}, {B(0x8000, r.line)}, Match::Last}},
                   Reader::Lists,
                   kNew});
  return out;
}

constexpr Step TemperatureRead() { return {Op::Temperature, 0, 0, 0, 0, Want::Any}; }

// clang-format off
const bool kAdded = AddCases({
    {kSuite, "StartUps",
     {{kRow, {Open(), Size(0)}, {{"start-up", {Start(0)}, StartUp(true, 0), Match::Within}}, Reader::Lists, kNew},
      {kRow, {Open(), Size(1)}, {{"start-up", {Start(1)}, StartUp(true, 1), Match::Within}}, Reader::Lists, kNew},
      // The earlier board has no mode register.
      {kRow, {Open(), Size(0)}, {{"start-up", {Start(0)}, StartUp(false, 0), Match::Within}}, Reader::Lists, kOld},
      {kRow, {Open(), Size(1)}, {{"start-up", {Start(1)}, StartUp(false, 1), Match::Within}}, Reader::Lists, kOld},
      // A failing set-up row ends the start-up; the gate is not opened.
      {kRow, {Open(), Size(0)},
       {{"set-up fails", {FailWrites(0x1004, 1), Returns(kFailed, Start(0))}, {S(2, 0x9E, 0x08), S(2, 0xA0, 0x04)},
         Match::Ending}},
       Reader::Lists, kNew},
      // The gate's closing is not checked, its opening is the start-up's result.
      {kRow, {Open(), Size(0)},
       {{"gate closing fails", {FailWrites(0x0A00, 1), Start(0)}, {S(2, 0x00, 0x00), B(0x0A00, 0xFFFF)},
         Match::Ending}},
       Reader::Lists, kNew},
      {kRow, {Open(), Size(0)},
       {{"gate opening fails", {FailWrites(0x0A00, 2), Returns(kFailed, Start(0))}, {S(2, 0x00, 0x00)},
         Match::Ending}},
       Reader::Lists, kNew}}},
    {kSuite, "Settings",
     {{kRow, Started(0),
       {// 0 us counts as one line: S 1581.
        {"exposure 0", {ExpoTime(0)}, Exposure(1581, 1582)},
        // trunc(1.7 + 0.5) = 2 lines: S 1580.
        {"exposure 20 us", {ExpoTime(20)}, Exposure(1580, 1582)},
        // trunc(84617.2 + 0.5) = 84617 lines: VMAX 84627 = 0x14A93, S 10.
        {"exposure 1 s", {ExpoTime(1000000)}, Exposure(10, 0x14A93)},
        // 5077034 lines: VMAX 0x4D7834.
        {"exposure 60 s", {ExpoTime(60000000)}, Exposure(10, 0x4D7834)},
        {"gain 100", {ExpoGain(100)}, Gain(0)},
        {"gain 5000", {ExpoGain(5000)}, Gain(339)},
        {"temperature", {TemperatureRead()}, {B(0x1002, 0x1D01), B(0x1002, 0x1D00), Q(0x121E), Q(0x121E), Q(0x121F), Q(0x121F)}},
        // The version word the open read, not read again.
        {"version", {ReadFpgaVersion(kNew)}, {}},
        {"stop", {Stop()}, {B(0x0A00, 0), S(2, 0x00, 0x01)}, Match::Leading}},
       Reader::Lists, kNew},
      {kRow, Started(0),
       {{"temperature", {TemperatureRead()}, {B(0x1002, 0x1D01), B(0x1002, 0x1D00), Q(0x321E), Q(0x321E), Q(0x321F), Q(0x321F)}},
        {"version", {ReadFpgaVersion(kOld)}, {}}},
       Reader::Lists, kOld},
      // 12 bits: the board's sample width, the speed again (the same line on a fast link).
      {kRow, Started(0),
       {{"12-bit samples", {Option(NX_OPTION_PIXEL_FORMAT, k12), HighBitDepth(1)},
         Join<Row>({{B(0x0200, 1), B(0x8000, 580)}, Exposure(736, 1582)}), Match::Within}},
       Reader::Lists, kNew}}},
    {kSuite, "Windows",
     {{kRow, Started(0),
       {// The sensor's rows count from the bottom: 1536 - 1536 = 0; 846 lines past 536 + 46 - 10:
        // VMAX 856, S 10.
        {"lower rows", {WriteRoi(0, 1000, 2048, 1536)},
         Join<Row>({Window0(2048, 536, 0, 0), {B(0x8000, 580)}, Exposure(10, 856)})},
        {"upper rows", {WriteRoi(0, 0, 2048, 536)},
         Join<Row>({Window0(2048, 536, 0, 1000), {B(0x8000, 580)}, Exposure(10, 856)})},
        // 272 x 64 at 8, 1536 - 72 = 1464.
        {"smallest window", {WriteRoi(8, 8, 280, 72)},
         Join<Row>({Window0(272, 64, 8, 1464), {B(0x8000, 580)}, Exposure(10, 856)})},
        {"whole frame", {WriteRoi(0, 0, 0, 0)},
         Join<Row>({Window0(2048, 1536, 0, 0), {B(0x8000, 580)}, Exposure(736, 1582)})}},
       Reader::Lists, kNew},
      // Binned: the board's crop; the frame's base stays 814 whatever the window.
      {kRow, Started(1),
       {{"binned window", {WriteRoi(8, 8, 24, 20)},
         Join<Row>({Window1(16, 12, 8, 8), {B(0x8000, 700)}, Exposure(113, 814)})},
        {"whole binned frame", {WriteRoi(0, 0, 0, 0)},
         Join<Row>({Window1(1024, 768, 0, 0), {B(0x8000, 700)}, Exposure(113, 814)})}},
       Reader::Lists, kNew}}},
    {kSuite, "Stills",
     {// The gate closed, the sensor in standby, the still's mode, the sensor running, the gate
      // opened; the way back the same with the preview's mode.
      {kRow, Started(0),
       {{"into the binned still", {StillResolution(1, 1, 1)},
         Join<Row>({{B(0x0A00, 0), P(10), B(0x0A00, 0), S(2, 0x00, 0x01)}, Mode(true, 1),
                    {S(2, 0x00, 0x00), P(25), B(0x0A00, 0), P(10), B(0x0A00, 0xFFFF)}}),
         Match::Within},
        {"back to the full preview", {StillResolution(1, 0, 1)},
         Join<Row>({{B(0x0A00, 0), P(10), B(0x0A00, 0), S(2, 0x00, 0x01)}, Mode(true, 0),
                    {S(2, 0x00, 0x00), P(25), B(0x0A00, 0), P(10), B(0x0A00, 0xFFFF)}}),
         Match::Within}},
       Reader::Lists, kNew},
      {kRow, Started(0),
       {{"earlier board", {StillResolution(1, 1, 1)},
         Join<Row>({{B(0x0A00, 0), P(10), B(0x0A00, 0), S(2, 0x00, 0x01)}, Mode(false, 1),
                    {S(2, 0x00, 0x00)}}),
         Match::Within}},
       Reader::Lists, kOld}}},
    {kSuite, "Lines",
     Lines({{kRow, 0, k8, 0, 1160}, {kRow, 0, k8, 1, 840}, {kRow, 0, k12, 0, 1160}, {kRow, 0, k8, 3, 660},
            {kRow, 1, k8, 0, 1400}, {kRow, 1, k12, 1, 900}, {kRow, 1, k8, 2, 700},
            {kRowUsb2, 0, k8, 0, 6000}, {kRowUsb2, 0, k8, 1, 4000}, {kRowUsb2, 0, k8, 2, 3200},
            {kRowUsb2, 0, k12, 0, 12000}, {kRowUsb2, 0, k12, 2, 6400}, {kRowUsb2, 1, k8, 0, 3000},
            {kRowUsb2, 1, k12, 1, 4000}, {kRowUsb2, 1, k12, 2, 3200}, {kRowUsb2, 0, k8, 3, 660},
            {kRowUsb2, 1, k12, 3, 1320}})},
});

const bool kRegions = AddRegions({
    {kSuite, "RegionRules",
     {{kRow, 0, {0, 0, 0, 0}, {0, 0, 2048, 1536}},
      {kRow, 0, {10, 10, 20, 20}, {8, 8, 280, 72}},
      {kRow, 0, {2000, 1500, 2048, 1536}, {1776, 1472, 2048, 1536}},
      {kRow, 0, {0, 10, 0, 100}, {0, 8, 272, 100}},
      // Binned: the edges aligned, nothing more.
      {kRow, 1, {10, 10, 20, 20}, {8, 8, 24, 20}}}},
});
// clang-format on

}  // namespace mtr3cmos03150kmc_writes_test
}  // namespace vantrel::test::cases
