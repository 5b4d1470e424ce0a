// ITCMOS20210KPA's writes read from its documentation, apart from the
// model's code: the colour 4496 x 4496 sensor on the board's first
// generation (register pairs, 'L' at each list's end), each mode's program
// one list with the binning in 0x4200 and 0x4300, the board alone cropping
// the 2 x 2 and 4 x 4 modes, the full mode's timing pairs in every mode.
// Line 914 at 100 % on the fast-link row, video mode, unless a case says
// otherwise.
#include "sensor_4496_rows.h"

namespace vantrel::test::cases {
namespace itcmos20210kpa_writes_test {

using namespace sensor4496;

const char kSuite[] = "Itcmos20210kpaWrites";
constexpr Row kEnd = {'L', 0, 0};
constexpr uint16_t kUsb3 = 0x1353, kUsb2 = 0x1354;

// The board's mode in 0x2000, its binning in 0x4200 and 0x4300.
constexpr Board kBoard = [] {
  Board b = kFirst;
  b.bin = 0x4200;
  b.gate = 0x4300;
  return b;
}();

Rows ModeList(int mode) { return ColourModeList(kBoard, mode); }
Rows BoardWindow(int mode, uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
  return sensor4496::BoardWindow(kFirst, mode, w, h, x, y);
}
Rows WholeWidth(uint32_t w, uint32_t h, uint32_t x, uint32_t y) { return sensor4496::WholeWidth(kFirst, w, h, x, y); }

const Rows kRun = {B(0x1002, 0x0000), P(10), B(0x1002, 0x1000), B(0xEE00, 1)};

const bool kAdded = AddCases({
    {kSuite,
     "Open",
     {{kUsb3,
       {},
       {{"capabilities", {Caps(0x30000043)}, {}}, {"FPGA version", {ReadFpgaVersion(0x0123)}, {}}},
       Reader::Lists,
       0x0123}}},
    {kSuite,
     "StartUp",
     {Lists(kUsb3, {Open(), Size(0)},
            {{"full",
              {Start(0)},
              Join<Row>({{B(0x1002, 0x0001), B(0x0200, 0)},
                         Programs(kFirst, true),
                         ModeList(0),
                         WholeWidth(4496, 4496, 0, 0),
                         FrameMemory(kFirst, 4496, 4496, false),
                         FrameMemory(kFirst, 4496, 4496, false),
                         Line(kFirst, 914, 3, 24),
                         kFlush,
                         kRun}),
              Match::Within},
             // The ISP set up last (Bayer 4, demosaic 1), then the flush.
             {"ISP",
              {Stop(), Start(0)},
              Join<Row>({{B(0xFA00, 1), B(0xF400, 4), B(0xF600, 1)}, kFlushRows}),
              Match::Ending}}),
      // The 2 x 2 mode: the shortest frame 2340, line 492 below every bound:
      // (0, 0).
      Lists(kUsb3, {Open(), Size(1)},
            {{"2 x 2",
              {Start(1)},
              Join<Row>({ModeList(1), BoardWindow(1, 2240, 2240, 0, 0), FrameMemory(kFirst, 2240, 2240, false),
                         FrameMemory(kFirst, 2240, 2240, false), Line(kFirst, 492, 0, 0)}),
              Match::Within}}),
      // The 4 x 4 mode's whole window: 560, 2240, 2, 46.
      Lists(kUsb3, {Open(), Size(2)},
            {{"4 x 4", {Start(2)}, Join<Row>({ModeList(2), BoardWindow(2, 1120, 1120, 0, 0)}), Match::Within}})}},
    {kSuite,
     "Window",
     {Lists(kUsb3, Started(),
            {{"256 x 32 from (16, 8)", {WriteRoi(16, 8, 272, 40)}, WholeWidth(256, 32, 16, 8), Match::Leading}}),
      Lists(kUsb3, Started(2),
            {{"4 x 4 512 x 256 from (16, 8)",
              {WriteRoi(16, 8, 528, 264)},
              BoardWindow(2, 512, 256, 16, 8),
              Match::Leading}})}},
    {kSuite,
     "Bandwidth",
     {Lists(kUsb3, Started(),
            {// 91,400 / 3 = 30,466, even; / 7 = 13,057, raised to 13,058.
             {"3 %", {Bandwidth(3, 1)}, Line(kFirst, 30466, 15, 255), Match::Within},
             {"7 %", {Bandwidth(7, 1)}, Line(kFirst, 13058, 15, 255), Match::Within}}),
      // The reduced modes take the full mode's pairs: 894 from 818 on, (3, 24).
      Lists(kUsb3, Join<Step>({Started(2), {Option(NX_OPTION_PIXEL_FORMAT, k12)}}),
            {{"4 x 4 at 12 bits", {Bandwidth(100, 1)}, Line(kFirst, 894, 3, 24), Match::Within}}),
      Lists(kUsb2, Started(), {{"USB 2.0 1 %", {Bandwidth(1, 1)}, Line(kFirst, 0xFFFE, 15, 255), Match::Within}})}},
    {kSuite,
     "Exposure",
     {Lists(kUsb3, Join<Step>({Started(), {Option(NX_OPTION_PRECISE_FRAMERATE, 170)}}),
            {// 2 us: the offset lowered to 1 us: 50 ticks each; no line, so 1.
             {"2 us", {ExpoTime(2)}, Join<Row>({Exposure(4777, 4778, 50, 50, 2841093, 2941150), {kEnd}})}}),
      // At 60.0 frames a second in the 4 x 4 mode, a still at full resolution
      // (whose highest rate is 742,500,000 / (4616 x 914) = 175) takes the
      // frame of 17.5 frames a second: VMAX = 742,500,000 / (914 x 175) =
      // 4642, SHS = 4642 - 162; the loop period (10,000,000 / 175) x 50 =
      // 2,857,100 ticks; the catalogue's 2000 us.
      Lists(kUsb3, Join<Step>({Started(2), {Option(NX_OPTION_PRECISE_FRAMERATE, 600)}}),
            {{"still at the highest rate",
              {StillResolution(0, 1, 0)},
              AfterHold(Exposure(4480, 4642, 99850, 150, 2841093, 2857100)),
              Match::Within}})}},
    {kSuite,
     "Settings",
     {Lists(kUsb3, Started(),
            {{"gain 200 %", {ExpoGain(200)}, Gain(kFirst, 60)},
             {"sequencer gain 200 %", {SequencerGain(2, 200)}, {B(0xEC52, 2), B(0xEC40, 61), kEnd}},
             // 4496 x 4496 + 4096 bytes: 24 frames.
             {"frame memory", {Realtime(0)}, {B(0xB600, 24)}},
             {"temperature",
              {SetRegister(0x3E94, 100), Temperature(367)},
              {Br(0x0796, 1), Br(0x0796, 0), {'Q', 0x3E94, 0}, {'Q', 0x3E94, 0}}},
             // Stopped ('I' 0), 10 ms, the sensor in as single writes, the
             // software source.
             {"software trigger",
              {TriggerMode(1)},
              Join<Row>({{{'I', 0, 0}, P(10)}, SensorSwitch(1), {B(0xEC01, 5)}}),
              Match::Leading}})}},
});

const bool kRegions = AddRegions({
    {kSuite,
     "Regions",
     {
         {kUsb3, 0, {0, 0, 0, 0}, {0, 0, 4496, 4496}},
         {kUsb3, 0, {10, 10, 20, 20}, {0, 8, 256, 40}},
         {kUsb3, 0, {4480, 4490, 4496, 4496}, {4240, 4464, 4496, 4496}},
         {kUsb2, 2, {1000, 1100, 1120, 1120}, {864, 1088, 1120, 1120}},
     }},
});

}  // namespace itcmos20210kpa_writes_test
}  // namespace vantrel::test::cases
