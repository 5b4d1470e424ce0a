// The first-revision cooled 1600 x 1100 cameras' writes read from their
// documentation, apart from the models' code: on a started camera of
// ATR3CMOS01760KMD's USB 3 row (8-bit samples, speed 2, video mode) unless a
// case says otherwise. Every write is one board request; the sensor's
// registers are reached through the board's bridge (Br).
#include "support/first_board_rows.h"

namespace vantrel::test::cases {
namespace atr3cmos01760kmd_kpe_writes_test {

using namespace firstboard;  // NOLINT: the shared rows

// ATR3CMOS01760KMD's rows (the second display name's too) and ATR3CMOS01760KPE's.
constexpr uint16_t kMono = 0x124F, kMonoUsb2 = 0x1250, kSecond = 0x129F, kSecondUsb2 = 0x12A0;
constexpr uint16_t kColour = 0x124B, kColourUsb2 = 0x124C;
const char kSuite[] = "Atr3cmos01760KmdKpeWrites";

// The exposure of t us at line length `line`: frames of the window's 1100
// rows + 76, 12 lines beyond a longer exposure.
Rows Exposure(uint32_t t, uint32_t line) { return FirstBoardExposure(t, line, 1100 + 76, 12); }

// The window w x h at x, y (the sensor's window 16 columns and 8 rows
// larger, the board's crop w / 4 x h from 2, 35); the line (`line`) and an
// exposure written again; the packet layout of its lines between the flush
// strobes.
Rows Window(uint16_t w, uint16_t h, uint16_t x, uint16_t y, uint16_t line, bool wide = false) {
  return Join({{Br(0x0304, 0x03), Br(0x0320, x & 0xFF), Br(0x0321, (x >> 8) & 0x1F), Br(0x0322, y & 0xFF),
                Br(0x0323, (y >> 8) & 0x0F), Br(0x0324, (w + 16) & 0xFF), Br(0x0325, ((w + 16) >> 8) & 0x1F),
                Br(0x0326, (h + 8) & 0xFF), Br(0x0327, ((h + 8) >> 8) & 0x0F), B(0xA200, w >> 2), B(0xA400, h),
                B(0xA600, 2), B(0xA800, 35), B(0x8000, line), kAny},
               FirstBoardPackets(w, h, wide)});
}

// The start-up up to its 1 ms exposure at the line `line` of speed 2: the
// maker's set-up (its first four and last two of 165 rows are given, 5 ms
// after it), clocks, sample width, levels, conversion gain (high by
// default), readout, the full window, the speed again, the wake-up and
// status light off, the exposure.
Rows StartUpTo(uint16_t line) {
  return Join({
      {Br(0x0400, 0x05), Br(0x1703, 0x0F), Br(0x0205, 0x55), Br(0x1106, 0xF1), kAny, Br(0x13F6, 0x00), Br(0x13F8, 0xFB),
       P(5)},
      {Br(0x0420, 0x50), Br(0x0421, 0x16), Br(0x0424, 0x50), Br(0x0425, 0x16), P(10)},
      {B(0x0200, 0)},
      {Br(0x02DC, 0x00), Br(0x0702, 0x09), Br(0x063C, 0xF0), Br(0x0404, 0x00), Br(0x0644, 0x02), Br(0x0645, 0x03),
       Br(0x0600, 0x00), Br(0x0426, 0x93), Br(0x07C0, 0x00), Br(0x07C1, 0x00)},
      {Br(0x0710, 1)},
      {Br(0x0234, 0x01), Br(0x023C, 0x00), Br(0x02E2, 0x0C), Br(0x02E3, 0x0C), Br(0x0234, 0x00)},
      Window(1600, 1100, 0, 0, line),
      {B(0x8000, line), kAny},
      {Br(0x0720, 0x1F), Br(0x0740, 0x00), Br(0x0798, 0x3F), Br(0x0200, 0x00), P(10), B(0x2000, 0)},
      Exposure(1000, line),
  });
}

// The gate at the end of the start: ATR3CMOS01760KMD lets frames run for
// 200 ms whatever the mode and closes the gate again in a trigger mode;
// ATR3CMOS01760KPE opens it in video mode only; 10 ms, then the start.
const Rows kMonoVideo = {B(0x0A00, 0), B(0x0A00, 0xFFFF), P(200), P(10), B(0xEE00, 1)};
const Rows kMonoTriggered = {B(0x0A00, 0), B(0x0A00, 0xFFFF), P(200), B(0x0A00, 0), B(0x0A00, 0), P(10), B(0xEE00, 1)};
const Rows kColourVideo = {B(0x0A00, 0), B(0x0A00, 0xFFFF), P(10), B(0xEE00, 1)};
const Rows kColourTriggered = {P(10), B(0xEE00, 1)};

// The start's end from the status light off and the 1 ms exposure at the line
// `line` of speed 2.
Camera StartIn(uint16_t product, int64_t triggerMode, uint16_t line, const Rows& end) {
  return {product,
          {Open(), Size(0), TriggerModeStored(triggerMode)},
          {{"start-up end", {Start(0)}, Join({{B(0x2000, 0)}, Exposure(1000, line), end}), Match::Within}},
          Reader::Sony};
}

Camera Line(uint16_t product, int64_t format, int64_t speed, uint16_t line) {
  return {product,
          {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, format), Start(0)},
          {{"line", {SetSpeed(speed)}, {B(0x8000, line)}, Match::Leading}},
          Reader::Sony};
}

const bool kAdded = AddCases({
    // USB 3 at speed 2: line 180, (995 x 20 + 90) / 180 = 111 lines, shutter 1176 - 111 = 1065;
    // ATR3CMOS01760KPE's line 520: (19900 + 260) / 520 = 38 lines, shutter 1138.
    {kSuite,
     "StartUp",
     {{kMono,
       {Open(), Size(0)},
       {{"start-up", {Start(0)}, Join({StartUpTo(180), kMonoVideo}), Match::Within}},
       Reader::Sony},
      {kColour,
       {Open(), Size(0)},
       {{"start-up", {Start(0)}, Join({StartUpTo(520), kColourVideo}), Match::Within}},
       Reader::Sony},
      // The second display name's USB 2.0 row is the same camera: line 900 at speed 2.
      {kSecondUsb2,
       {Open(), Size(0)},
       {{"start-up", {Start(0)}, Join({StartUpTo(900), kMonoVideo}), Match::Within}},
       Reader::Sony}}},
    {kSuite,
     "StartUpGate",
     {StartIn(kMono, 1, 180, kMonoTriggered), StartIn(kColour, 1, 520, kColourTriggered),
      StartIn(kSecond, 1, 180, kMonoTriggered), StartIn(kColour, 0, 520, kColourVideo)}},
    {kSuite,
     "Settings",
     {{kMono,
       Started(),
       {
           // Speed 0 on USB 3: line 360, (19900 + 180) / 360 = 55 lines, shutter 1176 - 55 = 1121.
           {"exposure 1 ms at speed 0", {SetSpeed(0), Clear(), ExpoTime(1000)}, Exposure(1000, 360)},
           // Speed 2 (line 180): (19,999,900 + 90) / 180 = 111,111 lines: shutter 12, frame 111,123
           // (0x4000 = 1, 0x5000 = 45,587).
           {"exposure 1 s at speed 2", {SetSpeed(2), Clear(), ExpoTime(1000000)}, Exposure(1000000, 180)},
           // trunc(200 log10(g / 100)): 0, 60, 200, 479 (the 9-bit code's ninth bit).
           {"gain 100", {ExpoGain(100)}, FirstBoardGain(0)},
           {"gain 200", {ExpoGain(200)}, FirstBoardGain(60)},
           {"gain 1000", {ExpoGain(1000)}, FirstBoardGain(200)},
           {"gain 25000", {ExpoGain(25000)}, FirstBoardGain(479)},
           {"conversion gain low", {ConversionGain(0)}, Join<Row>({{Br(0x0710, 0)}, FirstBoardGain(0)})},
           {"conversion gain high", {ConversionGain(2)}, Join<Row>({{Br(0x0710, 1)}, FirstBoardGain(0)})},
           {"real time", {Realtime(1)}, {B(0xB600, 1)}},
           {"real time off", {Realtime(0)}, {B(0xB600, 0)}},
           // 416 x 64 at 96, 8: no whole block, 52 x 8 bytes, 64 packets; speed 2 (line 180) again.
           {"window", {WriteRoi(96, 8, 512, 72)}, Window(416, 64, 96, 8, 180)},
           // The whole frame in 8 bits: 0x5C00 = 0x0803, 0x5E00 = 4 x 1100 = 4400.
           {"whole window", {WriteRoi(0, 0, 0, 0)}, Window(1600, 1100, 0, 0, 180)},
           // The FPGA version word read at the open, 0x0102, is above 257.
           {"capabilities", {Caps(1)}, {}},
       },
       Reader::Sony}}},
    {kSuite, "Gate", {{kMono, Started(), FirstBoardGateChecks(Window(1600, 1100, 0, 0, 180)), Reader::Sony}}},
    // The cooling, with the mend: a failing drive set-up is returned and leaves the TEC unpowered.
    {kSuite, "Cooling", {FirstBoardCooling(kMono), FirstBoardCooling(kColour)}},
    // A temperature of 0xFF38 reads -20.0 degC while the TEC is powered.
    {kSuite,
     "Temperature",
     {{kMono,
       Started(),
       {{"tec on", {Tec(1)}, {}, Match::Leading},
        {"-20.0 degC", {SetRegister(0x6000, 0xFF38), Temperature(-200)}, {}, Match::Leading}},
       Reader::Sony}}},
    // The stop: the stream halted, then the fan's power-down.
    {kSuite,
     "Stop",
     {{kColour,
       Started(),
       {{"stop", {Stop()}, Join<Row>({{B(0x0A00, 0)}, kFirstFanOff}), Match::Leading}},
       Reader::Sony}}},
    // High bit depth: 1600 pixels of 2 bytes, 6 blocks and 16 x 8 bytes, 7 packets a line.
    {kSuite,
     "HighBitDepth",
     {{kMono,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Start(0)},
       {{"whole window", {WriteRoi(0, 0, 0, 0)}, Window(1600, 1100, 0, 0, 180, true)}},
       Reader::Sony}}},
    // Line lengths by speed, link and sample width: USB 3 keeps its line at any width, USB 2.0
    // doubles it at high bit depth; a speed above 2 is 2000 (doubled likewise).
    {kSuite,
     "LineLengths",
     {Line(kMono, NX_PIXELFORMAT_RAW8, 0, 360), Line(kMono, NX_PIXELFORMAT_RAW12, 1, 240),
      Line(kMono, NX_PIXELFORMAT_RAW8, 3, 2000), Line(kMonoUsb2, NX_PIXELFORMAT_RAW8, 0, 1800),
      Line(kMonoUsb2, NX_PIXELFORMAT_RAW12, 1, 2400), Line(kMonoUsb2, NX_PIXELFORMAT_RAW12, 3, 4000),
      Line(kColour, NX_PIXELFORMAT_RAW8, 0, 1040), Line(kColour, NX_PIXELFORMAT_RAW12, 1, 720),
      Line(kColour, NX_PIXELFORMAT_RAW8, 2, 520), Line(kColourUsb2, NX_PIXELFORMAT_RAW8, 2, 900),
      Line(kColourUsb2, NX_PIXELFORMAT_RAW12, 0, 3600)}},
    {kSuite,
     "ColourTecTarget",
     {{kColour, Started(), {{"-10.0 degC", {TecTarget(-100)}, {P(20), B(0x2600, 0xFF9C)}}}, Reader::Sony}}},
});

// The window rule: 8-pixel columns and 4-pixel rows, at least 64 x 64,
// grown toward the frame's centre; all zero is the whole frame.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kMono, 0, {0, 0, 0, 0}, {0, 0, 1600, 1100}},
                                    {kMono, 0, {1580, 10, 1590, 20}, {1528, 8, 1592, 72}},
                                    {kColour, 0, {100, 0, 108, 100}, {96, 0, 160, 100}},
                                    {kColour, 0, {0, 1090, 200, 1097}, {0, 1036, 200, 1100}}}}});

}  // namespace atr3cmos01760kmd_kpe_writes_test
}  // namespace vantrel::test::cases
