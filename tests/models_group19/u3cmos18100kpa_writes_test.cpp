// The writes of U3CMOS18100KPA, the colour 4912 x 3684 CMOS camera with
// 12-bit samples (0x1142 on USB 3.0, 0x1143 its USB 2.0 row), read from its
// documentation apart from the model's code: 'F' a sensor register, written
// with request 0x0D; 'S' a board register (request 0x0B); 'P' a wait. The
// sensor delivers (w + 4) x (h + 8) pixels and the board crops them to
// w x h (0xA200 = w / 4, 0xA400 = h). The speed sets the line length
// (0x0342); lines = t x F / L + 0.5 with F = 267 (USB 3.0, the sensor's
// variant bit set), times 0.5 on USB 2.0 with a board of version 0x0501 or
// later, 0.25 before; a count past 16 bits is halved with L doubled into
// 0x300C, which is written only when it changes. The simulated board is of
// version 0x0600 and its sensor sets the variant bit. A started camera is
// at speed 3, exposure 10 ms, gain 100 %, skipping, 8-bit samples.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace u3cmos18100kpa_writes_test {

constexpr uint16_t kUsb3 = 0x1142, kUsb2 = 0x1143;
const char kSuite[] = "U3cmos18100kpaWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row F(uint16_t reg, uint32_t value) { return {'F', reg, static_cast<uint16_t>(value)}; }
constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }

// The PLL: 0x0304 and 0x0300 by link and board, then the multiplier 100.
Rows Pll(uint32_t divider, uint32_t prescale) {
  return {F(0x0100, 0), F(0x0104, 0x0100), F(0x0304, divider), F(0x0300, prescale), F(0x0306, 100),
          F(0x0302, 1), F(0x030A, 1),      F(0x0308, 12),      F(0x0104, 0),        P(30)};
}
// The 13 start-up rows.
Rows Analogue() {
  return {F(0x0100, 0),      F(0x31BE, 0x000B), F(0x31AE, 0x0304), F(0x31C6, 0x8002), F(0x31C0, 0x06DB),
          F(0x0112, 0x0C0C), F(0x3F3C, 0x0001), F(0x3ED2, 0x449D), F(0x31E0, 0x0741), F(0x31E6, 0x1000),
          F(0x3EDE, 0x40E0), F(0x30B4, 0x0001), F(0x30B4, 0x0011)};
}
// A window of w x h at x (from the right edge), y read k rows and columns a
// pixel: x from k x to x end, y from k y to y end, 4 columns and 8 rows more
// from the sensor, the board's crop.
Rows Window(uint32_t k, uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
  const uint32_t xEnd = k == 1 ? w + x + 3 : k == 2 ? 2 * w + 2 * x + 5 : 4 * w + 4 * x + 9;
  const uint32_t yEnd = k == 1 ? h + y + 7 : k == 2 ? 2 * h + 2 * y + 13 : 4 * h + 4 * y + 25;
  return {F(0x0104, 0x0100), F(0x0344, k * x), F(0x0348, xEnd), F(0x0346, k * y), F(0x034A, yEnd), F(0x034C, w + 4),
          F(0x034E, h + 8),  S(0xA200, w / 4), S(0xA400, h),    S(0xA600, 0),     S(0xA800, 2),    F(0x0104, 0)};
}
Rows Line(uint32_t line) { return {F(0x0104, 0x0100), F(0x0342, line), F(0x0104, 0)}; }
// An exposure: the frame length (window height + 100), the lines.
Rows Lines(uint32_t height, uint32_t lines) { return {F(0x0340, height + 100), F(0x3012, lines)}; }
Rows Gain(uint32_t code) { return {F(0x0104, 0x0100), F(0x305E, code), F(0x0104, 0)}; }

Camera At(uint16_t product, int64_t res, std::vector<Check> checks) {
  return {product, Started(res), std::move(checks), Reader::CmosFpga};
}

const bool kCases = AddCases({
    // The start at resolution 0 on USB 3.0: the PLL (0x0304 = 6, 0x0300 =
    // 6), 8-bit samples (board 0x0200 = 0), the start-up rows, the mode
    // (board 0x2000 = 0) with the whole frame's window, speed 3's line 5400
    // and 10 ms of (10,000 x 267 / 5400 + 0.5 =) 494 lines, the read mode
    // 0x4041, then 1 ms (49 lines) between the sensor's restart writes.
    // On USB 2.0 the PLL takes 0x0300 = 12 and the line 5400 x 58 / 10 is
    // kept to 30000: 10 ms is 10,000 x 133.5 / 30000 + 0.5 = 45 lines.
    {kSuite,
     "Start",
     {{kUsb3,
       {Open(), Size(0)},
       {{"usb3",
         {Start(0)},
         Join<Row>({Pll(6, 6),
                    {S(0x0200, 0)},
                    Analogue(),
                    {S(0x2000, 0)},
                    Window(1, 4912, 3684, 0, 0),
                    Line(5400),
                    Lines(3684, 494),
                    {F(0x3040, 0x4041), F(0x301A, 0x0010)},
                    Lines(3684, 49),
                    {P(10), F(0x301A, 0x001E), P(300)}}),
         Match::Within}},
       Reader::CmosFpga},
      {kUsb2,
       {Open(), Size(0)},
       {{"usb2",
         {Start(0)},
         Join<Row>({Pll(6, 12),
                    {S(0x0200, 0)},
                    Analogue(),
                    {S(0x2000, 0)},
                    Window(1, 4912, 3684, 0, 0),
                    Line(30000),
                    Lines(3684, 45)}),
         Match::Within}},
       Reader::CmosFpga},
      // On a board before version 0x0501 the USB 2.0 PLL takes 0x0304 = 24
      // and 0x0300 = 6, the line 20000 from its own table, and F = 267 x
      // 0.25 = 66.75: 10 ms is 10,000 x 66.75 / 20000 + 0.5 = 33 lines.
      OnBoard(0x0400, {kUsb2,
                       {Open(), Size(0)},
                       {{"older board",
                         {Start(0)},
                         Join<Row>({Pll(24, 6),
                                    {S(0x0200, 0)},
                                    Analogue(),
                                    {S(0x2000, 0)},
                                    Window(1, 4912, 3684, 0, 0),
                                    Line(20000),
                                    Lines(3684, 33)}),
                         Match::Within}},
                       Reader::CmosFpga}),
      // A failing start-up row ends the start with its failure.
      {kUsb3,
       {Open(), Size(0)},
       {{"table fails", {FailWrites(0x31C0, 1), Returns(kFailed, Start(0))}, {F(0x31C6, 0x8002)}, Match::Ending}},
       Reader::CmosFpga}}},
    // A sensor whose identifier reads fail (every request for register 0):
    // the start gives up after 1 s; nothing follows the board's processor
    // switched on (0xFC00, 0xF800) as every start begins.
    {kSuite,
     "SilentSensor",
     {{kUsb3,
       {Open(), Size(0)},
       {{"no identifier", {FailWrites(0, 100000000), Returns(kFailed, Start(0))}, {S(0xFC00, 1), S(0xF800, 1)}}},
       Reader::CmosFpga}}},
    // With L = 9000 (a speed beyond the table) 1 s is 1,000,000 x 267 /
    // 9000 + 0.5 = 29,667 lines and 0x300C stays. At speed 3 (5400) 2 s is
    // 98,889 lines, halved to 49,444 with 0x300C = 10800; 1 ms after it
    // writes 0x300C = 5400 back.
    {kSuite,
     "Exposure",
     {At(kUsb3, 0,
         {{"line 9000", {SetSpeed(4), ExpoTime(1000000)}, Join<Row>({Line(9000), Lines(3684, 29667)})},
          {"speed 3", {SetSpeed(3)}, Line(5400)},
          {"2 s", {ExpoTime(2000000)}, {F(0x0340, 3784), F(0x300C, 10800), F(0x3012, 49444)}},
          {"1 ms", {ExpoTime(1000)}, {F(0x0340, 3784), F(0x300C, 5400), F(0x3012, 49)}}})}},
    // b = g x 11 / 10 + 30, halved beyond resolution 0; code = (b x 64 / D)
    // x 128 + c with D and c by b's hundreds: 100 % 140 (0x2C89), 200 %
    // 250 (0x280A), 300 % 360 (0x260E), 500 % 580 (0x2E7A); at resolution 1
    // 100 % is 70 (0x1609).
    {kSuite,
     "Gain",
     {At(kUsb3, 0,
         {{"100 %", {ExpoGain(100)}, Gain(0x2C89)},
          {"200 %", {ExpoGain(200)}, Gain(0x280A)},
          {"300 %", {ExpoGain(300)}, Gain(0x260E)},
          {"500 %", {ExpoGain(500)}, Gain(0x2E7A)}}),
      At(kUsb3, 1, {{"100 % binned", {ExpoGain(100)}, Gain(0x1609)}})}},
    // Speeds: 0 at resolution 0 19200; at resolution 1 speed 1 8000, on
    // USB 2.0 8000 x 36 / 10 = 28800; 12-bit samples (board 0x0200 = 1) at
    // speed 3 take 7000, and 10 ms 10,000 x 267 / 7000 + 0.5 = 381 lines.
    {kSuite,
     "Speed",
     {At(kUsb3, 0,
         {{"speed 0", {SetSpeed(0)}, Line(19200)},
          {"12-bit",
           {PixelFormat(NX_PIXELFORMAT_RAW12), HighBitDepth(1)},
           Join<Row>({{S(0x0200, 1)}, Line(7000), Lines(3684, 381)}),
           Match::Within}}),
      At(kUsb3, 1, {{"binned speed 1", {SetSpeed(1)}, Line(8000)}}),
      At(kUsb2, 1, {{"binned speed 1 usb2", {SetSpeed(1)}, Line(28800)}})}},
    // The host's window at resolution 0, (1000, 800) to (1360, 1120): 360 x
    // 320 at 4912 - 1360 = 3552 from the right, then the speed's line and
    // the exposure with the frame length 420. At resolution 1 (k = 2) 360 x
    // 320 at (100, 50) lies 2456 - 460 = 1996 from the right.
    {kSuite,
     "Window",
     {At(kUsb3, 0,
         {{"360 x 320",
           {WriteRoi(1000, 800, 1360, 1120)},
           Join<Row>({Window(1, 360, 320, 3552, 800), Line(5400), Lines(320, 494)})}}),
      At(kUsb3, 1,
         {{"binned",
           {WriteRoi(100, 50, 460, 370)},
           Join<Row>({Window(2, 360, 320, 1996, 50), Line(4000)}),
           Match::Within}})}},
    // Binning at resolution 1: the mode, then the read mode 0x68C3 (0x60C3
    // skipping). Black level 10: 160 in 8-bit samples between the
    // restarts. The temperature: 0x30B4 = 0x0011, then 0x30B2 read, 400
    // giving (400 - 331.92) x 8.156 = 555 tenths.
    {kSuite,
     "Settings",
     {At(kUsb3, 1,
         {{"binned", {Mode(0)}, {S(0x2000, 1), F(0x3040, 0x68C3)}},
          {"skipped", {Mode(1)}, {S(0x2000, 1), F(0x3040, 0x60C3)}},
          {"black level", {BlackLevel(10)}, {F(0x301A, 0x0010), F(0x301E, 160), F(0x301A, 0x001E)}},
          {"temperature", {SetRegister(0x30B2, 400), Temperature(555)}, {F(0x30B4, 0x0011)}},
          {"fpga version", {ReadFpgaVersion(0x0600)}, {}}})}},
    // A still of resolution 0 from the preview at resolution 1: the
    // sensor's reset, the PLL and the start-up rows again, the mode and
    // window of resolution 0 with the exposure, 1 ms between the restarts,
    // then the exposure and gain again and 200 ms. Back at the preview
    // (the camera object names the still's resolution again) the same at
    // resolution 1: 2456 x 1842, line 4000, 10 ms (10,000 x 267 / 4000 +
    // 0.5 =) 668 lines, gain 0x1609.
    {kSuite,
     "Still",
     {At(kUsb3, 1,
         {{"enter",
           {StillResolution(0, 1, 0)},
           Join<Row>({{P(10), F(0x0103, 0x0100), P(30)},
                      Pll(6, 6),
                      {S(0x0200, 0)},
                      Analogue(),
                      {S(0x2000, 0)},
                      Window(1, 4912, 3684, 0, 0),
                      Line(5400),
                      Lines(3684, 494),
                      {F(0x3040, 0x4041), F(0x301A, 0x0010)},
                      Lines(3684, 49),
                      {P(10), F(0x301A, 0x001E)},
                      Lines(3684, 494),
                      Gain(0x2C89),
                      {P(200)}})},
          {"leave",
           {StillResolution(0, 0, 0)},
           Join<Row>({{P(10), F(0x0103, 0x0100), P(30)},
                      Pll(6, 6),
                      {S(0x0200, 0)},
                      Analogue(),
                      {S(0x2000, 1)},
                      Window(2, 2456, 1842, 0, 0),
                      Line(4000),
                      Lines(1842, 668),
                      {F(0x3040, 0x60C3), F(0x301A, 0x0010)},
                      Lines(1842, 67),
                      {P(10), F(0x301A, 0x001E)},
                      Lines(1842, 668),
                      Gain(0x1609),
                      {P(200)}})}})}},
});

// The host's windows: corners on 4 columns and even rows, at least 360 x
// 320, grown away from the nearer edge; all zero is the whole frame.
const bool kRegions = AddRegions({
    {kSuite,
     "Regions",
     {{kUsb3, 0, {0, 0, 100, 100}, {0, 0, 360, 320}},
      {kUsb3, 0, {0, 0, 0, 0}, {0, 0, 4912, 3684}},
      {kUsb3, 0, {4800, 3600, 4900, 3680}, {4540, 3360, 4900, 3680}},
      {kUsb3, 0, {1, 3, 1001, 901}, {0, 2, 1004, 902}},
      {kUsb3, 1, {0, 0, 0, 0}, {0, 0, 2456, 1842}}}},
});

}  // namespace u3cmos18100kpa_writes_test
}  // namespace vantrel::test::cases
