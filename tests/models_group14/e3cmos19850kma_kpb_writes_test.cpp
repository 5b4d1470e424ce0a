// The second board of the fan-cooled 5440 x 3648 camera, mono
// E3CMOS19850KMA (0x11A0, its USB 2.0 row 0x11A1) and colour E3CMOS19850KPB
// (0x11A2), their writes read from the documentation, apart from the models'
// code. Sensor register A = V goes through the bridge: board register 0x1000
// | (A >> 8) with (A & 0xFF) << 8 | V. Lines of 48 MHz, rounded: lines =
// (48 t + L / 2) / L, at least 4 (8 at resolution 3); frame bases: the window
// height + 80 at resolution 0 with 8 bits, 3728 with 12, 2240, 3713 and 3744
// at resolutions 1 to 3; below base - 15 lines the frame is the base and the
// shutter base - lines, else the frame is lines + 15 and the shutter 15. The
// default speed is 2, the default exposure 10,000 us, the stored fan level 2.
// Cameras that only take settings are started in trigger mode.
#include "models_group14/fan_5440_rows.h"

namespace vantrel::test::cases {
namespace e3cmos19850kma_kpb_writes_test {

using namespace fan5440;  // NOLINT: the camera's rows
using pages::Pages;

constexpr uint16_t kMa = 0x11A0, kMaU2 = 0x11A1, kPb = 0x11A2;
const char kSuite[] = "E3cmos19850kmaKpbWrites";

// The sensor's wake-up (after 100 ms) and its 27 set-up rows.
Rows PowerUp() {
  return Join<Row>(
      {{Pg(0x0000, 0x03), P(10)},
       Pages({{0x0058, 0x37}, {0x005A, 0x2B}, {0x0312, 0x11}, {0x0355, 0x00}, {0x0381, 0x00}, {0x052E, 0x02},
              {0x0530, 0x0B}, {0x0531, 0x0B}, {0x0532, 0x0B}, {0x0533, 0x0B}, {0x0534, 0x0B}, {0x0535, 0x0B},
              {0x053F, 0x1D}, {0x0541, 0x1D}, {0x0545, 0x00}, {0x0549, 0x02}, {0x054B, 0x00}, {0x0555, 0x02},
              {0x0563, 0x05}, {0x05A4, 0x00}, {0x05A5, 0x07}, {0x05AA, 0x00}, {0x05D1, 0x16}, {0x05D2, 0x15},
              {0x05D3, 0x14}, {0x065C, 0x01}, {0x065E, 0x01}})});
}
Rows Standby(uint16_t n) { return {B(0x0A00, 0), P(10), B(0x0A00, n)}; }
Rows Mode(uint16_t res, std::initializer_list<std::pair<uint16_t, uint32_t>> sensor) {
  return Join<Row>({Pages(sensor), {B(0x2000, res)}});
}

// clang-format off
const bool kAdded = AddCases({
    {kSuite, "StartUp",
     // Resolution 0, 8 bits, speed 2 on USB 3.0: line 720; the sensor's row
     // window at 0 (o = 0), the crop 5440 / 10 = 544 x 3648 at (0 + 110) /
     // 10 = 11, 41. 10,000 us: (480,000 + 360) / 720 = 667 lines, frame
     // 3648 + 80 = 3728, shutter 3061 = 0xBF5.
     {StartAt(kMa, 0, NX_PIXELFORMAT_RAW8,
              Join<Row>({PowerUp(), {B(0x0200, 0), Pg(0x0002, 0), Pg(0x0008, 0), Pg(0x001A, 0)},
                         Mode(0, {{0x03, 0}, {0x04, 0}, {0x05, 0x01}, {0x06, 0x20}, {0x07, 0x50}}),
                         Pages({{0x6F, 0}, {0x70, 0}, {0x71, 0}, {0x72, 0}}),
                         {B(0xA200, 544), B(0xA400, 3648), B(0xA600, 11), B(0xA800, 41), B(0x8000, 720)},
                         Shutter(3061, 3728), kRestart, {B(0x0C00, 2)}})),
      // 12 bits: the board's crop alone, top 0 + 40; line 1440: (480,000 +
      // 720) / 1440 = 333 lines, frame 3728, shutter 3395 = 0xD43.
      StartAt(kMa, 0, NX_PIXELFORMAT_RAW12,
              Join<Row>({PowerUp(), {B(0x0200, 1), Pg(0x0002, 0), Pg(0x0008, 0), Pg(0x001A, 0)},
                         Mode(0, {{0x03, 0}, {0x04, 0}, {0x05, 0x03}, {0x06, 0x10}, {0x07, 0x00}}),
                         {B(0xA200, 544), B(0xA400, 3648), B(0xA600, 11), B(0xA800, 40), B(0x8000, 1440)},
                         Shutter(3395, 3728), kRestart, {B(0x0C00, 2)}})),
      // Binned by 3 in video: crop 1824 / 4 = 456 x 1216 at 44 / 4 = 11, 14;
      // line 210: (480,000 + 105) / 210 = 2286 lines, frame 3744, shutter
      // 1458 = 0x5B2; the gate opened after the restart.
      StartAt(kMa, 3, NX_PIXELFORMAT_RAW8,
              Join<Row>({Mode(3, {{0x03, 0x33}, {0x04, 0x2E}, {0x05, 0x18}, {0x06, 0x10}, {0x07, 0x00}}),
                         {B(0xA200, 456), B(0xA400, 1216), B(0xA600, 11), B(0xA800, 14), B(0x8000, 210)},
                         Shutter(1458, 3744), kRestart, Standby(0xFFFF), {B(0x0C00, 2)}}),
              true),
      // The USB 2.0 row binned by 2: line 1960 (not doubled at
      // 8 bits); crop 2736 / 6 = 456 x 1824 at 66 / 6 = 11, 14; (480,000 +
      // 980) / 1960 = 245 lines, frame 3713, shutter 3468 = 0xD8C.
      StartAt(kMaU2, 2, NX_PIXELFORMAT_RAW8,
              Join<Row>({Mode(2, {{0x03, 0x22}, {0x04, 0x19}, {0x05, 0x11}, {0x06, 0x50}, {0x07, 0x00}}),
                         {B(0xA200, 456), B(0xA400, 1824), B(0xA600, 11), B(0xA800, 14), B(0x8000, 1960)},
                         Shutter(3468, 3713), kRestart, {B(0x0C00, 2)}})),
      // The colour camera's 4080 x 2160 crop: 408 x 2160 at 11, 16; line 526,
      // 913 lines (below), shutter 1327 = 0x52F.
      StartAt(kPb, 1, NX_PIXELFORMAT_RAW8,
              Join<Row>({Mode(1, {{0x03, 0x00}, {0x04, 0x54}, {0x05, 0x41}, {0x06, 0x00}, {0x07, 0x00}}),
                         {B(0xA200, 408), B(0xA400, 2160), B(0xA600, 11), B(0xA800, 16), B(0x8000, 526)},
                         Shutter(1327, 2240), kRestart, {B(0x0C00, 2)}}))}},
    {kSuite, "StartUpFailure",
     // The sensor's set-up failing ends the start before the board is
     // touched again (the failed write is not in the transcript).
     {{kMa, group14::BeforeStart(2, NX_PIXELFORMAT_RAW8, false),
       {{"set-up", {FailWrites(0x1005, 1), Returns(static_cast<HRESULT>(0x8007001Fu), Start(2))},
         {Pg(0x0000, 0x03), P(10), Pg(0x0058, 0x37), Pg(0x005A, 0x2B), Pg(0x0312, 0x11), Pg(0x0355, 0x00),
          Pg(0x0381, 0x00)}}},
       Reader::Lists}}},
    {kSuite, "Exposure",
     // Line 720 at resolution 0 with 8 bits: 0 us is (0 + 360) / 720 = 0
     // lines, raised to 4 (shutter 3724); 1 s is 66,667 lines, frame 66,682
     // = 0x1_047A behind a shutter of 15.
     {At(kMa, 0, NX_PIXELFORMAT_RAW8,
         {{"none", {ExpoTime(0)}, Shutter(3724, 3728)}, {"1 s", {ExpoTime(1000000)}, Shutter(15, 66682)}}),
      // Resolution 3, line 210: 10 us is 2 lines, raised to 8: shutter 3736.
      At(kMa, 3, NX_PIXELFORMAT_RAW8, {{"fewest", {ExpoTime(10)}, Shutter(3736, 3744)}}),
      // Resolution 1, line 526: (480,000 + 263) / 526 = 913 lines, frame
      // 2240, shutter 1327.
      At(kPb, 1, NX_PIXELFORMAT_RAW8, {{"cropped", {ExpoTime(10000)}, Shutter(1327, 2240)}})}},
    {kSuite, "Windows",
     // 5120 x 2000 at 160, 824 in full resolution: o = (3648 - 2000) / 2 =
     // 824 = 0x338, the crop 512 x 2000 at 270 / 10 = 27, 41; the frame base
     // follows the height: 2080, 667 lines, shutter 1413 = 0x585. At 12 bits
     // the base stays 3728 and the top is 824 + 40.
     {At(kMa, 0, NX_PIXELFORMAT_RAW8,
         {{"rows", {ExportExpoTime(10000), WriteRoi(160, 824, 5280, 2824)},
           Join<Row>({Pages({{0x6F, 0x38}, {0x70, 3}, {0x71, 0x38}, {0x72, 3}}),
                      {B(0xA200, 512), B(0xA400, 2000), B(0xA600, 27), B(0xA800, 41), B(0x8000, 720)},
                      Shutter(1413, 2080)}),
           Match::Within}}),
      At(kMa, 0, NX_PIXELFORMAT_RAW12,
         {{"crop", {ExportExpoTime(10000), WriteRoi(160, 824, 5280, 2824)},
           Join<Row>({{B(0xA200, 512), B(0xA400, 2000), B(0xA600, 27), B(0xA800, 864), B(0x8000, 1440)},
                      Shutter(3395, 3728)}),
           Match::Within}}),
      // Binned by 2: 480 x 200 at 96, 100: 80 x 200 at 162 / 6 = 27, 114;
      // the whole resolution for an empty rectangle.
      At(kMa, 2, NX_PIXELFORMAT_RAW8,
         {{"binned", {WriteRoi(96, 100, 576, 300)},
           {B(0xA200, 80), B(0xA400, 200), B(0xA600, 27), B(0xA800, 114), B(0x8000, 270)}, Match::Leading},
          {"whole", {WriteRoi(0, 0, 0, 0)},
           {B(0xA200, 456), B(0xA400, 1824), B(0xA600, 11), B(0xA800, 14), B(0x8000, 270)}, Match::Leading}})}},
    {kSuite, "Gain",
     // code = 2048 - 204800 / g: 100 % 0, 200 % 1024, 5000 % 2008 = 0x7D8.
     {At(kMa, 0, NX_PIXELFORMAT_RAW8,
         {{"100 %", {ExpoGain(100)}, Gain(0)}, {"200 %", {ExpoGain(200)}, Gain(1024)},
          {"5000 %", {ExpoGain(5000)}, Gain(2008)}})}},
    {kSuite, "LineLength",
     // By speed, resolution, depth and row; other speeds 736, on USB 2.0
     // doubled at 12 bits like every USB 2.0 value.
     {Line(kMa, 0, NX_PIXELFORMAT_RAW8, 0, 1440), Line(kMa, 0, NX_PIXELFORMAT_RAW12, 1, 1920),
      Line(kMa, 0, NX_PIXELFORMAT_RAW8, 3, 736), Line(kMa, 1, NX_PIXELFORMAT_RAW12, 0, 2100),
      Line(kMa, 2, NX_PIXELFORMAT_RAW12, 2, 450), Line(kMa, 3, NX_PIXELFORMAT_RAW12, 1, 270),
      Line(kMaU2, 0, NX_PIXELFORMAT_RAW8, 0, 14400), Line(kMaU2, 0, NX_PIXELFORMAT_RAW12, 0, 28800),
      Line(kMaU2, 3, NX_PIXELFORMAT_RAW12, 2, 1680), Line(kMaU2, 1, NX_PIXELFORMAT_RAW12, 3, 1472)}},
    {kSuite, "BlackLevel",
     // Sensor 0x45: the level x 4 at 8 bits, / 4 at 12.
     {At(kMa, 0, NX_PIXELFORMAT_RAW8, {{"8 bits", {BlackLevel(16)}, {Pg(0x0045, 0x40)}}}),
      At(kMa, 0, NX_PIXELFORMAT_RAW12, {{"12 bits", {BlackLevel(256)}, {Pg(0x0045, 0x40)}}})}},
    {kSuite, "TriggerAndStop",
     // The gate closed, 10 ms, n; its first write failing ends it. The
     // trigger-mode switch: the gate, 20 ms, the FIFO reset, 30 ms. The
     // stop: the fan off, the gate closed.
     {At(kMa, 2, NX_PIXELFORMAT_RAW8,
         {{"3 frames", {Trigger(3)}, Standby(3)},
          {"gate fails", {FailWrites(0x0A00, 1), Returns(static_cast<HRESULT>(0x8007001Fu), Trigger(3))}, {}},
          {"video", {TriggerMode(0)}, Join<Row>({Standby(0xFFFF), {P(20), kFifo, P(30)}})},
          {"trigger", {TriggerMode(1)}, Join<Row>({Standby(0), {P(20), kFifo, P(30)}})},
          {"stop", {Stop()}, Join<Row>({{B(0x0C00, 0)}, Standby(0)}), Match::Leading}})}},
    {kSuite, "Depth",
     // 12 bits at resolution 2: the stream stopped, the whole start-up, the
     // gain again, the exposure again (line 450: (480,000 + 225) / 450 =
     // 1067 lines, shutter 2646 = 0xA56), the FIFO reset, the stream again.
     {At(kMa, 2, NX_PIXELFORMAT_RAW8,
         {{"12 bits, first", {PixelFormat(NX_PIXELFORMAT_RAW12), HighBitDepth(1)},
           Join<Row>({{{'I', 0, 0}}, PowerUp(), {B(0x0200, 1)}}), Match::Leading},
          {"12 bits, last", {PixelFormat(NX_PIXELFORMAT_RAW12), HighBitDepth(1)},
           Join<Row>({{Pg(0x0001, 0x11), B(0x0C00, 2)}, Gain(0), Shutter(2646, 3713), {kFifo, {'I', 0, 3}}}),
           Match::Ending}})}},
});

// Edges to 4 rows and 80 columns (48 binned); only the full resolution
// widens a window, to 240 x 1800 toward the larger margin, and fills an
// empty rectangle.
const bool kRegions = AddRegions({{kSuite, "Regions",
                                   {{kMa, 0, {100, 100, 200, 600}, {80, 100, 320, 1900}},
                                    {kMa, 0, {5300, 3000, 5440, 3648}, {5200, 1848, 5440, 3648}},
                                    {kMa, 0, {0, 0, 0, 0}, {0, 0, 5440, 3648}},
                                    {kMa, 1, {10, 3, 90, 7}, {0, 0, 160, 8}},
                                    {kMa, 2, {0, 0, 0, 0}, {0, 0, 0, 0}},
                                    {kPb, 3, {50, 5, 101, 99}, {48, 4, 144, 100}}}}});
// clang-format on

}  // namespace e3cmos19850kma_kpb_writes_test
}  // namespace vantrel::test::cases
