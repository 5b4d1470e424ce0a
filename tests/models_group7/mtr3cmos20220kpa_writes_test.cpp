// MTR3CMOS20220KPA's writes read from its documentation, apart from the
// model's code: on the USB 3 row with the FPGA version word 0x0500 (a new
// FPGA: the board's window in 4-column units, 60 bytes after each frame),
// 8-bit samples at speed 2 and the default exposure of 50 ms, unless a case
// says otherwise. Every sensor register goes through the board's bridge:
// board 0x1000 | (register >> 8) = (register & 0xFF) << 8 | data.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace {

constexpr uint16_t kUsb3 = 0x1233, kUsb2 = 0x1234;
const char kSuite[] = "Mtr3cmos20220kpaWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
// Sensor register r = d through the bridge.
constexpr Row S(uint16_t r, uint8_t d) { return B(0x1000 | r >> 8, (r & 0xFF) << 8 | d); }

// The exposure: SHS low and high byte on the sensor, VMAX high and low word
// on the board.
Rows Exposure(uint32_t shs, uint32_t vmax) {
  return {S(0x000B, shs & 0xFF), S(0x000C, shs >> 8), B(0x4000, vmax >> 16), B(0x5000, vmax & 0xFFFF)};
}
// The 11-bit gain code: low byte, top three bits.
Rows Gain(uint16_t code) { return {S(0x0009, code & 0xFF), S(0x000A, code >> 8 & 0x07)}; }

// 50 ms at speed 2 on the fast link, 72 clocks a microsecond:
// full frame, line 3500: (3,600,000 + 1750) / 3500 = 1029 lines below
// 3968 - 10: SHS 3968 - 1029 = 2939.
const Rows kExposureFull = Exposure(2939, 3968);
// 2 x 2, line 1200: (3,600,000 + 600) / 1200 = 3000 lines, SHS 968.
const Rows kExposure2x2 = Exposure(968, 3968);
// 3 x 3, line 600: (3,600,000 + 300) / 600 = 6000 lines, past 3984 - 10:
// VMAX 6010, SHS 10.
const Rows kExposure3x3 = Exposure(10, 6010);

// The mode table: the readout mode, the sensor's five pairs, the board's
// window (units, height, x, y), the speed's line and the exposure again.
Rows ModeTable(uint16_t mode, uint16_t units, uint16_t height, uint16_t x, uint16_t y, uint16_t line,
               const Rows& exposure) {
  static const uint8_t kPairs[3][5] = {
      {0x00, 0x00, 0x03, 0x10, 0x00}, {0x22, 0x09, 0x11, 0x50, 0x00}, {0x33, 0x1A, 0x19, 0x10, 0x00}};
  const uint8_t* p = kPairs[mode];
  return Join<Row>({{B(0x2000, mode), S(0x0003, p[0]), S(0x0004, p[1]), S(0x0005, p[2]), S(0x0006, p[3]),
                     S(0x0007, p[4]), B(0xA200, units), B(0xA400, height), B(0xA600, x), B(0xA800, y), B(0x8000, line)},
                    exposure});
}
// New FPGA: W / 4 in every mode.
const Rows kFullMode = ModeTable(0, 1300, 3888, 34, 40, 3500, kExposureFull);
const Rows k2x2Mode = ModeTable(1, 648, 1944, 16, 14, 1200, kExposure2x2);
const Rows k3x3Mode = ModeTable(2, 432, 1296, 11, 14, 600, kExposure3x3);

// The release: standby code 2, 3 ms, running, 10 ms, 0x0001 = 0x11.
const Rows kRelease = {S(0x0000, 0x02), P(3), S(0x0000, 0x00), P(10), S(0x0001, 0x11)};

// The set-up: ten pairs, 48 registers cleared, 5 ms; then ten pairs more.
Rows SetUp() {
  Rows rows = {S(0x0026, 0x53), S(0x0027, 0x53), S(0x0028, 0x53), S(0x002B, 0x21), S(0x03A1, 0x01),
               S(0x0523, 0x00), S(0x053A, 0x44), S(0x0650, 0x00), S(0x065E, 0x1F), S(0x071B, 0x00)};
  const uint16_t ranges[][2] = {{0x006F, 0x0072}, {0x0080, 0x0087}, {0x0095, 0x009C}, {0x00BC, 0x00CC},
                                {0x00D0, 0x00D2}, {0x0102, 0x0108}, {0x010A, 0x010A}};
  for (const auto& r : ranges)
    for (uint16_t reg = r[0]; reg <= r[1]; ++reg) rows.push_back(S(reg, 0x00));
  rows.push_back(P(5));
  const Rows second = {S(0x001A, 0x00), S(0x0045, 0x00), S(0x0053, 0x1E), S(0x0057, 0x3F), S(0x007E, 0x00),
                       S(0x007F, 0x00), S(0x0477, 0x00), S(0x0478, 0x00), S(0x0537, 0x11), S(0x0008, 0x00)};
  rows.insert(rows.end(), second.begin(), second.end());
  return rows;
}

// The start-up: set-up, mode table, the sample width, the release, the gate
// opened with 1.
Rows StartRows(const Rows& mode) { return Join<Row>({SetUp(), mode, {B(0x0200, 0)}, kRelease, {B(0x0A00, 1)}}); }

// The line a speed level writes, on a camera of its own.
Camera Line(uint16_t product, int64_t res, int64_t format, int64_t level, uint16_t line) {
  return {product,
          {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)},
          {{"speed", {SetSpeed(level)}, {B(0x8000, line)}}}};
}
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {StartUp(kUsb3, StartRows(kFullMode), 0), StartUp(kUsb3, StartRows(k2x2Mode), 1),
      StartUp(kUsb3, StartRows(k3x3Mode), 2)}},
    {kSuite,
     "FailedStartUp",
     {// A failed set-up write (not kept by the board) ends the start-up at
      // once with its result: nothing else is written.
      {kUsb3, {Open(), Size(0)}, {{"set-up", {FailWrites(0x1000, 1), Returns(kFailed, Start(0))}, {}}}},
      // A failed gate write is the start-up's result; the release's last row
      // came last.
      {kUsb3,
       {Open(), Size(0)},
       {{"gate", {FailWrites(0x0A00, 1), Returns(kFailed, Start(0))}, {S(0x0001, 0x11)}, Match::Ending}}}}},
    {kSuite,
     "Exposure",
     {{kUsb3,
       Started(),
       {
           {"50 ms", {ExpoTime(50000)}, kExposureFull},
           // (1,440,000 + 1750) / 3500 = 411 lines: SHS 3557.
           {"20 ms", {ExpoTime(20000)}, Exposure(3557, 3968)},
           // 1 s: (72,000,000 + 1750) / 3500 = 20571 lines, VMAX 20581.
           {"1 s", {ExpoTime(1000000)}, Exposure(10, 20581)},
           // 0 us: no lines, taken as 1.
           {"0 us", {ExpoTime(0)}, Exposure(3967, 3968)},
       }},
      {kUsb3,
       Started(1),
       {// 100 us at line 1200: (7200 + 600) / 1200 = 6 lines, SHS 3962.
        {"100 us 2 x 2", {ExpoTime(100)}, Exposure(3962, 3968)}}},
      {kUsb3,
       Started(2),
       {// At line 600 in the 3 x 3 mode (3984 lines): 33,105 us are
        // (2,383,560 + 300) / 600 = 3973 lines, SHS 11; 33,113 us are 3974,
        // no longer below 3974: VMAX 3984, SHS 10.
        {"3973 lines", {ExpoTime(33105)}, Exposure(11, 3984)},
        {"3974 lines", {ExpoTime(33113)}, Exposure(10, 3984)}}}}},
    {kSuite,
     "Gain",
     {{kUsb3,
       Started(),
       {
           {"100", {ExpoGain(100)}, Gain(0)},
           // 2048 - 204800 / 300 = 1365.33 -> 1365 = 0x555.
           {"300", {ExpoGain(300)}, Gain(1365)},
           // 2048 - 136.53 = 1911.47 -> 1911 = 0x777.
           {"1500", {ExpoGain(1500)}, Gain(1911)},
       }}}},
    {kSuite,
     "Speed",
     {
         Line(kUsb3, 0, k8, 0, 7000),
         Line(kUsb3, 1, k8, 0, 2400),
         Line(kUsb3, 2, k8, 0, 1200),
         Line(kUsb3, 0, k8, 1, 5000),
         Line(kUsb3, 1, k12, 1, 1800),  // the fast link's lines whatever the depth
         Line(kUsb3, 2, k8, 1, 900),
         Line(kUsb3, 0, k12, 2, 3500),
         Line(kUsb3, 2, k8, 5, 600),
         Line(kUsb2, 0, k8, 0, 24000),
         Line(kUsb2, 1, k8, 1, 4500),
         Line(kUsb2, 2, k8, 2, 1200),
         // The slow link doubles at high bit depth.
         Line(kUsb2, 0, k12, 0, 48000),
         Line(kUsb2, 1, k12, 2, 6000),
         Line(kUsb2, 2, k12, 1, 3600),
     }},
    {kSuite,
     "HighBitDepth",
     {{kUsb2,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k12), Start(0)},
       {// Slow link, speed 2: 12000 doubled; 50 ms = (3,600,000 + 12000) /
        // 24000 = 150 lines, SHS 3818.
        {"on", {HighBitDepth(1)}, Join<Row>({{B(0x0200, 1), B(0x8000, 24000)}, Exposure(3818, 3968)})}}}}},
    {kSuite,
     "Still",
     {{kUsb3,
       Started(),
       {{"to 2 x 2",
         {StillResolution(1, 1, 0)},
         Join<Row>({{S(0x0000, 0x03), P(10), B(0x0A00, 0), P(3)}, k2x2Mode, kRelease, {B(0x0A00, 1)}})},
        {"back to the full frame",
         {StillResolution(0, 0, 0)},
         Join<Row>({{S(0x0000, 0x03), P(10), B(0x0A00, 0), P(3)}, kFullMode, kRelease, {B(0x0A00, 1)}})}}}}},
    {kSuite, "Stop", {StopWrites(kUsb3, {B(0x0A00, 0), S(0x0000, 0x03)})}},
});

}  // namespace
}  // namespace vantrel::test::cases
