// The writes of UCMOS05100KPD's second board (0x1236), read from its
// documentation apart from the model's code: a 2592 x 1944 sensor of 16-bit
// registers at 8-bit addresses behind the C2630 bridge on USB 2.0 alone,
// read in full or reduced 2 x 2 or 4 x 4, skipped by default; default speed
// 6, exposure 70,000 us, gain 100 %. n = (t x c + L / 2) / L with c = 30 to
// 48 by speed and m = 20 to 32 the clock multiplier, both doubled past
// resolution 0.
#include "models_group19/bridge_list_rows.h"

namespace vantrel::test::cases {
namespace ucmos05100kpdr2_writes_test {

using namespace shutterframe;  // NOLINT: the shared rows
using namespace bridgelist;    // NOLINT: the shared rows

constexpr uint16_t kPid = 0x1236;
const char kSuite[] = "Ucmos05100kpdr2Writes";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001F);

// The identifier: byte 0 of register 0 is 0x18.
const Rows kChipRead = {{'Q', 0x0000, 0}};
// Loop E, 13 entries.
const Rows kLoopE = {S(0x0D, 1), P(10), S(0x0D, 0),    P(50), S(0x0A, 0x8000), S(0x10, 0x51),  S(0x11, 0x4001),
                     S(0x12, 7), P(30), S(0x10, 0x53), P(10), S(0x49, 0),      S(0x20, 0x4040)};

// The sensor table of 8 pairs.
Rows SensorWindow(uint16_t rowStart, uint16_t columnStart, uint16_t rows, uint16_t columns, uint16_t hb, uint16_t a) {
  return {S(0x01, rowStart), S(0x02, columnStart), S(0x03, rows), S(0x04, columns),
          S(0x05, hb),       S(0x06, 16),          S(0x22, a),    S(0x23, a)};
}
// G0 w, G2 h, G4 L, G7 16, G8 3, G11 16384, G12 16400, the rest by
// resolution; the high parts cut.
Rows Record(uint16_t w, uint16_t h, uint16_t line, uint16_t g1, uint16_t g3, uint16_t g5, uint16_t g6, uint16_t g9,
            uint16_t g10) {
  return GeometryRows({{w, g1, h, g3, line, g5, g6, 16, 3, g9, g10, 16384, 16400}}, true);
}
// Speed: (0x10, 0x51), (0x11, m x 256 + 1), (0x12, 7), 30 ms, (0x10, 0x53).
Rows Clock(uint16_t m) { return {S(0x10, 0x51), S(0x11, uint16_t(m * 256 + 1)), S(0x12, 7), P(30), S(0x10, 0x53)}; }
Rows Exposure(uint32_t n) { return {S(0x08, n >> 16 & 0xF), S(0x09, n & 0xFFFF)}; }
// 100 %: code(12) = 12; 12 x 141 / 100 = 16; 12 x 142 / 100 = 17.
const Rows kGain100 = {S(0x2B, 0x10C), S(0x2C, 0x110), S(0x2D, 0x111), S(0x2E, 0x10C)};
const Rows kRestart = {S(0x0B, 1)};

Rows Init(uint16_t w, uint16_t h, const Rows& window, uint16_t m, uint32_t n) {
  return Join<Row>({Format(w, h), StartList(1), kChipRead, kLoopE, window, Clock(m), Exposure(n)});
}
// Full: 50, 10, 1944 + 7, 2592 + 15, 450, a 0; L 2592 + 916 = 3508; record
// 6, 4, G5 900, G6 1944 + 24, 320, 336. Speed 6: m 32, c 48: (3360000 +
// 1754) / 3508 = 958.3: 958.
const Rows kInit0 =
    Init(2592, 1944,
         Join<Row>({SensorWindow(50, 10, 1951, 2607, 450, 0), Record(2592, 1944, 3508, 6, 4, 900, 1968, 320, 336)}), 32,
         958);
// 2 x 2 skipped: 54, 16, 1920 + 23, 2560 + 31, 1000, a 1; L 1280 + 2016 =
// 3296; record 8, 6, G5 2000, G6 988, 768, 784. m 64, c 96: (6720000 +
// 1648) / 3296 = 2039.3: 2039.
const Rows kInit1 =
    Init(1280, 960,
         Join<Row>({SensorWindow(54, 16, 1943, 2591, 1000, 1), Record(1280, 960, 3296, 8, 6, 2000, 988, 768, 784)}), 64,
         2039);
// 4 x 4 skipped: 54, 16, 1920 + 23, 2560 + 31, 600, a 3; B 1200, L 1200 +
// 640 + 8 = 1848; record 4, 2, G5 1200, G6 502, 320, 336. (6720000 + 924)
// / 1848 = 3636.9: 3636.
const Rows kInit2 = Init(
    640, 480, Join<Row>({SensorWindow(54, 16, 1943, 2591, 600, 3), Record(640, 480, 1848, 4, 2, 1200, 502, 320, 336)}),
    64, 3636);
// Binned: 1600, a 0x33; B 3200, L 3848, G5 3200. (6720000 + 1924) / 3848 =
// 1746.9: 1746.
const Rows kWindow2Binned =
    Join<Row>({SensorWindow(54, 16, 1943, 2591, 1600, 0x33), Record(640, 480, 3848, 4, 2, 3200, 502, 320, 336)});

// The hook at 4 x 4 with {96, 52, 416, 372}: 320 x 320, x = 640 - 416 =
// 224, y 52: 208 + 54, 896 + 16, 1280 + 23, 1280 + 31; L 1200 + 320 + 8 =
// 1528, G6 342. Speed 6 again and (6720000 + 764) / 1528 = 4398.4: 4398;
// the gain, 0x0B = 1, step 3.
const Rows kHook = Join<Row>(
    {kStopped, Format(320, 320), StartList(1), kChipRead, kLoopE, SensorWindow(262, 912, 1303, 1311, 600, 3),
     Record(320, 320, 1528, 4, 2, 1200, 342, 320, 336), Clock(64), Exposure(4398), kGain100, kRestart, kStreamOn});

const bool kCases = AddCases({
    {kSuite,
     "StartUpAtEachResolution",
     {BridgeStartUp(kPid, 2, kInit2), BridgeStartUp(kPid, 1, kInit1), BridgeStartUp(kPid, 0, kInit0)}},
    {kSuite,
     "BinOrSkip",
     {{kPid,
       {Open(), Size(2), Mode(0)},
       {{"start-up", {Start(2)}, Join<Row>({kWindow2Binned, Clock(64), Exposure(1746)}), Match::Within}},
       Reader::Legacy2630},
      {kPid,
       Started(2),
       {{"bin", {Mode(0)}, {}},
        {"start again", {Stop(), Start(2)}, Join<Row>({kWindow2Binned, Clock(64), Exposure(1746)}), Match::Within}},
       Reader::Legacy2630}}},
    {kSuite,
     "Speed",
     {
         // In full: m 20 at speed 0, 30 at 5, 32 at 6; c 30 at 0: (2100000
         // + 1754) / 3508 = 599.1: 599.
         {kPid,
          Started(0),
          {{"0", {Speed(0)}, Join<Row>({Clock(20), Exposure(599)})},
           {"5", {SetSpeed(5)}, Clock(30)},
           {"6", {SetSpeed(6)}, Clock(32)}},
          Reader::Legacy2630},
         // At 2 x 2 both doubled: m 40, c 60: (4200000 + 1648) / 3296 =
         // 1274.8: 1274.
         {kPid, Started(1), {{"0", {Speed(0)}, Join<Row>({Clock(40), Exposure(1274)})}}, Reader::Legacy2630},
     }},
    {kSuite,
     "Exposure",
     {
         // Full, speed 6: (96000000 + 1754) / 3508 = 27366.5: 27366.
         {kPid, Started(0), {{"2 s", {ExpoTime(2000000)}, Exposure(27366)}}, Reader::Legacy2630},
         // 4 x 4: (192000000 + 924) / 1848 = 103896.6: 103896 = 0x195D8,
         // its bit 16 in 0x08.
         {kPid, Started(2), {{"2 s", {ExpoTime(2000000)}, Exposure(103896)}}, Reader::Legacy2630},
     }},
    {kSuite,
     "Gain",
     {{kPid,
       Started(1),
       {{"100", {ExpoGain(100)}, kGain100},
        // 300: 36; 423 % gives 50; 426 % gives 51.
        {"300", {ExpoGain(300)}, {S(0x2B, 0x124), S(0x2C, 0x132), S(0x2D, 0x133), S(0x2E, 0x124)}},
        // 600: 72, 72 / 2 + 64 = 100; 846 % gives 101, 50 + 64 = 114; 852 %
        // gives 102, 115.
        {"600", {ExpoGain(600)}, {S(0x2B, 0x164), S(0x2C, 0x172), S(0x2D, 0x173), S(0x2E, 0x164)}}},
       Reader::Legacy2630}}},
    {kSuite, "WindowHook", {{kPid, Started(2), {{"window", {WriteRoi(96, 52, 416, 372)}, kHook}}, Reader::Legacy2630}}},
    {kSuite,
     "StillSwitch",
     {StillSwitches(kPid, Join<Row>({kInit0, kGain100, kRestart}), Join<Row>({kInit1, kGain100, kRestart}))}},
    {kSuite,
     "StartUpFailures",
     {
         ChipNeverAnswers(kPid, 0x0000),
         // Loop E stops at its first failing write, and the start with it:
         // no window follows.
         {kPid,
          {Open(), Size(1), FailWrites(0x0D, 2)},
          {{"start-up", {Returns(kFailed, Start(1))}, {{'Q', 0x0000, 0}}, Match::Ending}},
          Reader::Legacy2630},
     }},
});

// Rows to 2 and columns to 8; at least 80 x 32, grown away from the nearer
// edge; all zero is the whole frame.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {
                                       {kPid, 1, {0, 0, 0, 0}, {0, 0, 1280, 960}},
                                       {kPid, 1, {50, 7, 100, 15}, {48, 6, 128, 38}},
                                       {kPid, 1, {1250, 950, 1280, 960}, {1200, 928, 1280, 960}},
                                       {kPid, 0, {101, 201, 1003, 603}, {96, 200, 1008, 604}},
                                   }}});

}  // namespace ucmos05100kpdr2_writes_test
}  // namespace vantrel::test::cases
