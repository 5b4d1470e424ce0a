// The writes of U3CMOS08500KPA (0xC850 on USB 3.0, 0xD850 its USB 2.0 row),
// U3CMOS09850KPA (0xC010, 0xD010) and U3CMOS13500KPA (0xC014, 0xD014, and
// its other hardware under 0xCB14, 0xDB14), colour CMOS cameras of 16-bit
// sensor registers, read from their documentation apart from the models'
// code: 'S' a sensor register written with request 0x0B, 'F' a board
// register (request 0x0D), 'P' a wait, 'Q' a transfer of a register read.
//
// U3CMOS08500KPA and U3CMOS09850KPA: the pixel clock is 50, 60, 70 or 80 at
// speeds 0 to 3 (0x0306 = 40, 48, 56, 64); lines (0x3012) = (t x clock -
// 1010) / L, L the line (0x300C), halved lines and doubled L while above
// 0xFFFF. A started camera is at speed 3, exposure 150 ms, skipping.
//
// U3CMOS13500KPA: lines = (t x c - 1340) / L at c = 95.83 (99.0 on the
// other hardware); the speed sets L by link, resolution and bin/skip mode.
// Started at speed 3, exposure 85 ms, skipping.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace u3cmos08500kpa_09850kpa_13500kpa_writes_test {

constexpr uint16_t k8500 = 0xC850, k8500Usb2 = 0xD850, k9850 = 0xC010, k9850Usb2 = 0xD010;
constexpr uint16_t k13500 = 0xC014, k13500Usb2 = 0xD014, k13500V = 0xCB14, k13500VUsb2 = 0xDB14;
const char kSuite[] = "U3cmos08500kpa09850kpa13500kpaWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row F(uint16_t reg, uint32_t value) { return {'F', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row Q(uint16_t reg) { return {'Q', reg, 0}; }

Camera At(uint16_t product, int64_t res, std::vector<Check> checks) {
  return {product, Started(res), std::move(checks), Reader::CmosFpga};
}

// The sensor's reset, the clock of multiplier 64 inside the hold and the
// analogue rows.
Rows Program() {
  return {S(0x0103, 0x0100), P(30),
          S(0x0100, 0),      S(0x0104, 0x0100),
          S(0x0300, 4),      S(0x0302, 1),
          S(0x0308, 8),      S(0x030A, 1),
          S(0x0304, 4),      S(0x0306, 0x40),
          S(0x0104, 0),      S(0x316C, 0x0429),
          S(0x3174, 0x8000), S(0x3E40, 0xDC05),
          S(0x3E42, 0x6E22), S(0x3E44, 0xDC22),
          S(0x3E46, 0xFF00), S(0x3ED4, 0xF998),
          S(0x3ED6, 0x9789), S(0x3EDE, 0xE424),
          S(0x3EE0, 0xA43F), S(0x3EE2, 0xA4B7),
          S(0x3EEC, 0x1C21), S(0x31AE, 0x0301),
          S(0x301A, 0x0010), S(0x3064, 0x0805),
          S(0x301E, 0x00A8)};
}
// A window of 13 rows in the hold from (72, 8); read mode 0x200 + 0x41 k,
// + 0x400 binned (k above 1, bin/skip mode 0).
Rows Window(uint32_t xEnd, uint32_t yEnd, uint32_t w, uint32_t h, uint32_t frame, uint32_t k, bool binned = false) {
  return {S(0x0104, 0x0100), S(0x0344, 72),
          S(0x0348, xEnd),   S(0x0346, 8),
          S(0x034A, yEnd),   S(0x0400, 0),
          S(0x0404, 0x0010), S(0x034C, w),
          S(0x034E, h),      S(0x3040, 0x200 + 0x41 * k + (binned && k > 1 ? 0x400 : 0)),
          S(0x300A, frame),  S(0x3170, 0x0071),
          S(0x0104, 0)};
}
Rows Window8500(int res, bool usb3, bool binned = false) {
  if (res == 0) return Window(3399, usb3 ? 2555 : 2557, 3328, usb3 ? 2548 : 2550, 2800, 1);
  return Window(3397, usb3 ? 2549 : 2557, 1664, usb3 ? 1272 : 1276, 1500, 3, binned);
}
Rows Window9850(int res, bool binned = false) {
  if (res == 0) return Window(3655, 2753, 3584, 2746, 3000, 1);
  if (res == 1) return Window(3653, 2749, 1792, 1372, 1600, 3, binned);
  return Window(3649, 2721, 896, 680, 1000, 7, binned);
}
// The clock of a speed: the stream off, the multiplier, the stream on.
Rows Clock(uint32_t multiplier) { return {S(0x0100, 0), S(0x0306, multiplier), P(20), S(0x0100, 0x0100), P(30)}; }
Rows Line(uint32_t line) { return {S(0x300C, line)}; }
Rows Lines(uint32_t lines) { return {S(0x3012, lines)}; }
// Four colours inside the hold.
Rows Gains(uint32_t a, uint32_t b, uint32_t c) {
  return {S(0x0104, 0x0100), S(0x3056, a), S(0x3058, b), S(0x305A, c), S(0x305C, a), S(0x0104, 0)};
}

// U3CMOS13500KPA's window: the stream off, the hold, columns from 288 (286
// and 4 wider on the other hardware, which tells the board its width
// first), rows from 32, the output size, read mode and frame length.
Rows Window13500(int res, bool v, bool binned = false) {
  const uint32_t span[3] = {4095, 4093, 4089}, yEnd[3] = {3317, 3317, 3313}, w[3] = {4096, 2048, 1024};
  const uint32_t h[3] = {3286, 1644, 822}, frame[3] = {3432, 1844, 1000}, k[3] = {1, 3, 7};
  const uint32_t x0 = v ? 286 : 288, width = w[res] + (v ? 4 : 0);
  Rows board;
  if (v) board = {F(0, width / 4 - 3), P(30)};
  return Join<Row>(
      {board,
       {S(0x0100, 0), S(0x0104, 0x0100), S(0x0344, x0), S(0x0348, x0 + span[res] + (v ? 4 : 0)), S(0x0346, 32),
        S(0x034A, yEnd[res]), S(0x0400, 0), S(0x0404, 0x0010), S(0x034C, width), S(0x034E, h[res]),
        S(0x3040, 0x200 + 0x41 * k[res] + (binned && res ? 0x400 : 0)), S(0x300A, frame[res]), S(0x0104, 0)}});
}
// The sensor identified, its reset, its rows and clock.
Rows Init13500(bool v, bool usb3) {
  Rows rows = {Q(0), S(0x0103, 0x0100), P(30)};
  const Rows analogue = v ? Rows{S(0x0100, 0),
                                 S(0x31C6, 0x8006),
                                 S(0x0112, 0x0C0C),
                                 S(0x31C0, 0x06DB),
                                 S(0x3140, 0x2214),
                                 S(0x304A, 0x0010),
                                 P(30)}
                          : Rows{S(0x0112, 0x0C0C), S(0x301A, 0x0010), S(0x3064, 0x0805), S(0x31AE, 0x0301)};
  Rows clock;
  if (v)
    clock = {S(0x0300, 4), S(0x0302, 1), S(0x0308, 0xC), S(0x030A, 1), S(0x0304, 8), S(0x0306, 0x42)};
  else if (usb3)
    clock = {S(0x0300, 4), S(0x0302, 1), S(0x0308, 8), S(0x030A, 1), S(0x0304, 6), S(0x0306, 0x73)};
  else
    clock = {S(0x0300, 8), S(0x0302, 2), S(0x0308, 8), S(0x030A, 4), S(0x0304, 4), S(0x0306, 0x80)};
  return Join<Row>({rows, analogue, {S(0x0100, 0), S(0x0104, 0x0100)}, clock, {P(5), S(0x0104, 0), P(20)}});
}
Rows Start13500(bool v, bool usb3, int res, uint32_t line, uint32_t lines) {
  return Join<Row>({Init13500(v, usb3),
                    Window13500(res, v),
                    {S(0x301A, v ? 0x001E : 0x10DE), P(30), S(0x300C, line), P(20), S(0x3012, lines)},
                    {S(0x0100, 0), P(10), S(0x0100, 0x0100), P(10)}});
}
Camera Start13500At(uint16_t product, bool v, bool usb3, int res, uint32_t line, uint32_t lines) {
  return {product,
          {Open(), Size(res)},
          {{"start", {Start(res)}, Start13500(v, usb3, res, line, lines), Match::Within}},
          Reader::CmosFpga};
}

const bool kCases = AddCases({
    // U3CMOS08500KPA's start at resolution 0: the program, the window, its
    // line (3470 on USB 3.0), the stream (0x301A = 0x50DC), speed 3's clock
    // and the exposure: (12,000,000 - 1010) / 3470 = 3457 lines. On USB 2.0
    // at resolution 1, skipping: two more rows read (1276), L = 4000:
    // 2999 lines. The stop: the sensor's reset.
    {kSuite,
     "Start8500",
     {{k8500,
       {Open(), Size(0)},
       {{"usb3",
         {Start(0)},
         Join<Row>({Program(), Window8500(0, true), Line(3470), {S(0x301A, 0x50DC)}, Clock(64), Lines(3457)}),
         Match::Within},
        {"stop", {Stop()}, {S(0x0103, 0x0100)}, Match::Ending}},
       Reader::CmosFpga},
      {k8500Usb2,
       {Open(), Size(1)},
       {{"usb2",
         {Start(1)},
         Join<Row>({Program(), Window8500(1, false), Line(4000), {S(0x301A, 0x50DC)}, Clock(64), Lines(2999)}),
         Match::Within}},
       Reader::CmosFpga},
      {k8500,
       {Open(), Size(0)},
       {{"row fails", {FailWrites(0x3E40, 1), Returns(kFailed, Start(0))}, {S(0x3174, 0x8000)}, Match::Ending}},
       Reader::CmosFpga}}},
    // U3CMOS09850KPA's start: the same program, the 3584-wide windows and
    // lines (3720 on USB 3.0, 8000 on USB 2.0): 3225 and 1499 lines.
    {kSuite,
     "Start9850",
     {{k9850,
       {Open(), Size(0)},
       {{"usb3",
         {Start(0)},
         Join<Row>({Program(), Window9850(0), Line(3720), {S(0x301A, 0x50DC)}, Clock(64), Lines(3225)}),
         Match::Within}},
       Reader::CmosFpga},
      {k9850Usb2,
       {Open(), Size(0)},
       {{"usb2",
         {Start(0)},
         Join<Row>({Program(), Window9850(0), Line(8000), {S(0x301A, 0x50DC)}, Clock(64), Lines(1499)}),
         Match::Within}},
       Reader::CmosFpga}}},
    // At resolution 1 skipping L = 2040: 2 s at 80 is 78430 lines, halved
    // to 39215 with L doubled to 4080 (written); 1 ms then goes back to the
    // line the sensor was given, 2040: (80,000 - 1010) / 2040 = 38.
    {kSuite,
     "Exposure8500",
     {At(k8500, 1,
         {{"2 s", {ExpoTime(2000000)}, Join<Row>({Line(4080), Lines(39215)})},
          {"1 ms", {ExpoTime(1000)}, Join<Row>({Line(2040), Lines(38)})}})}},
    // G(v): b = 105 v / 100; 0x1000 + b below 127, 0x1080 + b / 2 below
    // 254, 0x1180 + b / 4 below 508; the colours at 100, 115, 158, 100 %.
    {kSuite,
     "Gain8500",
     {At(k8500, 0,
         {{"100 %", {ExpoGain(100)}, Gains(0x1069, 0x1078, 0x10D2)},
          {"300 %", {ExpoGain(300)}, Gains(0x11CE, 0x11DA, 0x11FC)}}),
      At(k9850, 0, {{"100 %", {ExpoGain(100)}, Gains(0x1069, 0x1078, 0x10D2)}})}},
    // The speed's clock; a final write that fails is returned by
    // U3CMOS08500KPA (no wait after it) and not by U3CMOS09850KPA.
    {kSuite,
     "Speed8500",
     {At(k8500, 0,
         {{"speed 1", {SetSpeed(1)}, Clock(48)},
          {"speed 2", {SetSpeed(2)}, Clock(56)},
          {"stream fails", {FailWrites(0x0100, 2), Returns(kFailed, SetSpeed(1))}, {S(0x0306, 48), P(20)}}}),
      At(k9850, 0,
         {{"speed 0", {SetSpeed(0)}, Clock(40)},
          {"stream fails", {FailWrites(0x0100, 2), SetSpeed(1)}, {S(0x0306, 48), P(20), P(30)}}})}},
    // Binning at resolution 1: the stream off, the hold, the binned window
    // (0x06C3) and its line (3400), the hold off, the stream on, then the
    // exposure (12,000,000 - 1010) / 3400 = 3529. U3CMOS09850KPA at
    // resolution 2: 0x07C7 and L = 1700: 7058 lines.
    {kSuite,
     "BinSkip",
     {At(k8500, 1,
         {{"binned",
           {Mode(0)},
           Join<Row>({{S(0x0100, 0), S(0x0104, 0x0100)},
                      Window8500(1, true, true),
                      Line(3400),
                      {S(0x0104, 0), S(0x0100, 0x0100)},
                      Lines(3529)})}}),
      At(k9850, 2,
         {{"binned",
           {Mode(0)},
           Join<Row>({{S(0x0100, 0), S(0x0104, 0x0100)},
                      Window9850(2, true),
                      Line(1700),
                      {S(0x0104, 0), S(0x0100, 0x0100)},
                      Lines(7058)})}})}},
    // A still of resolution 0 from resolution 1: the full frame's line,
    // speed 0's clock, the exposure at 50 ((7,500,000 - 1010) / 3470 =
    // 2161), the window and 0x301A = 0x10DE. Back to the preview: its line
    // (2040), speed 3's clock with (12,000,000 - 1010) / 2040 = 5881, its
    // window.
    {kSuite,
     "Still8500",
     {At(k8500, 1,
         {{"enter",
           {StillResolution(0, 1, 0)},
           Join<Row>({{P(10)}, Line(3470), Clock(40), Lines(2161), Window8500(0, true), {P(30), S(0x301A, 0x10DE)}})},
          {"leave",
           {StillResolution(0, 0, 0)},
           Join<Row>(
               {{P(10)}, Line(2040), Clock(64), Lines(5881), Window8500(1, true), {P(30), S(0x301A, 0x10DE)}})}})}},

    // U3CMOS13500KPA's start at resolution 2, skipping, on each hardware
    // and link: the identified sensor, its rows and clock, the window, the
    // restart, speed 3's line and the exposure: on 0xC014 L = 1800,
    // (8,145,550 - 1340) / 1800 = 4524 lines; on 0xCB14 (clock 99) the
    // board told (1028 / 4 - 3 = 254) and L = 1500: (8,415,000 - 1340) /
    // 1500 = 5609; at resolution 0 on USB 3.0 L = 4500 and 0xCB14's board
    // 1022; on 0xDB14 at resolution 0 L = 11400: 738; on 0xD014 at
    // resolution 1 L = 6000: 1357. The stop: the stream off.
    {kSuite,
     "Start13500",
     {{k13500,
       {Open(), Size(2)},
       {{"start", {Start(2)}, Start13500(false, true, 2, 1800, 4524), Match::Within},
        {"stop", {Stop()}, {S(0x0100, 0)}, Match::Ending}},
       Reader::CmosFpga},
      Start13500At(k13500V, true, true, 2, 1500, 5609),
      Start13500At(k13500V, true, true, 0, 4500, (8415000 - 1340) / 4500),
      Start13500At(k13500VUsb2, true, false, 0, 11400, 738),
      Start13500At(k13500Usb2, false, false, 1, 6000, 1357)}},
    // A sensor that never answers: a read every 50 ms until more than 3 s
    // have passed, and the start fails with 0x8007001F.
    {kSuite,
     "SilentSensor13500",
     {{k13500,
       {Open(), Size(2)},
       {{"no identifier",
         {FailWrites(0, 100000000), Returns(kFailed, Start(2))},
         {Q(0), Q(0), P(50), Q(0), Q(0), P(50), Q(0), Q(0), P(50)},
         Match::Leading}},
       Reader::CmosFpga}}},
    // The line by speed at resolution 2, skipping: 2400, 2100, 1950, 1800
    // on 0xC014; 1800 and 1500 at speeds 2 and 3 on 0xCB14; at resolution 1
    // on USB 2.0 8700 at speed 0; past the table 4500.
    {kSuite,
     "Speed13500",
     {At(k13500, 2,
         {{"speed 0", {SetSpeed(0)}, {S(0x300C, 2400), P(20)}},
          {"speed 1", {SetSpeed(1)}, {S(0x300C, 2100), P(20)}},
          {"speed 2", {SetSpeed(2)}, {S(0x300C, 1950), P(20)}},
          {"speed 3", {SetSpeed(3)}, {S(0x300C, 1800), P(20)}},
          {"speed 4", {SetSpeed(4)}, {S(0x300C, 4500), P(20)}}}),
      At(k13500V, 2,
         {{"speed 2", {SetSpeed(2)}, {S(0x300C, 1800), P(20)}}, {"speed 3", {SetSpeed(3)}, {S(0x300C, 1500), P(20)}}}),
      At(k13500Usb2, 1, {{"speed 0", {SetSpeed(0)}, {S(0x300C, 8700), P(20)}}})}},
    // The four colours at 100, 115, 158, 100 % in four bands of b = 105 v /
    // 100: (k << 12) + b / k below 127 k.
    {kSuite,
     "Gain13500",
     {At(k13500, 2,
         {{"100 %", {ExpoGain(100)}, Gains(0x1069, 0x1078, 0x2052)},
          {"300 %", {ExpoGain(300)}, Gains(0x3069, 0x3078, 0x407C)}})}},
    // Binning at resolution 2: the stream off, the binned window (0x07C7),
    // the speed's line for it (2400) with its exposure (3393 lines), the
    // stream on, the exposure again.
    {kSuite,
     "BinSkip13500",
     {At(k13500, 2,
         {{"binned",
           {Mode(0)},
           Join<Row>({{S(0x0100, 0)},
                      Window13500(2, false, true),
                      {S(0x300C, 2400), P(20), S(0x3012, 3393), S(0x0100, 0x0100), S(0x3012, 3393)}})}})}},
    // A still of resolution 0 from resolution 2: speed 0's line (5700) and
    // the exposure at it (1428), the full window, the restart; back: speed
    // 3's line with its exposure, the preview's window.
    {kSuite,
     "Still13500",
     {At(k13500, 2,
         {{"enter",
           {StillResolution(0, 1, 0)},
           Join<Row>({{P(10), S(0x300C, 5700), P(20), S(0x3012, 1428)},
                      Window13500(0, false),
                      {P(100), S(0x301A, 0x10DE), P(100)}})},
          {"leave",
           {StillResolution(0, 0, 0)},
           Join<Row>({{P(10), S(0x300C, 1800), P(20), S(0x3012, 4524)},
                      Window13500(2, false),
                      {P(100), S(0x301A, 0x10DE), P(100)}})}})}},
});

}  // namespace u3cmos08500kpa_09850kpa_13500kpa_writes_test
}  // namespace vantrel::test::cases
