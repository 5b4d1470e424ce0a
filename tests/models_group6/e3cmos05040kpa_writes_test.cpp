// E3CMOS05040KPA's requests read a second time from its documentation,
// apart from the model's code (rows as shutter_frame_rows.h tells). A 2592 x
// 1944 sensor at 49.5 MHz, read in full or binned 2 x 2; the default speed
// is 2 and the default exposure 50,000 us. Frame V = 2 x H + 612 with
// margin 9 in full, 4500 with margin 17 binned.
#include "support/shutter_frame_rows.h"

namespace vantrel::test::cases {
namespace e3cmos05040kpa_writes_test {

using namespace shutterframe;  // NOLINT: the shared rows

constexpr uint16_t kPid = 0x12AD, kPidUsb2 = 0x12AE;
const char kSuite[] = "E3cmos05040kpaWrites";

// 100 ms, then the identifier's register 0x302E (0x38 its high byte).
const Rows kChipRead = {{'P', 0, 100}, {'Q', 0x302E, 0}};
// List A, the sensor's clocks (26 pairs).
const Rows kClock = {{'S', 0x300C, 0x2D}, {'S', 0x300D, 0x1F}, {'S', 0x314C, 0x84}, {'S', 0x314D, 0x00},
                     {'S', 0x315A, 0x01}, {'S', 0x3168, 0x6B}, {'S', 0x316A, 0x7D}, {'S', 0x319E, 0x01},
                     {'S', 0x3A18, 0x8F}, {'S', 0x3A19, 0x00}, {'S', 0x3A1A, 0x4F}, {'S', 0x3A1B, 0x00},
                     {'S', 0x3A1C, 0x47}, {'S', 0x3A1D, 0x00}, {'S', 0x3A1E, 0x37}, {'S', 0x3A1F, 0x01},
                     {'S', 0x3A20, 0x4F}, {'S', 0x3A21, 0x00}, {'S', 0x3A22, 0x87}, {'S', 0x3A23, 0x00},
                     {'S', 0x3A24, 0x4F}, {'S', 0x3A25, 0x00}, {'S', 0x3A26, 0x7F}, {'S', 0x3A27, 0x00},
                     {'S', 0x3A28, 0x3F}, {'S', 0x3A29, 0x00}};
// List B (66 pairs, 60 of them unknown).
const Rows kAnalogue = {{'S', 0x3288, 0x21}, {'S', 0x328A, 0x02}, {'S', 0x3414, 0x05}, {'U', 0, 0},
                        {'S', 0x3792, 0x43}, {'S', 0x3794, 0x7A}, {'S', 0x3796, 0xA1}};
// List C (8 pairs).
const Rows kCommon = {{'S', 0x3302, 0x00}, {'S', 0x3303, 0x00}, {'S', 0x304C, 0x14}, {'S', 0x304E, 0x00},
                      {'S', 0x304F, 0x00}, {'S', 0x3050, 0x00}, {'S', 0x31A1, 0x0F}, {'S', 0x3A01, 0x01}};

// The readout-mode list by resolution (-1: not sent there): 37 pairs in
// full, 45 binned.
Rows Readout(int res) {
  const struct {
    uint16_t reg;
    int v[2];
  } kTable[] = {
      {0x3018, {0x04, 0x01}}, {0x3199, {0x00, 0x30}}, {0x3300, {0x00, 0x01}}, {0x319D, {0x00, 0x00}},
      {0x341C, {0xFF, 0xFF}}, {0x341D, {0x01, 0x01}}, {0x3056, {-1, 0xD8}},   {0x3057, {-1, 0x03}},
      {0x3072, {-1, 0x30}},   {0x3073, {-1, 0x00}},   {0x3074, {-1, 0xA8}},   {0x3075, {-1, 0x00}},
      {0x3076, {-1, 0x60}},   {0x3077, {-1, 0x0F}},   {0x3078, {0x01, 0x04}}, {0x3079, {0x02, 0xFD}},
      {0x307A, {0xFF, 0x04}}, {0x307B, {0x02, 0xFE}}, {0x307C, {0x00, 0x04}}, {0x307D, {0x00, 0xFB}},
      {0x307E, {0x00, 0x04}}, {0x307F, {0x00, 0x02}}, {0x3080, {0x01, 0x04}}, {0x3081, {0x02, 0xFD}},
      {0x3082, {0xFF, 0x04}}, {0x3083, {0x02, 0xFE}}, {0x3084, {0x00, 0x04}}, {0x3085, {0x00, 0xFB}},
      {0x3086, {0x00, 0x04}}, {0x3087, {0x00, 0x02}}, {0x30A4, {0x33, 0x77}}, {0x30A8, {0x10, 0x20}},
      {0x30A9, {0x04, 0x00}}, {0x30AC, {0x00, 0x08}}, {0x30AD, {0x00, 0x08}}, {0x30B0, {0x10, 0x20}},
      {0x30B1, {0x08, 0x00}}, {0x30B4, {0x00, 0x10}}, {0x30B5, {0x00, 0x10}}, {0x30B6, {0x00, 0x00}},
      {0x30B7, {0x00, 0x00}}, {0x3112, {0x08, 0x10}}, {0x3113, {0x00, 0x00}}, {0x3116, {0x08, 0x10}},
      {0x3117, {0x00, 0x00}},
  };
  Rows out;
  for (const auto& r : kTable)
    if (r.v[res] >= 0) out.push_back({'S', r.reg, uint16_t(r.v[res])});
  return out;
}
const Rows kStandbyOff = {{'S', 0x3000, 0x00}, {'S', 0x3002, 0x00}};

// The start-up: format, step 2, the 2630 program (0x275A = 3), the
// identifier, wake, lists A to C, the readout list, the window at offset 0,
// the speed's line and the default exposure again, standby off.
Rows Init(int res, uint16_t w, uint16_t h, const Rows& window, uint16_t line, uint32_t s, uint32_t f) {
  return Join<Row>({Format(w, h), ChipProgram(3), kChipRead, kWake, kClock, kAnalogue, kCommon, Readout(res), window,
                    Line(line), Shutter(s, f), kStandbyOff});
}
// In full, 2592 x 1944: xs 48, ys 176 (P = Q = 0 below 276), vertical 2 x
// 1944 + 40 = 3928, E = 3888 + 424 = 4312 held at 4172; the chip at 12,
// 32. L 730: trunc(50000 x 49.5 / 730 + 0.5) = 3390 lines below V - 9 =
// 4491: F 4500, S 1110.
const Rows kInit0 =
    Init(0, 2592, 1944,
         Join<Row>({SensorWindowRows({48, 2616, 1964, 176, 3928, 0, 0, 4172}), ChipWindow(12, 32, 2592, 1944)}), 730,
         1110, 4500);
// Binned, 1296 x 972: no sensor window, the chip at 0 + 8, 0 + 20. L 275:
// 9000 lines, not below 4500 - 17: S 17, F 9017.
const Rows kInit1 = Init(1, 1296, 972, ChipWindow(8, 20, 1296, 972), 275, 17, 9017);

Camera StartAt(int64_t res, Rows rows) {
  Camera c = StartUp(kPid, std::move(rows), res);
  c.reader = Reader::Legacy2630;
  return c;
}

Camera Speeds(uint16_t pid, std::initializer_list<std::pair<int64_t, uint16_t>> rows) {
  Camera c{pid, Started(1), {}, Reader::Legacy2630};
  for (const auto& r : rows) c.checks.push_back({"speed", {SetSpeed(r.first)}, Line(r.second)});
  return c;
}

// Binned (L 275): lines = trunc(t x 0.18 + 0.5); below 4483 F = 4500 and S
// = 4500 - lines, from 4483 on S = 17 and F = lines + 17, at most 0xFFFFF.
Camera Exposures() {
  const struct {
    uint32_t t, s, f;
  } kRows[] = {
      {1000, 4320, 4500},       // 180
      {24900, 18, 4500},        // 4482
      {24906, 17, 4500},        // 4483.08: 4483
      {24912, 17, 4501},        // 4484.16: 4484
      {30000000, 17, 0xFFFFF},  // 5,400,000 lines
  };
  Camera c{kPid, Started(1), {}, Reader::Legacy2630};
  for (const auto& r : kRows) c.checks.push_back({"exposure", {ExpoTime(r.t)}, Shutter(r.s, r.f)});
  return c;
}

// The window hook binned with {96, 52, 576, 424}: 480 x 372, the chip's
// corner at 96 + 8, 52 + 20; the frame stays 4500 whatever the height.
// The identifier wait, lists A to C, the readout list, the window, the
// gain (100: code 0), standby off, step 3.
const Rows kHookBinned =
    Join<Row>({kStopped, Format(480, 372), ChipProgram(3), kChipRead, kWake, kClock, kAnalogue, kCommon, Readout(1),
               ChipWindow(104, 72, 480, 372), Line(275), Shutter(17, 9017), kGain100, kStandbyOff, kStreamOn});
// In full with {240, 200, 864, 600}: 624 x 400 at x offset 240 (left), y
// 200: xs 288, ys 576 (P 18, Q 100), vertical 840, E = 400 + 800 + 424 =
// 1624; V = 800 + 612 = 1412: 3390 lines give S 9, F 3399.
const Rows kHookFull =
    Join<Row>({kStopped, Format(624, 400), ChipProgram(3), kChipRead, kWake, kClock, kAnalogue, kCommon, Readout(0),
               SensorWindowRows({288, 648, 420, 576, 840, 18, 100, 1624}), ChipWindow(12, 32, 624, 400), Line(730),
               Shutter(9, 3399), kGain100, kStandbyOff, kStreamOn});

const bool kCases = AddCases({
    {kSuite, "StartUpAtEachResolution", {StartAt(1, kInit1), StartAt(0, kInit0)}},
    {kSuite,
     "SpeedByLink",
     {
         // USB 3 binned: 550, 365, 275, and 275 past 2.
         Speeds(kPid, {{0, 550}, {1, 365}, {2, 275}, {3, 275}}),
         // USB 2.0 binned: x 1.7 truncated: 935, trunc(620.5) = 620, 467.
         Speeds(kPidUsb2, {{0, 935}, {1, 620}, {2, 467}}),
     }},
    {kSuite, "Exposure", {Exposures()}},
    {kSuite,
     "Gain",
     {{kPid,
       Started(1),
       {{"100", {ExpoGain(100)}, Gain(0)}, {"5000", {ExpoGain(5000)}, Gain(113)}},
       Reader::Legacy2630}}},
    {kSuite,
     "NoConversionGain",
     {{kPid, Started(1), {{"cg", {Returns(NX_E_NOTIMPL, ConversionGain(1))}, {}}}, Reader::Legacy2630}}},
    {kSuite,
     "WindowHook",
     {
         {kPid,
          Started(1),
          {{"window", {WriteRoi(96, 52, 576, 424)}, kHookBinned},
           // The frame stays 4500 with the window's 372 rows.
           {"exposure", {ExpoTime(1000)}, Shutter(4320, 4500)}},
          Reader::Legacy2630},
         {kPid, Started(0), {{"window", {WriteRoi(240, 200, 864, 600)}, kHookFull}}, Reader::Legacy2630},
         // All zeros: the whole binned frame at offset 0.
         {kPid,
          Started(1),
          {{"window",
            {WriteRoi(0, 0, 0, 0)},
            Join<Row>({Format(1296, 972), ChipProgram(3), kChipRead, kWake, kClock, kAnalogue, kCommon, Readout(1),
                       ChipWindow(8, 20, 1296, 972)}),
            Match::Within}},
          Reader::Legacy2630},
         // A sensor that never answers: after 2 s of reads the hook gives up
         // and starts the stream again, so that frames resume.
         {kPid,
          Started(1),
          {{"window",
            {FailWrites(0x302E, 100), WriteRoi(96, 52, 576, 424)},
            {{'Q', 0x302E, 0}, {'I', 0, 3}},
            Match::Ending}},
          Reader::Legacy2630},
     }},
    {kSuite,
     "StillSwitch",
     {{kPid,
       Started(1),
       {
           {"into the still", {StillResolution(0, 1, 0)}, Join<Row>({kStopped, kInit0, kGain100, kStreamOn})},
           {"back", {StillResolution(0, 0, 0)}, Join<Row>({kStopped, kInit1, kGain100, kStreamOn})},
       },
       Reader::Legacy2630}}},
    {kSuite,
     "StartUpFailures",
     {
         {kPid,
          {Open(), Size(1), FailWrites(0x302E, 100)},
          {{"start-up", {Returns(kTimeout, Start(1))}, {{'Q', 0x302E, 0}}, Match::Ending}},
          Reader::Legacy2630},
         // The wake's writes are checked here.
         {kPid,
          {Open(), Size(1), FailWrites(0x3002, 2)},
          {{"start-up", {Returns(kTimeout, Start(1))}, {{'Q', 0x302E, 0}}, Match::Ending}},
          Reader::Legacy2630},
         // The readout list stops at its first failing write, unreported.
         {kPid,
          {Open(), Size(1), FailWrites(0x3018, 2)},
          {{"start-up", {Start(1)}, {{'S', 0x3A01, 0x01}, {'W', 0x2710, 0x73}}, Match::Within}},
          Reader::Legacy2630},
     }},
});

// Rows to 4 and columns to 24; at resolution 0 completed and grown to at
// least 312 x 372, binned only aligned.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {
                                       {kPid, 0, {0, 0, 0, 0}, {0, 0, 2592, 1944}},
                                       {kPid, 0, {50, 6, 100, 15}, {48, 4, 360, 376}},
                                       {kPid, 0, {2500, 1900, 2592, 1942}, {2280, 1572, 2592, 1944}},
                                       {kPid, 1, {0, 0, 0, 0}, {0, 0, 0, 0}},
                                       {kPid, 1, {50, 6, 100, 15}, {48, 4, 120, 16}},
                                   }}});

}  // namespace e3cmos05040kpa_writes_test
}  // namespace vantrel::test::cases
