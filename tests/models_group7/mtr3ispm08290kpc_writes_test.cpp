// MTR3ISPM08290KPC's writes read from its documentation, apart from the
// model's code: on the USB 3 row with the FPGA version word 0x0500 (the
// newer board: its own start and still switch, the gain again after each
// line, 0xEE00 at the start), 8-bit samples at speed 2 (line 752 of 60
// clocks a microsecond in full, 440 binned) and the default exposure of
// 10 ms, unless a case says otherwise. The sensor's registers go through the
// board's I2C master ('S'), the board's own as 'B'; grouped writes are held
// by 0x3001. The 75 rows of the start's second table and the 36 timing rows
// of each mode table are not known: nothing is sent in their place.
#include <algorithm>

#include "support/i2c_rows.h"

namespace vantrel::test::cases {
namespace mtr3ispm08290kpc_writes_test {

constexpr uint16_t kUsb3 = 0x11FA, kUsb2 = 0x11FB;
const char kSuite[] = "Mtr3ispm08290kpcWrites";
// Board generations: 0x0500 on the newer board; below it the older, which
// from 0x0201 to 0x0FFF also takes 0xEE00 and the 60-byte trailer.
constexpr uint16_t kOlder = 0x0300, kOldest = 0x0200, kBeyond = 0x1000;

using namespace i2c;

// SHS in three bytes from 0x3058, VMAX from 0x3030, the line from 0x3034.
Rows Exposure(uint32_t shs, uint32_t vmax, uint32_t line) {
  return {S(0x3001, 1),
          S(0x3058, shs & 0xFF),
          S(0x3059, shs >> 8 & 0xFF),
          S(0x305A, shs >> 16 & 0x0F),
          S(0x3030, vmax & 0xFF),
          S(0x3031, vmax >> 8 & 0xFF),
          S(0x3032, vmax >> 16 & 0x0F),
          S(0x3034, line & 0xFF),
          S(0x3035, line >> 8 & 0xFF),
          S(0x3001, 0)};
}
// trunc(66.67 x log10(g / 100)) in 0x30E8/0x30E9.
Rows Gain(uint16_t code) { return i2c::Gain(0x30E8, code); }
Rows Line(uint16_t line) { return i2c::Line(0x3034, line); }

// The full frame's window w x h at x, y: X = x + 48, W = w + 16, Y = 2y +
// 176 (and + 177), HW = h + 16 three times, 18 and 100 from Y = 276 on, F =
// min(2h + 2y + 416, 4640); then the crop w / 4, h, 1, 12.
Rows FullWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  const uint16_t X = x + 48, W = w + 16, Y = 2 * y + 176, Y2 = Y + 1, HW = h + 16;
  const uint16_t F = std::min(2 * h + 2 * y + 416, 4640);
  const bool low = Y >= 276;
  return {S(0x302C, X & 0xFF),
          S(0x302D, X >> 8),
          S(0x302E, W & 0xFF),
          S(0x302F, W >> 8),
          S(0x3074, Y & 0xFF),
          S(0x3075, Y >> 8),
          S(0x3076, HW & 0xFF),
          S(0x3077, HW >> 8),
          S(0x308E, Y2 & 0xFF),
          S(0x308F, Y2 >> 8),
          S(0x3090, HW & 0xFF),
          S(0x3091, HW >> 8),
          S(0x3308, HW & 0xFF),
          S(0x3309, HW >> 8),
          S(0x30C6, low ? 18 : 0),
          S(0x30C7, 0),
          S(0x30CE, low ? 100 : 0),
          S(0x30CF, 0),
          S(0x30D8, F & 0xFF),
          S(0x30D9, F >> 8),
          B(0xA200, w / 4),
          B(0xA400, h),
          B(0xA600, 1),
          B(0xA800, 12)};
}
// Binned, the crop alone: w / 4, h, x / 4 on the newer board ((x + 4) / 4
// on the older), y + 4.
Rows BinnedWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, bool newer = true) {
  return {B(0xA200, w / 4), B(0xA400, h), B(0xA600, newer ? x / 4 : (x + 4) / 4), B(0xA800, y + 4)};
}

// 10 ms at 752: (600000 + 376) / 752 = 798 lines of V0 = 2160 + 90: SHS
// 1452. Binned at 440: 1364 lines of the fixed 2250: SHS 886.
const Rows kExposureFull10ms = Exposure(1452, 2250, 752);
const Rows kExposureBinned10ms = Exposure(886, 2250, 440);

// The speed again: the line, on the newer board the gain (100: code 0), the
// exposure.
Rows Speed(uint16_t line, const Rows& exposure, bool newer) {
  return Join<Row>({Line(line), newer ? Gain(0) : Rows{}, exposure});
}

// The readouts: the mode's leading rows, then the whole window and the
// speed again.
Rows FullMode(bool newer = true) {
  return Join<Row>({{S(0x3018, 0x04), S(0x3050, 0x01), S(0x3199, 0x00), S(0x31DD, 0x03), S(0x3300, 0x00),
                     S(0x341C, 0x47), S(0x341D, 0x00)},
                    FullWindow(3840, 2160, 0, 0),
                    Speed(752, kExposureFull10ms, newer)});
}
Rows BinnedMode(bool newer = true) {
  return Join<Row>({{S(0x3018, 0x01), S(0x3050, 0x00), S(0x3199, 0x30), S(0x31DD, 0x04), S(0x3300, 0x01),
                     S(0x3308, 0x42), S(0x3309, 0x04), S(0x341C, 0xFF), S(0x341D, 0x01)},
                    BinnedWindow(1920, 1080, 0, 0, newer),
                    Speed(440, kExposureBinned10ms, newer)});
}

// The start without the ISP hook: 100 ms, the readout switch (the newer
// board pulses it), table A, (table B), 0x3280, the depth, table C, the
// readout, the release, the board ISP (on, gamma, Bayer phase 2, demosaic
// method 2), then 0xEE00 from 0x0201 to 0x0FFF.
Rows InitRows(const Rows& mode, bool newer, bool late) {
  Rows rows =
      Join<Row>({{P(100)},
                 newer ? Rows{B(0x2000, 1), P(10), B(0x2000, 0)} : Rows{B(0x2000, 0), P(10)},
                 {S(0x300C, 0x5B), S(0x300D, 0x40), S(0x314C, 0xC0), S(0x314D, 0x00), S(0x315A, 0x02), S(0x3168, 0x68),
                  S(0x316A, 0x7E), S(0x319E, 0x00), P(10),           S(0x3280, 0x00), B(0x0200, 0),    S(0x319D, 0x01),
                  S(0x3A01, 0x03), S(0x304E, 0x00), S(0x304F, 0x00), S(0x3302, 0x00), S(0x3303, 0x00), S(0x31A0, 0x2A),
                  S(0x31A1, 0x00), S(0x31D4, 0x00), S(0x31D5, 0x00)},
                 mode,
                 {S(0x3000, 0), P(20), S(0x3002, 0), B(0xF200, 1), B(0xFA00, 1), B(0xF400, 2), B(0xF600, 2)}});
  if (late) rows.push_back(B(0xEE00, 1));
  return rows;
}
// The start: the board's white balance and matrix (the ISP hook) first.
Rows StartRows(const Rows& mode, bool newer = true, bool late = true) {
  return Join<Row>({{B(0xFC00, 1), B(0xF800, 1)}, InitRows(mode, newer, late)});
}

// Speed levels from 0, and the line each writes first.
Camera Lines(uint16_t product, int64_t res, int64_t format, std::initializer_list<uint16_t> lines) {
  return SpeedLines(product, res, format, 0x3034, lines);
}
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {
         StartUp(kUsb3, StartRows(FullMode()), 0),
         StartUp(kUsb3, StartRows(BinnedMode()), 1),
         OnBoard(kOlder, StartUp(kUsb3, StartRows(FullMode(false), false), 0)),
         OnBoard(kOlder, StartUp(kUsb3, StartRows(BinnedMode(false), false), 1)),
         // Below 0x0201 and from 0x1000 on no 0xEE00.
         OnBoard(kOldest, StartUp(kUsb3, StartRows(FullMode(false), false, false), 0)),
         OnBoard(kBeyond, StartUp(kUsb3, StartRows(FullMode(), true, false), 0)),
     }},
    {kSuite,
     "Exposure",
     {{kUsb3,
       Started(),
       {
           {"10 ms", {ExpoTime(10000)}, kExposureFull10ms},
           // No line counts as one: SHS 2249.
           {"0 us", {ExpoTime(0)}, Exposure(2249, 2250, 752)},
           // 28119 us: (1687140 + 376) / 752 = 2244 lines, below 2250 - 5:
           // SHS 6.
           {"2244 lines", {ExpoTime(28119)}, Exposure(6, 2250, 752)},
           // 28132 us: 2245 lines: VMAX 2250, SHS 5.
           {"2245 lines", {ExpoTime(28132)}, Exposure(5, 2250, 752)},
           // 13142071 us: 1048569 lines, one short of 0xFFFFA: VMAX 1048574.
           {"below halving", {ExpoTime(13142071)}, Exposure(5, 1048574, 752)},
           // 13142072 us: 1048570 = 0xFFFFA lines, halved to 524285 at the
           // line 1504: VMAX 524290.
           {"halved once", {ExpoTime(13142072)}, Exposure(5, 524290, 1504)},
           // 15 s: 1196808 lines, halved to 598404: VMAX 598409.
           {"15 s", {ExpoTime(15000000)}, Exposure(5, 598409, 1504)},
       }},
      {kUsb3, Started(1), {{"binned 10 ms", {ExpoTime(10000)}, kExposureBinned10ms}}}}},
    {kSuite,
     "Gain",
     {{kUsb3,
       Started(),
       {
           {"100", {ExpoGain(100)}, Gain(0)},
           // 66.67 x 0.1761 = 11.7.
           {"150", {ExpoGain(150)}, Gain(11)},
           {"1000", {ExpoGain(1000)}, Gain(66)},
           // 66.67 x 1.699 = 113.3.
           {"5000", {ExpoGain(5000)}, Gain(113)},
       }}}},
    {kSuite,
     "Speed",
     {
         Lines(kUsb3, 0, k8, {1504, 1012, 752}),
         Lines(kUsb3, 0, k12, {3008, 2024, 1504}),
         // Binned, the fast link takes the same lines at either depth.
         Lines(kUsb3, 1, k8, {880, 588, 440}),
         Lines(kUsb3, 1, k12, {880, 588, 440}),
         Lines(kUsb2, 0, k8, {15040, 10120, 7520}),
         // The slow link doubles every value at high bit depth.
         Lines(kUsb2, 0, k12, {30080, 20240, 15040}),
         Lines(kUsb2, 1, k8, {3520, 2352, 1760}),
         Lines(kUsb2, 1, k12, {7040, 4704, 3520}),
         // The model's whole switch: on the newer board the gain again after
         // the line, on the older board the line alone.
         SpeedWrites(kUsb3, 0, k8, 1, Join<Row>({Line(1012), Gain(0)})),
         OnBoard(kOlder, SpeedWrites(kUsb3, 0, k8, 1, Line(1012))),
     }},
    {kSuite,
     "Window",
     {
         WindowWrites(kUsb3, 0, {0, 0, 3840, 2160},
                      Join<Row>({FullWindow(3840, 2160, 0, 0), Speed(752, kExposureFull10ms, true)})),
         // Y = 2 x 48 + 176 = 272, below 276: 0 and 0; F = 2000 + 96 + 416
         // = 2512; V0 = 1090: SHS 292.
         WindowWrites(kUsb3, 0, {24, 48, 1944, 1048},
                      Join<Row>({FullWindow(1920, 1000, 24, 48), Speed(752, Exposure(292, 1090, 752), true)})),
         // Y = 276: 18 and 100; F = 800 + 100 + 416 = 1316; 798 lines beyond
         // V0 - 5 = 485: VMAX 803, SHS 5.
         WindowWrites(kUsb3, 0, {0, 50, 3840, 450},
                      Join<Row>({FullWindow(3840, 400, 0, 50), Speed(752, Exposure(5, 803, 752), true)})),
         // Binned: the crop's left x / 4 = 4 on the newer board, (x + 4) / 4
         // = 5 on the older; V0 still 2250.
         WindowWrites(kUsb3, 1, {16, 8, 336, 248},
                      Join<Row>({BinnedWindow(320, 240, 16, 8), Speed(440, kExposureBinned10ms, true)})),
         OnBoard(kOlder, WindowWrites(kUsb3, 1, {16, 8, 336, 248},
                                      Join<Row>({BinnedWindow(320, 240, 16, 8, false),
                                                 Speed(440, kExposureBinned10ms, false)}))),
     }},
    {kSuite,
     "BlackLevel",
     {{kUsb3,
       Started(),
       {
           // 8-bit output: four times the level, 64 = 0x40.
           {"16", {BlackLevel(16)}, {S(0x3302, 0x40), S(0x3303, 0)}},
           // 400 = 0x190.
           {"100", {BlackLevel(100)}, {S(0x3302, 0x90), S(0x3303, 1)}},
       }},
      {kUsb3,
       {Open(), Option(NX_OPTION_PIXEL_FORMAT, k12), Start()},
       // High bit depth: a quarter of the level, 256 -> 64, 1000 -> 250.
       {{"256", {BlackLevel(256)}, {S(0x3302, 0x40), S(0x3303, 0)}},
        {"1000", {BlackLevel(1000)}, {S(0x3302, 0xFA), S(0x3303, 0)}}}}}},
    {kSuite,
     "Still",
     {// The newer board starts the sensor again, then the gain.
      {kUsb3,
       Started(),
       {{"to binned", {StillResolution(1, 1, 0)}, Join<Row>({InitRows(BinnedMode(), true, true), Gain(0)})},
        {"back to the full frame",
         {StillResolution(1, 0, 0)},
         Join<Row>({InitRows(FullMode(), true, true), Gain(0)})}}},
      // The older board passes through standby.
      OnBoard(kOlder,
              {kUsb3,
               Started(),
               {{"to binned", {StillResolution(1, 1, 0)}, Join<Row>({kIntoStandby, BinnedMode(false), kOutOfStandby})},
                {"back to the full frame",
                 {StillResolution(1, 0, 0)},
                 Join<Row>({kIntoStandby, FullMode(false), kOutOfStandby})}}})}},
    {kSuite, "Stop", {StopWrites(kUsb3, kIntoStandby)}},
    {kSuite, "Temperature", BoardThermometer(kUsb3)},
});

// Columns in 24s, rows in 4s; in full at least 312 x 372, grown away from
// the nearer edge; binned the aligned rectangle alone.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 3840, 2160}},
                                    {kUsb3, 0, {3, 5, 101, 37}, {0, 4, 312, 376}},
                                    // A region 100 rows high grows to 372.
                                    {kUsb3, 0, {480, 1000, 960, 1100}, {480, 1000, 960, 1372}},
                                    {kUsb3, 0, {3700, 2000, 3800, 2150}, {3504, 1780, 3816, 2152}},
                                    {kUsb3, 1, {3, 5, 101, 37}, {0, 4, 120, 40}},
                                    {kUsb3, 1, {0, 0, 0, 0}, {0, 0, 0, 0}}}}});

}  // namespace mtr3ispm08290kpc_writes_test
}  // namespace vantrel::test::cases
