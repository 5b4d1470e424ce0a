// MTR3ISPM08290KPE's writes read from its documentation, apart from the
// model's code: on the USB 3 row, 8-bit samples at speed 2, the default
// exposure of 10 ms and gain 100, unless a case says otherwise. The sensor's
// registers go through the board's I2C master one at a time or as sensor
// pair lists ('S', 'L' at each list's end), the board's own one at a time
// ('B') or as board pair lists ('D', then 'L'). The line counts clocks of
// 74.25 MHz: trunc(width x 742500000 / (bandwidth x 8640000)) in full,
// 4320000 binned, at least the level's least line. The start's 356 set-up
// pairs are not known: no list is sent in their place.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace mtr3ispm08290kpe_writes_test {

constexpr uint16_t kUsb3 = 0x13A9, kUsb2 = 0x13AA;
const char kSuite[] = "Mtr3ispm08290kpeWrites";
constexpr Reader kReader = Reader::SonyListsAndPairs;

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value)}; }
constexpr Row D(uint16_t reg, uint32_t value) { return {'D', reg, static_cast<uint16_t>(value)}; }
constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row L() { return {'L', 0, 0}; }

// One list, held: SHS in 0x3050-0x3052, VMAX in 0x3028-0x302A, the line in
// 0x302C/0x302D.
Rows Exposure(uint32_t shs, uint32_t vmax, uint32_t line) {
  return {S(0x3001, 1),
          S(0x3050, shs & 0xFF),
          S(0x3051, shs >> 8 & 0xFF),
          S(0x3052, shs >> 16 & 0x0F),
          S(0x3028, vmax & 0xFF),
          S(0x3029, vmax >> 8 & 0xFF),
          S(0x302A, vmax >> 16 & 0x0F),
          S(0x302C, line & 0xFF),
          S(0x302D, line >> 8 & 0xFF),
          S(0x3001, 0),
          L()};
}
// One list, held: the 0.3 dB code in 0x3070 and three bits of 0x3071.
Rows Gain(uint16_t code) {
  return {S(0x3001, 1), S(0x3070, code & 0xFF), S(0x3071, code >> 8 & 0x07), S(0x3001, 0), L()};
}
Rows Line(uint16_t line) { return {S(0x3001, 1), S(0x302C, line & 0xFF), S(0x302D, line >> 8), S(0x3001, 0), L()}; }

// In full the sensor's window, 48 columns and rows larger, as one list, then
// the board's crop w / 4, h, 4, 34 as one board list.
Rows FullWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  const uint16_t sw = w + 48, sh = h + 48;
  return {S(0x303C, x & 0xFF),
          S(0x303D, x >> 8 & 0x1F),
          S(0x303E, sw & 0xFF),
          S(0x303F, sw >> 8 & 0x1F),
          S(0x3044, y & 0xFF),
          S(0x3045, y >> 8 & 0x1F),
          S(0x3046, sh & 0xFF),
          S(0x3047, sh >> 8 & 0x1F),
          L(),
          D(0xA200, w / 4),
          D(0xA400, h),
          D(0xA600, 4),
          D(0xA800, 34),
          L()};
}
// Binned the board's crop alone: w / 4, h, (x + 4) / 4, y + 18.
Rows BinnedWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  return {D(0xA200, w / 4), D(0xA400, h), D(0xA600, (x + 4) / 4), D(0xA800, y + 18), L()};
}

// Speed 2 in full: 3840 x 742500000 / (300 x 8640000) = 1100; 10 ms:
// trunc(675.0 + 0.5) = 675 lines, V0 = 2160 + 90 = 2250, SHS 1575.
const Rows kExposureFull10ms = Exposure(1575, 2250, 1100);
// Binned: 1920 x 742500000 / (400 x 4320000) = 825.0, above 746; 10 ms:
// 900 lines of the fixed 2250, SHS 1350.
const Rows kExposureBinned10ms = Exposure(1350, 2250, 825);

// The readout switch 0x2000 alone, the mode's list, the whole window, the
// speed again (line, exposure).
const Rows kFullMode = Join<Row>({{B(0x2000, 0), S(0x3040, 0x03), S(0x3018, 0x04), S(0x301B, 0x00), S(0x3022, 0x01),
                                   S(0x3023, 0x01), S(0x30A6, 0x00), S(0x355A, 0x64), L()},
                                  FullWindow(3840, 2160, 0, 0),
                                  Line(1100),
                                  kExposureFull10ms});
// Binned 0x3018 is not written.
const Rows kBinnedMode = Join<Row>({{B(0x2000, 1), S(0x301B, 0x01), S(0x3022, 0x00), S(0x3023, 0x01), S(0x3040, 0x03),
                                     S(0x30A6, 0x00), S(0x355A, 0x64), L()},
                                    BinnedWindow(1920, 1080, 0, 0),
                                    Line(825),
                                    kExposureBinned10ms});

// The board's white balance and matrix (the ISP hook), 100 ms, 0x3014 and
// 0x3015, (the unknown set-up), the depth, the list of 0x3020 = `run` and
// the black level's 0x30DC/0x30DD, the readout, the release, the board ISP
// (on, gamma, Bayer phase 4, demosaic method 4), 0xEE00.
Rows StartRows(const Rows& mode, uint16_t run = 1) {
  return Join<Row>(
      {{B(0xFC00, 1), B(0xF800, 1), P(100), S(0x3014, 0x00), S(0x3015, 0x03), B(0x0200, 0), S(0x3020, run),
        S(0x30DC, 0), S(0x30DD, 0), L()},
       mode,
       {S(0x3000, 0), P(20), S(0x3002, 0), B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4), B(0xF600, 4), B(0xEE00, 1)}});
}
const Rows kStandbyOn = {S(0x3002, 1), S(0x3000, 1), P(20)};
const Rows kStandbyOff = {P(25), S(0x3000, 0), P(20), S(0x3002, 0)};

// Speed levels 0 to 4 on a camera of `product` started at `res` with
// `format`, and the line each writes.
Camera Lines(uint16_t product, int64_t res, int64_t format, std::initializer_list<uint16_t> lines) {
  Camera c{product, {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)}, {}, kReader};
  int64_t level = 0;
  for (const uint16_t line : lines) c.checks.push_back({"level", {SetSpeed(level++)}, Line(line)});
  return c;
}
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;

Camera On(uint16_t product, std::vector<Step> setup, std::vector<Check> checks) {
  return {product, std::move(setup), std::move(checks), kReader};
}
Camera StartedAt(int64_t res, Rows rows) {
  Camera c = StartUp(kUsb3, std::move(rows), res);
  c.reader = kReader;
  return c;
}

const bool kAdded = AddCases({
    {kSuite, "StartUp", {StartedAt(0, StartRows(kFullMode)), StartedAt(1, StartRows(kBinnedMode))}},
    {kSuite,
     "Exposure",
     {On(kUsb3, Started(),
         {
             {"10 ms", {ExpoTime(10000)}, kExposureFull10ms},
             // No line is two: SHS 2248.
             {"0 us", {ExpoTime(0)}, Exposure(2248, 2250, 1100)},
             // 33230 us: 2243 lines, below 2250 - 6: SHS 7.
             {"2243 lines", {ExpoTime(33230)}, Exposure(7, 2250, 1100)},
             // 33245 us: 2244 lines: VMAX 2244 + 6, SHS 6.
             {"2244 lines", {ExpoTime(33245)}, Exposure(6, 2250, 1100)},
             // 15 s: 1012500 lines, below 0xFFFF9: VMAX 1012506.
             {"15 s", {ExpoTime(15000000)}, Exposure(6, 1012506, 1100)},
         }),
      // At speed 4 (3840 x 742500000 / (450 x 8640000) = 733) the longest
      // exposures reach 0xFFFF9 lines.
      On(kUsb3, Join<Step>({Started(), {SetSpeed(4)}}),
         {
             // 10351515 us: 1048568 lines, one short: VMAX 1048574.
             {"below halving", {ExpoTime(10351515)}, Exposure(6, 1048574, 733)},
             // 10351525 us: 0xFFFF9 lines, halved to 524284 at the line
             // 1466: VMAX 524290.
             {"halved once", {ExpoTime(10351525)}, Exposure(6, 524290, 1466)},
             // 15 s: 1519441 lines, halved to 759720 at 1466.
             {"15 s", {ExpoTime(15000000)}, Exposure(6, 759726, 1466)},
         }),
      On(kUsb3, Started(1), {{"binned 10 ms", {ExpoTime(10000)}, kExposureBinned10ms}})}},
    {kSuite,
     "Gain",
     {On(kUsb3, Started(),
         {
             // trunc(66.67 x log10(g / 100)), whatever the conversion gain.
             {"HCG 100", {ExpoGain(100)}, Gain(0)},
             {"HCG 1000", {ExpoGain(1000)}, Gain(66)},
             {"HCG 5000", {ExpoGain(5000)}, Gain(113)},
             // The switch writes 0x3030, then the pipeline's gain again
             // (100: code 0).
             {"to LCG", {Option(NX_OPTION_CG, 0)}, Join<Row>({{S(0x3030, 0)}, Gain(0)}), Match::Within},
             {"LCG 5000", {ExpoGain(5000)}, Gain(113)},
             {"LCG 1000", {ExpoGain(1000)}, Gain(66)},
         })}},
    {kSuite,
     "Speed",
     {
         // Full width 3840 and D 8640000: 330000 / bandwidth. The fast link's
         // figures 100, 200, 300, 400, 450 (half at high bit depth); the
         // slow link's 20, 20, 30, 40, 45 (10, 10, 15, 20, 22).
         Lines(kUsb3, 0, k8, {3300, 1650, 1100, 825, 733}),
         Lines(kUsb3, 0, k12, {6600, 3300, 2200, 1650, 1466}),
         Lines(kUsb2, 0, k8, {16500, 16500, 11000, 8250, 7333}),
         Lines(kUsb2, 0, k12, {33000, 33000, 22000, 16500, 15000}),
         // Binned width 1920 and D 4320000: 330000 / bandwidth again, the
         // fast link's 200, 300, 400, 450, 600 at either depth; the slow
         // link's 70, 90, 110, 130, 150 (70: 4714.28).
         Lines(kUsb3, 1, k8, {1650, 1100, 825, 733, 550}),
         Lines(kUsb3, 1, k12, {1650, 1100, 825, 733, 550}),
         Lines(kUsb2, 1, k8, {4714, 3666, 3000, 2538, 2200}),
     }},
    {kSuite,
     "Window",
     {
         // The whole frame.
         On(kUsb3, Started(),
            {{"whole",
              {WriteRoi(0, 0, 3840, 2160)},
              Join<Row>({FullWindow(3840, 2160, 0, 0), Line(1100)}),
              Match::Within}}),
         // 256 x 372 at the left edge, mirrored: the sensor's x = 3584. At
         // speed 4, 256 x 742500000 / (450 x 8640000) = 48, below the least
         // line 534; 10 ms: 1390 lines past V0 = 372 + 90: VMAX 1396.
         On(kUsb3, Join<Step>({Started(), {Speed(4)}}),
            {{"narrow",
              {WriteRoi(0, 0, 256, 372)},
              Join<Row>({FullWindow(256, 372, 3584, 0), Line(534), Exposure(6, 1396, 534)}),
              Match::Within}}),
         // Binned: the crop at the region's own left and top; 320 columns
         // at speed 2: 320 x 742500000 / (400 x 4320000) = 137, below 746.
         On(kUsb3, Started(1),
            {{"binned",
              {WriteRoi(16, 8, 336, 248)},
              Join<Row>({BinnedWindow(320, 240, 16, 8), Line(746)}),
              Match::Within}}),
     }},
    {kSuite,
     "BlackLevel",
     {On(kUsb3, Started(),
         {
             // 8-bit output: four times the level, its bits 8 and 9 in 0x30DD.
             {"16", {BlackLevel(16)}, {S(0x30DC, 0x40), S(0x30DD, 0)}},
             {"100", {BlackLevel(100)}, {S(0x30DC, 0x90), S(0x30DD, 1)}},
         })}},
    {kSuite,
     "Still",
     {On(kUsb3, Started(),
         {{"to binned", {StillResolution(1, 1, 0)}, Join<Row>({kStandbyOn, kBinnedMode, kStandbyOff})},
          {"back to the full frame", {StillResolution(1, 0, 0)}, Join<Row>({kStandbyOn, kFullMode, kStandbyOff})}})}},
    {kSuite, "Stop", {StopWrites(kUsb3, {S(0x3002, 1), S(0x3000, 1)}, kReader)}},
});

// The second board: its start clears 0x3020; everything else as the first
// board's. The reset: 0x3002 then 0x3000 to 1, 10 ms, cleared in the reverse
// order.
constexpr uint16_t kSecondUsb3 = 0x14A9;
const char kSecondSuite[] = "Mtr3ispm08290kpeR2Writes";
const Step kReset = Option(NX_OPTION_RESET_SENSOR, 1);
// What a request the board fails returns.
constexpr HRESULT kTimeout = static_cast<HRESULT>(0x8007001F);
constexpr HRESULT kNotImplemented = static_cast<HRESULT>(0x80004001);

const bool kSecondAdded = AddCases({
    {kSecondSuite,
     "StartUp",
     {On(kSecondUsb3, {Open(), Size(0)}, {{"start-up", {Start(0)}, StartRows(kFullMode, 0), Match::FromFirst}}),
      On(kSecondUsb3, {Open(), Size(1)}, {{"start-up", {Start(1)}, StartRows(kBinnedMode, 0), Match::FromFirst}})}},
    {kSecondSuite,
     "Reset",
     {On(kSecondUsb3, Started(),
         {{"reset", {kReset}, {S(0x3002, 1), S(0x3000, 1), P(10), S(0x3000, 0), S(0x3002, 0)}}}),
      // A failing first write ends the reset with its result: the standby
      // register is not touched.
      On(kSecondUsb3, Join<Step>({Started(), {FailWrites(0x3002, 1)}}),
         {{"first write fails", {Returns(kTimeout, kReset)}, {}}}),
      // A failing second write: the first stands, nothing follows.
      On(kSecondUsb3, Join<Step>({Started(), {FailWrites(0x3000, 1)}}),
         {{"standby fails", {Returns(kTimeout, kReset)}, {S(0x3002, 1)}}}),
      // The first board has no reset.
      On(kUsb3, Started(), {{"first board", {Returns(kNotImplemented, kReset)}, {}}})}},
});

}  // namespace mtr3ispm08290kpe_writes_test
}  // namespace vantrel::test::cases
