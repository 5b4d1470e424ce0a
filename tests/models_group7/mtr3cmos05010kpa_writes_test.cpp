// MTR3CMOS05010KPA's writes read from its documentation, apart from the
// model's code. Its sensor sits behind the board's bridge, so every sensor
// row is a board write (board 0x1000 + chip = address << 8 | data); the
// waits inside a bulk list are the board's and not seen here. On a started
// camera of the USB 3 row: the full 2448 x 2048 mode, speed 9 (100 %, line
// 532 clocks of 74.25 MHz), 8-bit samples, video mode, unless a case says
// otherwise. The board's colour processing is on.
#include "support/io_design_colour_rows.h"

namespace vantrel::test::cases {
namespace mtr3cmos05010kpa_writes_test {

using namespace iodesign;

constexpr uint16_t kPid = 0x14B0, kPidUsb2 = 0x14B1;
const char kSuite[] = "Mtr3cmos05010kpaWrites";
constexpr HRESULT kNotImplemented = static_cast<HRESULT>(0x80004001u);

// Full resolution: the sensor reads its whole width (2464 = 0x09A0).
Rows FullWindow(uint32_t x, uint32_t y, uint32_t w, uint32_t h) { return FullWidthWindow(2464, x, y, w, h); }
// The 2 x 2 mode: the board alone crops, at x / 4 + 2 and y + 34, in one
// list.
Rows ReducedWindow(uint32_t x, uint32_t y, uint32_t w, uint32_t h) {
  return {Br(0x0304, 0), Br(0x0305, 0), B(0x0800, w / 4), B(0x0900, h), B(0x0A00, x / 4 + 2), B(0x0B00, y + 34), kBulk};
}

// The mode list: the readout code (0x03 full, 0x0B 2 x 2), the mode's rows,
// the board's mode, 0x0D00 and 0x0E00.
Rows ModeList(int mode) {
  const bool r = mode != 0;
  return {Br(0x023C, r ? 0x0B : 0x03),
          Br(0x02D0, r ? 0xD4 : 0xA8),
          Br(0x02D1, r ? 0x04 : 0x09),
          Br(0x02D2, r ? 0xD4 : 0xA8),
          Br(0x02D3, r ? 0x04 : 0x09),
          Br(0x02E2, r ? 0x06 : 0x04),
          Br(0x02E3, r ? 0x24 : 0x1C),
          Br(0x02E5, 0x02),
          Br(0x02E6, r ? 0x10 : 0x0C),
          Br(0x043C, r ? 0x11 : 0x19),
          Br(0x043D, 0x00),
          Br(0x043E, r ? 0x23 : 0x33),
          Br(0x0721, r ? 0x21 : 0x3D),
          Br(0x0746, r ? 0x08 : 0x0F),
          B(0x0400, mode),
          B(0x0D00, 0),
          B(0x0E00, 0),
          kBulk};
}

// At the precise rate of 10 frames a second: VMAX 742,500,000 / (532 x
// 100) = 13,956 lines; P = 5,000,000 ticks; the full frame's readout 2448 +
// 120 = 2568 lines, trunc(532 x 50 x 2568 / 74.25) = 919,983 ticks.
constexpr uint32_t kReadout = 919983;
// The 2 x 2 mode at line 408: VMAX 742,500,000 / 40,800 = 18,198; the
// readout 1190 lines, trunc(408 x 50 x 1190 / 74.25) = 326,949 ticks.
constexpr uint32_t kReducedReadout = 326949;

const bool kCases = AddCases({
    {kSuite,
     "StartUpByMode",
     {// Full: (2048 + 47) in eights is 2088 rows; the line 532.
      StartUp(kPid, ColourStartUpRows(ModeList(0), FullWindow(0, 0, 2448, 2048), FrameMemory(2448, 2048), 532)),
      // 2 x 2: the board crops 1216 x 1024; the line 408.
      StartUp(kPid, ColourStartUpRows(ModeList(1), ReducedWindow(0, 0, 1216, 1024), FrameMemory(1216, 1024), 408), 1),
      // The USB 2.0 row at full resolution: line 5340.
      StartUp(kPidUsb2, ColourStartUpRows(ModeList(0), FullWindow(0, 0, 2448, 2048), FrameMemory(2448, 2048), 5340))}},
    {kSuite,
     "ExposureAtThePreciseRate",
     {{kPid,
       AtPrecise100(),
       {// 2000 us: offset 3 us, trunc(1997 x 74.25 / 532 + 0.5) = 279 lines,
        // SHS 13,956 - 279 = 13,677; 1997 x 50 = 99,850 ticks, offset 150.
        {"2000 us", {ExpoTime(2000)}, Exposure(13677, 13956, 99850, 150, kReadout, kPeriod)},
        // 1 s: 139,567 lines, past 13,956 - 28: VMAX 139,595, SHS 28.
        {"1 s", {ExpoTime(1000000)}, Exposure(28, 139595, 49999850, 150, kReadout, kPeriod)}}},
      {kPid,
       Join<Step>({AtPrecise100(), {TriggerMode(1)}}),
       {// Trigger mode: offset trunc(532 x 4 / 74.25 + 2.53) = 31 us;
        // trunc(1969 x 74.25 / 532 + 0.5) = 275 lines, 98,450 ticks.
        {"2000 us triggered", {ExpoTime(2000)}, Exposure(13956 - 275, 13956, 98450, 1550, kReadout, kPeriod)}}},
      {kPid,
       AtPrecise100(1),
       {// trunc(1997 x 74.25 / 408 + 0.5) = 363 lines.
        {"2 x 2 2000 us", {ExpoTime(2000)}, Exposure(18198 - 363, 18198, 99850, 150, kReducedReadout, kPeriod)},
        // 1 s: 181,985 lines behind the reduced mode's shortest shutter, 48.
        {"2 x 2 1 s", {ExpoTime(1000000)}, Exposure(48, 181985 + 48, 49999850, 150, kReducedReadout, kPeriod)}}}}},
    {kSuite,
     "LineLengthAndFrameRates",
     {{kPid,
       Started(),
       {{"50 %", {Bandwidth(50, 0)}, Line(1064), Match::Within},
        {"back to 100 %", {Bandwidth(100, 0)}, Line(532), Match::Within},
        // Video: 742,500,000 / ((2048 + 160) x 532) = 632; the slowest 1.
        {"video rates", {MaxFrameRate(632), MinFrameRate(1)}, {}},
        // Triggered: 10,000,000 / (2568 x 532 / 74.25 + 1) = 543.
        {"trigger rates", {TriggerModeStored(1), MaxFrameRate(543)}, {}}}},
      // The 2 x 2 mode's shortest frame is 1140 lines whatever the window:
      // 742,500,000 / (1140 x 408) = 1596.
      {kPid,
       Started(1),
       {{"2 x 2 rate", {MaxFrameRate(1596)}, {}},
        {"2 x 2 rate of a region", {WriteRoi(96, 8, 352, 40), MaxFrameRate(1596)}, {B(0x0800, 64)}, Match::Within}}},
      // USB 2.0 at 16 bits in the 2 x 2 mode: 2533 x 2 = 5066.
      {kPidUsb2,
       {Open(), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Size(1), Start(1)},
       {{"16 bits reduced", {Bandwidth(100, 0)}, Line(5066), Match::Within}}},
      {kPid,
       {Open(), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Size(0), Start(0)},
       {{"16 bits full", {Bandwidth(100, 0)}, Line(934), Match::Within}}}}},
    {kSuite,
     "Windows",
     {// Full: the sensor keeps its whole width; 256 columns at 992: the board
      // 64 units at 992 / 4 + 2 = 250; 32 rows read as 72.
      WindowWrites(kPid, 0, {992, 8, 1248, 40}, FullWindow(992, 8, 256, 32)),
      // 2 x 2: the board's left 96 / 4 + 2 = 26, top 8 + 34.
      WindowWrites(kPid, 1, {96, 8, 352, 40}, ReducedWindow(96, 8, 256, 32))}},
    {kSuite, "NoBinSkipChoice", {{kPid, Started(1), {{"put_Mode", {Returns(kNotImplemented, Mode(0))}, {}}}}}},
    {kSuite,
     "StillSwitch",
     {{kPid,
       Started(),
       {// Into the 2 x 2 mode: standby, the mode list with its whole window.
        {"into 2 x 2",
         {StillResolution(1, 1, 1)},
         Join<Row>({{Br(0x0200, 1), P(10)}, ModeList(1), ReducedWindow(0, 0, 1216, 1024)}),
         Match::Within},
        // A raw still: the board's processor off until the switch back.
        {"raw still ends", {StillResolution(1, 1, 1)}, StillEnd(false), Match::FromFirst},
        {"back to the preview", {StillResolution(1, 0, 0)}, StillEnd(true), Match::FromFirst}}},
      {kPid,
       Started(),
       {// A processed still keeps the processor on.
        {"processed still ends", {StillResolution(1, 1, 0)}, StillEnd(true), Match::FromFirst}}},
      // The exposure is the pipeline's again in the new mode, not scaled:
      // 2000 us less 3 us, 99,850 ticks.
      {kPid,
       AtPrecise100(),
       {{"exposure kept", {StillResolution(1, 1, 0)}, {B(0xEC06, 99850 & 0xFFFF)}, Match::Last}}}}},
    {kSuite, "StopIsStandby", {StopWrites(kPid, {Br(0x0200, 1), P(10)})}},
});

const bool kRegions = AddRegions({
    {kSuite,
     "RegionRules",
     {{kPid, 0, {0, 0, 0, 0}, {0, 0, 2448, 2048}},
      {kPid, 1, {0, 0, 0, 0}, {0, 0, 1216, 1024}},
      // Columns to sixteens, rows to fours, grown to 256 x 32.
      {kPid, 0, {100, 10, 200, 20}, {96, 8, 352, 40}},
      {kPid, 1, {1200, 1010, 1210, 1024}, {960, 992, 1216, 1024}}}},
});

}  // namespace mtr3cmos05010kpa_writes_test
}  // namespace vantrel::test::cases
