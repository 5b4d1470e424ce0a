// The writes of UCMOS05100KPD's third board (0x1346) and of UCMOS05100KPE
// (0x137B), one camera under two rows, read from their documentation apart
// from the models' code (rows as support/shutter_frame_rows.h tells):
// a colour 2592 x 1944 sensor of 16-bit addresses and values behind the
// C2630 bridge on USB 2.0 alone, read in full or reduced 2 x 2 or 4 x 4,
// skipped by default; default speed 2, exposure 70,000 us, gain 100 %. Line
// length L = f x B / 10 with f = 44, 28, 22 by speed and B by the window;
// lines = trunc(t x 191.325 / L).
#include <utility>
#include <vector>

#include "support/shutter_frame_rows.h"

namespace vantrel::test::cases {
namespace ucmos05100kpdr3_kpe_writes_test {

using namespace shutterframe;  // NOLINT: the shared rows

constexpr uint16_t kPids[] = {0x1346, 0x137B};
const char kSuite[] = "Ucmos05100kpdr3KpeWrites";

// The bridge's start list of 70 entries: its first six and last four known;
// the last four's 0x276C pulse is pulsed earlier in the list too, so the
// rows are matched from the 0x376C pulse on.
const Rows kStartList = {{'W', 0x2708, 0xF1}, {'W', 0x2709, 0xFF}, {'W', 0x270A, 2}, {'W', 0x2705, 0}, {'W', 0x2706, 3},
                         {'W', 0x276A, 0},    {'U', 0, 0},         {'W', 0x376C, 1}, {'W', 0x376C, 0}};
// 100 ms before each read of the identifier 0x0457 in register 0.
const Rows kChipRead = {{'P', 0, 100}, {'Q', 0x0000, 0}};
// The reset and 100 ms; loop P (6 pairs); loop Q (292 pairs: its first six
// and last five known).
const Rows kLists = {{'S', 0x0103, 1},      {'P', 0, 100},         {'S', 0x0300, 5},      {'S', 0x0302, 1},
                     {'S', 0x0304, 0x0303}, {'S', 0x0306, 0x785D}, {'S', 0x0308, 0x0A},   {'S', 0x030A, 1},
                     {'S', 0x301A, 0x0210}, {'S', 0x3042, 0},      {'S', 0x3044, 0x4580}, {'S', 0x30EE, 0x1136},
                     {'S', 0x3120, 1},      {'S', 0x3F2C, 0x442E}, {'U', 0, 0},           {'S', 0x3F2C, 0x442E},
                     {'S', 0x301A, 0x0210}, {'S', 0x301E, 0x001A}, {'S', 0x301A, 0x0218}, {'S', 0x3120, 5}};
const Rows kStreaming = {{'S', 0x301A, 0x021C}};

// The sensor table of 10 pairs in the hold 0x0104 = 0x0100: xs, xe, ys, ye,
// w', h', the read mode, the frame length.
struct Window {
  uint16_t xs, xe, ys, ye, ow, oh, mode, frame;
};
Rows SensorWindow(const Window& w) {
  return {{'S', 0x0104, 0x0100},  {'S', 0x0344, w.xs}, {'S', 0x0348, w.xe}, {'S', 0x0346, w.ys},
          {'S', 0x034A, w.ye},    {'S', 0x034C, w.ow}, {'S', 0x034E, w.oh}, {'S', 0x3040, w.mode},
          {'S', 0x300A, w.frame}, {'S', 0x0104, 0}};
}
Rows Line(uint16_t l) { return {{'S', 0x300C, l}}; }
Rows Lines(uint16_t n) { return {{'S', 0x3012, n}}; }
Rows Gain(uint16_t code) { return {{'S', 0x305E, code}}; }

// Format, step 2, the start list, the identifier, the lists, the window and
// the bridge's window list (k, k, w, h), the speed again (L, then the
// exposure), streaming on.
Rows Init(uint16_t w, uint16_t h, const Window& window, uint16_t k, uint16_t line, uint16_t lines) {
  return Join<Row>({Format(w, h), kStartList, kChipRead, kLists, SensorWindow(window), ChipWindow(k, k, w, h),
                    Line(line), Lines(lines), kStreaming});
}
// Full: x + 4, w + x + 11, y + 4, h + y + 11, w + 8, h + 8, 0x4041, h + 148;
// k 4. B = 2592 + 3288 = 5880; speed 2: L = 22 x 5880 / 10 = 12936;
// 13392750 / 12936 = 1035.3: 1035.
const Window kWindow0 = {4, 2603, 4, 1955, 2600, 1952, 0x4041, 2092};
const Rows kInit0 = Init(2592, 1944, kWindow0, 4, 12936, 1035);
// 2 x 2 skipped: 4, 2 x 1296 + 9, 4, 2 x 972 + 9, w + 4, h + 4, 0x40C3, h +
// 74; k 2. B 3000: L 6600; 13392750 / 6600 = 2029.2: 2029.
const Window kWindow1 = {4, 2601, 4, 1953, 1300, 976, 0x40C3, 1046};
const Rows kInit1 = Init(1296, 972, kWindow1, 2, 6600, 2029);
// 4 x 4 skipped: 4, 4 x 648 + 9, 4, 4 x 486 + 9, w + 4, h + 4, 0x41C7, h +
// 44; k 2. B 1636: L = 35992 / 10 = 3599; 13392750 / 3599 = 3721.2: 3721.
const Window kWindow2 = {4, 2601, 4, 1953, 652, 490, 0x41C7, 530};
const Rows kInit2 = Init(648, 486, kWindow2, 2, 3599, 3721);

// The hook in full with {0, 0, 320, 32}: 320 x 32 at x = 2592 - 320 = 2272,
// y 0: 2276, 2603, 4, 43, 328, 40, 0x4041, 180; k 4. B = 320 + 3288 = 3608:
// L = 79376 / 10 = 7937; 13392750 / 7937 = 1687.4: 1687. Streaming on, the
// gain, step 3.
const Rows kHook0 = Join<Row>({kStopped, Format(320, 32), kStartList, kChipRead, kLists,
                               SensorWindow({2276, 2603, 4, 43, 328, 40, 0x4041, 180}), ChipWindow(4, 4, 320, 32),
                               Line(7937), Lines(1687), kStreaming, Gain(0x2000), kStreamOn});
// At 4 x 4 with {96, 52, 416, 372}: 320 x 320 at x = 648 - 416 = 232, y 52:
// 4 x 232 + 4 = 932, 1280 + 928 + 9 = 2217, 4 x 52 + 4 = 212, 1280 + 208 + 9
// = 1497, 324, 324, 0x41C7, 364; k 2. B 1636: L 3599, 3721 lines.
const Rows kHook2 = Join<Row>({kStopped, Format(320, 320), kStartList, kChipRead, kLists,
                               SensorWindow({932, 2217, 212, 1497, 324, 324, 0x41C7, 364}), ChipWindow(2, 2, 320, 320),
                               Line(3599), Lines(3721), kStreaming, Gain(0x2000), kStreamOn});

// Each case on both rows.
std::vector<Camera> Both(const std::vector<Step>& setup, const std::vector<Check>& checks) {
  std::vector<Camera> out;
  for (uint16_t pid : kPids) out.push_back({pid, setup, checks, Reader::Legacy2630});
  return out;
}
std::vector<Camera> BothStartUps() {
  std::vector<Camera> out;
  for (uint16_t pid : kPids)
    for (auto [res, rows] : {std::pair{2, kInit2}, std::pair{1, kInit1}, std::pair{0, kInit0}})
      out.push_back(BridgeStartUp(pid, res, rows));
  return out;
}
std::vector<Camera> BothStillSwitches() {
  std::vector<Camera> out;
  for (uint16_t pid : kPids)
    out.push_back(StillSwitches(pid, Join<Row>({kInit0, Gain(0x2000)}), Join<Row>({kInit1, Gain(0x2000)})));
  return out;
}
std::vector<Camera> BothSilent() {
  std::vector<Camera> out;
  for (uint16_t pid : kPids) out.push_back(ChipNeverAnswers(pid, 0x0000));
  return out;
}

const bool kCases = AddCases({
    {kSuite, "StartUpAtEachResolution", BothStartUps()},
    {kSuite, "BinOrSkip",
     Join<Camera>({
         // Binned before the start: 0x41C7 + 0x0800 at 4 x 4.
         Both({Open(), Size(2), Mode(0)},
              {{"start-up", {Start(2)}, SensorWindow({4, 2601, 4, 1953, 652, 490, 0x49C7, 530}), Match::Within}}),
         // Binned while started at 2 x 2: written at the next start,
         // 0x40C3 + 0x0800.
         Both(Started(1), {{"bin", {Mode(0)}, {}},
                           {"start again",
                            {Stop(), Start(1)},
                            SensorWindow({4, 2601, 4, 1953, 1300, 976, 0x48C3, 1046}),
                            Match::Within}}),
     })},
    {kSuite, "Speed",
     Join<Camera>({
         // Full, B 5880: 25872, 16464, 12936, and past 2 as 2.
         Both(Started(0), {{"0", {SetSpeed(0)}, Line(25872)},
                           {"1", {SetSpeed(1)}, Line(16464)},
                           {"2", {SetSpeed(2)}, Line(12936)},
                           {"3", {SetSpeed(3)}, Line(12936)}}),
         // 2 x 2, B 3000: 13200 at speed 0, 8400 at 1; through the export the
         // exposure follows: 13392750 / 13200 = 1014.6: 1014.
         Both(Started(1), {{"0", {SetSpeed(0)}, Line(13200)},
                           {"1", {SetSpeed(1)}, Line(8400)},
                           {"export 0", {Speed(0)}, Join<Row>({Line(13200), Lines(1014)})}}),
         // 4 x 4, B 1636: 7198, 4580, 3599.
         Both(Started(2),
              {{"0", {SetSpeed(0)}, Line(7198)}, {"1", {SetSpeed(1)}, Line(4580)}, {"2", {SetSpeed(2)}, Line(3599)}}),
     })},
    {kSuite, "Exposure",
     Join<Camera>({
         // Full at speed 0 (L 25872): 2 s gives 14790.2, 14790 lines; 50 us
         // 0.37, none.
         Both(Started(0), {{"speed 0", {SetSpeed(0)}, Line(25872)},
                           {"2000000", {ExpoTime(2000000)}, Lines(14790)},
                           {"50", {ExpoTime(50)}, Lines(0)}}),
         // 4 x 4 at speed 2 (L 3599): 2 s gives 106321.2 lines, halved once
         // to 53160 with L doubled to 7198, written first; 1 ms keeps L 7198:
         // 26.6, 26 lines; the speed sets L 3599 again: 53.2, 53.
         Both(Started(2), {{"2000000", {ExpoTime(2000000)}, Join<Row>({Line(7198), Lines(53160)})},
                           {"1000", {ExpoTime(1000)}, Lines(26)},
                           {"speed", {SetSpeed(2)}, Line(3599)},
                           {"1000 again", {ExpoTime(1000)}, Lines(53)}}),
     })},
    {kSuite, "Gain",
     // Below 200: 0x2000 + trunc((x - 1) x 16.666666); 200: 0x2010; above:
     // trunc(32 x) x 128 + 16.
     Both(Started(1),
          {
              {"100", {ExpoGain(100)}, Gain(0x2000)},
              {"150", {ExpoGain(150)}, Gain(0x2008)},
              {"199", {ExpoGain(199)}, Gain(0x2010)},
              {"200", {ExpoGain(200)}, Gain(0x2010)},
              {"201", {ExpoGain(201)}, Gain(0x2010)},
              {"250", {ExpoGain(250)}, Gain(0x2810)},
              {"500", {ExpoGain(500)}, Gain(0x5010)},
          })},
    {kSuite, "WindowHook",
     Join<Camera>({
         Both(Started(0), {{"window", {WriteRoi(0, 0, 320, 32)}, kHook0}}),
         Both(Started(2), {{"window", {WriteRoi(96, 52, 416, 372)}, kHook2}}),
         // All zeros: the whole frame at offset 0.
         Both(Started(0), {{"whole",
                            {WriteRoi(0, 0, 0, 0)},
                            Join<Row>({Format(2592, 1944), kStartList, kChipRead, kLists, SensorWindow(kWindow0),
                                       ChipWindow(4, 4, 2592, 1944)}),
                            Match::Within}}),
         // A sensor that no longer answers: none of its lists follows, and the
         // stream is started again.
         Both(Started(2), {{"silent",
                            {FailWrites(0x0000, 400), WriteRoi(96, 52, 416, 372)},
                            {{'Q', 0x0000, 0}, {'I', 0, 3}},
                            Match::Ending}}),
     })},
    {kSuite, "StillSwitch", BothStillSwitches()},
    {kSuite, "StartUpFailures", BothSilent()},
});

// Rows to 2 and columns to 8; at least 320 x 32, grown away from the nearer
// edge; all zero is the whole frame.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {
                                       {0x1346, 0, {0, 0, 0, 0}, {0, 0, 2592, 1944}},
                                       {0x1346, 0, {8, 0, 16, 10}, {8, 0, 328, 32}},
                                       {0x137B, 0, {8, 0, 16, 10}, {8, 0, 328, 32}},
                                       {0x137B, 2, {600, 470, 640, 485}, {320, 454, 640, 486}},
                                       {0x1346, 1, {101, 201, 1003, 603}, {96, 200, 1008, 604}},
                                   }}});

}  // namespace ucmos05100kpdr3_kpe_writes_test
}  // namespace vantrel::test::cases
