// The first-revision cameras of the 8176 x 5616 sensor's line, their writes
// read from their documentation apart from the models' code:
// ATR3CMOS45920KMA (0x12CF, USB 2.0 row 0x12D0; its simulated board at
// version 1024), ATR3CMOS10290KPA (0x11FD, 0x11FE; the board whose version
// is never read at the open) and its second revision (0x121A; its board at
// version 1023). Single sensor registers ('S') go through the board's I2C
// master one request each; the long sensor lists are one pair list each
// ('B' rows up to the list's end 'L'); board registers are 'B'. A started
// camera is at 8-bit samples in video mode on its USB 3 row unless a case
// says otherwise.
#include "support/sensor_294a_rows.h"

namespace vantrel::test::cases {
namespace atr3cmos45920_10290_writes_test {
using namespace sensor294a;  // NOLINT: the shared rows

constexpr uint16_t kKma = 0x12CF, kKmaU2 = 0x12D0, kKpa = 0x11FD, kKpaU2 = 0x11FE, kKpa2 = 0x121A;
const char kSuite[] = "Atr3cmos45920Writes";

// The exposures inside the register hold (HeldExposure).
Rows Exposure(uint32_t shs, uint32_t vmax, bool longForm) { return HeldExposure(shs, vmax, longForm); }
Rows Board(uint16_t w, uint16_t h, uint16_t setupH, uint16_t setupV) {
  return {B(0xA200, w), B(0xA400, h), B(0xA600, setupH), B(0xA800, setupV)};
}

// The start's fixed lists: A, the head and end of B (145 pairs, of which
// the rest is not known), B+'s 82 further pairs' head and end, P9.
const Rows kListA = PairList({{0x31E8, 0x20},
                              {0x31E9, 0x01},
                              {0x3122, 0x02},
                              {0x3129, 0x90},
                              {0x312A, 0x02},
                              {0x311F, 0x00},
                              {0x3123, 0x00},
                              {0x3124, 0x00},
                              {0x3125, 0x01},
                              {0x3127, 0x02},
                              {0x312D, 0x02}});
const Rows kListBHead = PairList({{0x3047, 0x01},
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
                                  {0x3249, 0x00}},
                                 false);
const Rows kListBEnd = PairList({{0x3140, 0x77}, {0x3141, 0x00}, {0x3142, 0x5F}, {0x3143, 0x00}}, false);
const Rows kListBPlusEnd = PairList(
    {{0x3EE4, 0x02}, {0x3EE5, 0x02}, {0x3EE7, 0x00}, {0x3EF6, 0x00}, {0x3EF8, 0x10}, {0x3EFA, 0x00}, {0x3EFC, 0x10}});
const Rows kP9 = Join<Row>({Sen({{0x3000, 0x02}, {0x35E5, 0x92}, {0x35E5, 0x9A}, {0x3000, 0x00}}),
                            {P(10)},
                            Sen({{0x3033, 0x20}, {0x3017, 0xA8}}),
                            {P(100)}});
// The sensor's standby before list A and after it.
const Rows kBeforeA = Sen({{0x3033, 0x30}, {0x303C, 0x01}});
const Rows kAfterA = Sen({{0x3000, 0x12}, {0x3A43, 0x00}, {0x310B, 0x00}});
const Rows kP4 = Join<Row>({{P(50)}, Sen({{0x3000, 0x13}, {0x3008, 0x00}, {0x3019, 0x00}})});

// R2, the 2 x 2 binned readout's list; R3 changes 13 of its values.
const Rows kR2 = PairList(
    {{0x3004, 0x0A}, {0x3005, 0x26}, {0x3006, 0x00}, {0x3007, 0xA1}, {0x3030, 0x33}, {0x3034, 0x00}, {0x3035, 0x01},
     {0x3036, 0x30}, {0x3037, 0x00}, {0x3038, 0x80}, {0x3039, 0x10}, {0x30E2, 0x03}, {0x312F, 0x04}, {0x3130, 0x4C},
     {0x3131, 0x04}, {0x3132, 0x48}, {0x3133, 0x04}, {0x3068, 0x1A}, {0x3069, 0x00}, {0x3080, 0x00}, {0x3081, 0x00},
     {0x30A8, 0x02}, {0x357F, 0x0C}, {0x3580, 0x0A}, {0x3581, 0x08}, {0x3583, 0x72}, {0x3600, 0x90}, {0x3601, 0x00},
     {0x3846, 0x00}, {0x3847, 0x00}, {0x384A, 0x00}, {0x384B, 0x00}});
const Rows kR3 = PairList(
    {{0x3004, 0x4F}, {0x3005, 0x35}, {0x3006, 0x00}, {0x3007, 0xA0}, {0x3030, 0x77}, {0x3034, 0x00}, {0x3035, 0x01},
     {0x3036, 0x30}, {0x3037, 0x00}, {0x3038, 0x80}, {0x3039, 0x10}, {0x30E2, 0x05}, {0x312F, 0x04}, {0x3130, 0xE4},
     {0x3131, 0x02}, {0x3132, 0xE0}, {0x3133, 0x02}, {0x3068, 0x44}, {0x3069, 0x00}, {0x3080, 0x00}, {0x3081, 0x01},
     {0x30A8, 0x02}, {0x357F, 0x0C}, {0x3580, 0x0A}, {0x3581, 0x0A}, {0x3583, 0x75}, {0x3600, 0x90}, {0x3601, 0x00},
     {0x3846, 0x00}, {0x3847, 0x00}, {0x384A, 0x00}, {0x384B, 0x00}});
// C8: the first 20 pairs of N8 with 0x3006 = 0x02.
const Rows kC8 = PairList({{0x3004, 0x00}, {0x3005, 0x06}, {0x3006, 0x02}, {0x3007, 0xA0}, {0x3030, 0x77},
                           {0x3068, 0x1A}, {0x3069, 0x00}, {0x3080, 0x01}, {0x3081, 0x01}, {0x30A8, 0x02},
                           {0x357F, 0x0C}, {0x3580, 0x0A}, {0x3581, 0x08}, {0x3583, 0x72}, {0x3600, 0x7D},
                           {0x3601, 0x00}, {0x3846, 0x00}, {0x3847, 0x00}, {0x384A, 0x00}, {0x384B, 0x00}});
// N16 (24 pairs).
const Rows kN16 =
    PairList({{0x3004, 0x00}, {0x3005, 0x0B}, {0x3006, 0x00}, {0x3007, 0xA0}, {0x3030, 0x77}, {0x3068, 0x44},
              {0x3069, 0x00}, {0x3080, 0x00}, {0x3081, 0x01}, {0x30A8, 0x03}, {0x357F, 0x0A}, {0x3580, 0x09},
              {0x3581, 0x07}, {0x3583, 0x51}, {0x3600, 0x90}, {0x3601, 0x00}, {0x3846, 0x00}, {0x3847, 0x00},
              {0x384A, 0x00}, {0x384B, 0x00}, {0x3E7E, 0x00}, {0x3E7F, 0x08}, {0x3ED0, 0x60}, {0x3ED1, 0x10}});

// ATR3CMOS10290KPA binned by 2: the board set-up as one table (0xB400 = 7,
// resolution 2), the sensor's reset rows, black level and conversion gain
// (not compared), list A, list B, R2, the board's window 2048 / 8 x 1080 at
// 0 / 8 + 4, 0 + 10 and its packets of a row twice as long, half as many
// (4096 x 540: 8 packets of 512 bytes, no rest; 4320 packets), the speed and
// exposures (not compared), P9, then 300 ms on the USB 3 row.
const Rows kKpaBinnedStart = Join<Row>({
    {B(0xB400, 7), B(0x2000, 2), P(10), B(0x0200, 0), P(50)},
    Sen({{0x3000, 0x13}, {0x3008, 0x00}, {0x3019, 0x00}}),
    {kAny},
    kBeforeA,
    kListA,
    kAfterA,
    kListBHead,
    {kAny},
    kListBEnd,
    {kList},
    kR2,
    Board(256, 1080, 4, 10),
    {B(0x5C00, 0x0008), B(0x5E00, 4320), kAny},
    kP9,
});

// ATR3CMOS45920KMA at 1360 x 720 from board version 1024: resolution 3 as
// it is, list P4, list B+ (B and 82 further pairs), R3, the board's window
// 1360 / 4 x 720 at 4, 10 and its packets of 1024 bytes (1360 = one whole
// and 336 bytes = 21 x 16, 2 a row; 1440 in two words), P9, 0xEE00 = 1.
const Rows kKmaBinnedStart = Join<Row>({
    {B(0x2000, 3), P(10), B(0x0200, 0)},
    kP4,
    {kAny},
    kBeforeA,
    kListA,
    {P(10)},
    kAfterA,
    kListBHead,
    {kAny},
    kListBEnd,
    {kAny},
    kListBPlusEnd,
    kR3,
    Board(340, 720, 4, 10),
    {B(0x5A00, 0x1501), B(0x5C00, 1440), B(0x5E00, 0), kAny},
    kP9,
    {B(0xEE00, 1)},
});

// The resolution mode of ATR3CMOS45920KMA: 1 in resolution 0, 0 in
// resolution 1; ATR3CMOS10290KPA's second revision writes the set-up value
// below board version 1024.
Camera FirstWrites(uint16_t product, int64_t res, Rows rows) {
  return {product, {Open(), Size(res)}, {{"start", {Start(res)}, std::move(rows), Match::Within}}, Reader::Lists};
}

Camera On(uint16_t product, std::vector<Step> setup, std::vector<Check> checks) {
  return {product, std::move(setup), std::move(checks), Reader::Lists};
}
std::vector<Step> StartedAs(int64_t res, int64_t format) {
  return {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)};
}
Camera LineOf(uint16_t product, int64_t res, int64_t format, int64_t speed, uint16_t line) {
  return On(product, StartedAs(res, format), {{"line", {SetSpeed(speed)}, Line(line)}});
}

// The restart's last rows: the flush's strobe around a FIFO reset, then the
// stream started.
const Rows kRestartEnd = {B(0xB200, 1), {'R', 0, 0}, B(0xB200, 0), {'I', 0, 3}};

constexpr Step Fails(Op op, int64_t a, HRESULT hr) { return {op, a, 0, 0, 0, Want::Equal, hr}; }
constexpr HRESULT kNotImpl = static_cast<HRESULT>(0x80004001u);

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {FirstWrites(kKpa, 2, kKpaBinnedStart),
      FirstWrites(kKma, 3, kKmaBinnedStart),
      FirstWrites(kKma, 0, Join<Row>({{B(0x2000, 1), P(10), B(0x0200, 0)}, kP4})),
      FirstWrites(kKma, 1, Join<Row>({{B(0x2000, 0), P(10), B(0x0200, 0)}, kP4})),
      FirstWrites(kKpa2, 0, Join<Row>({{B(0xB400, 7), B(0x2000, 0), P(10), B(0x0200, 0)}, kP4})),
      // The colour model's full readout: C8 at 8-bit, C16 (not compared) otherwise.
      FirstWrites(kKpa, 0, Join<Row>({kListBEnd, {kList}, kC8})),
      // The second revision's first readout at high bit depth: N16.
      {kKpa2,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW14)},
       {{"start", {Start(0)}, Join<Row>({kListBEnd, {kList}, kN16}), Match::Within}},
       Reader::Lists}}},
    // Lines of 60 MHz: n = (t x 60 + L / 2) / L, at least 4 (ATR3CMOS45920KMA)
    // or 1; the frame's base V and margin by resolution (H the window's height).
    {kSuite,
     "Exposure",
     {// ATR3CMOS10290KPA, resolution 0, speed 0: L = 3900. 10,000 us is 154
      // lines; V = 2778 / 2 + 100 = 1489, SHS = 1489 - 154 = 1335.
      On(kKpa, Started(0), {{"10 ms", {SetSpeed(0), Clear(), ExpoTime(10000)}, Exposure(1335, 1489, false)}}),
      // ATR3CMOS45920KMA, resolution 0 (which takes resolution 1's lines):
      // L = 2480. 5 s is (300,000,000 + 1240) / 2480 = 120,968 lines: VMAX
      // 120 thousands, the pair set, SHS the margin 12.
      On(kKma, Started(0),
         {{"5 s", {SetSpeed(0), Clear(), ExpoTime(5000000)}, Exposure(12, 120, true)},
          // 100 us: 2 lines, raised to 4; V = 5616 + 100 = 5716, SHS 5712.
          {"fewest lines", {ExpoTime(100)}, Exposure(5712, 5716, false)},
          // 1 s: 24,194 lines past V - 12: SHS 12, VMAX 24,206.
          {"past the frame", {ExpoTime(1000000)}, Exposure(12, 24206, false)}}),
      // Resolution 2, speed 2: L = 720, V = 1200, margin 8. 1 us: (60 + 360)
      // / 720 = 0 lines, raised to 1: SHS 1199. 65,535 lines (786,420 us)
      // saturate the frame at 0xFFFF.
      On(kKpa2, Started(2),
         {{"one line", {SetSpeed(2), Clear(), ExpoTime(1)}, Exposure(1199, 1200, false)},
          {"16 bits of lines", {ExpoTime(786420)}, Exposure(8, 0xFFFF, false)}})}},
    // code = 2048 - 2048 / x (x = g / 100), 11 bits; ATR3CMOS45920KMA and
    // ATR3CMOS10290KPA take x to at most 160 in coarse steps of 2, 4 and 8
    // first; the colour models double x in a conversion-gain mode.
    {kSuite,
     "Gain",
     {On(kKma, Started(0),
         {{"100 %", {ExpoGain(100)}, Gain(0, 0)},
          {"1000 %", {ExpoGain(1000)}, Gain(0x733, 0)},
          // 25: coarse step 1, 12.5 left: 2048 - 163.84.
          {"2500 %", {ExpoGain(2500)}, Gain(0x75C, 1)},
          // The conversion gain's switch, then the gain again; not doubled here.
          {"conversion gain", {ConversionGain(1)}, {S(0x3092, 1), S(0x302B, 1)}, Match::Leading},
          {"1000 % in high gain", {Option(NX_OPTION_CG, 1), Clear(), ExpoGain(1000)}, Gain(0x733, 0)}}),
      On(kKpa, Started(0),
         {{"conversion gain low", {Option(NX_OPTION_CG, 0), Clear(), ExpoGain(100)}, Gain(0, 0)},
          // 200 % doubled: 4, 2048 - 512.
          {"200 % in high gain", {Option(NX_OPTION_CG, 1), Clear(), ExpoGain(200)}, Gain(0x600, 0)}}),
      // No coarse step on the second revision: 2500 % doubled is 50, 2048 - 40.96.
      On(kKpa2, Started(0),
         {{"2500 % in high gain", {Option(NX_OPTION_CG, 1), Clear(), ExpoGain(2500)}, Gain(0x7D7)}})}},
    // The line by link, speed, resolution and sample width; ATR3CMOS45920KMA's
    // resolutions 0 and 1 take each other's.
    {kSuite,
     "LineLengths",
     {LineOf(kKma, 0, NX_PIXELFORMAT_RAW8, 0, 2480), LineOf(kKma, 1, NX_PIXELFORMAT_RAW14, 0, 7800),
      LineOf(kKmaU2, 0, NX_PIXELFORMAT_RAW14, 1, 33600), LineOf(kKpa, 0, NX_PIXELFORMAT_RAW8, 1, 1950),
      LineOf(kKpaU2, 1, NX_PIXELFORMAT_RAW14, 2, 25800), LineOf(kKpa2, 3, NX_PIXELFORMAT_RAW14, 1, 810)}},
    // The window forms: the sensor's list and the board's registers, the
    // packet layout, then the speed again.
    {kSuite,
     "Windows",
     {// From board version 1024, every row: columns 96 to 8176 + 176, no rows
      // cut, row ends + 48 and + 16; the board 8176 / 8, set-up 8, 36; 1024-byte
      // packets of 8176 8-bit pixels: 7 and 1008 bytes = 63 x 16, 8 a row,
      // 44,928 a frame.
      On(kKma, Started(0),
         {{"whole frame",
           {WriteRoi(0, 0, 0, 0)},
           Join<Row>({SensorWindow(96, 8352, 0, 0, 0x20, 5664, 5632),
                      Board(1022, 5616, 8, 36),
                      {B(0x5A00, 0x3F07), B(0x5C00, 44928), B(0x5E00, 0)}}),
           Match::Within},
          // Below 1024: set-up 8, 4; 512-byte packets: 15 and 62 x 8 bytes, 16
          // a row, 89,856 = 0x1_5F00 a frame.
          {"whole frame, older board",
           {FpgaVersion(1023), WriteRoi(0, 0, 0, 0)},
           Join<Row>({SensorWindow(96, 8352, 0, 0, 0x20, 5664, 5632),
                      Board(1022, 5616, 8, 4),
                      {B(0x5A00, 0x3E0F), B(0x5C00, 0x5F00), B(0x5E00, 1)}}),
           Match::Within}}),
      // Pairs of rows from 1024: 2000 x 1080 at 120, 400: columns 168 to
      // 2256, first row 400 / 4 + 1, (2808 - 1080) / 4 cut, ends 1134 and 1126;
      // the board 2000 / 4, set-up 6, 16; 1024-byte packets at high bit depth:
      // 3 and 464 bytes = 58 x 8, 4 a row.
      On(kKma, StartedAs(1, NX_PIXELFORMAT_RAW14),
         {{"region",
           {WriteRoi(120, 400, 2120, 1480)},
           Join<Row>({SensorWindow(168, 2256, 101, 432, 0x08, 1134, 1126),
                      Board(500, 1080, 6, 16),
                      {B(0x5A00, 0x3A03), B(0x5C00, 4320), B(0x5E00, 0)}}),
           Match::Within}}),
      // ATR3CMOS10290KPA, 120 x 1392 at 96, 8: columns 144 to 352, first row
      // 2, (2778 - 1392) / 4 = 346 cut, ends 1454 and 1438; the board 120 / 8,
      // set-up 4, 10; no whole 512-byte packet, 15 x 8 bytes: 1 a row, in
      // 0x5C00 and 0x5E00 only.
      On(kKpa, Started(0),
         {{"region",
           {WriteRoi(96, 8, 216, 1400)},
           Join<Row>({SensorWindow(144, 352, 2, 346, 0x10, 1454, 1438),
                      Board(15, 1392, 4, 10),
                      {B(0x5C00, 0x0F00), B(0x5E00, 1392)}}),
           Match::Within}}),
      // At high bit depth the whole 3704 x 2778: 14 and 30 x 8 bytes, 15 a
      // row, 41,670 a frame.
      On(kKpa, StartedAs(0, NX_PIXELFORMAT_RAW14),
         {{"whole frame",
           {WriteRoi(0, 0, 0, 0)},
           Join<Row>({SensorWindow(48, 3840, 0, 0, 0x10, 2840, 2824),
                      Board(463, 2778, 4, 10),
                      {B(0x5C00, 0x1E0E), B(0x5E00, 41670)}}),
           Match::Within}}),
      // The second revision below 1024, binned by 2 at 16, 8: no sensor list;
      // the board 256, set-up 16 / 8 + 4, 8 + 10, packets of 4096 x 540.
      On(kKpa2, Started(2),
         {{"binned region",
           {WriteRoi(16, 8, 2064, 1088)},
           {B(0xA200, 256), B(0xA400, 1080), B(0xA600, 6), B(0xA800, 18), B(0x5C00, 0x0008), B(0x5E00, 4320)},
           Match::Within},
          // From 1024: the board 2048 / 4 at 16 / 4 + 4, 1024-byte packets of
          // the row itself (2, 2 a row).
          {"binned region, later board",
           {FpgaVersion(1024), WriteRoi(16, 8, 2064, 1088)},
           {B(0xA200, 512), B(0xA400, 1080), B(0xA600, 8), B(0xA800, 18), B(0x5A00, 0x0002), B(0x5C00, 2160),
            B(0x5E00, 0)},
           Match::Within}}),
      // The second revision's 4096 x 2160 below 1024: columns 48 to 4224,
      // 0 cut, k 0x10, ends 2192, 2176; the board 4096 / 8, set-up 4, 8.
      On(kKpa2, Started(1),
         {{"whole frame",
           {WriteRoi(0, 0, 0, 0)},
           Join<Row>({SensorWindow(48, 4224, 0, 0, 0x10, 2192, 2176), Board(512, 2160, 4, 8)}),
           Match::Within}})}},
    // Trigger mode: the depth register the other way (8-bit: 1), the stream
    // stopped around a FIFO reset; the trigger restarts the sensor (the
    // frame memory flushed from board version 1024 on) and the stream.
    {kSuite,
     "Trigger",
     {On(kKma, Started(3),
         {{"trigger mode 1", {TriggerMode(1)}, {B(0x0200, 1), P(20), {'I', 0, 0}, P(20), {'R', 0, 0}, P(30)}},
          {"bit depth in trigger mode", {HighBitDepth(1)}, {}},
          {"trigger",
           {Trigger(1)},
           Join<Row>({{{'I', 0, 0}}, kFlush, {B(0x2000, 3), P(10), B(0x0200, 0)}, kP4}),
           Match::Leading},
          // The end of the restart: the window again, 10 ms, the flush, the stream started.
          {"trigger's end", {Trigger(1)}, kRestartEnd, Match::Ending},
          // A count of 0 is the stop: stopped and flushed, the sensor not
          // started again.
          {"trigger 0", {Trigger(0)}, Join<Row>({{{'I', 0, 0}}, kFlush})},
          // Back to video: the sensor restarted, the stream started.
          {"trigger mode 0",
           {TriggerMode(0)},
           {B(0x0200, 1), P(20), {'I', 0, 0}, P(20), {'R', 0, 0}, P(30), P(50), B(0x2000, 3)},
           Match::Leading},
          {"trigger mode 0's end", {TriggerModeStored(1), Clear(), TriggerMode(0)}, kRestartEnd, Match::Ending}}),
      // The colour model flushes through the base's flush in every form.
      On(kKpa, Started(3),
         {{"trigger mode 1", {TriggerMode(1)}, {B(0x0200, 1), P(20), {'I', 0, 0}, P(20), {'R', 0, 0}, P(30)}},
          {"trigger",
           {Trigger(1)},
           Join<Row>({{{'I', 0, 0}}, kFlush, {P(50), B(0xB400, 7), B(0x2000, 3)}}),
           Match::Leading},
          {"trigger 0", {Trigger(0)}, Join<Row>({{{'I', 0, 0}}, kFlush})}}),
      // The bit depth restarts the sensor in video mode.
      On(kKma, Started(3),
         {{"bit depth", {HighBitDepth(1)}, {{'I', 0, 0}, P(50), B(0x2000, 3), P(10), B(0x0200, 0)}, Match::Leading},
          {"bit depth's end", {HighBitDepth(1)}, kRestartEnd, Match::Ending}})}},
    // The frame memory: ATR3CMOS45920KMA flushes only from 1024 (the
    // simulated board's version); the colour model by the base's flush.
    {kSuite,
     "Flush",
     {On(kKma, Started(3), {{"ddr flush", {DdrFlush()}, kFlush}, {"older board", {FpgaVersion(1023), DdrFlush()}, {}}}),
      On(kKpa2, Started(3), {{"ddr flush", {DdrFlush()}, kFlush}})}},
    // Black level: sixteenths at high bit depth, else four times the level,
    // one byte.
    {kSuite,
     "BlackLevel",
     {On(kKma, Started(3), {{"16 at 8 bits", {BlackLevel(16)}, {S(0x3042, 0x40)}}}),
      On(kKpa, StartedAs(3, NX_PIXELFORMAT_RAW14), {{"0x1234 at 12 bits", {BlackLevel(0x1234)}, {S(0x3042, 0x23)}}})}},
    {kSuite,
     "Cooling",
     {FirstBoardCooling(kKma),
      On(kKma, Started(3),
         {{"heat off", {Heat(0)}, {B(0x2500, 0)}},
          {"heat off fails", {FailWrites(0x2500, 1), Fails(Op::Heat, 0, static_cast<HRESULT>(0x8007001Fu))}, {}},
          {"heat 3", {Heat(3)}, {B(0x4700, 150), B(0x4500, 1)}},
          {"heat 9", {Heat(9)}, {B(0x4700, 350), B(0x4500, 1)}}}),
      On(kKpa, Started(3), {{"no heater", {Fails(Op::Heat, 1, kNotImpl)}, {}}})}},
    // The FPGA version: ATR3CMOS10290KPA reads the board anew, the others
    // answer the open's word.
    {kSuite,
     "FpgaVersion",
     {On(kKpa, Started(3),
         {{"read", {SetRegister(0xFEFF, 0x0567), ReadFpgaVersion(0x0567)}, {{'Q', 0xFEFF, 0}}, Match::Within}}),
      On(kKma, Started(3), {{"stored", {SetRegister(0xFEFF, 0x0567), ReadFpgaVersion(0x0400)}, {}}})}},
    // A still of another resolution: the sensor started in its readout, and
    // in the preview's again afterwards; a still of the preview's size
    // leaves the sensor as it is.
    {kSuite,
     "Still",
     {On(kKpa, Started(1),
         {{"into the still's readout",
           {StillResolution(0, 1, 0)},
           {{'I', 0, 0}, P(50), B(0xB400, 7), B(0x2000, 0)},
           Match::Leading},
          {"back to the preview's",
           {StillResolution(0, 0, 0)},
           {{'I', 0, 0}, P(50), B(0xB400, 7), B(0x2000, 1)},
           Match::Leading},
          {"the stream started again",
           {StillResolution(0, 1, 0)},
           {B(0xB200, 1), {'R', 0, 0}, B(0xB200, 0), {'I', 0, 3}},
           Match::Ending},
          {"a still of the preview's size", {StillResolution(0, 0, 0), Clear(), StillResolution(1, 1, 0)}, {}}})}},
    {kSuite, "Stop", {On(kKma, Started(3), {{"stop", {Stop()}, {B(0x0C00, 0), S(0x3033, 0x30)}, Match::Within}})}},
});

// Rows to 4 and columns to 24 in resolutions 0 and 1 (8 in the binned
// ones, nothing more there); all zero the full frame; at least 120 columns
// and the resolution's rows, grown away from the nearer edge. An edge that
// the alignment would take past the frame stays on the frame's edge.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kKpa, 0, {0, 0, 0, 0}, {0, 0, 3704, 2778}},
                                    {kKpa, 0, {100, 10, 150, 500}, {96, 8, 216, 1400}},
                                    {kKpa, 0, {0, 0, 3704, 2778}, {0, 0, 3704, 2778}},
                                    {kKpa, 0, {3000, 1000, 3701, 2777}, {3000, 1000, 3704, 2778}},
                                    {kKpa, 1, {100, 100, 200, 200}, {96, 100, 216, 1180}},
                                    {kKma, 0, {8000, 5000, 8176, 5616}, {7992, 4536, 8176, 5616}},
                                    {kKma, 1, {10, 10, 20, 20}, {0, 8, 120, 72}},
                                    {kKma, 2, {5, 5, 13, 7}, {0, 4, 16, 8}},
                                    {kKpa2, 1, {4000, 0, 4096, 2160}, {3976, 0, 4096, 2160}}}}});

}  // namespace atr3cmos45920_10290_writes_test
}  // namespace vantrel::test::cases
