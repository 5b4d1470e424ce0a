// MTR3ISPM08290KPA's writes read from its documentation, apart from the
// model's code: on the USB 3 row, 8-bit samples at speed 2 (line 1100
// clocks of 74.25 MHz in full, 826 binned), the default exposure of 10 ms
// and the high conversion gain, unless a case says otherwise. The sensor's
// registers go through the board's I2C master ('S'), the board's own as 'B';
// the sensor's grouped writes are held by 0x3001. The 216 rows of the
// start's set-up are not known: nothing is sent in their place.
#include "support/i2c_rows.h"

namespace vantrel::test::cases {
namespace mtr3ispm08290kpa_writes_test {

constexpr uint16_t kUsb3 = 0x1388, kUsb2 = 0x1389;
const char kSuite[] = "Mtr3ispm08290kpaWrites";

using namespace i2c;

Rows Exposure(uint32_t shs, uint32_t vmax, uint32_t line) { return i2c::Exposure(0x3028, 0x302C, shs, vmax, line); }
// The 11-bit code in 0.3 dB.
Rows Gain(uint16_t code) { return i2c::Gain(0x306C, code); }
Rows Line(uint16_t line) { return i2c::Line(0x302C, line); }

// In full the sensor's window, then the board's crop w / 4, h, 11, 34;
// binned the crop alone.
Rows FullWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  return Join<Row>({Window48(w, h, x, y), Crop(w, h, 11, 34)});
}
Rows BinnedWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) { return BinnedCrop(w, h, x, y); }

// 10 ms at 1100: trunc(675.0 + 0.5) = 675 lines; V0 = 2160 + 90 = 2250,
// SHS = 2250 - 675 = 1575.
const Rows kExposureFull10ms = Exposure(1575, 2250, 1100);
// Binned at 826: trunc(898.9 + 0.5) = 899 lines of the fixed 2250: SHS 1351.
const Rows kExposureBinned10ms = Exposure(1351, 2250, 826);

// The readouts: the readout switch 0x2000, the mode table, the whole
// window, the speed again (line, exposure).
const Rows kFullMode = Join<Row>({{B(0x2000, 0),    S(0x3018, 0x14), S(0x301B, 0x00), S(0x3022, 0x02), S(0x3023, 0x01),
                                   S(0x3040, 0x03), S(0x30A4, 0xAA), S(0x30A6, 0x00), S(0x30D5, 0x04), S(0x3930, 0x0C),
                                   S(0x3931, 0x01), S(0x3A4C, 0x39), S(0x3A4D, 0x01), S(0x3A4E, 0x14), S(0x3A50, 0x48),
                                   S(0x3A51, 0x01), S(0x3E10, 0x10), S(0x4231, 0x08), S(0x493C, 0x23), S(0x4940, 0x23)},
                                  FullWindow(3840, 2160, 0, 0),
                                  Line(1100),
                                  kExposureFull10ms});
const Rows kBinnedMode =
    Join<Row>({{B(0x2000, 1),    S(0x3018, 0x10), S(0x301B, 0x01), S(0x3022, 0x00), S(0x3023, 0x01),
                S(0x3040, 0x03), S(0x30A4, 0xAA), S(0x30A6, 0x00), S(0x30D5, 0x02), S(0x3930, 0x66),
                S(0x3931, 0x00), S(0x3A4C, 0x39), S(0x3A4D, 0x01), S(0x3A4E, 0x14), S(0x3A50, 0x48),
                S(0x3A51, 0x01), S(0x3E10, 0x10), S(0x4231, 0x18), S(0x493C, 0x23), S(0x4940, 0x23)},
               BinnedWindow(1920, 1080, 0, 0),
               Line(826),
               kExposureBinned10ms});

// The board's white balance and matrix (the ISP hook), 100 ms, 0x3014 and
// 0x3015, (the unknown set-up), the depth, 0x3020, the readout, the
// release, the board ISP (on, gamma, Bayer phase 4, demosaic method 4),
// 0xEE00.
Rows StartRows(const Rows& mode) {
  return Join<Row>(
      {{B(0xFC00, 1), B(0xF800, 1), P(100), S(0x3014, 0x00), S(0x3015, 0x03), B(0x0200, 0), S(0x3020, 0x01)},
       mode,
       {S(0x3000, 0), P(20), S(0x3002, 0), B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4), B(0xF600, 4), B(0xEE00, 1)}});
}
const Rows kStandbyOn = {S(0x3002, 1), S(0x3000, 1), P(20)};
const Rows kStandbyOff = {P(25), S(0x3000, 0), P(20), S(0x3002, 0)};

Camera Lines(uint16_t product, int64_t res, int64_t format, std::initializer_list<uint16_t> lines) {
  return SpeedLines(product, res, format, 0x302C, lines, Match::Whole);
}
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;

const bool kAdded = AddCases({
    {kSuite, "StartUpFull", {StartUp(kUsb3, StartRows(kFullMode), 0)}},
    {kSuite, "StartUpBinned", {StartUp(kUsb3, StartRows(kBinnedMode), 1)}},
    {kSuite,
     "Exposure",
     {{kUsb3,
       Started(),
       {
           {"10 ms", {ExpoTime(10000)}, kExposureFull10ms},
           // No line, and one line (15 us: 1.01 + 0.5), are two: SHS 2248.
           {"0 us", {ExpoTime(0)}, Exposure(2248, 2250, 1100)},
           {"15 us", {ExpoTime(15)}, Exposure(2248, 2250, 1100)},
           // 33200 us: 2241 lines, below 2250 - 8: SHS 9.
           {"2241 lines", {ExpoTime(33200)}, Exposure(9, 2250, 1100)},
           // 33215 us: 2242 lines: VMAX 2242 + 8, SHS 8.
           {"2242 lines", {ExpoTime(33215)}, Exposure(8, 2250, 1100)},
           // 15 s: 1012500 lines, below 0xFFFF7: VMAX 1012508 = 0xF731C.
           {"15 s", {ExpoTime(15000000)}, Exposure(8, 1012508, 1100)},
       }},
      // At speed 4 (line 730) the longest exposures reach 0xFFFF7 lines.
      {kUsb3,
       Join<Step>({Started(), {SetSpeed(4)}}),
       {
           // 10309134 us: 1048566 lines, one short: VMAX 1048574.
           {"below halving", {ExpoTime(10309134)}, Exposure(8, 1048574, 730)},
           // 10309143 us: 1048567 = 0xFFFF7 lines, halved to 524283 at the
           // line 1460: VMAX 524291.
           {"halved once", {ExpoTime(10309143)}, Exposure(8, 524291, 1460)},
           // 15 s: 1525685 lines, halved to 762842 at 1460: VMAX 762850.
           {"15 s", {ExpoTime(15000000)}, Exposure(8, 762850, 1460)},
       }},
      {kUsb3, Started(1), {{"binned 10 ms", {ExpoTime(10000)}, kExposureBinned10ms}}}}},
    {kSuite,
     "Gain",
     {{kUsb3,
       Started(),
       {
           // In the high conversion gain the gain is scaled by 1.67 first:
           // trunc(66.67 x log10(1.67)) = 14.
           {"HCG 100", {ExpoGain(100)}, Gain(14)},
           // trunc(66.67 x log10(16.7)) = 81.
           {"HCG 1000", {ExpoGain(1000)}, Gain(81)},
           // trunc(66.67 x log10(83.5)) = 128 = 0x80.
           {"HCG 5000", {ExpoGain(5000)}, Gain(128)},
           // The low conversion gain: the register, then the gain again
           // unscaled (the pipeline's 100: code 0).
           {"to LCG", {Option(NX_OPTION_CG, 0)}, Join<Row>({{S(0x3030, 0)}, Gain(0)}), Match::Within},
           // trunc(66.67 x log10(10)) = 66.
           {"LCG 1000", {ExpoGain(1000)}, Gain(66)},
           {"to HCG", {Option(NX_OPTION_CG, 1)}, Join<Row>({{S(0x3030, 1)}, Gain(14)}), Match::Within},
       }},
      // Any non-zero mode is high; before the start the gain applied again
      // reaches no register.
      {kUsb3, {Open()}, {{"before the start", {ConversionGain(2)}, {S(0x3030, 1)}}}}}},
    {kSuite,
     "Speed",
     {
         Lines(kUsb3, 0, k8, {3280, 1640, 1100, 820, 730}),
         Lines(kUsb3, 0, k12, {6560, 3280, 2200, 1640, 1460}),
         // Binned, the fast link takes the same lines at either depth.
         Lines(kUsb3, 1, k8, {1652, 1092, 826, 650, 546}),
         Lines(kUsb3, 1, k12, {1652, 1092, 826, 650, 546}),
         Lines(kUsb2, 0, k8, {32800, 16400, 11000, 8200, 7300}),
         // The slow link doubles every value at high bit depth; level 0's
         // 65600 does not fit the sensor's 16-bit line and is held at 65535.
         Lines(kUsb2, 0, k12, {65535, 32800, 22000, 16400, 14600}),
         Lines(kUsb2, 1, k8, {14824, 7412, 3706, 2470, 2174}),
         Lines(kUsb2, 1, k12, {29648, 14824, 7412, 4940, 4348}),
     }},
    {kSuite,
     "Window",
     {
         // The whole frame: the sensor's x = 3840 - 3840 = 0.
         WindowWrites(kUsb3, 0, {0, 0, 3840, 2160},
                      Join<Row>({FullWindow(3840, 2160, 0, 0), Line(1100), kExposureFull10ms})),
         // 1008 x 2160 at the left edge: mirrored, the sensor's x = 3840 -
         // 1008 = 2832.
         WindowWrites(kUsb3, 0, {0, 0, 1008, 2160},
                      Join<Row>({FullWindow(1008, 2160, 2832, 0), Line(1100), kExposureFull10ms})),
         // Binned: the crop at the region's own left and top.
         WindowWrites(kUsb3, 1, {16, 8, 336, 248},
                      Join<Row>({BinnedWindow(320, 240, 16, 8), Line(826), kExposureBinned10ms})),
     }},
    {kSuite,
     "BlackLevel",
     {{kUsb3,
       Started(),
       {
           // 8-bit output: four times the level, its bits 8 and 9 in 0x30DD.
           {"16", {BlackLevel(16)}, {S(0x30DC, 0x40), S(0x30DD, 0)}},
           {"100", {BlackLevel(100)}, {S(0x30DC, 0x90), S(0x30DD, 1)}},
           // 1200 = 0x4B0: bit 10 is not kept.
           {"300", {BlackLevel(300)}, {S(0x30DC, 0xB0), S(0x30DD, 0)}},
       }},
      {kUsb3,
       {Open(), Option(NX_OPTION_PIXEL_FORMAT, k12), Start()},
       // High bit depth: a quarter of the level, 1000 -> 250.
       {{"1000", {BlackLevel(1000)}, {S(0x30DC, 0xFA), S(0x30DD, 0)}}}}}},
    {kSuite,
     "Still",
     {{kUsb3,
       Started(),
       {{"to binned", {StillResolution(1, 1, 0)}, Join<Row>({kStandbyOn, kBinnedMode, kStandbyOff})},
        {"back to the full frame", {StillResolution(1, 0, 0)}, Join<Row>({kStandbyOn, kFullMode, kStandbyOff})}}}}},
    {kSuite, "Stop", {StopWrites(kUsb3, {S(0x3002, 1), S(0x3000, 1)})}},
    {kSuite, "Temperature", BoardThermometer(kUsb3)},
});

// In full columns in 16s, rows in 4s, at least 256 x 372, grown away from
// the nearer edge; binned columns and rows in 4s alone.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 3840, 2160}},
                                    {kUsb3, 0, {0, 0, 1000, 2160}, {0, 0, 1008, 2160}},
                                    {kUsb3, 0, {3, 5, 101, 37}, {0, 4, 256, 376}},
                                    {kUsb3, 0, {3800, 2100, 3830, 2150}, {3584, 1780, 3840, 2152}},
                                    {kUsb3, 1, {3, 5, 101, 37}, {0, 4, 104, 40}},
                                    {kUsb3, 1, {0, 0, 0, 0}, {0, 0, 0, 0}}}}});

}  // namespace mtr3ispm08290kpa_writes_test
}  // namespace vantrel::test::cases
