// The writes of UCMOS10070KPA's camera (0x1237, shown as UCMOS09850KPD), read
// from its documentation apart from the model's code: a 3664 x 2748 sensor
// of 16-bit registers behind the C2630 bridge on USB 2.0 alone, read in full
// or reduced 2 x 2 or 4 x 4, skipped by default; default speed 3, exposure
// 150,000 us, gain 100 %. n = t x c / L + 0.5 truncated, c = 45, 60, 72, 84
// by speed; the multiplier 30, 40, 48, 56 by speed in 0x0306.
#include "models_group19/bridge_list_rows.h"

namespace vantrel::test::cases {
namespace ucmos10070kpa_writes_test {

using namespace shutterframe;  // NOLINT: the shared rows
using namespace bridgelist;    // NOLINT: the shared rows

constexpr uint16_t kPid = 0x1237;
const char kSuite[] = "Ucmos10070kpaWrites";
// A write the board fails.
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001F);

const Rows kChipRead = {{'Q', 0x3000, 0}};
// Loop B (10 entries, its 30 ms last) and loop C (16 pairs).
const Rows kLoops = {S(0x0100, 0),      S(0x0104, 0x0100), S(0x0300, 4),      S(0x0302, 1),      S(0x0308, 8),
                     S(0x030A, 1),      S(0x0304, 4),      S(0x0306, 0x20),   S(0x0104, 0),      P(30),
                     S(0x316C, 0x0429), S(0x3174, 0x8000), S(0x3E40, 0xDC05), S(0x3E42, 0x6E22), S(0x3E44, 0xDC22),
                     S(0x3E46, 0xFF00), S(0x3ED4, 0xF998), S(0x3ED6, 0x9789), S(0x3EDE, 0xE424), S(0x3EE0, 0xA43F),
                     S(0x3EE2, 0xA4B7), S(0x3EEC, 0x1C21), S(0x31AE, 0x0301), S(0x301A, 0x0010), S(0x3064, 0x0805),
                     S(0x301E, 0x00A8)};
const Rows kTail = {S(0x301D, 0x0100), S(0x301A, 0x50DC)};
// The window's table after the lists (whose clock list holds the hold's
// first row too).
Rows AfterLists(const Rows& window) { return Join<Row>({{S(0x301E, 0x00A8)}, window}); }

// The sensor table of 13 pairs: the hold (0x0100), L, xs, xe, ys, ye, w', h',
// rm, fl, 0x3170, the hold released, 0x301A.
struct Window {
  uint16_t line, xs, xe, ys, ye, ow, oh, rm, fl;
};
Rows SensorWindow(const Window& w) {
  return {S(0x0104, 0x0100), S(0x300C, w.line), S(0x0344, w.xs),  S(0x0348, w.xe), S(0x0346, w.ys),
          S(0x034A, w.ye),   S(0x034C, w.ow),   S(0x034E, w.oh),  S(0x3040, w.rm), S(0x300A, w.fl),
          S(0x3170, 0x0071), S(0x0104, 0),      S(0x301A, 0x10DE)};
}
// Speed s: 0x0100 = 1, the multiplier, 0x0100 = 0x0101.
Rows Clock(uint16_t m) { return {S(0x0100, 1), S(0x0306, m), S(0x0100, 0x0101)}; }
Rows Lines(uint16_t n) { return {S(0x3012, n)}; }
// K(g), K(115 g / 100), K(158 g / 100), K(g) in the hold.
Rows Gain(uint16_t k, uint16_t k115, uint16_t k158) {
  return {S(0x0104, 0x0100), S(0x3056, k), S(0x3058, k115), S(0x305A, k158), S(0x305C, k), S(0x0104, 0)};
}
// 100 %: b = 105, 0x1000 + 105; 115: b = 120, 0x1078; 158: b = 165,
// 0x1080 + 82.
const Rows kGain100 = Gain(0x1069, 0x1078, 0x10D2);

Rows Init(uint16_t w, uint16_t h, const Rows& window, uint16_t lines) {
  return Join<Row>({Format(w, h), StartList(0), kChipRead, kLoops, window, Clock(56), Lines(lines), kTail});
}
// Full: L 8200; 92, 3664 + 99, 4, 2748 + 11, 3672, 2756, 0x0241, 2748 +
// 264. Record: 4 and 4, G5 8200 - 3672, G6 3012, 256, 100, 100, 116,
// 12000, 12016. Speed 3: 150000 x 84 / 8200 = 1536.6, + 0.5: 1537.
const Rows kWindow0 =
    Join<Row>({SensorWindow({8200, 92, 3763, 4, 2759, 3672, 2756, 0x0241, 3012}),
               GeometryRows({{3664, 4, 2748, 4, 8200, 4528, 3012, 256, 100, 100, 116, 12000, 12016}}, false)});
const Rows kInit0 = Init(3664, 2748, kWindow0, 1537);
// 2 x 2 skipped: L 4200; 92, 3664 + 97, 4, 2748 + 9, 1836, 1378, 0x02C3,
// 1374 + 230. Record at 2 and 2, G5 4200 - 1836, 226, 50, 50, 66, 6000,
// 6016. 12600000 / 4200 = 3000, + 0.5: 3000.
const Rows kWindow1 =
    Join<Row>({SensorWindow({4200, 92, 3761, 4, 2757, 1836, 1378, 0x02C3, 1604}),
               GeometryRows({{1832, 2, 1374, 2, 4200, 2364, 1604, 226, 50, 50, 66, 6000, 6016}}, false)});
const Rows kInit1 = Init(1832, 1374, kWindow1, 3000);
// 4 x 4 skipped: L 2040; 92, 3648 + 101, 4, 2744 + 13, 916, 690, 0x03C7,
// 686 + 218. Record at 2 and 2, G5 2040 - 916, 214, 20, 20, 36, 3000,
// 3016. 12600000 / 2040 = 6176.5, + 0.5: 6176.
const Rows kInit2 =
    Init(912, 686,
         Join<Row>({SensorWindow({2040, 92, 3749, 4, 2757, 916, 690, 0x03C7, 904}),
                    GeometryRows({{912, 2, 686, 2, 2040, 1124, 904, 214, 20, 20, 36, 3000, 3016}}, false)}),
         6176);

// The hook at 4 x 4 with {96, 52, 416, 372}: 320 x 320, x = 912 - 416 =
// 496, y 52: 1984 + 92, 1280 + 1984 + 101, 208 + 4, 1280 + 208 + 13, 324,
// 324, 0x03C7, 320 + 218; G5 2040 - 324. Speed 3 and 6176 lines, the tail,
// the gain, step 3.
const Rows kHook = Join<Row>({kStopped, Format(320, 320), StartList(0), kChipRead, kLoops,
                              SensorWindow({2040, 2076, 3365, 212, 1501, 324, 324, 0x03C7, 538}),
                              GeometryRows({{320, 2, 320, 2, 2040, 1716, 538, 214, 20, 20, 36, 3000, 3016}}, false),
                              Clock(56), Lines(6176), kTail, kGain100, kStreamOn});

const bool kCases = AddCases({
    {kSuite,
     "StartUpAtEachResolution",
     {BridgeStartUp(kPid, 2, kInit2), BridgeStartUp(kPid, 1, kInit1), BridgeStartUp(kPid, 0, kInit0)}},
    {kSuite,
     "BinOrSkip",
     {
         // Binned before the start: 0x3040 = 0x03C7 + 0x400 at 4 x 4, the
         // line as skipped.
         {kPid,
          {Open(), Size(2), Mode(0)},
          {{"start-up",
            {Start(2)},
            AfterLists(SensorWindow({2040, 92, 3749, 4, 2757, 916, 690, 0x07C7, 904})),
            Match::Within}},
          Reader::Legacy2630},
         // Changed while started at 2 x 2: nothing until the next start,
         // which writes 0x02C3 + 0x400.
         {kPid,
          Started(1),
          {{"bin", {Mode(0)}, {}},
           {"start again",
            {Stop(), Start(1)},
            AfterLists(SensorWindow({4200, 92, 3761, 4, 2757, 1836, 1378, 0x06C3, 1604})),
            Match::Within}},
          Reader::Legacy2630},
     }},
    {kSuite,
     "Speed",
     {{kPid,
       Started(1),
       {{"0", {SetSpeed(0)}, Clock(30)},
        {"1", {SetSpeed(1)}, Clock(40)},
        {"2", {SetSpeed(2)}, Clock(48)},
        {"3", {SetSpeed(3)}, Clock(56)},
        // Past the last speed no multiplier is written.
        {"4", {SetSpeed(4)}, {S(0x0100, 1), S(0x0100, 0x0101)}}},
       Reader::Legacy2630}}},
    {kSuite,
     "Exposure",
     {
         // Full at speed 3 (L 8200): 10000 x 84 / 8200 = 102.4, + 0.5:
         // 102.
         {kPid, Started(0), {{"10000", {ExpoTime(10000)}, Lines(102)}}, Reader::Legacy2630},
         // Before any window L is 14880: at speed 0 30 s is 30000000 x 45 /
         // 14880 = 90725.8, + 0.5: 90726 lines, halved to 45363 with L
         // doubled to 29760 and written first. L stays doubled: 1 s is
         // 45000000 / 29760 = 1512.1: 1512.
         {kPid,
          {Open(), Speed(0)},
          {{"30 s", {ExpoTime(30000000)}, {S(0x300C, 29760), S(0x3012, 45363)}},
           {"1 s", {ExpoTime(1000000)}, Lines(1512)}},
          Reader::Legacy2630},
         // 4 x 4 at speed 3 (L 2040): 2 s is 168000000 / 2040 = 82352.9
         // lines, halved to 41176 with L 4080; a window sets L 2040 again:
         // 1 ms is 84000 / 2040 = 41.2: 41.
         {kPid,
          Started(2),
          {{"2 s", {ExpoTime(2000000)}, {S(0x300C, 4080), S(0x3012, 41176)}},
           {"window",
            {WriteRoi(0, 0, 0, 0)},
            AfterLists(SensorWindow({2040, 92, 3749, 4, 2757, 916, 690, 0x03C7, 904})),
            Match::Within},
           {"1 ms", {ExpoTime(1000)}, Lines(41)}},
          Reader::Legacy2630},
     }},
    {kSuite,
     "Gain",
     {{kPid,
       Started(1),
       {
           {"100", {ExpoGain(100)}, kGain100},
           // 300: b 315, 0x1180 + 78; 345: b 362, 0x1180 + 90; 474: b 497,
           // 0x1180 + 124.
           {"300", {ExpoGain(300)}, Gain(0x11CE, 0x11DA, 0x11FC)},
           // 200: b 210, 0x1080 + 105; 230: b 241, 0x1080 + 120; 316: b
           // 331, 0x1180 + 82.
           {"200", {ExpoGain(200)}, Gain(0x10E9, 0x10F8, 0x11D2)},
       },
       Reader::Legacy2630}}},
    {kSuite, "WindowHook", {{kPid, Started(2), {{"window", {WriteRoi(96, 52, 416, 372)}, kHook}}, Reader::Legacy2630}}},
    {kSuite, "StillSwitch", {StillSwitches(kPid, Join<Row>({kInit0, kGain100}), Join<Row>({kInit1, kGain100}))}},
    {kSuite,
     "StartUpFailures",
     {
         ChipNeverAnswers(kPid, 0x3000),
         // Loop B stops at its first failing write, and the start with it:
         // nothing follows the identifier's read.
         {kPid,
          {Open(), Size(1), FailWrites(0x0100, 2)},
          {{"start-up", {Returns(kFailed, Start(1))}, {{'Q', 0x3000, 0}}, Match::Ending}},
          Reader::Legacy2630},
     }},
});

// Rows to 2 and columns to 8; at least 192 x 32, grown away from the nearer
// edge; all zero is the whole frame.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {
                                       {kPid, 0, {0, 100, 0, 101}, {0, 100, 192, 132}},
                                       {kPid, 1, {0, 0, 0, 0}, {0, 0, 1832, 1374}},
                                       {kPid, 0, {3600, 2740, 3664, 2748}, {3472, 2716, 3664, 2748}},
                                       {kPid, 0, {101, 201, 1003, 603}, {96, 200, 1008, 604}},
                                   }}});

}  // namespace ucmos10070kpa_writes_test
}  // namespace vantrel::test::cases
