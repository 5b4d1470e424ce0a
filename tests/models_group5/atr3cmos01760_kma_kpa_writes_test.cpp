// The first-revision cooled 1600 x 1100 cameras' writes read from their
// documentation, apart from the models' code: on a started camera of the
// monochrome model's USB 3 row (8-bit samples, speed 2, video mode) unless a
// case says otherwise. Every write is one board request; the sensor's
// registers are reached through the board's bridge (Br).
#include "support/first_board_rows.h"

namespace vantrel::test::cases {
namespace atr3cmos01760_kma_kpa_writes_test {
using namespace firstboard;  // NOLINT: the shared rows

constexpr uint16_t kMono = 0x124D, kMonoUsb2 = 0x124E, kColour = 0x1249;
const char kSuite[] = "Atr3cmos01760KmaKpaWrites";

// The exposure of t us at line length `line` and window height 1100 (+76,
// the colour model +73), 12 lines beyond a longer exposure.
Rows Exposure(uint32_t t, uint32_t line, uint32_t extra = 76) { return FirstBoardExposure(t, line, 1100 + extra, 12); }

// The window w x h at x, y; the line (`line`) and an exposure written again;
// the packet layout of its lines between the flush strobes.
Rows Window(uint16_t w, uint16_t h, uint16_t x, uint16_t y, uint16_t line, bool wide = false) {
  return Join({{Br(0x0304, 0x03), Br(0x0320, x & 0xFF), Br(0x0321, (x >> 8) & 0x1F), Br(0x0322, y & 0xFF),
                Br(0x0323, (y >> 8) & 0x0F), Br(0x0324, (w + 16) & 0xFF), Br(0x0325, ((w + 16) >> 8) & 0x1F),
                Br(0x0326, (h + 8) & 0xFF), Br(0x0327, ((h + 8) >> 8) & 0x0F), B(0xA200, w >> 2), B(0xA400, h),
                B(0xA600, 2), B(0xA800, 0x23), B(0x8000, line), kAny},
               FirstBoardPackets(w, h, wide)});
}

Rows Gain(uint16_t code) { return FirstBoardGain(code); }

// The start-up: the sensor's program (its first ten, 58th and last five
// rows are given, 5 ms after it), clocks, sample width, levels, conversion gain
// (high by default), readout, the full window at speed 2 (USB 3: line 180),
// the speed again, the wake-up and status light off, 1 ms exposure, the
// stream, 10 ms, the start.
const Rows kStartUp = Join({
    {Br(0x0400, 0x05), Br(0x1703, 0x0F), Br(0x0205, 0x55), Br(0x1106, 0xF1), Br(0x0808, 0x4A), Br(0x080A, 0x25),
     Br(0x120A, 0x01), Br(0x140A, 0x00), Br(0x060C, 0x98), Br(0x120C, 0xFA), kAny, Br(0x173A, 0xC9), kAny,
     Br(0x10F2, 0x4A), Br(0x10F4, 0x5D), Br(0x10F5, 0x00), Br(0x13F6, 0x00), Br(0x13F8, 0xFB), P(5)},
    {Br(0x0420, 0x50), Br(0x0421, 0x16), Br(0x0424, 0x50), Br(0x0425, 0x16), P(10)},
    {B(0x0200, 0)},
    {Br(0x02DC, 0x00), Br(0x0702, 0x09), Br(0x063C, 0xF0), Br(0x0404, 0x00), Br(0x0644, 0x02), Br(0x0645, 0x03),
     Br(0x0600, 0x00), Br(0x0426, 0x93), Br(0x07C0, 0x00), Br(0x07C1, 0x00)},
    {Br(0x0710, 1)},
    {Br(0x0234, 0x01), Br(0x023C, 0x00), Br(0x02E2, 0x0C), Br(0x02E3, 0x0C), Br(0x0234, 0x00)},
    Window(1600, 1100, 0, 0, 180),
    {B(0x8000, 180), kAny},
    {Br(0x0720, 0x1F), Br(0x0740, 0x00), Br(0x0798, 0x3F), Br(0x0200, 0x00), P(10), B(0x2000, 0)},
    // (995 x 20 + 90) / 180 = 111 lines: shutter 1176 - 111 = 1065.
    Exposure(1000, 180),
    {B(0x0A00, 0), B(0x0A00, 0xFFFF), P(10), B(0xEE00, 1)},
});

Camera Line(uint16_t product, int64_t format, int64_t speed, uint16_t line) {
  return {product,
          {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, format), Start(0)},
          {{"line", {SetSpeed(speed)}, {B(0x8000, line)}, Match::Leading}},
          Reader::Sony};
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {{kMono, {Open(), Size(0)}, {{"start-up", {Start(0)}, kStartUp, Match::Within}}, Reader::Sony}}},
    {kSuite,
     "Settings",
     {{kMono,
       Started(),
       {
           // Speed 1 on USB 3: 240; (995 x 20 + 120) / 240 = 83 lines, shutter 1176 - 83 = 1093,
           // exposure length 19900.
           {"exposure 1 ms at speed 1", {SetSpeed(1), Clear(), ExpoTime(1000)}, Exposure(1000, 240)},
           // 20,000,020 / 240 = 83,333 lines: shutter 12, frame 83,345.
           {"exposure 1 s", {ExpoTime(1000000)}, Exposure(1000000, 240)},
           // 3 - 5 wraps: 357,913,941 lines, frame + 12, exposure length 2^32 - 40.
           {"exposure 3 us", {ExpoTime(3)}, Exposure(3, 240)},
           // trunc(200 log10(g / 100)): 0, 60, 200, 479.
           {"gain 100", {ExpoGain(100)}, Gain(0)},
           {"gain 200", {ExpoGain(200)}, Gain(60)},
           {"gain 1000", {ExpoGain(1000)}, Gain(200)},
           {"gain 25000", {ExpoGain(25000)}, Gain(479)},
           // 8-bit: the level in 12-bit units (x 16).
           {"black level 16", {BlackLevel(16)}, {Br(0x07C0, 0x00), Br(0x07C1, 0x01)}},
           {"conversion gain low", {ConversionGain(0)}, Join<Row>({{Br(0x0710, 0)}, Gain(0)})},
           {"conversion gain high", {ConversionGain(1)}, Join<Row>({{Br(0x0710, 1)}, Gain(0)})},
           {"real time", {Realtime(1)}, {B(0xB600, 1)}},
           {"real time off", {Realtime(0)}, {B(0xB600, 0)}},
           // 416 x 64 at 96, 8: no whole block, 52 x 8 bytes, 64 packets; the camera's
           // speed (2: line 180) again.
           {"window", {WriteRoi(96, 8, 512, 72)}, Window(416, 64, 96, 8, 180)},
           {"whole window", {WriteRoi(0, 0, 0, 0)}, Window(1600, 1100, 0, 0, 180)},
       },
       Reader::Sony}}},
    {kSuite, "Gate", {{kMono, Started(), FirstBoardGateChecks(Window(1600, 1100, 0, 0, 180)), Reader::Sony}}},
    {kSuite, "Cooling", {FirstBoardCooling(kMono)}},
    // The stop: the stream halted, then the fan's power-down.
    {kSuite,
     "Stop",
     {{kMono,
       Started(),
       {{"stop", {Stop()}, Join<Row>({{B(0x0A00, 0)}, kFirstFanOff}), Match::Leading}},
       Reader::Sony}}},
    // Before any start the window is the whole frame.
    {kSuite,
     "BitDepthBeforeTheStart",
     {{kMono,
       {Open()},
       {{"bit depth",
         {HighBitDepth(0)},
         {B(0x0200, 0), Br(0x0304, 0x03), Br(0x0320, 0), Br(0x0321, 0), Br(0x0322, 0), Br(0x0323, 0), Br(0x0324, 0x50),
          Br(0x0325, 0x06), Br(0x0326, 0x54), Br(0x0327, 0x04), B(0xA200, 400), B(0xA400, 1100), B(0xA600, 2),
          B(0xA800, 0x23), kAny, B(0x5C00, 0x0803), B(0x5E00, 4400), B(0xB200, 0)},
         Match::Within}},
       Reader::Sony}}},
    // Line lengths by speed, link and sample width: doubled on USB 2.0 at
    // high bit depth, 2000 (4000) for another speed; the colour model's
    // fastest USB 3 line is 173.
    {kSuite,
     "LineLengths",
     {Line(kMono, NX_PIXELFORMAT_RAW8, 0, 360), Line(kMono, NX_PIXELFORMAT_RAW12, 2, 180),
      Line(kMono, NX_PIXELFORMAT_RAW8, 3, 2000), Line(kMonoUsb2, NX_PIXELFORMAT_RAW8, 0, 1800),
      Line(kMonoUsb2, NX_PIXELFORMAT_RAW12, 0, 3600), Line(kMonoUsb2, NX_PIXELFORMAT_RAW12, 1, 2400),
      Line(kMonoUsb2, NX_PIXELFORMAT_RAW12, 3, 4000), Line(kColour, NX_PIXELFORMAT_RAW8, 2, 173),
      Line(kColour, NX_PIXELFORMAT_RAW8, 1, 240)}},
    // The colour model's frame is 73 lines longer than its window: at its
    // line 173, (19900 + 86) / 173 = 115 lines, shutter 1173 - 115 = 1058.
    {kSuite,
     "ColourExposure",
     {{kColour, Started(), {{"exposure 1 ms", {ExpoTime(1000)}, Exposure(1000, 173, 73)}}, Reader::Sony}}},
    // High bit depth: the window's lines in 2-byte samples (1600: 6 blocks and 16 x 8 bytes, 7 per line),
    // the black level as given.
    {kSuite,
     "HighBitDepth",
     {{kMono,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Start(0)},
       {{"whole window", {WriteRoi(0, 0, 0, 0)}, Window(1600, 1100, 0, 0, 180, true)},
        {"black level 300", {BlackLevel(300)}, {Br(0x07C0, 0x2C), Br(0x07C1, 0x01)}}},
       Reader::Sony}}},
});

// The window rule: 8-pixel columns and 4-pixel rows, at least 64 x 64,
// grown toward the frame's centre; all zero is the whole frame.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kMono, 0, {0, 0, 0, 0}, {0, 0, 1600, 1100}},
                                    {kMono, 0, {1000, 0, 1008, 100}, {944, 0, 1008, 100}},
                                    {kMono, 0, {96, 0, 104, 100}, {96, 0, 160, 100}},
                                    {kMono, 0, {100, 0, 108, 100}, {96, 0, 160, 100}},
                                    {kMono, 0, {0, 3, 200, 5}, {0, 0, 200, 64}},
                                    {kMono, 0, {0, 1090, 200, 1097}, {0, 1036, 200, 1100}}}}});

}  // namespace atr3cmos01760_kma_kpa_writes_test
}  // namespace vantrel::test::cases
