// E3CMOS04090KPA's requests read a second time from its documentation,
// apart from the model's code (rows as shutter_frame_rows.h tells). Four
// crops of a 2688-pixel-wide sensor at 66 MHz; the default speed is 2 and
// the default exposure 70,000 us; window height H and line L as each case
// says; frame V = H + 130 with margin 3.
#include "support/shutter_frame_rows.h"

namespace vantrel::test::cases {
namespace e3cmos04090kpa_writes_test {

using namespace shutterframe;  // NOLINT: the shared rows

constexpr uint16_t kPid = 0x149B, kPidUsb2 = 0x149C;
const char kSuite[] = "E3cmos04090kpaWrites";

const Rows kChipRead = {{'P', 0, 100}, {'Q', 0x3429, 0}};
// List A, the sensor's clocks (26 pairs).
const Rows kClock = {{'S', 0x300C, 0x42}, {'S', 0x300D, 0x2E}, {'S', 0x314C, 0x08}, {'S', 0x314D, 0x01},
                     {'S', 0x315A, 0x06}, {'S', 0x3168, 0x8F}, {'S', 0x316A, 0x7E}, {'S', 0x319E, 0x02},
                     {'S', 0x3A18, 0x7F}, {'S', 0x3A19, 0x00}, {'S', 0x3A1A, 0x37}, {'S', 0x3A1B, 0x00},
                     {'S', 0x3A1C, 0x37}, {'S', 0x3A1D, 0x00}, {'S', 0x3A1E, 0xF7}, {'S', 0x3A1F, 0x00},
                     {'S', 0x3A20, 0x3F}, {'S', 0x3A21, 0x00}, {'S', 0x3A22, 0x6F}, {'S', 0x3A23, 0x00},
                     {'S', 0x3A24, 0x3F}, {'S', 0x3A25, 0x00}, {'S', 0x3A26, 0x5F}, {'S', 0x3A27, 0x00},
                     {'S', 0x3A28, 0x2F}, {'S', 0x3A29, 0x00}};
// List B (78 pairs, 71 of them unknown).
const Rows kAnalogue = {{'S', 0x30BE, 0x5E}, {'S', 0x30BF, 0x06}, {'S', 0x31A1, 0x00}, {'S', 0x31D4, 0x30},
                        {'U', 0, 0},         {'S', 0x3798, 0xBF}, {'S', 0x3798, 0x07}, {'S', 0x37B0, 0x37}};
// List C (10 pairs), conversion gain on at its end.
const Rows kCommon = {{'S', 0x3302, 0x00}, {'S', 0x3303, 0x00}, {'S', 0x304C, 0x14}, {'S', 0x304E, 0x01},
                      {'S', 0x304F, 0x00}, {'S', 0x3050, 0x00}, {'S', 0x31A0, 0x2A}, {'S', 0x31A1, 0x00},
                      {'S', 0x3A01, 0x01}, {'S', 0x3019, 0x01}};
// List D (21 pairs).
const Rows kMode = {{'S', 0x3018, 0x04}, {'S', 0x319D, 0x00}, {'S', 0x3078, 0x01}, {'S', 0x3079, 0x00},
                    {'S', 0x307A, 0x00}, {'S', 0x307B, 0x00}, {'S', 0x3080, 0x01}, {'S', 0x3081, 0x00},
                    {'S', 0x3082, 0x00}, {'S', 0x3083, 0x00}, {'S', 0x30A4, 0x00}, {'S', 0x30A5, 0x00},
                    {'S', 0x30A6, 0x00}, {'S', 0x30A7, 0x00}, {'S', 0x30AD, 0x02}, {'S', 0x30B6, 0x00},
                    {'S', 0x30B7, 0x00}, {'S', 0x3112, 0x02}, {'S', 0x3113, 0x00}, {'S', 0x3116, 0x02},
                    {'S', 0x3117, 0x00}};
// The window hook's end, then list E: the same with 20 ms after it.
const Rows kStandbyOff = {{'S', 0x3000, 0x00}, {'P', 0, 30}, {'S', 0x3002, 0x00}, {'S', 0x37B0, 0x36}};
const Rows kListE = Join<Row>({kStandbyOff, {{'P', 0, 20}}});

// The start-up at a resolution of w x h: format, step 2, the 2630 program
// (0x275A = 1), the identifier, wake, lists A to D, the window at offset 0
// (sensor list, chip group at 12, 30), the speed's line and the default
// exposure again, list E.
Rows Init(uint16_t w, uint16_t h, const SensorWindow& window, uint16_t line, uint32_t s, uint32_t f) {
  return Join<Row>({Format(w, h), ChipProgram(1), kChipRead, kWake, kClock, kAnalogue, kCommon, kMode,
                    SensorWindowRows(window), ChipWindow(12, 30, w, h), Line(line), Shutter(s, f), kListE});
}
// Resolution 0, 2688 x 1520: xs 36, ys 60, E = 60 + 1520 + 24 = 1604 (the
// most), P = Q = 0 (ys below 110); L 1500: trunc(70000 x 66 / 1500 + 0.5)
// = 3080 lines, not below V - 3 = 1647: S 3, F 3083.
const Rows kInit0 = Init(2688, 1520, {36, 2712, 1538, 60, 1538, 0, 0, 1604}, 1500, 3, 3083);
// Resolution 2, 1512 x 1512: xs 624, ys 64, E = 64 + 1512 + 24 = 1600; L
// 848: trunc(5448.1 + 0.5) = 5448 lines, V = 1642: S 3, F 5451.
const Rows kInit2 = Init(1512, 1512, {624, 1536, 1530, 64, 1530, 0, 0, 1600}, 848, 3, 5451);
// Resolution 3, 1344 x 760: xs 708, ys 440 (P 18, Q 100), E = 440 + 760 +
// 24 = 1224; L 696: trunc(6637.9 + 0.5) = 6638 lines, V = 890: S 3, F 6641.
const Rows kInit3 = Init(1344, 760, {708, 1368, 778, 440, 778, 18, 100, 1224}, 696, 3, 6641);

Camera StartAt(int64_t res, Rows rows, std::vector<Check> more = {}) {
  Camera c = StartUp(kPid, std::move(rows), res);
  c.reader = Reader::Legacy2630;
  for (Check& check : more) c.checks.push_back(std::move(check));
  return c;
}

// Exposures at resolution 0 (H 1520, L 1500): lines = trunc(t x 0.044 +
// 0.5); below 1647 lines F = 1650 and S = 1650 - lines, from 1647 on S = 3
// and F = lines + 3, at most 0xFFFFF.
std::vector<Check> Exposures() {
  const struct {
    uint32_t t, s, f;
  } kRows[] = {
      {0, 1649, 1650},         // 0 lines count as 1
      {200, 1641, 1650},       // 9
      {37409, 4, 1650},        // 1645.996: 1646
      {37432, 3, 1650},        // 1647.008: 1647
      {37455, 3, 1651},        // 1648
      {2000000, 3, 88003},     // 88000: F 0x157C3, its top bits in 0x3032
      {30000000, 3, 0xFFFFF},  // 1,320,000 lines: past 0xFFFFC the frame is the most
  };
  std::vector<Check> out;
  for (const auto& r : kRows) out.push_back({"exposure", {ExpoTime(r.t)}, Shutter(r.s, r.f)});
  return out;
}

Camera Speeds(uint16_t pid, std::initializer_list<std::pair<int64_t, uint16_t>> rows) {
  Camera c{pid, Started(3), {}, Reader::Legacy2630};
  for (const auto& r : rows) c.checks.push_back({"speed", {SetSpeed(r.first)}, Line(r.second)});
  return c;
}

// The window {240, 100, 720, 420} at resolution 3: 480 x 320, x offset
// 1344 - 720 = 624, y offset 100: xs 624 + 708 = 1332, ys 540, E = 540 +
// 320 + 24 = 884; V = 450: 6638 lines give S 3, F 6641. No identifier
// wait; lists C and D, 5 ms, the window, the end of list E without its
// pause, the gain (100: code 0), step 3.
// The hook's rows from the format of a w x h window to its lists and the
// 5 ms after them.
Rows HookLists(uint16_t w, uint16_t h) {
  return Join<Row>({Format(w, h), ChipProgram(1), kWake, kClock, kAnalogue, kCommon, kMode, {{'P', 0, 5}}});
}
const Rows kWindowHook =
    Join<Row>({kStopped, HookLists(480, 320), SensorWindowRows({1332, 504, 338, 540, 338, 18, 100, 884}),
               ChipWindow(12, 30, 480, 320), Line(696), Shutter(3, 6641), kStandbyOff, kGain100, kStreamOn});

Camera Window(std::vector<Step> steps, Rows rows, Match match = Match::Whole) {
  return {kPid, Started(3), {{"window", std::move(steps), std::move(rows), match}}, Reader::Legacy2630};
}

const bool kCases = AddCases({
    {kSuite, "StartUpAndExposure", {StartAt(0, kInit0, Exposures())}},
    {kSuite, "StartUpAtTheSmallestCrop", {StartAt(3, kInit3)}},
    {kSuite,
     "SpeedByLink",
     {
         // USB 3 at resolution 3: 1392, 1044, 696; past 2 the speed-2 column.
         Speeds(kPid, {{0, 1392}, {1, 1044}, {7, 696}}),
         // USB 2.0: 4936, 3702, 2468.
         Speeds(kPidUsb2, {{0, 4936}, {1, 3702}, {2, 2468}}),
         // The line the speed keeps is the next exposure's: at 1392,
         // trunc(3318.97 + 0.5) = 3319 lines, F = 3322.
         {kPid,
          Started(3),
          {{"speed and exposure", {SetSpeed(0), ExpoTime(70000)}, Join<Row>({Line(1392), Shutter(3, 3322)})}},
          Reader::Legacy2630},
     }},
    {kSuite,
     "Gain",
     {{kPid,
       Started(3),
       {
           // trunc(log10(g / 100) x 66.67): 0, 20, 66, 98, 113.
           {"100", {ExpoGain(100)}, Gain(0)},
           {"200", {ExpoGain(200)}, Gain(20)},
           {"1000", {ExpoGain(1000)}, Gain(66)},
           {"3000", {ExpoGain(3000)}, Gain(98)},
           {"5000", {ExpoGain(5000)}, Gain(113)},
       },
       Reader::Legacy2630}}},
    {kSuite,
     "ConversionGain",
     {{kPid,
       Started(3),
       {
           {"on", {ConversionGain(1)}, {{'S', 0x3019, 1}}},
           {"off", {ConversionGain(0)}, {{'S', 0x3019, 0}}},
           // Only the mode's low byte counts.
           {"0x100", {ConversionGain(0x100)}, {{'S', 0x3019, 0}}},
       },
       Reader::Legacy2630}}},
    {kSuite,
     "WindowHook",
     {
         Window({WriteRoi(240, 100, 720, 420)}, kWindowHook),
         // It reads no identifier, so a sensor that does not answer is
         // reprogrammed all the same.
         Window({FailWrites(0x3429, 100), WriteRoi(240, 100, 720, 420)}, kWindowHook),
         // All zeros: the whole 1344 x 760 at offset 0.
         Window({WriteRoi(0, 0, 0, 0)},
                Join<Row>({HookLists(1344, 760), SensorWindowRows({708, 1368, 778, 440, 778, 18, 100, 1224})}),
                Match::Within),
     }},
    {kSuite,
     "StillSwitch",
     {{kPid,
       Started(3),
       {
           // Into the still at resolution 2 and back to the preview's 3: step
           // 4, the start-up there, the gain, step 3.
           {"into the still", {StillResolution(2, 1, 0)}, Join<Row>({kStopped, kInit2, kGain100, kStreamOn})},
           {"back", {StillResolution(2, 0, 0)}, Join<Row>({kStopped, kInit3, kGain100, kStreamOn})},
       },
       Reader::Legacy2630}}},
    {kSuite,
     "StartUpFailures",
     {
         // The identifier never reads: 0x8007001F after 2 s, nothing after
         // the last read.
         {kPid,
          {Open(), Size(3), FailWrites(0x3429, 100)},
          {{"start-up", {Returns(kTimeout, Start(3))}, {{'Q', 0x3429, 0}}, Match::Ending}},
          Reader::Legacy2630},
         // A failing write of list A ends the start-up with its result.
         {kPid,
          {Open(), Size(3), FailWrites(0x300C, 2)},
          {{"start-up", {Returns(kTimeout, Start(3))}, Join<Row>({{{'Q', 0x3429, 0}}, kWake}), Match::Ending}},
          Reader::Legacy2630},
         // The wake's results are not looked at.
         {kPid,
          {Open(), Size(3), FailWrites(0x3002, 2)},
          {{"start-up", {Start(3)}, Join<Row>({{{'Q', 0x3429, 0}, {'S', 0x3000, 1}}, kClock}), Match::Within}},
          Reader::Legacy2630},
         // List D stops at its first failing write, unreported: the window
         // follows list C.
         {kPid,
          {Open(), Size(3), FailWrites(0x3018, 2)},
          {{"start-up", {Start(3)}, {{'S', 0x3A01, 0x01}, {'S', 0x3019, 0x01}, {'S', 0x302C, 0xC4}}, Match::Within}},
          Reader::Legacy2630},
     }},
});

// Rows to 2, columns to 24, at least 320 x 32, grown away from the nearer
// edge.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {
                                       {kPid, 0, {0, 0, 0, 0}, {0, 0, 2688, 1520}},
                                       {kPid, 3, {0, 0, 0, 0}, {0, 0, 1344, 760}},
                                       // Right 100 to 120; 120 wide is too narrow: right = 0 + 320.
                                       {kPid, 0, {0, 10, 100, 110}, {0, 10, 320, 110}},
                                       {kPid, 0, {48, 11, 1000, 101}, {48, 10, 1008, 102}},
                                       // Near the far corner it grows left and up.
                                       {kPid, 0, {2600, 1500, 2688, 1510}, {2368, 1478, 2688, 1510}},
                                   }}});

}  // namespace e3cmos04090kpa_writes_test
}  // namespace vantrel::test::cases
