// The writes of U3CMOS03150KPG (0x3310 on USB 3.0, 0x4310 its USB 2.0 row),
// U3CMOS08500KPB (0x3850, 0x4850) and U3CMOS09850KPB (0x3010, 0x4010),
// colour CMOS cameras of 16-bit sensor registers, read from their
// documentation apart from the models' code: 'S' a sensor register written
// with request 0x0B, 'P' a wait.
//
// U3CMOS03150KPG: lines (0x3012) = (t x c + L / 2) / L at c = 80, 90, 98
// for speeds 0, 1, 2, L twice the line register (0x300C); past 0xFFFF the
// lines halve and L doubles. Started at speed 2, exposure 94 ms.
//
// U3CMOS08500KPB and U3CMOS09850KPB: the pixel clock is 50, 60, 70 or 80 at
// speeds 0 to 3 (0x0306 = 40, 48, 56, 64); lines = (t x clock - 1010) / L,
// L the line (0x300C). Started at speed 3, exposure 150 ms, skipping.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace u3cmos03150kpg_08500kpb_09850kpb_writes_test {

constexpr uint16_t k3150 = 0x3310, k3150Usb2 = 0x4310;
constexpr uint16_t k8500 = 0x3850, k8500Usb2 = 0x4850, k9850 = 0x3010, k9850Usb2 = 0x4010;
const char kSuite[] = "U3cmos03150kpg08500kpb09850kpbWrites";

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }

Camera At(uint16_t product, int64_t res, std::vector<Check> checks) {
  return {product, Started(res), std::move(checks), Reader::CmosFpga};
}
Camera StartAt(uint16_t product, int64_t res, Rows rows) {
  return {product, {Open(), Size(res)}, {{"start", {Start(res)}, std::move(rows), Match::Within}}, Reader::CmosFpga};
}

// U3CMOS03150KPG's twenty start-up rows.
Rows Program3150() {
  return {S(0x301A, 0x00D8), P(100),
          S(0x3021, 0x0100), P(30),
          S(0x301A, 0x10D8), S(0x30B0, 0),
          S(0x3064, 0x1902), S(0x31AC, 0x0C0C),
          S(0x3082, 9),      S(0x30BA, 0x06EC),
          S(0x3064, 0x1802), S(0x31AE, 0x0301),
          S(0x301A, 0x10D0), P(100),
          S(0x301E, 0),      S(0x302A, 6),
          S(0x302E, 10),     S(0x3030, 0x93),
          S(0x302C, 1),      P(100)};
}
// Its window: the odd increment, columns, rows, frame length, then the
// stream of the new window.
Rows Window3150(int res) {
  const uint32_t k = res ? 3 : 1, x1 = res ? 2179 : 2181, y1 = res ? 1543 : 1539, frame = res ? 800 : 1560;
  return {S(0x30A2, k),  S(0x30A6, k),     S(0x3004, 134), S(0x3008, x1),     S(0x3002, 6),
          S(0x3006, y1), S(0x300A, frame), S(0x3040, 0),   S(0x301A, 0x10DE), P(10)};
}
// Its clock: the stream held, the multiplier, running again.
Rows Clock3150(uint32_t multiplier) {
  return {S(0x301A, 0x10D8), P(100), S(0x3030, multiplier), P(100), S(0x301A, 0x10DC)};
}

// The PLL sensors' reset and start-up rows.
Rows ProgramPll() {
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
// Thirteen rows in the hold from (72, 8); read mode 0x200 + 65 k, + 0x400
// binned at a resolution above 0.
Rows Window(uint32_t xEnd, uint32_t yEnd, uint32_t w, uint32_t h, uint32_t frame, uint32_t k, bool binned = false) {
  return {S(0x0104, 0x0100), S(0x0344, 72),
          S(0x0348, xEnd),   S(0x0346, 8),
          S(0x034A, yEnd),   S(0x0400, 0),
          S(0x0404, 0x0010), S(0x034C, w),
          S(0x034E, h),      S(0x3040, 0x200 + 65 * k + (binned ? 0x400 : 0)),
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
Rows ClockPll(uint32_t multiplier) { return {S(0x0100, 0), S(0x0306, multiplier), P(20), S(0x0100, 0x0100), P(30)}; }
Rows StartPll(Rows window, uint32_t line, uint32_t lines) {
  return Join<Row>({ProgramPll(), window, {S(0x300C, line), S(0x301A, 0x50DC)}, ClockPll(64), {S(0x3012, lines)}});
}

const bool kCases = AddCases({
    // U3CMOS03150KPG's start: the rows, the window, the line (1150 on USB
    // 3.0: L = 2300), speed 2's clock (147) and 94 ms: (9,212,000 + 1150) /
    // 2300 = 4005 lines. On USB 2.0 at 2:1 the line is 1500 (L = 3000):
    // 3071 lines. The stop ends on the standby word.
    {kSuite,
     "Start3150",
     {{k3150,
       {Open(), Size(0)},
       {{"usb3",
         {Start(0)},
         Join<Row>({Program3150(), Window3150(0), {S(0x300C, 1150)}, Clock3150(147), {S(0x3012, 4005)}}),
         Match::Within},
        {"stop", {Stop()}, {S(0x301A, 0x10C8)}, Match::Ending}},
       Reader::CmosFpga},
      StartAt(k3150Usb2, 1,
              Join<Row>({Program3150(), Window3150(1), {S(0x300C, 1500)}, Clock3150(147), {S(0x3012, 3071)}}))}},
    // 2 s at speed 2: 85,217 lines, halved to 42,608 with L = 4600, whose
    // half the sensor is given; 10 ms then restores the line: 426 lines.
    {kSuite,
     "Exposure3150",
     {At(k3150, 0,
         {{"2 s", {ExpoTime(2000000)}, {S(0x300C, 2300), S(0x3012, 42608)}},
          {"10 ms", {ExpoTime(10000)}, {S(0x300C, 1150), S(0x3012, 426)}}})}},
    // One code by the first bound the gain stays below.
    {kSuite,
     "Gain3150",
     {At(k3150, 0,
         {{"100 %", {ExpoGain(100)}, {S(0x3060, 6)}},
          {"150 %", {ExpoGain(150)}, {S(0x3060, 14)}},
          {"288 %", {ExpoGain(288)}, {S(0x3060, 28)}},
          {"300 %", {ExpoGain(300)}, {S(0x3060, 30)}}})}},
    // The speeds' multipliers.
    {kSuite,
     "Speed3150",
     {At(k3150, 0,
         {{"speed 0", {SetSpeed(0)}, Clock3150(120)},
          {"speed 1", {SetSpeed(1)}, Clock3150(135)},
          {"speed 2", {SetSpeed(2)}, Clock3150(147)}})}},

    // U3CMOS08500KPB's start at resolution 0 on USB 3.0: the line 3470,
    // (12,000,000 - 1010) / 3470 = 3457 lines; on USB 2.0 at resolution 1
    // skipping two rows more are read (1276) and L = 4000: 2999 lines.
    // U3CMOS09850KPB: 3720 on USB 3.0 (3225 lines), 8000 on USB 2.0 (1499),
    // at resolution 2 skipping 1200 (9999). The stop: the sensor's reset.
    {kSuite,
     "StartPll",
     {{k8500,
       {Open(), Size(0)},
       {{"usb3", {Start(0)}, StartPll(Window8500(0, true), 3470, 3457), Match::Within},
        {"stop", {Stop()}, {S(0x0103, 0x0100)}, Match::Ending}},
       Reader::CmosFpga},
      StartAt(k8500Usb2, 1, StartPll(Window8500(1, false), 4000, 2999)),
      StartAt(k9850, 0, StartPll(Window9850(0), 3720, 3225)),
      StartAt(k9850Usb2, 0, StartPll(Window9850(0), 8000, 1499)),
      StartAt(k9850, 2, StartPll(Window9850(2), 1200, 9999))}},
    // The speed: the stream off, the multiplier, 20 ms, the stream on, 30
    // ms, and success even when the stream does not restart.
    {kSuite,
     "SpeedPll",
     {At(k8500, 0,
         {{"speed 1", {SetSpeed(1)}, ClockPll(48)},
          {"stream fails", {FailWrites(0x0100, 2), SetSpeed(2)}, {S(0x0306, 56), P(20), P(30)}}}),
      At(k9850, 0, {{"speed 0", {SetSpeed(0)}, ClockPll(40)}})}},
    // U3CMOS08500KPB at resolution 1 skipping (L = 2040): 2 s at 80 is
    // 78,430 lines, halved to 39,215 with the doubled line written; 1 ms
    // goes back to the line the sensor was given: 38 lines.
    // U3CMOS09850KPB keeps the doubled line: 1 ms is (80,000 - 1010) / 4080
    // = 19 lines with no line written, and 2 s again fits it; a speed
    // change keeps it too, re-applying the camera's 150 ms at 70:
    // (10,500,000 - 1010) / 4080 = 2573 lines.
    {kSuite,
     "ExposurePll",
     {At(k8500, 1,
         {{"2 s", {ExpoTime(2000000)}, {S(0x300C, 4080), S(0x3012, 39215)}},
          {"1 ms", {ExpoTime(1000)}, {S(0x300C, 2040), S(0x3012, 38)}}}),
      At(k9850, 1,
         {{"2 s", {ExpoTime(2000000)}, {S(0x300C, 4080), S(0x3012, 39215)}},
          {"1 ms", {ExpoTime(1000)}, {S(0x3012, 19)}},
          {"2 s again", {ExpoTime(2000000)}, {S(0x3012, 39215)}},
          {"1 ms again", {ExpoTime(1000)}, {S(0x3012, 19)}},
          {"speed 2", {Speed(2)}, Join<Row>({ClockPll(56), {S(0x3012, 2573)}})}})}},
    // A bin/skip change gives U3CMOS09850KPB its line again: binning at
    // resolution 1 after a stretched exposure writes 3400 and
    // (12,000,000 - 1010) / 3400 = 3529 lines.
    {kSuite,
     "BinSkipPll",
     {At(k9850, 1,
         {{"2 s", {ExpoTime(2000000)}, {S(0x300C, 4080), S(0x3012, 39215)}},
          {"binned",
           {Mode(0)},
           Join<Row>({{S(0x0100, 0), S(0x0104, 0x0100)},
                      Window9850(1, true),
                      {S(0x300C, 3400), S(0x0104, 0), S(0x0100, 0x0100), S(0x3012, 3529)}})}}),
      At(k8500, 1,
         {{"binned",
           {Mode(0)},
           Join<Row>({{S(0x0100, 0), S(0x0104, 0x0100)},
                      Window8500(1, true, true),
                      {S(0x300C, 3400), S(0x0104, 0), S(0x0100, 0x0100), S(0x3012, 3529)}})}})}},
    // The four colours at 100, 115, 158 and 100 per cent of the gain.
    {kSuite,
     "GainPll",
     {At(k8500, 0,
         {{"100 %",
           {ExpoGain(100)},
           {S(0x0104, 0x0100), S(0x3056, 0x1069), S(0x3058, 0x1078), S(0x305A, 0x10D2), S(0x305C, 0x1069),
            S(0x0104, 0)}}})}},
});

}  // namespace u3cmos03150kpg_08500kpb_09850kpb_writes_test
}  // namespace vantrel::test::cases
