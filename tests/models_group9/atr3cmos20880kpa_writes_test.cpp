// The writes of ATR3CMOS20880KPA (the colour 5280 x 3954 sensor of chip
// 0x269A on the cooled I/O-line board of one 50 MHz clock) read from its
// documentation, apart from the model's code. Unless a case says otherwise:
// the USB 3 row, 8-bit samples, started in the 9 x 9 binned readout
// (576 x 438), the bandwidth at 100 % (a line of 554 clocks there), the
// precise rate 100.0 frames a second, the default gain of 100 %. The
// shortest frame is the window's height + 34 lines (twice the height + 40
// in the 2 x 2 binned readout).
#include "support/io_board_1600_rows.h"

namespace vantrel::test::cases {
namespace atr3cmos20880kpa_writes_test {

using namespace board1600;

constexpr uint16_t kUsb3 = 0x1471, kUsb2 = 0x1472;
constexpr HRESULT kWriteFailed = static_cast<HRESULT>(0x8007001Fu);
const char kSuite[] = "Atr3cmos20880kpaWrites";

const Step kPrecise = Option(NX_OPTION_PRECISE_FRAMERATE, 1000);
const std::vector<Step> kStarted = {Open(), Size(4), Start(4), Bandwidth(100, 0), kPrecise};
std::vector<Step> StartedAt(std::initializer_list<Step> more) { return Join<Step>({kStarted, more}); }

// 576 x 438 at 8 bits: B = 252,288 + 4096 = 256,384 (1996 slots); a row of
// 576 pixels is 36 units of 16 and no whole packet: 0x5A00 = 36 << 8,
// 0x5C00 = 438 x 1.
const Rows kMemory576 = {B(0xB600, 1996),
                         B(0xB800, 256384 & 0xFFF8),
                         B(0xBA00, 256384 >> 16),
                         B(0xBC00, (1996 * 256384) & 0xFFFF),
                         B(0xBE00, (1996 * 256384) >> 16),
                         K(),
                         B(0x5A00, 36 << 8),
                         B(0x5C00, 438)};

// One exposure list at line 554 in the binned readout: shutter SHS, frame
// VMAX, the clocks E (t x 50) in three words, line x SHS, the shortest
// frame's clocks 472 x 554 = 261,488 = 0x3FD70, L + 1 and the readout's
// rows R = 438 + 34 = 472.
Rows Exposure(uint32_t shs, uint32_t vmax, uint64_t clocks, uint32_t lines) {
  const uint32_t held = 554 * shs;
  return {S(0x0207, shs & 0xFF),
          S(0x0208, shs >> 8 & 0xFF),
          B(0x0500, vmax >> 16),
          B(0x0600, vmax & 0xFFFF),
          B(0xEC05, static_cast<uint32_t>(clocks >> 32)),
          B(0xEC06, static_cast<uint32_t>(clocks >> 16 & 0xFFFF)),
          B(0xEC10, static_cast<uint32_t>(clocks & 0xFFFF)),
          B(0xEC30, held >> 16),
          B(0xEC31, held & 0xFFFF),
          B(0xEC24, 0),
          B(0xEC0C, 0x3),
          B(0xEC25, 0xFD70),
          B(0xEC62, (lines + 1) >> 16),
          B(0xEC63, (lines + 1) & 0xFFFF),
          B(0xEC66, 472),
          K()};
}
// VMAX = 500,000,000 / (554 x 1000) = 902. 1000 us: E = 50,000 = 0xC350,
// L = (50,000 + 277) / 554 = 90, SHS = 902 - 90 = 812. The default 10 ms
// (sent again by the switches): E = 500,000 = 0x7A120, L = 500,277 / 554 =
// 903 past VMAX - 2: VMAX = 905, SHS = 2.
const Rows kExposure1ms = Exposure(812, 902, 0xC350, 90);
const Rows kExposure10ms = Exposure(2, 905, 0x7A120, 903);

// The gain code trunc(4095 - 409,500 / g) in both pairs.
Rows Gain(uint16_t code) {
  return {S(0x0275, code & 0xFF), S(0x0276, code >> 8 & 0x0F), S(0x0277, code & 0xFF), S(0x0278, code >> 8 & 0x0F),
          K()};
}

// Out of trigger mode: the long readout off and the sensor streaming in one
// list, the flush, the board running on, its trigger off.
const Rows kTriggerOff =
    Join<Row>({{B(0x1F03, 0), S(0x0202, 0xA1), S(0x0200, 0x04), K()}, kFlush, {B(0x0100, 0xFFFF), B(0xEC00, 0)}});
// Into it: the board stopped, flushed, armed.
const Rows kArmed = Join<Row>({{B(0x0100, 0)}, kFlush, {B(0xEC00, 1)}});

// The conversion-gain sets: low (mode 0) and high.
const Rows kLowCg = {S(0x03DE, 0x84), S(0x03DF, 0x01), S(0x0500, 0x00),
                     S(0x0502, 0x00), S(0x050A, 0x00), S(0x050B, 0x00),
                     S(0x050C, 0x00), S(0x050D, 0x00), K()};
const Rows kHighCg = {S(0x03DE, 0xDA), S(0x03DF, 0x00), S(0x0500, 0x4D),
                      S(0x0502, 0xAD), S(0x050A, 0x86), S(0x050B, 0x10),
                      S(0x050C, 0x0E), S(0x050D, 0x11), K()};

// The sensor's fixed start list.
const Rows kColourProcessor = {B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4), B(0xF600, 1)};
const Rows kInit = {S(0x024A, 0x00), S(0x024B, 0x00), S(0x0209, 0x08), S(0x0202, 0xA1), S(0x0212, 0x00),
                    S(0x028E, 0x12), S(0x0293, 0x70), S(0x02A2, 0x00), S(0x0458, 0x12), K()};

// The window w x h from x, y: the sensor's start row and row count (12 bits
// each), the board's crop in columns of 4 with its column and row offsets.
Rows WindowRows(uint16_t start, uint16_t count, uint16_t w, uint16_t h, uint16_t left, uint16_t top) {
  return {S(0x020E, start & 0xFF),
          S(0x020F, start >> 8 & 0x0F),
          S(0x0210, count & 0xFF),
          S(0x0211, count >> 8 & 0x0F),
          B(0x0800, w / 4),
          B(0x0900, h),
          B(0x0A00, left),
          B(0x0B00, top),
          K()};
}

const bool kAdded = AddCases({
    // Only the first and last rows of the readout lists are known (the rest
    // are never sent): 0x0201 = 0x0F in the 9 x 9 binned readout, 0x01 and
    // 0x0234 = 0xF9 in the full one, then the board's readout index. The
    // whole window of the binned readout: start row 51, rows 438 + 2, crop
    // 144 x 438 at (0 + 12) / 4 = 3 and row 9; the full one: rows 3954 + 4,
    // crop 1320 x 3954 at 72 / 4 = 18 and row 23, and the low conversion
    // gain before the sensor streams. Then the colour processor (Bayer 4,
    // demosaic 1), the board running and started.
    {kSuite,
     "StartUp",
     {{kUsb3,
       {Open(), Size(4)},
       {{"binned by 9",
         {Start(4)},
         Join<Row>({kInit, {B(0x0200, 0), S(0x0201, 0x0F), B(0x0400, 4), K()}, WindowRows(51, 440, 576, 438, 3, 9)}),
         Match::Within}}},
      {kUsb3,
       {Open(), Size(4)},
       {{"run", {Start(4)}, Join<Row>({{S(0x0200, 0x04)}, kColourProcessor}), Match::Ending}}},
      // The start step: the gate free in video mode; in a trigger mode the
      // gate closed, the flush and the I/O trigger on, as a switch into the
      // mode leaves them, so that a count as the first trigger is taken.
      {kUsb3,
       Started(4),
       {{"start step", {StartStep()}, {B(0x0100, 0xFFFF), B(0xEE00, 1)}},
        {"start step in trigger mode", {TriggerModeStored(1), StartStep()}, Join<Row>({kArmed, {B(0xEE00, 1)}})}}},
      {kUsb3,
       {Open(), Size(0)},
       {{"full",
         {Start(0)},
         Join<Row>({{B(0x0200, 0), S(0x0201, 0x01), S(0x0234, 0xF9), U(), B(0x0400, 0), K()},
                    WindowRows(51, 3958, 5280, 3954, 18, 23)}),
         Match::Within}}},
      {kUsb3,
       {Open(), Size(0), Option(NX_OPTION_CG, 0)},
       {{"low conversion gain", {Start(0)}, Join<Row>({kLowCg, {S(0x0200, 0x04)}, kColourProcessor}), Match::Ending}}},
      {kUsb3,
       {Open(), Size(0), Option(NX_OPTION_CG, 1)},
       {{"high conversion gain",
         {Start(0)},
         Join<Row>({kHighCg, {S(0x0200, 0x04)}, kColourProcessor}),
         Match::Ending}}},
      // 12 bits: the sample width flag after the start list.
      {kUsb2,
       {Open(), Size(4), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12)},
       {{"raw 12", {Start(4)}, Join<Row>({kInit, {B(0x0200, 1)}}), Match::Within}}},
      StopWrites(kUsb3, {B(0x0100, 0), P(10)})}},
    // 60 s: E = 3,000,000,000 = 0xB2D05E00, L = 5,415,162 past the frame:
    // VMAX = L + 2 = 5,415,164, SHS = 2. The sequencer's entry of 1000 us
    // takes the same arithmetic: line x SHS = 449,848 = 0x6DD38.
    {kSuite,
     "Exposure",
     {{kUsb3,
       kStarted,
       {{"1 ms", {ExpoTime(1000)}, kExposure1ms},
        {"60 s", {ExpoTime(60000000)}, Exposure(2, 5415164, 0xB2D05E00, 5415162)},
        {"sequencer exposure",
         {SequencerExpoTime(3, 1000)},
         {B(0xEC52, 3), B(0xEC44, 0), B(0xEC46, 0xC350), B(0xEC47, 0), B(0xEC48, 812), B(0xEC49, 0), B(0xEC4A, 902),
          B(0xEC40, 6), B(0xEC41, 0xDD38), K()}},
        {"sequencer on", {SequencerMode(1)}, {B(0xEC50, 1)}},
        {"sequencer off", {SequencerMode(0)}, Join<Row>({{B(0xEC50, 0)}, kExposure10ms}), Match::Leading}}}}},
    // 100 % is code 0; 200 % is trunc(4095 - 2047.5) = 2047 = 0x7FF; the
    // sequencer takes the code + 1 in both of its registers.
    {kSuite,
     "Gain",
     {{kUsb3,
       kStarted,
       {{"100", {ExpoGain(100)}, Gain(0)},
        {"200", {ExpoGain(200)}, Gain(2047)},
        {"sequencer", {SequencerGain(2, 200)}, {B(0xEC52, 2), B(0xEC42, 2048), B(0xEC43, 2048), K()}},
        // No conversion-gain set in the binned readouts.
        {"conversion gain binned", {ConversionGain(1)}, {}}}},
      {kUsb3, Started(0), {{"high conversion gain", {ConversionGain(1)}, kHighCg}}}}},
    // Each bandwidth writes the window's memory, then the line: 554 x 100 /
    // 33 = 1678 (even). On the USB 2.0 row the binned readout's line is 806;
    // the full readout's at 12 bits is 2 x 7788 = 15,576, held to 65,534 at
    // 1 %. The fastest rate: 500,000,000 / (472 x 554) = 1912; the slowest
    // 500,000,000 / (554 x 65,520) + 1 = 14.
    {kSuite,
     "Bandwidth",
     {{kUsb3,
       kStarted,
       {{"33 %", {Bandwidth(33, 0)}, Join<Row>({kMemory576, {B(0x0700, 1678)}})},
        {"re-applied", {Bandwidth(100, 1)}, Join<Row>({kMemory576, {B(0x0700, 554)}, kExposure10ms}), Match::Leading},
        {"fastest", {MaxFrameRate(1912)}, {}},
        {"slowest", {MinFrameRate(14)}, {}}}},
      {kUsb2, Started(4), {{"usb 2", {Bandwidth(100, 0)}, {B(0x0700, 806)}, Match::Ending}}},
      {kUsb2,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Start(0)},
       {{"usb 2 raw 12", {Bandwidth(100, 0)}, {B(0x0700, 15576)}, Match::Ending},
        {"usb 2 raw 12 at 1 %", {Bandwidth(1, 0)}, {B(0x0700, 65534)}, Match::Ending}}}}},
    // The 2 x 2 binned readout, {0, 12, 256, 1012}: start row 2 x 12 + 51 =
    // 75, rows 2 x (1000 + 2) = 2004, crop 64 x 1000 at 36 / 4 = 9, row 11;
    // then the bandwidth: B = 256,000 + 4096 = 260,096 (1967 slots), a row
    // of 16 units of 16 (0x1000), 1000 packets; the line of 680.
    {kSuite,
     "Window",
     {WindowWrites(kUsb3, 2, {0, 12, 256, 1012}, WindowRows(75, 2004, 256, 1000, 9, 11)),
      WindowWrites(
          kUsb3, 2, {0, 12, 256, 1012},
          {B(0xB600, 1967), B(0xB800, 260096 & 0xFFF8), B(0xBA00, 260096 >> 16), B(0xBC00, (1967 * 260096) & 0xFFFF),
           B(0xBE00, (1967 * 260096) >> 16), K(), B(0x5A00, 0x1000), B(0x5C00, 1000), B(0x0700, 680)})}},
    // The sample width switched with the frame memory held, taken from the
    // pixel format already stored.
    {kSuite,
     "SampleWidth",
     {{kUsb3,
       kStarted,
       {{"raw 12",
         {PixelFormat(NX_PIXELFORMAT_RAW12), HighBitDepth(0)},
         {B(0xB200, 1), P(1), R(), P(1), B(0x0200, 1)},
         Match::Leading}}}}},
    // Switches with the stream paused (10 ms after each edge).
    {kSuite,
     "TriggerMode",
     {{kUsb3,
       kStarted,
       {{"software", {TriggerMode(1)}, Join<Row>({{Z(1), P(10)}, kArmed, {B(0xEC01, 5)}, kFlush, {Z(0), P(10)}})},
        {"external", {TriggerMode(2)}, Join<Row>({{Z(1), P(10)}, kArmed, {B(0xEC29, 0)}, kFlush, {Z(0), P(10)}})}}},
      {kUsb3,
       StartedAt({TriggerMode(1)}),
       {{"video",
         {TriggerMode(0)},
         Join<Row>({{Z(1), P(10)}, kTriggerOff, {B(0xEC29, 0), B(0xEC50, 0)}, kExposure10ms}),
         Match::Leading}}}}},
    // In software trigger mode, exposure 1 ms: a burst of 3 with the long
    // readout off, the flush, the count and the pulse; the cancel leaves
    // trigger mode; 0 re-arms with the stream paused. A single frame of
    // 10 s takes the long readout: the sensor into it, the flush, one frame,
    // the pulse, the sensor's long mode, the long readout on again.
    {kSuite,
     "Trigger",
     {
         {kUsb3,
          StartedAt({TriggerMode(1), ExportExpoTime(1000)}),
          {{"3",
            {Trigger(3)},
            Join<Row>({{B(0x1F03, 0), S(0x0202, 0xA1), S(0x0200, 0x04), P(1)}, kFlush, {P(10), B(0xEC03, 3)}, kPulse})},
           {"cancel", {Trigger(0xFFFF)}, kTriggerOff},
           {"re-arm",
            {Trigger(0)},
            Join<Row>({{Z(1), P(10)},
                       kTriggerOff,
                       {P(1), B(0x0100, 0)},
                       kFlush,
                       {B(0xEC00, 1), P(1)},
                       kFlush,
                       {Z(0), P(10)}})},
           // A failing step still lets the stream go; its failure is the result.
           {"failed re-arm",
            {FailWrites(0xEC00, 1), Returns(kWriteFailed, Trigger(0)), BoardPaused(0)},
            {Z(0)},
            Match::Within}}},
         {kUsb3,
          StartedAt({TriggerMode(1), ExportExpoTime(10000000)}),
          {{"long",
            {Trigger(1)},
            Join<Row>({{S(0x0202, 0xA1), S(0x0200, 0x04), P(10), S(0x0202, 0xA5), B(0x1F03, 1), P(1)},
                       kFlush,
                       {B(0xEC03, 1), P(10), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), P(1), S(0x0200, 0x06), P(10),
                        B(0x1F03, 1)}})}}},
     }},
    // The TEC on and off, its target after 20 ms, the fan, the heater's
    // levels (4 drives 0 but still switches it on; above 4 as 1).
    {kSuite,
     "Cooling",
     {{kUsb3,
       kStarted,
       {{"tec on", {Tec(1)}, {B(0x4200, 0), B(0x4900, 0), B(0x4400, 0), B(0x4800, 0x30), B(0x4200, 1)}},
        {"tec off", {Tec(0)}, {B(0x4200, 0), B(0x4500, 0)}},
        {"target", {TecTarget(200)}, {P(20), B(0x4300, 200)}},
        {"fan on", {Fan(1)}, {B(0x4900, 0)}},
        {"fan off", {Fan(0)}, {B(0x4200, 0), B(0x4A00, 0), B(0x4500, 0)}},
        {"heater off", {Heat(0)}, {B(0x4D00, 0)}},
        {"heater 1", {Heat(1)}, {B(0x4E00, 350), B(0x4D00, 1)}},
        {"heater 2", {Heat(2)}, {B(0x4E00, 250), B(0x4D00, 1)}},
        {"heater 3", {Heat(3)}, {B(0x4E00, 150), B(0x4D00, 1)}},
        {"heater 4", {Heat(4)}, {B(0x4E00, 0), B(0x4D00, 1)}},
        {"heater 7", {Heat(7)}, {B(0x4E00, 350), B(0x4D00, 1)}},
        {"real time", {Realtime(1)}, {B(0xB600, 0)}}}}}},
    // The board's word 0x30000803 and 0x20000 for the feature byte 56 the
    // simulated board answers (the row lacks catalogue bit 56).
    {kSuite, "Capabilities", {{kUsb3, kStarted, {{"caps", {Caps(0x30020803)}, {}}}}}},
});

// Rectangles in columns of 16 and rows of 4, at least 256 x 32; all zeros
// the whole frame of the readout; a narrow one at the right edge widened to
// the left.
const bool kRegions = AddRegions({
    {kSuite,
     "Rectangle",
     {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 5280, 3954}},
      {kUsb3, 0, {5270, 100, 5280, 200}, {5024, 100, 5280, 200}},
      {kUsb3, 0, {10, 5, 300, 21}, {0, 4, 304, 36}},
      {kUsb3, 4, {0, 0, 0, 0}, {0, 0, 576, 438}}}},
});

}  // namespace atr3cmos20880kpa_writes_test
}  // namespace vantrel::test::cases
