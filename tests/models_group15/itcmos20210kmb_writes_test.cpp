// ITCMOS20210KMB's writes read from its documentation, apart from the
// model's code: ITCMOS20210KMA's sensor on the board's later generation,
// lists as bulk records ('K' at each list's end, pauses inside them done by
// the board), the chip and version in 0xFF00 and 0xFE00, the stream paused
// ('Z' 1) and resumed ('Z' 0) around a trigger switch. Line 914 at 100 % on
// the fast-link row, 17.0 frames a second where a case says so: VMAX =
// 4778; the loop period 2,941,150 ticks; the readout at full resolution
// 914 x 50 x (4496 + 165) / 74.25 = 2,868,790 ticks.
#include "sensor_4496_rows.h"

namespace vantrel::test::cases {
namespace itcmos20210kmb_writes_test {

using namespace sensor4496;

const char kSuite[] = "Itcmos20210kmbWrites";
constexpr Row kEnd = {'K', 0, 0};
constexpr uint16_t kUsb3 = 0x1491;

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {// No wait on the host before the common table; out of standby in one
      // list with the board's timing on.
      Lists(kUsb3, {Open(), Size(0)},
            {{"full",
              {Start(0)},
              Join<Row>({{B(0x1002, 0x0001), B(0x0200, 0)},
                         Programs(kLater, false),
                         FullMode(kLater),
                         {B(0x1002, 0x0000), B(0x1002, 0x1000), B(0xEC32, 1), B(0xEE00, 1), kEnd},
                         kFlush}),
              Match::FromFirst}}),
      // Every mode's program is one list, its readout code included.
      Lists(kUsb3, {Open(), Size(1)},
            {{"2 x 2 skipped",
              {Start(1)},
              Join<Row>({{Br(0x023C, 0x09)},
                         ModePairs(true),
                         {B(0x0400, 1), B(0x0D00, 0), B(0x0E00, 0), kEnd},
                         SkippedWindow(kLater, 1, 2240, 2240, 0, 0),
                         FrameMemory(kLater, 2240, 2240, false)}),
              Match::Within}}),
      Lists(kUsb3, {Open(), Mode(0), Size(2)},
            {{"4 x 4 binned",
              {Start(2)},
              Join<Row>({{Br(0x023C, 0x11)},
                         ModePairs(true),
                         {B(0x0400, 3), B(0x0D00, 1), B(0x0E00, 4), kEnd},
                         BinnedWindow(kLater, 2, 1120, 1120, 0, 0)}),
              Match::Within}}),
      // In trigger mode: 20 ms, the switch as one list, the mixed flag, the
      // stored source, the flush.
      Lists(kUsb3, {Open(), Size(0), TriggerModeStored(1)},
            {{"triggered",
              {Start(0)},
              Join<Row>({{B(0xEE00, 1), kEnd, P(20)}, SwitchList(1), {B(0xEC29, 0), B(0xEC01, 5)}, kFlush}),
              Match::FromFirst}})}},
    {kSuite,
     "Exposure",
     {Lists(kUsb3, Started170(),
            {// 162 lines, SHS 4616; K = (4616 + 4) x 914 / 74.25 = 56,871 us,
             // T = 2,843,550 ticks.
             {"2000 us", {ExpoTime(2000)}, Exposure170(4616, 4778, 99850, 150, 2843550)},
             // 4767 lines: below 4778 - 10, SHS 11 (K = 15 x 914 / 74.25 =
             // 184, T = 9200).
             {"11 lines short", {ExpoTime(58683)}, Exposure170(11, 4778, 2934000, 150, 9200)},
             // 81,236 lines: VMAX = 81,246, SHS 10 (K = 172, T = 8600).
             {"1 s", {ExpoTime(1000000)}, Exposure170(10, 81246, 49999850, 150, 8600)}}),
      // The host's strobe delay goes to the I/O part as set (500 us: 25,000
      // ticks); the next exposure sends the delay from its start again.
      Lists(kUsb3, Started170(),
            {{"strobe delay", {StrobeDelay(0, 500)}, {B(0xEC1C, 0), B(0xEC1D, 25000)}},
             {"2000 us after it", {ExpoTime(2000)}, Exposure170(4616, 4778, 99850, 150, 2843550)}}),
      // In trigger mode the start time is 0.
      Lists(kUsb3, Join<Step>({Started170(), {TriggerMode(1)}}),
            {{"triggered 2000 us", {ExpoTime(2000)}, Exposure170(4618, 4778, 98650, 1350, 0)}})}},
    {kSuite,
     "StillSwitch",
     // Into the full-resolution still from the 2 x 2 mode binning, 1000 us
     // become 1000 x 4 / 1 = 4000 us: 3997 us, 199,850 ticks; back to the
     // preview the camera's 1000 us (997 us, 49,850 ticks) unscaled.
     {Lists(kUsb3, {Open(), Mode(0), Size(1), Start(1), ExportExpoTime(1000)},
            {{"into the still", {StillResolution(0, 1, 0)}, {B(0xEC05, 3), B(0xEC06, 0x0CAA)}, Match::Within},
             {"back", {StillResolution(1, 0, 0)}, {B(0xEC05, 0), B(0xEC06, 49850)}, Match::Within}})}},
});

const bool kShared = AddCases(SharedCases(kSuite, kLater, 0xEC43));
const bool kLaterBoard = AddCases(LaterBoardCases(kSuite, kUsb3));
const bool kRegions = AddRegions({Regions(kSuite, kLater)});

}  // namespace itcmos20210kmb_writes_test
}  // namespace vantrel::test::cases
