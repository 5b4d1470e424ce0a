// The writes of E3ISPM19660KPA, the colour 5120 x 3840 camera whose sensor
// takes 16-bit register numbers over the board's record bus and whose board
// demosaics and colours the image, read from its documentation apart from
// the model's code. Records of target 0x026C carry a 16-bit sensor value,
// 0x016C an 8-bit one (both 'S' here), 0x02BA a board register ('B'); each
// record list ends in 'K'. The streaming register 0x0100 goes as a single
// sensor write ('S' without 'K'). The fast-link (USB 3) row counts 1232
// pixel clocks a microsecond, the USB 2.0 row 268; 8-bit samples, speed 2
// and an exposure of 10 ms unless a case says otherwise.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace e3ispm19660kpa_writes_test {

constexpr uint16_t kMain = 0x1501, kUsb2 = 0x1502;
const char kSuite[] = "E3ispm19660kpaWrites";

constexpr Row S(uint16_t reg, uint16_t value) { return {'S', reg, value}; }
constexpr Row B(uint16_t reg, uint16_t value) { return {'B', reg, value}; }
constexpr Row K() { return {'K', 0, 0}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row U() { return {'U', 0, 0}; }

// The sensor's grouped-parameter hold around a group of records.
constexpr Row kHoldOn = S(0x0104, 0x0100), kHoldOff = S(0x0104, 0x0000);
Rows Held(std::initializer_list<Row> rows) { return Join<Row>({{kHoldOn}, Rows(rows), {kHoldOff, K()}}); }

// The line length alone, and one exposure: frame length then lines.
Rows Line(uint16_t line) { return Held({S(0x0342, line)}); }
Rows Exposure(uint16_t frame, uint16_t lines) { return Held({S(0x0340, frame), S(0x0202, lines)}); }

// The clock list: on the fast link 0x0306 = 0x4D, 0x0300 = 6, 0x030E =
// 0x01DB; on the USB 2.0 row 0x1C, 0x0A and 0x0192.
Rows Clocks(uint16_t r0306, uint16_t r0300, uint16_t r030e) {
  return Held({S(0x0304, 0x0002), S(0x0306, r0306), S(0x0300, r0300), S(0x0302, 0x0001), S(0x030C, 0x000E),
               S(0x030E, r030e), S(0x0308, 0x000A), S(0x030A, 0x0001), S(0x0800, 0x10), S(0x0801, 0x09),
               S(0x0802, 0x11), S(0x0803, 0x0C), S(0x0804, 0x0F), S(0x0805, 0x0A), S(0x0806, 0x34), S(0x0807, 0x0A),
               S(0x082A, 0x15), S(0x082B, 0x11), S(0x082C, 0x13)});
}

// The 672-record sensor program: its first and last six records known.
const Rows kProgram = {S(0x4000, 0x0114),
                       S(0x4002, 0x1A25),
                       S(0x4004, 0x3DFF),
                       S(0x4006, 0xFFFF),
                       S(0x4008, 0x0A35),
                       S(0x400A, 0x10EF),
                       U(),
                       S(0x44DA, 0xE001),
                       S(0x44DE, 0x9BBC),
                       S(0x44E0, 0x283C),
                       S(0x44E2, 0x2821),
                       S(0x44E4, 0x8000),
                       S(0x44E6, 0x503F),
                       K()};

// The sensor window of a w x h image at x, y: 4 columns and 8 rows larger,
// with the board's crop of w / 4 units and h rows.
Rows Window(uint16_t xs, uint16_t xe, uint16_t ys, uint16_t ye, uint16_t w, uint16_t h) {
  return {kHoldOn,
          S(0x0344, xs),
          S(0x0348, xe),
          S(0x0346, ys),
          S(0x034A, ye),
          S(0x034C, w + 4),
          S(0x034E, h + 8),
          kHoldOff,
          B(0x0800, w / 4),
          B(0x0900, h),
          B(0x0A00, 1),
          B(0x0B00, 1),
          K()};
}

// Full size: x end 0 + 5120 + 3 = 5123, y end 3840 + 7 = 3847. Binned
// (2560 x 1920 at 0, 0): x end 2 x 2564 - 3 = 5125, y end 2 x 1928 - 3 =
// 3853.
const Rows kFullWindow = Window(0, 5123, 0, 3847, 5120, 3840);
const Rows kBinnedWindow = Window(0, 5125, 0, 3853, 2560, 1920);

const Rows kFullMode = Join<Row>({{B(0x0400, 0)}, Held({S(0x0380, 1), S(0x0382, 1), S(0x0384, 1), S(0x0386, 1)})});
const Rows kBinnedMode = Join<Row>(
    {{B(0x0400, 1)}, Held({S(0x0900, 0x01), S(0x0901, 0x22), S(0x0380, 1), S(0x0382, 3), S(0x0384, 1), S(0x0386, 3)})});

const Rows kStartList = Held(
    {S(0x0112, 0x0A0A), S(0x0105, 0x01),   S(0x0114, 0x03),   S(0x3F06, 0x00C0), S(0x3F0A, 0x8000), S(0x3F0C, 0x000E),
     S(0x3F20, 0x0808), S(0x32A4, 0x0000), S(0x333C, 0x0001), S(0x301A, 0x0000), S(0x3600, 0x94DF), S(0x3700, 0x0001),
     S(0x3980, 0x0003), S(0x36C0, 0x0001), S(0x301A, 0x0008), S(0x3060, 0x0000), S(0x3060, 0xFF01), S(0x3980, 0x0001),
     S(0x3340, 0x1A10), S(0x36C0, 0x0001), S(0x0101, 0x01)});

// The start-up at full size on the fast link: the pipeline's first step
// switching the board's white balance and colour matrix on; 10 ms and
// standby; clocks;
// the program; 8-bit samples; the mode and its window, then the speed's
// line (speed 2: 21000) and the exposure (10 ms: (1232 x 10,000 + 10,500)
// / 21,000 = 587 lines in a frame of 275 + 3840 = 4115); the middle list;
// standby again; the start list; streaming; the board's colour processing
// (on, gamma, Bayer phase 4, demosaic 1); the board started.
const Rows kStartUp = Join<Row>({{B(0xFC00, 1), B(0xF800, 1), P(10), S(0x0100, 0)},
                                 Clocks(0x004D, 0x0006, 0x01DB),
                                 kProgram,
                                 {B(0x0200, 0)},
                                 kFullMode,
                                 kFullWindow,
                                 Line(21000),
                                 Exposure(4115, 587),
                                 Held({S(0x44D6, 0xF206)}),
                                 {S(0x0100, 0)},
                                 kStartList,
                                 {S(0x0100, 1), B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4), B(0xF600, 1), B(0xEE00, 1)}});

const std::vector<Step> kStarted = Started();
std::vector<Step> StartedAt(int64_t res, std::initializer_list<Step> more) {
  return Join<Step>({Started(res), std::vector<Step>(more)});
}

// A speed level's line on a camera started at `res` with `format`.
struct LineCase {
  uint16_t product;
  int64_t res, format, speed;
  uint16_t line;
};
std::vector<Camera> Lines(std::initializer_list<LineCase> rows) {
  std::vector<Camera> out;
  for (const LineCase& r : rows) out.push_back(SpeedWrites(r.product, r.res, r.format, r.speed, Line(r.line)));
  return out;
}
constexpr int64_t kRaw8 = NX_PIXELFORMAT_RAW8, kRaw10 = NX_PIXELFORMAT_RAW10;

const bool kAdded = AddCases({
    {kSuite,
     "StartAndStop",
     {{kMain, {Open(), Size(0)}, {{"start-up", {Start(0)}, kStartUp, Match::Within}}},
      // The USB 2.0 row's clocks; binned, the mode's 2 x 2 rows, its window
      // and line (speed 2: 30000) and the binned frame of 500 + 1920 = 2420
      // (10 ms: (268 x 10,000 + 15,000) / 30,000 = 89 lines).
      {kUsb2,
       {Open(), Size(1)},
       {{"binned start-up",
         {Start(1)},
         Join<Row>({Clocks(0x001C, 0x000A, 0x0192),
                    kProgram,
                    {B(0x0200, 0)},
                    kBinnedMode,
                    kBinnedWindow,
                    Line(30000),
                    Exposure(2420, 89)}),
         Match::Within}}},
      // 10-bit samples: the board's sample width in the start-up.
      {kMain,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, kRaw10)},
       {{"10 bits", {Start(0)}, Join<Row>({{S(0x44E6, 0x503F), K(), B(0x0200, 1), B(0x0400, 0)}}), Match::Within}}},
      // Stopping does nothing to the sensor.
      StopWrites(kMain, {})}},
    // Speed 0 at full size with 8 bits on the fast link: line 42000. 1 s
    // is (1,232,000,000 + 21,000) / 42,000 = 29,333 lines at that line. 3 s
    // needs 88,000 lines at 42000 (and at the current 42000): the line
    // becomes (3,696,000,000 + 32,765) / 65,530 = 56,402 with 65,530 lines.
    // 2.5 s after it: 73,333 lines at 42000 do not fit, (3,080,000,000 +
    // 28,201) / 56,402 = 54,608 at the stretched line do, which stays.
    // 1 s after it goes back to 42000. The frame is 4115 lines whatever the
    // exposure.
    {kSuite,
     "Exposure",
     {{kMain,
       StartedAt(0, {SetSpeed(0)}),
       {{"1 s", {ExpoTime(1000000)}, Exposure(4115, 29333)},
        {"3 s", {ExpoTime(3000000)}, Join<Row>({Line(56402), Exposure(4115, 65530)})},
        {"2.5 s at the stretched line", {ExpoTime(2500000)}, Exposure(4115, 54608)},
        {"1 s back at the speed's line", {ExpoTime(1000000)}, Join<Row>({Line(42000), Exposure(4115, 29333)})}}},
      // Binned the frame is 2420: speed 2's line 12000, 1 ms is (1,232,000 +
      // 6,000) / 12,000 = 103 lines.
      {kMain, Started(1), {{"binned 1 ms", {ExpoTime(1000)}, Exposure(2420, 103)}}},
      // The USB 2.0 row at speed 0 (line 50000): 1 s is (268,000,000 +
      // 25,000) / 50,000 = 5360 lines.
      {kUsb2, StartedAt(0, {SetSpeed(0)}), {{"usb 2 1 s", {ExpoTime(1000000)}, Exposure(4115, 5360)}}}}},
    // The line by speed, link, resolution and sample width; any other
    // speed 20000.
    {kSuite, "Speed",
     Lines({{kMain, 0, kRaw8, 0, 42000},
            {kMain, 0, kRaw8, 1, 30000},
            {kMain, 0, kRaw8, 2, 21000},
            {kMain, 0, kRaw10, 0, 50000},
            {kMain, 0, kRaw10, 2, 38600},
            {kMain, 1, kRaw8, 1, 18000},
            {kMain, 1, kRaw10, 2, 18000},
            {kMain, 1, kRaw10, 0, 40000},
            {kUsb2, 0, kRaw8, 0, 50000},
            {kUsb2, 0, kRaw10, 1, 63000},
            {kUsb2, 1, kRaw8, 2, 30000},
            {kUsb2, 1, kRaw10, 0, 55000},
            {kMain, 0, kRaw8, 3, 20000},
            {kUsb2, 1, kRaw10, 7, 20000}})},
    // Gain code trunc(log10(g / 100) x 160 / 3): 100 % is 0, 200 % is 16
    // (16.06), 1000 % is 53 (53.33), 5000 % is 90 (90.61).
    {kSuite,
     "Gain",
     {{kMain,
       kStarted,
       {{"100", {ExpoGain(100)}, Held({S(0x3062, 0)})},
        {"200", {ExpoGain(200)}, Held({S(0x3062, 16)})},
        {"1000", {ExpoGain(1000)}, Held({S(0x3062, 53)})},
        {"5000", {ExpoGain(5000)}, Held({S(0x3062, 90)})},
        // 0 %, which has no logarithm, is coded as 1 %: trunc(-2 x 160 /
        // 3) = -106, 0xFF96 in 16 bits.
        {"0", {ExpoGain(0)}, Held({S(0x3062, 0xFF96)})}}}}},
    // The level sixteen times at 8 bits, as it is at 10.
    {kSuite,
     "BlackLevel",
     {{kMain,
       kStarted,
       {{"16 at 8 bits", {BlackLevel(16)}, {S(0x301A, 0x0000), S(0x36DE, 256), S(0x301A, 0x0008), K()}}}},
      {kMain,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, kRaw10), Start(0)},
       {{"16 at 10 bits", {BlackLevel(16)}, {S(0x301A, 0x0000), S(0x36DE, 16), S(0x301A, 0x0008), K()}}}}}},
    // The sample width switched on with 10-bit samples: the board's sample
    // width, then the speed again at high bit depth (speed 2: 38600) and
    // the exposure (10 ms: (12,320,000 + 19,300) / 38,600 = 319 lines).
    {kSuite,
     "SampleWidth",
     {{kMain,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, kRaw10), Start(0)},
       {{"10 bits", {HighBitDepth(1)}, Join<Row>({{B(0x0200, 1)}, Line(38600), Exposure(4115, 319)})}}}}},
    // {16, 0, 1024, 1000} at full size: a 1008 x 1000 window at 5120 -
    // 1024 = 4096, 0 (x end 4096 + 1008 + 3 = 5107, y end 1007), then the
    // speed's line and the exposure. Binned {32, 8, 672, 408}: 640 x 400 at
    // 2560 - 672 = 1888, 8: x start 3776, x end 2 x 644 + 3776 - 3 = 5061,
    // y start 16, y end 2 x 408 + 16 - 3 = 829; line 12000, frame 2420.
    // The all-zero rectangle is the resolution's whole size.
    {kSuite,
     "Window",
     {WindowWrites(kMain, 0, {16, 0, 1024, 1000},
                   Join<Row>({Window(4096, 5107, 0, 1007, 1008, 1000), Line(21000), Exposure(4115, 587)})),
      WindowWrites(kMain, 1, {32, 8, 672, 408},
                   Join<Row>({Window(3776, 5061, 16, 829, 640, 400), Line(12000), Exposure(2420, 1027)})),
      WindowWrites(kMain, 0, {0, 0, 0, 0}, kFullWindow)}},
    // A still at the binned resolution runs the whole start-up there, then
    // the gain again; leaving it, the whole start-up at the preview's.
    {kSuite,
     "Still",
     {{kMain,
       kStarted,
       {{"into the binned still", {StillResolution(1, 1, 0)}, Join<Row>({kBinnedMode, kBinnedWindow}), Match::Within},
        {"out of it", {StillResolution(1, 0, 0)}, Join<Row>({kFullMode, kFullWindow}), Match::Within}}},
      {kMain,
       kStarted,
       {{"gain after",
         {StillResolution(1, 1, 0)},
         Join<Row>({{B(0xEE00, 1)}, Held({S(0x3062, 0)})}),
         Match::Ending}}}}},
});

// Rows and bottom in 4s, columns in 16s outward; the all-zero rectangle the
// whole size; at least 312 x 372, grown away from the nearer edge.
const bool kRegionsAdded = AddRegions({
    {kSuite,
     "Regions",
     {{kMain, 0, {0, 0, 0, 0}, {0, 0, 5120, 3840}},
      {kMain, 1, {0, 0, 0, 0}, {0, 0, 2560, 1920}},
      {kMain, 0, {3, 5, 100, 50}, {0, 4, 312, 376}},
      {kMain, 0, {5000, 3700, 5120, 3840}, {4808, 3468, 5120, 3840}},
      {kMain, 0, {0, 0, 0, 400}, {0, 0, 312, 400}},
      {kMain, 0, {17, 4, 1023, 1001}, {16, 4, 1024, 1004}}}},
});

}  // namespace e3ispm19660kpa_writes_test
}  // namespace vantrel::test::cases
