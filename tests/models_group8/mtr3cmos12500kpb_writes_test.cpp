// MTR3CMOS12500KPB's writes read from its documentation, apart from the
// model's code: on the USB 3 row, 8-bit samples at speed 2 (line 680 clocks
// of 74.25 MHz in full, 286 binned), the default exposure of 10 ms, unless a
// case says otherwise. The sensor's registers go through the board's I2C
// master one at a time ('S'), the board's own as 'B'; exposure, gain and
// line are held by 0x3001. Of the start's 128 set-up pairs only seven are
// known: nothing is sent for the others.
#include "support/i2c_rows.h"

namespace vantrel::test::cases {
namespace mtr3cmos12500kpb_writes_test {

constexpr uint16_t kUsb3 = 0x14CA, kUsb2 = 0x14CB;
const char kSuite[] = "Mtr3cmos12500kpbWrites";
// What a request the board fails returns.
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001F);

using namespace i2c;

Rows Exposure(uint32_t shs, uint32_t vmax, uint32_t line) { return i2c::Exposure(0x3028, 0x302C, shs, vmax, line); }
Rows Gain(uint16_t code) { return i2c::Gain(0x3070, code); }
Rows Line(uint16_t line) { return i2c::Line(0x302C, line); }

// In full the sensor's window, then the board's crop w / 4, h, 4, 34;
// binned the crop alone.
Rows FullWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  return Join<Row>({Window48(w, h, x, y), Crop(w, h, 4, 34)});
}
Rows BinnedWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) { return BinnedCrop(w, h, x, y); }

// 10 ms at 680: trunc(1091.9 + 0.5) = 1092 lines; V0 = 3536 + 404 = 3940,
// SHS 2848.
const Rows kExposureFull10ms = Exposure(2848, 3940, 680);
// Binned at 286: 2596 lines of the fixed 3940: SHS 1344.
const Rows kExposureBinned10ms = Exposure(1344, 3940, 286);

// The readouts: the readout switch 0x2000, the mode's rows, the whole
// window, the speed again (line, exposure).
const Rows kFullMode = Join<Row>({{B(0x2000, 0), S(0x3040, 0x03), S(0x3018, 0x04), S(0x301B, 0x00), S(0x3022, 0x01),
                                   S(0x3023, 0x01), S(0x30A6, 0x0F), S(0x355A, 0x10)},
                                  FullWindow(3536, 3536, 0, 0),
                                  Line(680),
                                  kExposureFull10ms});
const Rows kBinnedMode = Join<Row>({{B(0x2000, 1), S(0x3018, 0x00), S(0x301B, 0x01), S(0x3022, 0x00), S(0x3023, 0x01),
                                     S(0x3040, 0x03), S(0x30A6, 0x0F), S(0x355A, 0x00)},
                                    BinnedWindow(1768, 1768, 0, 0),
                                    Line(286),
                                    kExposureBinned10ms});

// The board's white balance and matrix (the ISP hook), 100 ms, the readout
// switch, 10 ms, 0x3014 and 0x3015, 10 ms, the set-up's known pairs, the
// depth, 0x3020 and the black level's registers, the readout, the release,
// the board ISP (on, gamma, Bayer phase 4, demosaic method 1), 0xEE00.
Rows StartRows(const Rows& mode) {
  return Join<Row>(
      {{B(0xFC00, 1), B(0xF800, 1), P(100), B(0x2000, 0), P(10), S(0x3014, 0x00), S(0x3015, 0x03), P(10),
        S(0x3460, 0x22), S(0x3A76, 0xB5), S(0x3A77, 0x00), S(0x3A78, 0x03), S(0x4604, 0x04), S(0x4608, 0x22),
        S(0x4E3C, 0x07), B(0x0200, 0), S(0x3020, 0x01), S(0x30DC, 0x03), S(0x30DD, 0x40)},
       mode,
       {S(0x3000, 0), P(20), S(0x3002, 0), B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4), B(0xF600, 1), B(0xEE00, 1)}});
}
const Rows kStandbyOn = {S(0x3002, 1), S(0x3000, 1), P(20)};
const Rows kRestart = {P(25), S(0x3000, 0), P(20), S(0x3002, 0)};

Camera Lines(uint16_t product, int64_t res, int64_t format, std::initializer_list<uint16_t> lines) {
  return SpeedLines(product, res, format, 0x302C, lines, Match::Whole);
}
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;

const bool kAdded = AddCases({
    {kSuite, "StartUp", {StartUp(kUsb3, StartRows(kFullMode), 0), StartUp(kUsb3, StartRows(kBinnedMode), 1)}},
    {kSuite,
     "FailedStartUp",
     {// A failing 0x3015 ends the start-up with its result.
      {kUsb3,
       {Open(), Size(0)},
       {{"wake", {FailWrites(0x3015, 1), Returns(kFailed, Start(0))}, {B(0x2000, 0), S(0x3014, 0)}, Match::Ending}}},
      // So does a failing 0x2000 before it: nothing is written to the sensor.
      {kUsb3,
       {Open(), Size(0)},
       {{"readout switch", {FailWrites(0x2000, 1), Returns(kFailed, Start(0))}, {B(0xF800, 1)}, Match::Ending}}}}},
    {kSuite,
     "Exposure",
     {{kUsb3,
       Started(),
       {
           {"10 ms", {ExpoTime(10000)}, kExposureFull10ms},
           // No line is one: SHS 3939.
           {"0 us", {ExpoTime(0)}, Exposure(3939, 3940, 680)},
           // 36020 us: 3933 lines, below 3940 - 6: SHS 7.
           {"3933 lines", {ExpoTime(36020)}, Exposure(7, 3940, 680)},
           // 36030 us: 3934 lines: VMAX 3934 + 6, SHS 8.
           {"3934 lines", {ExpoTime(36030)}, Exposure(8, 3940, 680)},
           // 9603043 us: 1048568 lines, one short of halving: VMAX 1048574.
           {"below halving", {ExpoTime(9603043)}, Exposure(8, 1048574, 680)},
           // 9603052 us: 0xFFFF9 lines, halved to 524284 at the line 1360.
           {"halved once", {ExpoTime(9603052)}, Exposure(8, 524290, 1360)},
           // 15 s: 1637868 lines, halved to 818934 at 1360.
           {"15 s", {ExpoTime(15000000)}, Exposure(8, 818940, 1360)},
           // The line kept is still 680.
           {"10 ms again", {ExpoTime(10000)}, kExposureFull10ms},
       }},
      {kUsb3,
       Started(1),
       {
           {"binned 10 ms", {ExpoTime(10000)}, kExposureBinned10ms},
           // 15 s at 286: 3894231 lines, halved twice to 973557 at 1144.
           {"binned 15 s", {ExpoTime(15000000)}, Exposure(8, 973563, 1144)},
       }}}},
    {kSuite,
     "Gain",
     {{kUsb3,
       Started(),
       {
           // trunc(66.67 x log10(g / 100)), whatever the conversion gain.
           {"100", {ExpoGain(100)}, Gain(0)},
           {"1000", {ExpoGain(1000)}, Gain(66)},
           {"5000", {ExpoGain(5000)}, Gain(113)},
           // The conversion gain: 0x3030 alone, 1 for any non-zero mode.
           {"LCG", {ConversionGain(0)}, {S(0x3030, 0)}},
           {"HDR", {ConversionGain(2)}, {S(0x3030, 1)}},
           {"LCG 5000", {ExpoGain(5000)}, Gain(113)},
       }}}},
    {kSuite,
     "Speed",
     {
         // Level 3 (beyond the table) is 500, doubled only on the slow link
         // at high bit depth.
         Lines(kUsb3, 0, k8, {1360, 904, 680, 500}),
         Lines(kUsb3, 0, k12, {2720, 1808, 1360, 500}),
         Lines(kUsb3, 1, k8, {572, 380, 286, 500}),
         Lines(kUsb3, 1, k12, {700, 466, 350, 500}),
         Lines(kUsb2, 0, k8, {13600, 9040, 6800, 500}),
         Lines(kUsb2, 0, k12, {27200, 18080, 13600, 1000}),
         Lines(kUsb2, 1, k8, {5720, 3800, 2860, 500}),
         Lines(kUsb2, 1, k12, {11440, 7600, 5720, 1000}),
         // The line's four writes all go out; the last one's result counts.
         {kUsb3,
          Started(),
          {{"a failing low byte",
            {FailWrites(0x302C, 1), SetSpeed(0)},
            {S(0x3001, 1), S(0x302D, 0x05), S(0x3001, 0)}}}},
     }},
    {kSuite,
     "Window",
     {
         // 1008 x 1000 at the left edge: mirrored, the sensor's x = 3536 -
         // 1008 = 2528; V0 = 1000 + 404: 1092 lines, SHS 312.
         WindowWrites(kUsb3, 0, {0, 0, 1008, 1000},
                      Join<Row>({FullWindow(1008, 1000, 2528, 0), Line(680), Exposure(312, 1404, 680)})),
         // Binned: the crop at the region's own left and top.
         WindowWrites(kUsb3, 1, {16, 8, 336, 380},
                      Join<Row>({BinnedWindow(320, 372, 16, 8), Line(286), kExposureBinned10ms})),
     }},
    {kSuite,
     "Still",
     {{kUsb3,
       Started(),
       {{"to binned", {StillResolution(1, 1, 0)}, Join<Row>({kStandbyOn, kBinnedMode, kRestart})},
        {"back to the full frame", {StillResolution(1, 0, 0)}, Join<Row>({kStandbyOn, kFullMode, kRestart})}}}}},
    {kSuite, "Stop", {StopWrites(kUsb3, {S(0x3002, 1), S(0x3000, 1)})}},
});

// Rows in 4s; columns in 16s in full, 4s binned; at least 312 x 372, grown
// away from the nearer edge.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 3536, 3536}},
                                    {kUsb3, 0, {100, 0, 300, 0}, {96, 0, 408, 372}},
                                    {kUsb3, 0, {3500, 3500, 3536, 3536}, {3224, 3164, 3536, 3536}},
                                    {kUsb3, 1, {3, 5, 101, 37}, {0, 4, 312, 376}},
                                    {kUsb3, 1, {0, 0, 0, 0}, {0, 0, 1768, 1768}}}}});

}  // namespace mtr3cmos12500kpb_writes_test
}  // namespace vantrel::test::cases
