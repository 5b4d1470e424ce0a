// The writes of UCMOS08000KPE (0x6801, and 0x7808), UCMOS09100KPC (0x6901)
// and UCMOS09850KPG (0x6010), the colour 3264 x 2448, 3488 x 2616 and
// 3584 x 2748 CMOS cameras on USB 2.0 whose sensor holds its window, read
// from their documentation apart from the models' code: 'S' a sensor
// register written with request 0x0B, 'P' a wait, 'Q' a transfer of a
// register read. The pixel clock counts 48 a microsecond (UCMOS08000KPE:
// 60 at resolution 2); lines = (t x c + L / 2) / L with L the line length
// (0x300C), doubled at the binned resolutions while the bin/skip mode is 0,
// held at 65535. The window (0x0344 to 0x034E, 0x3040, 0x3016, the frame
// length 0x300A) goes inside the hold 0x0104; the line length follows the
// window's width and the speed. Started cameras are at speed 5, gain 100 %,
// skipping; UCMOS08000KPE and UCMOS09100KPC expose 6.4 ms, UCMOS09850KPG
// 300 ms.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace ucmos08000kpe_09100kpc_09850kpg_writes_test {

constexpr uint16_t kKpe = 0x6801, kKpeTwin = 0x7808, kKpc = 0x6901, kKpg = 0x6010;
const char kSuite[] = "Ucmos08000kpe09100kpc09850kpgWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row Q(uint16_t reg) { return {'Q', reg, 0}; }
// A failed identifier read (the transfer tried twice).
Rows Miss() { return {Q(0), Q(0)}; }

// The start: the identifier read (0x2C in byte 0 of register 0), the
// software reset and 100 ms, the clock (multiplier `pll`) inside the hold
// and 20 ms, the analogue rows.
Rows Program(uint32_t pll) {
  return {Q(0),
          S(0x0103, 0x0100),
          P(100),
          S(0x0100, 0),
          S(0x0104, 0x0100),
          S(0x0300, 4),
          S(0x0302, 1),
          S(0x0308, 8),
          S(0x030A, 1),
          S(0x0304, 4),
          S(0x0306, pll),
          S(0x0104, 0),
          P(20),
          S(0x31AE, 0x0301),
          S(0x3064, 0x0805),
          S(0x3170, 0x0071),
          S(0x301A, 0x10DE)};
}
// A window w x h written from (xs, ys) to (xe, ye), read mode rm, row mode
// v, frame h + k; then the line length and the hold released.
Rows Window(uint32_t xs, uint32_t xe, uint32_t ys, uint32_t ye, uint32_t rm, uint32_t v, uint32_t w, uint32_t h,
            uint32_t k, uint32_t line) {
  return {S(0x0104, 0x0100), S(0x0344, xs),    S(0x0348, xe),   S(0x0346, ys),   S(0x034A, ye),
          S(0x3040, rm),     S(0x3016, v),     S(0x0400, 0),    S(0x0404, 0x10), S(0x034C, w),
          S(0x034E, h),      S(0x300A, h + k), S(0x300C, line), S(0x0104, 0)};
}
// A resolution's whole frame at a still: the corners and read mode, the
// row mode, then the output, the level-0 line, the frame and the hold off.
Rows StillFrame(uint32_t xs, uint32_t xe, uint32_t ys, uint32_t ye, uint32_t rm, uint32_t v, uint32_t w, uint32_t h,
                uint32_t line, uint32_t frame) {
  return {S(0x0104, 0x0100), S(0x0344, xs),   S(0x0348, xe),    S(0x0346, ys),   S(0x034A, ye),
          S(0x3040, rm),     S(0x3016, v),    S(0x0400, 0),     S(0x0404, 0x10), S(0x034C, w),
          S(0x034E, h),      S(0x300C, line), S(0x300A, frame), S(0x0104, 0)};
}
Rows Lines(uint32_t lines) { return {S(0x3012, lines)}; }
// The four gains inside the hold: g, g x 115 / 100, g x 158 / 100, g.
Rows Gains(uint32_t a, uint32_t b, uint32_t c) {
  return {S(0x0104, 0x0100), S(0x3056, a), S(0x3058, b), S(0x305A, c), S(0x305C, a), S(0x0104, 0)};
}

Camera At(uint16_t product, int64_t res, std::vector<Check> checks, std::vector<Step> before = {}) {
  return {product, Join<Step>({{Open(), Size(res)}, before, {Start(res)}}), std::move(checks), Reader::CmosFpga};
}
Camera StartAt(uint16_t product, int64_t res, Rows rows, std::vector<Step> before = {}) {
  return {product,
          Join<Step>({{Open(), Size(res)}, before}),
          {{"start", {Start(res)}, std::move(rows), Match::Within}},
          Reader::CmosFpga};
}

const bool kCases = AddCases({
    // UCMOS08000KPE at resolution 0: the whole 3264 x 2448 from column 232,
    // row 158, frame 2448 + 143; speed 5's line 2 x (3264 + 220) = 6968
    // (above 1648 and 3264 / 2 + 1134); 6.4 ms at 48 MHz is (307,200 +
    // 3484) / 6968 = 44 lines. Its twin id opens the same camera. At
    // resolution 2 (skipping) the clock is 60 MHz (multiplier 40): 800 x 600
    // from 96, 54 to 96 + 3200 - 7, 54 + 2400 - 7, read mode 0x01C7, frame
    // 600 + 216; line 2 x (800 + 225) = 2050 (above 1134 and 400 + 1648 =
    // 2048): (384,000 + 1025) / 2050 = 187 lines.
    {kSuite,
     "Start",
     {StartAt(kKpe, 0,
              Join<Row>({Program(32), Window(232, 3495, 158, 2605, 0x41, 0x121, 3264, 2448, 143, 6968), Lines(44)})),
      StartAt(kKpeTwin, 0,
              Join<Row>({Program(32), Window(232, 3495, 158, 2605, 0x41, 0x121, 3264, 2448, 143, 6968), Lines(44)})),
      StartAt(kKpe, 2,
              Join<Row>({Program(40), Window(96, 3289, 54, 2447, 0x1C7, 0x121, 800, 600, 216, 2050), Lines(187)})),
      // UCMOS09100KPC at resolution 0: 3488 x 2616 from 120, 74, frame
      // 2616 + 143, line 2 x (3488 + 220) = 7416: (307,200 + 3708) / 7416 =
      // 41 lines. At resolution 1 binned (mode 0): 1744 x 1308 from 84, 48
      // to 84 + 3488 - 3, 48 + 2616 - 3, read mode 0x04C3, row mode 0x0222,
      // frame 1308 + 226; line 2 x 1744 + 416 = 3904 (above 1132 and 872 +
      // 1632), doubled 7808 for the exposure: (307,200 + 3904) / 7808 = 39.
      StartAt(kKpc, 0,
              Join<Row>({Program(32), Window(120, 3607, 74, 2689, 0x41, 0x121, 3488, 2616, 143, 7416), Lines(41)})),
      StartAt(kKpc, 1,
              Join<Row>({Program(32), Window(84, 3569, 48, 2661, 0x4C3, 0x222, 1744, 1308, 226, 3904), Lines(39)}),
              {Mode(0)}),
      // UCMOS09850KPG at resolution 2, skipping: 896 x 684 from 80, 12 to
      // 80 + 3584 - 7, 12 + 2736 - 7, frame 684 + 216; line 2 x (896 + 104)
      // = 2000 raised to 448 + 1648 = 2096: 300 ms is (14,400,000 + 1048) /
      // 2096 = 6870 lines.
      StartAt(kKpg, 2,
              Join<Row>({Program(32), Window(80, 3657, 12, 2741, 0x1C7, 0x121, 896, 684, 216, 2096), Lines(6870)}))}},
    // A sensor that never answers: six reads 30 ms apart, then the start
    // fails with 0x8007001F and programs nothing.
    {kSuite,
     "SilentSensor",
     {{kKpe,
       {Open(), Size(0)},
       {{"six reads",
         {FailWrites(0, 100000000), Returns(kFailed, Start(0))},
         Join<Row>({Miss(), {P(30)}, Miss(), {P(30)}, Miss(), {P(30)}, Miss(), {P(30)}, Miss(), {P(30)}, Miss()}),
         Match::FromFirst}},
       Reader::CmosFpga},
      {kKpc,
       {Open(), Size(0)},
       {{"six reads",
         {FailWrites(0, 100000000), Returns(kFailed, Start(0))},
         Join<Row>({Miss(), {P(30)}, Miss(), {P(30)}, Miss(), {P(30)}, Miss(), {P(30)}, Miss(), {P(30)}, Miss()}),
         Match::FromFirst}},
       Reader::CmosFpga},
      {kKpg,
       {Open(), Size(0)},
       {{"six reads",
         {FailWrites(0, 100000000), Returns(kFailed, Start(0))},
         Join<Row>({Miss(), {P(30)}, Miss(), {P(30)}, Miss(), {P(30)}, Miss(), {P(30)}, Miss(), {P(30)}, Miss()}),
         Match::FromFirst}},
       Reader::CmosFpga},
      // Five misses, then the sensor answers: the start goes on.
      {kKpg,
       {Open(), Size(0)},
       {{"sixth read answers",
         {FailWrites(0, 10), Start(0)},
         Join<Row>({Miss(), {P(30)}, Miss(), {P(30)}, Miss(), {P(30)}, Miss(), {P(30)}, Miss(), {P(30)}, Program(32)}),
         Match::Within}},
       Reader::CmosFpga}}},
    // UCMOS08000KPE at resolution 2, skipping, 60 MHz. A 100 x 100 window's
    // line 2 x (100 + 225) = 650 is raised to 1134, then to 50 + 1648 =
    // 1698. n = (t x 60 + 849) / 1698: 1,854,626 us gives 65534 lines,
    // 1,854,627 us 65535; 1,854,655 us would be 65536 (low bits 0) and 2 s
    // 70,671 (low bits 5135): both hold at 65535.
    {kSuite,
     "LineClamp",
     {At(kKpe, 2,
         {{"narrow window",
           {WriteRoi(0, 0, 100, 100)},
           Join<Row>({Window(96, 489, 54, 447, 0x1C7, 0x121, 100, 100, 216, 1698), Lines(226)})},
          {"65534", {ExpoTime(1854626)}, Lines(65534)},
          {"65535", {ExpoTime(1854627)}, Lines(65535)},
          {"65536 held", {ExpoTime(1854655)}, Lines(65535)},
          {"2 s held", {ExpoTime(2000000)}, Lines(65535)}})}},
    // Exposure at resolution 1 on UCMOS09850KPG: line 2 x 1792 + 416 = 4000
    // (above 1134 and 896 + 1648 = 2544) skipping: 10 ms is (480,000 +
    // 2000) / 4000 = 120 lines; binned (mode 0, the line not yet rewritten)
    // 8000: (480,000 + 4000) / 8000 = 60. No time, no lines.
    {kSuite,
     "Exposure",
     {At(kKpg, 1,
         {{"10 ms skipped", {ExpoTime(10000)}, Lines(120)},
          {"none", {ExpoTime(0)}, Lines(0)},
          {"10 ms binned", {Mode(0), Clear(), ExpoTime(10000)}, Lines(60)}})}},
    // The colour code of v = g x 105 / 100 at the gain range's ends: 100 %
    // gives 105 (0x1069), 115 % 120 (0x1078), 158 % 165 (0x1080 + 82 =
    // 0x10D2); 300 % 315 (0x1180 + 78 = 0x11CE), 345 % 362 (0x11DA), 474 %
    // 497 (0x11FC). Across the first band's end: 120 % is 126 (0x107E),
    // 138 % 144 (0x10C8) and 189 % 198 (0x10E3); 121 % is 127 (0x1080 + 63
    // = 0x10BF), 139 % 145 (0x10C8), 191 % 200 (0x10E4).
    {kSuite,
     "Gain",
     {At(kKpe, 0,
         {{"100 %", {ExpoGain(100)}, Gains(0x1069, 0x1078, 0x10D2)},
          {"300 %", {ExpoGain(300)}, Gains(0x11CE, 0x11DA, 0x11FC)},
          {"120 %", {ExpoGain(120)}, Gains(0x107E, 0x10C8, 0x10E3)},
          {"121 %", {ExpoGain(121)}, Gains(0x10BF, 0x10C8, 0x10E4)}})}},
    // A speed writes nothing; the window after it takes the speed's line.
    // UCMOS09100KPC at resolution 0, 640 x 480 at (100, 50): from 220, 124
    // to 859, 603; speed 0's line 2 x (640 + 1500) = 4280: (307,200 + 2140)
    // / 4280 = 72 lines. At speed 3 2 x (640 + 750) = 2780: (307,200 +
    // 1390) / 2780 = 111.
    {kSuite,
     "SpeedAtWindow",
     {At(kKpc, 0,
         {{"speed writes nothing", {Speed(0)}, {}},
          {"window at speed 0",
           {WriteRoi(100, 50, 740, 530)},
           Join<Row>({Window(220, 859, 124, 603, 0x41, 0x121, 640, 480, 143, 4280), Lines(72)})},
          {"speed 3",
           {Speed(3), WriteRoi(100, 50, 740, 530)},
           Join<Row>({Window(220, 859, 124, 603, 0x41, 0x121, 640, 480, 143, 2780), Lines(111)})}}),
      // UCMOS09850KPG at resolution 1 binned, 640 x 480 at (100, 50): 2 x
      // 100 + 80 = 280 to 280 + 1280 - 3, 2 x 50 + 16 = 116 to 116 + 960 -
      // 3; speed 5's 2 x 640 + 416 = 1696 raised to 320 + 1632 = 1952,
      // doubled 3904: (14,400,000 + 1952) / 3904 = 3689 lines.
      At(kKpg, 1,
         {{"binned window",
           {Mode(0), Clear(), WriteRoi(100, 50, 740, 530)},
           Join<Row>({Window(280, 1557, 116, 1073, 0x4C3, 0x222, 640, 480, 226, 1952), Lines(3689)})}})}},
    // A still at resolution 0 from resolution 2 on UCMOS08000KPE: the whole
    // frame at the level-0 line 9528, 5 ms, the exposure (48 MHz at
    // resolution 0): (307,200 + 4764) / 9528 = 32 lines; 30 ms and the
    // restart. Back at the preview: only 30 ms and the restart (the window
    // follows with the next frame).
    {kSuite,
     "Still",
     {At(kKpe, 2,
         {{"to the still",
           {StillResolution(0, 1, 0)},
           Join<Row>({{P(10)},
                      StillFrame(232, 3495, 158, 2605, 0x41, 0x121, 3264, 2448, 9528, 2891),
                      {P(5)},
                      Lines(32),
                      {P(30), S(0x301A, 0x10DE)}})},
          {"back", {StillResolution(0, 0, 0)}, {P(10), P(30), S(0x301A, 0x10DE)}}}),
      // UCMOS09100KPC binned at resolution 1: its still frame 1744 x 1308 at
      // the level-0 line 5488, read mode 0x04C3, row mode 0x0222, frame
      // 1600.
      At(kKpc, 2,
         {{"binned still",
           {StillResolution(1, 1, 0)},
           StillFrame(84, 3569, 48, 2661, 0x4C3, 0x222, 1744, 1308, 5488, 1600),
           Match::Within}},
         {Mode(0)})}},
    // The stop: the software reset and 100 ms.
    {kSuite,
     "Stop",
     {{kKpg, Started(2), {{"stop", {Stop()}, {S(0x0103, 0x0100), P(100)}, Match::Within}}, Reader::CmosFpga}}},
});

}  // namespace ucmos08000kpe_09100kpc_09850kpg_writes_test
}  // namespace vantrel::test::cases
