// E3CMOS04090KPB's, UCMOS04090KPA's and UCMOS04090KPC's requests read a
// second time from their documentation, apart from the models' code (rows
// as sensor_0608_rows.h tells). UCMOS04090KPC is UCMOS04090KPA's second
// build, the same camera request for request. The same sensor in four crops: E3CMOS04090KPB
// exposes at 66 clocks a microsecond with lines by speed, crop and link and
// 0x275A = 1; UCMOS04090KPA at 49.5 with lines by speed and crop and
// 0x275A = 2; their table A differs. The default speed is 2, the default
// exposure 70,000 us, the default gain 100 %; the simulated boards are of
// revision 2 (no pause after the format, the stop reported).
#include "models_group13/sensor_0608_rows.h"

namespace vantrel::test::cases {
namespace e3cmos04090kpb_ucmos04090kpa_writes_test {

using namespace sensor0608;  // NOLINT: the sensor's rows

constexpr uint16_t kKpb = 0x1499, kKpbUsb2 = 0x149A, kKpa = 0x1475, kKpc = 0x1476;
const char kSuite[] = "Bridge0608Writes";

Rows TableA(std::initializer_list<uint16_t> values) {
  static const uint16_t kRegs[] = {0x300C, 0x300D, 0x314C, 0x314D, 0x315A, 0x3168, 0x316A, 0x319E, 0x3A18,
                                   0x3A19, 0x3A1A, 0x3A1B, 0x3A1C, 0x3A1D, 0x3A1E, 0x3A1F, 0x3A20, 0x3A21,
                                   0x3A22, 0x3A23, 0x3A24, 0x3A25, 0x3A26, 0x3A27, 0x3A28, 0x3A29};
  Rows out;
  size_t i = 0;
  for (uint16_t v : values) out.push_back({'S', kRegs[i++], v});
  return out;
}
// Table A of each camera, 26 pairs.
const Rows kAKpb = TableA({0x42, 0x2E, 0x08, 0x01, 0x06, 0x8F, 0x7E, 0x02, 0x7F, 0x00, 0x37, 0x00, 0x37,
                           0x00, 0xF7, 0x00, 0x3F, 0x00, 0x6F, 0x00, 0x3F, 0x00, 0x5F, 0x00, 0x2F, 0x00});
const Rows kAKpa = TableA({0x3B, 0x2A, 0xC6, 0x00, 0x02, 0xA0, 0x7E, 0x01, 0x8F, 0x00, 0x4F, 0x00, 0x47,
                           0x00, 0x37, 0x01, 0x4F, 0x00, 0x87, 0x00, 0x4F, 0x00, 0x7F, 0x00, 0x3F, 0x00});

Camera On(uint16_t pid, int64_t res, std::vector<Check> checks) {
  return {pid, Started(res), std::move(checks), Reader::Legacy2630};
}
Camera StartAt(uint16_t pid, int64_t res, Rows rows) { return BridgeStartUp(pid, res, std::move(rows)); }

// E3CMOS04090KPB on USB 3 at resolution 0, 2688 x 1520: window start 36,
// 60, end 60 + 1520 + 24 = 1604 (the most), no shield (60 < 110); L 1500:
// floor(70000 x 66 / 1500 + 0.5) = 3080 lines, not below V0 - 3 = 1647:
// S 3, V 3083.
const Rows kKpbInit0 = Init(kAKpb, 1, 2688, 1520, 36, 60, 1500, 3, 3083);
// Its USB 2.0 row at resolution 3, 1344 x 760: start 708, 440 (shield 18,
// 100), end 440 + 760 + 24 = 1224; L 2468: floor(1871.96 + 0.5) = 1872,
// V0 = 890: S 3, V 1875.
const Rows kKpbUsb2Init3 = Init(kAKpb, 1, 1344, 760, 708, 440, 2468, 3, 1875);
// UCMOS04090KPA at resolution 1, 2040 x 1520: start 360, 60, end 1604; L
// 2700: floor(70000 x 49.5 / 2700 + 0.5) = floor(1283.83) = 1283 lines,
// below 1647: V 1650, S 1650 - 1283 = 367.
const Rows kKpaInit1 = Init(kAKpa, 2, 2040, 1520, 360, 60, 2700, 367, 1650);
// UCMOS04090KPA at resolution 2, 1512 x 1512: start 624, 64, end 64 + 1512
// + 24 = 1600; L 2200: floor(1575 + 0.5) = 1575 lines, V0 = 1642, 1575 <
// 1639: V 1642, S 67.
const Rows kKpaInit2 = Init(kAKpa, 2, 1512, 1512, 624, 64, 2200, 67, 1642);
// UCMOS04090KPA at resolution 3: start 708, 440, end 1224; L 1800: floor(1925
// + 0.5) = 1925 lines, V0 = 890: S 3, V 1928.
const Rows kKpaInit3 = Init(kAKpa, 2, 1344, 760, 708, 440, 1800, 3, 1928);

// UCMOS04090KPA at resolution 3 (H 760, L 1800): lines = floor(t x 0.0275
// + 0.5), 0 counted as 1; below V0 - 3 = 887 lines V = 890 and S = 890 -
// lines, from 887 on S = 3 and V = lines + 3, at most 0xFFFFF.
std::vector<Check> Exposures() {
  const struct {
    uint32_t t, s, v;
  } kRows[] = {
      {0, 889, 890},           // 0 lines: 1
      {200, 884, 890},         // 5.5 + 0.5: 6
      {32218, 4, 890},         // 885.995: 886
      {32255, 3, 890},         // 887.0125: 887, the frame's own length
      {32291, 3, 891},         // 888.0025: 888
      {2000000, 3, 55003},     // 55,000 lines: V 0xD6DB
      {40000000, 3, 0xFFFFF},  // 1,100,000 lines, past 0xFFFFC
  };
  std::vector<Check> out;
  for (const auto& r : kRows) out.push_back({"exposure", {ExpoTime(r.t)}, Shutter(r.s, r.v)});
  return out;
}

// code = trunc(log10(g / 100) x 66.67): 0, 20, 66, 98, 113.
std::vector<Check> Gains() {
  const struct { uint16_t g, code; } kRows[] = {{100, 0}, {200, 20}, {1000, 66}, {3000, 98}, {5000, 113}};
  std::vector<Check> out;
  for (const auto& r : kRows) out.push_back({"gain", {ExpoGain(r.g)}, Gain(r.code)});
  return out;
}

Camera Speeds(uint16_t pid, int64_t res, std::initializer_list<std::pair<int64_t, uint16_t>> rows) {
  Camera c = On(pid, res, {});
  for (const auto& r : rows) c.checks.push_back({"speed", {SetSpeed(r.first)}, Line(r.second)});
  return c;
}

// E3CMOS04090KPB at resolution 3, the window {240, 100, 720, 420}: 480 x
// 320, x offset 1344 - 720 = 624, y 100: start 624 + 708 = 1332, 100 + 440 =
// 540 (shielded), end 540 + 320 + 24 = 884; L 696: floor(6637.93 + 0.5) =
// 6638 lines, V0 = 450: S 3, V 6641; then standby off without the 20 ms,
// the gain (100: code 0), step 3.
const Rows kKpbHook = Join<Row>({kStopped, HookLists(kAKpb, 1, 480, 320), Window(480, 320, 1332, 540), Line(696),
                                 Shutter(3, 6641), kStandbyOff, kGain100, kStreamOn});

const bool kCases = AddCases({
    {kSuite,
     "StartUp",
     {StartAt(kKpb, 0, kKpbInit0), StartAt(kKpbUsb2, 3, kKpbUsb2Init3), StartAt(kKpa, 1, kKpaInit1),
      StartAt(kKpc, 1, kKpaInit1), StartAt(kKpc, 3, kKpaInit3)}},
    {kSuite,
     "SecondBuild",
     {
         // UCMOS04090KPC at resolution 0: speed 0 gives 7200, and 100,000 us
         // at it floor(687.5 + 0.5) = 688 lines, below 1520 + 130 - 3: V
         // 1650, S 962. A gain of 200: trunc(0.30103 x 66.67) = 20.
         On(kKpc, 0,
            {{"speed 0 then exposure", {SetSpeed(0), ExpoTime(100000)}, Join<Row>({Line(7200), Shutter(962, 1650)})},
             {"gain", {ExpoGain(200)}, Gain(20)}}),
         // Speed 0 at resolution 3 is 3600, as speed 2 at resolution 0.
         Speeds(kKpc, 3, {{0, 3600}}),
         Speeds(kKpc, 0, {{2, 3600}}),
         ChipNeverAnswers(kKpc, 0x3429),
     }},
    {kSuite, "Exposure", {On(kKpa, 3, Exposures())}},
    {kSuite, "Gain", {On(kKpb, 3, Gains())}},
    {kSuite,
     "SpeedByLinkAndCrop",
     {
         // USB 3 at resolution 0: 3000, 2250, 1500; past 2 the speed-2 row.
         Speeds(kKpb, 0, {{0, 3000}, {1, 2250}, {2, 1500}, {5, 1500}}),
         // USB 2.0 at resolution 1: 7300, 5474, 3650.
         Speeds(kKpbUsb2, 1, {{0, 7300}, {1, 5474}, {2, 3650}}),
         // UCMOS04090KPA, one set whatever the link: 4400, 3300, 2200 at
         // resolution 2; 3600, 2700, 1800 at 3.
         Speeds(kKpa, 2, {{0, 4400}, {1, 3300}, {9, 2200}}),
         Speeds(kKpa, 3, {{0, 3600}, {1, 2700}, {2, 1800}}),
         // The speed writes its line alone; the exposure that follows
         // counts on it: at 3600, floor(962.5 + 0.5) = 963 lines, past
         // 887: S 3, V 966.
         On(kKpa, 3,
            {{"speed then exposure", {SetSpeed(0), ExpoTime(70000)}, Join<Row>({Line(3600), Shutter(3, 966)})}}),
     }},
    {kSuite,
     "ConversionGain",
     {On(kKpa, 3,
         {{"on", {ConversionGain(1)}, {{'S', 0x3019, 1}}}, {"off", {ConversionGain(0)}, {{'S', 0x3019, 0}}}})}},
    {kSuite,
     "WindowHook",
     {
         On(kKpb, 3, {{"window", {WriteRoi(240, 100, 720, 420)}, kKpbHook}}),
         // All zeros: the whole 1344 x 760 at offset 0 (start 708, 440).
         On(kKpb, 3,
            {{"whole",
              {WriteRoi(0, 0, 0, 0)},
              Join<Row>({HookLists(kAKpb, 1, 1344, 760), Window(1344, 760, 708, 440)}),
              Match::Within}}),
         // UCMOS04090KPA at resolution 0, {2352, 0, 2688, 100}: 336 x 100
         // at x 0: start 36, 60 (no shield), end 184; its own chip program.
         On(kKpa, 0,
            {{"window",
              {WriteRoi(2352, 0, 2688, 100)},
              Join<Row>({HookLists(kAKpa, 2, 336, 100), Window(336, 100, 36, 60)}),
              Match::Within}}),
     }},
    {kSuite,
     "StillSwitch",
     {On(kKpa, 3,
         {
             // Into the still at resolution 2 and back to the preview's 3:
             // step 4, the start-up there, the gain, step 3.
             {"into the still", {StillResolution(2, 1, 0)}, Join<Row>({kStopped, kKpaInit2, kGain100, kStreamOn})},
             {"back", {StillResolution(2, 0, 0)}, Join<Row>({kStopped, kKpaInit3, kGain100, kStreamOn})},
         })}},
    {kSuite,
     "StartUpFailures",
     {
         // The identifier never reads 0x0608: 0x8007001F after 2 s, nothing
         // after the last read.
         ChipNeverAnswers(kKpb, 0x3429),
         // A failing bridge write ends the start-up at once.
         {kKpa,
          {Open(), Size(3), FailWrites(0x2708, 2)},
          {{"start-up", {Returns(kTimeout, Start(3))}, Format(1344, 760), Match::Ending}},
          Reader::Legacy2630},
         // A failing write of table C ends it with that result.
         {kKpa,
          {Open(), Size(3), FailWrites(0x3302, 2)},
          {{"start-up", {Returns(kTimeout, Start(3))}, kTableB, Match::Ending}},
          Reader::Legacy2630},
         // The wake's results are not looked at.
         {kKpa,
          {Open(), Size(3), FailWrites(0x3002, 2)},
          {{"start-up", {Start(3)}, Join<Row>({{{'Q', 0x3429, 0}, {'S', 0x3000, 1}}, kAKpa}), Match::Within}},
          Reader::Legacy2630},
         // Table D stops at its first failing write, unreported: the window
         // follows table C.
         {kKpa,
          {Open(), Size(3), FailWrites(0x3018, 2)},
          {{"start-up", {Start(3)}, {{'S', 0x3A01, 0x01}, {'S', 0x3019, 0x01}, {'S', 0x302C, 0xC4}}, Match::Within}},
          Reader::Legacy2630},
     }},
});

// Rows to 2, columns to 24, at least 320 x 32, grown away from the nearer
// edge; all zeros the whole crop.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {
                                       {kKpb, 0, {0, 0, 0, 0}, {0, 0, 2688, 1520}},
                                       {kKpa, 2, {0, 0, 0, 0}, {0, 0, 1512, 1512}},
                                       // Top 5 to 4, left 10 to 0, right 100 to 120; then 320 wide and
                                       // 32 high from the left and top.
                                       {kKpb, 0, {10, 5, 100, 20}, {0, 4, 320, 36}},
                                       // Near the far corner: left 2592, then 2688 - 320; top 1510 - 32.
                                       {kKpb, 0, {2600, 1500, 2688, 1510}, {2368, 1478, 2688, 1510}},
                                       // Odd rows outwards, right 1000 up to 1008.
                                       {kKpa, 0, {48, 11, 1000, 101}, {48, 10, 1008, 102}},
                                       // Left and right both 0: 320 wide from the left.
                                       {kKpa, 3, {0, 100, 0, 400}, {0, 100, 320, 400}},
                                   }}});

}  // namespace e3cmos04090kpb_ucmos04090kpa_writes_test
}  // namespace vantrel::test::cases
