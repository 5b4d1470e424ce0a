// The 1920 x 1200 pair on the earlier single-write board (chip 0x230B),
// MTR3CMOS02300KMA's first board and MTR3CMOS02300KPA: their writes read
// from their documentation, apart from the models' code. Sensor page p
// register r = v is board register 0x1000 + p = r << 8 | v. 'B' a board
// register, 'Q' a register read, 'P' a pause. Unless a case says otherwise
// a camera of the USB 3 row is started at its default speed with 8-bit
// samples and its default exposure.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace mtr3cmos02300kma_kpa_writes_test {

constexpr uint16_t kMono = 0x1144, kMonoUsb2 = 0x1145;
constexpr uint16_t kColour = 0x4006, kColourUsb2 = 0x4007;
const char kSuite[] = "Mtr3cmos02300kmaKpaWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row S(uint8_t page, uint8_t reg, uint8_t value) {
  return B(static_cast<uint16_t>(0x1000 + page), uint32_t{reg} << 8 | value);
}
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }

// The exposure table: hold, shutter s in 12 bits, the board's frame length
// v, release.
Rows Exposure(uint32_t s, uint32_t v) {
  return {S(2, 0x0C, 1),      S(2, 0x9A, s & 0xFF), S(2, 0x9B, (s >> 8) & 0x0F),
          B(0x4000, v >> 16), B(0x5000, v),         S(2, 0x0C, 0)};
}
// Gain code c in 0.1 dB steps, 9 bits.
Rows Gain(uint32_t c) { return {S(2, 0x0C, 1), S(4, 0x04, c & 0xFF), S(4, 0x05, (c >> 8) & 1), S(2, 0x0C, 0)}; }

// MTR3CMOS02300KMA: the sensor reads h + 16 rows from y, the board cuts w
// columns from x + 8, crop top 19.
Rows Window(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
  return {S(3, 0x00, 0x02),
          S(3, 0x03, y & 0xFF),
          S(3, 0x04, y >> 8),
          S(3, 0x07, (h + 16) & 0xFF),
          S(3, 0x08, (h + 16) >> 8),
          B(0xA200, w),
          B(0xA400, h),
          B(0xA600, x + 8),
          B(0xA800, 19)};
}

// 10000 us at the default speed 2 (L = 320 clocks at 8 bits on a fast
// link): N = trunc(10000 x 49.7 / 320 + 0.5) = 1553 >= 1200 + 50, so
// VMAX = 1563 and S = 10.
const Rows kMonoTime = Exposure(10, 1563);

// MTR3CMOS02300KMA's start-up after its first 30 ms: standby, the clock rows, the sample width,
// the set-up, the timing, the whole window (and the speed it runs), the
// speed again, the levels and run, the 10 ms exposure, the gate, the fan.
Rows MonoStartUp(uint16_t line, const Rows& time) {
  return Join<Row>(
      {{B(0x1002, 0x0001), S(2, 0x92, 0x20), S(2, 0x93, 0x00), S(2, 0x94, 0x20),  S(2, 0x95, 0x00), P(5),
        B(0x0200, 0),      S(2, 0x2E, 0x00), S(2, 0x14, 0x01), S(2, 0x1D, 0x01),  S(2, 0x1E, 0x02), S(2, 0x28, 0x30),
        S(2, 0x05, 0x00),  S(2, 0x1C, 0x11), S(2, 0x1F, 0x00), S(2, 0xBC, 0x10),  S(2, 0xBE, 0x45), S(2, 0xBF, 0x20),
        S(2, 0xC0, 0x02),  S(2, 0xC2, 0x0A), S(2, 0xD7, 0x00), S(4, 0x12, 0x20),  S(4, 0x13, 0x20), S(4, 0x1A, 0x08),
        S(5, 0x67, 0x04),  S(5, 0x68, 0x11), S(5, 0x6C, 0x05), S(5, 0x73, 0x2C),  S(5, 0x75, 0x15), S(5, 0x8F, 0x7C),
        S(7, 0xB7, 0x04),  S(7, 0xC5, 0x85), S(7, 0xD5, 0x5A), S(8, 0x25, 0x10),  S(8, 0x2B, 0xE0), S(8, 0x2C, 0x0A),
        S(8, 0x30, 0xAF),  S(8, 0x31, 0x10), B(0x4000, 0),     B(0x5000, 0x08E6), S(2, 0x15, 0x00), S(2, 0x1F, 0x00),
        S(2, 0xA0, 0xA4),  S(2, 0xA5, 0x08)},
       Window(1920, 1200, 0, 0),
       {B(0x8000, line)},
       time,
       {B(0x8000, line)},
       time,
       {S(4, 0x58, 0x10), S(4, 0x59, 0x00), S(2, 0x00, 0x00), P(25)},
       time,
       {B(0x0A00, 0), B(0x0A00, 0xFFFF), B(0x0C00, 0)}});
}

// MTR3CMOS02300KPA's start-up after the hardware reset and 20 ms: standby, the clock
// rows, the sample width, the set-up in three parts (the middle one by the
// board's clock), the timing, the speed, the levels and run, the gate.
Rows ColourStartUp(bool fast, uint16_t line, const Rows& time) {
  const Rows clock = fast ? Rows{S(2, 0x05, 0x20), S(2, 0x1C, 0x41), S(2, 0xA9, 0x30)}
                          : Rows{S(2, 0x05, 0x10), S(2, 0x1C, 0x31), S(2, 0xA9, 0x18), S(2, 0x21, 0x01)};
  return Join<Row>(
      {{B(0x1002, 0x0001), S(2, 0x92, 0x10), S(2, 0x93, 0x02), S(2, 0x94, 0x10), S(2, 0x95, 0x02), B(0x0200, 0),
        S(2, 0x2E, 0x00), S(2, 0x14, 0x01), S(2, 0x16, 0x02), S(2, 0x1D, 0x00), S(2, 0x1E, 0x02), S(2, 0x28, 0x30)},
       clock,
       {S(2, 0xBC, 0x10), S(2, 0xBE, 0x45),  S(2, 0xBF, 0x20), S(2, 0xC0, 0x02), S(2, 0xC2, 0xA0), S(2, 0xD7, 0x00),
        S(4, 0x12, 0x20), S(4, 0x13, 0x20),  S(4, 0x1A, 0x08), S(5, 0x67, 0x04), S(5, 0x68, 0x11), S(5, 0x6C, 0x05),
        S(5, 0x73, 0x0C), S(5, 0x75, 0x0F),  S(5, 0x8F, 0x7C), S(7, 0xB7, 0x04), S(7, 0xC5, 0x85), S(7, 0xD5, 0x5A),
        S(8, 0x25, 0x10), S(8, 0x2B, 0xE0),  S(8, 0x2C, 0x0A), S(8, 0x30, 0xAF), S(8, 0x31, 0x10), B(0x2000, 0),
        B(0x4000, 0),     B(0x5000, 0x04E6), S(2, 0x15, 0x00), S(2, 0x1F, 0x00), S(2, 0xA0, 0xA4), S(2, 0xA5, 0x08),
        B(0x8000, line)},
       time,
       {S(4, 0x58, 0x00), S(4, 0x59, 0x00), S(2, 0x00, 0x00), P(20), B(0x0A00, 1)}});
}

// The colour model opened and started with a pixel format; its board's
// version word (0x0200 to 0x03FF the fast clock) is the camera's.
std::vector<Step> ColourStarted(int64_t format = k8) {
  return {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, format), Start(0)};
}

// The line each speed level gives, the last write of 0x8000.
struct LineRow {
  uint16_t product, version;
  int64_t format, level;
  uint16_t line;
};
std::vector<Camera> Lines(std::initializer_list<LineRow> rows) {
  std::vector<Camera> out;
  for (const LineRow& r : rows)
    out.push_back({r.product,
                   ColourStarted(r.format),
                   {{"line", {SetSpeed(r.level)}, {B(0x8000, r.line)}, Match::Last}},
                   Reader::Lists,
                   r.version});
  return out;
}

// clang-format off
const bool kAdded = AddCases({
    {kSuite, "MonoStartUps",
     {{kMono, {Open(), Size(0)}, {{"start-up", {Start(0)}, MonoStartUp(320, kMonoTime), Match::Within}},
       Reader::Lists},
      // USB 2.0 at level 2: L = 1920 x 8 / 5 = 3072; N = trunc(161.8 + 0.5) = 162 below 1250:
      // VMAX 1260, S 1098.
      {kMonoUsb2, {Open(), Size(0)},
       {{"start-up", {Start(0)}, MonoStartUp(3072, Exposure(1098, 1260)), Match::Within}}, Reader::Lists},
      // A failing set-up row ends the start-up with its failure (a failed transfer is not in
      // the transcript).
      {kMono, {Open(), Size(0)},
       {{"set-up fails", {FailWrites(0x1004, 1), Returns(kFailed, Start(0))},
         {S(2, 0xC2, 0x0A), S(2, 0xD7, 0x00)}, Match::Ending}},
       Reader::Lists},
      // The gate's writes do not end it; the fan's result is the start-up's.
      {kMono, {Open(), Size(0)},
       {{"gate fails", {FailWrites(0x0A00, 1), Start(0)}, {B(0x0A00, 0xFFFF), B(0x0C00, 0)}, Match::Ending}},
       Reader::Lists},
      {kMono, {Open(), Size(0)},
       {{"fan fails", {FailWrites(0x0C00, 1), Returns(kFailed, Start(0))},
         {B(0x0A00, 0), B(0x0A00, 0xFFFF)}, Match::Ending}},
       Reader::Lists}}},
    {kSuite, "MonoSettings",
     {{kMono, Started(0),
       {// 0 us: N = 0 raised to 1; VMAX = 1200 + 60, S = 1259.
        {"exposure 0", {ExpoTime(0)}, Exposure(1259, 1260)},
        // N = trunc(3.88 + 0.5) = 4: S = 1256.
        {"exposure 25 us", {ExpoTime(25)}, Exposure(1256, 1260)},
        // N = trunc(15531.25 + 0.5) = 15531: VMAX 15541.
        {"exposure 100 ms", {ExpoTime(100000)}, Exposure(10, 15541)},
        // N = 9318750: VMAX 9318760 = 0x8E3168, its high word in 0x4000.
        {"exposure 60 s", {ExpoTime(60000000)}, Exposure(10, 0x8E3168)},
        {"gain 100", {ExpoGain(100)}, Gain(0)},
        // trunc(200 x log10(2)) = 60; trunc(200 x log10(50)) = 339.
        {"gain 200", {ExpoGain(200)}, Gain(60)},
        {"gain 5000", {ExpoGain(5000)}, Gain(339)},
        {"speed 0", {SetSpeed(0)}, {B(0x8000, 640)}},
        {"speed 3", {SetSpeed(3)}, {B(0x8000, 2400)}},
        {"stop", {Stop()}, {B(0x1002, 0x0001), B(0x0C00, 0)}, Match::Leading},
        {"version read anew", {SetRegister(0xFEFF, 0x0123), ReadFpgaVersion(0x0123)}, {{'Q', 0xFEFF, 0}},
         Match::Leading}},
       Reader::Lists},
      // 12 bits: the board's sample width, the speed again (L = 640): N = trunc(776.6 + 0.5) = 777:
      // VMAX 1260, S 483.
      {kMono, Started(0),
       {{"12-bit samples", {Option(NX_OPTION_PIXEL_FORMAT, k12), HighBitDepth(1)},
         Join<Row>({{B(0x0200, 1), B(0x8000, 640)}, Exposure(483, 1260)}), Match::Within}},
       Reader::Lists}}},
    {kSuite, "MonoWindows",
     {{kMono, Started(0),
       {// The frame follows the window: N = 1553 >= 300 + 50: VMAX 1563, S 10.
        {"window 800 x 300", {WriteRoi(8, 100, 808, 400)},
         Join<Row>({Window(800, 300, 8, 100), {B(0x8000, 320)}, Exposure(10, 1563)})},
        {"whole frame", {WriteRoi(0, 0, 0, 0)}, Join<Row>({Window(1920, 1200, 0, 0), {B(0x8000, 320)}, kMonoTime})}},
       Reader::Lists},
      // On USB 2.0 the line follows the width: 1000 x 8 / 5 = 1600 at level 2; N = trunc(310.6 +
      // 0.5) = 311: VMAX 1260, S 949.
      {kMonoUsb2, Started(0),
       {{"window 1000 wide", {WriteRoi(0, 0, 1000, 1200)},
         Join<Row>({Window(1000, 1200, 0, 0), {B(0x8000, 1600)}, Exposure(949, 1260)})}},
       Reader::Lists}}},
    {kSuite, "MonoLines",
     [] {
       std::vector<Camera> out;
       const struct {
         uint16_t product;
         int64_t format, level, width;
         uint16_t line;
       } rows[] = {{kMono, k8, 1, 1920, 480},     {kMono, k12, 0, 1920, 1280},   {kMono, k12, 1, 1920, 960},
                   {kMono, k12, 2, 1920, 640},    {kMonoUsb2, k8, 0, 1920, 6144}, {kMonoUsb2, k8, 1, 1920, 4608},
                   {kMonoUsb2, k12, 0, 1920, 12288}, {kMonoUsb2, k12, 1, 1920, 9216},
                   {kMonoUsb2, k12, 2, 1920, 6144},
                   // 1000 x 16 / 5 = 3200; 1000 x 12 / 5 = 2400; 1000 x 32 / 5 = 6400.
                   {kMonoUsb2, k12, 2, 1000, 3200}, {kMonoUsb2, k8, 1, 1000, 2400},
                   {kMonoUsb2, k12, 0, 1000, 6400}, {kMonoUsb2, k8, 3, 1000, 2400}};
       for (const auto& r : rows)
         out.push_back({r.product,
                        {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, r.format), Start(0),
                         WriteRoi(0, 0, r.width, 1200)},
                        {{"line", {SetSpeed(r.level)}, {B(0x8000, r.line)}, Match::Last}},
                        Reader::Lists});
       return out;
     }()},
    {kSuite, "ColourStartUps",
     {// The fast clock at level 1: L = 760 x 2 = 1520; 94000 us is trunc(3050.7 + 0.5) = 3051 lines of
      // 49.33 ticks: VMAX 3061, S 10.
      {kColour, {Open(), Size(0)},
       {{"start-up", {Start(0)}, ColourStartUp(true, 1520, Exposure(10, 3061)), Match::Within}}, Reader::Lists,
       0x0200},
      // The slow clock: L = 760; trunc(2925.1 + 0.5) = 2925 lines of 23.65 ticks: VMAX 2935.
      {kColour, {Open(), Size(0)},
       {{"start-up", {Start(0)}, ColourStartUp(false, 760, Exposure(10, 2935)), Match::Within}}, Reader::Lists,
       0x0400},
      // USB 2.0 at 8 bits doubles the line: 3040; trunc(1525.3 + 0.5) = 1525 lines.
      {kColourUsb2, {Open(), Size(0)},
       {{"start-up", {Start(0)}, ColourStartUp(true, 3040, Exposure(10, 1535)), Match::Within}}, Reader::Lists,
       0x03FF},
      // A failing set-up row ends the start-up; the gate is not opened.
      {kColour, {Open(), Size(0)},
       {{"set-up fails", {FailWrites(0x1005, 1), Returns(kFailed, Start(0))},
         {S(4, 0x13, 0x20), S(4, 0x1A, 0x08)}, Match::Ending}},
       Reader::Lists, 0x0200}}},
    {kSuite, "ColourSettings",
     {{kColour, ColourStarted(),
       {// 0 us: N = 1: VMAX 1254, S 1253.
        {"exposure 0", {ExpoTime(0)}, Exposure(1253, 1254)},
        // trunc(1000 x 49.33 / 1520 + 0.5) = 32: S 1222.
        {"exposure 1 ms", {ExpoTime(1000)}, Exposure(1222, 1254)},
        {"gain 5000", {ExpoGain(5000)}, Gain(339)},
        {"speed 0", {SetSpeed(0)}, {B(0x8000, 2000)}},
        // No window in hardware: nothing is written.
        {"window", {WriteRoi(0, 0, 800, 600)}, {}},
        {"stop", {Stop()}, {B(0x0A00, 0), B(0x1002, 0x0001)}, Match::Leading}},
       Reader::Lists, 0x0200},
      // The slow clock at level 0: L = 1000; 100 ms is trunc(2365 + 0.5) = 2365 lines: VMAX 2375.
      {kColour, ColourStarted(),
       {{"exposure 100 ms", {SetSpeed(0), ExpoTime(100000)}, Join<Row>({{B(0x8000, 1000)}, Exposure(10, 2375)})}},
       Reader::Lists, 0x0100}}},
    {kSuite, "ColourLines",
     Lines({{kColour, 0x0200, k8, 2, 1240}, {kColour, 0x0200, k12, 7, 1240}, {kColour, 0x0400, k8, 0, 1000},
            {kColour, 0x0400, k12, 2, 620}, {kColourUsb2, 0x0200, k8, 0, 4000}, {kColourUsb2, 0x0200, k12, 0, 8000},
            {kColourUsb2, 0x0100, k8, 1, 1520}, {kColourUsb2, 0x0100, k12, 2, 2480}})},
});

const bool kRegions = AddRegions({
    {kSuite, "MonoRegionRules",
     {{kMono, 0, {0, 0, 0, 0}, {0, 0, 1920, 1200}},
      {kMono, 0, {3, 5, 9, 7}, {0, 4, 208, 68}},
      {kMono, 0, {1800, 1190, 1900, 1199}, {1696, 1136, 1904, 1200}},
      {kMono, 0, {0, 10, 0, 100}, {0, 10, 208, 100}}}},
});
// clang-format on

}  // namespace mtr3cmos02300kma_kpa_writes_test
}  // namespace vantrel::test::cases
