// The writes of UCMOS05100KPI (0x0A51), the colour 2592 x 1944 CMOS camera on
// USB 2.0, read from its documentation apart from the model's code: 'S' a
// sensor register (8-bit numbers) written with request 0x0B, 'P' a wait. The
// sensor's PLL is programmed by speed and resolution (M x 256 + 1 in 0x11,
// P1 - 1 in 0x12); the exposure counts (t x m + f / 2) / f lines with m = 12
// M / P1 and f = 2 x horizontal blank + window width, written to 0x09 after
// 0x08 = 0, held at 65535. A started camera is at speed 6, 70 ms, gain 100 %,
// skipping (bin/skip mode 1). The PLL's M by speed at resolutions 0 / 1 / 2
// and P1: 0: 24 28 28, 24; 2: 16 20 22, 12; 6: 20 28 30, 8.
#include <cstdint>

#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace ucmos05100kpi_writes_test {

constexpr uint16_t kKpi = 0x0A51;
const char kSuite[] = "Ucmos05100kpiWrites";

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }

// The reset pulse, the start's PLL, 0x49.
const Rows kStart = {S(0x0D, 1), P(30), S(0x0D, 0),    P(30), S(0x10, 0x51), S(0x11, 0x1001),
                     S(0x12, 3), P(30), S(0x10, 0x53), P(10), S(0x49, 0)};
Rows Pll(uint32_t m, uint32_t p1) {
  return {S(0x10, 0x51), S(0x11, m * 256 + 1), S(0x12, p1 - 1), P(30), S(0x10, 0x53)};
}
Rows Lines(uint32_t lines) { return {S(0x08, 0), S(0x09, lines)}; }
// A window w x h from (left, top) read s rows and columns a pixel from
// (row0, column0), its read mode in 0x22 and 0x23 and its blank in 0x05.
Rows Window(uint32_t row0, uint32_t column0, uint32_t s, uint32_t left, uint32_t top, uint32_t w, uint32_t h,
            uint32_t mode, uint32_t blank) {
  return {S(0x01, s * top + row0), S(0x02, s * left + column0),
          S(0x03, s * h - 1),      S(0x04, s * w - 1),
          S(0x22, mode),           S(0x23, mode),
          S(0x05, blank)};
}
// The resolutions' whole windows: 0 from (54, 16) at 1:1, blank 468; 1 from
// (66, 32) at 2:1, 0x01 and 640 skipped, 0x11 and 1860 binned; 2 at 4:1,
// 0x03 and 500 skipped, 0x33 and 1680 binned.
Rows Whole(uint32_t res, bool binned) {
  if (res == 0) return Window(54, 16, 1, 0, 0, 2592, 1944, 0, 468);
  if (res == 1) return Window(66, 32, 2, 0, 0, 1280, 960, binned ? 0x11 : 0x01, binned ? 1860 : 640);
  return Window(66, 32, 4, 0, 0, 640, 480, binned ? 0x33 : 0x03, binned ? 1680 : 500);
}

Camera At(int64_t res, std::vector<Check> checks) { return {kKpi, Started(res), std::move(checks), Reader::CmosFpga}; }
Camera StartAt(int64_t res, Rows rows) {
  return {kKpi, {Open(), Size(res)}, {{"start", {Start(res)}, std::move(rows), Match::Within}}, Reader::CmosFpga};
}

// clang-format off
const bool kCases = AddCases({
    // The start: the reset and PLL rows, the whole window, speed 6's PLL and
    // 70 ms: at resolution 1 m = 42, f = 1280 + 1280: (2,940,000 + 1280) /
    // 2560 = 1148 lines; at 2 m = 45, f = 1000 + 640: (3,150,000 + 820) /
    // 1640 = 1921; at 0 m = 30, f = 936 + 2592: (2,100,000 + 1764) / 3528 =
    // 595. No identifier is read. The stop: the reset pulse, 10 ms apart.
    {kSuite, "StartStop",
     {StartAt(1, Join<Row>({kStart, Whole(1, false), Pll(28, 8), Lines(1148)})),
      StartAt(2, Join<Row>({kStart, Whole(2, false), Pll(30, 8), Lines(1921)})),
      StartAt(0, Join<Row>({kStart, Whole(0, false), Pll(20, 8), Lines(595)})),
      At(1, {{"stop", {Stop()}, {S(0x0D, 1), P(10), S(0x0D, 0)}}})}},
    // Speed 2 at resolution 1: M 20, P1 12; m = 20: (1,400,000 + 1280) /
    // 2560 = 547 lines. Speed 0: M 28, P1 24, m = 14: (980,000 + 1280) / 2560
    // = 383.
    {kSuite, "Speed",
     {At(1, {{"speed 2", {Speed(2)}, Join<Row>({Pll(20, 12), Lines(547)})},
             {"speed 0", {Speed(0)}, Join<Row>({Pll(28, 24), Lines(383)})}})}},
    // Binned at resolution 2: 0x33 and blank 1680; f = 3360 + 640: 3,152,000
    // / 4000 = 788 lines. Skipped again: 0x03, 500, 1921 lines.
    {kSuite, "BinSkip",
     {At(2, {{"binned", {Mode(0)}, Join<Row>({{S(0x22, 0x33), S(0x23, 0x33), S(0x05, 1680)}, Lines(788)})},
             {"skipped", {Mode(1)}, Join<Row>({{S(0x22, 0x03), S(0x23, 0x03), S(0x05, 500)}, Lines(1921)})}})}},
    // A region at resolution 2 skipped, 64 x 64 from (16, 8): rows from 4 x 8
    // + 66, columns from 4 x 16 + 32, f = 1000 + 64: (3,150,000 + 532) /
    // 1064 = 2961 lines. At resolution 0 from (100, 50), 640 x 480: blank
    // 468, f = 936 + 640: (2,100,000 + 788) / 1576 = 1332.
    {kSuite, "Region",
     {At(2, {{"4:1", {WriteRoi(16, 8, 80, 72)}, Join<Row>({Window(66, 32, 4, 16, 8, 64, 64, 0x03, 500), Lines(2961)})}}),
      At(0, {{"1:1", {WriteRoi(100, 50, 740, 530)},
              Join<Row>({Window(54, 16, 1, 100, 50, 640, 480, 0, 468), Lines(1332)})}})}},
    // The line count past 16 bits is held at 65535 rather than wrapped to
    // its low bits: a 64-wide region at resolution 2 skipped, speed 6 (f =
    // 1064, m = 45): 2 s is (90,000,000 + 532) / 1064 = 84,586 lines (low
    // bits 19,050); 1,549,551 us is 65,536 (low bits 0); 1,549,527 us is
    // 65,535 exactly, 1,549,526 us 65,534; 1.5 s 63,440.
    {kSuite, "LineClamp",
     {At(2, {{"region", {WriteRoi(0, 0, 64, 64)}, Window(66, 32, 4, 0, 0, 64, 64, 0x03, 500), Match::Within},
             {"2 s", {ExpoTime(2000000)}, Lines(65535)},
             {"65536 lines", {ExpoTime(1549551)}, Lines(65535)},
             {"65535 lines", {ExpoTime(1549527)}, Lines(65535)},
             {"65534 lines", {ExpoTime(1549526)}, Lines(65534)},
             {"1.5 s", {ExpoTime(1500000)}, Lines(63440)}})}},
    // code(v): b = 12 v / 100, b itself from 8 to 63, 64 + b / 2 from 64 to
    // 119; + 0x100. Colours v = g, 141 g / 100, 142 g / 100, g. The range's
    // ends: 100 % (12, 16, 17), 300 % (36, 50, 51).
    {kSuite, "Gain",
     {At(1, {{"100 %", {ExpoGain(100)}, {S(0x2B, 0x10C), S(0x2C, 0x110), S(0x2D, 0x111), S(0x2E, 0x10C)}},
             {"300 %", {ExpoGain(300)}, {S(0x2B, 0x124), S(0x2C, 0x132), S(0x2D, 0x133), S(0x2E, 0x124)}}})}},
    // The still from resolution 1 to 0: 10 ms, the whole window at 0, speed
    // 0's PLL there (M 24, P1 24), the 8-bit pipeline's 70 ms at m = 12:
    // (840,000 + 1764) / 3528 = 238 lines, 0x0B = 1. Leaving (the camera
    // object names the still's resolution again): back at 1, its window,
    // speed 6's PLL and 1148 lines, 0x0B = 1.
    {kSuite, "Still",
     {At(1, {{"entering", {StillResolution(0, 1, 0)},
              Join<Row>({{P(10)}, Whole(0, false), Pll(24, 24), Lines(238), {S(0x0B, 1)}})},
             {"leaving", {StillResolution(0, 0, 0)},
              Join<Row>({{P(10)}, Whole(1, false), Pll(28, 8), Lines(1148), {S(0x0B, 1)}})}})}},
    // The real-time switch is the family's default: board register 0xB000
    // = the flag, written with the same request as the sensor's registers.
    {kSuite, "Realtime",
     {At(1, {{"on", {Realtime(1)}, {S(0xB000, 1)}}, {"off", {Realtime(0)}, {S(0xB000, 0)}}})}},
});

// Even rows; columns on 2 at resolution 0, 4 at 1, 8 at 2, the left edge
// down and the right one up.
const bool kRegions = AddRegions({{kSuite, "Regions",
                                   {{kKpi, 0, {3, 1, 7, 5}, {2, 0, 8, 6}},
                                    {kKpi, 1, {5, 3, 101, 99}, {4, 2, 104, 100}},
                                    {kKpi, 2, {9, 2, 17, 8}, {8, 2, 24, 8}}}}});
// clang-format on

}  // namespace ucmos05100kpi_writes_test
}  // namespace vantrel::test::cases
