// MTR3CMOS61040KMA and MTR3CMOS61040KPA's writes read a second time from
// their documentation, apart from the models' code: the start-up of each
// readout and sample width, the window of each readout, the exposure in
// pairs of lines, the gain code, the line lengths and trigger-frame units
// of the bandwidth, the slowest frame rate, the stop, and where the colour
// camera differs (one write at a time, the processor set up, the binned-2
// crop and binned-3 line). Line 1820 is full bandwidth at full readout on
// USB 3 with 8-bit samples.
#include "models_group3/af_board_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace mtr3cmos61040_writes_test {

constexpr uint16_t kMono = 0x1542, kMonoUsb2 = 0x1543, kColour = 0x1544, kColourUsb2 = 0x1545;
const char kSuite[] = "Mtr3cmos61040Writes";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row B(uint16_t reg, uint16_t value) { return {'B', reg, value}; }
constexpr Row kList = {'K', 0, 0};
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }

// The sensor woken: board 0x0300 = 1, 100 ms, ten sensor registers.
const Rows kWake = {B(0x0300, 1),     P(100),           Br(0x0040, 0x00), Br(0x0041, 0x00),
                    Br(0x0042, 0x00), Br(0x0043, 0x00), Br(0x019E, 0x01), Br(0x0000, 0x04),
                    Br(0x0002, 0x10), Br(0x004F, 0x08), Br(0x0113, 0x00), Br(0x0005, 0x01)};

// The colour camera's white balance and matrix on the board, before the
// start-up; its processor set up at the end: on, gamma, 1, 1.
const Rows kIspOn = {B(0xFC00, 1), B(0xF800, 1)};
const Rows kProcessor = {B(0xF200, 1), B(0xFA00, 1), B(0xF400, 1), B(0xF600, 1)};

// Packet layouts, 1024-pixel packets at 8 bits (remainder (w >> 4) & 0x3F,
// whole w >> 10), 512 at more ((w >> 3) & 0x3F, w >> 9); then h x packets.
// 9568 at 8 bits: 22 and 9, 10 a row, 63,800 a frame.
const Rows kLayoutFull8 = {B(0x5A00, 0x1609), B(0x5C00, 63800), B(0x5E00, 0)};
// 9568 at 16 bits: 44 and 18, 19 a row, 121,220 = 0x1D984.
const Rows kLayoutFull16 = {B(0x5A00, 0x2C12), B(0x5C00, 0xD984), B(0x5E00, 1)};
// 4784 at 8 bits: 43 and 4, 5 a row x 3190.
const Rows kLayoutBinned2 = {B(0x5A00, 0x2B04), B(0x5C00, 15950), B(0x5E00, 0)};
// 3184 at 8 bits: 7 and 3, 4 a row x 2124.
const Rows kLayoutBinned3 = {B(0x5A00, 0x0703), B(0x5C00, 8496), B(0x5E00, 0)};
// 1040 at 8 bits: 1 and 1, 2 a row x 706; at 16 bits 2 and 2, 3 a row.
const Rows kLayoutBinned9 = {B(0x5A00, 0x0101), B(0x5C00, 1412), B(0x5E00, 0)};
const Rows kLayoutBinned9High = {B(0x5A00, 0x0202), B(0x5C00, 2118), B(0x5E00, 0)};

// The window's eight pairs: the sensor's first row Y (0x0006/0x0007) and
// row count h + 10 (0x0008/0x0009), the board's width / 4, height, crop X
// and constant K.
Rows Window(uint16_t y, uint16_t rows, uint16_t w, uint16_t h, uint16_t x, uint16_t k) {
  return {Br(0x0006, y & 0xFF),
          Br(0x0007, (y >> 8) & 0x3F),
          Br(0x0008, rows & 0xFF),
          Br(0x0009, (rows >> 8) & 0x3F),
          B(0xA200, w / 4),
          B(0xA400, h),
          B(0xA600, x),
          B(0xA800, k)};
}
// Whole windows from row 0: Y = y + 25, 2y + 25, 3y + 27, 9y + 33; X =
// x / 4 + 4, + 1 (colour + 0), + 0, + 0; K 47, 29, 25, 21.
const Rows kFullWindow = Window(25, 6390, 9568, 6380, 4, 47);
const Rows kBinned2Window = Window(25, 3200, 4784, 3190, 1, 29);
const Rows kBinned2WindowColour = Window(25, 3200, 4784, 3190, 0, 29);
const Rows kBinned3Window = Window(27, 2134, 3184, 2124, 0, 25);
const Rows kBinned9Window = Window(33, 716, 1040, 706, 0, 21);

// The readout lists' known rows: the board's readout select, then the
// sensor's readout mode (the rest of each list is not known).
const Rows kFull8 = {B(0x2000, 1), Br(0x0001, 0x80)};
const Rows kFull16 = {B(0x2000, 0), Br(0x0001, 0x00)};
const Rows kFullCommon = {Br(0x000A, 0x01), Br(0x000C, 0x18), Br(0x0025, 0x0A)};
const Rows kBinned2 = {B(0x2000, 2), Br(0x0001, 0x86)};
const Rows kBinned3 = {B(0x2000, 3), Br(0x0001, 0x89)};
const Rows kBinned9 = {B(0x2000, 4), Br(0x0001, 0xB7)};

// Opened at `res` with `format`, started.
std::vector<Step> StartedAs(int64_t res, int64_t format) {
  return {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)};
}
// Opened at `res` with `format`, the readout's whole window and full
// bandwidth, not started.
std::vector<Step> AtFullBandwidth(int64_t res, int64_t format) {
  return {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), WriteRoi(0, 0, 0, 0), Bandwidth(100, 0)};
}

// A start at `res` with `format` on a camera opened for it: its writes from
// the sensor's wake on (the camera's own steps follow).
Camera StartAt(uint16_t product, int64_t res, int64_t format, Rows rows) {
  return {product,
          {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format)},
          {{"start-up", {Start(res)}, std::move(rows), Match::Within}},
          Reader::Pairs};
}

// An exposure's one list, its shutter in 0x0016/0x0017.
Rows Exposure(uint16_t shs, uint32_t vmax, uint32_t e, uint32_t o, uint64_t t) {
  return AfExposureList(0x0016, shs, vmax, e, o, t);
}

// The gain code 4095 - 409500 / g in both halves, no range register.
Rows Gain(uint16_t code) {
  return {Br(0x002E, code & 0xFF), Br(0x002F, (code >> 8) & 0x0F), Br(0x0030, code & 0xFF),
          Br(0x0031, (code >> 8) & 0x0F), kList};
}

// The bandwidth's writes without applying it: the window's layout, the
// line length (line base x 100 / p, made even) and the trigger-frame unit.
Camera BandwidthWrites(uint16_t product, int64_t res, int64_t format, int64_t percent, const Rows& layout,
                       uint16_t line, uint16_t unit) {
  return {product,
          AtFullBandwidth(res, format),
          {{"bandwidth", {Bandwidth(percent, 0)}, Join<Row>({layout, {B(0x8000, line), B(0xEC28, unit)}})}},
          Reader::Pairs};
}

// The window {left, top, right, bottom} at `res` with 8-bit samples: its
// writes from the first of `rows` on begin with them.
Camera WindowAt(uint16_t product, int64_t res, std::initializer_list<int64_t> rect, Rows rows) {
  const int64_t* r = rect.begin();
  return {product,
          AtFullBandwidth(res, NX_PIXELFORMAT_RAW8),
          {{"window", {WriteRoi(r[0], r[1], r[2], r[3])}, std::move(rows), Match::Within}},
          Reader::Pairs};
}

const bool kAdded = AddCases({
    {kSuite,
     "MonoStartUpByReadoutAndWidth",
     {// Full readout, 8 bits: its list by width, the common list, the
      // window; the processor switched off last.
      StartAt(kMono, 0, NX_PIXELFORMAT_RAW8,
              Join<Row>({kWake,
                         {B(0x0200, 0)},
                         kFull8,
                         {kList},
                         kFullCommon,
                         {kList},
                         kLayoutFull8,
                         kFullWindow,
                         {kList, P(10), B(0xF200, 0)}})),
      StartAt(kMono, 0, NX_PIXELFORMAT_RAW16,
              Join<Row>({kWake,
                         {B(0x0200, 1)},
                         kFull16,
                         {kList},
                         kFullCommon,
                         {kList},
                         kLayoutFull16,
                         kFullWindow,
                         {kList, P(10), B(0xF200, 0)}})),
      StartAt(kMono, 1, NX_PIXELFORMAT_RAW8,
              Join<Row>({kWake,
                         {B(0x0200, 0)},
                         kBinned2,
                         {kList},
                         kLayoutBinned2,
                         kBinned2Window,
                         {kList, P(10), B(0xF200, 0)}})),
      StartAt(kMono, 2, NX_PIXELFORMAT_RAW8,
              Join<Row>({kWake,
                         {B(0x0200, 0)},
                         kBinned3,
                         {kList},
                         kLayoutBinned3,
                         kBinned3Window,
                         {kList, P(10), B(0xF200, 0)}})),
      StartAt(kMonoUsb2, 3, NX_PIXELFORMAT_RAW8,
              Join<Row>({kWake,
                         {B(0x0200, 0)},
                         kBinned9,
                         {kList},
                         kLayoutBinned9,
                         kBinned9Window,
                         {kList, P(10), B(0xF200, 0)}}))}},
    // A failing readout list (refused twice, as the transport tries a
    // list again) ends the program before the window, and the start
    // returns its code.
    {kSuite,
     "MonoFailedReadoutListEndsTheStart",
     {{kMono,
       {Open(), Size(3)},
       {{"start-up", {FailWrites(0, 2), Returns(kFailed, Start(3))}, Join<Row>({kWake, {B(0x0200, 0), kList, kList}})}},
       Reader::Pairs}}},
    {kSuite,
     "ColourStartUpOneWriteAtATime",
     {{kColour,
       {Open(), Size(1)},
       {{"start-up",
         {Start(1)},
         Join<Row>(
             {kIspOn, kWake, {B(0x0200, 0)}, kBinned2, kLayoutBinned2, kBinned2WindowColour, {P(10)}, kProcessor}),
         Match::Within}},
       Reader::Pairs},
      StartAt(kColourUsb2, 0, NX_PIXELFORMAT_RAW8,
              Join<Row>({kWake, {B(0x0200, 0)}, kFull8, kFullCommon, kLayoutFull8, kFullWindow, {P(10)}, kProcessor})),
      StartAt(kColour, 3, NX_PIXELFORMAT_RAW8,
              Join<Row>({kWake, {B(0x0200, 0)}, kBinned9, kLayoutBinned9, kBinned9Window, {P(10)}, kProcessor}))}},
    // The first failing write ends the colour camera's program (its window
    // unwritten) and the start; a failing processor set-up ends the start
    // with its code.
    {kSuite,
     "ColourFailuresEndTheStart",
     {{kColour,
       {Open(), Size(2)},
       {{"start-up", {FailWrites(0x2000, 2), Returns(kFailed, Start(2))}, Join<Row>({kIspOn, kWake, {B(0x0200, 0)}})}},
       Reader::Pairs},
      {kColour,
       {Open(), Size(3)},
       {{"start-up",
         {FailWrites(0xF600, 2), Returns(kFailed, Start(3))},
         Join<Row>({kIspOn,
                    kWake,
                    {B(0x0200, 0)},
                    kBinned9,
                    kLayoutBinned9,
                    kBinned9Window,
                    {P(10), B(0xF200, 1), B(0xFA00, 1), B(0xF400, 1)}})}},
       Reader::Pairs}}},
    // The exposure at full readout, line 1820, 6.0 frames a second: VMAX =
    // 720,000,000 / (1820 x 60) = 6593, made even 6594 (shortest 6380 + 60).
    {kSuite,
     "ExposureInPairsOfLines",
     {{kMono,
       Join<Step>({AtFullBandwidth(0, NX_PIXELFORMAT_RAW8), {Option(NX_OPTION_PRECISE_FRAMERATE, 60)}}),
       {// 1000 us: 40 lines; SHS = (6594 - 40) / 2 = 3277; E = 1820 x 40;
        // O = 2 x 1820 x 3277; T = 1820 x (6594 + 6440).
        {"1000 us", {ExpoTime(1000)}, Exposure(3277, 6594, 72800, 11928280, 23721880)},
        // 1 us: 0 lines raised to 6; SHS = 3294; E = 1820 x (6594 - 6588).
        {"1 us", {ExpoTime(1)}, Exposure(3294, 6594, 10920, 11990160, 23721880)},
        // 252,778 us: 10,000 lines, beyond the frame: VMAX = 10003, SHS = 3,
        // E = 1820 x 9997 (3 lines short), O = 2 x 1820 x 3, T = 1820 x
        // (10003 + 6440).
        {"longer than the frame", {ExpoTime(252778)}, Exposure(3, 10003, 18194540, 10920, 29926260)}},
       Reader::Pairs},
      // The colour camera's shutter is the same.
      {kColour,
       Join<Step>({AtFullBandwidth(0, NX_PIXELFORMAT_RAW8), {Option(NX_OPTION_PRECISE_FRAMERATE, 60)}}),
       {{"1000 us", {ExpoTime(1000)}, Exposure(3277, 6594, 72800, 11928280, 23721880)}},
       Reader::Pairs}}},
    {kSuite,
     "GainCodeAndNoConversionGain",
     {{kMono,
       AtFullBandwidth(3, NX_PIXELFORMAT_RAW8),
       {{"gain 100", {ExpoGain(100)}, Gain(0)},
        // 4095 - 511 = 3584 = 0xE00.
        {"gain 800", {ExpoGain(800)}, Gain(0xE00)},
        {"no switch", {Returns(NX_E_NOTIMPL, ConversionGain(1))}, {}}},
       Reader::Pairs},
      {kColour,
       AtFullBandwidth(3, NX_PIXELFORMAT_RAW8),
       {// 4095 - 2047.
        {"gain 200", {ExpoGain(200)}, Gain(2048)},
        {"no switch", {Returns(NX_E_NOTIMPL, ConversionGain(0))}, {}}},
       Reader::Pairs}}},
    // Line base 1820, 900, 610 (colour 590), 492 by readout; doubled with
    // more bits; 12 times on USB 2.0. Trigger-frame unit 800 (fast, 8
    // bits), 3000 (fast, more), 9600 (USB 2.0, 8 bits), 36000 (USB 2.0,
    // more).
    {kSuite,
     "LineLengthsOfTheBandwidth",
     {BandwidthWrites(kMono, 0, NX_PIXELFORMAT_RAW8, 100, kLayoutFull8, 1820, 800),
      // 1820 x 100 / 33 = 5515, made even.
      BandwidthWrites(kMono, 0, NX_PIXELFORMAT_RAW8, 33, kLayoutFull8, 5516, 800),
      BandwidthWrites(kMono, 0, NX_PIXELFORMAT_RAW16, 100, kLayoutFull16, 3640, 3000),
      BandwidthWrites(kMono, 1, NX_PIXELFORMAT_RAW8, 100, kLayoutBinned2, 900, 800),
      BandwidthWrites(kMono, 2, NX_PIXELFORMAT_RAW8, 100, kLayoutBinned3, 610, 800),
      BandwidthWrites(kColour, 2, NX_PIXELFORMAT_RAW8, 100, kLayoutBinned3, 590, 800),
      BandwidthWrites(kColourUsb2, 2, NX_PIXELFORMAT_RAW8, 100, kLayoutBinned3, 7080, 9600),
      // 492 x 2 x 12.
      BandwidthWrites(kMonoUsb2, 3, NX_PIXELFORMAT_RAW16, 100, kLayoutBinned9High, 11808, 36000)}},
    // 720,000,000 / (line base x 65532) + 1: 7 (0.7 frames a second) at
    // 1820; 1 at 11808.
    {kSuite,
     "SlowestFrameRate",
     {{kMono, AtFullBandwidth(0, NX_PIXELFORMAT_RAW8), {{"line base 1820", {MinFrameRate(7)}, {}}}, Reader::Pairs},
      {kMonoUsb2,
       AtFullBandwidth(3, NX_PIXELFORMAT_RAW16),
       {{"line base 11808", {MinFrameRate(1)}, {}}},
       Reader::Pairs}}},
    // Windows from their right edge: x = resolution width - right.
    {kSuite,
     "WindowByReadout",
     {// Full readout, (16, 8)-(9536, 6376): x 32, y 8: Y = 33, X = 8 + 4;
      // 9520 at 8 bits: 19 and 9, 10 a row x 6368.
      WindowAt(
          kMono, 0, {16, 8, 9536, 6376},
          Join<Row>(
              {{B(0x5A00, 0x1309), B(0x5C00, 63680), B(0x5E00, 0)}, Window(33, 6378, 9520, 6368, 12, 47), {kList}})),
      // Binned 2, x = 4784 - 4384 = 400: X = 100 + 1 on the monochrome
      // camera, 100 on the colour one; 4384 at 8 bits: 18 and 4, 5 a row.
      WindowAt(
          kMono, 1, {0, 0, 4384, 3190},
          Join<Row>(
              {{B(0x5A00, 0x1204), B(0x5C00, 15950), B(0x5E00, 0)}, Window(25, 3200, 4384, 3190, 101, 29), {kList}})),
      WindowAt(kColour, 1, {0, 0, 4384, 3190},
               Join<Row>({{B(0x5A00, 0x1204), B(0x5C00, 15950), B(0x5E00, 0)}, Window(25, 3200, 4384, 3190, 100, 29)})),
      // Binned 9 from row 4: Y = 9 x 4 + 33 = 69, 702 rows read as 712.
      WindowAt(kMono, 3, {0, 4, 1040, 706},
               Join<Row>(
                   {{B(0x5A00, 0x0101), B(0x5C00, 1404), B(0x5E00, 0)}, Window(69, 712, 1040, 702, 0, 21), {kList}}))}},
    // The stream gate closed and the sensor to standby; reload and the
    // host's look-up table with the version byte's 0x20000.
    {kSuite,
     "StopAndCapabilities",
     {{kMono,
       StartedAs(3, NX_PIXELFORMAT_RAW8),
       {{"stop", {Stop()}, {B(0x0A00, 0), Br(0x0000, 0x01)}}, {"caps", {Caps(0x20005)}, {}}},
       Reader::Pairs},
      {kColour, StartedAs(3, NX_PIXELFORMAT_RAW8), {{"caps", {Caps(0x20005)}, {}}}, Reader::Pairs}}},
});

// The auto-focus board has no frame-slot registers but keeps the family's
// real-time switch: 0xB000 = the flag.
const bool kRealtimeAdded = AddCases({
    {kSuite,
     "Realtime",
     {{kMono,
       StartedAs(0, NX_PIXELFORMAT_RAW8),
       {{"on", {Realtime(1)}, {B(0xB000, 1)}}, {"off", {Realtime(0)}, {B(0xB000, 0)}}},
       Reader::Pairs},
      {kColourUsb2, StartedAs(0, NX_PIXELFORMAT_RAW8), {{"colour on", {Realtime(1)}, {B(0xB000, 1)}}}, Reader::Pairs}}},
});

}  // namespace mtr3cmos61040_writes_test
}  // namespace vantrel::test::cases
