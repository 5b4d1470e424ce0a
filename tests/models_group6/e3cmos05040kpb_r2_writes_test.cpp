// E3CMOS05040KPB_R2's requests read a second time from its documentation,
// apart from the model's code (rows as shutter_frame_rows.h tells). A 2592 x
// 1944 sensor of 16-bit addresses and 16-bit values, read in full or reduced
// 2 x 2 or 4 x 4, skipped by default; the default speed is 2, the default
// exposure 70,000 us. Line length L = f x B / 10 (f by speed and link, B by
// the window); lines = trunc(t x 191.325 / L).
#include "support/shutter_frame_rows.h"

namespace vantrel::test::cases {
namespace e3cmos05040kpb_r2_writes_test {

using namespace shutterframe;  // NOLINT: the shared rows

constexpr uint16_t kPid = 0x1375, kPidUsb2 = 0x1376;
const char kSuite[] = "E3cmos05040kpbR2Writes";
// A write the simulated board refuses.
constexpr HRESULT kWriteFailed = static_cast<HRESULT>(0x8007001F);

// 100 ms, then the identifier 0x0457 in register 0x0000.
const Rows kChipRead = {{'P', 0, 100}, {'Q', 0x0000, 0}};
// The reset and 100 ms, the clock list (6 pairs), the sensor list (292
// pairs: 4 known, the rest unknown but the last 9).
const Rows kLists = {{'S', 0x0103, 1},      {'P', 0, 100},         {'S', 0x0300, 0x0005}, {'S', 0x0302, 0x0001},
                     {'S', 0x0304, 0x0303}, {'S', 0x0306, 0x785D}, {'S', 0x0308, 0x000A}, {'S', 0x030A, 0x0001},
                     {'S', 0x301A, 0x0210}, {'S', 0x3042, 0x0000}, {'S', 0x3044, 0x4580}, {'S', 0x30EE, 0x1136},
                     {'U', 0, 0},           {'S', 0x301A, 0x0210}, {'S', 0x301E, 0x00A8}, {'S', 0x301A, 0x0218},
                     {'S', 0x30EE, 0x1136}, {'S', 0x3F2C, 0x442E}, {'S', 0x301A, 0x0210}, {'S', 0x301E, 0x001A},
                     {'S', 0x301A, 0x0218}, {'S', 0x3120, 0x0005}};
const Rows kStreaming = {{'S', 0x301A, 0x021C}};

// The sensor's window in the hold: start and end columns, start and end
// rows, output width and height, readout mode, frame length.
struct Window {
  uint16_t x0, x1, y0, y1, ow, oh, mode, frame;
};
Rows SensorWindow(const Window& w) {
  return {{'S', 0x0104, 1},    {'S', 0x0344, w.x0}, {'S', 0x0348, w.x1},   {'S', 0x0346, w.y0},    {'S', 0x034A, w.y1},
          {'S', 0x034C, w.ow}, {'S', 0x034E, w.oh}, {'S', 0x3040, w.mode}, {'S', 0x300A, w.frame}, {'S', 0x0104, 0}};
}
Rows Line(uint16_t l) { return {{'S', 0x300C, l}}; }
Rows Lines(uint16_t n) { return {{'S', 0x3012, n}}; }
const Rows kGain100 = {{'S', 0x305E, 0x2000}};

// The start-up: format, step 2, the 70-pair program (0x275A = 3), the
// identifier, the lists, the window at offset 0, the line of the speed and
// the exposure again, streaming on.
Rows Init(uint16_t w, uint16_t h, const Rows& window, uint16_t line, uint16_t lines) {
  return Join<Row>({Format(w, h), ChipProgram(3), kChipRead, kLists, window, Line(line), Lines(lines), kStreaming});
}
// Full, 2592 x 1944: 4, 2592 + 11, 4, 1944 + 11, 2600, 1952, 0x4041, 1944 +
// 148 = 2092; chip at 4, 4. B = 2592 + 3288 = 5880, speed 2 on USB 3 (f
// 10): L 5880; 70000 x 191.325 / 5880 = 2277.67: 2277.
const Rows kInit0 = Init(
    2592, 1944, Join<Row>({SensorWindow({4, 2603, 4, 1955, 2600, 1952, 0x4041, 2092}), ChipWindow(4, 4, 2592, 1944)}),
    5880, 2277);
// 2 x 2 skipped, 1296 x 972: 4, 2 x 1296 + 9, 4, 2 x 972 + 9, 1300, 976,
// 0x40C3, 972 + 74; chip at 2, 2. B 3700 on USB 3: L 3700; 13392750 / 3700
// = 3619.66: 3619.
const Rows kInit1 =
    Init(1296, 972, Join<Row>({SensorWindow({4, 2601, 4, 1953, 1300, 976, 0x40C3, 1046}), ChipWindow(2, 2, 1296, 972)}),
         3700, 3619);
// 4 x 4 skipped, 648 x 486: 4, 4 x 648 + 13, 4, 4 x 486 + 13, 652, 490,
// 0x41C7, 486 + 44 = 530; B 3700, L 3700: 3619 lines.
const Window kWindow2Skip = {4, 2605, 4, 1957, 652, 490, 0x41C7, 530};
const Rows kInit2 = Init(648, 486, Join<Row>({SensorWindow(kWindow2Skip), ChipWindow(2, 2, 648, 486)}), 3700, 3619);

Camera StartAt(int64_t res, Rows rows) {
  Camera c = StartUp(kPid, std::move(rows), res);
  c.reader = Reader::Legacy2630;
  return c;
}

// The window hook 2 x 2 skipped with {96, 52, 576, 424}: 480 x 372 at x
// offset 1296 - 576 = 720, y 52: 2 x 720 + 4 = 1444, 1440 + 960 + 9 = 2409,
// 104 + 4 = 108, 104 + 744 + 9 = 857, 484, 376, 0x40C3, 372 + 74 = 446; the
// chip at 2, 2. Streaming on, the gain, step 3.
const Rows kHook = Join<Row>({kStopped, Format(480, 372), ChipProgram(3), kChipRead, kLists,
                              SensorWindow({1444, 2409, 108, 857, 484, 376, 0x40C3, 446}), ChipWindow(2, 2, 480, 372),
                              Line(3700), Lines(3619), kStreaming, kGain100, kStreamOn});

const bool kCases = AddCases({
    {kSuite, "StartUpAtEachResolution", {StartAt(2, kInit2), StartAt(1, kInit1), StartAt(0, kInit0)}},
    {kSuite,
     "BinOrSkip",
     {
         // Binned before the start: 0x3040 = 0x49C7 at 4 x 4.
         {kPid,
          {Open(), Size(2), Mode(0)},
          {{"start-up",
            {Start(2)},
            Join<Row>({SensorWindow({4, 2605, 4, 1957, 652, 490, 0x49C7, 530}), ChipWindow(2, 2, 648, 486)}),
            Match::Within}},
          Reader::Legacy2630},
         // Changed while started at 2 x 2: nothing written until the next
         // start, which rewrites the window binned (0x48C3).
         {kPid,
          Started(1),
          {{"bin", {Mode(0)}, {}},
           {"start again",
            {Stop(), Start(1)},
            SensorWindow({4, 2601, 4, 1953, 1300, 976, 0x48C3, 1046}),
            Match::Within}},
          Reader::Legacy2630},
     }},
    {kSuite,
     "Speed",
     {
         // USB 3 in full: f 20, 13, 10: 11760, 7644, 5880 (and past 2).
         {kPid,
          Started(0),
          {{"0", {SetSpeed(0)}, Line(11760)},
           {"1", {SetSpeed(1)}, Line(7644)},
           {"2", {SetSpeed(2)}, Line(5880)},
           {"3", {SetSpeed(3)}, Line(5880)}},
          Reader::Legacy2630},
         // USB 2.0 at 4 x 4: B 1636; f 44, 28, 22: 7198, 4580, 3599.
         {kPidUsb2,
          Started(2),
          {{"0", {SetSpeed(0)}, Line(7198)}, {"1", {SetSpeed(1)}, Line(4580)}, {"2", {SetSpeed(2)}, Line(3599)}},
          Reader::Legacy2630},
         // USB 2.0 at 2 x 2: B 3000, f 22: 6600.
         {kPidUsb2, Started(1), {{"2", {SetSpeed(2)}, Line(6600)}}, Reader::Legacy2630},
     }},
    {kSuite,
     "Exposure",
     {
         // Full at speed 0 (L 11760): 10000 us gives 162.69, 162 lines;
         // 2000000 us 32538.26, within 16 bits: L stays.
         {kPid,
          Started(0),
          {{"speed 0", {SetSpeed(0)}, Line(11760)},
           {"10000", {ExpoTime(10000)}, Lines(162)},
           {"2000000", {ExpoTime(2000000)}, Lines(32538)}},
          Reader::Legacy2630},
         // 4 x 4 at speed 2 (L 3700): 2000000 us gives 103418 lines, halved
         // once to 51709 with L doubled to 7400, written first; 1000 us
         // keeps L 7400: 25.85, 25 lines; the speed sets L 3700 again: 51.
         {kPid,
          Started(2),
          {{"2000000", {ExpoTime(2000000)}, Join<Row>({Line(7400), Lines(51709)})},
           {"1000", {ExpoTime(1000)}, Lines(25)},
           {"speed", {SetSpeed(2)}, Line(3700)},
           {"1000 again", {ExpoTime(1000)}, Lines(51)}},
          Reader::Legacy2630},
     }},
    {kSuite,
     "Gain",
     {{kPid,
       Started(1),
       {
           {"100", {ExpoGain(100)}, kGain100},
           {"150", {ExpoGain(150)}, {{'S', 0x305E, 0x2008}}},
           {"199", {ExpoGain(199)}, {{'S', 0x305E, 0x2010}}},
           {"200", {ExpoGain(200)}, {{'S', 0x305E, 0x2010}}},
           {"250", {ExpoGain(250)}, {{'S', 0x305E, 0x2810}}},
           {"500", {ExpoGain(500)}, {{'S', 0x305E, 0x5010}}},
       },
       Reader::Legacy2630}}},
    {kSuite,
     "WindowHook",
     {
         {kPid, Started(1), {{"window", {WriteRoi(96, 52, 576, 424)}, kHook}}, Reader::Legacy2630},
         // All zeros: the whole 4 x 4 frame at offset 0.
         {kPid,
          Started(2),
          {{"window",
            {WriteRoi(0, 0, 0, 0)},
            Join<Row>({Format(648, 486), ChipProgram(3), kChipRead, kLists, SensorWindow(kWindow2Skip),
                       ChipWindow(2, 2, 648, 486)}),
            Match::Within}},
          Reader::Legacy2630},
     }},
    {kSuite, "StillSwitch", {StillSwitches(kPid, Join<Row>({kInit0, kGain100}), Join<Row>({kInit1, kGain100}))}},
    {kSuite,
     "StartUpFailures",
     {
         ChipNeverAnswers(kPid, 0x0000),
         // A failed write of the clock list (0x0304, its retry failing too;
         // neither reaches the board) ends the start-up with its result:
         // nothing of the sensor list follows.
         {kPid,
          {Open(), Size(1), FailWrites(0x0304, 2)},
          {{"start-up",
            {Returns(kWriteFailed, Start(1))},
            {{'S', 0x0300, 0x0005}, {'S', 0x0302, 0x0001}},
            Match::Ending}},
          Reader::Legacy2630},
     }},
});

// Rows to 2 and columns to 8; at least 320 x 32, grown away from the nearer
// edge.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {
                                       {kPid, 2, {0, 0, 0, 0}, {0, 0, 648, 486}},
                                       {kPid, 2, {50, 7, 100, 15}, {48, 6, 368, 38}},
                                       {kPid, 2, {600, 470, 640, 485}, {320, 454, 640, 486}},
                                   }}});

}  // namespace e3cmos05040kpb_r2_writes_test
}  // namespace vantrel::test::cases
