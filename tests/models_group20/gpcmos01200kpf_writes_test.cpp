// The colour 1280 x 960 guide camera GPCMOS01200KPF (0x1005), its writes
// read from the documentation, apart from the model's code. The sensor is
// written directly ('S', 8-bit values), held at 0x3001; the board ('F')
// times lines (0x8000) and frames (0x4000/0x5000) and counts frames out at
// 0x0A00. Shutter: n = t x k / L + 0.5, truncated, at least 1, with k =
// 56.95 at resolution 0 and 56.95 / 2 skipped, / 4 binned at resolution 1;
// V = 1100 less the rows the window leaves out at resolution 0, 550 at
// resolution 1: below V - 7 lines SHS = V - n, else V = n + 8 and SHS 8.
// Defaults: speed 2, 10,000 us, gain 100 %, high conversion gain, skipping.
// Cameras that only take settings are started in trigger mode.
#include "host/types.h"
#include "support/bridge_page_rows.h"
#include "support/started_cameras.h"

namespace vantrel::test::cases {
namespace gpcmos01200kpf_writes_test {

using namespace pages;  // NOLINT: the shared rows

constexpr uint16_t kPf = 0x1005;
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
const char kSuite[] = "Gpcmos01200kpfWrites";

// A board register ('F', request 0x0D); the frame counter stopped before
// each count; the mode switch is the counter, 20 ms, the FIFO reset, 30 ms.
constexpr Row F(uint16_t reg, uint32_t value) { return {'F', reg, static_cast<uint16_t>(value)}; }
Rows Count(uint16_t n) { return {F(0x0A00, 0), F(0x0A00, n)}; }
Rows ModeSwitch(uint16_t n) { return Join<Row>({Count(n), {P(20), kFifo, P(30)}}); }

Rows Held(uint16_t reg, uint32_t low, uint32_t high) {
  return I2c({{0x3001, 1}, {reg, low}, {static_cast<uint16_t>(reg + 1), high}, {0x3001, 0}});
}
Rows Shutter(uint32_t shs, uint32_t vmax) {
  return Join<Row>({I2c({{0x3001, 1}, {0x3020, shs & 0xFF}, {0x3021, (shs >> 8) & 0xFF}, {0x3022, (shs >> 16) & 1}}),
                    {F(0x4000, vmax >> 16), F(0x5000, vmax & 0xFFFF)},
                    I2c({{0x3001, 0}})});
}
Rows Gain(uint16_t code) { return Held(0x3014, code & 0xFFu, (code >> 8) & 3u); }
Rows Black(uint16_t b) { return Held(0x300A, b & 0xFFu, (b >> 8) & 1u); }

// Resolution 0: the sensor's window from row y + 8, column x + 12, the
// board's w x h from column 5, row 18.
Rows FullWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  const uint32_t top = y + 8u, left = x + 12u;
  return Join<Row>({I2c({{0x3038, top & 0xFF},
                         {0x3039, (top >> 8) & 3},
                         {0x303A, h & 0xFFu},
                         {0x303B, (h >> 8) & 3u},
                         {0x303C, left & 0xFF},
                         {0x303D, (left >> 8) & 7},
                         {0x303E, w & 0xFFu},
                         {0x303F, (w >> 8) & 7u}}),
                    {F(0x8200, w), F(0x8400, h), F(0x8600, 5), F(0x8800, 18)}});
}
// Resolution 1: the board alone, from column x + 9, row y + 14.
Rows ReducedWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  return {F(0x8200, w), F(0x8400, h), F(0x8600, x + 9u), F(0x8800, y + 14u)};
}

enum class Readout { kFull, kSkip, kBin };

Rows ReadoutRows(Readout r) {
  switch (r) {
    case Readout::kFull:
      return I2c({{0x3005, 1}, {0x3006, 0x00}, {0x3007, 0x40}});
    case Readout::kSkip:
      return I2c({{0x3005, 1}, {0x3006, 0x33}, {0x3007, 0}});
    case Readout::kBin:
      break;
  }
  return I2c({{0x3005, 0}, {0x3006, 0x22}, {0x3007, 0}});
}

// The start-up after the sensor answered: reset, 10 ms, the tuning (10 ms
// after its fourth row), the sample width, the readout, the whole window
// with the speed's line and the 10,000 us shutter, the high conversion
// gain, the stream-on rows and 30 ms, the shutter again, frames run for
// 600 ms, stopped and, in video mode, run again.
Rows StartRows(Readout r, bool wide, uint16_t line, uint32_t shs, uint32_t vmax, bool video) {
  const Rows window = r == Readout::kFull ? FullWindow(1280, 960, 0, 0) : ReducedWindow(640, 480, 0, 0);
  return Join<Row>(
      {{{'S', 0x3003, 1}, P(10)},
       I2c({{0x305C, 0x2C}, {0x305D, 0x00}, {0x305E, 0x2C}, {0x305F, 0x00}}),
       {P(10)},
       I2c({{0x300F, 0x00}, {0x3012, 0x2C}, {0x3013, 0x01}, {0x3016, 0x09}, {0x301D, 0xC2}, {0x3070, 0x02},
            {0x3071, 0x01}, {0x309E, 0x22}, {0x30A5, 0xFB}, {0x30A6, 0x02}, {0x30B3, 0xFF}, {0x30B4, 0x01},
            {0x30B5, 0x42}, {0x30B8, 0x10}, {0x30C2, 0x01}, {0x310F, 0x0F}, {0x3110, 0x0E}, {0x3111, 0xE7},
            {0x3112, 0x9C}, {0x3113, 0x83}, {0x3114, 0x10}, {0x3115, 0x42}, {0x3128, 0x1E}, {0x31ED, 0x38},
            {0x320C, 0xCF}, {0x324C, 0x40}, {0x324D, 0x03}, {0x3261, 0xE0}, {0x3262, 0x02}, {0x326E, 0x2F},
            {0x326F, 0x30}, {0x3270, 0x03}, {0x3298, 0x00}, {0x329A, 0x12}, {0x329B, 0xF1}, {0x329C, 0x0C}}),
       {F(0x0200, wide ? 1 : 0)},
       ReadoutRows(r),
       window,
       {F(0x8000, line)},
       Shutter(shs, vmax),
       I2c({{0x3009, 0x11},
            {0x3044, 0x01},
            {0x3054, 0x67},
            {0x300A, 0x00},
            {0x300B, 0x00},
            {0x300E, 0xF0},
            {0x3000, 0x00}}),
       {P(30)},
       Shutter(shs, vmax),
       Count(0xFFFF),
       {P(600)},
       Count(0),
       video ? Count(0xFFFF) : Rows{}});
}

Camera At(int64_t res, int64_t format, std::vector<Check> checks, const std::vector<Step>& first = {}) {
  return group14::StartedAt(kPf, res, format, Reader::CmosFpga, std::move(checks), {}, false, first);
}
Camera StartAt(int64_t res, int64_t format, Rows rows, bool video = true, const std::vector<Step>& first = {}) {
  return group14::StartUpAt(kPf, res, format, Reader::CmosFpga, std::move(rows), video, first);
}

// clang-format off
const bool kAdded = AddCases({
    {kSuite, "StartUp",
     // Speed 2. Resolution 0, 8 bits: line 1900, 10,000 us is 300 lines,
     // SHS 800 of 1100; 12 bits, line 3800: 150 lines (950). Skipped, line
     // 950 at 28.475: 300 lines (250 of 550); binned at 14.2375: 150 (400).
     {StartAt(0, NX_PIXELFORMAT_RAW8, StartRows(Readout::kFull, false, 1900, 800, 1100, true)),
      StartAt(0, NX_PIXELFORMAT_RAW12, StartRows(Readout::kFull, true, 3800, 950, 1100, false), false),
      StartAt(1, NX_PIXELFORMAT_RAW8, StartRows(Readout::kSkip, false, 950, 250, 550, true)),
      StartAt(1, NX_PIXELFORMAT_RAW8, StartRows(Readout::kBin, false, 950, 400, 550, false), false, {Mode(0)})}},
    {kSuite, "StartUpFailures",
     // The tuning and the stream-on rows end the start-up with their
     // write's code; a failed row of the full readout ends the readout
     // alone and the start goes on to the window.
     {{kPf, group14::BeforeStart(0, NX_PIXELFORMAT_RAW8, false),
       {{"tuning", {FailWrites(0x3012, 1), Returns(kFailed, Start(0))}, {{'S', 0x300F, 0}}, Match::Ending},
        {"stream on", {FailWrites(0x3054, 1), Returns(kFailed, Start(0))}, I2c({{0x3009, 0x11}, {0x3044, 0x01}}),
         Match::Ending},
        {"readout", {FailWrites(0x3005, 1), Start(0)},
         Join<Row>({{F(0x0200, 0)}, FullWindow(1280, 960, 0, 0)}), Match::Within}},
       Reader::CmosFpga}}},
    {kSuite, "Exposure",
     // Resolution 0 at 8 bits, line 1900 (0.0299737 lines a us), V 1100:
     // 36,416 us is 1092 lines, still V (SHS 8); 36,450 us 1093, frame 1101;
     // 0 us one line (1099); 1 s 29,974 lines (frame 29,982); 1000 s
     // 29,973,684 lines, frame 29,973,692 (0x1C9 / 0x5C3C).
     {At(0, NX_PIXELFORMAT_RAW8,
         {{"1092 lines", {ExpoTime(36416)}, Shutter(8, 1100)},
          {"1093 lines", {ExpoTime(36450)}, Shutter(8, 1101)},
          {"none", {ExpoTime(0)}, Shutter(1099, 1100)},
          {"1 s", {ExpoTime(1000000)}, Shutter(8, 29982)},
          {"1000 s", {ExpoTime(1000000000)}, Shutter(8, 29973692)}})}},
    {kSuite, "GainBlackCg",
     // trunc(200 log10(g / 100)): 100 % 0, 200 % 60, 1000 % 200, 5000 %
     // 339 (0x53, 1). The black level 16 times at 8 bits, as given at 12.
     {At(0, NX_PIXELFORMAT_RAW8,
         {{"100 %", {ExpoGain(100)}, Gain(0)}, {"200 %", {ExpoGain(200)}, Gain(60)},
          {"1000 %", {ExpoGain(1000)}, Gain(200)}, {"5000 %", {ExpoGain(5000)}, Gain(339)},
          {"black 16", {BlackLevel(16)}, Black(256)}, {"black 100", {BlackLevel(100)}, Black(1600)},
          {"low gain", {ConversionGain(0)}, {{'S', 0x3009, 0x01}}},
          {"high gain", {ConversionGain(1)}, {{'S', 0x3009, 0x11}}}}),
      At(0, NX_PIXELFORMAT_RAW12, {{"black 300", {BlackLevel(300)}, Black(300)}})}},
    {kSuite, "LineLength",
     // By speed 0 to 2: 3600, 2500, 1900 (12 bits 6000, 4800, 3800) less the
     // columns a window leaves out at resolution 0; 1900, 1250, 950 binned
     // or skipped.
     {At(0, NX_PIXELFORMAT_RAW8,
         {{"0", {SetSpeed(0)}, {F(0x8000, 3600)}, Match::Leading}, {"1", {SetSpeed(1)}, {F(0x8000, 2500)}, Match::Leading},
          {"window 640", {WriteRoi(0, 0, 640, 960)}, {F(0x8000, 1900 - 640)}, Match::Within},
          {"0 at 640", {SetSpeed(0)}, {F(0x8000, 3600 - 640)}, Match::Leading}}),
      At(0, NX_PIXELFORMAT_RAW12,
         {{"0", {SetSpeed(0)}, {F(0x8000, 6000)}, Match::Leading}, {"1", {SetSpeed(1)}, {F(0x8000, 4800)}, Match::Leading}}),
      At(1, NX_PIXELFORMAT_RAW8,
         {{"0", {SetSpeed(0)}, {F(0x8000, 1900)}, Match::Leading}, {"1", {SetSpeed(1)}, {F(0x8000, 1250)}, Match::Leading}})}},
    {kSuite, "WindowDepthAndMode",
     // A 640 x 480 window at (100, 50): line 1900 - 640 = 1260, 452 lines
     // of the 620-line frame (SHS 168). Binned at resolution 1 a window
     // crops the board alone. Wide samples at resolution 0: line 3800.
     {At(0, NX_PIXELFORMAT_RAW8,
         {{"window", {WriteRoi(100, 50, 740, 530)},
           Join<Row>({FullWindow(640, 480, 100, 50), {F(0x8000, 1260)}, Shutter(168, 620)})},
          {"whole", {WriteRoi(0, 0, 0, 0)}, Join<Row>({FullWindow(1280, 960, 0, 0), {F(0x8000, 1900)}, Shutter(800, 1100)})},
          {"wide", {PixelFormat(NX_PIXELFORMAT_RAW12), HighBitDepth(1)}, Join<Row>({{F(0x0200, 1), F(0x8000, 3800)}, Shutter(950, 1100)}),
           Match::Leading}}),
      At(1, NX_PIXELFORMAT_RAW8,
         {{"window", {WriteRoi(20, 10, 340, 250)}, Join<Row>({ReducedWindow(320, 240, 20, 10), {F(0x8000, 950)}, Shutter(250, 550)})},
          {"bin", {Mode(0)}, Join<Row>({ReadoutRows(Readout::kBin), Shutter(400, 550)})},
          {"skip", {Mode(1)}, Join<Row>({ReadoutRows(Readout::kSkip), Shutter(250, 550)})}})}},
    {kSuite, "Frames",
     // The counter stopped before each count; the mode switch runs or stops
     // it around 20 ms, the FIFO reset and 30 ms; a failed stop is the
     // result and sends no count.
     {At(0, NX_PIXELFORMAT_RAW8,
         {{"one", {Trigger(1)}, Count(1)},
          {"video", {TriggerMode(0)}, ModeSwitch(0xFFFF)},
          {"trigger", {TriggerMode(1)}, ModeSwitch(0)},
          {"stop fails", {FailWrites(0x0A00, 1), Returns(kFailed, Trigger(3))}, {}},
          // Standby: frames stopped, the sensor reset.
          {"standby", {Stop()}, Join<Row>({Count(0), {{'S', 0x3003, 1}, P(10)}})}})}},
});
// clang-format on

const bool kRegions = AddRegions({
    {kSuite,
     "Regions",
     // Odd edges widened to even; at resolution 0 at least 368 x 304, grown
     // toward the larger margin; zero is the whole frame.
     {{kPf, 0, {3, 5, 100, 100}, {2, 4, 370, 308}},
      {kPf, 0, {1000, 800, 1270, 950}, {902, 646, 1270, 950}},
      {kPf, 0, {0, 0, 0, 0}, {0, 0, 1280, 960}},
      {kPf, 1, {3, 5, 100, 100}, {2, 4, 100, 100}}}},
});

}  // namespace gpcmos01200kpf_writes_test
}  // namespace vantrel::test::cases
