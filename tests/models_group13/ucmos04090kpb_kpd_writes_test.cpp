// UCMOS04090KPB's and UCMOS04090KPD's requests read a second time from
// their documentation, apart from the models' code (rows as
// sensor_0608_rows.h tells). One 2688 x 1520 sensor of identifier 0x3308
// (in 0x3CBC) behind the 2630 chip, read in full or in the half-size mode
// whose sensor window, offsets and frame are twice the output; the
// conversion gain scales the gain by 3.24 and lives in 0x3030.
// UCMOS04090KPB has a black level in 0x30DC/0x30DD; UCMOS04090KPD writes 0
// there in its table F and has none. The default speed is 2, the default
// exposure 70,000 us, the default gain 100 %; the simulated boards are of
// revision 2.
#include "models_group13/sensor_0608_rows.h"

namespace vantrel::test::cases {
namespace ucmos04090kpb_kpd_writes_test {

using namespace sensor0608;  // NOLINT: the family's rows

constexpr uint16_t kKpb = 0x14E3, kKpd = 0x1524;
const char kSuite[] = "Bridge3308Writes";

Row S(uint16_t reg, uint16_t v) { return {'S', reg, v}; }
// A value low byte first over two sensor registers.
Rows Pair(uint16_t reg, uint32_t v) {
  return {S(reg, uint16_t(v & 0xFF)), S(uint16_t(reg + 1), uint16_t(v >> 8 & 0xFF))};
}
const Row kHoldOn = S(0x3001, 1), kHoldOff = S(0x3001, 0);

// Table E, 128 pairs, 0x3148 to 0x4E33.
const Rows kTableE = {
    S(0x3148, 0x00), S(0x3412, 0x01), S(0x3460, 0x21), S(0x3492, 0x08), S(0x3930, 0x01), S(0x3B1D, 0x17),
    S(0x3C04, 0x02), S(0x3C30, 0x73), S(0x3C34, 0x03), S(0x3C3C, 0x20), S(0x3CB8, 0x00), S(0x3CBA, 0xFF),
    S(0x3CBB, 0x03), S(0x3CBC, 0xFF), S(0x3CBD, 0x03), S(0x3CC2, 0xFF), S(0x3CC8, 0xFF), S(0x3CC9, 0x03),
    S(0x3CCA, 0x00), S(0x3CCE, 0xFF), S(0x3CCF, 0x03), S(0x3CD0, 0xFF), S(0x3E00, 0x31), S(0x3E02, 0x04),
    S(0x3E03, 0x00), S(0x3E20, 0x04), S(0x3E21, 0x00), S(0x3E22, 0x31), S(0x3E24, 0xB0), S(0x3E2C, 0x38),
    S(0x4470, 0xFF), S(0x4471, 0x00), S(0x4478, 0x00), S(0x4479, 0xFF), S(0x4490, 0x05), S(0x4494, 0x19),
    S(0x4495, 0x00), S(0x4496, 0x55), S(0x4497, 0x01), S(0x4498, 0xA1), S(0x449A, 0xA0), S(0x449C, 0x9B),
    S(0x449E, 0x96), S(0x44A0, 0x91), S(0x44A2, 0x87), S(0x44A4, 0x7D), S(0x44A6, 0x78), S(0x44B8, 0xA1),
    S(0x44BA, 0xA0), S(0x44BC, 0x9B), S(0x44BE, 0x96), S(0x44C0, 0x91), S(0x44C2, 0x87), S(0x44C4, 0x7D),
    S(0x44C6, 0x78), S(0x44C8, 0xB6), S(0x44C9, 0x01), S(0x44CA, 0xB6), S(0x44CB, 0x01), S(0x44CC, 0xB1),
    S(0x44CD, 0x01), S(0x44CE, 0xB1), S(0x44CF, 0x01), S(0x44D0, 0xA7), S(0x44D1, 0x01), S(0x44D2, 0xA2),
    S(0x44D3, 0x01), S(0x44D4, 0xA2), S(0x44D5, 0x01), S(0x44D6, 0x93), S(0x44D7, 0x01), S(0x44E8, 0xB6),
    S(0x44E9, 0x01), S(0x44EA, 0xB6), S(0x44EB, 0x01), S(0x44EC, 0xB1), S(0x44ED, 0x01), S(0x44EE, 0xB1),
    S(0x44EF, 0x01), S(0x44F0, 0xA7), S(0x44F1, 0x01), S(0x44F2, 0xA2), S(0x44F3, 0x01), S(0x44F4, 0xA2),
    S(0x44F5, 0x01), S(0x44F6, 0x93), S(0x44F7, 0x01), S(0x4534, 0x22), S(0x4538, 0x22), S(0x4539, 0x22),
    S(0x453A, 0x22), S(0x453B, 0x22), S(0x453C, 0x22), S(0x453D, 0x22), S(0x453E, 0x22), S(0x453F, 0x22),
    S(0x4540, 0x22), S(0x4544, 0x22), S(0x4545, 0x22), S(0x4546, 0x22), S(0x4547, 0x22), S(0x4548, 0x22),
    S(0x4549, 0x22), S(0x454A, 0x22), S(0x454B, 0x22), S(0x454C, 0x22), S(0x4550, 0x22), S(0x4551, 0x22),
    S(0x4552, 0x22), S(0x4553, 0x22), S(0x4554, 0x22), S(0x4555, 0x22), S(0x4556, 0x22), S(0x4557, 0x22),
    S(0x4558, 0x22), S(0x455C, 0x22), S(0x455D, 0x22), S(0x455E, 0x22), S(0x455F, 0x22), S(0x4560, 0x22),
    S(0x4561, 0x22), S(0x4562, 0x22), S(0x4563, 0x22), S(0x4564, 0x22), S(0x4E30, 0x01), S(0x4E31, 0x00),
    S(0x4E32, 0x03), S(0x4E33, 0x02)};
// Table F of UCMOS04090KPB, 17 pairs; UCMOS04090KPD's begins with the
// black level's two registers at 0.
const Rows kTableF = {S(0x3020, 0x01), S(0x3021, 0x00), S(0x3C00, 0x0A), S(0x3C01, 0x0A), S(0x3C08, 0x1F),
                      S(0x3C09, 0x1F), S(0x3C0A, 0x1F), S(0x3C0B, 0x1F), S(0x3C0C, 0x1F), S(0x3C0D, 0x1F),
                      S(0x3C0E, 0x1F), S(0x3C0F, 0x1F), S(0x30A4, 0xAA), S(0x30A6, 0x00), S(0x3040, 0x01),
                      S(0x30CC, 0x30), S(0x30CD, 0x30)};
const Rows kTableFKpd = Join<Row>({{S(0x30DC, 0x00), S(0x30DD, 0x00)}, kTableF});
// The mode lists: full (7 pairs) and half size (6).
const Rows kModeFull = {S(0x3014, 0x00), S(0x3015, 0x04), S(0x3018, 0x04), S(0x301A, 0x00),
                        S(0x301B, 0x00), S(0x3022, 0x00), S(0x3023, 0x00)};
const Rows kModeHalf = {S(0x3014, 0x00), S(0x3015, 0x02), S(0x3018, 0x04),
                        S(0x301B, 0x01), S(0x3022, 0x00), S(0x3023, 0x00)};
// The start table; a window ends with its first three rows.
const Rows kClose = {S(0x3000, 0x00), {'P', 0, 30}, S(0x3002, 0x00)};
const Rows kStart = Join<Row>({kClose, {{'P', 0, 20}}});
const Rows kChipRead3308 = {{'P', 0, 100}, {'Q', 0x3CBC, 0}};

// Line length L in 0x302C/0x302D, in the hold.
Rows Line(uint16_t l) { return Join<Row>({{kHoldOn}, Pair(0x302C, l), {kHoldOff}}); }
// Shutter start S in 0x3050-0x3052, frame V in 0x3028-0x302A (4 bits on top).
Rows Shutter(uint32_t s, uint32_t v) {
  return {kHoldOn,
          S(0x3050, uint16_t(s & 0xFF)),
          S(0x3051, uint16_t(s >> 8 & 0xFF)),
          S(0x3052, 0),
          S(0x3028, uint16_t(v & 0xFF)),
          S(0x3029, uint16_t(v >> 8 & 0xFF)),
          S(0x302A, uint16_t(v >> 16 & 0x0F)),
          kHoldOff};
}
// Gain code c with the conversion gain `cg` in 0x3030, in the hold.
Rows Gain(uint16_t code, uint16_t cg = 0) {
  return {kHoldOn, S(0x3030, cg), S(0x3070, uint16_t(code & 0xFF)), S(0x3071, uint16_t(code >> 8 & 7)), kHoldOff};
}
Rows BlackLevelRows(uint16_t b) {
  return {S(0x30DC, uint16_t(2 * b & 0xFF)), S(0x30DD, uint16_t((b >> 7 & 3) | 0x40))};
}

// The window of w x h at (x, y) at resolution `res`: at 1 the sensor's is
// 2w + 16 by 2h + 20 at (2x, 2y), else w + 16 by h + 20 at (x, y); the
// chip's corner 4, 16 at 1, else 8, 32.
Rows Window(int64_t res, uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  const uint32_t k = res == 1 ? 2 : 1;
  return Join<Row>({Pair(0x303C, k * x), Pair(0x303E, k * w + 16), Pair(0x3044, k * y), Pair(0x3046, k * h + 20),
                    ChipWindow(res == 1 ? 4 : 8, res == 1 ? 16 : 32, w, h)});
}

// The start-up at resolution `res` of w x h: format, step 2, the chip's
// whole program with 0x275A = 1, the identifier, wake, tables E and F, the
// mode list, the window at offset 0, the speed's line L and the exposure as
// S and V, the black level (UCMOS04090KPB's), the start table.
Rows Init(const Rows& f, const Rows& black, int64_t res, uint16_t w, uint16_t h, uint16_t line, uint32_t s,
          uint32_t v) {
  return Join<Row>({Format(w, h), sensor0608::ChipProgram(1), kChipRead3308, kWake, kTableE, f,
                    res == 0 ? kModeFull : kModeHalf, Window(res, w, h, 0, 0), Line(line), Shutter(s, v), black,
                    kStart});
}
// Resolution 0, 2688 x 1520, speed 2: L 1800, floor(70000 x 24 / 1800 +
// 0.5) = floor(933.83) = 933 lines, V0 = 1520 + 130 = 1650, below 1642: V
// 1650, S 1650 - 933 = 717.
Rows Init0(const Rows& f, const Rows& black) { return Init(f, black, 0, 2688, 1520, 1800, 717, 1650); }
// Resolution 1, 1344 x 760, speed 2: L 500, floor(3360 + 0.5) = 3360 lines,
// V0 = 2 x 760 + 130 = 1650, not below 1642: S 8, V 3368.
Rows Init1(const Rows& f, const Rows& black) { return Init(f, black, 1, 1344, 760, 500, 8, 3368); }

Camera On(uint16_t pid, int64_t res, std::vector<Check> checks) {
  return {pid, Started(res), std::move(checks), Reader::Legacy2630};
}
Camera OnCg(uint16_t pid, int64_t res, std::vector<Check> checks) {
  return {pid, Join<Step>({Started(res), {Option(NX_OPTION_CG, 1)}}), std::move(checks), Reader::Legacy2630};
}

// At resolution 1 (L 500 at speed 2, H 760): lines = floor(t x 0.048 +
// 0.5), 0 counted as 1; below V0 - 8 = 1642 lines V = 1650 and S = 1650 -
// lines, from 1642 on S = 8 and V = lines + 8, at most 0xFFFFF.
std::vector<Check> Exposures() {
  const struct {
    uint32_t t, s, v;
  } kRows[] = {
      {0, 1649, 1650},         // 0 lines: 1
      {200, 1640, 1650},       // 9.6 + 0.5: 10
      {34188, 9, 1650},        // 1641.024 + 0.5: 1641
      {34208, 8, 1650},        // 1641.984 + 0.5: 1642, the frame's own length
      {70000, 8, 3368},        // 3360
      {2000000, 8, 96008},     // 96,000 lines
      {40000000, 8, 0xFFFFF},  // 1,920,000 lines, past 0xFFFF7
  };
  std::vector<Check> out;
  for (const auto& r : kRows) out.push_back({"exposure", {ExpoTime(r.t)}, Shutter(r.s, r.v)});
  return out;
}

// code = trunc(log10(g / 100) x 66.67); with the conversion gain on g x
// 3.24 first: 324 -> 34, 648 -> 54, 2592 -> 94.
std::vector<Check> Gains(bool cg) {
  const struct { uint16_t g, off, on; } kRows[] = {{100, 0, 34}, {200, 20, 54}, {800, 60, 94}};
  std::vector<Check> out;
  for (const auto& r : kRows) out.push_back({"gain", {ExpoGain(r.g)}, Gain(cg ? r.on : r.off, cg ? 1 : 0)});
  return out;
}

Camera Speeds(uint16_t pid, int64_t res, std::initializer_list<std::pair<int64_t, uint16_t>> rows) {
  Camera c = On(pid, res, {});
  for (const auto& r : rows) c.checks.push_back({"speed", {SetSpeed(r.first)}, Line(r.second)});
  return c;
}

// UCMOS04090KPB at resolution 1, the window {240, 100, 720, 420}: 480 x
// 320, x offset 1344 - 720 = 624, y 100; the sensor's window 976 x 660 at
// (1248, 200); L 500: 3360 lines, V0 = 2 x 320 + 130 = 770: S 8, V 3368;
// the closing rows without the 20 ms, the gain (100: code 0), step 3. No
// 5 ms pause, no identifier, no black level.
const Rows kKpbHook =
    Join<Row>({kStopped, Format(480, 320), sensor0608::ChipProgram(1), kWake, kTableE, kTableF, kModeHalf,
               Window(1, 480, 320, 624, 100), Line(500), Shutter(8, 3368), kClose, Gain(0), kStreamOn});

// A start-up of `pid` at `res` whose `writes` writes of `reg` fail (each
// failing write is tried twice).
Camera FailingStart(uint16_t pid, int64_t res, uint16_t reg, HRESULT result, Rows rows, Match match,
                    int64_t writes = 1) {
  return {pid,
          {Open(), Size(res), FailWrites(reg, 2 * writes)},
          {{"start-up", {Returns(result, Start(res))}, std::move(rows), match}},
          Reader::Legacy2630};
}

const bool kCases = AddCases({
    {kSuite,
     "StartUp",
     {BridgeStartUp(kKpb, 0, Init0(kTableF, BlackLevelRows(0))),
      BridgeStartUp(kKpb, 1, Init1(kTableF, BlackLevelRows(0))), BridgeStartUp(kKpd, 0, Init0(kTableFKpd, {})),
      BridgeStartUp(kKpd, 1, Init1(kTableFKpd, {}))}},
    {kSuite,
     "StartUpBlackLevel",
     {
         // The stored black level 20 (an 8-bit camera keeps at most 31) at
         // start-up: 40 = 0x28, (20 >> 7 & 3) | 0x40 = 0x40, after the window
         // and before the start table.
         {kKpb,
          {Open(), Size(1), Option(NX_OPTION_BLACKLEVEL, 20)},
          {{"start-up",
            {Start(1)},
            Join<Row>({Line(500), Shutter(8, 3368), {S(0x30DC, 0x28), S(0x30DD, 0x40)}, kStart}),
            Match::Within}},
          Reader::Legacy2630},
     }},
    {kSuite, "Exposure", {On(kKpd, 1, Exposures())}},
    {kSuite,
     "ExposureFull",
     // At resolution 0 speed 0, L 5000: floor(336 + 0.5) = 336 lines, V0 =
     // 1650: S 1314; the frame is the window's height + 130 there.
     {On(kKpb, 0,
         {{"speed then exposure", {SetSpeed(0), ExpoTime(70000)}, Join<Row>({Line(5000), Shutter(1314, 1650)})}})}},
    {kSuite, "Gain", {On(kKpb, 0, Gains(false)), OnCg(kKpb, 1, Gains(true)), OnCg(kKpd, 0, Gains(true))}},
    {kSuite,
     "SpeedByMode",
     {
         // Resolution 0: 5000, 3750, 1800; past 2 the speed-2 row.
         Speeds(kKpb, 0, {{0, 5000}, {1, 3750}, {2, 1800}, {7, 1800}}),
         // Resolution 1: 1400, 1050, 500.
         Speeds(kKpb, 1, {{0, 1400}, {1, 1050}, {2, 500}}),
         Speeds(kKpd, 1, {{1, 1050}, {3, 500}}),
     }},
    {kSuite,
     "ConversionGain",
     {
         // On: 0x3030 = 1, then the gain again scaled (100 -> 324: code 34).
         On(kKpb, 1, {{"on", {Option(NX_OPTION_CG, 1)}, Join<Row>({{S(0x3030, 1)}, Gain(34, 1)})}}),
         // Off again: 0x3030 = 0 and the unscaled gain.
         OnCg(kKpd, 0, {{"off", {Option(NX_OPTION_CG, 0)}, Join<Row>({{S(0x3030, 0)}, Gain(0, 0)})}}),
     }},
    {kSuite,
     "BlackLevel",
     {
         // 0x30DC = 2b & 0xFF, 0x30DD = (b >> 7 & 3) | 0x40.
         On(kKpb, 0,
            {{"300", {BlackLevel(300)}, {S(0x30DC, 0x58), S(0x30DD, 0x42)}},
             {"0", {BlackLevel(0)}, {S(0x30DC, 0x00), S(0x30DD, 0x40)}},
             {"511", {BlackLevel(511)}, {S(0x30DC, 0xFE), S(0x30DD, 0x43)}}}),
         // UCMOS04090KPD has none: nothing reaches the sensor.
         On(kKpd, 0, {{"none", {Returns(NX_E_NOTIMPL, BlackLevel(300))}, {}}}),
     }},
    {kSuite,
     "WindowHook",
     {
         On(kKpb, 1, {{"window", {WriteRoi(240, 100, 720, 420)}, kKpbHook}}),
         // All zeros: the whole 2688 x 1520 at offset 0; table F with the
         // black level's zeros.
         On(kKpd, 0,
            {{"whole",
              {WriteRoi(0, 0, 0, 0)},
              Join<Row>({Format(2688, 1520), sensor0608::ChipProgram(1), kWake, kTableE, kTableFKpd, kModeFull,
                         Window(0, 2688, 1520, 0, 0), Line(1800), Shutter(717, 1650), kClose, Gain(0), kStreamOn}),
              Match::Within}}),
     }},
    {kSuite,
     "StillSwitch",
     {
         // Into the still at resolution 0 from the preview's 1 and back:
         // step 4, the start-up there, 0x3030 from the conversion gain, the
         // gain, step 3.
         On(kKpb, 1,
            {
                {"into the still",
                 {StillResolution(0, 1, 0)},
                 Join<Row>({kStopped, Init0(kTableF, BlackLevelRows(0)), {S(0x3030, 0)}, Gain(0), kStreamOn})},
                {"back",
                 {StillResolution(0, 0, 0)},
                 Join<Row>({kStopped, Init1(kTableF, BlackLevelRows(0)), {S(0x3030, 0)}, Gain(0), kStreamOn})},
            }),
         OnCg(kKpd, 1,
              {{"into the still",
                {StillResolution(0, 1, 0)},
                Join<Row>({kStopped, Init0(kTableFKpd, {}), {S(0x3030, 1)}, Gain(34, 1), kStreamOn})}}),
     }},
    {kSuite,
     "StartUpFailures",
     {
         // The identifier never reads 0x3308: 0x8007001F after 2 s.
         ChipNeverAnswers(kKpb, 0x3CBC),
         ChipNeverAnswers(kKpd, 0x3CBC),
         // A failing write of table E ends the start-up after the wake.
         FailingStart(kKpb, 0, 0x3148, kTimeout, kWake, Match::Ending),
         // A failing write of table F ends it after table E, or after the
         // black level's zeros that begin UCMOS04090KPD's.
         FailingStart(kKpb, 1, 0x3020, kTimeout, {S(0x4E32, 0x03), S(0x4E33, 0x02)}, Match::Ending),
         FailingStart(kKpd, 1, 0x3020, kTimeout, {S(0x4E33, 0x02), S(0x30DC, 0), S(0x30DD, 0)}, Match::Ending),
         // The mode list stops at its first failing write, unreported: the
         // window follows table F.
         FailingStart(kKpb, 0, 0x3014, HRESULT{0}, {S(0x30CD, 0x30), S(0x303C, 0)}, Match::Within),
         // The black level's results are not looked at.
         FailingStart(kKpb, 0, 0x30DD, HRESULT{0}, {S(0x30DC, 0), S(0x3000, 0)}, Match::Within),
         // A failing start table ends it with its result (the wake's 0x3000
         // failed first, unchecked): after the black level on
         // UCMOS04090KPB, after the exposure on UCMOS04090KPD.
         FailingStart(kKpb, 0, 0x3000, kTimeout, BlackLevelRows(0), Match::Ending, 2),
         FailingStart(kKpd, 0, 0x3000, kTimeout, Shutter(717, 1650), Match::Ending, 2),
     }},
});

// Rows to 2, columns to 24, at least 320 x 32, grown away from the nearer
// edge; all zeros the whole frame.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {
                                       {kKpb, 0, {0, 0, 0, 0}, {0, 0, 2688, 1520}},
                                       {kKpd, 1, {0, 0, 0, 0}, {0, 0, 1344, 760}},
                                       {kKpb, 1, {10, 5, 100, 20}, {0, 4, 320, 36}},
                                       // Near the far corner of the half-size frame: left 1296, then
                                       // 1344 - 320; top 750 - 32.
                                       {kKpd, 1, {1300, 740, 1344, 750}, {1024, 718, 1344, 750}},
                                   }}});

}  // namespace ucmos04090kpb_kpd_writes_test
}  // namespace vantrel::test::cases
