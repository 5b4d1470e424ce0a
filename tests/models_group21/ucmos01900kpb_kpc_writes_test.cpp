// The writes of UCMOS01900KPB (0x6201) and UCMOS01900KPC (0x5002), the
// colour 1600 x 1200 CMOS cameras on USB 2.0, read from their documentation
// apart from the models' code: 'S' a sensor register (8-bit numbers)
// written with request 0x0B, 'P' a wait. The speed is the blanking 5 and 6
// (by speed 899, 1199, 899, 1499, 1199, 899 and 100 at full size; 349,
// 699, 349, 999, 699, 349 and 150 below), then the clock divider 0x0A
// (0x8002, 0x8001, 0x8001, then 0x8000); exposure
// register 9 = (t x 48 + L / 2) / L lines, at most 65535, with the line L
// by speed and resolution. The mode: rows 188 on, columns 256 on, 1200 x
// 1600, then 0x22 = 0x23 = 0 (1:1), 0x11 (2:1) or 3 (4:1). Started cameras
// are at speed 5 and 2:1, gain 100 %; UCMOS01900KPB exposes 1.28 ms,
// UCMOS01900KPC 94 ms.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace ucmos01900kpb_kpc_writes_test {

constexpr uint16_t kKpb = 0x6201, kKpc = 0x5002;
const char kSuite[] = "Ucmos01900kpbKpcWrites";

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }

// The start's programs: the clock, the reset pulse (30 ms each way on
// UCMOS01900KPB with the window's origin, 10 ms on UCMOS01900KPC), the read
// mode and the rest.
Rows KpbProgram() {
  return {S(0x0A, 0x8000), S(0x0D, 1), P(30),           S(0x0D, 0),  P(30),     S(0x01, 21),
          S(0x02, 33),     S(0x20, 0), S(0x1E, 0x8040), S(0x4E, 48), S(0x49, 0)};
}
Rows KpcProgram() {
  return {S(0x0A, 0x8000), S(0x0D, 1), P(10), S(0x0D, 0), P(10), S(0x20, 0), S(0x1E, 0x8040), S(0x4E, 48), S(0x49, 0)};
}
Rows ModeRows(uint32_t read) {
  return {S(0x01, 188), S(0x02, 256), S(0x03, 1199), S(0x04, 1599), S(0x22, read), S(0x23, read)};
}
Rows SpeedRows(uint32_t blanking, uint32_t vertical, uint32_t divider) {
  return {S(0x05, blanking), S(0x06, vertical), S(0x0A, divider)};
}
Rows Lines(uint32_t lines) { return {S(0x09, lines)}; }
// UCMOS01900KPB's cropped 2:1: after the whole area, unbinned, the 800 x
// 600 window from row 188 + y, column 256 + x.
Rows CropRows(uint32_t x, uint32_t y) {
  return {S(0x01, 188), S(0x02, 256),     S(0x03, 1199),    S(0x04, 1599), S(0x22, 0),
          S(0x23, 0),   S(0x01, 188 + y), S(0x02, 256 + x), S(0x03, 599),  S(0x04, 799)};
}
Rows Gain(uint32_t value) { return {S(0x2B, value), S(0x2C, value), S(0x2D, value), S(0x2E, value)}; }

Camera StartAt(uint16_t product, int64_t res, Rows rows) {
  return {product, {Open(), Size(res)}, {{"start", {Start(res)}, std::move(rows), Match::Within}}, Reader::CmosFpga};
}
Camera At(uint16_t product, int64_t res, std::vector<Check> checks) {
  return {product, Started(res), std::move(checks), Reader::CmosFpga};
}

const bool kCases = AddCases({
    // The starts: the program, the mode, speed 5 and the exposure. 1.28 ms
    // is (61,440 + 1434) / 2868 = 21 lines at full size, (61,440 + 922) /
    // 1844 = 33 at 2:1; 94 ms (4,512,000 + 922) / 1844 = 2447 at 2:1,
    // (4,512,000 + 559) / 1118 = 4036 at 4:1. The stop: the sensor's reset
    // on.
    {kSuite,
     "StartStop",
     {StartAt(kKpb, 0, Join<Row>({KpbProgram(), ModeRows(0), SpeedRows(899, 100, 0x8000), Lines(21)})),
      StartAt(kKpb, 1, Join<Row>({KpbProgram(), ModeRows(0x11), SpeedRows(349, 150, 0x8000), Lines(33)})),
      StartAt(kKpc, 1, Join<Row>({KpcProgram(), ModeRows(0x11), SpeedRows(349, 150, 0x8000), Lines(2447)})),
      StartAt(kKpc, 2, Join<Row>({KpcProgram(), ModeRows(3), SpeedRows(349, 150, 0x8000), Lines(4036)})),
      At(kKpb, 1, {{"stop", {Stop()}, {S(0x0D, 1)}}}), At(kKpc, 2, {{"stop", {Stop()}, {S(0x0D, 1)}}})}},
    // The speeds (each with the camera's exposure): at 2:1 speed 2 is 349,
    // 150, 0x8001 and the line 3688: (61,440 + 1844) / 3688 = 17 lines; at
    // full size speed 0 is 899, 100, 0x8002 and 11472: 5 lines (10 ms,
    // (480,000 + 5736) / 11472 = 42); speed 3 1499, 0x8000, 3468: 18. At
    // 4:1 speed 5's line 1118 holds 1.3 s as 55,814 lines, 2 s (85,868) at
    // 65535; speed 0 is 349, 150, 0x8002 and 4472: (4,512,000 + 2236) /
    // 4472 = 1009.
    {kSuite,
     "Speed",
     {At(kKpb, 1, {{"speed 2", {Speed(2)}, Join<Row>({SpeedRows(349, 150, 0x8001), Lines(17)})}}),
      At(kKpb, 0,
         {{"speed 0", {Speed(0)}, Join<Row>({SpeedRows(899, 100, 0x8002), Lines(5)})},
          {"10 ms", {ExpoTime(10000)}, Lines(42)},
          {"speed 3", {Speed(3)}, Join<Row>({SpeedRows(1499, 100, 0x8000), Lines(18)})}}),
      At(kKpc, 2,
         {{"1.3 s", {ExpoTime(1300000)}, Lines(55814)},
          {"2 s", {ExpoTime(2000000)}, Lines(65535)},
          {"speed 0", {Speed(0)}, Join<Row>({SpeedRows(349, 150, 0x8002), Lines(1009)})}})}},
    // c = 15 g / 100: 1 to 63 as c, 64 to 127 as 64 + c / 2, else 15; the
    // value is c + 256 to all four. 100 %: 0x10F; 500 %: 0x165; 300 %:
    // 0x12D.
    {kSuite,
     "Gain",
     {At(kKpb, 1, {{"100 %", {ExpoGain(100)}, Gain(0x10F)}, {"300 %", {ExpoGain(300)}, Gain(0x12D)}}),
      At(kKpc, 1, {{"500 %", {ExpoGain(500)}, Gain(0x165)}})}},
    // The still from 2:1 to full size entering: 10 ms, speed 0 at full size,
    // 5 ms, the exposure at speed 0's line 11472, the mode, the restart
    // 0x0B = 1, 5 ms. Leaving, named with the preview's 2:1: speed 5 at
    // 2:1 with its exposure, the mode, the restart: the same sensor as
    // before the still. UCMOS01900KPB exposes 1.28 ms (5 lines at speed 0,
    // 33 at 2:1), UCMOS01900KPC 94 ms (393 and 2447).
    {kSuite,
     "Still",
     {At(kKpb, 1,
         {{"entering",
           {StillResolution(0, 1, 0)},
           Join<Row>({{P(10)}, SpeedRows(899, 100, 0x8002), {P(5)}, Lines(5), ModeRows(0), {S(0x0B, 1), P(5)}})},
          {"leaving",
           {StillResolution(1, 0, 0)},
           Join<Row>({{P(10)}, SpeedRows(349, 150, 0x8000), Lines(33), ModeRows(0x11), {S(0x0B, 1), P(5)}})}}),
      At(kKpc, 1,
         {{"entering",
           {StillResolution(0, 1, 0)},
           Join<Row>({{P(10)}, SpeedRows(899, 100, 0x8002), {P(5)}, Lines(393), ModeRows(0), {S(0x0B, 1), P(5)}})},
          {"leaving",
           {StillResolution(1, 0, 0)},
           Join<Row>({{P(10)}, SpeedRows(349, 150, 0x8000), Lines(2447), ModeRows(0x11), {S(0x0B, 1), P(5)}})}})}},
    // UCMOS01900KPB's crop of 2:1: the offset held to 800 x 600 (900, -5
    // is 800, 0), the window with every write of 2:1, and the crop's own
    // lines by speed: 1.28 ms at speed 5 (1518) is (61,440 + 759) / 1518 =
    // 40 lines, at speed 0 (6072) 10. Uncropped, 2:1 is read binned again:
    // at speed 0 (7376) 8 lines.
    {kSuite,
     "Crop",
     {{kKpb,
       {Open(), Size(1)},
       {{"cropped start",
         {Crop(1, 900, -5), Start(1)},
         Join<Row>({CropRows(800, 0), SpeedRows(349, 150, 0x8000), Lines(40)}),
         Match::Within},
        {"speed 0", {Speed(0)}, Join<Row>({SpeedRows(349, 150, 0x8002), Lines(10)})},
        {"uncropped",
         {Crop(0, 0, 0), StillResolution(1, 0, 0)},
         Join<Row>({{P(10)}, SpeedRows(349, 150, 0x8002), Lines(8), ModeRows(0x11), {S(0x0B, 1), P(5)}})}},
       Reader::CmosFpga}}},
});

}  // namespace ucmos01900kpb_kpc_writes_test
}  // namespace vantrel::test::cases
