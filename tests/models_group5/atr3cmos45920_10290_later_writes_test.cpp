// The later board revision of the 8176 x 5616 sensor's line, its writes read
// from its documentation apart from the models' code: ATR3CMOS45920KMA's
// (0x143F, USB 2.0 row 0x1440) and ATR3CMOS10290KPA's (0x1433) later
// revisions. Every list is one bulk list of records ('S' a sensor record,
// 'B' a board record, 'K' the list's end); single writes are 'B' (board)
// and 'S' (sensor over the I2C master) without 'K'. A started camera is at
// resolution 0, 8-bit samples, in video mode on its USB 3 row unless a case
// says otherwise.
#include "support/sensor_294a_rows.h"

namespace vantrel::test::cases {
namespace atr3cmos45920_10290_later_writes_test {
using namespace sensor294a;  // NOLINT: the shared rows

constexpr uint16_t kKma = 0x143F, kKmaU2 = 0x1440, kKpa = 0x1433;
const char kSuite[] = "Atr3cmos45920LaterWrites";

// Shutter SHS in the held registers after the long pair cleared, the frame
// length VMAX on the board (high and low words).
Rows Exposure(uint32_t shs, uint32_t vmax) {
  return Join<Row>(
      {Sen({{0x300E, 0}, {0x300F, 0}, {0x302B, 1}, {0x302C, shs & 0xFF}, {0x302D, (shs >> 8) & 0xFF}, {0x302B, 0}}),
       {B(0x0500, Hi(vmax)), B(0x0600, Lo(vmax)), kBulk}});
}
// The gain and the sensor's line length in one bulk list each.
Rows BulkGain(uint16_t code) { return Join<Row>({Gain(code), {kBulk}}); }
Rows SensorLine(uint16_t s) { return Join<Row>({Line(s), {kBulk}}); }

// The frame memory: slots (0 in real time), slot bytes, memory bytes, the
// packet words' rest and blocks.
struct Ddr {
  uint16_t slots, slotLow, slotHigh, memoryLow, memoryHigh, words, blocksLow, blocksHigh;
};
Rows Memory(const Ddr& d) {
  return {B(0xB600, d.slots),     B(0xB800, d.slotLow),    B(0xBA00, d.slotHigh),
          B(0xBC00, d.memoryLow), B(0xBE00, d.memoryHigh), B(0x5A00, d.words),
          B(0x5C00, d.blocksLow), B(0x5E00, d.blocksHigh), kBulk};
}
// 4128 x 2808 at 8 bits: P = 11,591,424, D = P + 4096 = 11,595,520 (0xB0_EF00),
// N = 512,000,000 / D - 1 = 43, F = 43 D = 498,607,360 (0x1DB8_2500),
// Q = P / 16 + 4 = 724,468 = 11,319 x 64 + 52.
constexpr Ddr kFull8 = {43, 0xEF00, 176, 9472, 7608, 0x3400, 11319, 0};

// The sensor's window list and the board's window of resolutions 0 and 1.
Rows Window(uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t e, uint32_t f, uint16_t w, uint16_t h,
            uint16_t setupH, uint16_t setupV) {
  return Join<Row>({SensorWindow(a, b, c, d, 0x08, e, f),
                    {B(0x0800, w / 4), B(0x0900, h), B(0x0A00, setupH), B(0x0B00, setupV), kBulk}});
}

// The start at resolution 0: the board's readout and depth, the sensor's
// reset rows, list A, list C, the readout list N8 after its board record,
// the whole 4128 x 2808 window (columns 48 to 4128 + 136, first row 0 / 4 +
// 1, no rows cut, ends + 54 and + 46) and its frame memory, the speed (not
// compared), list B's head and end, list D with the board's 16 ms, the
// acquisition free running and the final write.
const Rows kStart = Join<Row>({
    {B(0x0400, 0), P(10), B(0x0200, 0)},
    Sen({{0x3000, 0x13}, {0x3033, 0x10}, {0x303C, 0x01}}),
    Sen({{0x31E8, 0x20},
         {0x31E9, 0x01},
         {0x3122, 0x02},
         {0x3129, 0x90},
         {0x312A, 0x02},
         {0x311F, 0x00},
         {0x3123, 0x00},
         {0x3124, 0x00},
         {0x3125, 0x01},
         {0x3127, 0x02},
         {0x312D, 0x02}}),
    {kBulk},
    Sen({{0x3000, 0x12},
         {0x3A43, 0x00},
         {0x310B, 0x00},
         {0x3008, 0x00},
         {0x3019, 0x00},
         {0x3042, 0x00},
         {0x3043, 0x00}}),
    {kBulk, B(0x0400, 0)},
    Sen({{0x3004, 0x00}, {0x3005, 0x06}, {0x3006, 0x00}, {0x3007, 0xA0}, {0x3030, 0x77}, {0x3068, 0x1A},
         {0x3069, 0x00}, {0x3080, 0x01}, {0x3081, 0x01}, {0x30A8, 0x02}, {0x357F, 0x0C}, {0x3580, 0x0A},
         {0x3581, 0x08}, {0x3583, 0x72}, {0x3600, 0x7D}, {0x3601, 0x00}, {0x3846, 0x00}, {0x3847, 0x00},
         {0x384A, 0x00}, {0x384B, 0x00}, {0x3E7E, 0x00}, {0x3E7F, 0x08}, {0x3ED0, 0x60}, {0x3ED1, 0x10}}),
    {kBulk},
    Window(48, 4264, 1, 0, 2862, 2854, 4128, 2808, 6, 16),
    Memory(kFull8),
    {kAny},
    Sen({{0x3047, 0x01},
         {0x304E, 0x0B},
         {0x304F, 0x24},
         {0x3062, 0x25},
         {0x3064, 0x78},
         {0x3065, 0x33},
         {0x3067, 0x71},
         {0x3088, 0x75},
         {0x308A, 0x09},
         {0x308B, 0x01},
         {0x308C, 0x61},
         {0x3146, 0x00},
         {0x3234, 0x32},
         {0x3235, 0x00},
         {0x3248, 0xBC},
         {0x3249, 0x00}}),
    {kAny},
    Sen({{0x3140, 0x77}, {0x3141, 0x00}, {0x3142, 0x5F}, {0x3143, 0x00}}),
    {kBulk},
    Sen({{0x3000, 0x02}, {0x35E5, 0x92}, {0x35E5, 0x9A}}),
    {P(16)},
    Sen({{0x3033, 0x10}, {0x3000, 0x00}}),
    {kBulk, B(0x0100, 0xFFFF), B(0xEE00, 1)},
});

// The readout lists' heads and ends at the other resolutions: L1 (N8 with
// 0x3004 = 0x1A, 0x3080 = 0, 0x3600 = 0x90), R2 and R3 with 0x30DD = 0
// inserted and N8's last four rows appended.
const Rows kL1 = Join<Row>({{S(0x3043, 0x00), kBulk, B(0x0400, 1)},
                            Sen({{0x3004, 0x1A},
                                 {0x3005, 0x06},
                                 {0x3006, 0x00},
                                 {0x3007, 0xA0},
                                 {0x3030, 0x77},
                                 {0x3068, 0x1A},
                                 {0x3069, 0x00},
                                 {0x3080, 0x00},
                                 {0x3081, 0x01},
                                 {0x30A8, 0x02},
                                 {0x357F, 0x0C},
                                 {0x3580, 0x0A},
                                 {0x3581, 0x08},
                                 {0x3583, 0x72},
                                 {0x3600, 0x90}})});
const Rows kR2Insert =
    Join<Row>({{S(0x3043, 0x00), kBulk, B(0x0400, 2)},
               Sen({{0x3004, 0x0A}, {0x3005, 0x26}, {0x3006, 0x00}, {0x3007, 0xA1}, {0x3030, 0x33}, {0x3034, 0x00},
                    {0x3035, 0x01}, {0x3036, 0x30}, {0x3037, 0x00}, {0x3038, 0x80}, {0x3039, 0x10}, {0x30E2, 0x03},
                    {0x312F, 0x04}, {0x3130, 0x4C}, {0x3131, 0x04}, {0x3132, 0x48}, {0x3133, 0x04}, {0x3068, 0x1A},
                    {0x3069, 0x00}, {0x3080, 0x00}, {0x3081, 0x00}, {0x30A8, 0x02}, {0x30DD, 0x00}, {0x357F, 0x0C}})});
const Rows kR3Insert = Join<Row>({{S(0x3043, 0x00), kBulk, B(0x0400, 3)},
                                  Sen({{0x3004, 0x4F},
                                       {0x3005, 0x35},
                                       {0x3006, 0x00},
                                       {0x3007, 0xA0},
                                       {0x3030, 0x77},
                                       {0x3034, 0x00},
                                       {0x3035, 0x01},
                                       {0x3036, 0x30},
                                       {0x3037, 0x00},
                                       {0x3038, 0x80},
                                       {0x3039, 0x10},
                                       {0x30E2, 0x05},
                                       {0x30DD, 0x00},
                                       {0x312F, 0x04}})});
const Rows kBinnedEnd = Join<Row>({Sen({{0x3846, 0x00},
                                        {0x3847, 0x00},
                                        {0x384A, 0x00},
                                        {0x384B, 0x00},
                                        {0x3E7E, 0x00},
                                        {0x3E7F, 0x08},
                                        {0x3ED0, 0x60},
                                        {0x3ED1, 0x10}}),
                                   {kBulk}});

Camera On(uint16_t product, std::vector<Step> setup, std::vector<Check> checks) {
  return {product, std::move(setup), std::move(checks), Reader::Lists};
}
std::vector<Step> StartedAs(int64_t res, int64_t format) {
  return {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)};
}
// The speed's writes: the frame memory of the window, the board's line L,
// the sensor's line S.
Camera Speed(uint16_t product, int64_t res, int64_t format, int64_t level, uint16_t l, uint16_t s) {
  return On(product, StartedAs(res, format),
            {{"speed", {SetSpeed(level)}, Join<Row>({{B(0x0700, l)}, SensorLine(s)}), Match::Ending}});
}

constexpr Step Fails(Op op, int64_t a) { return {op, a, 0, 0, 0, Want::Equal, static_cast<int32_t>(0x8007001Fu)}; }

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {{kKma, {Open(), Size(0)}, {{"start", {Start(0)}, kStart, Match::Within}}, Reader::Lists},
      {kKma, {Open(), Size(1)}, {{"start", {Start(1)}, kL1, Match::Within}}, Reader::Lists},
      {kKpa,
       {Open(), Size(2)},
       {{"start", {Start(2)}, Join<Row>({kR2Insert, {kAny}, kBinnedEnd}), Match::Within}},
       Reader::Lists},
      {kKpa,
       {Open(), Size(3)},
       {{"start", {Start(3)}, Join<Row>({kR3Insert, {kAny}, kBinnedEnd}), Match::Within}},
       Reader::Lists},
      // In trigger mode the acquisition stays stopped: the final write follows list D.
      {kKma,
       {Open(), Size(0), TriggerModeStored(1)},
       {{"start", {Start(0)}, {S(0x3000, 0x00), kBulk, B(0xEE00, 1)}, Match::Within}},
       Reader::Lists}}},
    // Lines of 48 MHz: n = (t x 48 + L / 2) / L, at least 4; the frame's
    // base V and short margin m by resolution (H the window's height).
    {kSuite,
     "Exposure",
     {// Resolution 0, speed 0: L = 3900; V = 2808 / 2 + 75 = 1479. 10 ms:
      // 123 lines, SHS 1356; 10 s: 123,077 lines, SHS 5, VMAX 123,089.
      On(kKma, Started(0),
         {{"10 ms", {SetSpeed(0), Clear(), ExpoTime(10000)}, Exposure(1356, 1479)},
          {"10 s", {ExpoTime(10000000)}, Exposure(5, 123089)}}),
      // Resolution 1, speed 2: L = 1320; V = 2160 / 2 + 50 = 1130. 100 us:
      // (4800 + 660) / 1320 = 4 lines, SHS 1126; 1117 lines (30,715 us) stay
      // in the frame, 1118 (30,742 us) reach V - 12: SHS 5, VMAX 1130.
      On(kKma, Started(1),
         {{"fewest lines", {SetSpeed(2), Clear(), ExpoTime(100)}, Exposure(1126, 1130)},
          {"1117 lines", {ExpoTime(30715)}, Exposure(13, 1130)},
          {"1118 lines", {ExpoTime(30742)}, Exposure(5, 1130)}}),
      // Resolution 2, speed 2: L = 720, V = 1080 + 172 = 1252, m = 7. 1 us:
      // no line, raised to 4: SHS 1248; 1 s: 66,667 lines, SHS 7, VMAX 66,679.
      On(kKpa, Started(2),
         {{"one line", {SetSpeed(2), Clear(), ExpoTime(1)}, Exposure(1248, 1252)},
          {"1 s", {ExpoTime(1000000)}, Exposure(7, 66679)}}),
      // Resolution 3, speed 2: L = 520, V = 1182. 100 us: 9 lines, SHS 1173.
      On(kKpa, Started(3), {{"100 us", {SetSpeed(2), Clear(), ExpoTime(100)}, Exposure(1173, 1182)}})}},
    // code = 2048 - 2048 / x, x = g / 100 doubled in a conversion-gain mode;
    // no coarse step and no limit at 160.
    {kSuite,
     "Gain",
     {On(kKma, Started(0),
         {{"100 %", {Option(NX_OPTION_CG, 0), Clear(), ExpoGain(100)}, BulkGain(0)},
          {"20000 %", {ExpoGain(20000)}, BulkGain(0x7F5)},
          {"200 % in high gain", {Option(NX_OPTION_CG, 1), Clear(), ExpoGain(200)}, BulkGain(0x600)},
          {"conversion gain", {ConversionGain(0)}, Join<Row>({{S(0x3092, 0)}, {S(0x302B, 1)}}), Match::Leading}})}},
    // The board's line L (the colour cameras' columns of the line table) and
    // the sensor's S: 1280 or 2500 in resolutions 0 and 1, L in 2, 540 or
    // 960 in 3.
    {kSuite,
     "Speed",
     {Speed(kKma, 0, NX_PIXELFORMAT_RAW8, 1, 1950, 1280), Speed(kKma, 1, NX_PIXELFORMAT_RAW14, 0, 4960, 2500),
      Speed(kKmaU2, 1, NX_PIXELFORMAT_RAW14, 0, 42000, 2500), Speed(kKpa, 2, NX_PIXELFORMAT_RAW14, 2, 720, 720),
      Speed(kKpa, 3, NX_PIXELFORMAT_RAW14, 1, 810, 960), Speed(kKpa, 3, NX_PIXELFORMAT_RAW8, 0, 1620, 540),
      // The frame memory of the window first.
      On(kKma, Started(0),
         {{"frame memory", {SetSpeed(2)}, Join<Row>({Memory(kFull8), {B(0x0700, 1200)}}), Match::Leading}})}},
    // The frame memory of a window: slots of its bytes + 4096 in 512,000,000
    // bytes, less one (kept in 16 bits), the memory they take, the packet
    // words (P / 16 + 4 at 8 bits, P / 8 + 4 at high bit depth) in 64s.
    {kSuite,
     "FrameMemory",
     {On(kKma, Started(0),
         {// 1024 x 512 at 16, 100: columns 64 to 1176, first row 26, 574 rows cut,
          // ends 566 and 558; D = 528,384, N = 967, F = 510,947,328, Q = 32,772.
          {"region",
           {WriteRoi(16, 100, 1040, 612)},
           Join<Row>({Window(64, 1176, 26, 574, 566, 558, 1024, 512, 6, 16),
                      Memory({967, 0x1000, 8, 28672, 7796, 0x0400, 512, 0})}),
           Match::Leading},
          {"real time",
           {ExportRealTime(1), Clear(), WriteRoi(0, 0, 0, 0)},
           Memory({0, 0xEF00, 176, 9472, 7608, 0x3400, 11319, 0}),
           Match::Within},
          // The switch itself: 0 slots in real time, else the slots kept.
          {"real time on", {Realtime(1)}, {B(0xB600, 0)}},
          {"real time off", {Realtime(0)}, {B(0xB600, 43)}}}),
      // At high bit depth: D = 23,186,944 (0x161_CE00), N = 21, F = 486,925,824,
      // Q = 1,448,932 = 22,639 x 64 + 36.
      On(kKma, StartedAs(0, NX_PIXELFORMAT_RAW14),
         {{"whole frame",
           {WriteRoi(0, 0, 0, 0)},
           Memory({21, 0xCE00, 353, 58880, 7429, 0x2400, 22639, 0}),
           Match::Within}}),
      // 16 x 4 binned: D = 4160, 123,075 slots held at 0xFFFF (16 bits), F = 272,625,600.
      // The board's window 16 / 4 at 0 / 4 + 4, 0 + 10.
      On(kKpa, Started(2),
         {{"tiny window",
           {WriteRoi(0, 0, 16, 4)},
           Join<Row>({{B(0x0800, 4), B(0x0900, 4), B(0x0A00, 4), B(0x0B00, 10), kBulk},
                      Memory({0xFFFF, 0x1040, 0, 61376, 4159, 0x0800, 0, 0})}),
           Match::Leading},
          // 512 x 256 at 32, 8: 128 wide, at 12 and 18.
          {"binned region",
           {WriteRoi(32, 8, 544, 264)},
           {B(0x0800, 128), B(0x0900, 256), B(0x0A00, 12), B(0x0B00, 18), kBulk},
           Match::Leading}})}},
    {kSuite,
     "Trigger",
     {On(kKma, Started(0),
         {{"trigger 3",
           {Trigger(3)},
           {B(0x0100, 0), P(1), {'R', 0, 0}, P(1), B(0xB200, 1), P(1), B(0xB200, 0), P(1), B(0x0100, 3)}},
          {"trigger mode 1",
           {TriggerMode(1)},
           {B(0x0100, 0),
            P(1),
            {'R', 0, 0},
            P(1),
            B(0xB200, 1),
            P(1),
            B(0xB200, 0),
            P(1),
            B(0x0100, 0),
            P(20),
            {'R', 0, 0},
            P(30)}},
          {"trigger mode 0",
           {TriggerMode(0)},
           {B(0x0100, 0),
            P(1),
            {'R', 0, 0},
            P(1),
            B(0xB200, 1),
            P(1),
            B(0xB200, 0),
            P(1),
            B(0x0100, 0xFFFF),
            P(20),
            {'R', 0, 0},
            P(30)}},
          {"ddr flush", {DdrFlush()}, kFlush},
          // The bit depth: the stream stopped, the depth, the readout list and
          // window, the speed, the flush, the stream started.
          {"bit depth",
           {HighBitDepth(1)},
           {{'I', 0, 0}, P(10), B(0x0200, 1), B(0x0400, 0), S(0x3004, 0x00)},
           Match::Leading},
          {"bit depth's end",
           {HighBitDepth(1)},
           {B(0xB200, 1), {'R', 0, 0}, B(0xB200, 0), {'I', 0, 3}},
           Match::Ending}})}},
    {kSuite,
     "BlackLevel",
     {On(kKma, Started(0), {{"16 at 8 bits", {BlackLevel(16)}, {S(0x3042, 0x40)}}}),
      On(kKma, StartedAs(0, NX_PIXELFORMAT_RAW14), {{"0x1234 at 14 bits", {BlackLevel(0x1234)}, {S(0x3042, 0x23)}}})}},
    // The cooling on board registers: a failing cooler switch is reported
    // and leaves the cooler unpowered (the temperature latched again); the
    // colour camera waits 20 ms before the cooler's off write.
    {kSuite,
     "Cooling",
     {On(kKma, Started(0),
         {{"tec on", {Tec(1)}, {B(0x4200, 0), B(0x4900, 0), B(0x4400, 0), B(0x4800, 0x30), B(0x4200, 1)}},
          {"temperature powered", {TemperatureAny()}, {{'Q', 0x4000, 0}}, Match::Leading},
          {"tec off", {Tec(0)}, {B(0x4200, 0), B(0x4500, 0)}},
          {"temperature asleep", {TemperatureAny()}, {B(0x4000, 0), P(1), B(0x4000, 0)}, Match::Leading},
          {"tec on fails", {FailWrites(0x4400, 1), Fails(Op::Tec, 1)}, {B(0x4200, 0), B(0x4900, 0)}},
          {"temperature after the failure", {TemperatureAny()}, {B(0x4000, 0), P(1), B(0x4000, 0)}, Match::Leading},
          {"tec off fails", {FailWrites(0x4500, 1), Fails(Op::Tec, 0)}, {B(0x4200, 0)}},
          {"tec target -10.0", {TecTarget(-100)}, {P(20), B(0x4300, 0xFF9C)}},
          {"fan on", {Fan(1)}, {B(0x4900, 0)}},
          {"fan off", {Fan(0)}, {B(0x4200, 0), B(0x4A00, 0), B(0x4500, 0)}},
          {"heat off", {Heat(0)}, {B(0x4D00, 0)}},
          {"heat off fails", {FailWrites(0x4D00, 1), Fails(Op::Heat, 0)}, {}},
          {"heat 2", {Heat(2)}, {B(0x4E00, 250), B(0x4D00, 1)}},
          {"heat 7", {Heat(7)}, {B(0x4E00, 350), B(0x4D00, 1)}}}),
      On(kKpa, Started(0),
         {{"tec on", {Tec(1)}, {B(0x4200, 0), B(0x4900, 0), B(0x4400, 0), B(0x4800, 0x30), B(0x4200, 1)}},
          {"tec off", {Tec(0)}, {B(0x4200, 0), P(20), B(0x4500, 0)}}})}},
    {kSuite, "Stop", {On(kKma, Started(0), {{"stop", {Stop()}, {B(0x0100, 0), S(0x3033, 0x30)}, Match::Within}})}},
});

// Rows to 4 and columns to 16; all zero the full frame; at least 128 x 64,
// grown away from the nearer edge, in every resolution.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kKma, 1, {0, 0, 0, 0}, {0, 0, 4096, 2160}},
                                    {kKma, 1, {20, 3, 50, 30}, {16, 0, 144, 64}},
                                    {kKma, 0, {4100, 2800, 4128, 2808}, {4000, 2744, 4128, 2808}},
                                    {kKpa, 3, {10, 10, 20, 20}, {0, 8, 128, 72}}}}});

}  // namespace atr3cmos45920_10290_later_writes_test
}  // namespace vantrel::test::cases
