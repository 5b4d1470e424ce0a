// The writes of U3CMOS04900KPA's camera u3cmos04900kpb on its USB 3 row
// (0x1392) and its "(USB2.0)" row (0x1393), read from its documentation
// apart from the model's code (rows as support/shutter_frame_rows.h
// tells): a colour 2592 x 1944 sensor of 16-bit addresses and values behind
// the C2630 bridge, read in full or reduced 2 x 2 or 4 x 4, skipped by
// default; default speed 2, exposure 70,000 us, gain 100 %. Line length L =
// f x B / 10 with f = 20, 13, 10 (USB 3) or 44, 28, 22 (USB 2.0) by speed and
// B by the window and the row; lines = trunc(t x 191.325 / L).
#include <utility>
#include <vector>

#include "support/shutter_frame_rows.h"

namespace vantrel::test::cases {
namespace u3cmos04900kpb_writes_test {

using namespace shutterframe;  // NOLINT: the shared rows

constexpr uint16_t kPid = 0x1392, kPidUsb2 = 0x1393;
const char kSuite[] = "U3cmos04900kpbWrites";

// The bridge's start list of 70 entries: its first six and last four known;
// the last four's 0x276C pulse is pulsed earlier in the list too, so the
// rows are matched from the 0x376C pulse on.
const Rows kStartList = {{'W', 0x2708, 0xF1}, {'W', 0x2709, 0xFF}, {'W', 0x270A, 2}, {'W', 0x2705, 0}, {'W', 0x2706, 3},
                         {'W', 0x276A, 0},    {'U', 0, 0},         {'W', 0x376C, 1}, {'W', 0x376C, 0}};
// 100 ms before each read of the identifier 0x0457 in register 0.
const Rows kChipRead = {{'P', 0, 100}, {'Q', 0x0000, 0}};
// The reset and 100 ms; the clock loop (6 pairs); the settings loop (292
// pairs: its first six and last five known).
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
const Window kWindow0 = {4, 2603, 4, 1955, 2600, 1952, 0x4041, 2092};
const Window kWindow1 = {4, 2601, 4, 1953, 1300, 976, 0x40C3, 1046};
const Window kWindow2 = {4, 2601, 4, 1953, 652, 490, 0x41C7, 530};
// USB 3, speed 2 (f 10): full B = 2592 + 3288 = 5880, L 5880, 13392750 /
// 5880 = 2277.7: 2277; 2 x 2 and 4 x 4 B 3700, L 3700: 3619.7: 3619.
const Rows kInit0 = Init(2592, 1944, kWindow0, 4, 5880, 2277);
const Rows kInit1 = Init(1296, 972, kWindow1, 2, 3700, 3619);
const Rows kInit2 = Init(648, 486, kWindow2, 2, 3700, 3619);
// USB 2.0, speed 2 (f 22): full L 12936, 1035 lines; 2 x 2 B 3000, L 6600,
// 2029; 4 x 4 B 1636, L 3599, 3721.
const Rows kInit0Usb2 = Init(2592, 1944, kWindow0, 4, 12936, 1035);
const Rows kInit1Usb2 = Init(1296, 972, kWindow1, 2, 6600, 2029);
const Rows kInit2Usb2 = Init(648, 486, kWindow2, 2, 3599, 3721);

// The hook at 2 x 2 with {0, 0, 320, 32}: x = 1296 - 320 = 976, y 0: 1956,
// 640 + 1952 + 9 = 2601, 4, 64 + 9 = 73, 324, 36, 0x40C3, 106; k 2; the
// row's line, the gain, step 3.
Rows Hook1(uint16_t line, uint16_t lines) {
  return Join<Row>({kStopped, Format(320, 32), kStartList, kChipRead, kLists,
                    SensorWindow({1956, 2601, 4, 73, 324, 36, 0x40C3, 106}), ChipWindow(2, 2, 320, 32), Line(line),
                    Lines(lines), kStreaming, Gain(0x2000), kStreamOn});
}

Camera At(uint16_t pid, std::vector<Step> setup, std::vector<Check> checks) {
  return {pid, std::move(setup), std::move(checks), Reader::Legacy2630};
}

const bool kCases = AddCases({
    {kSuite,
     "StartUpAtEachResolution",
     {BridgeStartUp(kPid, 2, kInit2), BridgeStartUp(kPid, 1, kInit1), BridgeStartUp(kPid, 0, kInit0),
      BridgeStartUp(kPidUsb2, 2, kInit2Usb2), BridgeStartUp(kPidUsb2, 1, kInit1Usb2),
      BridgeStartUp(kPidUsb2, 0, kInit0Usb2)}},
    {kSuite,
     "BinOrSkip",
     {
         // Binned before the start: 0x41C7 + 0x0800 at 4 x 4.
         At(kPid, {Open(), Size(2), Mode(0)},
            {{"start-up", {Start(2)}, SensorWindow({4, 2601, 4, 1953, 652, 490, 0x49C7, 530}), Match::Within}}),
         // Binned while started at 2 x 2: written at the next start.
         At(kPidUsb2, Started(1),
            {{"bin", {Mode(0)}, {}},
             {"start again",
              {Stop(), Start(1)},
              SensorWindow({4, 2601, 4, 1953, 1300, 976, 0x48C3, 1046}),
              Match::Within}}),
     }},
    {kSuite,
     "SpeedByRow",
     {
         // Full on USB 3, B 5880: 11760, 7644, 5880, and past 2 as 2.
         At(kPid, Started(0),
            {{"0", {SetSpeed(0)}, Line(11760)},
             {"1", {SetSpeed(1)}, Line(7644)},
             {"2", {SetSpeed(2)}, Line(5880)},
             {"3", {SetSpeed(3)}, Line(5880)}}),
         // 2 x 2 at speed 0: B 3700, L 7400 on USB 3; B 3000, L 13200 on
         // USB 2.0.
         At(kPid, Started(1), {{"0", {SetSpeed(0)}, Line(7400)}, {"1", {SetSpeed(1)}, Line(4810)}}),
         At(kPidUsb2, Started(1), {{"0", {SetSpeed(0)}, Line(13200)}, {"1", {SetSpeed(1)}, Line(8400)}}),
         // 4 x 4: B 3700 on USB 3, 1636 on USB 2.0.
         At(kPid, Started(2), {{"0", {SetSpeed(0)}, Line(7400)}, {"2", {SetSpeed(2)}, Line(3700)}}),
         At(kPidUsb2, Started(2), {{"0", {SetSpeed(0)}, Line(7198)}, {"2", {SetSpeed(2)}, Line(3599)}}),
         // Through the export the exposure follows: 13392750 / 7400 =
         // 1809.8: 1809.
         At(kPid, Started(1), {{"export 0", {Speed(0)}, Join<Row>({Line(7400), Lines(1809)})}}),
     }},
    {kSuite,
     "Exposure",
     {
         // 2 x 2 on USB 3 at speed 2 (L 3700): 2 s gives 103418.9 lines,
         // halved once to 51709 with L doubled to 7400, written first; 1 ms
         // keeps L 7400: 25.9, 25 lines; the speed sets L 3700 again: 51.7,
         // 51.
         At(kPid, Started(1),
            {{"2000000", {ExpoTime(2000000)}, Join<Row>({Line(7400), Lines(51709)})},
             {"1000", {ExpoTime(1000)}, Lines(25)},
             {"speed", {SetSpeed(2)}, Line(3700)},
             {"1000 again", {ExpoTime(1000)}, Lines(51)}}),
         // 2 x 2 on USB 2.0 (L 6600): 2 s gives 57977.3, within 16 bits.
         At(kPidUsb2, Started(1), {{"2000000", {ExpoTime(2000000)}, Lines(57977)}, {"50", {ExpoTime(50)}, Lines(1)}}),
     }},
    {kSuite,
     "Gain",
     {At(kPid, Started(1),
         {
             {"100", {ExpoGain(100)}, Gain(0x2000)},
             {"199", {ExpoGain(199)}, Gain(0x2010)},
             {"200", {ExpoGain(200)}, Gain(0x2010)},
             {"201", {ExpoGain(201)}, Gain(0x2010)},
             {"500", {ExpoGain(500)}, Gain(0x5010)},
         })}},
    {kSuite,
     "WindowHook",
     {
         At(kPid, Started(1), {{"window", {WriteRoi(0, 0, 320, 32)}, Hook1(3700, 3619)}}),
         At(kPidUsb2, Started(1), {{"window", {WriteRoi(0, 0, 320, 32)}, Hook1(6600, 2029)}}),
         // In full on USB 3: B = 320 + 3288 = 3608, L 3608 at speed 2;
         // 13392750 / 3608 = 3711.9: 3711.
         At(kPid, Started(0),
            {{"full",
              {WriteRoi(0, 0, 320, 32)},
              Join<Row>({SensorWindow({2276, 2603, 4, 43, 328, 40, 0x4041, 180}), ChipWindow(4, 4, 320, 32), Line(3608),
                         Lines(3711)}),
              Match::Within}}),
         // A sensor that no longer answers: none of its lists follows, and the
         // stream is started again.
         At(kPid, Started(2),
            {{"silent",
              {FailWrites(0x0000, 400), WriteRoi(96, 52, 416, 372)},
              {{'Q', 0x0000, 0}, {'I', 0, 3}},
              Match::Ending}}),
     }},
    {kSuite,
     "StillSwitch",
     {StillSwitches(kPid, Join<Row>({kInit0, Gain(0x2000)}), Join<Row>({kInit1, Gain(0x2000)})),
      StillSwitches(kPidUsb2, Join<Row>({kInit0Usb2, Gain(0x2000)}), Join<Row>({kInit1Usb2, Gain(0x2000)}))}},
    {kSuite, "StartUpFailures", {ChipNeverAnswers(kPid, 0x0000), ChipNeverAnswers(kPidUsb2, 0x0000)}},
});

// Rows to 2 and columns to 8; at least 320 x 32, grown away from the nearer
// edge; all zero is the whole frame.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {
                                       {kPid, 0, {0, 0, 0, 0}, {0, 0, 2592, 1944}},
                                       {kPid, 0, {8, 0, 16, 10}, {8, 0, 328, 32}},
                                       {kPidUsb2, 2, {600, 470, 640, 485}, {320, 454, 640, 486}},
                                   }}});

}  // namespace u3cmos04900kpb_writes_test
}  // namespace vantrel::test::cases
