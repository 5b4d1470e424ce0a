// The colour 1280 x 960 guide camera GPCMOS01200KPA (0x1007, its USB 2.0 row
// 0x100C), its writes read from the documentation, apart from the model's
// code. Resolution 1 (640 x 480) is the sensor's 2 x 2 binned or skipped
// readout, skipped by default. The sensor's registers go through the
// board's I2C master ('S'), its hold is 0x3001. Shutter: lines = t x c / L
// + 0.5, truncated, at least 1, with c = 58.89378 (resolution 0, 8 bits) or
// 24.537596 (12 bits), skipped 29.44196 (8 bits) or 24.537596, binned
// 6.134399; the base F is the window's height + 40 at resolution 0 and 550
// at resolution 1: up to F - 7 lines the frame is F and SHS = F - lines - 1,
// else lines + 8 and SHS 8; the hold is released before the frame's words.
// Defaults: speed 2, 10,000 us, gain 100 %, the high conversion gain, fan 1.
// Cameras that only take settings are started in trigger mode.
#include "support/bridge_page_rows.h"
#include "support/started_cameras.h"

namespace vantrel::test::cases {
namespace gpcmos01200kpa_writes_test {

using namespace pages;  // NOLINT: the shared rows

constexpr uint16_t kPa = 0x1007, kPaU2 = 0x100C;
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
const char kSuite[] = "Gpcmos01200kpaWrites";

constexpr Row I(uint16_t step) { return {'I', 0, step}; }

Rows Shutter(uint32_t shs, uint32_t vmax) {
  return Join<Row>(
      {I2c({{0x3001, 1}, {0x3020, shs & 0xFF}, {0x3021, (shs >> 8) & 0xFF}, {0x3022, (shs >> 16) & 1}, {0x3001, 0}}),
       {B(0x4000, vmax >> 16), B(0x5000, vmax & 0xFFFF)}});
}
Rows Gain(uint16_t code) { return I2c({{0x3001, 1}, {0x3014, code & 0xFFu}, {0x3015, (code >> 8) & 3u}, {0x3001, 0}}); }
Rows Black(uint16_t code) {
  return I2c({{0x3001, 1}, {0x300A, code & 0xFFu}, {0x300B, (code >> 8) & 1u}, {0x3001, 0}});
}

// Resolution 0: the sensor's window from (x, y) of (w + 16) x (h + 16),
// the board's w x h from column 8, row 22.
Rows FullWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  const uint32_t rows = h + 16u, cols = w + 16u;
  return Join<Row>({I2c({{0x3038, y & 0xFFu},
                         {0x3039, (y >> 8) & 3u},
                         {0x303A, rows & 0xFF},
                         {0x303B, (rows >> 8) & 3},
                         {0x303C, x & 0xFFu},
                         {0x303D, (x >> 8) & 7u},
                         {0x303E, cols & 0xFF},
                         {0x303F, (cols >> 8) & 7}}),
                    {B(0xA200, w), B(0xA400, h), B(0xA600, 8), B(0xA800, 22)}});
}
// Resolution 1: the board alone, w x h from column x + 8, row y + 12.
Rows ReducedWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  return {B(0xA200, w), B(0xA400, h), B(0xA600, x + 8u), B(0xA800, y + 12u)};
}

enum class Readout { kFull, kSkip, kBin };

// The readout program of each mode, the high conversion gain in 0x3009.
Rows ModeRows(Readout r, bool wide) {
  const uint32_t hb = wide ? 1 : 0;
  switch (r) {
    case Readout::kFull:
      return Join<Row>({{B(0x2000, 0), P(10)},
                        I2c({{0x3006, 0x00}, {0x3007, 0x40}}),
                        {B(0x0200, hb)},
                        I2c({{0x3005, hb}, {0x3044, 0xE0 + hb}, {0x3009, 0x10 + hb}})});
    case Readout::kSkip:
      return Join<Row>({{B(0x2000, 0), P(10), B(0x0200, hb), B(0x2000, 0)},
                        I2c({{0x3007, 0}, {0x3005, hb}, {0x3044, 0xE0 + hb}, {0x3006, 0x33}, {0x3009, 0x10}})});
    case Readout::kBin:
      break;
  }
  return Join<Row>({{B(0x2000, 0), P(10), B(0x2000, 0)},
                    I2c({{0x3007, 0x00}, {0x3005, 0x00}, {0x3044, 0xE1}, {0x3006, 0x22}, {0x3009, 0x12}}),
                    {B(0x0200, wide ? 1 : 3)}});
}

// The start-up: standby, 10 ms, program A (its 10 ms) and B, the readout
// with its whole window and the speed's line and exposure (10,000 us:
// `shs10`/`v10`), the speed again, standby released, 25 ms, 1000 us
// (`shs1`/`v1`), the gate open for 100 ms (binned: the readout byte again),
// 25 ms, the gate shut and, in video mode, open again; the fan.
Rows StartRows(Readout r, bool wide, uint16_t line, uint32_t shs10, uint32_t v10, uint32_t shs1, uint32_t v1,
               bool video) {
  const Rows window = r == Readout::kFull ? FullWindow(1280, 960, 0, 0) : ReducedWindow(640, 480, 0, 0);
  const Rows speed = Join<Row>({{B(0x8000, line)}, Shutter(shs10, v10)});
  return Join<Row>({{{'S', 0x3003, 1}, P(10)},
                    I2c({{0x300F, 0x00}, {0x3012, 0x2C}, {0x3013, 0x01}, {0x3016, 0x09}, {0x301D, 0xC2}, {0x3070, 0x02},
                         {0x3071, 0x01}, {0x309E, 0x22}, {0x30A5, 0xFB}, {0x30A6, 0x02}, {0x30B3, 0xFF}, {0x30B4, 0x01},
                         {0x30B5, 0x42}, {0x30B8, 0x10}, {0x30C2, 0x01}, {0x310F, 0x0F}, {0x3110, 0x0E}, {0x3111, 0xE7},
                         {0x3112, 0x9C}, {0x3113, 0x83}, {0x3114, 0x10}, {0x3115, 0x42}, {0x3128, 0x1E}, {0x31ED, 0x38},
                         {0x320C, 0xCF}, {0x324C, 0x40}, {0x324D, 0x03}, {0x3261, 0xE0}, {0x3262, 0x02}, {0x326E, 0x2F},
                         {0x326F, 0x30}, {0x3270, 0x03}, {0x3298, 0x00}, {0x329A, 0x12}, {0x329B, 0xF1}, {0x329C, 0x0C},
                         {0x305C, 0x2C}, {0x305D, 0x10}, {0x305E, 0x2C}, {0x305F, 0x10}}),
                    {P(10)},
                    I2c({{0x3054, 0x67}, {0x300A, 0x00}, {0x300B, 0x00}, {0x300E, 0x00}}),
                    ModeRows(r, wide),
                    window,
                    speed,
                    speed,
                    I2c({{0x3000, 0}}),
                    {P(25)},
                    Shutter(shs1, v1),
                    Gate(0xFFFF),
                    r == Readout::kBin ? Join<Row>({{P(100)}, I2c({{0x3009, 0x11}}), {P(25)}}) : Rows{P(125)},
                    Gate(0),
                    video ? Gate(0xFFFF) : Rows{},
                    {B(0x0C00, 1)}});
}

Camera At(uint16_t product, int64_t res, int64_t format, std::vector<Check> checks, std::vector<Step> after = {},
          bool video = false, const std::vector<Step>& first = {}) {
  return group14::StartedAt(product, res, format, Reader::Lists, std::move(checks), after, video, first);
}
Camera StartAt(uint16_t product, int64_t res, int64_t format, Rows rows, bool video = true,
               const std::vector<Step>& first = {}) {
  return group14::StartUpAt(product, res, format, Reader::Lists, std::move(rows), video, first);
}

// clang-format off
const bool kAdded = AddCases({
    {kSuite, "StartUp",
     // Speed 2, USB 3.0. Resolution 0 at 8 bits: line 480, 10,000 us
     // 1227.45 -> 1227 lines > 993, frame 1235, SHS 8; 1000 us 123 lines
     // (1000 - 123 - 1 = 876). 12 bits, line 400: 613 (386), 61 (938).
     // Skipped at 8 bits, line 216: 1363 (frame 1371), 136 (413); at 12
     // bits line 360: 682 (690), 68 (481). Binned, line 180: 341 (208), 34
     // (515). USB 2.0 at resolution 0, 8 bits: line 9 x 1280 / 5 = 2304,
     // 256 (743), 26 (973); skipped at 12 bits: line 1080, 227 (322), 23 (526).
     {StartAt(kPa, 0, NX_PIXELFORMAT_RAW8, StartRows(Readout::kFull, false, 480, 8, 1235, 876, 1000, true)),
      StartAt(kPa, 0, NX_PIXELFORMAT_RAW12, StartRows(Readout::kFull, true, 400, 386, 1000, 938, 1000, false), false),
      StartAt(kPa, 1, NX_PIXELFORMAT_RAW8, StartRows(Readout::kSkip, false, 216, 8, 1371, 413, 550, true)),
      StartAt(kPa, 1, NX_PIXELFORMAT_RAW12, StartRows(Readout::kSkip, true, 360, 8, 690, 481, 550, false), false),
      StartAt(kPa, 1, NX_PIXELFORMAT_RAW8, StartRows(Readout::kBin, false, 180, 208, 550, 515, 550, true), true,
              {Mode(0)}),
      StartAt(kPaU2, 0, NX_PIXELFORMAT_RAW8, StartRows(Readout::kFull, false, 2304, 743, 1000, 973, 1000, false), false),
      StartAt(kPaU2, 1, NX_PIXELFORMAT_RAW12, StartRows(Readout::kSkip, true, 1080, 322, 550, 526, 550, true))}},
    {kSuite, "StartUpFailures",
     // Programs A and B end the start-up with their write's code; a failed
     // row of the binned readout's program ends that program alone and the
     // start-up goes on to the readout byte and the board's mode.
     {{kPa, group14::BeforeStart(1, NX_PIXELFORMAT_RAW8, false, {Mode(0)}),
       {{"program A", {FailWrites(0x3012, 1), Returns(kFailed, Start(1))}, {{'S', 0x3003, 1}, P(10), {'S', 0x300F, 0}}},
        {"program B", {FailWrites(0x300A, 1), Returns(kFailed, Start(1))}, I2c({{0x305F, 0x10}, {0x3054, 0x67}}),
         Match::Ending},
        {"readout", {FailWrites(0x3005, 1), Start(1)},
         Join<Row>({I2c({{0x3007, 0x00}, {0x3009, 0x12}}), {B(0x0200, 3)}, ReducedWindow(640, 480, 0, 0)}),
         Match::Within}},
       Reader::Lists}}},
    {kSuite, "Exposure",
     // Resolution 0 at 8 bits, line 480 (0.122695 lines a us), F 1000:
     // 8093 us is 993 lines, still F (SHS 6); 8100 us 994, frame 1002, SHS 8;
     // 0 us one line (998); 1 s 122,695 lines, frame 122,703 (0x1 / 0xDF4F).
     {At(kPa, 0, NX_PIXELFORMAT_RAW8,
         {{"993 lines", {ExpoTime(8093)}, Shutter(6, 1000)},
          {"994 lines", {ExpoTime(8100)}, Shutter(8, 1002)},
          {"none", {ExpoTime(0)}, Shutter(998, 1000)},
          {"1 s", {ExpoTime(1000000)}, Shutter(8, 122703)}})}},
    {kSuite, "GainBlackCg",
     // trunc(200 log10(g / 100)): 100 % 0, 200 % 60, 5000 % 339 (0x53, 1).
     // Black level by 0x3044's bit 0 as read back (m): 8 bits 4 b (m 0) or
     // 16 b (m 1), 12 bits b / 4 (m 0) or b. The readout byte: 0x10 for the
     // high conversion gain, + 1 at 12 bits at resolution 0 and when binned.
     {At(kPa, 0, NX_PIXELFORMAT_RAW8,
         {{"100 %", {ExpoGain(100)}, Gain(0)}, {"200 %", {ExpoGain(200)}, Gain(60)},
          {"5000 %", {ExpoGain(5000)}, Gain(339)}, {"black m 0", {BlackLevel(16)}, Black(64)},
          {"black m 1", {SetRegister(0x3044, 0xE1), BlackLevel(16)}, Black(256)},
          {"high gain", {ConversionGain(1)}, {{'S', 0x3009, 0x10}}},
          {"low gain", {ConversionGain(0)}, {{'S', 0x3009, 0x00}}}}),
      At(kPa, 0, NX_PIXELFORMAT_RAW12,
         {{"black m 1", {BlackLevel(100)}, Black(100)},
          {"black m 0", {SetRegister(0x3044, 0xE0), BlackLevel(100)}, Black(25)},
          {"high gain", {ConversionGain(1)}, {{'S', 0x3009, 0x11}}},
          {"low gain", {ConversionGain(0)}, {{'S', 0x3009, 0x01}}}}),
      At(kPa, 1, NX_PIXELFORMAT_RAW8, {{"skip", {ConversionGain(1)}, {{'S', 0x3009, 0x10}}},
                                       {"black skip", {BlackLevel(16)}, Black(64)}}),
      At(kPa, 1, NX_PIXELFORMAT_RAW8, {{"bin", {ConversionGain(1)}, {{'S', 0x3009, 0x11}}},
                                       {"bin low", {ConversionGain(0)}, {{'S', 0x3009, 0x01}}}}, {}, false, {Mode(0)})}},
    {kSuite, "LineLength",
     // USB 3.0: fixed lines by readout and depth (binned 360, 270, 180
     // either way). USB 2.0 at resolution 0 from the window's width W: 18 W
     // / 5, 27 W / 10, 9 W / 5 in fours (8 bits: then in sixes); W 332 gives
     // 597 -> 596 at speed 2 (8 bits 594) and 896 at speed 1 (8 bits 894).
     {At(kPa, 0, NX_PIXELFORMAT_RAW8, {{"0", {SetSpeed(0)}, {B(0x8000, 960)}}, {"1", {SetSpeed(1)}, {B(0x8000, 720)}}}),
      At(kPa, 0, NX_PIXELFORMAT_RAW12, {{"0", {SetSpeed(0)}, {B(0x8000, 800)}}, {"1", {SetSpeed(1)}, {B(0x8000, 600)}}}),
      At(kPa, 1, NX_PIXELFORMAT_RAW8, {{"skip 0", {SetSpeed(0)}, {B(0x8000, 432)}}, {"skip 1", {SetSpeed(1)}, {B(0x8000, 324)}}}),
      At(kPa, 1, NX_PIXELFORMAT_RAW12, {{"skip 0", {SetSpeed(0)}, {B(0x8000, 720)}}}),
      At(kPa, 1, NX_PIXELFORMAT_RAW12, {{"bin 0", {SetSpeed(0)}, {B(0x8000, 360)}}, {"bin 1", {SetSpeed(1)}, {B(0x8000, 270)}}},
         {}, false, {Mode(0)}),
      At(kPaU2, 0, NX_PIXELFORMAT_RAW12,
         {{"0", {SetSpeed(0)}, {B(0x8000, 4608)}}, {"1", {SetSpeed(1)}, {B(0x8000, 3456)}},
          {"window 332", {WriteRoi(0, 0, 332, 120)}, {B(0x8000, 596)}, Match::Within}}),
      At(kPaU2, 0, NX_PIXELFORMAT_RAW8,
         {{"0", {SetSpeed(0)}, {B(0x8000, 4608)}}, {"2", {SetSpeed(2)}, {B(0x8000, 2304)}},
          {"window 332", {WriteRoi(0, 0, 332, 120)}, {B(0x8000, 594)}, Match::Within},
          {"1 at 332", {SetSpeed(1)}, {B(0x8000, 894)}}}),
      At(kPaU2, 1, NX_PIXELFORMAT_RAW8, {{"skip 0", {SetSpeed(0)}, {B(0x8000, 1080)}}, {"skip 1", {SetSpeed(1)}, {B(0x8000, 828)}}}),
      At(kPaU2, 1, NX_PIXELFORMAT_RAW12, {{"skip 1", {SetSpeed(1)}, {B(0x8000, 1620)}}}),
      At(kPaU2, 1, NX_PIXELFORMAT_RAW8, {{"bin 2", {SetSpeed(2)}, {B(0x8000, 180)}}}, {}, false, {Mode(0)})}},
    {kSuite, "Window",
     // 320 x 120 at (100, 50) with 1000 us. Resolution 0 (123 lines at line
     // 480): the sensor's window of 336 (0x150) x 136 from (100, 50), the
     // board's 320 x 120 from 8, 22; F = 160, SHS 36. Resolution 1, skipped
     // (line 216, 136 lines): the board's 320 x 120 from 108, 62; F stays 550.
     {At(kPa, 0, NX_PIXELFORMAT_RAW8,
         {{"320 x 120", {WriteRoi(100, 50, 420, 170)},
           Join<Row>({FullWindow(320, 120, 100, 50), {B(0x8000, 480)}, Shutter(36, 160)})},
          {"whole", {WriteRoi(0, 0, 0, 0)}, Join<Row>({FullWindow(1280, 960, 0, 0), {B(0x8000, 480)}, Shutter(876, 1000)})}},
         {ExportExpoTime(1000)}),
      At(kPa, 1, NX_PIXELFORMAT_RAW8,
         {{"320 x 120", {WriteRoi(100, 50, 420, 170)},
           Join<Row>({ReducedWindow(320, 120, 100, 50), {B(0x8000, 216)}, Shutter(413, 550)})}},
         {ExportExpoTime(1000)})}},
    {kSuite, "BinSkip",
     // At resolution 1 between legacy steps 0 and 3. To binning: its
     // program, the readout byte 0x12, the board's mode, 1000 us at the old
     // line (216: 28 lines, SHS 521), 25 ms, the byte 0x11, 25 ms; 1000 us
     // again, the gate open 100 ms, shut, the FIFO emptied (trigger mode: the
     // gate stays shut); the speed (line 180, 10,000 us 341 lines). Back to
     // skipping: its rows, 1000 us at line 180 (164 lines, 385), the gate,
     // the speed (line 216, 1363 lines, frame 1371).
     {At(kPa, 1, NX_PIXELFORMAT_RAW8,
         {{"bin", {Mode(0)},
           Join<Row>({{I(0)},
                      I2c({{0x3007, 0x00}, {0x3005, 0x00}, {0x3044, 0xE1}, {0x3006, 0x22}, {0x3009, 0x12}}),
                      {B(0x0200, 3)}, Shutter(521, 550), {P(25)}, I2c({{0x3009, 0x11}}), {P(25)},
                      Shutter(521, 550), Gate(0xFFFF), {P(100)}, Gate(0), {kFifo, B(0x8000, 180)},
                      Shutter(208, 550), {I(3)}})},
          {"skip", {Mode(1)},
           Join<Row>({{I(0), B(0x0200, 0)},
                      I2c({{0x3007, 0}, {0x3005, 0}, {0x3044, 0xE0}, {0x3006, 0x33}, {0x3009, 0x10}}),
                      Shutter(385, 550), Gate(0xFFFF), {P(100)}, Gate(0), {kFifo, B(0x8000, 216)},
                      Shutter(8, 1371), {I(3)}})}})}},
    {kSuite, "Depth",
     // 12 bits: legacy steps 0 and 3 with 20 ms after each, the whole
     // start-up again (video), the speed and exposure, the gain, the FIFO.
     {At(kPa, 0, NX_PIXELFORMAT_RAW8,
         {{"12 bits", {Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), HighBitDepth(1)},
           Join<Row>({{I(0), P(20), I(3), P(20)},
                      StartRows(Readout::kFull, true, 400, 386, 1000, 938, 1000, true),
                      {B(0x8000, 400)}, Shutter(386, 1000), Gain(0), {kFifo}}),
           Match::Within}},
         {}, true)}},
    {kSuite, "TriggerFanStop",
     // The gate shut, then n (a failed shut writes no n); the switch; the
     // fan; the stop: the gate, the fan off, standby.
     {At(kPa, 1, NX_PIXELFORMAT_RAW8,
         {{"3 frames", {Trigger(3)}, Gate(3)},
          {"shut fails", {FailWrites(0x0A00, 1), Returns(kFailed, Trigger(3))}, {}},
          {"fan 0", {Fan(0)}, {B(0x0C00, 0)}},
          {"fan 1", {Fan(1)}, {B(0x0C00, 1)}}}),
      TriggerModeChanges(kPa, Switch, Started(1)),
      At(kPa, 1, NX_PIXELFORMAT_RAW8, {{"stop", {Stop()}, {B(0x0A00, 0), B(0x0A00, 0), B(0x0C00, 0), {'S', 0x3003, 1}},
                                         Match::Leading}}, {}, true)}},
});

// Columns of 4 and rows of 2 at every resolution; at resolution 0 at least
// 320 x 120, grown toward the side with more room, all zero the whole frame.
const bool kRegions = AddRegions({{kSuite, "Regions",
                                   {{kPa, 0, {0, 0, 0, 0}, {0, 0, 1280, 960}},
                                    {kPa, 0, {6, 5, 7, 6}, {4, 4, 324, 124}},
                                    {kPa, 0, {1270, 950, 1279, 959}, {960, 840, 1280, 960}},
                                    {kPa, 1, {6, 5, 7, 6}, {4, 4, 8, 6}}}}});
// clang-format on

}  // namespace gpcmos01200kpa_writes_test
}  // namespace vantrel::test::cases
