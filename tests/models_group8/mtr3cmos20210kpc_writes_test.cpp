// MTR3CMOS20210KPC's writes read from its documentation, apart from the
// model's code. Its sensor sits behind the board's bridge, so every sensor
// row is a board write (board 0x1000 + chip = address << 8 | data); the
// waits inside a bulk list are the board's and not seen here. On a started
// camera of the USB 3 row: the full 4496 x 4496 mode, speed 9 (100 %, line
// 914 clocks of 74.25 MHz), 8-bit samples, video mode, unless a case says
// otherwise. The board's colour processing is on.
#include <gtest/gtest.h>

#include <utility>

#include "support/cmos_camera.h"
#include "support/io_design_colour_rows.h"
#include "support/io_design_square_rows.h"

namespace vantrel::test::cases {
namespace mtr3cmos20210kpc_writes_test {

using namespace iodesign;

constexpr uint16_t kPid = 0x14B8, kPidUsb2 = 0x14B9;
const char kSuite[] = "Mtr3cmos20210kpcWrites";
constexpr HRESULT kNotImplemented = static_cast<HRESULT>(0x80004001u);

// Full resolution: the sensor reads 4512 (0x11A0) columns from column 0 and
// h + 80 rows (not rounded) from y; the board crops w / 4 x h at x / 4 + 2
// and top 0x4B, all in one list.
Rows FullWindow(uint32_t x, uint32_t y, uint32_t w, uint32_t h) {
  const uint32_t ch = h + 80;
  return {Br(0x0304, 0x03),
          Br(0x0320, 0x00),
          Br(0x0321, 0x00),
          Br(0x0322, y & 0xFF),
          Br(0x0323, (y >> 8) & 0x1F),
          Br(0x0324, 0xA0),
          Br(0x0325, 0x11),
          Br(0x0326, ch & 0xFF),
          Br(0x0327, (ch >> 8) & 0x1F),
          B(0x0800, w / 4),
          B(0x0900, h),
          B(0x0A00, x / 4 + 2),
          B(0x0B00, 0x4B),
          kBulk};
}
// The mode list: at full resolution the readout code 0x01 and sixteen
// entries in all; the reduced modes (the same rows in both) code 0x09, with
// 08:0D = 0x04 and seventeen entries; then the board's mode (0, 1, 3),
// 0x0D00 and 0x0E00 (1 in the 4 x 4 mode).
Rows ModeList(int mode) {
  const bool m2 = mode == 2;
  if (mode == 0)
    return {Br(0x023C, 0x01),
            Br(0x02D0, 0xA0),
            Br(0x02D1, 0x15),
            Br(0x02D2, 0xA0),
            Br(0x02D3, 0x11),
            Br(0x02E2, 0x02),
            Br(0x02E3, 0x06),
            Br(0x02E5, 0x02),
            Br(0x02E6, 0x08),
            Br(0x043E, 0x33),
            Br(0x0721, 0x91),
            Br(0x0722, 0xB1),
            Br(0x0746, 0x64),
            B(0x0400, 0),
            B(0x0D00, 0),
            B(0x0E00, 0),
            kBulk};
  return {Br(0x023C, 0x09),      Br(0x02D0, 0xD0),      Br(0x02D1, 0x08),
          Br(0x02D2, 0xD0),      Br(0x02D3, 0x08),      Br(0x02E2, 0x04),
          Br(0x02E3, 0x0A),      Br(0x02E5, 0x02),      Br(0x02E6, 0x0E),
          Br(0x043E, 0x23),      Br(0x0721, 0xC9),      Br(0x0722, 0xB0),
          Br(0x0746, 0x32),      Br(0x080D, 0x04),      B(0x0400, m2 ? 3 : 1),
          B(0x0D00, m2 ? 1 : 0), B(0x0E00, m2 ? 1 : 0), kBulk};
}

// A start-up in video mode, with the processor's set-up after the run list.
Rows StartUpRows(Rows mode, Rows window, Rows memory, Rows line) {
  return ColourStartUpRowsOf(kSquarePrograms, std::move(mode), std::move(window), std::move(memory), std::move(line));
}

// At the precise rate of 10 frames a second, below every highest rate: at
// full resolution VMAX 742,500,000 / (914 x 100) = 8123 lines, the readout
// 4496 + 120 = 4616 lines, trunc(914 x 50 x 4616 / 74.25) = 2,841,093 ticks.
constexpr uint32_t kReadout = 2841093;
// The reduced modes at line 492: VMAX 742,500,000 / 49,200 = 15,091; the
// readout 2350 lines, trunc(492 x 50 x 2350 / 74.25) = 778,585 ticks.
constexpr uint32_t kReducedReadout = 778585;

// An exposure's rows from its shutter on (the line's list before it holds
// the sensor too).
Rows ExposureFromShutter(uint32_t s, uint32_t v, uint32_t x, uint32_t offset, uint32_t d, uint32_t p) {
  const Rows rows = Exposure(s, v, x, offset, d, p);
  return Rows(rows.begin() + 1, rows.end());
}

const bool kCases = AddCases({
    {kSuite,
     "StartUpByMode",
     {// Full: the sensor's window 4512 x 4576; the line 914 with V = 0x318.
      StartUp(kPid, StartUpRows(ModeList(0), FullWindow(0, 0, 4496, 4496), FrameMemory(4496, 4496), Line(914, 0x318))),
      // 2 x 2: the board crops 2240 x 2240; line 492, below 522: V = 0.
      StartUp(kPid,
              StartUpRows(ModeList(1), BoardReducedWindow(1, 0, 0, 2240, 2240), FrameMemory(2240, 2240), Line(492, 0)),
              1),
      // 4 x 4: the board's window 560 units x 2240 rows for the 1120 x 1120
      // frame, its top 23 x 2 = 46.
      StartUp(kPid,
              StartUpRows(ModeList(2), BoardReducedWindow(2, 0, 0, 1120, 1120), FrameMemory(1120, 1120), Line(492, 0)),
              2),
      // The USB 2.0 row in the 4 x 4 mode: line 4982, V = 0xFFF.
      StartUp(
          kPidUsb2,
          StartUpRows(ModeList(2), BoardReducedWindow(2, 0, 0, 1120, 1120), FrameMemory(1120, 1120), Line(4982, 0xFFF)),
          2)}},
    {kSuite,
     "ExposureAtThePreciseRate",
     {{kPid,
       AtPrecise100(),
       {// 2000 us: offset 3 us, trunc(1997 x 74.25 / 914 + 0.5) = 162 lines,
        // SHS 8123 - 162 = 7961; 1997 x 50 = 99,850 ticks, offset 150.
        {"2000 us", {ExpoTime(2000)}, Exposure(7961, 8123, 99850, 150, kReadout, kPeriod)},
        // 1 s: 81,236 lines, past 8123 - 10: VMAX 81,246, SHS 10.
        {"1 s", {ExpoTime(1000000)}, Exposure(10, 81246, 49999850, 150, kReadout, kPeriod)}}},
      {kPid,
       Join<Step>({AtPrecise100(), {TriggerMode(1)}}),
       {// Trigger mode: offset trunc(914 x 2 / 74.25 + 2.46) = 27 us;
        // trunc(1973 x 74.25 / 914 + 0.5) = 160 lines, 98,650 ticks.
        {"2000 us triggered", {ExpoTime(2000)}, Exposure(8123 - 160, 8123, 98650, 1350, kReadout, kPeriod)}}},
      {kPid,
       AtPrecise100(1),
       {// trunc(1997 x 74.25 / 492 + 0.5) = 301 lines.
        {"2 x 2 2000 us", {ExpoTime(2000)}, Exposure(15091 - 301, 15091, 99850, 150, kReducedReadout, kPeriod)},
        // 1 s: 150,914 lines behind the reduced modes' shortest shutter, 14.
        {"2 x 2 1 s", {ExpoTime(1000000)}, Exposure(14, 150914 + 14, 49999850, 150, kReducedReadout, kPeriod)}}},
      {kPid,
       Join<Step>({AtPrecise100(2), {TriggerMode(1)}}),
       {// Reduced, 4 lines' worth: trunc(492 x 4 / 74.25 + 2.46) = 28 us;
        // trunc(1972 x 74.25 / 492 + 0.5) = 298 lines.
        {"4 x 4 triggered", {ExpoTime(2000)}, Exposure(15091 - 298, 15091, 98600, 1400, kReducedReadout, kPeriod)}}}}},
    {kSuite,
     "RateLimitedBeforeExposure",
     {// The precise rate of 60 frames a second taken in the 2 x 2 mode (its
      // highest 742,500,000 / (2340 x 492) = 644); a still at full
      // resolution then applies the exposure again, where the highest rate is
      // 742,500,000 / (4616 x 914) = 175: the frame and the board's period
      // follow 175, not 600: VMAX 742,500,000 / (914 x 175) = 4642, SHS
      // 4642 - 162 = 4480; P = 10,000,000 / 175 = 57,142 us, 2,857,100 ticks.
      {kPid,
       Join<Step>({Started(1), {Option(NX_OPTION_PRECISE_FRAMERATE, 600)}}),
       {{"full-resolution still",
         {StillResolution(0, 1, 0)},
         ExposureFromShutter(4480, 4642, 99850, 150, kReadout, 2857100),
         Match::Within}}}}},
    {kSuite,
     "LineLengthAndFrameRates",
     {{kPid,
       Started(),
       {// 914 x 100 / 36 = 2538: at least 2509, V = 0xFFF.
        {"36 %", {Bandwidth(36, 0)}, Line(2538, 0xFFF), Match::Within},
        // 1828: at least 1547 but below 1842, V = 0x8CA.
        {"50 %", {Bandwidth(50, 0)}, Line(1828, 0x8CA), Match::Within},
        {"back to 100 %", {Bandwidth(100, 0)}, Line(914, 0x318), Match::Within},
        // Video: 742,500,000 / ((4496 + 120) x 914) = 175; the slowest 1.
        {"video rates", {MaxFrameRate(175), MinFrameRate(1)}, {}}}},
      {kPid,
       Started(1),
       {// The reduced modes take the full-resolution steps too: 492 x 100 /
        // 55 = 894, at least 818: V = 0x318 (not the reduced steps' 0x36A);
        // 984 at 50 %: at least 954, 0x428 (not 0x40D).
        {"2 x 2 at 55 %", {Bandwidth(55, 0)}, Line(894, 0x318), Match::Within},
        {"2 x 2 at 50 %", {Bandwidth(50, 0)}, Line(984, 0x428), Match::Within},
        {"2 x 2 back to 100 %", {Bandwidth(100, 0)}, Line(492, 0), Match::Within},
        // The shortest frame 2340 lines whatever the window: 742,500,000 /
        // (2340 x 492) = 644.
        {"2 x 2 rate", {MaxFrameRate(644), MinFrameRate(1)}, {}},
        {"2 x 2 rate of a region", {WriteRoi(96, 8, 352, 40), MaxFrameRate(644)}, {B(0x0800, 64)}, Match::Within}}},
      {kPid, Started(2), {{"4 x 4 rate", {MaxFrameRate(644)}, {}}}},
      // 16 bits at full resolution: 1828, V = 0x8CA.
      {kPid,
       {Open(), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Size(0), Start(0)},
       {{"16 bits full", {Bandwidth(100, 0)}, Line(1828, 0x8CA), Match::Within}}}}},
    {kSuite,
     "Windows",
     {// Full: the sensor keeps its whole width; 256 columns at 992: the board
      // 64 units at 992 / 4 + 2 = 250; 32 rows read as 112.
      WindowWrites(kPid, 0, {992, 8, 1248, 40}, FullWindow(992, 8, 256, 32)),
      // 2 x 2: the board's left 96 / 4 + 2 = 26, top 8 + 46 = 54.
      WindowWrites(kPid, 1, {96, 8, 352, 40}, BoardReducedWindow(1, 96, 8, 256, 32)),
      // 4 x 4: twice the output: 128 units x 64 rows at 96 / 2 + 2 = 50 and
      // (8 + 23) x 2 = 62.
      WindowWrites(kPid, 2, {96, 8, 352, 40}, BoardReducedWindow(2, 96, 8, 256, 32))}},
    {kSuite, "NoBinSkipChoice", {{kPid, Started(2), {{"put_Mode", {Returns(kNotImplemented, Mode(0))}, {}}}}}},
    {kSuite,
     "StillSwitch",
     {{kPid,
       Started(),
       {// Into the 4 x 4 mode: standby, the mode list with its whole window.
        {"into 4 x 4",
         {StillResolution(2, 1, 1)},
         Join<Row>({{Br(0x0200, 1), P(10)}, ModeList(2), BoardReducedWindow(2, 0, 0, 1120, 1120)}),
         Match::Within},
        // A raw still: the board's processor off until the switch back.
        {"raw still ends", {StillResolution(2, 1, 1)}, StillEnd(false), Match::FromFirst},
        {"back to the preview", {StillResolution(2, 0, 0)}, StillEnd(true), Match::FromFirst}}}}},
    {kSuite, "StopIsStandby", {StopWrites(kPid, {Br(0x0200, 1), P(10)})}},
});

const bool kRegions = AddRegions({
    {kSuite,
     "RegionRules",
     {{kPid, 0, {0, 0, 0, 0}, {0, 0, 4496, 4496}},
      {kPid, 2, {0, 0, 0, 0}, {0, 0, 1120, 1120}},
      // Columns to sixteens, rows to eights: top 3 down to 0, bottom 13 up
      // to 16, then grown to 256 x 32.
      {kPid, 0, {100, 3, 200, 13}, {96, 0, 352, 32}}}},
});

// The board's colour processing reports two words, both 0xFFFF.
TEST(Mtr3cmos20210kpc, ColourProcessingWords) {
  CmosCamera cam(kPid);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  const WordList words = cam.Dev().GetWordList();
  ASSERT_EQ(2, words.count);
  EXPECT_EQ(0xFFFF, words.value[0]);
  EXPECT_EQ(0xFFFF, words.value[1]);
}

}  // namespace mtr3cmos20210kpc_writes_test
}  // namespace vantrel::test::cases
