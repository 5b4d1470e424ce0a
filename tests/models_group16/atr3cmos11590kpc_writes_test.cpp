// ATR3CMOS11590KPC's writes read from its documentation, apart from the
// model's code: the cooled colour 4128 x 2808 Sony sensor of chip 0x294A
// (board register 0xFFFF) on its two board generations, the old one below
// FPGA version 0x0303 (lines and frames in the sensor, 60 MHz, a software
// trigger that restarts the stream) and the new one from it (lines in
// 0x8000, frames in 0x4000/0x5000, 20 MHz, the gate 0x0A00). Single sensor
// registers ('S') go through the board's I2C master; the long sensor lists
// are one pair list each ('B' rows up to the list's end 'L'); board
// registers are 'B', the stream's steps 'I', the FIFO reset 'R'. Lines
// follow the bandwidth, frames the precise frame rate. A camera is on its
// USB 2.0 row (the slow one), 8-bit samples, 100 % bandwidth, mode 0, video
// mode, unless a case says otherwise.
#include "support/sensor_294a_rows.h"

namespace vantrel::test::cases {
namespace atr3cmos11590kpc_writes_test {
using namespace sensor294a;  // NOLINT: the shared rows

constexpr uint16_t kFast = 0x1318, kSlow = 0x1319;
constexpr uint16_t kOld = 0x0302, kNew = 0x0303;
const char kSuite[] = "Atr3cmos11590kpcWrites";
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
constexpr Row kStop = {'I', 0, 0}, kGo = {'I', 0, 3}, kFifo = {'R', 0, 0};

// The frame memory's flush: 0xB200 up around the FIFO reset; a restart's
// last rows, the flush and the stream ('P' rows are the least time between
// two rows, so a check of the last rows takes none).
const Rows kFlush = {B(0xB200, 1), P(1), kFifo, P(30), B(0xB200, 0), P(1)};
const Rows kRestartEnd = {B(0xB200, 1), kFifo, B(0xB200, 0), kGo};

Camera On(uint16_t version, uint16_t product, std::vector<Step> setup, std::vector<Check> checks) {
  return OnBoard(version, {product, std::move(setup), std::move(checks), Reader::Lists});
}
std::vector<Step> StartedAt(int64_t res = 0, int64_t format = k8) {
  return {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)};
}

// The start-up's head: the board's mode and sample width (50 ms before it,
// 10 ms between),
// the sensor's reset with black level 0, the conversion gain `cg`, master
// stopped and clock select (after 50 ms), the 11 clock pairs, 10 ms, the
// standby rows, the 145 analogue pairs as far as they are known.
Rows StartHead(uint16_t mode, bool wide, uint16_t cg) {
  return Join<Row>({{B(0x2000, mode), P(10), B(0x0200, wide ? 1 : 0), P(50)},
                    Sen({{0x3000, 0x13},
                         {0x3008, 0x00},
                         {0x3019, 0x00},
                         {0x3042, 0x00},
                         {0x3092, cg},
                         {0x3033, 0x30},
                         {0x303C, 0x01}}),
                    kClockPairs,
                    {P(10)},
                    Sen({{0x3000, 0x12}, {0x3A43, 0x00}, {0x310B, 0x00}}),
                    PairList({{0x3047, 0x01}, {0x304E, 0x0B}, {0x304F, 0x24}}, false),
                    {kAny},
                    PairList({{0x3142, 0x5F}, {0x3143, 0x00}})});
}
// The wake-up (20 ms before it, which its callers give; 110 ms after), then
// the master and clock of the board generation. A check skips unknown rows
// ('U') only up to a row, so a pause goes before the skip.
Rows Wake(bool newBoard) {
  return Join<Row>({Sen({{0x3000, 0x02}, {0x35E5, 0x92}, {0x35E5, 0x9A}, {0x3000, 0x00}}),
                    {P(110)},
                    Sen({{0x3033, newBoard ? 0x10 : 0x20}, {0x3017, newBoard ? 0xAB : 0xA8}})});
}

// Mode 0's 24 pairs; mode 2's 32.
const Rows kMode0 =
    PairList({{0x3004, 0x00}, {0x3005, 0x06}, {0x3006, 0x00}, {0x3007, 0xA0}, {0x3030, 0x77}, {0x3068, 0x1A},
              {0x3069, 0x00}, {0x3080, 0x01}, {0x3081, 0x01}, {0x30A8, 0x02}, {0x357F, 0x0C}, {0x3580, 0x0A},
              {0x3581, 0x08}, {0x3583, 0x72}, {0x3600, 0x7D}, {0x3601, 0x00}, {0x3846, 0x00}, {0x3847, 0x00},
              {0x384A, 0x00}, {0x384B, 0x00}, {0x3E7E, 0x00}, {0x3E7F, 0x08}, {0x3ED0, 0x60}, {0x3ED1, 0x10}});
const Rows kMode2 = PairList(
    {{0x3004, 0x0A}, {0x3005, 0x26}, {0x3006, 0x00}, {0x3007, 0xA1}, {0x3030, 0x33}, {0x3034, 0x00}, {0x3035, 0x01},
     {0x3036, 0x30}, {0x3037, 0x00}, {0x3038, 0x80}, {0x3039, 0x10}, {0x30E2, 0x03}, {0x312F, 0x04}, {0x3130, 0x4C},
     {0x3131, 0x04}, {0x3132, 0x48}, {0x3133, 0x04}, {0x3068, 0x1A}, {0x3069, 0x00}, {0x3080, 0x00}, {0x3081, 0x00},
     {0x30A8, 0x02}, {0x357F, 0x0C}, {0x3580, 0x0A}, {0x3581, 0x08}, {0x3583, 0x72}, {0x3600, 0x90}, {0x3601, 0x00},
     {0x3846, 0x00}, {0x3847, 0x00}, {0x384A, 0x00}, {0x384B, 0x00}});

// The board's window: w / 4 x h with its set-up pair.
Rows Board(uint16_t w, uint16_t h, uint16_t a600, uint16_t a800) {
  return {B(0xA200, w / 4), B(0xA400, h), B(0xA600, a600), B(0xA800, a800)};
}
// The packet layout of w x h: q whole packets of 512 pixels (256 at high bit
// depth) and s in 8ths of 64 (4ths), s x 256 + q; h x (q + 1 with a rest).
Rows Packets(uint32_t w, uint32_t h, bool wide) {
  const uint32_t q = wide ? w / 256 : w / 512, s = (wide ? w >> 2 : w >> 3) & 0x3F;
  const uint32_t n = (q + (s ? 1 : 0)) * h;
  return {B(0x5A00, s * 256 + q), B(0x5C00, n & 0xFFFF), B(0x5E00, n >> 16)};
}
// Mode 0's sensor window w x h at x, y: columns x + 48 to x + w + 88, first
// row y / 4, rows cut (2808 - h) / 4, row ends h + 32 and h + 16.
Rows Window0(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
  return SensorWindow(x + 48, x + w + 88, y / 4, (2808 - h) / 4, 0x10, h + 32, h + 16);
}
// Mode 1's: columns to x + w + 128, rows cut (2160 - h) / 4.
Rows Window1(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
  return SensorWindow(x + 48, x + w + 128, y / 4, (2160 - h) / 4, 0x10, h + 32, h + 16);
}
// The new board's line: 0x8000 = L, then the sensor's fixed line `h`.
Rows NewLine(uint16_t line, uint16_t h) { return Join<Row>({{B(0x8000, line)}, Line(h)}); }
// The new board's exposure: the frame in 0x4000/0x5000, the held shutter
// with the long pair cleared.
Rows NewExposure(uint32_t shs, uint32_t vmax) {
  return Join<Row>(
      {{B(0x4000, vmax >> 16), B(0x5000, vmax & 0xFFFF)},
       Sen({{0x302B, 1}, {0x302C, shs & 0xFF}, {0x302D, (shs >> 8) & 0xFF}, {0x300E, 0}, {0x300F, 0}, {0x302B, 0}})});
}
// The ISP's set-up (Bayer 2, demosaic 2).
const Rows kIsp = {B(0xF200, 1), B(0xFA00, 1), B(0xF400, 2), B(0xF600, 2)};

// A line at a bandwidth: the board, row, mode, depth, percent and what the
// bandwidth writes first.
struct LineCase {
  const char* name;
  uint16_t version, product;
  int64_t res, format, percent;
  Rows rows;
};
const LineCase kLines[] = {
    {"old slow", kOld, kSlow, 0, k8, 100, Line(5000)},
    // On the slow row high bit depth doubles once more: 10000 x 2.
    {"old slow 12-bit", kOld, kSlow, 0, k12, 100, Line(20000)},
    {"old fast mode 3 12-bit", kOld, kFast, 3, k12, 100, Line(980)},
    // 1 % counts as 2 %: 5000 x 100 / 2 = 250,000 is held at 0xFFFE; 7 %
    // gives 71,428, held too.
    {"old slow 1 %", kOld, kSlow, 0, k8, 1, Line(0xFFFE)},
    {"old slow 7 %", kOld, kSlow, 0, k8, 7, Line(0xFFFE)},
    {"new slow", kNew, kSlow, 0, k8, 100, NewLine(4400, 1300)},
    // 880 x 100 / 50; modes 0 and 1 at high bit depth take the sensor's 2600.
    {"new fast mode 1 12-bit 50 %", kNew, kFast, 1, k12, 50, NewLine(1760, 2600)},
    {"new fast mode 2", kNew, kFast, 2, k8, 100, NewLine(240, 1300)},
    {"new slow mode 3 12-bit", kNew, kSlow, 3, k12, 100, NewLine(6960, 1300)},
    // 174 x 100 / 33 = 527, made even.
    {"new fast mode 3 33 %", kNew, kFast, 3, k8, 33, NewLine(528, 1300)},
};

std::vector<Camera> LineCameras() {
  std::vector<Camera> cameras;
  for (const LineCase& c : kLines) {
    cameras.push_back(On(c.version, c.product, StartedAt(c.res, c.format),
                         {{c.name, {Bandwidth(c.percent, 0)}, c.rows, Match::Leading}}));
  }
  return cameras;
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {// Old board, slow row, mode 0: the full window (columns 48 to 4216,
      // row ends 2840 and 2824), the board's 1032 x 2808 at 2, 2, the
      // packets of 4128 pixels (8 whole and 4, 2808 x 9 = 25,272), the line
      // 5000 in the sensor; the start's exposure and gain; the wake-up;
      // 1300 ms on the slow row; the ISP; the fan at its level.
      On(kOld, kSlow, {Open(), Size(0), Option(NX_OPTION_CG, 1)},
         {{"old board",
           {Start(0)},
           Join<Row>({StartHead(0, false, 1),
                      kMode0,
                      Window0(4128, 2808, 0, 0),
                      Board(4128, 2808, 2, 2),
                      Packets(4128, 2808, false),
                      Line(5000),
                      {kAny, B(0xEE00, 1), P(20), kAny},
                      Wake(false),
                      {P(1300), kAny},
                      kIsp,
                      {B(0x0C00, 1)}}),
           Match::Within}}),
      // New board, fast row, mode 2 at 12 bits, low conversion gain: the
      // board alone crops (2048 / 4 x 1080 at 0 / 4 + 4, 0 + 10), 2048
      // pixels are 8 whole packets; the line 480 on the board, 1300 in the
      // sensor; the gate free in video mode; 300 ms on the fast row.
      On(kNew, kFast, {Open(), Size(2), Option(NX_OPTION_PIXEL_FORMAT, k12), Option(NX_OPTION_CG, 0)},
         {{"new board binned",
           {Start(2)},
           Join<Row>({StartHead(2, true, 0),
                      kMode2,
                      Board(2048, 1080, 4, 10),
                      Packets(2048, 1080, true),
                      NewLine(480, 1300),
                      {kAny, B(0xEE00, 1), kAny, B(0x0A00, 0xFFFF), P(20)},
                      Wake(true),
                      {P(300), kAny},
                      kIsp}),
           Match::Within}}),
      // In a trigger mode the new board's gate stays shut.
      On(kNew, kFast, {Open(), Size(0), TriggerModeStored(1)},
         {{"new board in trigger mode", {Start(0)}, {B(0xEE00, 1), kAny, B(0x0A00, 0), P(20)}, Match::Within}}),
      // On the old board in software-trigger mode only a trigger programs
      // the sensor.
      On(kOld, kFast, {Open(), Size(0), TriggerModeStored(1)},
         {{"old board waits for the trigger", {Start(0)}, {B(0x0C00, 1)}, Match::Within}}),
      // The board table's failure ends the start-up.
      On(kOld, kSlow, {Open(), Size(0), FailWrites(0x0200, 1)},
         {{"board table refused", {Returns(kFailed, Start(0))}, {B(0x2000, 0)}, Match::Ending}})}},
    {kSuite, "Lines", LineCameras()},
    {kSuite,
     "FrameRates",
     // Old slow row: 600,000,000 / (1504 x 5000) = 79, the slowest
     // 600,000,000 / (5000 x 65,520) + 1 = 2; new: 200,000,000 / (1504 x
     // 4400) = 30 and 1.
     {On(kOld, kSlow, StartedAt(), {{"fastest old", {MaxFrameRate(79)}, {}}, {"slowest old", {MinFrameRate(2)}, {}}}),
      On(kNew, kSlow, StartedAt(), {{"fastest new", {MaxFrameRate(30)}, {}}, {"slowest new", {MinFrameRate(1)}, {}}})}},
    {kSuite,
     "Exposure",
     // Old board, L = 5000: 10 ms is (600,000 + 2500) / 5000 = 120 lines.
     {On(kOld, kSlow, Join<Step>({StartedAt(), {Option(NX_OPTION_PRECISE_FRAMERATE, 79)}}),
         {
             // 600,000,000 / (79 x 5000) = 1518 lines: SHS 1398.
             {"10 ms at 7.9 fps", {ExpoTime(10000)}, HeldExposure(1398, 1518, false)},
             // 65,535 lines: the frame 65,535 + 8 held at 0xFFFF, SHS 8.
             {"5,461,250 us", {ExpoTime(5461250)}, HeldExposure(8, 0xFFFF, false)},
             // 65,536 lines count the frame in thousands: 65, the long pair.
             {"5,461,333 us", {ExpoTime(5461333)}, HeldExposure(8, 65, true)},
         }),
      // At 5.0 frames a second 600,000,000 / (50 x 5000) = 2400 lines.
      On(kOld, kSlow, Join<Step>({StartedAt(), {Option(NX_OPTION_PRECISE_FRAMERATE, 50)}}),
         {{"10 ms at 5 fps", {ExpoTime(10000)}, HeldExposure(2280, 2400, false)}}),
      // New board, L = 4400: 10 ms is (200,000 + 2200) / 4400 = 45 lines;
      // 200,000,000 / (30 x 4400) = 1515: SHS 1470. 1 s is 4545 lines past
      // 1515 - 8: the frame 4553, SHS 8.
      On(kNew, kSlow, Join<Step>({StartedAt(), {Option(NX_OPTION_PRECISE_FRAMERATE, 30)}}),
         {
             {"10 ms new", {ExpoTime(10000)}, NewExposure(1470, 1515)},
             {"1 s new", {ExpoTime(1000000)}, NewExposure(8, 4553)},
         })}},
    {kSuite,
     "Gain",
     // x = g / 100, doubled out of low conversion gain, at most 160; steps
     // of 2, 4 and 8 from 20, 40 and 80; d = 2048 - 2048 / x.
     {On(kOld, kSlow, {Open(), Size(0), Option(NX_OPTION_CG, 0), Start(0)},
         {
             {"100 % low", {ExpoGain(100)}, Gain(0, 0)},
             // 30 / 2 = 15: 2048 - 136.5 = 1911.
             {"3000 % low", {ExpoGain(3000)}, Gain(1911, 1)},
             // 160 / 8 = 20: 2048 - 102.4 = 1945.
             {"16000 % low", {ExpoGain(16000)}, Gain(1945, 3)},
         }),
      On(kOld, kSlow, {Open(), Size(0), Option(NX_OPTION_CG, 1), Start(0)},
         {
             {"100 % high", {ExpoGain(100)}, Gain(1024, 0)},
             {"8000 % high", {ExpoGain(8000)}, Gain(1945, 3)},
             {"switch low", {ConversionGain(0)}, {S(0x3092, 0)}, Match::Leading},
         })}},
    {kSuite,
     "Window",
     // Old board, mode 0, {0, 8, 120, 1400}: columns 48 to 208, first row
     // 2, rows cut (2808 - 1392) / 4 = 354; 120 pixels are no whole packet
     // and 15; the bandwidth again.
     {On(kOld, kSlow, StartedAt(),
         {{"mode 0",
           {WriteRoi(0, 8, 120, 1400)},
           Join<Row>({Window0(120, 1392, 0, 8), Board(120, 1392, 2, 2), Packets(120, 1392, false), Line(5000)}),
           Match::Leading}}),
      // New board, mode 1, {48, 40, 4096, 1120}: columns 96 to 4224, first
      // row 10, rows cut 270; 4048 pixels are 7 whole packets and 58.
      On(kNew, kFast, StartedAt(1),
         {{"mode 1",
           {WriteRoi(48, 40, 4096, 1120)},
           Join<Row>({Window1(4048, 1080, 48, 40), Board(4048, 1080, 4, 6), Packets(4048, 1080, false)}),
           Match::Leading}}),
      // Mode 2: the board alone, 1024 / 4 x 540 at 16 / 4 + 4, 20 + 10.
      On(kNew, kFast, StartedAt(2),
         {{"mode 2",
           {WriteRoi(16, 20, 1040, 560)},
           Join<Row>({Board(1024, 540, 8, 30), Packets(1024, 540, false)}),
           Match::Leading}})}},
    {kSuite,
     "TriggerModes",
     {// New board: the gate shut and the frame memory flushed, or free.
      On(kNew, kFast, StartedAt(),
         {{"new to software", {TriggerMode(1)}, Join<Row>({{B(0x0A00, 0)}, kFlush})},
          {"new to video", {TriggerMode(0)}, {B(0x0A00, 0xFFFF)}}}),
      // Old board: the depth flag, 20 ms, the stream stopped, 20 ms, the
      // FIFO reset, 30 ms; back in video mode the whole start-up, the
      // window, 10 ms, the flush, the stream.
      On(kOld, kFast, StartedAt(),
         {{"old to software", {TriggerMode(1)}, {B(0x0200, 0), P(20), kStop, P(20), kFifo, P(30)}},
          {"old to video",
           {TriggerMode(0)},
           Join<Row>({{B(0x0200, 0), P(20), kStop, P(20), kFifo, P(30), P(50), B(0x2000, 0)}}),
           Match::Leading},
          {"old to video, its end", {TriggerMode(0)}, kRestartEnd, Match::Ending}})}},
    {kSuite,
     "Trigger",
     {// New board: the gate shut, then opened for n frames.
      On(kNew, kFast, Join<Step>({StartedAt(), {TriggerMode(1)}}),
         {
             {"new three", {Trigger(3)}, {B(0x0A00, 0), B(0x0A00, 3)}},
             {"new restart", {Trigger(0)}, {B(0x0A00, 0), B(0x0A00, 0)}},
             {"new free", {Trigger(0xFFFF)}, {B(0x0A00, 0), B(0x0A00, 0xFFFF)}},
         }),
      // Old board: the stream stopped and flushed, the whole start-up,
      // the window, 10 ms, the flush, the stream.
      On(kOld, kFast, Join<Step>({StartedAt(), {TriggerMode(1)}}),
         {
             {"old restart", {Trigger(1)}, Join<Row>({{kStop}, kFlush, {P(50), B(0x2000, 0)}}), Match::Leading},
             {"old restart, its end", {Trigger(1)}, kRestartEnd, Match::Ending},
             // A count of 0 is the stop: stopped and flushed, no start-up.
             {"old stop", {Trigger(0)}, Join<Row>({{kStop}, kFlush})},
             // The restart's start-up refused: the failure is the trigger's.
             {"old restart refused", {FailWrites(0x2000, 1), Returns(kFailed, Trigger(1))}, {kStop}, Match::Leading},
         })}},
    {kSuite,
     "SampleWidth",
     // The stream stopped, the whole start-up at the new width, the window,
     // 10 ms, the flush, the stream.
     {On(kNew, kFast, StartedAt(),
         {{"to 12 bits",
           {Option(NX_OPTION_PIXEL_FORMAT, k12), HighBitDepth(1)},
           {kStop, P(50), B(0x2000, 0), P(10), B(0x0200, 1)},
           Match::Leading},
          {"its end", {HighBitDepth(1)}, kRestartEnd, Match::Ending}})}},
    {kSuite,
     "Stop",
     {On(kOld, kFast, StartedAt(), {{"old", {Stop()}, {B(0x0C00, 0), S(0x3033, 0x30)}, Match::Within}}),
      On(kNew, kFast, StartedAt(), {{"new", {Stop()}, {B(0x0C00, 0), B(0x0A00, 0), S(0x3000, 0x13)}, Match::Within}})}},
    {kSuite,
     "Cooling",
     {On(kOld, kFast, StartedAt(),
         {
             {"fan on", {Fan(1)}, {P(20), B(0xB000, 0)}},
             {"fan off", {Fan(0)}, {P(20), B(0x4700, 0), P(20), B(0xE000, 0), P(20), B(0xF000, 0)}},
             {"target", {TecTarget(-100)}, {P(20), B(0x4800, 0xFF9C)}},
             {"realtime", {Realtime(1)}, {B(0xB600, 1)}},
             // A fan whose power switch is refused reports it and goes no
             // further.
             {"fan off refused", {FailWrites(0x4700, 1), Returns(kFailed, Fan(0))}, {P(20)}},
         })}},
});

// Rows to 4, sides to 24 (8 in modes 2 and 3, where that is all); in modes 0
// and 1 at least 120 x 1392 (1080 in mode 1), grown away from the nearer
// edge; all zero the whole mode.
const bool kRegions = AddRegions({
    {kSuite,
     "Regions",
     {
         {kSlow, 0, {10, 10, 20, 20}, {0, 8, 120, 1400}},
         {kSlow, 0, {4100, 2800, 4128, 2808}, {4008, 1416, 4128, 2808}},
         {kSlow, 1, {0, 0, 0, 0}, {0, 0, 4096, 2160}},
         {kSlow, 2, {10, 10, 20, 21}, {8, 8, 24, 24}},
     }},
});

}  // namespace atr3cmos11590kpc_writes_test
}  // namespace vantrel::test::cases
