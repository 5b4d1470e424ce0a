// UCMOS02000KPB's requests after its open (ucmos02000kpb_open_test.cpp)
// read a second time from its documentation, apart from the model's code:
// 'W' a bridge register (request 0x51, unmasked), 'S' a sensor register,
// 'F' the frame format {width, height} (request 0x11), 'P' a pause. The
// camera starts at speed 2 (5280-clock lines) and 10,000 us.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace ucmos02000kpb_writes_test {

constexpr uint16_t kPid = 0x1251;
const char kSuite[] = "Ucmos02000kpbWrites";

// The start-up's sensor tables: the reset, the clocks, the mode (41
// pairs), the output.
const Rows kReset = {{'S', 0x3003, 1}, {'P', 0, 10}};
const Rows kClocks = {{'S', 0x305C, 24}, {'S', 0x305D, 0},  {'S', 0x305E, 32}, {'S', 0x305F, 1},
                      {'S', 0x315E, 26}, {'S', 0x3164, 26}, {'S', 0x3480, 73}, {'P', 0, 10}};
const Rows kMode = {{'S', 0x300F, 0},  {'S', 0x3010, 33}, {'S', 0x3012, 100}, {'S', 0x3016, 9},   {'S', 0x3070, 2},
                    {'S', 0x3071, 17}, {'S', 0x309B, 16}, {'S', 0x309C, 34},  {'S', 0x30A2, 2},   {'S', 0x30A6, 32},
                    {'S', 0x30A8, 32}, {'S', 0x30AA, 32}, {'S', 0x30AC, 32},  {'S', 0x30B0, 67},  {'S', 0x3119, 158},
                    {'S', 0x311C, 30}, {'S', 0x311E, 8},  {'S', 0x3128, 5},   {'S', 0x313D, 131}, {'S', 0x3150, 3},
                    {'S', 0x317E, 0},  {'S', 0x32B8, 80}, {'S', 0x32B9, 16},  {'S', 0x32BA, 0},   {'S', 0x32BB, 4},
                    {'S', 0x32C8, 80}, {'S', 0x32C9, 16}, {'S', 0x32CA, 0},   {'S', 0x32CB, 4},   {'S', 0x332C, 211},
                    {'S', 0x332D, 16}, {'S', 0x332E, 13}, {'S', 0x3358, 6},   {'S', 0x3359, 225}, {'S', 0x335A, 17},
                    {'S', 0x3360, 30}, {'S', 0x3361, 97}, {'S', 0x3362, 16},  {'S', 0x33B0, 80},  {'S', 0x33B2, 26},
                    {'S', 0x33B3, 4}};
const Rows kOutput = {{'S', 0x3005, 1}, {'S', 0x3129, 0},  {'S', 0x317C, 0}, {'S', 0x31EC, 14}, {'S', 0x3046, 1},
                      {'S', 0x3007, 2}, {'S', 0x3009, 18}, {'S', 0x300A, 0}, {'S', 0x300B, 0},  {'S', 0x304A, 194}};
// The start: standby off, 25 ms, master start, 10 ms.
const Rows kStreamOn = {{'S', 0x3000, 0}, {'P', 0, 25}, {'S', 0x3002, 0}, {'P', 0, 10}};

// The line length of a speed, held between 0x3001 = 1 and 0.
Rows LineLength(uint16_t line) {
  return {{'S', 0x3001, 1}, {'S', 0x301C, uint16_t(line & 0xFF)}, {'S', 0x301D, uint16_t(line >> 8)}, {'S', 0x3001, 0}};
}
// The frame length V and the shutter start S, 18 bits each over three
// registers, held between 0x3001 = 1 and 0.
Rows Exposure(uint32_t v, uint32_t s) {
  return {{'S', 0x3001, 1},
          {'S', 0x3018, uint16_t(v & 0xFF)},
          {'S', 0x3019, uint16_t(v >> 8 & 0xFF)},
          {'S', 0x301A, uint16_t(v >> 16 & 3)},
          {'S', 0x3020, uint16_t(s & 0xFF)},
          {'S', 0x3021, uint16_t(s >> 8 & 0xFF)},
          {'S', 0x3022, uint16_t(s >> 16 & 3)},
          {'S', 0x3001, 0}};
}

// The window program's 27 pairs for the start-up's record (1920, 12, 1080,
// 21, L, L - 1948, 1125, 15, 3, 220, 236, 3000, 3016), then the format.
Rows Window(uint16_t line) {
  const uint16_t blank = uint16_t(line - 1948);
  return {{'W', 0x2741, uint16_t(line & 0xFF)},
          {'W', 0x2742, uint16_t(line >> 8 & 0xF)},
          {'W', 0x2743, uint16_t(blank & 0xFF)},
          {'W', 0x2744, uint16_t(blank >> 8 & 3)},
          {'W', 0x2745, 0x65},  // 1125 = 0x465
          {'W', 0x2746, 0x04},
          {'W', 0x2747, 15},
          {'W', 0x2748, 0},
          {'W', 0x2749, 3},
          {'W', 0x274A, 0},
          {'W', 0x2710, 0x73},
          {'W', 0x2711, 220},
          {'W', 0x2712, 0},
          {'W', 0x2713, 236},
          {'W', 0x2714, 0},
          {'W', 0x2715, 0xB8},  // 3000 = 0xBB8
          {'W', 0x2716, 0x0B},
          {'W', 0x2717, 0xC8},  // 3016 = 0xBC8
          {'W', 0x2718, 0x0B},
          {'W', 0x2720, 12},
          {'W', 0x2721, 0},
          {'W', 0x2722, 21},
          {'W', 0x2723, 0},
          {'W', 0x2724, 0x80},  // 1920 = 0x780
          {'W', 0x2725, 0x07},
          {'W', 0x2726, 0x38},  // 1080 = 0x438
          {'W', 0x2727, 0x04},
          {'F', 1920, 1080}};
}

// The whole start-up at the speed's line with the exposure the speed
// re-applies.
Rows Init(uint16_t line, const Rows& exposure) {
  return Join<Row>({kReset, kClocks, kMode, kOutput, LineLength(line), exposure, Window(line), kStreamOn});
}

// The exposure writes of a started camera at speed `speed` for t us.
Check ExposureCheck(int64_t speed, uint32_t t, uint32_t v, uint32_t s) {
  return {"exposure", {SetSpeed(speed), Clear(), ExpoTime(t)}, Exposure(v, s)};
}

Camera ExposureWrites() {
  // n = (t x 48 + L / 2) / L lines; below 1118: S = 1124 - n, V = 1125;
  // from it: S = 7, V = n + 8; n = 0 keeps 1125 and 1123.
  const struct {
    int64_t speed;
    uint32_t t, v, s;
  } kLines[] = {
      {2, 0, 1125, 1123},            // n = 0
      {2, 100, 1125, 1123},          // (4800 + 2640) / 5280 = 1
      {2, 164, 1125, 1123},          // (7872 + 2640) / 5280 = 1.99: 1
      {2, 165, 1125, 1122},          // 10,560 / 5280 = 2
      {2, 10000, 1125, 1033},        // 482,640 / 5280 = 91.4: 91
      {2, 122924, 1125, 7},          // 5,902,992 / 5280 = 1117.99: 1117, 1124 - 1117
      {2, 123000, 1126, 7},          // 5,906,640 / 5280 = 1118.7: 1118
      {2, 15000000, 136372, 7},      // 136,364 lines: V = 0x214B4, its top bits 2
      {2, 0xFFFFFFFF, 39045165, 7},  // 206,158,432,800 / 5280 = 39,045,157 (64-bit): V = 0x253C82D, top 3
      {0, 10000, 1125, 1079},        // L = 10560: 485,280 / 10,560 = 45.95: 45
      {1, 10000, 1125, 1060},        // L = 7500: 483,750 / 7500 = 64.5: 64
      {3, 10000, 1125, 1079},        // every other level is 10,560 too
      {1, 1000000, 6408, 7},         // 48,003,750 / 7500 = 6400.5: 6400
  };
  Camera c{kPid, Started(), {}, Reader::Legacy2630};
  for (const auto& x : kLines) c.checks.push_back(ExposureCheck(x.speed, x.t, x.v, x.s));
  return c;
}

Camera SpeedWrites() {
  // Level 1: 7500 = 0x1D4C; 2: 5280 = 0x14A0; 0 and 3 on: 10,560 = 0x2940.
  // Nothing else: the exposure is not sent again.
  const struct {
    int64_t level;
    uint16_t line;
  } kSpeeds[] = {{1, 7500}, {2, 5280}, {0, 10560}, {3, 10560}, {100, 10560}};
  Camera c{kPid, Started(), {}, Reader::Legacy2630};
  for (const auto& s : kSpeeds) c.checks.push_back({"speed", {SetSpeed(s.level)}, LineLength(s.line)});
  return c;
}

Camera GainWrites() {
  // trunc(log10(g / 100) x 66.67) in 0x3014.
  const struct {
    int64_t gain;
    uint16_t code;
  } kGains[] = {{100, 0}, {150, 11}, {200, 20}, {5000, 113}};
  Camera c{kPid, Started(), {}, Reader::Legacy2630};
  for (const auto& g : kGains) c.checks.push_back({"gain", {ExpoGain(g.gain)}, {{'S', 0x3014, g.code}}});
  return c;
}

// A start-up on a board that `before` set up: it goes on, its writes
// ending with `rows`.
Camera StartUpEnding(Step before, Rows rows) {
  return {
      kPid, {Open(), Size(0), before}, {{"start-up", {Start(0)}, std::move(rows), Match::Ending}}, Reader::Legacy2630};
}

const bool kCases = AddCases({
    {kSuite,
     "StartUp",
     {
         {kPid, {Open(), Size(0)}, {{"start-up", {Start(0)}, Init(5280, Exposure(1125, 1033))}}, Reader::Legacy2630},
         // Speed 0 before the start: the window takes 10,560 = 0x2940 (its
         // high bits cut to 9) and 8612 = 0x21A4 (cut to 1); 10,000 us is
         // 45 lines.
         {kPid,
          {Open(), Size(0), Speed(0)},
          {{"start-up", {Start(0)}, Init(10560, Exposure(1125, 1079))}},
          Reader::Legacy2630},
     }},
    {kSuite, "ExposureLines", {ExposureWrites()}},
    {kSuite, "Speed", {SpeedWrites()}},
    {kSuite, "Gain", {GainWrites()}},
    {kSuite, "Stop", {{kPid, Started(), {{"stop", {Stop()}, kReset, Match::Leading}}, Reader::Legacy2630}}},
    {kSuite,
     "StartUpFailures",
     {
         // A failing window pair ends the pairs alone: the format and the
         // start follow.
         StartUpEnding(FailWrites(0x2745, 1),
                       {{'W', 0x2744, 1}, {'F', 1920, 1080}, {'S', 0x3000, 0}, {'S', 0x3002, 0}}),
     }},
});

// Without a hardware window the family leaves a region to the frame's
// crop: every rectangle comes back empty.
const bool kRegionsAdded = AddRegions({
    {kSuite,
     "RegionIsTheWholeFrame",
     {{kPid, 0, {10, 10, 100, 100}, {0, 0, 0, 0}}, {kPid, 0, {0, 0, 0, 0}, {0, 0, 0, 0}}}},
});

}  // namespace ucmos02000kpb_writes_test
}  // namespace vantrel::test::cases
