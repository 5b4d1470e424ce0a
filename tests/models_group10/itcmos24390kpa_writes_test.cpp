// ITCMOS24390KPA's writes read from its documentation, apart from the
// model's code. Its sensor sits behind the board's bridge, so every sensor
// row is a board write (board 0x1000 + chip = address << 8 | data); the
// waits inside a bulk list are the board's and not seen here. On a started
// camera of the USB 3 row: the full 5312 x 4592 mode, speed 9 (100 %: line
// 1068 clocks of 74.25 MHz), 8-bit samples, video mode, unless a case says
// otherwise. The board's colour processing is on; the reduced modes are
// cropped by the board alone.
#include <utility>

#include "models_group10/later_4096_rows.h"
#include "models_group10/sensor_5312_rows.h"
#include "support/io_design_colour_rows.h"

namespace vantrel::test::cases {
namespace itcmos24390kpa_writes_test {

using namespace iodesign;

constexpr uint16_t kPid = 0x134F, kPidUsb2 = 0x1350;
const char kSuite[] = "Itcmos24390kpaWrites";

// Full resolution: the sensor reads 5340 (0x14DC) columns from column 0 and
// h + 40 rows from y; the board crops w / 4 x h at x / 4 + 2 and top 75, all
// in one list.
Rows FullWindow(uint32_t x, uint32_t y, uint32_t w, uint32_t h) {
  const uint32_t ch = h + 40;
  return {Br(0x0304, 0x03),
          Br(0x0320, 0x00),
          Br(0x0321, 0x00),
          Br(0x0322, y & 0xFF),
          Br(0x0323, (y >> 8) & 0x1F),
          Br(0x0324, 0xDC),
          Br(0x0325, 0x14),
          Br(0x0326, ch & 0xFF),
          Br(0x0327, (ch >> 8) & 0x1F),
          B(0x0800, w / 4),
          B(0x0900, h),
          B(0x0A00, x / 4 + 2),
          B(0x0B00, 75),
          kBulk};
}
// The mode list: at full resolution the readout code 0x00; the reduced
// modes (the same sensor rows in both) code 0x08 with 08:0D = 0x04; then
// the board's mode (0, 1, 3), 0x0D00 and 0x0E00 (1 in the 4 x 4 mode).
Rows ModeList(int mode) {
  const bool m2 = mode == 2;
  if (mode == 0)
    return {Br(0x023C, 0x00),
            Br(0x02D0, 0xD0),
            Br(0x02D1, 0x14),
            Br(0x02D2, 0xD0),
            Br(0x02D3, 0x14),
            Br(0x02E2, 0x02),
            Br(0x02E3, 0x06),
            Br(0x02E5, 0x02),
            Br(0x02E6, 0x06),
            Br(0x043E, 0x33),
            Br(0x0721, 0x91),
            Br(0x0722, 0xB1),
            Br(0x0746, 0x64),
            B(0x0400, 0),
            B(0x0D00, 0),
            B(0x0E00, 0),
            kBulk};
  return {Br(0x023C, 0x08),      Br(0x02D0, 0x68),      Br(0x02D1, 0x0A),
          Br(0x02D2, 0x68),      Br(0x02D3, 0x0A),      Br(0x02E2, 0x04),
          Br(0x02E3, 0x08),      Br(0x02E5, 0x02),      Br(0x02E6, 0x0C),
          Br(0x043E, 0x4B),      Br(0x0721, 0x0D),      Br(0x0722, 0xB1),
          Br(0x0746, 0x43),      Br(0x080D, 0x04),      B(0x0400, m2 ? 3 : 1),
          B(0x0D00, m2 ? 1 : 0), B(0x0E00, m2 ? 1 : 0), kBulk};
}

// A start-up in video mode, with the processor's set-up after the run list.
Rows StartUpRows(Rows mode, Rows window, Rows memory, Rows line) {
  return ColourStartUpRowsOf(k5312Programs, std::move(mode), std::move(window), std::move(memory), std::move(line));
}

const bool kCases = AddCases({
    {kSuite,
     "StartUpByMode",
     {// Full: the line 1068 with V = 0x428 (at least 954).
      StartUp(kPid, StartUpRows(ModeList(0), FullWindow(0, 0, 5312, 4592), FrameMemory(5312, 4592), Line(1068, 0x428))),
      // 2 x 2: line 574, the full resolution's steps: V = 0x129 (570-575).
      StartUp(
          kPid,
          StartUpRows(ModeList(1), BoardReducedWindow(1, 0, 0, 2640, 2288), FrameMemory(2640, 2288), Line(574, 0x129)),
          1),
      // 4 x 4: the board's window 656 units x 2288 rows for the 1312 x 1144
      // frame, its top 46.
      StartUp(
          kPid,
          StartUpRows(ModeList(2), BoardReducedWindow(2, 0, 0, 1312, 1144), FrameMemory(1312, 1144), Line(574, 0x129)),
          2),
      // The USB 2.0 row in the 4 x 4 mode: line 6804, V = 0xFFF.
      StartUp(
          kPidUsb2,
          StartUpRows(ModeList(2), BoardReducedWindow(2, 0, 0, 1312, 1144), FrameMemory(1312, 1144), Line(6804, 0xFFF)),
          2)}},
    {kSuite,
     "RateHeldToTheHighest",
     {// The precise rate of 20 frames a second taken in the 2 x 2 mode (its
      // highest 541); a still at full resolution then applies the exposure
      // again, where the highest is 742,500,000 / (4712 x 1068) = 147: the
      // frame 742,500,000 / (1068 x 147) = 4729 lines and the period
      // trunc(68,027 x 50) = 3,401,350 ticks; 2000 us: 139 lines, SHS 4590;
      // K = trunc(4594 x 1068 / 74.25) = 66,079. R 5432: G = 3,906,650.
      // The rows from the shutter on (the line's list before it holds the
      // sensor too).
      {kPid,
       Join<Step>({Started(1), {Option(NX_OPTION_PRECISE_FRAMERATE, 200)}}),
       {{"full-resolution still",
         {StillResolution(0, 1, 0)},
         [] {
           const Rows rows = StrobedExposure(4590, 4729, 99850, 150, 3906650, 3401350, 66079 * 50, 0);
           return Rows(rows.begin() + 1, rows.end());
         }(),
         Match::Within}}}}},
    {kSuite,
     "FrameRates",
     {// Without the skip choice the reduced modes' shortest frame follows the
      // window: 2288 + 100 and 2 x 1144 + 100, 2388 lines: 742,500,000 /
      // (2388 x 574) = 541.
      {kPid, Started(1), {{"2 x 2", {MaxFrameRate(541)}, {}}}},
      {kPid, Started(2), {{"4 x 4", {MaxFrameRate(541)}, {}}}},
      {kPid, Started(), {{"full", {MaxFrameRate(147), MinFrameRate(1)}, {}}}}}},
    {kSuite,
     "Windows",
     {// Full: the columns from the left edge, cropped by the board.
      WindowWrites(kPid, 0, {992, 8, 1248, 40}, FullWindow(992, 8, 256, 32)),
      WindowWrites(kPid, 1, {96, 8, 352, 40}, BoardReducedWindow(1, 96, 8, 256, 32)),
      WindowWrites(kPid, 2, {96, 8, 352, 40}, BoardReducedWindow(2, 96, 8, 256, 32))}},
    {kSuite,
     "StillSwitch",
     {{kPid,
       Started(),
       {{"into 4 x 4",
         {StillResolution(2, 1, 1)},
         Join<Row>({{Br(0x0200, 1), P(10)}, ModeList(2), BoardReducedWindow(2, 0, 0, 1312, 1144)}),
         Match::Within},
        {"raw still ends", {StillResolution(2, 1, 1)}, StillEnd(false), Match::FromFirst},
        {"back to the preview", {StillResolution(2, 0, 0)}, StillEnd(true), Match::FromFirst}}}}},
    {kSuite, "Capabilities", {{kPid, {Open()}, {{"caps", {Caps(0x30000043)}, {}}}}}},
});

}  // namespace itcmos24390kpa_writes_test
}  // namespace vantrel::test::cases
