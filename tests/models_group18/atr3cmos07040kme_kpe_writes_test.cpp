// The first-revision cooled 3200 x 2200 cameras' writes read from their
// documentation, apart from the models' code: on a started camera of
// ATR3CMOS07040KME's USB 3 row (8-bit samples, speed 2, video mode, the full
// readout) unless a case says otherwise. Every write is one board request;
// the sensor's registers are reached through the board's bridge (Br).
#include "support/first_board_rows.h"

namespace vantrel::test::cases {
namespace atr3cmos07040kme_kpe_writes_test {

using namespace firstboard;  // NOLINT: the shared rows

constexpr uint16_t kMono = 0x1247, kMonoUsb2 = 0x1248, kColour = 0x1243, kColourUsb2 = 0x1244;
const char kSuite[] = "Atr3cmos07040KmeKpeWrites";

// The full readout's frame: the window's height 2200 + 56 lines, 12 beyond a
// longer exposure; the binned readout's fixed 1156 lines, 14 beyond.
Rows Exposure(uint32_t t, uint32_t line) { return FirstBoardExposure(t, line, 2256, 12); }
Rows BinnedExposure(uint32_t t, uint32_t line) { return FirstBoardExposure(t, line, 1156, 14); }
Rows Window(uint16_t w, uint16_t h, uint16_t x, uint16_t y, uint16_t line) {
  return FirstBoardWindow(w, h, x, y, line, 20, false);
}

// The readout lists, held by 0x0234: the monochrome model's full one also
// sets 0x0400 = 5; the colour model's binned one is 0x023C = 0x11.
const Rows kMonoFull = {Br(0x0234, 0x01), Br(0x023C, 0x00), Br(0x0400, 0x05),
                        Br(0x02E2, 0x0C), Br(0x02E3, 0x08), Br(0x0234, 0x00)};
const Rows kMonoBinned = {Br(0x0234, 0x01), Br(0x023C, 0x02), Br(0x0400, 0x0D),
                          Br(0x02E2, 0x0E), Br(0x02E3, 0x0A), Br(0x0234, 0x00)};
const Rows kColourFull = {Br(0x0234, 0x01), Br(0x023C, 0x00), Br(0x02E2, 0x0C), Br(0x02E3, 0x08), Br(0x0234, 0x00)};
const Rows kColourBinned = {Br(0x0234, 0x01), Br(0x023C, 0x11), Br(0x02E2, 0x0E), Br(0x02E3, 0x0A), Br(0x0234, 0x00)};

// The start-up up to the readout's list: the maker's set-up (153 writes,
// the first four and the last two given, then 5 ms), clocks, sample width,
// levels (0x0644 and 0x0645 = 1), conversion gain (high by default).
const Rows kHead = {Br(0x0400, 0x05),
                    Br(0x1703, 0x0F),
                    Br(0x0205, 0x55),
                    Br(0x1106, 0xF1),
                    kAny,
                    Br(0x13F6, 0x00),
                    Br(0x13F8, 0xFB),
                    P(5),
                    Br(0x0420, 0x50),
                    Br(0x0421, 0x16),
                    Br(0x0424, 0x50),
                    Br(0x0425, 0x16),
                    P(10),
                    B(0x0200, 0),
                    Br(0x02DC, 0x00),
                    Br(0x0702, 0x09),
                    Br(0x063C, 0xF0),
                    Br(0x0404, 0x00),
                    Br(0x0644, 0x01),
                    Br(0x0645, 0x01),
                    Br(0x0600, 0x00),
                    Br(0x0426, 0x93),
                    Br(0x07C0, 0x00),
                    Br(0x07C1, 0x00),
                    Br(0x0710, 1)};
// After the readout's window and speed: the wake-up without the status
// light, the resolution index, 1 ms, the gate opened in video mode, 10 ms,
// the start.
Rows Tail(uint16_t res, const Rows& exposure) {
  return Join<Row>({{Br(0x0720, 0x1F), Br(0x0740, 0x00), Br(0x0798, 0x3F), Br(0x0200, 0x00), P(10), B(0x2000, res)},
                    exposure,
                    {B(0x0A00, 0), B(0x0A00, 0xFFFF), P(10), B(0xEE00, 1)}});
}

// Full at speed 2 (line 172; 3200 pixels: 6 blocks and 16 x 8 bytes, 7
// packets a line): 1 ms is (995 x 20 + 86) / 172 = 116 lines, shutter
// 2256 - 116 = 2140. Binned (line 130): (19900 + 65) / 130 = 153 lines,
// shutter 1156 - 153 = 1003. The colour model's lines 688 and 520:
// (19900 + 344) / 688 = 29 lines, (19900 + 260) / 520 = 38.
Camera StartUp(uint16_t product, uint16_t res, const Rows& mode, uint16_t line) {
  const Rows window = res ? FirstBoardBinnedWindow(1600, 1100, 0, 0, line) : Window(3200, 2200, 0, 0, line);
  const Rows exposure = res ? BinnedExposure(1000, line) : Exposure(1000, line);
  return {product,
          {Open(), Size(res)},
          {{"start-up",
            {Start(res)},
            Join<Row>({kHead, mode, window, {B(0x8000, line), kAny}, Tail(res, exposure)}),
            Match::Within}},
          Reader::Sony};
}

Camera Line(uint16_t product, uint32_t size, int64_t format, int64_t speed, uint16_t line) {
  return {product,
          {Open(), Size(size), Option(NX_OPTION_PIXEL_FORMAT, format), Start(size)},
          {{"line", {SetSpeed(speed)}, {B(0x8000, line)}, Match::Leading}},
          Reader::Sony};
}

// A still's switch at exposure `t` from `from` into the other readout
// (`mode`): the gate shut and the sensor in standby for 20 ms, the
// readout's list, its whole window and line, the speed again, 5 ms, the
// exposure `applied` (the monochrome model's a quarter of it binned, four
// times it in full; 0: none, the colour model's time is kept), the sensor
// running for 20 ms and the gate open.
Camera Still(uint16_t product, uint16_t from, uint32_t t, const Rows& mode, uint16_t line, uint32_t applied) {
  const auto exposure = [&](uint32_t time) { return from ? Exposure(time, line) : BinnedExposure(time, line); };
  const Rows window = from ? Window(3200, 2200, 0, 0, line) : FirstBoardBinnedWindow(1600, 1100, 0, 0, line);
  return {product,
          {Open(), Size(from), Start(from), ExportExpoTime(t)},
          {{"still",
            {StillResolution(from ? 0 : 1, 1, 0)},
            Join<Row>({{B(0x0A00, 0), Br(0x0200, 1), P(20)},
                       mode,
                       window,
                       {B(0x8000, line), kAny, B(0x8000, line)},
                       exposure(t),
                       {P(5)},
                       applied ? exposure(applied) : Rows{},
                       {Br(0x0200, 0), P(20), B(0x0A00, 0xFFFF)}})}},
          Reader::Sony};
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {StartUp(kMono, 0, kMonoFull, 172), StartUp(kMono, 1, kMonoBinned, 130), StartUp(kColour, 0, kColourFull, 688),
      StartUp(kColour, 1, kColourBinned, 520)}},
    // Binned at speed 2 (line 130): 100 us is (95 x 20 + 65) / 130 = 15 lines, shutter 1141; the
    // change of form at 1142 lines: 7425 us is (7420 x 20 + 65) / 130 = 1142, shutter 14, frame
    // 1156. Full: the window's frame 2256 holds 2243 lines (t = 19,295 us: (385,800 + 86) / 172 =
    // 2243, shutter 13); 2244 (19,305 us) gives shutter 12 and frame 2256.
    {kSuite,
     "Exposure",
     {{kMono,
       {Open(), Size(1), Start(1)},
       {{"100 us binned", {ExpoTime(100)}, BinnedExposure(100, 130)},
        {"1142 lines binned", {ExpoTime(7425)}, BinnedExposure(7425, 130)},
        {"binned window", {WriteRoi(96, 100, 160, 164)}, FirstBoardBinnedWindow(64, 64, 96, 100, 130)}},
       Reader::Sony},
      {kMono,
       Started(),
       {{"2243 lines", {ExpoTime(19295)}, Exposure(19295, 172)},
        {"2244 lines", {ExpoTime(19305)}, Exposure(19305, 172)}},
       Reader::Sony}}},
    // Line lengths by readout, speed, link and sample width: the monochrome model's fast link has
    // its own lines at high bit depth (688), the colour model's keeps them (1376); USB 2.0 doubles
    // (3096 to 6192); 2000 for another speed.
    {kSuite,
     "LineLengths",
     {Line(kMono, 0, NX_PIXELFORMAT_RAW8, 0, 344), Line(kMono, 0, NX_PIXELFORMAT_RAW12, 0, 688),
      Line(kMono, 1, NX_PIXELFORMAT_RAW12, 2, 180), Line(kMono, 1, NX_PIXELFORMAT_RAW8, 1, 180),
      Line(kMono, 0, NX_PIXELFORMAT_RAW8, 3, 2000), Line(kMonoUsb2, 1, NX_PIXELFORMAT_RAW12, 0, 3120),
      Line(kColour, 0, NX_PIXELFORMAT_RAW12, 0, 1376), Line(kColour, 1, NX_PIXELFORMAT_RAW8, 1, 720),
      Line(kColourUsb2, 0, NX_PIXELFORMAT_RAW12, 0, 6192), Line(kColourUsb2, 1, NX_PIXELFORMAT_RAW8, 2, 780)}},
    // The still's switch: the monochrome model applies 10,000 us as 2,500 binned and 2,500 us
    // binned as 10,000 in full; the colour model keeps the time.
    {kSuite,
     "StillSwitch",
     {Still(kMono, 0, 10000, kMonoBinned, 130, 2500), Still(kMono, 1, 2500, kMonoFull, 172, 10000),
      Still(kColour, 0, 10000, kColourBinned, 520, 0)}},
    // USB 2.0 gives the board 500 ms more after the gate opens (the next setting waits for it).
    {kSuite,
     "StillSwitchUsb2",
     {{kColourUsb2,
       {Open(), Size(0), Start(0)},
       {{"still",
         {StillResolution(1, 1, 0), ExpoGain(100)},
         Join<Row>({{Br(0x0200, 0), P(20), B(0x0A00, 0xFFFF), P(500)}, FirstBoardGain(0)}),
         Match::Within}},
       Reader::Sony}}},
    {kSuite, "Gate", {{kMono, Started(), FirstBoardGateChecks(Window(3200, 2200, 0, 0, 172)), Reader::Sony}}},
    {kSuite, "Cooling", {FirstBoardCooling(kColour)}},
    {kSuite,
     "Stop",
     {{kMono,
       Started(),
       {{"stop", {Stop()}, Join<Row>({{B(0x0A00, 0)}, kFirstFanOff}), Match::Leading}},
       Reader::Sony}}},
});

// The window rule: 8-pixel columns and 4-pixel rows; in full at least
// 64 x 64 and all zero the whole frame; binned aligned only.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kMono, 0, {0, 0, 0, 0}, {0, 0, 3200, 2200}},
                                    {kMono, 0, {3180, 10, 3190, 20}, {3128, 8, 3192, 72}},
                                    {kMono, 1, {3, 5, 9, 9}, {0, 4, 16, 12}},
                                    {kColour, 1, {3, 5, 9, 9}, {0, 4, 16, 12}}}}});

}  // namespace atr3cmos07040kme_kpe_writes_test
}  // namespace vantrel::test::cases
