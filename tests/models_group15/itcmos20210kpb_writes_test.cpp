// ITCMOS20210KPB's writes read from its documentation, apart from the
// model's code: ITCMOS20210KPA's colour sensor on the board's later
// generation (bulk records, 'K' at each list's end, pauses inside them done
// by the board), the mode in 0x0400 with the binning in 0x0D00 and 0x0E00,
// the crop from 0x0800, the stream paused ('Z' 1) and resumed ('Z' 0)
// around a trigger switch, each exposure sending SHS again and the strobe's
// start time. Line 914 at 100 % on the fast-link row, video mode, 17.0
// frames a second where a case says so (VMAX 4778, loop period 2,941,150
// ticks, the full readout 914 x 50 x (4496 + 165) / 74.25 = 2,868,790).
#include "sensor_4496_rows.h"

namespace vantrel::test::cases {
namespace itcmos20210kpb_writes_test {

using namespace sensor4496;

const char kSuite[] = "Itcmos20210kpbWrites";
constexpr Row kEnd = {'K', 0, 0};
constexpr uint16_t kUsb3 = 0x1493, kUsb2 = 0x1494;

// The later board with this camera's rows.
constexpr Board kBoard = [] {
  Board b = kLater;
  b.product = kUsb3;
  b.slowProduct = kUsb2;
  return b;
}();

// The ISP set up: Bayer code 4, demosaic 1.
const Rows kIspSetup = {B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4), B(0xF600, 1)};

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {// The first program with the board's pause, no host wait; the mode's
      // whole window; out of standby in one list with the board's timing
      // on; the ISP; the flush.
      Lists(kUsb3, {Open(), Size(0)},
            {{"full",
              {Start(0)},
              Join<Row>({{B(0x1002, 0x0001), B(0x0200, 0)},
                         Programs(kLater, false),
                         ColourModeList(kLater, 0),
                         WholeWidth(kLater, 4496, 4496, 0, 0),
                         FrameMemory(kLater, 4496, 4496, false),
                         FrameMemory(kLater, 4496, 4496, false),
                         Line(kLater, 914, 3, 24),
                         kFlush,
                         {B(0x1002, 0x0000), B(0x1002, 0x1000), B(0xEC32, 1), B(0xEE00, 1), kEnd},
                         kIspSetup,
                         kFlush}),
              Match::FromFirst}}),
      // The 2 x 2 mode: the board alone crops, its four in one list; the
      // shortest frame 2340, line 492 below every bound of the full mode's
      // pairs: (0, 0).
      Lists(kUsb3, {Open(), Size(1)},
            {{"2 x 2",
              {Start(1)},
              Join<Row>({ColourModeList(kLater, 1), BoardWindow(kLater, 1, 2240, 2240, 0, 0),
                         FrameMemory(kLater, 2240, 2240, false), FrameMemory(kLater, 2240, 2240, false),
                         Line(kLater, 492, 0, 0)}),
              Match::Within}}),
      // The 4 x 4 mode's whole window twice the output: 560, 2240, 2, 46.
      Lists(kUsb3, {Open(), Size(2)},
            {{"4 x 4",
              {Start(2)},
              Join<Row>({ColourModeList(kLater, 2), BoardWindow(kLater, 2, 1120, 1120, 0, 0)}),
              Match::Within}}),
      // In trigger mode: the ISP, 20 ms, the switch as one list, the mixed
      // flag, the stored source, the flush.
      Lists(
          kUsb3, {Open(), Size(0), TriggerModeStored(1)},
          {{"triggered",
            {Start(0)},
            Join<Row>({{B(0xEE00, 1), kEnd}, kIspSetup, {P(20)}, SwitchList(1), {B(0xEC29, 0), B(0xEC01, 5)}, kFlush}),
            Match::FromFirst}}),
      // A refused ISP set-up does not end the start-up: the flush follows.
      Lists(kUsb3, {Open(), Size(0), FailWrites(0xF200, 1)},
            {{"ISP refused", {Start(0)}, Join<Row>({{B(0xEE00, 1), kEnd}, kFlushRows}), Match::Ending}})}},
    {kSuite,
     "Window",
     {Lists(
          kUsb3, Started(),
          {{"256 x 32 from (16, 8)", {WriteRoi(16, 8, 272, 40)}, WholeWidth(kLater, 256, 32, 16, 8), Match::Leading}}),
      Lists(kUsb3, Started(2),
            {{"4 x 4 512 x 256 from (16, 8)",
              {WriteRoi(16, 8, 528, 264)},
              BoardWindow(kLater, 2, 512, 256, 16, 8),
              Match::Leading}})}},
    {kSuite,
     "Bandwidth",
     {Lists(kUsb3, Started(),
            {// 91,400 / 7 = 13,057, raised to 13,058.
             {"7 %", {Bandwidth(7, 1)}, Line(kLater, 13058, 15, 255), Match::Within}}),
      // The reduced modes take the full mode's pairs: 894 from 818 on, (3, 24).
      Lists(kUsb3, Join<Step>({Started(2), {Option(NX_OPTION_PIXEL_FORMAT, k12)}}),
            {{"4 x 4 at 12 bits", {Bandwidth(100, 1)}, Line(kLater, 894, 3, 24), Match::Within}}),
      Lists(kUsb2, Started(), {{"USB 2.0 1 %", {Bandwidth(1, 1)}, Line(kLater, 0xFFFE, 15, 255), Match::Within}})}},
    {kSuite,
     "Exposure",
     {Lists(kUsb3, Started170(),
            {// 162 lines, SHS 4616; T = 50 x trunc((4616 + 4) x 914 / 74.25)
             // = 50 x 56,871.
             {"2000 us", {ExpoTime(2000)}, Exposure170(4616, 4778, 99850, 150, 2843550)},
             // 81,236 lines: VMAX = 81,246, SHS the margin 10 (T = 50 x 172).
             {"1 s", {ExpoTime(1000000)}, Exposure170(10, 81246, 49999850, 150, 8600)}}),
      // In trigger mode the start time is 0.
      Lists(kUsb3, Join<Step>({Started170(), {TriggerMode(1)}}),
            {{"triggered 2000 us", {ExpoTime(2000)}, Exposure170(4618, 4778, 98650, 1350, 0)}}),
      // The 4 x 4 mode's margin is 14: 999,997 x 74.25 / 492 + 0.5 = 150,914
      // lines past VMAX 742,500,000 / (492 x 170) = 8877, so VMAX 150,928,
      // SHS 14; the readout 50 x 492 x 2350 / 74.25 = 778,585 ticks; T = 50 x
      // trunc(18 x 492 / 74.25) = 50 x 119.
      Lists(kUsb3, Join<Step>({Started(2), {Option(NX_OPTION_PRECISE_FRAMERATE, 170)}}),
            {{"4 x 4 1 s",
              {ExpoTime(1000000)},
              Join<Row>({Exposure(14, 150928, 49999850, 150, 778585, 2941150), DelayTail(14, 5950)})}}),
      // At 60.0 frames a second in the 4 x 4 mode, a still at full resolution
      // (highest rate 742,500,000 / (4616 x 914) = 175) takes the frame of
      // 17.5 frames a second: VMAX = 742,500,000 / (914 x 175) = 4642, SHS
      // = 4642 - 162 = 4480; the loop period (10,000,000 / 175) x 50 =
      // 2,857,100 ticks; T = 50 x trunc(4484 x 914 / 74.25) = 50 x 55,196.
      Lists(kUsb3, Join<Step>({Started(2), {Option(NX_OPTION_PRECISE_FRAMERATE, 600)}}),
            {{"still at the highest rate",
              {StillResolution(0, 1, 0)},
              AfterHold(Join<Row>({Exposure(4480, 4642, 99850, 150, 2868790, 2857100), DelayTail(4480, 2759800)})),
              Match::Within}})}},
    {kSuite,
     "Settings",
     {Lists(kUsb3, Started(),
            {// 200 x log10(2) = 60; the sequencer's code + 1.
             {"gain 200 %", {ExpoGain(200)}, Gain(kLater, 60)},
             {"sequencer gain 200 %", {SequencerGain(2, 200)}, {B(0xEC52, 2), B(0xEC43, 61), kEnd}},
             // 4496 x 4496 + 4096 bytes: 24 frames.
             {"real time", {Realtime(1)}, {B(0xB600, 0)}},
             {"frame memory", {Realtime(0)}, {B(0xB600, 24)}},
             {"temperature",
              {SetRegister(0x1294, 100), Temperature(367)},
              {Br(0x0796, 1), Br(0x0796, 0), {'Q', 0x1294, 0}, {'Q', 0x1294, 0}}},
             {"stop", {Stop()}, {B(0x1002, 0x0001)}}})}},
    {kSuite,
     "StillSwitch",
     // In standby, the still's program, its window and line, exposure and
     // gain again, the sensor run and released, then the ISP: off only for a
     // raw still on the way in, on on the way out whatever the still flag.
     {Lists(kUsb3, Started(1),
            {{"into a raw still",
              {StillResolution(0, 1, 1)},
              Join<Row>({{B(0x1002, 0x0000), B(0x1002, 0x1000), B(0xF200, 0)}, kFlushRows}),
              Match::Ending},
             {"back", {StillResolution(1, 0, 1)}, Join<Row>({{B(0xF200, 1)}, kFlushRows}), Match::Ending}}),
      Lists(kUsb3, Started(1),
            {{"into a still", {StillResolution(0, 1, 0)}, Join<Row>({{B(0xF200, 1)}, kFlushRows}), Match::Ending}})}},
});

const bool kLaterBoard = AddCases(LaterBoardCases(kSuite, kUsb3));
const bool kRegions = AddRegions({Regions(kSuite, kBoard)});

}  // namespace itcmos20210kpb_writes_test
}  // namespace vantrel::test::cases
