// The later-revision cooled 1600 x 1100 cameras' writes read from their
// documentation, apart from the models' code: on a started camera of the
// colour model's USB 3 row (8-bit samples, speed 2: line 466, video mode)
// unless a case says otherwise. Lists go out as bulk requests ('K' ends
// one); the sensor's registers are reached through the board's bridge (Br).
#include "support/board_rows.h"
#include "support/cooled_board_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos01760_r2_writes_test {
using namespace cooledrows;  // NOLINT: the shared rows

constexpr uint16_t kMono = 0x14DF, kColour = 0x1465, kColourUsb2 = 0x1466;
const char kSuite[] = "Atr3cmos01760R2Writes";

constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }

// The exposure of t us at line `line`, window height 1100: n = ((t - 5) 70 +
// line / 2) / line lines; shutter 1176 - n while n < 1164, else 12 with the
// frame n + 12, at most 0xFFFFF3.
Rows Exposure(uint32_t t, uint32_t line) {
  const uint64_t q = (uint64_t{t - 5} * 70 + line / 2) / line;
  const uint32_t n = q == 0 || q > 0xFFFFFFFFu ? 1 : static_cast<uint32_t>(q);
  uint32_t v = 1176, s = 12;
  if (n < v - 12)
    s = v - n;
  else
    v = n >= 0xFFFFF3u ? 0xFFFFF3u : n + 12;
  return {Br(0x0234, 1),
          Br(0x0440, s & 0xFF),
          Br(0x0441, (s >> 8) & 0xFF),
          Br(0x0442, (s >> 16) & 0xFF),
          Br(0x0234, 0),
          B(0x0500, Hi(v)),
          B(0x0600, Lo(v)),
          kBulk};
}

Rows Gain(uint16_t code) {
  return {Br(0x0234, 1), Br(0x0714, code & 0xFF), Br(0x0715, (code >> 8) & 1), Br(0x0234, 0), kBulk};
}

// The frame memory of w x h frames: D = w h (2 w h at high bit depth) + 4096
// bytes, N = 512,000,000 / D - 1 slots, F = N D; C = w h / 16 (/ 8) + 4
// (+ 8 with a GPS unit) blocks of 16 bytes. The colour model writes the
// packet words one by one after the list, the monochrome one all in it.
Rows FrameMemory(uint32_t w, uint32_t h, bool oneList, bool gps = false) {
  const uint32_t p = w * h, d = p + 4096, n = 512000000 / d - 1, f = n * d, c = p / 16 + (gps ? 8 : 4);
  Rows rows = {B(0xB600, n), B(0xB800, d & 0xFFF8), B(0xBA00, d >> 16), B(0xBC00, Lo(f)), B(0xBE00, Hi(f))};
  if (!oneList) rows.push_back(kBulk);
  rows.push_back(B(0x5A00, (c % 64) << 8));
  rows.push_back(B(0x5C00, Lo(c / 64)));
  rows.push_back(B(0x5E00, Hi(c / 64)));
  if (oneList) rows.push_back(kBulk);
  return rows;
}

// The window w x h at x, y as one list; the speed (line, exposure) again;
// the frame memory between the flush strobes.
Rows Window(uint16_t w, uint16_t h, uint16_t x, uint16_t y, uint16_t line, bool oneList = false) {
  return Join({{Br(0x0304, 0x03), Br(0x0320, x & 0xFF), Br(0x0321, (x >> 8) & 0x1F), Br(0x0322, y & 0xFF),
                Br(0x0323, (y >> 8) & 0x0F), Br(0x0324, (w + 16) & 0xFF), Br(0x0325, ((w + 16) >> 8) & 0x1F),
                Br(0x0326, (h + 8) & 0xFF), Br(0x0327, ((h + 8) >> 8) & 0x0F), B(0x0800, w >> 2), B(0x0900, h),
                B(0x0A00, 2), B(0x0B00, 0x22), kBulk, B(0x0700, line), kAny, B(0xB200, 1)},
               FrameMemory(w, h, oneList),
               {B(0xB200, 0)}});
}

// The start-up: the sensor's set-up (its first ten, 58th and last five rows
// given, 0x023C = 0x08 after the 58th), clocks with a 10 ms pause record,
// sample width, levels, the conversion gain (high by default), the
// readout, the whole window at speed 2 (USB 3: 466), the speed again, the
// wake-up, the resolution, 1 ms exposure ((995 x 70 + 233) / 466 = 149
// lines: shutter 1027), the stream, 10 ms, the start.
Rows StartUpRows(bool oneList) {
  return Join({
      {Br(0x0400, 0x05),
       Br(0x1703, 0x0F),
       Br(0x0205, 0x55),
       Br(0x1106, 0xF1),
       Br(0x0808, 0x4A),
       Br(0x080A, 0x25),
       Br(0x120A, 0x01),
       Br(0x140A, 0x00),
       Br(0x060C, 0x98),
       Br(0x120C, 0xFA),
       kAny,
       Br(0x173A, 0xC9),
       Br(0x023C, 0x08),
       kAny,
       Br(0x10F2, 0x4A),
       Br(0x10F4, 0x5D),
       Br(0x10F5, 0x00),
       Br(0x13F6, 0x00),
       Br(0x13F8, 0xFB),
       kBulk},
      {Br(0x0420, 0x50), Br(0x0421, 0x16), Br(0x0424, 0x50), Br(0x0425, 0x16), kBulk},
      {B(0x0200, 0)},
      {Br(0x02DC, 0x00), Br(0x0702, 0x09), Br(0x063C, 0xF0), Br(0x0404, 0x00), Br(0x0644, 0x02), Br(0x0645, 0x03),
       Br(0x0600, 0x00), Br(0x0426, 0x93), Br(0x07C0, 0x00), Br(0x07C1, 0x00), kBulk},
      {Br(0x0710, 1)},
      {Br(0x0234, 0x01), Br(0x023C, 0x08), Br(0x02E2, 0x0C), Br(0x02E3, 0x08), Br(0x0234, 0x00), kBulk},
      Window(1600, 1100, 0, 0, 466, oneList),
      {B(0x0700, 466), kAny},
      {Br(0x0720, 0x1F), Br(0x0740, 0x00), Br(0x0798, 0x3F), Br(0x0200, 0x00), kBulk},
      {B(0x0400, 0)},
      Exposure(1000, 466),
      TriggerFrames(0xFFFF),
      {P(10), B(0xEE00, 1)},
  });
}

Camera Line(uint16_t product, int64_t format, int64_t speed, uint16_t line) {
  return {product,
          {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, format), Start(0)},
          {{"line", {SetSpeed(speed)}, {B(0x0700, line)}, Match::Leading}}};
}

const bool kAdded = AddCases({
    {kSuite, "StartUp", {StartUp(kColour, StartUpRows(false), 0, false)}},
    {kSuite, "MonoStartUp", {StartUp(kMono, StartUpRows(true), 0, false)}},
    {kSuite,
     "Settings",
     {{kColour,
       Started(),
       {
           {"exposure 1 ms", {ExpoTime(1000)}, Exposure(1000, 466)},
           // (9,999,995 x 70 + 233) / 466 = 1,502,145 lines: frame 1,502,157, shutter 12.
           {"exposure 10 s", {ExpoTime(10000000)}, Exposure(10000000, 466)},
           // 150,214,591 lines: the frame at its longest, 0xFFFFF3.
           {"exposure 1000 s", {ExpoTime(1000000000)}, Exposure(1000000000, 466)},
           // 3 - 5 wraps: a frame at its longest.
           {"exposure 3 us", {ExpoTime(3)}, Exposure(3, 466)},
           {"gain 200", {ExpoGain(200)}, Gain(60)},
           {"gain 25000", {ExpoGain(25000)}, Gain(479)},
           {"black level 16", {BlackLevel(16)}, {Br(0x07C0, 0x00), Br(0x07C1, 0x01)}},
           {"conversion gain", {ConversionGain(0)}, Join<Row>({{Br(0x0710, 0)}, Gain(0)})},
           // 416 x 64 at 96, 8.
           {"window", {WriteRoi(96, 8, 512, 72)}, Window(416, 64, 96, 8, 466)},
           {"whole window", {WriteRoi(0, 0, 0, 0)}, Window(1600, 1100, 0, 0, 466)},
           {"trigger 3", {Trigger(3)}, TriggerFrames(3)},
           {"trigger mode 1",
            {TriggerMode(1)},
            Join<Row>({TriggerFrames(0),
                       {P(20), B(0xB200, 1), P(1), {'R', 0, 0}, P(30), B(0xB200, 0), P(1), {'R', 0, 0}, P(30)}})},
           {"trigger mode 0",
            {TriggerMode(0)},
            Join<Row>({TriggerFrames(0xFFFF), {P(20), B(0xB200, 1)}}),
            Match::Leading},
           // The depth of the pixel format (8 bits), the stored window, the speed, free running.
           {"bit depth",
            {HighBitDepth(1)},
            Join<Row>({{B(0x0200, 0)}, Window(1600, 1100, 0, 0, 466), {B(0x0700, 466), kAny, B(0x0100, 0xFFFF)}})},
           {"flush", {DdrFlush()}, {B(0xB200, 1), P(1), {'R', 0, 0}, P(30), B(0xB200, 0)}},
           {"real time", {Realtime(1)}, {B(0xB000, 1)}},
           {"led", {LedState(0, 1, 0)}, {B(0x2000, 1)}},
       }}}},
    {kSuite,
     "Cooling",
     {{kColour,
       Started(),
       {
           {"tec on", {Tec(1)}, {B(0x4200, 0), B(0x4900, 0), B(0x4400, 0), B(0x4800, 0x30), kBulk, B(0x4200, 1)}},
           {"tec off", {Tec(0)}, {B(0x4200, 0), B(0x4500, 0)}},
           // Unpowered: two writes latch the reading, in one list.
           {"temperature", {{Op::Temperature, 0, 0, 0, 0, Want::Any}}, {B(0x4000, 0), B(0x4000, 0), kBulk}},
           {"tec target -10.0", {TecTarget(-100)}, {P(20), B(0x4300, 0xFF9C)}},
           {"fan on", {Fan(1)}, {B(0x4900, 0)}},
           {"fan off", {Fan(0)}, {B(0x4200, 0), B(0x4A00, 0), B(0x4500, 0)}},
           {"heat 2", {Heat(2)}, {B(0x4E00, 250), B(0x4D00, 1)}},
           {"heat 9", {Heat(9)}, {B(0x4E00, 350), B(0x4D00, 1)}},
           {"heat off", {Heat(0)}, {B(0x4D00, 0)}},
       }}}},
    {kSuite, "Stop", {StopWrites(kColour, {B(0x0100, 0)})}},
    // Before any start the window is the whole frame.
    {kSuite,
     "BitDepthBeforeTheStart",
     {{kColour, {Open()}, {{"bit depth", {HighBitDepth(0)}, {B(0x0200, 0), Br(0x0304, 0x03)}, Match::Leading}}}}},
    // Line lengths by speed and link: not doubled on USB 2.0 at high bit
    // depth; the fastest USB 3 line is longer at high bit depth.
    {kSuite,
     "LineLengths",
     {Line(kColour, NX_PIXELFORMAT_RAW8, 0, 880), Line(kColour, NX_PIXELFORMAT_RAW8, 1, 660),
      Line(kColour, NX_PIXELFORMAT_RAW12, 2, 520), Line(kColour, NX_PIXELFORMAT_RAW8, 3, 2000),
      Line(kColourUsb2, NX_PIXELFORMAT_RAW12, 0, 3096), Line(kColourUsb2, NX_PIXELFORMAT_RAW8, 1, 2160),
      Line(kColourUsb2, NX_PIXELFORMAT_RAW8, 2, 1548)}},
    // The monochrome model's line time in nanoseconds: 466 x 1000 / 70.
    {kSuite, "LineTime", {{kMono, Started(), {{"line time", {DeviceQuery(6657)}, {}, Match::Leading}}}}},
});

// 16-pixel edges, at least 64 x 64, grown toward the frame's centre.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kColour, 0, {0, 0, 0, 0}, {0, 0, 1600, 1100}},
                                    {kColour, 0, {1000, 0, 1008, 100}, {944, 0, 1008, 112}},
                                    {kColour, 0, {96, 0, 104, 100}, {96, 0, 160, 112}},
                                    {kMono, 0, {0, 3, 200, 5}, {0, 0, 208, 64}}}}});

}  // namespace atr3cmos01760_r2_writes_test
}  // namespace vantrel::test::cases
