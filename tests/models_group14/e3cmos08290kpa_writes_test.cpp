// The fan-cooled 3840 x 2160 colour camera E3CMOS08290KPA (0x1302, its
// USB 2.0 row 0x1303), its writes read from the documentation, apart from
// the model's code. The sensor reads its whole frame, windowed by itself at
// resolution 0, or bins 2 x 2 at resolution 1 (1920 x 1080, cropped by the
// board); its registers go through the board's I2C master ('S'), its hold
// is 0x3001. The board's FPGA version selects the clock: 32 MHz from 0x103
// on, 34.783 MHz before. Shutter: lines = t x C / L + 0.5, truncated, at
// least 1; the base is the window's height + 90 (2250 binned): below base -
// 6 lines the frame is the base and SHS = base - lines, else lines + 6 and
// SHS 6. Every line length comes with the frame's packets (0x5A00, 0x5C00,
// 0x5E00) before it and 3000 in 0x1D00 after. The start-up leaves the gate
// to the start step. Defaults: speed 2, 10,000 us, gain 100 %, fan 1.
// Cameras that only take settings are started in trigger mode.
#include "support/bridge_page_rows.h"
#include "support/started_cameras.h"

namespace vantrel::test::cases {
namespace e3cmos08290kpa_writes_test {

using namespace pages;  // NOLINT: the shared rows

constexpr uint16_t kPa = 0x1302, kPaU2 = 0x1303;
constexpr uint16_t kNewFpga = 0x103, kOldFpga = 0x102;
const char kSuite[] = "E3cmos08290kpaWrites";

Rows Shutter(uint32_t shs, uint32_t vmax) {
  return Join<Row>(
      {I2c({{0x3001, 1}, {0x3050, shs & 0xFF}, {0x3051, (shs >> 8) & 0xFF}, {0x3052, (shs >> 16) & 0x0F}, {0x3001, 0}}),
       {B(0x4000, vmax >> 16), B(0x5000, vmax & 0xFFFF)}});
}
Rows Gain(uint16_t code) { return I2c({{0x3001, 1}, {0x3084, code & 0xFFu}, {0x3085, (code >> 8) & 7u}, {0x3001, 0}}); }
const Rows kFlush = {B(0xB200, 1), P(1), kFifo, P(30), B(0xB200, 0)};
// A line length: the packets of the window, the line, 3000.
Rows Line(uint16_t rest, uint32_t blocks, uint16_t line) {
  return {B(0x5A00, rest), B(0x5C00, blocks & 0xFFFF), B(0x5E00, blocks >> 16), B(0x8000, line), B(0x1D00, 3000)};
}
// Resolution 0: the sensor's window from (x, y) of (w + 48) x (h + 48), the
// board's w / 4 columns from 9, h rows from 14. Binned: the board alone,
// from (x + 4) / 4 and y + 6.
Rows FullWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  const uint32_t sw = w + 48u, sh = h + 48u;
  return Join<Row>({I2c({{0x303C, x & 0xFFu},
                         {0x303D, (x >> 8) & 0x1Fu},
                         {0x303E, sw & 0xFF},
                         {0x303F, (sw >> 8) & 0x1F},
                         {0x3044, y & 0xFFu},
                         {0x3045, (y >> 8) & 0x1Fu},
                         {0x3046, sh & 0xFF},
                         {0x3047, (sh >> 8) & 0x1F}}),
                    {B(0xA200, w >> 2), B(0xA400, h), B(0xA600, 9), B(0xA800, 14)}});
}
Rows BinnedWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  return {B(0xA200, w >> 2), B(0xA400, h), B(0xA600, (x + 4u) >> 2), B(0xA800, y + 6u)};
}

// The start-up: 100 ms, the board's full readout, 10 ms, the resolution
// program and its 10 ms, the common program, the width, the mode program
// with the board's readout mode, the whole window with the speed's packets,
// line and exposure (`line`, 10,000 us: `shs`), out of standby, 20 ms.
Rows StartRows(bool binned, bool wide, Rows line, uint32_t shs) {
  return Join<Row>(
      {{B(0x2000, 0), P(10)},
       I2c({{0x3008, 0x7F},
            {0x3009, 0x00},
            {0x300A, 0x5B},
            {0x300B, 0x50},
            {0x3114, 0x02},
            {0x3119, 0x00},
            {0x311C, binned ? 0x9Bu : 0xC0u},
            {0x311D, 0x00},
            {0x3804, 0x02},
            {0x3807, 0x60},
            {0x3D04, 0x48},
            {0x3D05, 0x09},
            {0x3D0C, 0x01}}),
       {P(10)},
       I2c({{0x3258, 0x01}, {0x3324, 0x00}, {0x3366, 0x19}, {0x340C, 0x4D}, {0x3416, 0x10}, {0x3417, 0x13},
            {0x3432, 0x93}, {0x34CE, 0x1E}, {0x34CF, 0x1E}, {0x34DC, 0x80}, {0x351C, 0x03}, {0x35A2, 0x9C},
            {0x35AC, 0x08}, {0x35C0, 0xFA}, {0x35C2, 0x4E}, {0x3608, 0x41}, {0x360A, 0x47}, {0x361E, 0x4A},
            {0x3630, 0x43}, {0x3632, 0x47}, {0x363C, 0x41}, {0x363E, 0x4A}, {0x3648, 0x41}, {0x364A, 0x47},
            {0x3660, 0x04}, {0x3676, 0x3F}, {0x367A, 0x3F}, {0x36A4, 0x41}}),
       {B(0x0200, wide)},
       binned ? I2c({{0x3008, 0x7F}, {0x3009, 0x00}, {0x300A, 0x5B}, {0x300B, 0x50}, {0x301C, 0x00}, {0x3020, 0x01},
                     {0x3021, 0x01}, {0x3022, 0x01}, {0x3030, 0x01}, {0x3031, 0x00}, {0x3032, 0x01}, {0x30D5, 0x02},
                     {0x3114, 0x02}, {0x3119, 0x00}, {0x311C, 0x9B}, {0x311D, 0x00}, {0x3804, 0x02}, {0x3807, 0x60},
                     {0x3D01, 0x03}, {0x3D04, 0x48}, {0x3D05, 0x09}, {0x3D0C, 0x01}, {0x3D18, 0x9F}, {0x3D19, 0x00},
                     {0x3D1A, 0x57}, {0x3D1B, 0x00}, {0x3D1C, 0x57}, {0x3D1D, 0x00}, {0x3D1E, 0x87}, {0x3D1F, 0x01},
                     {0x3D20, 0x5F}, {0x3D21, 0x00}, {0x3D22, 0xA7}, {0x3D23, 0x00}, {0x3D24, 0x5F}, {0x3D25, 0x00},
                     {0x3D26, 0x97}, {0x3D27, 0x00}, {0x3D28, 0x4F}, {0x3D29, 0x00}})
              : I2c({{0x3008, 0x7F}, {0x3009, 0x00}, {0x300A, 0x5B}, {0x300B, 0x50}, {0x301C, 0x04}, {0x3022, 0x00},
                     {0x3030, 0x01}, {0x3031, 0x01}, {0x3032, 0x01}, {0x3114, 0x02}, {0x3119, 0x00}, {0x311C, 0xC0},
                     {0x311D, 0x00}, {0x3804, 0x02}, {0x3807, 0x60}, {0x3D01, 0x03}, {0x3D04, 0x48}, {0x3D05, 0x09},
                     {0x3D0C, 0x01}, {0x3D18, 0xB7}, {0x3D19, 0x00}, {0x3D1A, 0x67}, {0x3D1B, 0x00}, {0x3D1C, 0x6F},
                     {0x3D1D, 0x00}, {0x3D1E, 0xDF}, {0x3D1F, 0x01}, {0x3D20, 0x6F}, {0x3D21, 0x00}, {0x3D22, 0xCF},
                     {0x3D23, 0x00}, {0x3D24, 0x6F}, {0x3D25, 0x00}, {0x3D26, 0xB7}, {0x3D27, 0x00}, {0x3D28, 0x5F},
                     {0x3D29, 0x00}}),
       {B(0x2000, binned)},
       binned ? BinnedWindow(1920, 1080, 0, 0) : FullWindow(3840, 2160, 0, 0),
       line,
       Shutter(shs, 2250),
       I2c({{0x3000, 0}}),
       {P(20)}});
}
// The start step: video opens the gate; trigger mode takes one frame of
// 100 us (`shs100`), applies exposure (`shs`) and gain, flushes. Then 0xEE00.
Rows StartStepRows(bool video, uint32_t shs100, uint32_t shs) {
  if (video) return {B(0x0A00, 0xFFFF), B(0xEE00, 1)};
  return Join<Row>({Shutter(shs100, 2250),
                    {B(0x0A00, 0), B(0x0A00, 1), B(0x0A00, 0)},
                    Shutter(shs, 2250),
                    Gain(0),
                    {P(5)},
                    kFlush,
                    {B(0xEE00, 1)}});
}

// Started at `res` with `format` and the FPGA version `fpga`, in trigger
// mode (unless `video`), `after` done; the start-up's writes of a camera so
// prepared.
Camera At(uint16_t product, int64_t res, int64_t format, std::vector<Check> checks, std::vector<Step> after = {},
          bool video = false, uint16_t fpga = kNewFpga) {
  return group14::StartedAt(product, res, format, Reader::Lists, std::move(checks), after, video, {FpgaVersion(fpga)});
}
// The stream's start: the start-up, then the start step.
Camera StartAt(uint16_t product, int64_t res, int64_t format, Rows rows, bool video = true, uint16_t fpga = kNewFpga) {
  return {product,
          group14::BeforeStart(res, format, video, {FpgaVersion(fpga)}),
          {{"start-up", {Start(res), StartStep()}, std::move(rows), Match::FromFirst}},
          Reader::Lists};
}

// Packets: 3840 x 2160 at 8 bits, (8,294,400 + 64) / 512 = 16,200 blocks and
// 64 / 8 = 8; at 12 bits (+ 32) / 256 = 32,400 and 32 / 4 = 8; 1920 x 1080
// at 8 bits 4050 and 8.
const Rows kLine8 = Line(8, 16200, 326);

// clang-format off
const bool kAdded = AddCases({
    {kSuite, "StartUp",
     // Speed 2, new FPGA: 8 bits at resolution 0 line 326, 10,000 us is
     // trunc(981.6 + 0.5) = 982 lines (SHS 2250 - 982 = 1268); 12 bits line
     // 652, 491 (1759); binned line 234, 1368 (882). Old FPGA at 8 bits: line
     // 358 at 34.783 MHz, 972 (1278). In trigger mode the start step's frame
     // of 100 us is 10 lines (2240). The USB 2.0 row at 8 bits: line 6800,
     // 47 lines (2203).
     {StartAt(kPa, 0, NX_PIXELFORMAT_RAW8, Join<Row>({StartRows(false, false, kLine8, 1268), StartStepRows(true, 0, 0)})),
      StartAt(kPa, 1, NX_PIXELFORMAT_RAW8,
              Join<Row>({StartRows(true, false, Line(8, 4050, 234), 882), StartStepRows(true, 0, 0)})),
      StartAt(kPa, 0, NX_PIXELFORMAT_RAW12,
              Join<Row>({StartRows(false, true, Line(8, 32400, 652), 1759), StartStepRows(false, 2245, 1759)}), false),
      StartAt(kPa, 0, NX_PIXELFORMAT_RAW8,
              Join<Row>({StartRows(false, false, kLine8, 1268), StartStepRows(false, 2240, 1268)}), false),
      StartAt(kPa, 0, NX_PIXELFORMAT_RAW8,
              Join<Row>({StartRows(false, false, Line(8, 16200, 358), 1278), StartStepRows(true, 0, 0)}), true, kOldFpga),
      StartAt(kPaU2, 0, NX_PIXELFORMAT_RAW8,
              Join<Row>({StartRows(false, false, Line(8, 16200, 6800), 2203), StartStepRows(false, 2249, 2203)}), false)}},
    {kSuite, "Exposure",
     // Speed 0 at 8 bits: new FPGA line 676, 473 lines (1777); old FPGA line
     // 716, 486 lines (1764). Binned (line 234), base 2250: 16,400 us is 2243
     // lines (SHS 7), 16,410 us 2244 (SHS 6, frame 2250).
     {At(kPa, 0, NX_PIXELFORMAT_RAW8, {{"new", {ExpoTime(10000)}, Shutter(1777, 2250)}}, {Speed(0)}),
      At(kPa, 0, NX_PIXELFORMAT_RAW8, {{"old", {ExpoTime(10000)}, Shutter(1764, 2250)}}, {Speed(0)}, false, kOldFpga),
      At(kPa, 1, NX_PIXELFORMAT_RAW8,
         {{"2243 lines", {ExpoTime(16400)}, Shutter(7, 2250)}, {"2244 lines", {ExpoTime(16410)}, Shutter(6, 2250)}})}},
    {kSuite, "GainBlackFan",
     // Thirds of a dB: 200 % 20, 5000 % 113. Black level 16: 8 bits << 3 =
     // 128, 12 bits >> 1 = 8; no hold. The fan takes its level; the real-time
     // flag goes to 0xB600; the conversion gain to sensor 0x3034.
     {At(kPa, 0, NX_PIXELFORMAT_RAW8,
         {{"200 %", {ExpoGain(200)}, Gain(20)}, {"5000 %", {ExpoGain(5000)}, Gain(113)},
          {"black", {BlackLevel(16)}, I2c({{0x30DC, 0x80}, {0x30DD, 0x00}})},
          {"fan 1", {Fan(1)}, {B(0x0C00, 1)}}, {"fan 0", {Fan(0)}, {B(0x0C00, 0)}},
          {"real time", {Realtime(1)}, {B(0xB600, 1)}},
          {"hcg", {ConversionGain(1)}, I2c({{0x3034, 1}})}, {"lcg", {ConversionGain(0)}, I2c({{0x3034, 0}})}}),
      At(kPa, 1, NX_PIXELFORMAT_RAW12, {{"black", {BlackLevel(16)}, I2c({{0x30DC, 8}, {0x30DD, 0}})}})}},
    {kSuite, "LineLength",
     // The packets of the whole frame, the line, 3000. USB 2.0 doubles its
     // lines at 12 bits (500 from speed 3 on: 1000).
     {At(kPa, 0, NX_PIXELFORMAT_RAW8, {{"0", {SetSpeed(0)}, Line(8, 16200, 676)}, {"3", {SetSpeed(3)}, Line(8, 16200, 500)}}),
      At(kPa, 0, NX_PIXELFORMAT_RAW12, {{"1", {SetSpeed(1)}, Line(8, 32400, 888)}}),
      At(kPa, 0, NX_PIXELFORMAT_RAW12, {{"1 old", {SetSpeed(1)}, Line(8, 32400, 952)}}, {}, false, kOldFpga),
      At(kPa, 1, NX_PIXELFORMAT_RAW8, {{"0", {SetSpeed(0)}, Line(8, 4050, 468)}}),
      At(kPaU2, 0, NX_PIXELFORMAT_RAW12, {{"3", {SetSpeed(3)}, Line(8, 32400, 1000)}, {"1", {SetSpeed(1)}, Line(8, 32400, 20240)}}),
      At(kPaU2, 1, NX_PIXELFORMAT_RAW8, {{"2", {SetSpeed(2)}, Line(8, 4050, 1760)}})}},
    {kSuite, "Window",
     // {100, 100, 500, 500} at resolution 0: the sensor counts from the
     // other edge, x = 3840 - 500 = 3340 (0x0C, 0x0D); 448 x 448 (0xC0,
     // 0x01); 100 columns; 400 x 400 = 160,000 + 64 = 312 x 512 + 320 (40);
     // the base 490, so 10,000 us (982 lines) is a frame of 988, SHS 6.
     // Binned {24, 0, 48, 8}: 6 columns from 7, 8 rows from 6; 192 + 64 =
     // 256 bytes, no block and 32 eights; line 234, 1368 lines of 2250 (882).
     {At(kPa, 0, NX_PIXELFORMAT_RAW8,
         {{"400 x 400", {WriteRoi(100, 100, 500, 500)},
           Join<Row>({FullWindow(400, 400, 3340, 100), Line(40, 312, 326), Shutter(6, 988)})},
          {"whole", {WriteRoi(0, 0, 0, 0)}, Join<Row>({FullWindow(3840, 2160, 0, 0), kLine8, Shutter(1268, 2250)})}}),
      At(kPa, 1, NX_PIXELFORMAT_RAW8,
         {{"24 x 8", {WriteRoi(24, 0, 48, 8)}, Join<Row>({BinnedWindow(24, 8, 24, 0), Line(32, 0, 234), Shutter(882, 2250)})}})}},
    {kSuite, "Depth",
     // The width, then the speed: the packets at 12 bits, line 652, 491
     // lines (1759). A camera that is not streaming keeps the new format
     // alone; the board's switch is the device's own.
     {At(kPa, 0, NX_PIXELFORMAT_RAW8,
         {{"12 bits", {Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), HighBitDepth(1)},
           Join<Row>({{B(0x0200, 1)}, Line(8, 32400, 652), Shutter(1759, 2250)}), Match::Within}})}},
    {kSuite, "TriggerStop",
     // The gate closed, then n. The switch: the gate closed, 0 (trigger
     // mode) or 0xFFFF (video), 20 ms, the flush. The stop: standby alone.
     {At(kPa, 1, NX_PIXELFORMAT_RAW8,
         {{"3 frames", {Trigger(3)}, Gate(3)},
          {"video", {TriggerMode(0)}, Join<Row>({Gate(0xFFFF), {P(20)}, kFlush})},
          {"trigger", {TriggerMode(1)}, Join<Row>({Gate(0), {P(20)}, kFlush})},
          {"stop", {Stop()}, I2c({{0x3000, 1}}), Match::Leading}})}},
});

// Rows of 4 and columns of 24 everywhere; at resolution 0 at least 312 x
// 372, grown toward the side with more room, all zero the whole frame.
const bool kRegions = AddRegions({{kSuite, "Regions",
                                   {{kPa, 0, {25, 3, 30, 5}, {24, 0, 336, 372}},
                                    {kPa, 1, {25, 3, 30, 5}, {24, 0, 48, 8}},
                                    {kPa, 0, {0, 0, 0, 0}, {0, 0, 3840, 2160}}}}});
// clang-format on

}  // namespace e3cmos08290kpa_writes_test
}  // namespace vantrel::test::cases
