// MTR3CMOS20210KMB's writes read from its documentation, apart from the
// model's code. Its sensor sits behind the board's bridge, so every sensor
// row is a board write (board 0x1000 + chip = address << 8 | data); the
// waits inside a bulk list are the board's and not seen here. On a started
// camera of the USB 3 row: the full 4496 x 4496 mode, speed 9 (100 %, line
// 914 clocks of 74.25 MHz), 8-bit samples, video mode, unless a case says
// otherwise; the reduced modes skip by default.
#include "support/io_design_square_rows.h"

namespace vantrel::test::cases {
namespace mtr3cmos20210kmb_writes_test {

using namespace iodesign;

constexpr uint16_t kPid = 0x14BA, kPidUsb2 = 0x14BB;
const char kSuite[] = "Mtr3cmos20210kmbWrites";

// Full resolution: W = w + 16, H = h + 80 (not rounded), the board's left
// 2 and top 0x4C in the same list.
Rows FullWindow(uint32_t x, uint32_t y, uint32_t w, uint32_t h) {
  return Join<Row>({SensorCrop(x, y, w + 16, h + 80, w, h), {B(0x0A00, 2), B(0x0B00, 0x4C), kBulk}});
}
// Binned 2 x 2: W = w + 16, H = h + 40; the board's left 2 and top 0x2E
// after the list.
Rows Binned2Window(uint32_t x, uint32_t y, uint32_t w, uint32_t h) {
  return Join<Row>({SensorCrop(x, y, w + 16, h + 40, w, h), {kBulk, B(0x0A00, 2), B(0x0B00, 0x2E)}});
}
// Binned 4 x 4: twice the offsets, W = (w + 8) x 2, H = (h + 20) x 2; the
// board's left 0 and top 0x14 after.
Rows Binned4Window(uint32_t x, uint32_t y, uint32_t w, uint32_t h) {
  return Join<Row>({SensorCrop(2 * x, 2 * y, (w + 8) * 2, (h + 20) * 2, w, h), {kBulk, B(0x0A00, 0), B(0x0B00, 0x14)}});
}
// Skipping, the board alone crops: left x / 4 + 2 and top y + 46 in the
// 2 x 2 mode, x / 4 and y + 20 in the 4 x 4 mode, after the list.
Rows SkippedWindow(uint32_t x, uint32_t y, uint32_t w, uint32_t h, bool smallest) {
  return {Br(0x0304, 0),
          Br(0x0305, 0),
          B(0x0800, w / 4),
          B(0x0900, h),
          kBulk,
          B(0x0A00, smallest ? x / 4 : x / 4 + 2),
          B(0x0B00, smallest ? y + 20 : y + 46)};
}

// The mode list: the readout code (0x01 full, 0x11 binning, 0x09 skipping),
// the mode's rows, the board's mode 0, 1 or 3, 0x0D00 and 0x0E00 (4 in the
// binned 4 x 4 mode).
Rows ModeList(int mode, bool skip) {
  const bool reduced = mode != 0;
  const uint8_t code = !reduced ? 0x01 : skip ? 0x09 : 0x11;
  return {Br(0x023C, code),
          Br(0x02D0, reduced ? 0xD0 : 0xA0),
          Br(0x02D1, reduced ? 0x08 : 0x15),
          Br(0x02D2, reduced ? 0xD0 : 0xA0),
          Br(0x02D3, reduced ? 0x08 : 0x11),
          Br(0x02E2, reduced ? 0x04 : 0x02),
          Br(0x02E3, reduced ? 0x0C : 0x06),
          Br(0x02E5, reduced ? 0x04 : 0x02),
          Br(0x02E6, reduced ? 0x10 : 0x08),
          Br(0x043E, reduced ? 0x4B : 0x33),
          Br(0x0721, reduced ? 0xC9 : 0x91),
          Br(0x0722, reduced ? 0xB0 : 0xB1),
          Br(0x0746, reduced ? 0x32 : 0x64),
          B(0x0400, mode == 2 ? 3 : mode),
          B(0x0D00, mode == 2 ? 1 : 0),
          B(0x0E00, mode == 2 && !skip ? 4 : 0),
          kBulk};
}

// A start-up in video mode: standby, the sample width, the programs, the
// mode list with its whole window, the frame memory twice, the line with
// its timing value, the flush, the run list and the closing flush.
Rows StartUpRows(Rows mode, Rows window, Rows memory, Rows line) {
  return Join<Row>(
      {{Br(0x0200, 1), B(0x0200, 0)}, kSquarePrograms, mode, window, memory, memory, line, kFlush, kRun, kFlush});
}

// At the precise rate of 10 frames a second: VMAX 742,500,000 / (914 x
// 100) = 8123 lines; P = 5,000,000 ticks; the full frame's readout 4496 +
// 120 = 4616 lines, trunc(914 x 50 x 4616 / 74.25) = 2,841,093 ticks.
constexpr uint32_t kReadout = 2841093;
// Skipped 2 x 2 at line 492: VMAX 742,500,000 / 49,200 = 15,091; the
// reduced readout 2350 lines, trunc(492 x 50 x 2350 / 74.25) = 778,585 ticks.
constexpr uint32_t kReducedReadout = 778585;

const bool kCases = AddCases({
    {kSuite,
     "StartUpByMode",
     {// Full: the sensor's window 4512 x 4576; 24 slots of 20,218,112 bytes;
      // the line 914 with V = 0x318 (914 is at least 818).
      StartUp(kPid,
              StartUpRows(ModeList(0, false), FullWindow(0, 0, 4496, 4496), FrameMemory(4496, 4496), Line(914, 0x318))),
      // 2 x 2 skipped (the default): the board crops 2240 x 2240; line 492,
      // below 529: V = 0.
      StartUp(
          kPid,
          StartUpRows(ModeList(1, true), SkippedWindow(0, 0, 2240, 2240, false), FrameMemory(2240, 2240), Line(492, 0)),
          1),
      // 4 x 4 binned: the sensor reads 2256 x 2280 (2 x 2), the board sums.
      {kPid,
       {Open(), Mode(0), Size(2)},
       {{"start-up",
         {Start(2)},
         StartUpRows(ModeList(2, false), Binned4Window(0, 0, 1120, 1120), FrameMemory(1120, 1120), Line(492, 0)),
         Match::FromFirst}}},
      // The USB 2.0 row at full resolution: line 10124, V = 0xFFF.
      StartUp(kPidUsb2, StartUpRows(ModeList(0, false), FullWindow(0, 0, 4496, 4496), FrameMemory(4496, 4496),
                                    Line(10124, 0xFFF)))}},
    {kSuite,
     "ExposureAtThePreciseRate",
     {{kPid,
       AtPrecise100(),
       {// 2000 us: offset 3 us, trunc(1997 x 74.25 / 914 + 0.5) = 162 lines,
        // SHS 8123 - 162 = 7961; 1997 x 50 = 99,850 ticks, offset 150.
        {"2000 us", {ExpoTime(2000)}, Exposure(7961, 8123, 99850, 150, kReadout, kPeriod)},
        // 1 s: trunc(999,997 x 74.25 / 914 + 0.5) = 81,236 lines, past
        // 8123 - 10: VMAX 81,246, SHS 10.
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
       Join<Step>({AtPrecise100(1), {TriggerMode(1)}}),
       {// Reduced, 4 lines' worth: trunc(492 x 4 / 74.25 + 2.46) = 28 us;
        // trunc(1972 x 74.25 / 492 + 0.5) = 298 lines.
        {"2 x 2 triggered", {ExpoTime(2000)}, Exposure(15091 - 298, 15091, 98600, 1400, kReducedReadout, kPeriod)}}}}},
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
        {"video rates", {MaxFrameRate(175), MinFrameRate(1)}, {}},
        // Triggered: 10,000,000 / (4616 x 914 / 74.25 + 1) = 175; the
        // slowest 10,000,000 / (914 x 65535 / 74.25 + 15,000,000) = 0.
        {"trigger rates", {TriggerModeStored(1), MaxFrameRate(175), MinFrameRate(0)}, {}}}},
      {kPid,
       Started(1),
       {// Reduced: 492 x 100 / 50 = 984, at least 949: V = 0x40D.
        {"2 x 2 at 50 %", {Bandwidth(50, 0)}, Line(984, 0x40D), Match::Within},
        {"2 x 2 back to 100 %", {Bandwidth(100, 0)}, Line(492, 0), Match::Within},
        // Skipped 2 x 2: the shortest frame 2340 lines: 742,500,000 /
        // (2340 x 492) = 644.
        {"skipped rate", {MaxFrameRate(644)}, {}}}},
      // Binned 4 x 4: the shortest frame 1120 x 2 + 100 = 2340 lines too.
      {kPid, {Open(), Mode(0), Size(2), Start(2)}, {{"binned rate", {MaxFrameRate(644)}, {}}}},
      // USB 2.0 at 16 bits in the reduced modes: 4982 x 2 = 9964, V = 0xFFF.
      {kPidUsb2,
       {Open(), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Size(1), Start(1)},
       {{"16 bits reduced", {Bandwidth(100, 0)}, Line(9964, 0xFFF), Match::Within}}}}},
    {kSuite,
     "Windows",
     {// Full: the columns from the right edge, 4496 - 352 = 4144; 256 x 32
      // read as 272 x 112.
      WindowWrites(kPid, 0, {96, 8, 352, 40}, FullWindow(4144, 8, 256, 32)),
      // 2 x 2 skipped: the board's left 96 / 4 + 2 = 26, top 8 + 46.
      WindowWrites(kPid, 1, {96, 8, 352, 40}, SkippedWindow(96, 8, 256, 32, false)),
      // 4 x 4 skipped: the board's left 24, top 28.
      WindowWrites(kPid, 2, {96, 8, 352, 40}, SkippedWindow(96, 8, 256, 32, true)),
      // 2 x 2 binned: from the right, 2240 - 352 = 1888; 272 x 72.
      {kPid,
       {Open(), Mode(0), Size(1), Start(1)},
       {{"window", {WriteRoi(96, 8, 352, 40)}, Binned2Window(1888, 8, 256, 32), Match::Within}}},
      // 4 x 4 binned: 1120 - 352 = 768, doubled 1536; y 16; 528 x 104.
      {kPid,
       {Open(), Mode(0), Size(2), Start(2)},
       {{"window", {WriteRoi(96, 8, 352, 40)}, Binned4Window(768, 8, 256, 32), Match::Within}}}}},
    {kSuite,
     "BinSkipSwitch",
     {{kPid,
       Started(1),
       {{"2 x 2 to binning",
         {Mode(0)},
         Join<Row>({{B(0x0D00, 0), Br(0x023C, 0x11), kBulk}, Binned2Window(0, 0, 2240, 2240)}),
         Match::Leading},
        {"2 x 2 to skipping",
         {Mode(1)},
         Join<Row>({{B(0x0D00, 0), Br(0x023C, 0x09), kBulk}, SkippedWindow(0, 0, 2240, 2240, false)}),
         Match::Leading}}},
      {kPid,
       Started(2),
       {{"4 x 4 to binning",
         {Mode(0)},
         Join<Row>({{Br(0x023C, 0x11), B(0x0D00, 1), B(0x0E00, 4), kBulk}, Binned4Window(0, 0, 1120, 1120)}),
         Match::Leading}}}}},
    {kSuite,
     "StillSwitch",
     {{kPid,
       {Open(), Mode(0), Size(0), Start(0)},
       {{"into 2 x 2 binned",
         {StillResolution(1, 1, 0)},
         Join<Row>({{Br(0x0200, 1), P(10)}, ModeList(1, false), Binned2Window(0, 0, 2240, 2240)}),
         Match::Within}}}}},
    {kSuite, "StopIsStandby", {StopWrites(kPid, {Br(0x0200, 1), P(10)})}},
});

const bool kRegions = AddRegions({
    {kSuite,
     "RegionRules",
     {{kPid, 0, {0, 0, 0, 0}, {0, 0, 4496, 4496}},
      // Columns to sixteens, rows to eights: top 3 down to 0, bottom 13 up
      // to 16, then grown to 256 x 32.
      {kPid, 0, {100, 3, 200, 13}, {96, 0, 352, 32}},
      {kPid, 0, {100, 10, 200, 50}, {96, 8, 352, 56}},
      // At the far corner the smallest window grows back from the edges.
      {kPid, 0, {4400, 4490, 4490, 4496}, {4240, 4464, 4496, 4496}}}},
});

}  // namespace mtr3cmos20210kmb_writes_test
}  // namespace vantrel::test::cases
