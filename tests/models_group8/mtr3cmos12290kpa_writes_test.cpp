// MTR3CMOS12290KPA's writes read from its documentation, apart from the
// model's code. Its sensor sits behind the board's bridge, so every sensor
// row is a board write (board 0x1000 + chip = address << 8 | data); the
// waits inside a bulk list are the board's and not seen here. On a started
// camera of the USB 3 row: the full 4096 x 3000 mode, speed 9 (100 %, line
// 842 clocks of 74.25 MHz), 8-bit samples, video mode, unless a case says
// otherwise. The board's colour processing is on.
#include <gtest/gtest.h>

#include "models_group8/colour_4096_rows.h"
#include "support/cmos_camera.h"

namespace vantrel::test::cases {
namespace mtr3cmos12290kpa_writes_test {

using namespace iodesign;
using namespace iodesign::colour4096;

constexpr uint16_t kPid = 0x14B4, kPidUsb2 = 0x14B5;
const char kSuite[] = "Mtr3cmos12290kpaWrites";
constexpr HRESULT kNotImplemented = static_cast<HRESULT>(0x80004001u);

const bool kCases = AddCases({
    {kSuite,
     "StartUpByMode",
     {// Full: (3000 + 47) in eights is 3040 rows; the line 842.
      StartUp(kPid, ColourStartUpRows(ModeList(0), FullWindow(0, 0, 4096, 3000), FrameMemory(4096, 3000), 842)),
      // 2 x 2: the board crops 2048 x 1500; the line 454.
      StartUp(kPid, ColourStartUpRows(ModeList(1), ReducedWindow(1, 0, 0, 2048, 1500), FrameMemory(2048, 1500), 454),
              1),
      // 4 x 4: the board's window is 512 units x 1500 rows for the
      // 1024 x 750 frame, its top 17 x 2 = 34.
      StartUp(kPid, ColourStartUpRows(ModeList(2), ReducedWindow(2, 0, 0, 1024, 750), FrameMemory(1024, 750), 454), 2),
      // The USB 2.0 row in the 4 x 4 mode: line 4404.
      StartUp(kPidUsb2, ColourStartUpRows(ModeList(2), ReducedWindow(2, 0, 0, 1024, 750), FrameMemory(1024, 750), 4404),
              2)}},
    {kSuite,
     "ExposureAtThePreciseRate",
     {{kPid,
       AtPrecise100(),
       {// 2000 us: offset 3 us, trunc(1997 x 74.25 / 842 + 0.5) = 176 lines,
        // SHS 8818 - 176 = 8642; 1997 x 50 = 99,850 ticks, offset 150.
        {"2000 us", {ExpoTime(2000)}, Exposure(8642, 8818, 99850, 150, kReadout, kPeriod)},
        // 1 s: 88,183 lines reach past 8818 - 22: VMAX 88,205, SHS 22.
        {"1 s", {ExpoTime(1000000)}, Exposure(22, 88205, 49999850, 150, kReadout, kPeriod)}}},
      {kPid,
       AtPrecise100(2),
       {// trunc(1997 x 74.25 / 454 + 0.5) = 327 lines.
        {"4 x 4 2000 us", {ExpoTime(2000)}, Exposure(16354 - 327, 16354, 99850, 150, kReducedReadout, kPeriod)},
        // 1 s: 163,546 lines behind the reduced modes' shortest shutter, 36.
        {"4 x 4 1 s", {ExpoTime(1000000)}, Exposure(36, 163546 + 36, 49999850, 150, kReducedReadout, kPeriod)}}},
      {kPid,
       Join<Step>({AtPrecise100(1), {TriggerMode(1)}}),
       {// Triggered in the reduced modes 8 lines' worth: trunc(454 x 8 /
        // 74.25 + 2.53) = 51 us; trunc(1949 x 74.25 / 454 + 0.5) = 319 lines.
        {"2 x 2 triggered", {ExpoTime(2000)}, Exposure(16354 - 319, 16354, 97450, 2550, kReducedReadout, kPeriod)}}}}},
    {kSuite,
     "LineLengthAndFrameRates",
     {{kPid,
       Started(),
       {{"50 %", {Bandwidth(50, 0)}, Line(1684), Match::Within},
        {"back to 100 %", {Bandwidth(100, 0)}, Line(842), Match::Within},
        // Video: 742,500,000 / ((3000 + 120) x 842) = 282.
        {"video rates", {MaxFrameRate(282), MinFrameRate(1)}, {}}}},
      // The reduced modes' shortest frame is 1620 lines whatever the
      // window: 742,500,000 / (1620 x 454) = 1009.
      {kPid,
       Started(1),
       {{"2 x 2 rate", {MaxFrameRate(1009)}, {}},
        {"2 x 2 rate of a region", {WriteRoi(96, 8, 352, 40), MaxFrameRate(1009)}, {B(0x0800, 64)}, Match::Within}}},
      {kPid,
       Started(2),
       {{"4 x 4 rate", {MaxFrameRate(1009)}, {}},
        {"4 x 4 rate of a region", {WriteRoi(96, 8, 352, 40), MaxFrameRate(1009)}, {B(0x0800, 128)}, Match::Within}}},
      {kPid,
       {Open(), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Size(0), Start(0)},
       {{"16 bits full", {Bandwidth(100, 0)}, Line(1584), Match::Within}}}}},
    {kSuite,
     "Windows",
     {// Full: the sensor keeps its whole width; 256 columns at 992: the board
      // 64 units at 992 / 4 + 2 = 250; 32 rows read as 72.
      WindowWrites(kPid, 0, {992, 8, 1248, 40}, FullWindow(992, 8, 256, 32)),
      // 2 x 2: the board's left 96 / 4 + 2 = 26, top 8 + 34.
      WindowWrites(kPid, 1, {96, 8, 352, 40}, ReducedWindow(1, 96, 8, 256, 32)),
      // 4 x 4: twice the output: 128 units x 64 rows at 96 / 2 + 2 = 50 and
      // (8 + 17) x 2 = 50 (not 64 x 32 at 26 and 42 as in the 2 x 2 mode).
      WindowWrites(kPid, 2, {96, 8, 352, 40}, ReducedWindow(2, 96, 8, 256, 32))}},
    {kSuite, "NoBinSkipChoice", {{kPid, Started(2), {{"put_Mode", {Returns(kNotImplemented, Mode(0))}, {}}}}}},
    {kSuite,
     "StillSwitch",
     {{kPid,
       Started(),
       {// Into the 4 x 4 mode: standby, the mode list with its whole window.
        {"into 4 x 4",
         {StillResolution(2, 1, 1)},
         Join<Row>({{Br(0x0200, 1), P(10)}, ModeList(2), ReducedWindow(2, 0, 0, 1024, 750)}),
         Match::Within},
        // A raw still: the board's processor off until the switch back.
        {"raw still ends", {StillResolution(2, 1, 1)}, StillEnd(false), Match::FromFirst},
        {"back to the preview", {StillResolution(2, 0, 0)}, StillEnd(true), Match::FromFirst}}},
      // The exposure is the pipeline's again in the new mode, not scaled:
      // 2000 us less 3 us, 99,850 ticks.
      {kPid,
       AtPrecise100(),
       {{"exposure kept", {StillResolution(2, 1, 0)}, {B(0xEC06, 99850 & 0xFFFF)}, Match::Last}}}}},
    {kSuite, "StopIsStandby", {StopWrites(kPid, {Br(0x0200, 1), P(10)})}},
});

const bool kRegions = AddRegions({
    {kSuite,
     "RegionRules",
     {{kPid, 0, {0, 0, 0, 0}, {0, 0, 4096, 3000}},
      {kPid, 2, {0, 0, 0, 0}, {0, 0, 1024, 750}},
      // Columns to sixteens, rows to fours, grown to 256 x 32 towards the
      // frame's inside.
      {kPid, 2, {1000, 700, 1010, 712}, {768, 680, 1024, 712}}}},
});

// The board's colour processing reports six words, the last two zero (not
// the two 0xFFFF of the design's other colour cameras).
TEST(Mtr3cmos12290kpa, ColourProcessingWords) {
  CmosCamera cam(kPid);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  const WordList words = cam.Dev().GetWordList();
  ASSERT_EQ(6, words.count);
  const uint16_t expected[] = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0, 0};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(expected[i], words.value[i]) << i;
}

}  // namespace mtr3cmos12290kpa_writes_test
}  // namespace vantrel::test::cases
