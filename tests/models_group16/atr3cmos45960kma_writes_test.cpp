// ATR3CMOS45960KMA's writes read from its documentation, apart from the
// model's code: the monochrome 8184 x 5616 Sony sensor (chip 0x294A at
// board register 0xFFFF) behind the board's I2C master ('S' rows, one
// request each), its long lists one pair list each ('B' rows up to the
// list's end 'L'), board registers 'B'; 'I' a step of the stream's start
// (0 stops, 3 starts), 'R' the FIFO reset. Lines in 1/60 us. A started
// camera is at 8-bit samples, speed 2, mode 0, video mode, on its USB 3
// row unless a case says otherwise.
#include "support/sensor_294a_rows.h"

namespace vantrel::test::cases {
namespace atr3cmos45960kma_writes_test {
using namespace sensor294a;  // NOLINT: the shared rows

constexpr uint16_t kUsb3 = 0x12D1, kUsb2 = 0x12D2;
const char kSuite[] = "Atr3cmos45960kmaWrites";
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k14 = NX_PIXELFORMAT_RAW14;
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
constexpr Row kStop = {'I', 0, 0}, kGo = {'I', 0, 3}, kFifo = {'R', 0, 0};

Camera On(uint16_t product, std::vector<Step> setup, std::vector<Check> checks) {
  return {product, std::move(setup), std::move(checks), Reader::Lists};
}
std::vector<Step> StartedAs(int64_t res, int64_t format = k8) {
  return {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)};
}

// The start's sensor reset, after 50 ms: standby, 0x3008, 0x3019, black
// level 0, the conversion gain (low), master stopped, clock select.
const Rows kReset = Join<Row>(
    {{P(50)},
     Sen({{0x3000, 0x13}, {0x3008, 0x00}, {0x3019, 0x00}, {0x3042, 0x00}, {0x3092, 0}, {0x3033, 0x30}, {0x303C, 1}})});
// The 227 pairs of the analogue set: the first three and the last are
// known.
const Rows kSetHead = PairList({{0x3047, 0x01}, {0x304E, 0x0B}, {0x304F, 0x24}}, false);
const Rows kSetEnd = PairList({{0x3EFC, 0x10}});
// Mode 0's 31 pairs.
const Rows kMode0 = PairList(
    {{0x3004, 0x1C}, {0x3005, 0x06}, {0x3006, 0x00}, {0x3007, 0xA7}, {0x3047, 0x01}, {0x304E, 0x0B}, {0x304F, 0x2A},
     {0x3052, 0xEE}, {0x3062, 0x25}, {0x3064, 0x78}, {0x3065, 0x33}, {0x3066, 0x64}, {0x3067, 0x71}, {0x3081, 0x00},
     {0x3084, 0x00}, {0x3085, 0x00}, {0x3086, 0x00}, {0x3087, 0x00}, {0x3088, 0x75}, {0x308A, 0x09}, {0x308C, 0x61},
     {0x30E5, 0x00}, {0x30EF, 0x01}, {0x31F5, 0x01}, {0x3352, 0x50}, {0x3356, 0x4F}, {0x353D, 0x10}, {0x357F, 0x0C},
     {0x3580, 0x0A}, {0x3581, 0x08}, {0x3583, 0x72}});
// Out of standby (20 ms after what went before), the master running,
// 100 ms.
const Rows kWake = Join<Row>({Sen({{0x3000, 0x02}, {0x35E5, 0x92}, {0x35E5, 0x9A}, {0x3000, 0x00}}),
                              {P(10)},
                              Sen({{0x3033, 0x20}, {0x3017, 0xA8}}),
                              {P(100)}});

Rows Board(uint16_t w, uint16_t h, uint16_t a6, uint16_t a8) {
  return {B(0xA200, w), B(0xA400, h), B(0xA600, a6), B(0xA800, a8)};
}
// The packets of a row of w at 8 bits: q = w / 512 blocks, s = (w >> 3) &
// 0x3F eights past them; 0x5A00 = s x 256 + q, the frame h x (q + 1 when
// s is not 0) over two words.
Rows Packets(uint32_t layout, uint32_t packets) {
  return {B(0x5A00, layout), B(0x5C00, packets & 0xFFFF), B(0x5E00, packets >> 16)};
}

// Mode 0's start: the board's mode 1 (the whole frame), 10 ms, the sample
// width; the reset; the clock pairs, 10 ms; the standby rows; the
// analogue set; mode 0's table and its whole window 8184 x 5616: columns
// 0 + 96 to 8184 + 176 = 8360, first row 0, none cut, rows 5616 + 48 and
// + 16, the board 8184 / 8 = 1023 x 5616 at 8, 4, 8184 = 15 blocks and 63
// eights: 0x3F0F, 5616 x 16 = 89,856 packets; the line 1320 (speed 2);
// the exposure and gain (not compared); out of standby; 300 ms on USB 3;
// the fan at its level 1.
const Rows kStart0 = Join<Row>({{B(0x2000, 1), P(10), B(0x0200, 0)},
                                kReset,
                                kClockPairs,
                                {P(10)},
                                Sen({{0x3000, 0x12}, {0x3A43, 0x00}, {0x310B, 0x00}}),
                                kSetHead,
                                {kAny},
                                kSetEnd,
                                kMode0,
                                SensorWindow(96, 8360, 0, 0, 0x20, 5664, 5632),
                                Board(1023, 5616, 8, 4),
                                Packets(0x3F0F, 89856),
                                Line(1320),
                                {P(20), kAny},
                                kWake,
                                {P(300), kAny, B(0x0C00, 1)}});

// The line of a row, mode, sample width and speed.
struct LineCase {
  uint16_t product;
  int64_t res, format, speed;
  uint16_t line;
};
const LineCase kLines[] = {{kUsb2, 0, k8, 0, 25500}, {kUsb2, 1, k14, 0, 63000}, {kUsb2, 3, k14, 2, 3000},
                           {kUsb3, 0, k14, 2, 2640}, {kUsb3, 1, k8, 1, 1950},   {kUsb3, 2, k14, 1, 1200},
                           {kUsb3, 3, k8, 2, 520}};
std::vector<Camera> LineCameras() {
  std::vector<Camera> out;
  for (const LineCase& c : kLines)
    out.push_back(On(c.product, StartedAs(c.res, c.format), {{"line", {SetSpeed(c.speed)}, Line(c.line)}}));
  return out;
}

// The settle after the start on USB 2.0: by mode, speed and sample width,
// the fan's write after it.
struct SettleCase {
  int64_t res, format, speed;
  uint16_t ms;
};
const SettleCase kSettles[] = {{0, k14, 0, 1800}, {0, k8, 0, 1300}, {1, k8, 1, 600},  {1, k14, 2, 900},
                               {2, k8, 0, 300},   {2, k14, 0, 700}, {2, k14, 1, 300}, {3, k14, 0, 300}};
std::vector<Camera> SettleCameras() {
  std::vector<Camera> out;
  for (const SettleCase& c : kSettles)
    out.push_back(On(kUsb2, {Open(), Size(c.res), Option(NX_OPTION_PIXEL_FORMAT, c.format), Speed(c.speed)},
                     {{"settle",
                       {Start(c.res)},
                       {S(0x3017, 0xA8), P(static_cast<uint16_t>(100 + c.ms)), kAny, B(0x0C00, 1)},
                       Match::Within}}));
  return out;
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {On(kUsb3, {Open(), Size(0)}, {{"mode 0", {Start(0)}, kStart0, Match::Within}}),
      // The board's mode 0 in mode 1; the readout of pairs of rows at 8 bits.
      On(kUsb3, {Open(), Size(1)}, {{"mode 1", {Start(1)}, {B(0x2000, 0), P(10), B(0x0200, 0)}, Match::Within}}),
      // The reset refused: the start-up ends with its failure.
      On(kUsb3, {Open(), Size(0), FailWrites(0x3019, 1)},
         {{"reset refused", {Returns(kFailed, Start(0))}, Sen({{0x3000, 0x13}, {0x3008, 0x00}}), Match::Ending}})}},
    {kSuite, "Lines", LineCameras()},
    {kSuite, "Settle", SettleCameras()},
    // Lines of 2640 (mode 0, USB 3, speed 2, 14 bits): n = (t x 60 + 1320) /
    // 2640; the frame 5616 + 100 = 5716 and 12 lines of margin.
    {kSuite,
     "Exposure",
     {On(kUsb3, Join<Step>({StartedAs(0, k14), {SetSpeed(2)}}),
         {
             // 227 lines: SHS 5716 - 227 = 5489.
             {"10 ms", {ExpoTime(10000)}, HeldExposure(5489, 5716, false)},
             // 2 lines, raised to 4.
             {"100 us", {ExpoTime(100)}, HeldExposure(5712, 5716, false)},
             // 65,535 lines: the frame 0xFFFF (lines of 0xFFF7 or more).
             {"16 bits of lines", {ExpoTime(2883540)}, HeldExposure(12, 0xFFFF, false)},
             // 65,536 lines: the frame in thousands, 65.
             {"thousands", {ExpoTime(2883600)}, HeldExposure(12, 65, true)},
             // 22,727,273 lines: 22,727 thousand.
             {"longest", {ExpoTime(1000000000)}, HeldExposure(12, 22727, true)},
         }),
      // Binned by 2: the frame 1200 and 8 lines of margin; line 720 (speed
      // 2): 10 ms is 833 lines.
      On(kUsb3, StartedAs(2),
         {{"binned 10 ms", {SetSpeed(2), Clear(), ExpoTime(10000)}, HeldExposure(367, 1200, false)}})}},
    // x = g x 0.04 in mode 0, g x 0.01 else, doubled out of low conversion
    // gain; steps of 2, 4, 8 from 20, 40, 80; d = 2048 - 2048 / x.
    {kSuite,
     "Gain",
     {On(kUsb3, StartedAs(0),
         {
             {"100 % mode 0", {ExpoGain(100)}, Gain(1536, 0)},
             // 640 x 2 = 1280: step 3, 160: d = 2048 - 12.8.
             {"16000 % mode 0 high", {Option(NX_OPTION_CG, 1), Clear(), ExpoGain(16000)}, Gain(2035, 3), Match::Ending},
         }),
      On(kUsb3, StartedAs(1),
         {
             {"100 % mode 1", {ExpoGain(100)}, Gain(0, 0)},
             {"2000 %", {ExpoGain(2000)}, Gain(1843, 1)},
             {"16000 %", {ExpoGain(16000)}, Gain(1945, 3)},
             {"100 % high", {Option(NX_OPTION_CG, 1), Clear(), ExpoGain(100)}, Gain(1024, 0), Match::Ending},
             {"conversion gain", {ConversionGain(1)}, {S(0x3092, 1), S(0x302B, 1)}, Match::Leading},
         })}},
    {kSuite,
     "Window",
     // Mode 0, 120 x 1080 from (0, 8): columns 96 to 296, first row 1, rows
     // cut (5616 - 1080) / 8 = 567, ends 1128 and 1096; 120 / 8 = 15 x 1080;
     // 15 eights, one packet a row.
     {On(kUsb3, StartedAs(0),
         {{"mode 0",
           {WriteRoi(0, 8, 120, 1088)},
           Join<Row>({SensorWindow(96, 296, 1, 567, 0x20, 1128, 1096), Board(15, 1080, 8, 4), Packets(0x0F00, 1080),
                      Line(1320)}),
           Match::Leading}}),
      // Mode 1, 480 x 400 from (48, 20): columns 96 to 616, first row 5, rows
      // cut (2808 - 400) / 4 = 602, ends 432 and 416; 60 x 400 at 2, 2; 480 at
      // 8 bits: 60 eights, one packet a row.
      On(kUsb3, StartedAs(1),
         {{"mode 1",
           {WriteRoi(48, 20, 528, 420)},
           Join<Row>({SensorWindow(96, 616, 5, 602, 0x10, 432, 416), Board(60, 400, 2, 2), Packets(0x3C00, 400)}),
           Match::Leading}}),
      // Mode 2 crops on the board alone: 512 / 8 = 64 x 400 at 8 / 8 + 4 = 5
      // and 16 + 10; its packets as rows of 1024 and 200 of them.
      On(kUsb3, StartedAs(2),
         {{"mode 2",
           {WriteRoi(8, 16, 520, 416)},
           Join<Row>({Board(64, 400, 5, 26), Packets(0x0002, 400)}),
           Match::Leading}})}},
    // The stream stopped with the depth register the other way (8 bits: 1),
    // 20 ms on either side, the FIFO reset, 30 ms; in video mode the whole
    // start again and the stream started.
    {kSuite,
     "Trigger",
     {On(kUsb3, StartedAs(0),
         {{"trigger mode", {TriggerMode(1)}, {B(0x0200, 1), P(20), kStop, P(20), kFifo, P(30)}},
          // A software trigger: stopped, flushed, the whole start, flushed,
          // started; its count is not used.
          {"trigger 5",
           {Trigger(5)},
           Join<Row>({{kStop, B(0xB200, 1), kFifo, B(0xB200, 0), P(50), B(0x2000, 1)}}),
           Match::Leading},
          {"trigger 1", {Trigger(1)}, {B(0xB200, 1), kFifo, B(0xB200, 0), kGo}, Match::Ending},
          // A count of 0 is the stop: stopped and flushed, no start.
          {"trigger 0", {Trigger(0)}, {kStop, B(0xB200, 1), kFifo, B(0xB200, 0)}},
          // The restart's start-up refused: the stream started all the same,
          // the failure reported.
          {"trigger refused",
           {FailWrites(0x2000, 1), Returns(kFailed, Trigger(1))},
           {B(0xB200, 1), kFifo, B(0xB200, 0), kGo},
           Match::Ending}}),
      On(kUsb3, Join<Step>({StartedAs(0), {TriggerMode(1)}}),
         {{"video again", {TriggerMode(0)}, {B(0xB200, 1), kFifo, B(0xB200, 0), kGo}, Match::Ending}})}},
    {kSuite,
     "Services",
     {On(kUsb3, StartedAs(0),
         {
             {"stop", {Stop()}, {B(0x0C00, 0), S(0x3033, 0x30)}},
             {"real time", {Realtime(1)}, {B(0xB600, 1)}},
             {"fan on", {Fan(1)}, {P(20), B(0xB000, 0)}},
             {"tec target", {TecTarget(-100)}, {P(20), B(0x2600, 0xFF9C)}},
         })}},
});

// Rows to 4, columns to 24 in modes 0 and 1 (8 otherwise, and nothing
// more); in modes 0 and 1 all zero is the whole frame, and a window is at
// least 120 x 1080 (mode 0) or 120 x 64 (mode 1).
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 8184, 5616}},
                                    {kUsb3, 0, {10, 10, 20, 20}, {0, 8, 120, 1088}},
                                    {kUsb3, 1, {10, 10, 20, 20}, {0, 8, 120, 72}},
                                    {kUsb3, 2, {0, 0, 0, 0}, {0, 0, 0, 0}},
                                    {kUsb3, 3, {9, 9, 17, 17}, {8, 8, 24, 20}}}}});

}  // namespace atr3cmos45960kma_writes_test
}  // namespace vantrel::test::cases
