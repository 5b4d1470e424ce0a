// The writes of ATR3CMOS01760KPD, the colour 1600 x 1100 camera of chip
// 0x432A on the later cooled board, read from its documentation apart from
// the model's code: the USB 3 row, 8-bit samples, the bandwidth at 100 %
// (436 clocks of 50 MHz a line), the precise rate 97.5 frames a second and
// the default gain of 100 %, unless a case says otherwise. Lines, frames
// and the exposure's clocks all count the one 50 MHz clock; the shortest
// frame is the window's height + 76 lines.
#include "support/io_board_1600_rows.h"

namespace vantrel::test::cases {
namespace atr3cmos01760kpd_writes_test {

using namespace board1600;

constexpr uint16_t kMain = 0x14F1, kUsb2 = 0x14F2;
constexpr HRESULT kWriteFailed = static_cast<HRESULT>(0x8007001Fu), kNotImpl = static_cast<HRESULT>(0x80004001u);
const char kSuite[] = "Atr3cmos01760kpdWrites";

// 1600 x 1100 at 8 bits: P = 1,760,000, D = P + 4096 = 1,764,096, K =
// 512,000,000 / D - 1 = 289 slots; q = P / 16 + 4 = 110,004 = 1718 x 64 +
// 52. At 12 bits: D = 2P + 4096 = 3,524,096 (144 slots), q = P / 8 + 4 =
// 220,004 = 3437 x 64 + 36.
const Rows kMemory8 = FrameMemory(1764096, 52 << 8, 1718);
const Rows kMemory12 = FrameMemory(3524096, 36 << 8, 3437);

// One exposure list at line `line` (FrameExposure).
Rows Exposure(uint32_t line, uint32_t s, uint32_t v, uint64_t e, uint32_t lines) {
  return FrameExposure(line, s, v, e, lines);
}
// 2000 us: u = 1995, E = 99,750 = 0x185A6, n = (99,750 + 218) / 436 = 229,
// V = 500,000,000 / (975 x 436) = 1176, S = 1176 - 229 = 947.
const Rows kExposure2ms = Exposure(436, 947, 1176, 0x185A6, 229);

const Step kPrecise = Option(NX_OPTION_PRECISE_FRAMERATE, 975);
const std::vector<Step> kStarted = {Open(), Size(0), Start(0), Bandwidth(100, 0), kPrecise};
std::vector<Step> StartedAt(std::initializer_list<Step> more) { return Join<Step>({kStarted, more}); }

// The stream gate on: the board stopped, flushed, armed; off: flushed,
// running on, not armed.
const Rows kGateOn = Join<Row>({{B(0x0100, 0)}, kFlush, {B(0xEC00, 1)}});
const Rows kGateOff = Join<Row>({kFlush, {B(0x0100, 0xFFFF), B(0xEC00, 0)}});

// The start-up: the sensor maker's list (164 writes of which its first six
// and last five are known, then 5 ms); the clocks and 10 ms; the sample
// width; the levels; the conversion gain of the row (high, 1) alone; the
// readout rows in the hold with the board's mode; the whole window (1600 +
// 16 columns, 1100 + 8 rows, the board's crop 400 x 1100 at 1, 0x23) with
// its memory and a flush; the readout's last rows and 25 ms; standby
// released; the mode; the board's colour processing (Bayer code 4,
// demosaic 2); the board started.
const Rows kStartUp =
    Join<Row>({{S(0x0400, 0x05), S(0x1703, 0x0F), S(0x0205, 0x55), S(0x1106, 0xF1), S(0x0808, 0x4A), S(0x080A, 0x25),
                S(0x10F2, 0x4A), S(0x10F4, 0x5D), S(0x10F5, 0x00), S(0x13F6, 0x00), S(0x13F8, 0xFB), P(5), K()},
               {S(0x0420, 0x50), S(0x0421, 0x16), S(0x0424, 0x50), S(0x0425, 0x16), P(10), K()},
               {B(0x0200, 0)},
               {S(0x02DC, 0x00), S(0x0702, 0x09), S(0x063C, 0xF0), S(0x0404, 0x00), S(0x0644, 0x02), S(0x0645, 0x03),
                S(0x0600, 0x00), S(0x0426, 0x93), S(0x07C0, 0x10), S(0x07C1, 0x00), K()},
               {S(0x0710, 1)},
               {S(0x0234, 1), S(0x023C, 0x00), S(0x02E2, 0x0C), S(0x02E3, 0x0C), S(0x0234, 0), B(0x0400, 0), K()},
               Window(0, 0, 1616, 1108, 1600, 1100, 1, 0x23),
               kMemory8,
               kFlush,
               {S(0x0720, 0x1F), S(0x0740, 0x00), S(0x0798, 0x3F), S(0x0200, 0x00), P(25), K()},
               {S(0x0200, 0x00), B(0x0400, 0)},
               {B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4), B(0xF600, 2)},
               {B(0xEE00, 1)}});

const bool kAdded = AddCases({
    {kSuite,
     "StartAndStop",
     {{kMain, {Open(), Size(0)}, {{"start-up", {Start(0)}, kStartUp, Match::Within}}},
      // 12 bits on the USB 2.0 row: the sample width after the clocks.
      {kUsb2,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12)},
       {{"raw 12", {Start(0)}, {S(0x0425, 0x16), P(10), K(), B(0x0200, 1), S(0x02DC, 0x00)}, Match::Within}}},
      // The start step in video mode runs the board on; in trigger mode it
      // arms it with the software source and waits 5 ms; the board started,
      // then flushed.
      {kMain,
       kStarted,
       {{"video start", {StartStep()}, Join<Row>({kGateOff, {B(0xEE00, 1)}, kFlush})},
        {"trigger start",
         {TriggerModeStored(1), StartStep()},
         Join<Row>({kGateOn, {B(0xEC01, 5), P(5), B(0xEE00, 1)}, kFlush})}}},
      // Standby, then 10 ms.
      StopWrites(kMain, {S(0x0200, 1), P(10)})}},
    // 1000 us at precise 97.5: u = 995, E = 49,750 = 0xC256, n = (49,750 +
    // 218) / 436 = 114, V = 1176, S = 1062 (line x S = 463,032 = 0x710B8).
    // 1,000,000 us: u = 999,995, E = 49,999,750 = 0x2FAEF86, n = 114,678,
    // past V - 16: V = n + 16 = 114,694, S = 16.
    {kSuite,
     "Exposure",
     {{kMain,
       kStarted,
       {{"2 ms", {ExpoTime(2000)}, kExposure2ms},
        {"1 ms", {ExpoTime(1000)}, Exposure(436, 1062, 1176, 0xC256, 114)},
        {"1 s", {ExpoTime(1000000)}, Exposure(436, 16, 114694, 0x2FAEF86, 114678)}}},
      // Before any precise rate the frame is the shortest (1176), not a
      // division by 0.
      {kMain, {Open(), Size(0), Start(0), Bandwidth(100, 0)}, {{"no precise rate", {ExpoTime(2000)}, kExposure2ms}}},
      // Before the first bandwidth step the line and the shortest frame are
      // the construction's 640 and 2256: n = (99,750 + 320) / 640 = 156,
      // V = 2256, S = 2100.
      {kMain,
       {Open(), Size(0), Start(0)},
       {{"before the bandwidth", {ExpoTime(2000)}, Exposure(640, 2100, 2256, 0x185A6, 156)}}}}},
    // Code = trunc(200 x log10(g / 100)): 150 % is 35, 1000 % is 200, 25,000 %
    // is 479 (0x0714 = 0xDF, 0x0715 = 1). The conversion gain as one sensor
    // write, then the gain again.
    {kSuite,
     "Gain",
     {{kMain,
       kStarted,
       {{"100", {ExpoGain(100)}, Gain(0)},
        {"150", {ExpoGain(150)}, Gain(35)},
        {"1000", {ExpoGain(1000)}, Gain(200)},
        {"25000", {ExpoGain(25000)}, Gain(479)},
        {"low conversion gain", {ConversionGain(0)}, Join<Row>({{S(0x0710, 0)}, Gain(0)})},
        {"high conversion gain", {ConversionGain(1)}, Join<Row>({{S(0x0710, 1)}, Gain(0)})}}}}},
    // The window's memory, then the line: 436 at 100 % on the USB 3 row;
    // 33 % is 1321, raised to the even 1322. USB 2.0 at 12 bits: 6640, at
    // 50 % 13,280. The fastest rate 500,000,000 / (1176 x 436) = 975, the
    // slowest always 1.
    {kSuite,
     "Bandwidth",
     {{kMain,
       kStarted,
       {{"33 %", {Bandwidth(33, 0)}, Join<Row>({kMemory8, {B(0x0700, 1322)}})},
        {"re-applied", {Bandwidth(100, 1)}, Join<Row>({kMemory8, {B(0x0700, 436)}, kExposure2ms}), Match::Leading},
        {"fastest", {MaxFrameRate(975)}, {}},
        {"slowest", {MinFrameRate(1)}, {}}}},
      {kUsb2,
       {Open(), Size(0), Start(0)},
       {{"usb 2", {Bandwidth(100, 0)}, Join<Row>({kMemory8, {B(0x0700, 3320)}})}, {"slowest", {MinFrameRate(1)}, {}}}},
      {kUsb2,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Start(0)},
       {{"usb 2 raw 12 at 50 %", {Bandwidth(50, 0)}, Join<Row>({kMemory12, {B(0x0700, 13280)}})}}},
      // The sample width switch: the memory held, FIFO reset, the width
      // flag, the bandwidth again (memory at 12 bits, the line), released.
      {kMain,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Start(0), Bandwidth(100, 0), kPrecise},
       {{"12 bits",
         {HighBitDepth(1)},
         Join<Row>({{B(0xB200, 1), P(1), R(), P(1), B(0x0200, 1)}, kMemory12, {B(0x0700, 436)}}),
         Match::Leading}}},
      // Real time: no slots; off, the full frame's 289.
      {kMain, kStarted, {{"real time", {Realtime(1)}, {B(0xB600, 0)}}, {"held", {Realtime(0)}, {B(0xB600, 289)}}}}}},
    // {320, 100, 960, 500}: 640 x 400 at 320, 100 (sensor 656 x 408); P =
    // 256,000, D = 260,096 (1967 slots), q = 16,004 = 250 x 64 + 4; then the
    // bandwidth with the memory again and the line.
    {kSuite,
     "Window",
     {WindowWrites(kMain, 0, {320, 100, 960, 500},
                   Join<Row>({Window(320, 100, 656, 408, 640, 400, 1, 0x23),
                              FrameMemory(260096, 4 << 8, 250),
                              kFlush,
                              FrameMemory(260096, 4 << 8, 250),
                              {B(0x0700, 436)}}))}},
    // Switches with the stream paused, 10 ms after each edge: software
    // trigger arms the board with the software source; external arms it with
    // the mixed flag off; video runs it on, mixed trigger and the sequencer
    // off, and sends exposure and gain.
    {kSuite,
     "TriggerMode",
     {{kMain,
       kStarted,
       {{"software", {TriggerMode(1)}, Join<Row>({{Z(1), P(10)}, kGateOn, {B(0xEC01, 5)}, kFlush, {Z(0), P(10)}})},
        {"external", {TriggerMode(2)}, Join<Row>({{Z(1), P(10)}, kGateOn, {B(0xEC29, 0)}, kFlush, {Z(0), P(10)}})}}},
      {kMain,
       StartedAt({TriggerMode(1)}),
       {{"video",
         {TriggerMode(0)},
         Join<Row>({{Z(1), P(10)},
                    kGateOff,
                    {B(0xEC29, 0), B(0xEC50, 0)},
                    kExposure2ms,
                    Gain(0),
                    kFlush,
                    {Z(0), P(10)}})}}}}},
    // In software trigger mode: a burst of 3 released by the pulse; the
    // cancel runs the board on; 0 re-arms it with the stream paused. A
    // failing re-arm still lets the stream go again and returns its failure.
    {kSuite,
     "Trigger",
     {{kMain,
       StartedAt({TriggerMode(1)}),
       {{"3", {Trigger(3)}, Join<Row>({{B(0xEC03, 3)}, kPulse})},
        {"cancel", {Trigger(0xFFFF)}, kGateOff},
        {"re-arm", {Trigger(0)}, Join<Row>({{Z(1), P(10)}, kGateOff, {P(1)}, kGateOn, {P(1)}, kFlush, {Z(0), P(10)}})},
        {"failed re-arm",
         {FailWrites(0xEC00, 1), Returns(kWriteFailed, Trigger(0)), BoardPaused(0)},
         {Z(0)},
         Match::Ending}}},
      // The cancel in video mode still flushes and runs the board on.
      {kMain, kStarted, {{"cancel in video mode", {Trigger(0xFFFF)}, kGateOff}}}}},
    // The cooler's target after two 20 ms waits; the cooler on (off first,
    // the fan's and drive's registers, then on) and off; the fan on, or off
    // with the cooler; the heater's level as its drive (4 drives 0 but still
    // switches it on, above 4 as 1); the temperature and the drive read
    // after two zero writes 1 ms apart while the cooler is off.
    {kSuite,
     "Cooling",
     {{kMain,
       kStarted,
       {{"target", {TecTarget(200)}, {P(20), P(20), B(0x4300, 200)}},
        {"tec on", {Tec(1)}, {B(0x4200, 0), B(0x4900, 0), B(0x4400, 0), B(0x4800, 0x30), B(0x4200, 1)}},
        {"tec off", {Tec(0)}, {B(0x4200, 0), B(0x4500, 0)}},
        {"temperature", {Temperature(250)}, {B(0x4000, 0), P(1), B(0x4000, 0), P(1)}},
        {"drive", {TecVoltage(0)}, {B(0x4600, 0), P(1), B(0x4600, 0)}},
        {"fan on", {Fan(1)}, {B(0x4900, 0)}},
        {"fan off", {Fan(0)}, {B(0x4200, 0), B(0x4A00, 0), B(0x4500, 0)}},
        {"heater off", {Heat(0)}, {B(0x4D00, 0)}},
        {"heater 1", {Heat(1)}, {B(0x4E00, 350), B(0x4D00, 1)}},
        {"heater 2", {Heat(2)}, {B(0x4E00, 250), B(0x4D00, 1)}},
        {"heater 3", {Heat(3)}, {B(0x4E00, 150), B(0x4D00, 1)}},
        {"heater 4", {Heat(4)}, {B(0x4E00, 0), B(0x4D00, 1)}},
        {"heater 7", {Heat(7)}, {B(0x4E00, 350), B(0x4D00, 1)}}}}}},
    // The capability word: the model's bit 0x1 and 0x20000 from the board's
    // version byte 56; no sequencer (the family's refusal, nothing written).
    {kSuite,
     "Capabilities",
     {{kMain,
       kStarted,
       {{"caps", {Caps(0x20001)}, {}},
        {"no sequencer", {Returns(kNotImpl, SequencerMode(1)), Returns(kNotImpl, SequencerExpoTime(1, 1000))}, {}}}}}},
});

// Rows to 4, columns to 16, at least 256 x 32 grown away from the nearer
// edge; all zero is the whole frame.
const bool kRegions = AddRegions({
    {kSuite,
     "Regions",
     {{kMain, 0, {0, 0, 0, 0}, {0, 0, 1600, 1100}},
      {kMain, 0, {1500, 0, 1600, 1100}, {1344, 0, 1600, 1100}},
      {kMain, 0, {0, 1090, 1600, 1100}, {0, 1068, 1600, 1100}},
      {kMain, 0, {8, 5, 50, 30}, {0, 4, 256, 36}}}},
});

}  // namespace atr3cmos01760kpd_writes_test
}  // namespace vantrel::test::cases
