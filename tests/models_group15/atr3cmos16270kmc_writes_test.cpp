// ATR3CMOS16270KMC's writes read from its documentation, apart from the
// model's code: the cooled monochrome 4640 x 3506 sensor behind the board's
// bridge (a 16-bit sensor register is two board writes, cooled_1200_rows.h),
// board writes ('B'), FIFO resets ('R'), waits ('P'). The USB 3 row (the
// fast link, 0x12D4) or its USB 2.0 twin (0x12D5); a started camera is at
// speed 3 with 8-bit samples in video mode unless a case says otherwise.
#include "support/cooled_1200_rows.h"

namespace vantrel::test::cases {
namespace atr3cmos16270kmc_writes_test {
using namespace cooled1200;  // NOLINT: the shared rows

constexpr uint16_t kFast = 0x12D4, kSlow = 0x12D5;
const char kSuite[] = "Atr3cmos16270kmcWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;

// A temperature step that finds no temperature (the runner's form of a failure).
constexpr Step NoTemperature() {
  Step s = Temperature(0);
  s.want = int64_t{1} << 32 | 0x80004005u;
  return s;
}

std::vector<Step> StartedAs(int64_t res, int64_t format = k8) {
  return {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)};
}

// The exposure: the shutter's high register 0, SHS (13 bits), VMAX's words.
Rows Exposure(uint32_t shs, uint32_t vmax) {
  return Join<Row>({S(0x56, 0), S(0x57, shs & 0x1FFF), {B(0x4000, vmax >> 16), B(0x4100, vmax & 0xFFFF)}});
}
Rows Gain(uint16_t code) { return Join<Row>({S(0x52, code), S(0x54, 256)}); }

// The gate to n: closed, the sensor's one-frame program of 15 pairs (its
// pause of 30 ms), 3 ms, n.
Rows Gate(uint16_t n) {
  return Join<Row>({{B(0x0A00, 0)},
                    Sensor({{0x000A, 1}, {0x001C, 8}, {0x0000, 0x53}, {0x000A, 0}, {0x000A, 0}, {0x000A, 0}}),
                    {P(30)},
                    Sensor({{0x0005, 0x1000},
                            {0x005F, 7},
                            {0x0061, 0x0877},
                            {0x001C, 8},
                            {0x0011, 0x3C43},
                            {0x0006, 0x7400},
                            {0x0000, 0x0173},
                            {0x0000, 0x0173}}),
                    {P(3), B(0x0A00, n)}});
}

// The stream stopped before a window: gate 0, 1 ms, FIFO reset, 1 ms, the
// depth flag.
Rows Halt(uint16_t wide) { return {B(0x0A00, 0), P(1), kFifo, P(1), B(0x0200, wide)}; }

// Mode 0 at 8 bits, a window of W x H at X, Y: rows H + 28 / 29 / 28, first
// row Y + 35, last H + Y + 50, end H + 80, 10 ms; crop W / 4, H, X / 4 + 13,
// top 20.
Rows Window8(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  return Join<Row>({Sensor({{0x0218, h + 28},
                            {0x021C, h + 29},
                            {0x021E, h + 28},
                            {0x02DC, y + 35},
                            {0x02DD, h + y + 50},
                            {0x0209, h + 80}}),
                    {P(10), B(0xA200, w / 4), B(0xA400, h), B(0xA600, x / 4 + 13), B(0xA800, 20)}});
}

// The packets (the readout path off before them), the path on, the gate
// open (video).
Rows Packets(uint16_t layout, uint32_t packets, bool video = true) {
  Rows rows = {B(0x5A00, layout), B(0x5C00, packets & 0xFFFF), B(0x5E00, packets >> 16), B(0x5200, 1)};
  if (video) rows.push_back(B(0x0A00, 0xFFFF));
  return rows;
}

// The start at mode 0, 8 bits, speed 3 with the 10 ms exposure stored:
// gate 0, 50 ms, the readout path off; bin mode 0, sensor mode 1; 100 ms;
// the whole window, its line 660 and exposure (VMAX 3506 + 303 = 3809,
// (540,000 + 330) / 660 = 818 lines, SHS 2991), its packets (4640 >> 9 =
// 9 whole blocks and (4640 >> 3) & 63 = 4 words: 0x0409, 10 a line, 35,060
// in all); the set-up list, the depth flag, the line and exposure again.
// Then the run-in: 0xE800 = 20, the 1 ms exposure ((54,000 + 330) / 660 =
// 82 lines, SHS 3727), the gate open, the first shot (0x0A = 1, 1 ms, 0,
// 600 ms), the gate closed, the readout path on and, in video mode, the
// gate open.
Rows StartRows(bool video) {
  return Join<Row>({{B(0x0A00, 0), P(50), B(0x5200, 0), B(0x2000, 0), B(0x1200, 1), P(100)},
                    Halt(0),
                    Window8(4640, 3506, 0, 0),
                    {B(0x4200, 660)},
                    Exposure(2991, 3809),
                    {B(0x5200, 0)},
                    Packets(0x0409, 35060, video),
                    Sensor({{0x2D, 0x1041}, {0x1CC, 0}, {0x2CC, 0}}),
                    {B(0x0200, 0), B(0x4200, 660)},
                    Exposure(2991, 3809),
                    {B(0xE800, 20)},
                    Exposure(3727, 3809),
                    Gate(0xFFFF),
                    S(0x0A, 1),
                    {P(1)},
                    S(0x0A, 0),
                    {P(600)},
                    Gate(0),
                    {B(0x5200, 1)},
                    video ? Gate(0xFFFF) : Rows{}});
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {
         {kFast,
          {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k8)},
          {{"video", {Start(0)}, StartRows(true)}},
          Reader::Lists},
         // In a trigger mode the start leaves the gate closed.
         {kFast,
          {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k8), TriggerModeStored(1)},
          {{"armed", {Start(0)}, StartRows(false)}},
          Reader::Lists},
         // At high bit depth: sensor mode 4, the fixed crop of the whole frame,
         // packets 4640 >> 8 = 18 and (4640 >> 2) & 63 = 8: 0x0812, 19 a line,
         // 66,614 = 0x1_0436 in all. Binned by 3: mode 2, sensor mode 3, its
         // crop 384 / 1160 / 15 / 14, 1536 >> 9 = 3 blocks, no rest: 3,480.
         {kFast,
          {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k12)},
          {{"wide modes", {Start(0)}, {B(0x2000, 0), B(0x1200, 4)}, Match::Within},
           {"wide crop",
            {Stop(), Start(0)},
            {B(0x0200, 1), B(0xA200, 1160), B(0xA400, 3506), B(0xA600, 13), B(0xA800, 22), B(0x4200, 1320)},
            Match::Within},
           {"wide packets", {Stop(), Start(0)}, Packets(0x0812, 66614), Match::Within}},
          Reader::Lists},
         {kFast,
          {Open(), Size(2), Option(NX_OPTION_PIXEL_FORMAT, k8)},
          {{"binned by 3",
            {Start(2)},
            Join<Row>({{B(0x2000, 2), B(0x1200, 3), P(100)},
                       Halt(0),
                       {B(0xA200, 384), B(0xA400, 1160), B(0xA600, 15), B(0xA800, 14), B(0x4200, 600)}}),
            Match::Within},
           {"binned packets", {Stop(), Start(2)}, Packets(0x0003, 3480), Match::Within}},
          Reader::Lists},
     }},

    // Fast row, speed 3, the whole window at 8 bits: line 660, VMAX 3809.
    // 10 ms: (540,000 + 330) / 660 = 818 lines, SHS 2991. 1 s: 81,818
    // lines, VMAX 81,828 = 0x1_3FA4, SHS 10. Binned (line 600): 1 ms is 90
    // lines, SHS 2051 - 90 = 1961 and 1540 - 90 = 1450. Before the first
    // start the line is 6440 and the window the whole frame: 10 ms is 84
    // lines, SHS 3809 - 84 = 3725.
    {kSuite,
     "Exposure",
     {{kFast,
       StartedAs(0),
       {{"10 ms", {ExpoTime(10000)}, Exposure(2991, 3809)}, {"1 s", {ExpoTime(1000000)}, Exposure(10, 81828)}},
       Reader::Lists},
      {kFast, StartedAs(1), {{"binned by 2", {ExpoTime(1000)}, Exposure(1961, 2051)}}, Reader::Lists},
      {kFast, StartedAs(2), {{"binned by 3", {ExpoTime(1000)}, Exposure(1450, 1540)}}, Reader::Lists},
      {kFast, {Open()}, {{"before the start", {ExpoTime(10000)}, Exposure(3725, 3809)}}, Reader::Lists}}},

    // The line length by row, mode and depth: slow row speed 0 binned by 2,
    // 10,800 at 8 bits, doubled at high depth; the fast row 1800 in both;
    // the fast row's whole frame at high depth, speed 3: 1320; binned by 2
    // at high depth, speed 3: 720.
    {kSuite,
     "Speed",
     {{kSlow, StartedAs(1), {{"slow binned", {SetSpeed(0)}, {B(0x4200, 10800)}, Match::Leading}}, Reader::Lists},
      {kSlow,
       StartedAs(1, k12),
       {{"slow binned wide", {SetSpeed(0)}, {B(0x4200, 21600)}, Match::Leading}},
       Reader::Lists},
      {kFast,
       StartedAs(1, k12),
       {{"fast binned wide", {SetSpeed(0)}, {B(0x4200, 1800)}, Match::Leading}},
       Reader::Lists},
      {kFast, StartedAs(0, k12), {{"fast wide", {SetSpeed(3)}, {B(0x4200, 1320)}, Match::Leading}}, Reader::Lists},
      {kFast,
       StartedAs(1, k12),
       {{"fast binned wide top", {SetSpeed(3)}, {B(0x4200, 720)}, Match::Leading}},
       Reader::Lists}}},

    // 20 log10(g / 100) - 9 dB (+ 3 dB for the whole frame at high depth)
    // in steps of 0.09375 dB from 256, held within 160..576: 100 % gives
    // 160 and 288; 2000 % (26.02 dB) gives 437 and 565.
    {kSuite,
     "Gain",
     {{kFast,
       StartedAs(0),
       {{"100 %", {ExpoGain(100)}, Gain(160)}, {"2000 %", {ExpoGain(2000)}, Gain(437)}},
       Reader::Lists},
      {kFast,
       StartedAs(0, k12),
       {{"wide 100 %", {ExpoGain(100)}, Gain(288)}, {"wide 2000 %", {ExpoGain(2000)}, Gain(565)}},
       Reader::Lists},
      {kFast, StartedAs(1, k12), {{"binned wide", {ExpoGain(100)}, Gain(160)}}, Reader::Lists}}},

    // A window of 240 x 250 at 48, 10: the sensor's rows and crop, the line
    // again, packets 240 >> 9 = 0 blocks and (240 >> 3) & 63 = 30 words:
    // 0x1E00, one a line, 250.
    {kSuite,
     "Window",
     {{kFast,
       StartedAs(0),
       {{"rows and crop",
         {WriteRoi(48, 10, 288, 260)},
         Join<Row>({Halt(0), Window8(240, 250, 48, 10), {B(0x4200, 660)}}),
         Match::Leading},
        {"packets", {WriteRoi(48, 10, 288, 260)}, Packets(0x1E00, 250), Match::Within}},
       Reader::Lists}}},

    // The trigger: a software trigger of one frame; the stop closes the gate
    // and puts the sensor in standby. A failing program write still sets the
    // gate to its count, so that the stream is not left stopped, and the
    // failure is returned; a gate that fails to close ends the trigger
    // before the program.
    {kSuite,
     "Trigger",
     {{kFast,
       StartedAs(0),
       {{"one frame", {Trigger(1)}, Gate(1)},
        {"stop", {Stop()}, Join<Row>({Gate(0), S(0x00, 0)})},
        {"gate fails to close", {FailWrites(0x0A00, 1), Returns(kFailed, Trigger(1))}, {}}},
       Reader::Lists},
      {kFast,
       Join<Step>({StartedAs(0), {FailWrites(0x1100, 1)}}),
       {{"failed program", {Returns(kFailed, Trigger(0xFFFF))}, {B(0x0A00, 0xFFFF)}, Match::Ending}},
       Reader::Lists}}},

    // The depth switch in the whole frame: the stream halted, the path off,
    // the flag, the sensor mode, 100 ms and the set-up list, then the
    // window with the stored window.
    {kSuite,
     "HighBitDepth",
     {{kFast,
       StartedAs(0),
       {{"to wide",
         {PixelFormat(k12), HighBitDepth(1)},
         Join<Row>({{B(0x0A00, 0), P(1), kFifo, P(1), B(0x5200, 0), B(0x0200, 1), B(0x1200, 4), P(100)},
                    Sensor({{0x2D, 0x1041}, {0x1CC, 0}, {0x2CC, 0}}),
                    Halt(1)}),
         Match::Leading}},
       Reader::Lists}}},

    // The cooler's target after 20 ms; the flush and its failure; the
    // real-time switch; the temperature.
    {kSuite,
     "Board",
     {{kFast,
       StartedAs(0),
       {{"target", {TecTarget(-150)}, {P(20), B(0x2600, 0xFF6A)}},
        {"flush", {DdrFlush()}, {B(0x5200, 0), P(1), kFifo, P(30), B(0x5200, 1), P(1)}},
        // A flush whose first write fails ends there: no FIFO reset, the
        // path not switched on again.
        {"flush fails", {FailWrites(0x5200, 1), Returns(kFailed, DdrFlush())}, {}},
        {"real time", {Realtime(1)}, {B(0x5100, 1)}},
        // -20.0 degrees read as tenths; a signed reading of -27300 or less
        // is no temperature.
        // The TEC's block set up before it is powered through 0x2700; a
        // failing set-up write is reported and leaves it unpowered.
        {"on",
         {Tec(1)},
         {P(20), B(0x2700, 0), P(100), P(20), B(0xB000, 0), P(20), B(0xD000, 0), P(20), B(0xA000, 0x30), P(20), P(20),
          B(0x2700, 1)}},
        {"reading", {SetRegister(0x6000, 0xFF38), Temperature(-200)}, {{'Q', 0x6000, 0}}, Match::Leading},
        {"absolute zero", {SetRegister(0x6000, 0x955C), NoTemperature()}, {{'Q', 0x6000, 0}}, Match::Leading},
        {"drive fails", {FailWrites(0xD000, 1), Returns(kFailed, Tec(1))}, {B(0x2700, 0)}, Match::Last}},
       Reader::Lists}}},
});

// In the whole frame at 8 bits: (10, 11, 100, 101) is (0, 10, 240, 250); an
// all-zero rectangle the whole frame. Binned, whatever is asked, the whole
// binned frame.
const bool kRegions = AddRegions({{kSuite,
                                   "NormalizeRoi",
                                   {{kFast, 0, {10, 11, 100, 101}, {0, 10, 240, 250}},
                                    {kFast, 0, {0, 0, 0, 0}, {0, 0, 4640, 3506}},
                                    {kFast, 0, {4500, 3400, 4630, 3500}, {4392, 3260, 4632, 3500}},
                                    {kFast, 1, {10, 11, 100, 101}, {0, 0, 2304, 1750}}}}});

}  // namespace atr3cmos16270kmc_writes_test
}  // namespace vantrel::test::cases
