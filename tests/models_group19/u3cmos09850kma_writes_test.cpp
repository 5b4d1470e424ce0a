// The writes of U3CMOS09850KMA, the monochrome 3584 x 2746 CMOS camera
// (0x1148 on USB 3.0, 0x1149 its USB 2.0 row), read from its documentation
// apart from the model's code: 'S' a sensor register written with request
// 0x0B, 'P' a wait. The pixel clock is 50, 60, 70 or 80 MHz at speeds 0 to
// 3 (0x0306 = 40, 48, 56, 64); lines = (t x clock - 1010) / L with L the
// line length (0x300C), halved lines and doubled L while above 0xFFFF. L by
// resolution: 3720, 3400, 1700 on USB 3.0 (3720, 2040, 1200 while skipping),
// 8000, 4200, 2100 on USB 2.0. A started camera is at speed 3 (80 MHz),
// exposure 150 ms, gain 100 %, skipping (bin/skip mode 1).
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace u3cmos09850kma_writes_test {

constexpr uint16_t kUsb3 = 0x1148, kUsb2 = 0x1149;
const char kSuite[] = "U3cmos09850kmaWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }

// The sensor's reset and its 25 start-up rows: the clock of multiplier 64
// inside the hold, then the analogue rows.
Rows Program() {
  return {S(0x0103, 0x0100), P(30),
          S(0x0100, 0),      S(0x0104, 0x0100),
          S(0x0300, 4),      S(0x0302, 1),
          S(0x0308, 8),      S(0x030A, 1),
          S(0x0304, 4),      S(0x0306, 64),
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
// The whole frame of a resolution inside the hold; the binned read modes
// (bin/skip mode 0) add 0x0400.
Rows Window(int res, bool binned = false) {
  struct W {
    uint32_t xEnd, yEnd, w, h, mode, frame;
  };
  const W t[] = {{3655, 2753, 3584, 2746, 0x0241, 3000},
                 {3653, 2749, 1792, 1372, 0x02C3, 1600},
                 {3649, 2721, 896, 680, 0x03C7, 1000}};
  const W& k = t[res];
  return {S(0x0104, 0x0100),  S(0x0344, 72),
          S(0x0348, k.xEnd),  S(0x0346, 8),
          S(0x034A, k.yEnd),  S(0x0400, 0),
          S(0x0404, 0x0010),  S(0x034C, k.w),
          S(0x034E, k.h),     S(0x3040, k.mode + (binned && res ? 0x0400 : 0)),
          S(0x300A, k.frame), S(0x3170, 0x0071),
          S(0x0104, 0)};
}
// The clock of a speed: the stream off, the multiplier, the stream on.
Rows Clock(uint32_t multiplier) { return {S(0x0100, 0), S(0x0306, multiplier), P(20), S(0x0100, 0x0100), P(30)}; }
Rows Line(uint32_t line) { return {S(0x300C, line)}; }
Rows Lines(uint32_t lines) { return {S(0x3012, lines)}; }

Camera At(uint16_t product, int64_t res, std::vector<Check> checks) {
  return {product, Started(res), std::move(checks), Reader::CmosFpga};
}

const bool kCases = AddCases({
    // The start at resolution 0: the program, the window and its line
    // length, the stream on (0x301A = 0x50DC), then speed 3's clock and the
    // exposure: 150 ms is (12,000,000 - 1010) / 3720 = 3225 lines on USB
    // 3.0, / 8000 = 1499 on USB 2.0. The stop: the sensor reset.
    {kSuite,
     "StartStop",
     {{kUsb3,
       {Open(), Size(0)},
       {{"usb3",
         {Start(0)},
         Join<Row>({Program(), Window(0), Line(3720), {S(0x301A, 0x50DC)}, Clock(64), Lines(3225)}),
         Match::Within},
        {"stop", {Stop()}, {S(0x0103, 0x0100)}}},
       Reader::CmosFpga},
      {kUsb2,
       {Open(), Size(0)},
       {{"usb2",
         {Start(0)},
         Join<Row>({Program(), Window(0), Line(8000), {S(0x301A, 0x50DC)}, Clock(64), Lines(1499)}),
         Match::Within}},
       Reader::CmosFpga},
      // A failing start-up row ends the start with its failure.
      {kUsb3,
       {Open(), Size(0)},
       {{"table fails", {FailWrites(0x3E40, 1), Returns(kFailed, Start(0))}, {S(0x3174, 0x8000)}, Match::Ending}},
       Reader::CmosFpga}}},
    // At resolution 2, skipping, L = 1200; 2 s at 80 MHz is 133,332 lines,
    // halved twice to 33,333 with L doubled twice to 4800, which is written
    // and stays: 1 ms is then (80,000 - 1010) / 4800 = 16 lines. At speed 0
    // (50 MHz) 150 ms is (7,500,000 - 1010) / 4800 = 1562 and 1 ms
    // (50,000 - 1010) / 4800 = 10.
    {kSuite,
     "Exposure",
     {At(kUsb3, 2,
         {{"2 s", {ExpoTime(2000000)}, Join<Row>({Line(4800), Lines(33333)})},
          {"1 ms", {ExpoTime(1000)}, Lines(16)},
          {"speed 0", {Speed(0), ExpoTime(1000)}, Join<Row>({Clock(40), Lines(1562), Lines(10)})}}),
      At(kUsb3, 0, {{"50 us", {ExpoTime(50)}, Lines(1)}})}},
    // b = g x 105 / 100; 0x1000 + b below 127, 0x1080 + b / 2 below 254,
    // 0x1180 + b / 4 below 508: 100 % 0x1069, 200 % 0x1080 + 105 = 0x10E9,
    // 300 % 0x11CE.
    {kSuite,
     "Gain",
     {At(kUsb3, 0,
         {{"100 %", {ExpoGain(100)}, {S(0x305E, 0x1069)}},
          {"200 %", {ExpoGain(200)}, {S(0x305E, 0x10E9)}},
          {"300 %", {ExpoGain(300)}, {S(0x305E, 0x11CE)}}})}},
    // The speeds' clocks, each followed by the exposure at its clock:
    // 150 ms at 60 MHz is (9,000,000 - 1010) / 3720 = 2419 lines.
    // A stream that will not stop ends the speed's change before the
    // multiplier: nothing more is written.
    {kSuite,
     "Speed",
     {At(kUsb3, 0,
         {{"speed 1", {Speed(1)}, Join<Row>({Clock(48), Lines(2419)})},
          {"stop fails", {FailWrites(0x0100, 1), Speed(1)}, {}, Match::Whole}})}},
    // Binning at resolution 1: the stream off, the window in the hold with
    // the binned read mode 0x06C3 and L = 3400, the stream on, then the
    // exposure (12,000,000 - 1010) / 3400 = 3529. On USB 2.0 the line is
    // 4200.
    {kSuite,
     "BinSkip",
     {At(kUsb3, 1,
         {{"binned",
           {Mode(0)},
           Join<Row>({{S(0x0100, 0), S(0x0104, 0x0100)},
                      Window(1, true),
                      Line(3400),
                      {S(0x0104, 0), S(0x0100, 0x0100)},
                      Lines(3529)})}}),
      At(kUsb2, 1,
         {{"binned usb2",
           {Mode(0)},
           Join<Row>({{S(0x0100, 0), S(0x0104, 0x0100)}, Window(1, true), Line(4200)}),
           Match::Within}})}},
    // A still of resolution 0 from a preview of resolution 1: the whole
    // frame's line (3720), the clock of speed 0 and the exposure at 50 MHz,
    // (7,500,000 - 1010) / 3720 = 2015 lines, the window and the stream on
    // (0x301A = 0x10DE). Back to the preview (the camera object names the
    // still's resolution again): its line (2040, skipping),
    // speed 3's clock with the exposure (12,000,000 - 1010) / 2040 = 5881,
    // its window and the stream on again.
    {kSuite,
     "Still",
     {At(kUsb3, 1,
         {{"enter",
           {StillResolution(0, 1, 0)},
           Join<Row>({{P(10)}, Line(3720), Clock(40), Lines(2015), Window(0), {P(30), S(0x301A, 0x10DE)}})},
          {"leave",
           {StillResolution(0, 0, 0)},
           Join<Row>({{P(10)}, Line(2040), Clock(64), Lines(5881), Window(1), {P(30), S(0x301A, 0x10DE)}})}})}},
});

}  // namespace u3cmos09850kma_writes_test
}  // namespace vantrel::test::cases
