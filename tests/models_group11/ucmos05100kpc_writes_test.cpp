// UCMOS05100KPC's requests read from its documentation apart from the
// model's code (rows as support/shutter_frame_rows.h tells). A colour
// 2592 x 1944 sensor of 16-bit addresses and values on USB 2.0, read in full
// or reduced 2 x 2 or 4 x 4, skipped by default; default speed 2, default
// exposure 70,000 us. Line length L = (B x m) / 10 with m 44, 28, 22 by
// speed and B the window's line base; lines = trunc(t x 191.325 / L).
#include "support/shutter_frame_rows.h"

namespace vantrel::test::cases {
namespace ucmos05100kpc_writes_test {

using namespace shutterframe;  // NOLINT: the shared rows

constexpr uint16_t kPid = 0x1396;
const char kSuite[] = "Ucmos05100kpcWrites";

// The 2630 chip's 70 pairs as far as they are known: the first three, the
// pulses of 0x2660 and 0x276C (28 to 31), the 32nd, the 58th, the 61st
// (0x275A = 3) and the four block pulses at the end.
const Rows kChip = {{'W', 0x2708, 0xF1}, {'W', 0x2709, 0xFF}, {'W', 0x270A, 0x02}, {'U', 0, 0},
                    {'W', 0x2660, 0x01}, {'W', 0x2660, 0x00}, {'W', 0x276C, 0x01}, {'W', 0x276C, 0x00},
                    {'W', 0x27D0, 0x23}, {'U', 0, 0},         {'W', 0x27F5, 0x20}, {'U', 0, 0},
                    {'W', 0x275A, 0x03}, {'U', 0, 0},         {'W', 0x276C, 0x01}, {'W', 0x276C, 0x00},
                    {'W', 0x376C, 0x01}, {'W', 0x376C, 0x00}};
// 100 ms, then the identifier 0x0457 read from register 0x0000.
const Rows kChipRead = {{'P', 0, 100}, {'Q', 0x0000, 0}};
// The reset and 100 ms, the clock list (6 pairs), the set-up list (292
// pairs: the first 6 and the last 4 known).
const Rows kLists = {{'S', 0x0103, 1},      {'P', 0, 100},         {'S', 0x0300, 0x0005}, {'S', 0x0302, 0x0001},
                     {'S', 0x0304, 0x0303}, {'S', 0x0306, 0x785D}, {'S', 0x0308, 0x000A}, {'S', 0x030A, 0x0001},
                     {'S', 0x301A, 0x0210}, {'S', 0x3042, 0x0000}, {'S', 0x3044, 0x4580}, {'S', 0x30EE, 0x1136},
                     {'S', 0x3120, 0x0001}, {'S', 0x3F2C, 0x442E}, {'U', 0, 0},           {'S', 0x301A, 0x0210},
                     {'S', 0x301E, 0x001A}, {'S', 0x301A, 0x0218}, {'S', 0x3120, 0x0005}};
const Rows kStreaming = {{'S', 0x301A, 0x021C}};

// The sensor's window in the hold 0x0104: x start, x end, y start, y end,
// output width and height, read mode, frame length.
struct Window {
  uint16_t x0, x1, y0, y1, ow, oh, mode, frame;
};
Rows SensorWindow(const Window& w) {
  return {{'S', 0x0104, 0x0100},  {'S', 0x0344, w.x0}, {'S', 0x0348, w.x1}, {'S', 0x0346, w.y0},
          {'S', 0x034A, w.y1},    {'S', 0x034C, w.ow}, {'S', 0x034E, w.oh}, {'S', 0x3040, w.mode},
          {'S', 0x300A, w.frame}, {'S', 0x0104, 0}};
}
Rows Line(uint16_t l) { return {{'S', 0x300C, l}}; }
Rows Lines(uint16_t n) { return {{'S', 0x3012, n}}; }
Rows Gain(uint16_t code) { return {{'S', 0x305E, code}}; }

// The start-up: format, step 2, the chip's table, the identifier, the lists,
// the window at offset 0 with the chip's frame size, the line of the speed
// and the exposure again, streaming on.
Rows Init(uint16_t w, uint16_t h, const Window& window, uint16_t k, uint16_t line, uint16_t lines) {
  return Join<Row>({Format(w, h), kChip, kChipRead, kLists, SensorWindow(window), ChipWindow(k, k, w, h), Line(line),
                    Lines(lines), kStreaming});
}
// Full: 4, 2592 + 11, 4, 1944 + 11, 2600, 1952, 0x4041, 1944 + 148; k 4.
// B = 2592 + 3288 = 5880, speed 2: L = 5880 x 22 / 10 = 12936; 70000 x
// 191.325 / 12936 = 1035.3: 1035.
const Window kWindow0 = {4, 2603, 4, 1955, 2600, 1952, 0x4041, 2092};
const Rows kInit0 = Init(2592, 1944, kWindow0, 4, 12936, 1035);
// 2 x 2 skipped: 4, 2592 + 9, 4, 1944 + 9, 1300, 976, 0x40C3, 972 + 74;
// k 2. B 3000: L 6600; 13392750 / 6600 = 2029.2: 2029.
const Rows kInit1 = Init(1296, 972, {4, 2601, 4, 1953, 1300, 976, 0x40C3, 1046}, 2, 6600, 2029);
// 4 x 4 skipped: 4, 2592 + 13, 4, 1944 + 13, 652, 490, 0x41C7, 486 + 44;
// k 2. B 1636: L = 35992 / 10 = 3599; 13392750 / 3599 = 3721.2: 3721.
const Window kWindow2Skip = {4, 2605, 4, 1957, 652, 490, 0x41C7, 530};
const Rows kInit2 = Init(648, 486, kWindow2Skip, 2, 3599, 3721);

// The window {0, 0, 320, 32} in full: 320 x 32 at x offset 2592 - 320 =
// 2272: 2276, 2272 + 320 + 11 = 2603, 4, 32 + 11 = 43, 328, 40, 0x4041, 32
// + 148 = 180; the chip's frame 320 x 32, k 4. B = 320 + 3288 = 3608: L =
// 79376 / 10 = 7937; 13392750 / 7937 = 1687.4: 1687. Streaming on, the
// gain, step 3.
const Rows kHook = Join<Row>({kStopped, Format(320, 32), kChip, kChipRead, kLists,
                              SensorWindow({2276, 2603, 4, 43, 328, 40, 0x4041, 180}), ChipWindow(4, 4, 320, 32),
                              Line(7937), Lines(1687), kStreaming, Gain(0x2000), kStreamOn});

Camera At(std::vector<Step> setup, std::vector<Check> checks) {
  return {kPid, std::move(setup), std::move(checks), Reader::Legacy2630};
}

const bool kCases = AddCases({
    {kSuite,
     "StartUpAtEachResolution",
     {BridgeStartUp(kPid, 2, kInit2), BridgeStartUp(kPid, 1, kInit1), BridgeStartUp(kPid, 0, kInit0)}},
    {kSuite,
     "BinOrSkip",
     {
         // Binned before the start: 0x41C7 + 0x0800 at 4 x 4.
         At({Open(), Size(2), Mode(0)},
            {{"start-up", {Start(2)}, SensorWindow({4, 2605, 4, 1957, 652, 490, 0x49C7, 530}), Match::Within}}),
         // Binned while started at 2 x 2: the window is written again at the
         // next start, 0x40C3 + 0x0800.
         At(Started(1), {{"bin", {Mode(0)}, {}},
                         {"start again",
                          {Stop(), Start(1)},
                          SensorWindow({4, 2601, 4, 1953, 1300, 976, 0x48C3, 1046}),
                          Match::Within}}),
     }},
    {kSuite,
     "Speed",
     {
         // Full, B 5880: 25872, 16464, 12936, and past 2 as 2.
         At(Started(0), {{"0", {SetSpeed(0)}, Line(25872)},
                         {"1", {SetSpeed(1)}, Line(16464)},
                         {"2", {SetSpeed(2)}, Line(12936)},
                         {"3", {SetSpeed(3)}, Line(12936)}}),
         // 2 x 2, B 3000: 13200, 8400, 6600.
         At(Started(1),
            {{"0", {SetSpeed(0)}, Line(13200)}, {"1", {SetSpeed(1)}, Line(8400)}, {"2", {SetSpeed(2)}, Line(6600)}}),
         // 4 x 4, B 1636: 7198, 4580, 3599.
         At(Started(2),
            {{"0", {SetSpeed(0)}, Line(7198)}, {"1", {SetSpeed(1)}, Line(4580)}, {"2", {SetSpeed(2)}, Line(3599)}}),
     }},
    {kSuite,
     "Exposure",
     {
         // Full at speed 0 (L 25872): 2000000 us gives 14790.2, 14790
         // lines; 50 us 0.37, 0 lines.
         At(Started(0), {{"speed 0", {SetSpeed(0)}, Line(25872)},
                         {"2000000", {ExpoTime(2000000)}, Lines(14790)},
                         {"50", {ExpoTime(50)}, Lines(0)}}),
         // 4 x 4 at speed 2 (L 3599): 2000000 us gives 106321 lines, halved
         // once to 53160 with L doubled to 7198, written first; 1000 us keeps
         // L 7198: 26.58, 26 lines; the speed sets L 3599 again: 53.16, 53.
         At(Started(2), {{"2000000", {ExpoTime(2000000)}, Join<Row>({Line(7198), Lines(53160)})},
                         {"1000", {ExpoTime(1000)}, Lines(26)},
                         {"speed", {SetSpeed(2)}, Line(3599)},
                         {"1000 again", {ExpoTime(1000)}, Lines(53)}}),
     }},
    {kSuite,
     "Gain",
     {At(Started(1),
         {
             {"100", {ExpoGain(100)}, Gain(0x2000)},
             {"150", {ExpoGain(150)}, Gain(0x2008)},
             {"199", {ExpoGain(199)}, Gain(0x2010)},
             {"200", {ExpoGain(200)}, Gain(0x2010)},
             {"201", {ExpoGain(201)}, Gain(0x2010)},
             {"250", {ExpoGain(250)}, Gain(0x2810)},
             {"500", {ExpoGain(500)}, Gain(0x5010)},
         })}},
    {kSuite,
     "WindowHook",
     {
         At(Started(0), {{"window", {WriteRoi(0, 0, 320, 32)}, kHook}}),
         // All zeros: the whole frame in the format, at offset 0.
         At(Started(0), {{"whole",
                          {WriteRoi(0, 0, 0, 0)},
                          Join<Row>({Format(2592, 1944), kChip, kChipRead, kLists, SensorWindow(kWindow0),
                                     ChipWindow(4, 4, 2592, 1944)}),
                          Match::Within}}),
         // A sensor that no longer answers (its reads fail for 2 s): nothing
         // of its lists follows, and the stream is started again.
         At(Started(2), {{"silent",
                          {FailWrites(0x0000, 400), WriteRoi(96, 52, 416, 372)},
                          {{'Q', 0x0000, 0}, {'I', 0, 3}},
                          Match::Ending}}),
     }},
    {kSuite,
     "StillSwitch",
     {StillSwitches(kPid, Join<Row>({kInit0, Gain(0x2000)}), Join<Row>({kInit1, Gain(0x2000)}))}},
    {kSuite, "StartUpFailures", {ChipNeverAnswers(kPid, 0x0000)}},
});

// Rows to 2 and columns to 8; at least 320 x 32, grown away from the nearer
// edge.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {
                                       {kPid, 0, {0, 0, 0, 0}, {0, 0, 2592, 1944}},
                                       {kPid, 2, {50, 7, 100, 15}, {48, 6, 368, 38}},
                                       {kPid, 2, {600, 470, 640, 485}, {320, 454, 640, 486}},
                                   }}});

}  // namespace ucmos05100kpc_writes_test
}  // namespace vantrel::test::cases
