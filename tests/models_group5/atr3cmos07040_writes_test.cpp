// The first-revision cooled 3200 x 2200 cameras' writes read from their
// documentation, apart from the models' code: on a started camera of the
// monochrome model's USB 3 row (8-bit samples, speed 2, video mode, the
// full readout; the colour model's board below version 1024) unless a case
// says otherwise. Every write
// is one board request; the sensor's registers are reached through the
// board's bridge (Br).
#include "support/first_board_rows.h"

namespace vantrel::test::cases {
namespace atr3cmos07040_writes_test {
using namespace firstboard;  // NOLINT: the shared rows

constexpr uint16_t kRow = 0x1245, kRowUsb2 = 0x1246, kColour = 0x1241, kColourUsb2 = 0x1242;
const char kSuite[] = "Atr3cmos07040Writes";

// The full readout's frame: the window height 2200 + 56 lines, 12 beyond
// a longer exposure.
Rows Exposure(uint32_t t, uint32_t line) { return FirstBoardExposure(t, line, 2256, 12); }
// The binned readout's fixed frame of 1156 lines, 14 beyond.
Rows BinnedExposure(uint32_t t, uint32_t line) { return FirstBoardExposure(t, line, 1156, 14); }

// The sensor's window w x h at x, y over the board's crop (left 2, top 20).
Rows Window(uint16_t w, uint16_t h, uint16_t x, uint16_t y, uint16_t line, bool wide = false) {
  return FirstBoardWindow(w, h, x, y, line, 20, wide);
}

// The binned readout: the sensor's window off, the board's crop at
// x / 4 + 2 and y + 18.
Rows BinnedWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, uint16_t line) {
  return FirstBoardBinnedWindow(w, h, x, y, line);
}

// The colour model's later boards (version 1024 on): 1024-byte packets of
// a line of w 8-bit pixels: whole ones q = w >> 10, the rest r = w & 0x3FF
// in 16-byte units, a packet more from 8 bytes of rest; the frame's packet
// count in two words.
Rows LaterPackets(uint16_t w, uint16_t h) {
  const uint32_t q = w >> 10, r = w & 0x3FF, packets = uint32_t{h} * (q + (r >= 8 ? 1 : 0));
  return {B(0xB200, 1), B(0x5A00, (r >> 4) << 8 | q), B(0x5C00, Lo(packets)), B(0x5E00, Hi(packets)), B(0xB200, 0)};
}
// ... and their board's crop of the binned readout at x / 4 + 1, y + 16.
Rows LaterBinnedWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, uint16_t line) {
  return Join<Row>({{Br(0x0304, 0), Br(0x0305, 0), B(0xA200, w / 4), B(0xA400, h), B(0xA600, x / 4 + 1),
                     B(0xA800, y + 16), B(0x8000, line), kAny},
                    LaterPackets(w, h)});
}

Rows Gain(uint16_t code) { return FirstBoardGain(code); }

// The start-up up to the readout's list: the sensor's 153 writes (the first
// five and the last two given) and 5 ms, clocks, sample width, levels,
// conversion gain (high by default).
const Rows kStartUpHead = Join<Row>({
    {Br(0x0400, 0x05), Br(0x1703, 0x0F), Br(0x0205, 0x55), Br(0x1106, 0xF1), Br(0x0808, 0x4A), kAny, Br(0x13F6, 0x00),
     Br(0x13F8, 0xFB), P(5)},
    {Br(0x0420, 0x50), Br(0x0421, 0x16), Br(0x0424, 0x50), Br(0x0425, 0x16), P(10)},
    {B(0x0200, 0)},
    {Br(0x02DC, 0x00), Br(0x0702, 0x09), Br(0x063C, 0xF0), Br(0x0404, 0x00), Br(0x0644, 0x01), Br(0x0645, 0x01),
     Br(0x0600, 0x00), Br(0x0426, 0x93), Br(0x07C0, 0x00), Br(0x07C1, 0x00)},
    {Br(0x0710, 1)},
});
const Rows kWake = {Br(0x0720, 0x1F), Br(0x0740, 0x00), Br(0x0798, 0x3F), Br(0x0200, 0x00), P(10)};
// The colour model: page 2 byte 0x0C cleared after the wake-up.
const Rows kColourStartUp = Join<Row>({
    kStartUpHead,
    {Br(0x0234, 0x01), Br(0x023C, 0x00), Br(0x02E2, 0x0C), Br(0x02E3, 0x08), Br(0x0234, 0x00)},
    Window(3200, 2200, 0, 0, 172),
    {B(0x8000, 172), kAny},
    kWake,
    {Br(0x020C, 0x00), B(0x2000, 0)},
    Exposure(1000, 172),
    {B(0x0A00, 0), B(0x0A00, 0xFFFF), P(10), B(0xEE00, 1)},
});
// Its binned readout's own list (no 0x0400 write).
const Rows kColourBinnedMode = {Br(0x0234, 0x01), Br(0x023C, 0x11), Br(0x02E2, 0x0E), Br(0x02E3, 0x0A),
                                Br(0x0234, 0x00)};

// The colour model's TEC drive limit 53.
const Rows kColourTecOn = {P(20),        B(0x2700, 0), P(120),        B(0xB000, 0), P(20),
                           B(0xD000, 0), P(20),        B(0xA000, 53), P(40),        B(0x2700, 1)};

constexpr Step Fails(Op op, int64_t a) { return {op, a, 0, 0, 0, Want::Equal, static_cast<int32_t>(0x8007001Fu)}; }

const Rows kGo = {B(0x0A00, 0), B(0x0A00, 0xFFFF), P(10), B(0xEE00, 1)};

// Full readout: the window 3200 x 2200 at speed 2 (USB 3, 8 bits: line
// 172; 3200 pixels: 6 blocks and 16 x 8 bytes, 7 packets a line), the speed
// again, the wake-up, readout 0, then 1 ms: (995 x 20 + 86) / 172 = 116
// lines, shutter 2256 - 116 = 2140.
const Rows kStartUp = Join<Row>({
    kStartUpHead,
    {Br(0x0234, 0x01), Br(0x023C, 0x00), Br(0x02E2, 0x0C), Br(0x02E3, 0x08), Br(0x0234, 0x00)},
    Window(3200, 2200, 0, 0, 172),
    {B(0x8000, 172), kAny},
    kWake,
    {B(0x2000, 0)},
    Exposure(1000, 172),
    kGo,
});

// Binned readout: 1600 x 1100 cropped by the board at speed 2 (line 130;
// 3 blocks and 8 x 8 bytes, 4 packets a line), readout 1, then 1 ms:
// (19900 + 65) / 130 = 153 lines, shutter 1156 - 153 = 1003.
const Rows kBinnedStartUp = Join<Row>({
    kStartUpHead,
    {Br(0x0234, 0x01), Br(0x023C, 0x02), Br(0x0400, 0x0D), Br(0x02E2, 0x0E), Br(0x02E3, 0x0A), Br(0x0234, 0x00)},
    BinnedWindow(1600, 1100, 0, 0, 130),
    {B(0x8000, 130), kAny},
    kWake,
    {B(0x2000, 1)},
    BinnedExposure(1000, 130),
    kGo,
});

Camera Line(uint16_t product, uint32_t size, int64_t format, int64_t speed, uint16_t line) {
  return {product,
          {Open(), Size(size), Option(NX_OPTION_PIXEL_FORMAT, format), Start(size)},
          {{"line", {SetSpeed(speed)}, {B(0x8000, line)}, Match::Leading}},
          Reader::Sony};
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {{kRow, {Open(), Size(0)}, {{"full", {Start(0)}, kStartUp, Match::Within}}, Reader::Sony},
      {kRow, {Open(), Size(1)}, {{"binned", {Start(1)}, kBinnedStartUp, Match::Within}}, Reader::Sony}}},
    {kSuite,
     "Settings",
     {{kRow,
       Started(),
       {
           // Speed 0 on USB 3: 344; (19900 + 172) / 344 = 58 lines, shutter 2256 - 58 = 2198,
           // exposure length 19900 (0xEC05 = 0).
           {"exposure 1 ms at speed 0", {SetSpeed(0), Clear(), ExpoTime(1000)}, Exposure(1000, 344)},
           // 20,000,020 / 344 = 58,139 lines: shutter 12, frame 58,151.
           {"exposure 1 s", {ExpoTime(1000000)}, Exposure(1000000, 344)},
           // trunc(200 log10(g / 100)): 0 and 60 (page 7 bytes 0x14 = 0x3C, 0x15 = 0).
           {"gain 100", {ExpoGain(100)}, Gain(0)},
           {"gain 200", {ExpoGain(200)}, Gain(60)},
           {"black level 16", {BlackLevel(16)}, {Br(0x07C0, 0x00), Br(0x07C1, 0x01)}},
           {"conversion gain low", {ConversionGain(0)}, Join<Row>({{Br(0x0710, 0)}, Gain(0)})},
           // {100, 100, 120, 110}: aligned to {96, 100, 120, 112}, widened to 160 and 164:
           // 64 x 64 at 96, 100 (no whole block, 8 x 8 bytes); the camera's speed (2: line 172)
           // again.
           {"window", {WriteRoi(96, 100, 160, 164)}, Window(64, 64, 96, 100, 172)},
           {"whole window", {WriteRoi(0, 0, 0, 0)}, Window(3200, 2200, 0, 0, 172)},
       },
       Reader::Sony}}},
    // Binned: the board's crop of the fixed frame; the change of form at
    // 1142 lines: 7419 us gives (7414 x 20 + 65) / 130 = 1141 lines, shutter
    // 15; 7425 us 1142 lines, shutter 14; the frame 1156 both times.
    {kSuite,
     "Binned",
     {{kRow,
       {Open(), Size(1), Start(1)},
       {
           {"window", {WriteRoi(96, 100, 160, 164)}, BinnedWindow(64, 64, 96, 100, 130)},
           {"exposure 1141 lines", {ExpoTime(7419)}, BinnedExposure(7419, 130)},
           {"exposure 1142 lines", {ExpoTime(7425)}, BinnedExposure(7425, 130)},
           {"whole window", {WriteRoi(0, 0, 0, 0)}, BinnedWindow(1600, 1100, 0, 0, 130)},
       },
       Reader::Sony}}},
    {kSuite, "Gate", {{kRow, Started(), FirstBoardGateChecks(Window(3200, 2200, 0, 0, 172)), Reader::Sony}}},
    {kSuite, "Cooling", {FirstBoardCooling(kRow)}},
    {kSuite,
     "ColourStartUp",
     {{kColour, {Open(), Size(0)}, {{"full", {Start(0)}, kColourStartUp, Match::Within}}, Reader::Sony},
      {kColour, {Open(), Size(1)}, {{"binned", {Start(1)}, kColourBinnedMode, Match::Within}}, Reader::Sony}}},
    // Below board version 1024: the first board's trigger-mode change, no
    // frame-memory flush on request, the bit depth restarting the stream
    // with a trigger.
    {kSuite,
     "ColourSettings",
     {{kColour,
       Started(),
       {
           {"ddr flush", {DdrFlush()}, {}},
           // The board's word asked for anew (the open read 0x0102).
           {"fpga version", {SetRegister(0xFEFF, 0x0567), ReadFpgaVersion(0x0567)}, {}},
           {"trigger mode 1", {TriggerMode(1)}, {B(0x0A00, 0), B(0x0A00, 0), P(20), {'R', 0, 0}, P(30)}},
           {"trigger mode 0", {TriggerMode(0)}, {B(0x0A00, 0), B(0x0A00, 0xFFFF), P(20), {'R', 0, 0}, P(30)}},
           {"bit depth",
            {HighBitDepth(1)},
            Join<Row>({{B(0x0A00, 0)},
                       kFirstFlushed,
                       {B(0x0200, 1)},
                       Window(3200, 2200, 0, 0, 172),
                       {B(0xB200, 0), P(1), B(0x0A00, 0), B(0x0A00, 0xFFFF)}})},
       },
       Reader::Sony}}},
    // From board version 1024: its own lines (speed 2: 440, binned 330),
    // 1024-byte packets (3200: 3 and 128 bytes = 8 x 16, 4 a line; 1600: 1
    // and 576 = 36 x 16, 2 a line), the frame memory flushed on request and
    // before the trigger-mode change's FIFO reset.
    {kSuite,
     "ColourLaterBoard",
     {{kColour,
       {Open(), Size(0), FpgaVersion(1024), Start(0)},
       {
           {"whole window",
            {WriteRoi(0, 0, 0, 0)},
            Join<Row>({{Br(0x0304, 0x03), Br(0x0320, 0), Br(0x0321, 0), Br(0x0322, 0), Br(0x0323, 0), Br(0x0324, 0x90),
                        Br(0x0325, 0x0C), Br(0x0326, 0xA0), Br(0x0327, 0x08), B(0xA200, 800), B(0xA400, 2200),
                        B(0xA600, 2), B(0xA800, 20), B(0x8000, 440), kAny},
                       LaterPackets(3200, 2200)})},
           {"ddr flush", {DdrFlush()}, kFlush},
           {"trigger mode 1",
            {TriggerMode(1)},
            Join<Row>({{B(0x0A00, 0), B(0x0A00, 0), P(20)}, kFlush, {{'R', 0, 0}, P(30)}})},
       },
       Reader::Sony},
      {kColour,
       {Open(), Size(1), FpgaVersion(1024), Start(1)},
       {{"binned window", {WriteRoi(96, 96, 160, 160)}, LaterBinnedWindow(64, 64, 96, 96, 330)},
        {"whole binned window", {WriteRoi(0, 0, 0, 0)}, LaterBinnedWindow(1600, 1100, 0, 0, 330)}},
       Reader::Sony}}},
    // The heater: level 0 its off register 0x2500 alone, and its failure
    // reported; 1 to 4 the power 350, 250, 150, 0 (above 4: 350) in 0x4700,
    // then 0x4500 on. The TEC's limit 53; a failing drive set-up reported,
    // the TEC left unpowered.
    {kSuite,
     "ColourCooling",
     {{kColour,
       Started(),
       {
           {"heat off", {Heat(0)}, {B(0x2500, 0)}},
           {"heat off fails", {FailWrites(0x2500, 1), Fails(Op::Heat, 0)}, {}},
           {"heat 2", {Heat(2)}, {B(0x4700, 250), B(0x4500, 1)}},
           {"heat 5", {Heat(5)}, {B(0x4700, 350), B(0x4500, 1)}},
           {"tec on", {Tec(1)}, kColourTecOn},
           {"tec off", {Tec(0)}, kFirstTecOff},
           {"tec on fails", {FailWrites(0xD000, 1), TecFails(1)}, {P(20), B(0x2700, 0), P(120), B(0xB000, 0)}},
           {"temperature after the failure", {TemperatureAny()}, kFirstWake},
       },
       Reader::Sony}}},
    {kSuite,
     "Stop",
     {{kRow,
       Started(),
       {{"stop", {Stop()}, Join<Row>({{B(0x0A00, 0)}, kFirstFanOff}), Match::Leading}},
       Reader::Sony}}},
    // Line lengths by readout, speed, link and sample width: at high bit
    // depth the fast link's own lines (688, not doubled), USB 2.0's doubled
    // (3096 to 6192); 2000 for another speed.
    {kSuite,
     "LineLengths",
     {Line(kRow, 0, NX_PIXELFORMAT_RAW8, 0, 344), Line(kRow, 0, NX_PIXELFORMAT_RAW12, 0, 688),
      Line(kRow, 1, NX_PIXELFORMAT_RAW12, 2, 180), Line(kRow, 0, NX_PIXELFORMAT_RAW8, 3, 2000),
      Line(kRowUsb2, 0, NX_PIXELFORMAT_RAW8, 0, 3096), Line(kRowUsb2, 0, NX_PIXELFORMAT_RAW12, 0, 6192),
      Line(kRowUsb2, 1, NX_PIXELFORMAT_RAW8, 1, 1080),
      // The colour model doubles at high bit depth on every link.
      Line(kColour, 0, NX_PIXELFORMAT_RAW12, 0, 688), Line(kColourUsb2, 0, NX_PIXELFORMAT_RAW12, 0, 6192),
      Line(kColour, 1, NX_PIXELFORMAT_RAW12, 2, 260)}},
});

// The window rule: 8-pixel columns and 4-pixel rows; the full readout at
// least 64 x 64 (grown toward the frame's centre), all zero its whole frame;
// the binned readout aligned only, all zero left as it is.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kRow, 0, {0, 0, 0, 0}, {0, 0, 3200, 2200}},
                                    {kRow, 0, {100, 100, 120, 110}, {96, 100, 160, 164}},
                                    {kRow, 0, {3190, 2190, 3196, 2197}, {3136, 2136, 3200, 2200}},
                                    {kRow, 1, {0, 0, 0, 0}, {0, 0, 0, 0}},
                                    {kRow, 1, {100, 100, 120, 110}, {96, 100, 120, 112}},
                                    // The colour model: 16-pixel edges.
                                    {kColour, 0, {100, 100, 120, 110}, {96, 96, 160, 160}},
                                    {kColour, 1, {100, 100, 120, 110}, {96, 96, 128, 112}}}}});

}  // namespace atr3cmos07040_writes_test
}  // namespace vantrel::test::cases
