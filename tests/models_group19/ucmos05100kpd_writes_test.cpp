// The writes of UCMOS05100KPD (0x1187), the colour 2592 x 1944 CMOS camera on
// USB 2.0 with the sensor of 8-bit register numbers, read from its
// documentation apart from the model's code: 'S' a sensor register written
// with request 0x0B, 'P' a wait. The pixel clock is 12 MHz x M / P (PLL 0x10
// to 0x12); the window is 1 row start, 2 column start, 3 rows - 1, 4
// columns - 1 (k rows and columns a pixel, k = 1, 2, 4 by resolution),
// 0x22/0x23 the read mode, 5 the horizontal blanking. The exposure (9) is
// counted in rows R = window width + 2 x blanking: lines = (t x clock + R
// / 2) / R, after 8 = 0. A started camera is at speed 6, exposure 70 ms,
// gain 100 %, skipping (bin/skip mode 1).
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace ucmos05100kpd_writes_test {

constexpr uint16_t kKpd = 0x1187;
const char kSuite[] = "Ucmos05100kpdWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }

Rows Program() {
  return {S(0x0D, 1), P(30), S(0x0D, 0),    P(30), S(0x10, 0x0051), S(0x11, 0x1001),
          S(0x12, 3), P(30), S(0x10, 0x53), P(10), S(0x49, 0)};
}
// A window at (left, top) of w x h read k rows and columns a pixel.
Rows Window(uint32_t k, uint32_t rowStart, uint32_t columnStart, uint32_t left, uint32_t top, uint32_t w, uint32_t h,
            uint32_t mode, uint32_t blanking) {
  return {S(1, k * top + rowStart),
          S(2, k * left + columnStart),
          S(3, k * h - 1),
          S(4, k * w - 1),
          S(0x22, mode),
          S(0x23, mode),
          S(5, blanking)};
}
Rows Whole0() { return Window(1, 54, 16, 0, 0, 2592, 1944, 0, 450); }
Rows Whole1(bool binning) { return Window(2, 66, 32, 0, 0, 1280, 960, binning ? 0x11 : 0x01, binning ? 960 : 620); }
Rows Whole2(bool binning) { return Window(4, 66, 32, 0, 0, 640, 480, binning ? 0x33 : 0x03, binning ? 1600 : 600); }
Rows Pll(uint32_t m, uint32_t p) {
  return {S(0x10, 0x0051), S(0x11, m << 8 | 1), S(0x12, p - 1), P(30), S(0x10, 0x0053)};
}
Rows Lines(uint32_t lines) { return {S(8, 0), S(9, lines)}; }
Rows Gain(uint32_t a, uint32_t b, uint32_t c) { return {S(0x2B, a), S(0x2C, b), S(0x2D, c), S(0x2E, a)}; }

Camera At(int64_t res, std::vector<Check> checks) { return {kKpd, Started(res), std::move(checks), Reader::CmosFpga}; }

const bool kCases = AddCases({
    // The start at resolution 0: the program, the whole frame's window,
    // speed 6's PLL (16 / 4: 48 MHz) and 70 ms in rows of 2592 + 900 =
    // 3492: (3,360,000 + 1746) / 3492 = 962. At resolution 1, skipping
    // (blanking 620, 23 / 4: 69 MHz), R = 2520: 1917 lines. The stop: the
    // sensor's reset pulsed.
    {kSuite,
     "StartStop",
     {{kKpd,
       {Open(), Size(0)},
       {{"resolution 0", {Start(0)}, Join<Row>({Program(), Whole0(), Pll(16, 4), Lines(962)}), Match::Within},
        {"stop", {Stop()}, {S(0x0D, 1), P(10), S(0x0D, 0)}}},
       Reader::CmosFpga},
      {kKpd,
       {Open(), Size(1)},
       {{"resolution 1", {Start(1)}, Join<Row>({Program(), Whole1(false), Pll(23, 4), Lines(1917)}), Match::Within}},
       Reader::CmosFpga},
      // A failing row of the program ends the start with its failure.
      {kKpd,
       {Open(), Size(0)},
       {{"program fails", {FailWrites(0x12, 1), Returns(kFailed, Start(0))}, {S(0x11, 0x1001)}, Match::Ending}},
       Reader::CmosFpga}}},
    // M and P by speed and resolution; past speed 6 the PLL takes 16 / 4.
    {kSuite,
     "Clocks",
     {At(0, {{"0", {SetSpeed(0)}, Pll(24, 24)},
             {"2", {SetSpeed(2)}, Pll(16, 12)},
             {"5", {SetSpeed(5)}, Pll(22, 6)},
             {"7", {SetSpeed(7)}, Pll(16, 4)}}),
      At(1, {{"1", {SetSpeed(1)}, Pll(30, 24)}, {"3", {SetSpeed(3)}, Pll(22, 6)}, {"9", {SetSpeed(9)}, Pll(16, 4)}}),
      At(2, {{"4", {SetSpeed(4)}, Pll(26, 6)}, {"6", {SetSpeed(6)}, Pll(28, 4)}})}},
    // Resolution 1 binning (blanking 960): R = 3200 at 69 MHz, 10 ms is
    // (690,000 + 1600) / 3200 = 216 lines. Resolution 2 skipping: R = 640 +
    // 1200 = 1840; at speed 5 (60 MHz) 2 s is 65,217 lines, at speed 6 (84
    // MHz) 91,304, which the 16-bit register would take as 25,768: held at
    // 65,535.
    {kSuite,
     "Exposure",
     {At(1, {{"binning", {Mode(0), Clear(), ExpoTime(10000)}, Lines(216)}}),
      At(2, {{"2 s at speed 6", {ExpoTime(2000000)}, Lines(65535)},
             {"2 s at speed 5", {Speed(5), Clear(), ExpoTime(2000000)}, Lines(65217)}})}},
    // code(x): x x 12 / 100 + 0x100 from 8 to 63, half of it + 64 + 0x100
    // from 64 to 119, else 12 + 0x100; 0x2B and 0x2E take g, 0x2C g x 141 /
    // 100, 0x2D g x 142 / 100.
    {kSuite,
     "Gain",
     {At(0, {{"100 %", {ExpoGain(100)}, Gain(0x10C, 0x110, 0x111)},
             {"300 %", {ExpoGain(300)}, Gain(0x124, 0x132, 0x133)},
             {"600 %", {ExpoGain(600)}, Gain(0x164, 0x172, 0x173)},
             {"1000 %", {ExpoGain(1000)}, Gain(0x10C, 0x10C, 0x10C)},
             {"50 %", {ExpoGain(50)}, Gain(0x10C, 0x108, 0x108)}})}},
    // A window of 400 x 300 at (100, 50) at resolution 0 with blanking 468;
    // its rows R = 400 + 900 (the stored blanking): 2585 lines. At
    // resolution 2, 200 x 100 at (16, 8): 4 rows a pixel from 66 + 32 and
    // 32 + 64, R = 200 + 1200 at 84 MHz: (5,880,000 + 700) / 1400 = 4200.
    // Binning at resolution 1 writes its mode and blanking and the
    // exposure again (R = 1280 + 1920 at 69 MHz: 1509 lines).
    {kSuite,
     "Window",
     {At(0, {{"400 x 300",
              {WriteRoi(100, 50, 500, 350)},
              Join<Row>({Window(1, 54, 16, 100, 50, 400, 300, 0, 468), Lines(2585)})}}),
      At(2, {{"200 x 100",
              {WriteRoi(16, 8, 216, 108)},
              Join<Row>({Window(4, 66, 32, 16, 8, 200, 100, 0x03, 600), Lines(4200)})}}),
      At(1, {{"binning", {Mode(0)}, {S(0x22, 0x11), S(0x23, 0x11), S(5, 960), S(8, 0), S(9, 1509)}, Match::Leading}})}},
    // A still of resolution 1: its whole frame, the PLL at speed 0 (28 /
    // 24: 14 MHz) and the exposure in its rows (R = 2520: 389 lines), the
    // restart. Back: the preview's whole frame, its speed with the exposure
    // again, the restart.
    {kSuite,
     "Still",
     {At(0, {{"resolution 1",
              {StillResolution(1, 1, 0)},
              Join<Row>({{P(10)}, Whole1(false), Pll(28, 24), Lines(389), {S(0x0B, 1)}})},
             {"back",
              {StillResolution(1, 0, 0)},
              Join<Row>({{P(10)}, Whole0(), Pll(16, 4), Lines(962), {S(0x0B, 1)}})}})}},
});

// Even rows; columns on steps of 2, 4 at resolution 1 and 8 at 2.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kKpd, 2, {3, 5, 21, 9}, {0, 4, 24, 10}},
                                    {kKpd, 1, {6, 4, 13, 8}, {4, 4, 16, 8}},
                                    {kKpd, 0, {3, 3, 7, 7}, {2, 2, 8, 8}}}}});

}  // namespace ucmos05100kpd_writes_test
}  // namespace vantrel::test::cases
