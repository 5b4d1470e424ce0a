// The writes of U3CMOS05100KPA (0x1399, its USB 2.0 row 0x139A) and
// U3CMOS04900KPD (0x14C6, 0x14C7), the colour sensor of identifier 0x0457
// behind the C2630 bridge (2592 x 1944 and 2560 x 1922, reduced 2 x 2 and
// 4 x 4), read from their documentation apart from the models' code ('S' a
// sensor register, 'W' a 2630 chip register, 'F' the frame format, 'I' a
// legacy step, 'T' the stopped-stream query, 'Q' a register read, 'P' a
// pause, 'U' rows the documentation leaves unknown). Skipped by default;
// speed 2, exposure 70,000 us, gain 100 %. Line length L = f x B / 10, f =
// 20, 13, 10 (USB 3.0) or 44, 28, 22 (USB 2.0) by speed, B by the window:
// w + 3288 whole, else 3700 on USB 3.0, 3000 (2 x 2) or 1636 (4 x 4) on USB
// 2.0; lines = trunc(t x 191.325 / L), halved (L doubled) until 16 bits.
#include <utility>
#include <vector>

#include "support/shutter_frame_rows.h"

namespace vantrel::test::cases {
namespace u3cmos05100kpa_04900kpd_writes_test {

using namespace shutterframe;  // NOLINT: the shared rows

constexpr uint16_t kKpa = 0x1399, kKpaUsb2 = 0x139A, kKpd = 0x14C6, kKpdUsb2 = 0x14C7;
const char kSuite[] = "U3cmos05100kpa04900kpdWrites";

Rows W(std::initializer_list<std::pair<uint16_t, uint16_t>> pairs) {
  Rows out;
  for (const auto& [reg, value] : pairs) out.push_back({'W', reg, value});
  return out;
}
Rows S(std::initializer_list<std::pair<uint16_t, uint16_t>> pairs) {
  Rows out;
  for (const auto& [reg, value] : pairs) out.push_back({'S', reg, value});
  return out;
}

// The 2630 chip's start program, all 70 pairs.
const Rows kChipStart =
    W({{0x2708, 0xF1}, {0x2709, 0xFF}, {0x270A, 0x02}, {0x2705, 0x00}, {0x2706, 0x03}, {0x276A, 0x00}, {0x2780, 0x00},
       {0x2781, 0x00}, {0x2782, 0x00}, {0x2784, 0x00}, {0x2785, 0x08}, {0x2786, 0x00}, {0x2790, 0xB0}, {0x27B4, 0x11},
       {0x20B1, 0xF0}, {0x2758, 0x00}, {0x275B, 0x00}, {0x275E, 0x05}, {0x2700, 0x00}, {0x2740, 0x00}, {0x27D1, 0x02},
       {0x2600, 0x34}, {0x2003, 0xBF}, {0x2725, 0x0A}, {0x260F, 0x10}, {0x2728, 0x01}, {0x2729, 0x00}, {0x2660, 0x01},
       {0x2660, 0x00}, {0x276C, 0x01}, {0x276C, 0x00}, {0x27D0, 0x23}, {0x27D1, 0x02}, {0x2707, 0x0C}, {0x27D2, 0x0C},
       {0x27D3, 0xB8}, {0x27D4, 0x00}, {0x27D5, 0x00}, {0x27D6, 0x00}, {0x27D7, 0x00}, {0x27D8, 0x00}, {0x27D9, 0x2B},
       {0x27DA, 0x00}, {0x27DB, 0x00}, {0x27DC, 0x00}, {0x27DD, 0x01}, {0x27DE, 0x00}, {0x27DF, 0x0B}, {0x27E3, 0xC6},
       {0x27E4, 0x0C}, {0x27E5, 0xAD}, {0x27E6, 0x07}, {0x20F0, 0x03}, {0x2008, 0x07}, {0x27EF, 0x00}, {0x27ED, 0xC9},
       {0x27EE, 0xD2}, {0x27F5, 0x20}, {0x2704, 0x01}, {0x2702, 0x00}, {0x275A, 0x03}, {0x2759, 0x00}, {0x2604, 0x03},
       {0x2007, 0x09}, {0x20F0, 0x03}, {0x27EF, 0x00}, {0x276C, 0x01}, {0x276C, 0x00}, {0x376C, 0x01}, {0x376C, 0x00}});
// 100 ms before each read of the identifier 0x0457 in register 0.
const Rows kChipRead = {{'P', 0, 100}, {'Q', 0x0000, 0}};

// 0x0103 = 1 and 100 ms; the clock table; the sensor program of 292 pairs
// as far as it is given: 15 control pairs, the 16 of the 0x3F00 group, the
// readout program's first five words at 0x3D00 (152 more to 0x3E38), 0 to
// the 62 registers 0x3E3A to 0x3EB4, 19 analogue pairs, the 23 last pairs.
Rows SensorLists() {
  Rows zeros;
  for (uint16_t reg = 0x3E3A; reg <= 0x3EB4; reg += 2) zeros.push_back({'S', reg, 0});
  return Join<Row>(
      {S({{0x0103, 1}}),
       {{'P', 0, 100}},
       S({{0x0300, 5}, {0x0302, 1}, {0x0304, 0x0303}, {0x0306, 0x785D}, {0x0308, 10}, {0x030A, 1}}),
       S({{0x301A, 0x0210},
          {0x3042, 0x0000},
          {0x3044, 0x4580},
          {0x30EE, 0x1136},
          {0x3120, 0x0001},
          {0x3F2C, 0x442E},
          {0x30D2, 0},
          {0x30D4, 0},
          {0x30D6, 0x2FFF},
          {0x30DA, 0x0FFF},
          {0x30DC, 0x0FFF},
          {0x30DE, 0},
          {0x31E0, 0},
          {0x3180, 0x9434},
          {0x3172, 0x0206}}),
       {{'U', 0, 0}},
       S({{0x3D00, 0x043E}, {0x3D02, 0x4760}, {0x3D04, 0xFFFF}, {0x3D06, 0xFFFF}, {0x3D08, 0x8000}}),
       {{'U', 0, 0}},
       zeros,
       {{'U', 0, 0}},
       S({{0x31B0, 0x0052}, {0x31B2, 0x0029}, {0x31B4, 0x2352}, {0x31B6, 0x1389}, {0x31B8, 0x2012}, {0x31BA, 0x1863},
          {0x31BC, 0x858A}, {0x3220, 0x002B}, {0x0110, 0x0000}, {0x0112, 0x0A0A}, {0x31AE, 0x0202}, {0x3016, 0x0101},
          {0x317A, 0x416E}, {0x3F3C, 0x0003}, {0x301A, 0x0210}, {0x301E, 0x00A8}, {0x301A, 0x0218}, {0x30EE, 0x1136},
          {0x3F2C, 0x442E}, {0x301A, 0x0210}, {0x301E, 0x001A}, {0x301A, 0x0218}, {0x3120, 0x0005}})});
}
const Rows kStreaming = S({{0x301A, 0x021C}});

// The sensor's window in the hold, the chip's window group (factor k, k,
// then w and h), the speed's line length and the exposure's lines.
struct Window {
  uint16_t xs, xe, ys, ye, ow, oh, mode, frame, k;
};
Rows WindowRows(uint16_t w, uint16_t h, const Window& v, uint16_t line, uint16_t lines) {
  return Join<Row>({S({{0x0104, 0x0100},
                       {0x0344, v.xs},
                       {0x0348, v.xe},
                       {0x0346, v.ys},
                       {0x034A, v.ye},
                       {0x034C, v.ow},
                       {0x034E, v.oh},
                       {0x3040, v.mode},
                       {0x300A, v.frame},
                       {0x0104, 0}}),
                    ChipWindow(v.k, v.k, w, h), S({{0x300C, line}, {0x3012, lines}})});
}
// The start-up: format, step 2, the chip's program, the identifier, the
// lists, the window, streaming on.
Rows Init(uint16_t w, uint16_t h, const Window& v, uint16_t line, uint16_t lines) {
  return Join<Row>({Format(w, h), kChipStart, kChipRead, SensorLists(), WindowRows(w, h, v, line, lines), kStreaming});
}

// U3CMOS05100KPA. Whole: 4 .. 2592 + 11, 4 .. 1944 + 11, 2600 x 1952, 0x4041,
// 1944 + 148; 2 x 2: 4 .. 2 x 1296 + 9 = 2601, 4 .. 1953, 1300 x 976,
// 0x40C3, 1046; 4 x 4: 4 .. 4 x 648 + 13 = 2605, 4 .. 4 x 486 + 13 = 1957,
// 652 x 490, 0x41C7, 530. 70 ms at speed 2 is 13,392,750 / L: whole L 5880
// (USB 2.0 12,936): 2277 (1035); 2 x 2 L 3700 (6600): 3619 (2029); 4 x 4 L
// 3700 (3599): 3619 (3721).
const Window kKpa0 = {4, 2603, 4, 1955, 2600, 1952, 0x4041, 2092, 4};
const Window kKpa1 = {4, 2601, 4, 1953, 1300, 976, 0x40C3, 1046, 2};
const Window kKpa2 = {4, 2605, 4, 1957, 652, 490, 0x41C7, 530, 2};
// U3CMOS04900KPD: whole 4 .. 2571, 4 .. 1933, 2568 x 1930, 2070, L 5848
// (2290 lines); 2 x 2 4 .. 2569, 4 .. 1929, 1284 x 964, 1034; 4 x 4 4 ..
// 2573, 4 .. 1933, 644 x 484, 524.
const Window kKpd0 = {4, 2571, 4, 1933, 2568, 1930, 0x4041, 2070, 4};
const Window kKpd1 = {4, 2569, 4, 1929, 1284, 964, 0x40C3, 1034, 2};
const Window kKpd2 = {4, 2573, 4, 1933, 644, 484, 0x41C7, 524, 2};

Camera At(uint16_t pid, std::vector<Step> setup, std::vector<Check> checks) {
  return {pid, std::move(setup), std::move(checks), Reader::Legacy2630};
}

// The region hook of U3CMOS05100KPA at 4 x 4 with {0, 2, 320, 34}: w 320, h
// 32, x = 648 - 320 = 328 (from the right edge), y 2: 4 x 328 + 4 = 1316,
// 1280 + 1312 + 13 = 2605, 12, 128 + 8 + 13 = 149, 324 x 36, frame 76; the
// line 3700, 3619 lines; streaming on, the gain, step 3.
Rows Hook2() {
  return Join<Row>({kStopped, Format(320, 32), kChipStart, kChipRead, SensorLists(),
                    WindowRows(320, 32, {1316, 2605, 12, 149, 324, 36, 0x41C7, 76, 2}, 3700, 3619), kStreaming,
                    S({{0x305E, 0x2000}}), kStreamOn});
}

// clang-format off
const bool kCases = AddCases({
    {kSuite, "StartUpAtEachResolution",
     {BridgeStartUp(kKpa, 2, Init(648, 486, kKpa2, 3700, 3619)),
      BridgeStartUp(kKpa, 1, Init(1296, 972, kKpa1, 3700, 3619)),
      BridgeStartUp(kKpa, 0, Init(2592, 1944, kKpa0, 5880, 2277)),
      BridgeStartUp(kKpaUsb2, 2, Init(648, 486, kKpa2, 3599, 3721)),
      BridgeStartUp(kKpaUsb2, 1, Init(1296, 972, kKpa1, 6600, 2029)),
      BridgeStartUp(kKpaUsb2, 0, Init(2592, 1944, kKpa0, 12936, 1035)),
      BridgeStartUp(kKpd, 2, Init(640, 480, kKpd2, 3700, 3619)),
      BridgeStartUp(kKpd, 1, Init(1280, 960, kKpd1, 3700, 3619)),
      BridgeStartUp(kKpd, 0, Init(2560, 1922, kKpd0, 5848, 2290)),
      BridgeStartUp(kKpdUsb2, 1, Init(1280, 960, kKpd1, 6600, 2029))}},
    {kSuite, "BinOrSkip",
     // Binned: 0x0800 more in the read mode at 2 x 2 and 4 x 4, none whole;
     // the switch while started only marks the window for the next start.
     {At(kKpa, {Open(), Size(1), Mode(0)},
         {{"start-up", {Start(1)}, S({{0x3040, 0x48C3}}), Match::Within}}),
      At(kKpd, {Open(), Size(2), Mode(0)},
         {{"start-up", {Start(2)}, S({{0x3040, 0x49C7}}), Match::Within}}),
      At(kKpa, {Open(), Size(0), Mode(0)},
         {{"start-up", {Start(0)}, S({{0x3040, 0x4041}}), Match::Within}}),
      At(kKpaUsb2, Started(1),
         {{"bin", {Mode(0)}, {}},
          {"start again", {Stop(), Start(1)}, S({{0x3040, 0x48C3}}), Match::Within}})}},
    {kSuite, "SpeedByRow",
     // Whole on USB 3.0 (B 5880): 11,760, 7644, 5880, beyond 2 as 2; on USB
     // 2.0 25,872 at speed 0. 2 x 2 (B 3700 / 3000): 7400, 4810 / 13,200.
     {At(kKpa, Started(0),
         {{"0", {SetSpeed(0)}, S({{0x300C, 11760}})}, {"1", {SetSpeed(1)}, S({{0x300C, 7644}})},
          {"2", {SetSpeed(2)}, S({{0x300C, 5880}})}, {"3", {SetSpeed(3)}, S({{0x300C, 5880}})}}),
      At(kKpaUsb2, Started(0), {{"0", {SetSpeed(0)}, S({{0x300C, 25872}})}}),
      At(kKpa, Started(1), {{"0", {SetSpeed(0)}, S({{0x300C, 7400}})}, {"1", {SetSpeed(1)}, S({{0x300C, 4810}})}}),
      At(kKpaUsb2, Started(1), {{"0", {SetSpeed(0)}, S({{0x300C, 13200}})}}),
      // Through the export the exposure follows: 13,392,750 / 7400 = 1809.
      At(kKpa, Started(1), {{"export 0", {Speed(0)}, S({{0x300C, 7400}, {0x3012, 1809}})}})}},
    {kSuite, "Exposure",
     // Whole on USB 3.0 at speed 2 (L 5880): 1 s is 32,538 lines, within 16
     // bits; 4 s 130,153, halved once to 65,076 with L 11,760 written first;
     // 1 ms then keeps L 11,760: 16 lines; the speed sets 5880 again.
     {At(kKpa, Started(0),
         {{"1 s", {ExpoTime(1000000)}, S({{0x3012, 32538}})},
          {"4 s", {ExpoTime(4000000)}, S({{0x300C, 11760}, {0x3012, 65076}})},
          {"1 ms", {ExpoTime(1000)}, S({{0x3012, 16}})},
          {"speed", {SetSpeed(2)}, S({{0x300C, 5880}})},
          {"1 ms again", {ExpoTime(1000)}, S({{0x3012, 32}})}})}},
    {kSuite, "GainCodes",
     // x = g / 100: below 2, 0x2000 + trunc((x - 1) x 16.666666); 2: 0x2010;
     // above, trunc(32 x) x 128 + 16. The range's ends 100 % and 500 %.
     {At(kKpa, Started(1),
         {{"100 %", {ExpoGain(100)}, S({{0x305E, 0x2000}})}, {"150 %", {ExpoGain(150)}, S({{0x305E, 0x2008}})},
          {"199 %", {ExpoGain(199)}, S({{0x305E, 0x2010}})}, {"200 %", {ExpoGain(200)}, S({{0x305E, 0x2010}})},
          {"201 %", {ExpoGain(201)}, S({{0x305E, 0x2010}})}, {"300 %", {ExpoGain(300)}, S({{0x305E, 0x3010}})},
          {"500 %", {ExpoGain(500)}, S({{0x305E, 0x5010}})}})}},
    {kSuite, "RegionHook",
     {At(kKpa, Started(2), {{"region", {WriteRoi(0, 2, 320, 34)}, Hook2()}}),
      // The whole 4 x 4 frame: x 0, x end 2605, frame 530.
      At(kKpa, Started(2),
         {{"whole", {WriteRoi(0, 0, 648, 486)},
           WindowRows(648, 486, kKpa2, 3700, 3619), Match::Within}}),
      // A sensor that no longer answers: none of its lists follows, the
      // hook reports the time-out and the stream is started again.
      At(kKpa, Started(2),
         {{"silent", {FailWrites(0x0000, 400), Returns(kTimeout, WriteRoi(0, 2, 320, 34))},
           {{'Q', 0x0000, 0}, {'I', 0, 3}}, Match::Ending}})}},
    {kSuite, "StillSwitch",
     {StillSwitches(kKpa, Join<Row>({Init(2592, 1944, kKpa0, 5880, 2277), S({{0x305E, 0x2000}})}),
                    Join<Row>({Init(1296, 972, kKpa1, 3700, 3619), S({{0x305E, 0x2000}})})),
      StillSwitches(kKpdUsb2, Join<Row>({Init(2560, 1922, kKpd0, 12865, 1041), S({{0x305E, 0x2000}})}),
                    Join<Row>({Init(1280, 960, kKpd1, 6600, 2029), S({{0x305E, 0x2000}})}))}},
    {kSuite, "StartUpFailures", {ChipNeverAnswers(kKpa, 0x0000), ChipNeverAnswers(kKpdUsb2, 0x0000)}},
});
// clang-format on

// Rows to 2 and columns to 8; at least 320 x 32, grown away from the nearer
// edge; all zero is the whole frame.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {
                                       {kKpa, 2, {3, 3, 100, 20}, {0, 2, 320, 34}},
                                       {kKpa, 2, {500, 0, 648, 100}, {328, 0, 648, 100}},
                                       {kKpa, 2, {0, 0, 0, 0}, {0, 0, 648, 486}},
                                       {kKpa, 0, {0, 10, 0, 50}, {0, 10, 320, 50}},
                                       {kKpd, 1, {1000, 950, 1279, 959}, {960, 928, 1280, 960}},
                                   }}});

}  // namespace u3cmos05100kpa_04900kpd_writes_test
}  // namespace vantrel::test::cases
