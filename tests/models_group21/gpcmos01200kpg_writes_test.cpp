// The writes of GPCMOS01200KPG (0x0A12), the colour 1280 x 960 guide camera
// of the sensor that answers 0x2402 in its register 0x3000, read from its
// documentation apart from the model's code: 'S' a sensor register (request
// 0x0B), 'Q' a read of a sensor register (request 0x0A), 'K' the stream
// request 0x22 (its index in `reg`, its value), 'P' a wait. A started camera
// is at speed 4, 85,000 us, gain 100 %, 8-bit samples, the whole frame.
//
// Clock program: multiplier 40, system divider 2; at resolution 0 pixel
// divider 8 (speeds 0-2) or 6 (3, 4), the line by speed and region width
// (up to 1024 / 1100 / 1150 / 1200 / wider): speed 2: 1430 1600 1700 1800
// 1900; speed 3: 2230 2400 2500 2550 2600; speed 4: 1830 2000 2100 2150 2200.
// Past 89 s: multiplier 32, dividers 6 and 12, line 0xFFFE. Exposure: a = t x
// c (c = 30 at speeds 0-2, 40 at 3 and 4), lines = a / L; past 0xFFFF the
// line written is 0xFFFE and lines = a / 0xFFFE. Long: (16 t + 3L / 2) / 3L.
#include <cstdint>

#include "host/types.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace gpcmos01200kpg_writes_test {

constexpr uint16_t kKpg = 0x0A12;
const char kSuite[] = "Gpcmos01200kpgWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row Q(uint16_t reg) { return {'Q', reg, 0}; }
constexpr Row K(uint16_t index, uint16_t value) { return {'K', index, value}; }
// A failed identifier read (the transfer tried twice) and the pause after it.
Rows Miss() { return {Q(0x3000), Q(0x3000), P(30)}; }

// The identifier, the reset and 100 ms, the ten-pair program.
Rows Program() {
  return {Q(0x3000),         S(0x301A, 1),      P(100),
          S(0x3082, 0x0029), S(0x301E, 0x0000), S(0x3044, 0x0000),
          S(0x3064, 0x1802), S(0x301A, 0x10D8), S(0x30D4, 0xC007),
          S(0x30BA, 0x0008), S(0x301A, 0x10DE), P(300),
          S(0x301A, 0x10D8)};
}
Rows Clock(uint16_t m, uint16_t sys, uint16_t pix, uint16_t line) {
  return {S(0x3030, m), S(0x302E, 2), S(0x302C, sys), S(0x302A, pix), S(0x300C, line)};
}
const Rows kLongClock = Clock(32, 6, 12, 0xFFFE);
// The region write: stopped, the clock, the window's table, 2 ms, running.
Rows Window(const Rows& clock, uint16_t x0, uint16_t x1, uint16_t y0, uint16_t y1, uint16_t h, uint16_t binning) {
  return Join<Row>({{S(0x301A, 0x10D8)},
                    clock,
                    {S(0x3004, x0), S(0x3008, x1), S(0x3002, y0), S(0x3006, y1), S(0x300A, h + 40u), S(0x3032, binning),
                     P(2), S(0x301A, 0x10DE)}});
}
Rows Lines(uint32_t lines) { return {S(0x3012, lines)}; }
// The gain: both registers read (0 on the simulated board), stage bits 4-5
// of 0x30B0 = stage / 2, bit 8 of 0x3EE4 = stage & 1.
Rows Gain(uint32_t coarse, uint32_t fine) { return {Q(0x30B0), Q(0x3EE4), S(0x30B0, coarse), S(0x3EE4, fine)}; }

Camera At(int64_t res, std::vector<Check> checks) {
  return {kKpg, Started(res), std::move(checks), Reader::CmosFpgaEngine};
}
// A region w wide at resolution 0 after speed `speed`: the clock it writes.
Check LineAt(const char* name, int64_t speed, int32_t w, Rows clock) {
  return {name,
          {NotNegative(Speed(speed)), Clear(), WriteRoi(0, 0, w, 960)},
          Join<Row>({{S(0x301A, 0x10D8)}, clock}),
          Match::Leading};
}

// clang-format off
const bool kCases = AddCases({
    // The start at resolution 0: the program, the whole window at speed 4
    // (pixel divider 6, line 2200; the longest exposure of 65535 lines,
    // (6 x 2 x 0x1FFFE x 2200 + 480) / 960 us, is far above 85 ms), 85 ms as
    // 3,400,000 / 2200 = 1545 lines; the start step: running, 300 ms, the
    // stream request (8-bit samples, value 0). At resolution 1
    // (2:1): line 2300, pixel divider 5, columns 0-1281, rows 0-961,
    // binning 2; c = 48: 4,080,000 / 2300 = 1773 lines. The stop: reset, 100
    // ms.
    {kSuite, "StartStop",
     {{kKpg, {Open(), Size(0)},
       {{"start", {Start(0)},
         Join<Row>({Program(), Window(Clock(40, 2, 6, 2200), 0, 1279, 0, 959, 960, 0), Lines(1545)}),
         Match::Within},
        {"start step", {StartStep()}, {S(0x301A, 0x10DE), P(300), K(0, 0)}}},
       Reader::CmosFpgaEngine},
      {kKpg, {Open(), Size(1)},
       {{"start", {Start(1)},
         Join<Row>({Program(), Window(Clock(40, 2, 5, 2300), 0, 1281, 0, 961, 480, 2), Lines(1773)}),
         Match::Within}},
       Reader::CmosFpgaEngine},
      At(0, {{"stop", {Stop()}, {S(0x301A, 1), P(100)}, Match::Leading}})}},
    // A sensor that never answers 0x2402: the reads go on past the fifth,
    // 30 ms apart, until 2 s of the camera's clock have passed; the start
    // fails with 0x8007001F and programs nothing.
    {kSuite, "SilentSensor",
     {{kKpg, {Open(), Size(0)},
       {{"paced", {FailWrites(0x3000, 100000000), Returns(kFailed, Start(0))},
         Join<Row>({Miss(), Miss(), Miss(), Miss(), Miss(), Miss(), Miss()}), Match::Leading}},
       Reader::CmosFpgaEngine},
      {kKpg, {Open(), Size(0)},
       {{"nothing programmed", {FailWrites(0x3000, 100000000), Returns(kFailed, Start(0))},
         {Q(0x3000), Q(0x3000), Q(0x3000), Q(0x3000)}, Match::Ending}},
       Reader::CmosFpgaEngine}}},
    // A speed only marks the window: nothing is written until the region
    // write, which runs the clock for the new speed and width: speed 2 at
    // 1100 wide: divider 8, line 1600, 2,550,000 / 1600 = 1593 lines.
    {kSuite, "Speed",
     {At(0, {{"speed 2", {Speed(2)}, {}},
             {"window", {WriteRoi(0, 0, 1100, 960)},
              Join<Row>({Window(Clock(40, 2, 8, 1600), 0, 1099, 0, 959, 960, 0), Lines(1593)})}})}},
    // The line by region width at its bounds.
    {kSuite, "LineByWidth",
     {At(0, {LineAt("speed 3, 1100", 3, 1100, Clock(40, 2, 6, 2400)),
             LineAt("speed 3, 1101", 3, 1101, Clock(40, 2, 6, 2500)),
             LineAt("speed 2, 1024", 2, 1024, Clock(40, 2, 8, 1430)),
             LineAt("speed 2, 1026", 2, 1026, Clock(40, 2, 8, 1600)),
             LineAt("speed 4, 1200", 4, 1200, Clock(40, 2, 6, 2150)),
             LineAt("speed 4, 1202", 4, 1202, Clock(40, 2, 6, 2200))})}},
    // Past 89 s the sensor stops, takes the slow clock and starts again:
    // 100 s is (1,600,000,000 + 98,301) / 196,602 = 8138 lines. Back at 1 s
    // the normal clock for speed 4 at 1280 (2200): 40,000,000 / 2200 = 18,181.
    // 5 s needs 90,909 lines of 2200: the line 0xFFFE is written and
    // 200,000,000 / 65534 = 3051 lines; 1 s again writes 2200 back. 89 s
    // is not past the bound: 3,560,000,000 / 65534 = 54,322 lines of 0xFFFE.
    {kSuite, "LongExposure",
     {At(0, {{"100 s", {ExpoTime(100000000)},
              Join<Row>({{S(0x301A, 0x10D8), P(15)}, kLongClock, {P(20), S(0x301A, 0x10DE)}, Lines(8138)})},
             {"1 s", {ExpoTime(1000000)},
              Join<Row>({{S(0x301A, 0x10D8), P(15)}, Clock(40, 2, 6, 2200), {P(20), S(0x301A, 0x10DE)},
                         Lines(18181)})},
             {"5 s", {ExpoTime(5000000)}, {S(0x300C, 0xFFFE), S(0x3012, 3051)}},
             {"1 s again", {ExpoTime(1000000)}, {S(0x300C, 2200), S(0x3012, 18181)}},
             {"89 s", {ExpoTime(89000000)}, {S(0x300C, 0xFFFE), S(0x3012, 54322)}}})}},
    // The stage at the range's ends and the bounds.
    {kSuite, "Gain",
     {At(0, {{"100 %", {ExpoGain(100)}, Gain(0, 0)},
             {"124 %", {ExpoGain(124)}, Gain(0, 0)},
             {"125 %", {ExpoGain(125)}, Gain(0, 0x0100)},
             {"200 %", {ExpoGain(200)}, Gain(0x10, 0)},
             {"999 %", {ExpoGain(999)}, Gain(0x30, 0)},
             {"1000 %", {ExpoGain(1000)}, Gain(0x30, 0x0100)},
             {"coarse unread", {FailWrites(0x30B0, 2), Returns(kFailed, ExpoGain(200))}, {Q(0x30B0), Q(0x30B0)}},
             {"fine unread", {FailWrites(0x3EE4, 2), Returns(kFailed, ExpoGain(200))},
              {Q(0x30B0), Q(0x3EE4), Q(0x3EE4)}}})}},
});

// Even bounds.
const bool kRegions = AddRegions({{kSuite, "Regions",
                                   {{kKpg, 0, {3, 3, 101, 101}, {2, 2, 102, 102}},
                                    {kKpg, 1, {5, 7, 63, 65}, {4, 6, 64, 66}}}}});
// clang-format on

}  // namespace gpcmos01200kpg_writes_test
}  // namespace vantrel::test::cases
