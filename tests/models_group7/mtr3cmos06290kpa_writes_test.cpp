// MTR3CMOS06290KPA's writes read from its documentation, apart from the
// model's code: the colour sibling of MTR3CMOS06290KMA with the board's
// processor and a black level. The USB 3 row (line 344 clocks of 43.2 MHz
// at speed 2 in either mode), 8-bit samples, the default exposure of 10 ms
// and FPGA version word 0x0500 (1024-byte packets) unless a case says
// otherwise. Sensor registers go through the board's I2C master ('S'),
// board registers one at a time ('B').
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace mtr3cmos06290kpa_writes_test {

constexpr uint16_t kUsb3 = 0x1217, kUsb2 = 0x1218;
const char kSuite[] = "Mtr3cmos06290kpaWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001F);

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value)}; }
constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }

// Held: SHS in 0x3034-0x3036; then the board's VMAX, high and low word.
Rows Exposure(uint32_t shs, uint32_t vmax) {
  return {S(0x3007, 1), S(0x3034, shs & 0xFF), S(0x3035, shs >> 8 & 0xFF), S(0x3036, shs >> 16 & 1),
          S(0x3007, 0), B(0x4000, vmax >> 16), B(0x5000, vmax & 0xFFFF)};
}

// The window w x h at x, y, s = 1 full and 2 binned (the sensor's window at
// s times the size, its rows from 4096 - s y), then the board's crop:
// w / 4, h, the left 2 full and 1 binned, the top 20 full and 10 binned.
Rows Window(uint16_t w, uint16_t h, uint16_t x, uint16_t y, uint16_t s) {
  const uint16_t left = s * x, top = 4096 - s * y, sw = s * w + 32, sh = s * h + 16;
  return {S(0x31A5, 1),
          S(0x31A4, 1),
          S(0x319C, left & 0xFF),
          S(0x319D, left >> 8),
          S(0x31A0, top & 0xFF),
          S(0x31A1, top >> 8),
          S(0x319E, sw & 0xFF),
          S(0x319F, sw >> 8),
          S(0x31A2, sh & 0xFF),
          S(0x31A3, sh >> 8),
          B(0xA200, w / 4),
          B(0xA400, h),
          B(0xA600, s == 1 ? 2 : 1),
          B(0xA800, s == 1 ? 20 : 10)};
}
// 1024-byte packets (version 0x0500 on): P the whole packets of a row of
// w samples of `bytes` bytes, R its 16-byte units past them.
Rows Packets(uint32_t w, uint32_t h, uint32_t bytes) {
  const uint32_t row = w * bytes, p = row / 1024, r = (row / 16) & 0x3F;
  return {B(0x5C00, r * 256 + p), B(0x5E00, h * (r ? p + 1 : p))};
}

// 10 ms at 344 clocks: trunc(10000 x 43.2 / 344 + 0.5) = 1256 lines; the
// frame 2048 + 80 full, 2 x 1024 + 80 binned: SHS 2128 - 1256 = 872.
const Rows kExposure10ms = Exposure(872, 2128);
const Rows kFullMode =
    Join<Row>({{B(0xAA00, 0)}, Window(3072, 2048, 0, 0, 1), Packets(3072, 2048, 1), {B(0x8000, 344)}, kExposure10ms});
const Rows kBinnedMode = Join<Row>({{B(0xAA00, 1), B(0xAC00, 1)},
                                    Window(1536, 1024, 0, 0, 2),
                                    Packets(1536, 1024, 1),
                                    {B(0x8000, 344)},
                                    kExposure10ms});

// The monochrome sibling's table B without the black level's pairs.
const Rows kTableB = {S(0x3004, 0x00), S(0x3059, 0x00), S(0x3066, 0x06), S(0x301B, 0x1E), S(0x300D, 0x00),
                      S(0x3059, 0x00), S(0x300E, 0x00), S(0x300F, 0x01), S(0x3010, 0x00), S(0x3101, 0x30)};
const Rows kGateAndProcessor = {B(0x0A00, 0), B(0x0A00, 0xFFFF), B(0xF200, 1),
                                B(0xFA00, 1), B(0xF400, 2),      B(0xF600, 2)};

// (After 50 ms) the standby, the board's mode, 10 ms, the fixed set-up
// (not known here: its 5 ms pauses stay), the depth, table B, the mode,
// the restart, the gate, the processor (phase 2, demosaic 2), 0xEE00.
Rows StartRows(uint16_t mode, const Rows& modeRows) {
  return Join<Row>({{S(0x3009, 1), P(20), B(0x2000, mode), P(10), P(10), B(0x0200, 0)},
                    kTableB,
                    modeRows,
                    {S(0x3000, 6), P(5), S(0x3000, 0), P(25)},
                    kGateAndProcessor,
                    {B(0xEE00, 1)}});
}

Camera Line(uint16_t pid, int64_t res, int64_t format, int64_t level, Rows rows) {
  return {pid,
          {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)},
          {{"speed", {SetSpeed(level)}, std::move(rows)}}};
}
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k10 = NX_PIXELFORMAT_RAW10;

const bool kAdded = AddCases({
    {kSuite, "StartUpFull", {StartUp(kUsb3, StartRows(0, kFullMode), 0)}},
    {kSuite, "StartUpBinned", {StartUp(kUsb3, StartRows(1, kBinnedMode), 1)}},
    // A failing processor set-up ends the start with its failure, before 0xEE00.
    {kSuite,
     "StartUpProcessorFails",
     {{kUsb3,
       {Open(), Size(0), FailWrites(0xF200, 1)},
       {{"start-up", {Returns(kFailed, Start(0))}, {B(0x0A00, 0), B(0x0A00, 0xFFFF)}, Match::Ending}}}}},
    {kSuite,
     "Exposure",
     {{kUsb3,
       Started(),
       {
           // trunc(345.6 / 344 + 0.5) = 1 line: SHS 2127.
           {"8 us", {ExpoTime(8)}, Exposure(2127, 2128)},
           // 1 s: 125581 lines, past the frame: SHS 8, VMAX lines + 8.
           {"1 s", {ExpoTime(1000000)}, Exposure(8, 125589)},
       }}}},
    {kSuite,
     "Speed",
     {
         Line(kUsb3, 0, k8, 0, Join<Row>({Packets(3072, 2048, 1), {B(0x8000, 1020)}})),
         Line(kUsb3, 1, k8, 1, Join<Row>({Packets(1536, 1024, 1), {B(0x8000, 516)}})),
         // Wide samples: 6144 bytes a row, six packets; 344 doubled.
         Line(kUsb3, 0, k10, 2, Join<Row>({Packets(3072, 2048, 2), {B(0x8000, 688)}})),
         // The slow link: the sibling's 3000 full and 2560 binned; any other level 1020.
         Line(kUsb2, 0, k8, 2, Join<Row>({Packets(3072, 2048, 1), {B(0x8000, 3000)}})),
         Line(kUsb2, 1, k8, 0, Join<Row>({Packets(1536, 1024, 1), {B(0x8000, 2560)}})),
         Line(kUsb2, 0, k8, 3, Join<Row>({Packets(3072, 2048, 1), {B(0x8000, 1020)}})),
     }},
    {kSuite,
     "Window",
     {
         // 1000 x 400 at 16, 100: 1000 bytes a row is no whole packet and 62
         // units (0x3E00), a packet a row; the frame 400 + 80 is shorter than
         // the exposure's 1256 lines: SHS 8, VMAX 1264.
         WindowWrites(kUsb3, 0, {16, 100, 1016, 500},
                      Join<Row>({Window(1000, 400, 16, 100, 1),
                                 {B(0x5C00, 0x3E00), B(0x5E00, 400), B(0x8000, 344)},
                                 Exposure(8, 1264)})),
     }},
    {kSuite,
     "BlackLevel",
     {{kUsb3,
       Started(),
       {
           // 8-bit samples: the level times 16, its bits 8-11 in 0x3016.
           {"10 at 8 bits", {BlackLevel(10)}, {S(0x3015, 0xA0), S(0x3016, 0)}},
           {"300 at 8 bits", {BlackLevel(300)}, {S(0x3015, 0xC0), S(0x3016, 0x2)}},
       }},
      {kUsb3,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k10), Start(0)},
       {{"300 at 10 bits", {BlackLevel(300)}, {S(0x3015, 0x2C), S(0x3016, 0x1)}}}}}},
    {kSuite,
     "Still",
     {{kUsb3,
       Started(),
       {{"to binned",
         {StillResolution(1, 1, 0)},
         Join<Row>(
             {{B(0x0A00, 0), B(0x0A00, 0), B(0x2000, 1), P(10)}, kBinnedMode, {B(0x0A00, 0), B(0x0A00, 0xFFFF)}})},
        {"back to full",
         {StillResolution(0, 0, 0)},
         Join<Row>(
             {{B(0x0A00, 0), B(0x0A00, 0), B(0x2000, 0), P(10)}, kFullMode, {B(0x0A00, 0), B(0x0A00, 0xFFFF)}})}}}}},
    {kSuite, "Stop", {StopWrites(kUsb3, {B(0x0A00, 0), B(0x0A00, 0), S(0x3009, 1), P(20)})}},
});

}  // namespace mtr3cmos06290kpa_writes_test
}  // namespace vantrel::test::cases
