// MTR3ISPM06290KPA's writes read from its documentation, apart from the
// model's code: the 3072 x 2048 sensor on the board with a processor, the
// binned mode a sensor readout whose window is the board's crop alone. The
// USB 3 row at speed 2 with 8-bit samples (line 480 clocks of 30.857 MHz
// full, 360 binned), the default exposure of 10 ms, FPGA version word
// 0x0600 and feature byte 56 unless a case says otherwise. Sensor
// registers go through the board's I2C master ('S'), board registers one
// at a time ('B').
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace mtr3ispm06290kpa_writes_test {

constexpr uint16_t kUsb3 = 0x111A, kUsb2 = 0x111B;
const char kSuite[] = "Mtr3ispm06290kpaWrites";

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value)}; }
constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }

// Held: SHS in 0x3034-0x3036; then the board's VMAX, high and low word.
Rows Exposure(uint32_t shs, uint32_t vmax) {
  return {S(0x3007, 1), S(0x3034, shs & 0xFF), S(0x3035, shs >> 8 & 0xFF), S(0x3036, shs >> 16 & 1),
          S(0x3007, 0), B(0x4000, vmax >> 16), B(0x5000, vmax & 0xFFFF)};
}

// The full frame's window: the sensor's from x and from row 4088 - y (the
// feature byte above 49), 16 columns and rows more, then the board's crop
// in units of 8 at 2, 24. Binned, the board's crop alone: (x + 8) / 8 and
// y + 20.
Rows FullWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  const uint16_t top = 4088 - y, sw = w + 16, sh = h + 16;
  return {S(0x31A5, 1),        S(0x31A4, 1),         S(0x319C, x & 0xFF), S(0x319D, x >> 8),    S(0x31A0, top & 0xFF),
          S(0x31A1, top >> 8), S(0x319E, sw & 0xFF), S(0x319F, sw >> 8),  S(0x31A2, sh & 0xFF), S(0x31A3, sh >> 8),
          B(0xA200, w / 8),    B(0xA400, h),         B(0xA600, 2),        B(0xA800, 24)};
}
Rows BinnedWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  return {B(0xA200, w / 8), B(0xA400, h), B(0xA600, (x + 8) / 8), B(0xA800, y + 20)};
}

// 10 ms: trunc(10000 x 30.857 / 480 + 0.5) = 643 lines in the frame of
// 2048 + 80; binned at 360 clocks 857 lines in the frame of 2200.
const Rows kExposureFull = Exposure(2128 - 643, 2128);
const Rows kExposureBinned = Exposure(2200 - 857, 2200);

// The mode's sensor table, its whole window, the line and the exposure,
// then (versions 0x0501 to 0x0FFF) the board's mode last.
const Rows kFullMode = Join<Row>({{P(10), S(0x300D, 2), S(0x300E, 0), S(0x3010, 0), S(0x3101, 0x30), S(0x300F, 1)},
                                  FullWindow(3072, 2048, 0, 0),
                                  {B(0x8000, 480)},
                                  kExposureFull,
                                  {B(0x2000, 0)}});
const Rows kBinnedMode = Join<Row>({{P(10), S(0x300D, 5), S(0x300E, 0x23), S(0x3010, 1), S(0x3101, 0x30), S(0x300F, 1)},
                                    BinnedWindow(1536, 1024, 0, 0),
                                    {B(0x8000, 360)},
                                    kExposureBinned,
                                    {B(0x2000, 1)}});
const Rows kHeld = {S(0x3007, 1), S(0x3004, 1), S(0x3059, 0x12), S(0x3066, 6), S(0x301B, 0x1E)};
const Rows kRelease = {S(0x3007, 0), S(0x3000, 6), P(3), S(0x3000, 0), P(25)};
// The processor's phase and demosaic of the mode (full 4, 2; binned 2, 4),
// then 4 and 2 again on versions 0x0200 to 0x0FFF.
Rows Phases(uint16_t mode) { return {B(0xF400, mode ? 2 : 4), B(0xF600, mode ? 4 : 2), B(0xF400, 4), B(0xF600, 2)}; }

// (After 30 ms) the standby, the fixed set-up (not known here: its 5 ms
// pauses stay), the depth, the held readout, the board's mode 2, the
// release, the mode, the gate, the processor on with its gamma and the
// mode's phases, 0xEE00 and 0xBE00 = 14.
Rows StartRows(uint16_t mode, const Rows& modeRows) {
  return Join<Row>({{S(0x3009, 1), P(20), P(10), B(0x0200, 0)},
                    kHeld,
                    {B(0x2000, 2)},
                    kRelease,
                    modeRows,
                    {B(0x0A00, 0), B(0x0A00, 0xFFFF), B(0xF200, 1), B(0xFA00, 1)},
                    Phases(mode),
                    {B(0xEE00, 1), B(0xBE00, 14)}});
}

Camera Line(uint16_t pid, int64_t res, int64_t format, int64_t level, uint16_t line) {
  return {pid,
          {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)},
          {{"speed", {SetSpeed(level)}, {B(0x8000, line)}}}};
}
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;

const bool kAdded = AddCases({
    {kSuite, "StartUpFull", {StartUp(kUsb3, StartRows(0, kFullMode), 0)}},
    {kSuite, "StartUpBinned", {StartUp(kUsb3, StartRows(1, kBinnedMode), 1)}},
    {kSuite,
     "Exposure",
     {{kUsb3,
       Started(),
       {
           // trunc(244 x 30.857 / 480 + 0.5) = 16 lines: SHS 2112.
           {"244 us", {ExpoTime(244)}, Exposure(2112, 2128)},
           // 1 s: 64285 lines past the frame: SHS 8, VMAX lines + 8.
           {"1 s", {ExpoTime(1000000)}, Exposure(8, 64293)},
       }},
      // Binned at 360: 21 lines in the fixed frame of 2200.
      {kUsb3, Started(1), {{"binned 244 us", {ExpoTime(244)}, Exposure(2179, 2200)}}}}},
    {kSuite,
     "Speed",
     {
         Line(kUsb3, 0, k8, 0, 960),
         Line(kUsb3, 0, k12, 0, 1200),  // the fast link's full frame has its own wide lines
         Line(kUsb3, 1, k12, 1, 480),   // binned: the same at either width
         Line(kUsb2, 0, k8, 1, 3880),
         Line(kUsb2, 1, k12, 2, 1440),  // the slow link doubles for wide samples
         Line(kUsb2, 0, k12, 3, 4000),  // even any other level's 2000
         Line(kUsb3, 1, k8, 3, 2000),
     }},
    {kSuite,
     "Window",
     {
         // 1000 x 400 at 16, 100: the sensor's rows from 4088 - 100; the
         // frame 400 + 80 shorter than the exposure's 643 lines.
         WindowWrites(kUsb3, 0, {16, 100, 1016, 500},
                      Join<Row>({FullWindow(1000, 400, 16, 100), {B(0x8000, 480)}, Exposure(8, 651)})),
         // Binned: the crop alone at (40 + 8) / 8 and 30 + 20; the frame
         // stays 2200.
         WindowWrites(kUsb3, 1, {40, 30, 552, 430},
                      Join<Row>({BinnedWindow(512, 400, 40, 30), {B(0x8000, 360)}, kExposureBinned})),
     }},
    {kSuite,
     "BlackLevel",
     {{kUsb3, Started(), {{"10 at 8 bits", {BlackLevel(10)}, {S(0x3015, 0xA0), S(0x3016, 0)}}}},
      {kUsb3,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k12), Start(0)},
       {{"300 at 12 bits", {BlackLevel(300)}, {S(0x3015, 0x2C), S(0x3016, 0x1)}}}}}},
    // A third of the strength in both registers; hardware sharpening from
    // version 0x0600 on.
    {kSuite,
     "Sharpen",
     {{kUsb3, Started(), {{"300", {Sharpen(300)}, {B(0xBC00, 100), B(0xBD00, 100)}}, {"caps", {Caps(0x20008)}, {}}}}}},
    {kSuite,
     "Still",
     {{kUsb3,
       Started(),
       {// The phases of the binned mode, the standby and set-up again, the
        // depth, the held readout, the mode, the gain again, the release and
        // the gate.
        {"to binned",
         {StillResolution(1, 1, 0)},
         Join<Row>({Phases(1),
                    {S(0x3009, 1), P(20), P(10), B(0x0200, 0)},
                    kHeld,
                    kBinnedMode,
                    {S(0x3007, 1), S(0x301F, 0), S(0x3020, 0), S(0x3007, 0)},
                    kRelease,
                    {B(0x0A00, 0), B(0x0A00, 0xFFFF)}})},
        {"back to full",
         {StillResolution(0, 0, 0)},
         Join<Row>({Phases(0),
                    {S(0x3009, 1), P(20), P(10), B(0x0200, 0)},
                    kHeld,
                    kFullMode,
                    {S(0x3007, 1), S(0x301F, 0), S(0x3020, 0), S(0x3007, 0)},
                    kRelease,
                    {B(0x0A00, 0), B(0x0A00, 0xFFFF)}})}}}}},
    {kSuite, "Stop", {StopWrites(kUsb3, {B(0x0A00, 0), B(0x0A00, 0), S(0x3009, 1), P(20)})}},
});

const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 3072, 2048}},
                                    {kUsb3, 0, {1, 1, 17, 17}, {0, 0, 360, 320}},
                                    {kUsb3, 0, {3000, 0, 3072, 2048}, {2712, 0, 3072, 2048}},
                                    // Binned: aligned, never enlarged.
                                    {kUsb3, 1, {3, 3, 13, 13}, {0, 2, 16, 14}}}}});

}  // namespace mtr3ispm06290kpa_writes_test
}  // namespace vantrel::test::cases
