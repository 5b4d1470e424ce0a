// The writes of UCMOS03100KPE's second board (0x1235), read from its
// documentation apart from the model's code: a 2048 x 1536 sensor of 16-bit
// registers at 8-bit addresses behind the C2630 bridge on USB 2.0 alone,
// read in full or reduced 2 x 2 or 3 x 3; default speed 5, exposure 94,000
// us, gain 100 %. The line L = e + max(d, HB + W + b) with (b, d, e) = (38,
// 316, 331), (22, 632, 673), (14, 948, 999) by resolution and W the window's
// width and 9 (full) or 4; n = (t x c + L / 2) / L with c = 12 at speed 0,
// 24 at 1 and 2, 48 beyond.
#include "models_group19/bridge_list_rows.h"

namespace vantrel::test::cases {
namespace ucmos03100kper2_writes_test {

using namespace shutterframe;  // NOLINT: the shared rows
using namespace bridgelist;    // NOLINT: the shared rows

constexpr uint16_t kPid = 0x1235;
const char kSuite[] = "Ucmos03100kper2Writes";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001F);

// The identifier: byte 0 of register 0 is 0x16.
const Rows kChipRead = {{'Q', 0x0000, 0}};
// Loop D, 9 entries.
const Rows kLoopD = {S(0x0A, 0x8000), S(0x0D, 1),      P(10),         S(0x0D, 0), P(10),
                     S(0x20, 0),      S(0x1E, 0x8040), S(0x4E, 0x30), S(0x49, 0)};
// The speed: P in 0x0A, HB in 0x05, VB in 0x06.
Rows Timing(uint16_t p, uint16_t hb, uint16_t vb) { return {S(0x0A, p), S(0x05, hb), S(0x06, vb)}; }
// Speed 5: 0x8000, 100 and 25 at every resolution.
const Rows kSpeed5 = Timing(0x8000, 100, 25);
// The sensor table of 6 pairs.
Rows SensorWindow(uint16_t rowStart, uint16_t columnStart, uint16_t rows, uint16_t columns, uint16_t a) {
  return {S(0x01, rowStart), S(0x02, columnStart), S(0x03, rows), S(0x04, columns), S(0x22, a), S(0x23, a)};
}
// G0 w, G1 = G3, G2 h, G4 L, G5 L - W, G6, G7 VB, 100, 160, 176, 22000,
// 22016; the high parts cut.
Rows Record(uint16_t w, uint16_t h, uint16_t corner, uint16_t line, uint16_t g5, uint16_t g6, uint16_t vb) {
  return GeometryRows({{w, corner, h, corner, line, g5, g6, vb, 100, 160, 176, 22000, 22016}}, true);
}
Rows Lines(uint16_t n) { return {S(0x09, n)}; }
// 100 %: x = 15, 0x100 + 15 in all four.
const Rows kGain100 = {S(0x2B, 0x10F), S(0x2C, 0x10F), S(0x2D, 0x10F), S(0x2E, 0x10F)};

Rows Init(uint16_t w, uint16_t h, const Rows& window) {
  return Join<Row>({Format(w, h), StartList(0), kChipRead, kLoopD, window});
}
// Full: W 2057; L 331 + max(316, 100 + 2057 + 38) = 2526; 16, 27, 1536 +
// 8, 2056, a 0; record at 4, G5 2526 - 2057 = 469, G6 25 + 1536 + 9, VB
// 25; (4512000 + 1263) / 2526 = 1786.8: 1786.
const Rows kWindow0 =
    Join<Row>({kSpeed5, SensorWindow(16, 27, 1544, 2056, 0), Record(2048, 1536, 4, 2526, 469, 1570, 25), Lines(1786)});
const Rows kInit0 = Init(2048, 1536, kWindow0);
// 2 x 2: W 1028; L 673 + max(632, 1150) = 1823; 16, 28, 1536 + 7, 2056 -
// 1, a 0x11; record at 2, G5 795, G6 25 + 768 + 4; (4512000 + 911) / 1823 =
// 2475.5: 2475.
const Rows kWindow1 =
    Join<Row>({kSpeed5, SensorWindow(16, 28, 1543, 2055, 0x11), Record(1024, 768, 2, 1823, 795, 797, 25), Lines(2475)});
const Rows kInit1 = Init(1024, 768, kWindow1);
// 3 x 3: W 684; L 999 + max(948, 798) = 1947; 18, 30, 1530 + 11, 2052 - 1,
// a 0x22; record at 2, G5 1263 (its high part 4 cut to 0), G6 539;
// (4512000 + 973) / 1947 = 2317.9: 2317.
const Rows kInit2 = Init(680, 510,
                         Join<Row>({kSpeed5, SensorWindow(18, 30, 1541, 2051, 0x22),
                                    Record(680, 510, 2, 1947, 1263, 539, 25), Lines(2317)}));

// The hook at 2 x 2 with {10, 20, 330, 260}: 320 x 240 at (10, 20); W 324;
// L 673 + max(632, 446) = 1305; 56, 48, 480 + 7, 648 - 1; G5 981, G6 25 +
// 240 + 4; (4512000 + 652) / 1305 = 3457.97: 3457; the gain, step 3.
const Rows kHook = Join<Row>({kStopped,
                              {P(50)},
                              Format(320, 240),
                              StartList(0),
                              kLoopD,
                              kSpeed5,
                              SensorWindow(56, 48, 487, 647, 0x11),
                              Record(320, 240, 2, 1305, 981, 269, 25),
                              Lines(3457),
                              kGain100,
                              kStreamOn});
// The same window's hook in full at speed 0: 0x8002, HB 899, VB 100; W
// 2057, L 331 + max(316, 2994) = 3325; G5 1268, G6 100 + 1536 + 9; c 12:
// (1128000 + 1662) / 3325 = 339.7: 339.
const Rows kHookSpeed0 = Join<Row>({kStopped,
                                    {P(50)},
                                    Format(2048, 1536),
                                    StartList(0),
                                    kLoopD,
                                    Timing(0x8002, 899, 100),
                                    SensorWindow(16, 27, 1544, 2056, 0),
                                    Record(2048, 1536, 4, 3325, 1268, 1645, 100),
                                    Lines(339),
                                    kGain100,
                                    kStreamOn});

const bool kCases = AddCases({
    {kSuite,
     "StartUpAtEachResolution",
     {BridgeStartUp(kPid, 2, kInit2), BridgeStartUp(kPid, 1, kInit1), BridgeStartUp(kPid, 0, kInit0)}},
    {kSuite,
     "Speed",
     {{kPid,
       Started(0),
       {
           // The speed waits for the next window.
           {"speed 0", {Speed(0), Clear(), WriteRoi(0, 0, 0, 0)}, kHookSpeed0},
           // The model's own speed writes the stored one's timing, whatever
           // it is given: speed 0's in full.
           {"stored", {SetSpeed(3)}, Timing(0x8002, 899, 100)},
       },
       Reader::Legacy2630}}},
    {kSuite,
     "Exposure",
     {{kPid,
       Started(1),
       {// L 1823, c 48: (480000 + 911) / 1823 = 263.8: 263.
        {"10 ms", {ExpoTime(10000)}, Lines(263)},
        // (96000000 + 911) / 1823 = 52660.9: 52660.
        {"2 s", {ExpoTime(2000000)}, Lines(52660)}},
       Reader::Legacy2630}}},
    {kSuite,
     "Gain",
     {{kPid,
       Started(1),
       {{"100", {ExpoGain(100)}, kGain100},
        // 420: x 63; 427: x 64, 64 / 2 + 64 = 96; 500: x 75, 101.
        {"420", {ExpoGain(420)}, {S(0x2B, 0x13F), S(0x2C, 0x13F), S(0x2D, 0x13F), S(0x2E, 0x13F)}},
        {"427", {ExpoGain(427)}, {S(0x2B, 0x160), S(0x2C, 0x160), S(0x2D, 0x160), S(0x2E, 0x160)}},
        {"500", {ExpoGain(500)}, {S(0x2B, 0x165), S(0x2C, 0x165), S(0x2D, 0x165), S(0x2E, 0x165)}}},
       Reader::Legacy2630}}},
    {kSuite, "WindowHook", {{kPid, Started(1), {{"window", {WriteRoi(10, 20, 330, 260)}, kHook}}, Reader::Legacy2630}}},
    {kSuite, "StillSwitch", {StillSwitches(kPid, Join<Row>({kInit0, kGain100}), Join<Row>({kInit1, kGain100}))}},
    {kSuite,
     "StartUpFailures",
     {
         ChipNeverAnswers(kPid, 0x0000),
         // Loop D stops at its first failing write, and the start with it.
         {kPid,
          {Open(), Size(1), FailWrites(0x0A, 2)},
          {{"start-up", {Returns(kFailed, Start(1))}, {{'Q', 0x0000, 0}}, Match::Ending}},
          Reader::Legacy2630},
     }},
});

// Rows to 2 and columns to 8, nothing more: all zero stays so.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {
                                       {kPid, 0, {101, 201, 1003, 603}, {96, 200, 1008, 604}},
                                       {kPid, 1, {0, 0, 0, 0}, {0, 0, 0, 0}},
                                       {kPid, 1, {0, 100, 0, 101}, {0, 100, 0, 102}},
                                   }}});

}  // namespace ucmos03100kper2_writes_test
}  // namespace vantrel::test::cases
