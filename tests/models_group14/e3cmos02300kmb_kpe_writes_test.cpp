// The fan-cooled 1920 x 1200 cameras on the 0x230B sensor, mono
// E3CMOS02300KMB (0x119C, its USB 2.0 row 0x119D) and colour E3CMOS02300KPE
// (0x1009, 0x100E), their writes read from the documentation, apart from
// the models' code. The sensor's pages are reached through board registers
// 0x1002-0x1008 ((address << 8) | byte); its hold is sensor 0x020C. The mono
// camera programs the sensor by sample depth and restarts it for a depth
// change; the colour one keeps one setting, resets the board first and
// switches only the board's width. Shutter: lines = t x C / L + 0.5,
// truncated (C 74.9 MHz mono, 49.7 colour); the frame base is the window's
// height + 54 (mono) or + 60 (colour); below base - 10 lines the frame is
// the base and SHS = base - lines, else lines + 10 and SHS 10. Defaults:
// 10,000 us, gain 100 %, fan 1, speed 2 (mono) and 1 (colour). Cameras
// that only take settings are started in trigger mode.
#include "support/bridge_page_rows.h"
#include "support/started_cameras.h"

namespace vantrel::test::cases {
namespace e3cmos02300kmb_kpe_writes_test {

using namespace pages;  // NOLINT: the bridge's page rows

constexpr uint16_t kMb = 0x119C, kMbU2 = 0x119D, kPe = 0x1009, kPeU2 = 0x100E;
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
const char kSuite[] = "E3cmos02300kmbKpeWrites";

// The shutter program: the hold, SHS in two bytes, VMAX in two words.
Rows Shutter(uint16_t shs, uint32_t vmax) {
  return {Pg(0x020C, 1),         Pg(0x029A, shs & 0xFF),   Pg(0x029B, (shs >> 8) & 0x0F),
          B(0x4000, vmax >> 16), B(0x5000, vmax & 0xFFFF), Pg(0x020C, 0)};
}
Rows Gain(uint16_t code) {
  return {Pg(0x020C, 1), Pg(0x0404, code & 0xFF), Pg(0x0405, (code >> 8) & 1), Pg(0x020C, 0)};
}
Rows Black(uint16_t code) {
  return {Pg(0x020C, 1), Pg(0x0458, code & 0xFF), Pg(0x0459, (code >> 8) & 1), Pg(0x020C, 0)};
}

// The mono window: the sensor's rows from y, h + 16 of them, the board's
// rows and skip 19, then its columns (8 bits: w / 8 and (x + 8) / 8; 12
// bits: 12 x w / 80 and 12 x (x + 8) / 80).
Rows MonoWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, bool wide) {
  const uint32_t rows = h + 16u;
  return Join<Row>(
      {Pages({{0x0300, 0x02}, {0x0303, y & 0xFF}, {0x0304, y >> 8}, {0x0307, rows & 0xFF}, {0x0308, rows >> 8}}),
       {B(0xA400, h), B(0xA800, 19)},
       wide ? Rows{B(0xA200, 12u * w / 80), B(0xA600, 12u * (x + 8u) / 80)}
            : Rows{B(0xA200, w >> 3), B(0xA600, (x + 8u) >> 3)}});
}
// The colour window: the same sensor rows, the board's columns in pixels
// from x + 8, skip 20.
Rows ColourWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  const uint32_t rows = h + 16u;
  return Join<Row>(
      {Pages({{0x0300, 0x02}, {0x0303, y & 0xFF}, {0x0304, y >> 8}, {0x0307, rows & 0xFF}, {0x0308, rows >> 8}}),
       {B(0xA200, w), B(0xA400, h), B(0xA600, x + 8u), B(0xA800, 20)}});
}

// The mono start-up's sensor programs by depth, up to the window.
Rows MonoPrograms(bool wide) {
  return Join<Row>(
      {{B(0x0200, wide)},
       Pages({{0x0200, 0x01}, {0x020C, 0x01}, {0x0292, 0x10}, {0x0293, 0x00}, {0x0294, 0x10}, {0x0295, 0x00}}),
       {P(5)},
       Pages(
           {{0x0205, 0x00}, {0x022E, 0x00}, {0x0214, wide ? 1u : 0u}, {0x0215, 0x00}, {0x021C, wide ? 0x11u : 0x10u}}),
       Pages({{0x021D, 0x01},
              {0x021E, 0x02},
              {0x021F, 0x00},
              {0x0221, 0x00},
              {0x0228, 0x30},
              {0x02A0, 0xA4},
              {0x02A5, 0x08},
              {0x02A9, 0x0C}}),
       wide ? Pages({{0x02BC, 0x10},
                     {0x02BE, 0x45},
                     {0x02BF, 0x20},
                     {0x02C0, 0x02},
                     {0x02C2, 0x0A},
                     {0x02C6, 0x03},
                     {0x02D2, 0x0F},
                     {0x02D7, 0x00},
                     {0x0412, 0x20},
                     {0x0413, 0x20},
                     {0x041A, 0x08},
                     {0x0425, 0x34},
                     {0x0426, 0xF3},
                     {0x0567, 0x04},
                     {0x0568, 0x11},
                     {0x056C, 0x05},
                     {0x0573, 0x0C},
                     {0x0575, 0x15}})
            : Pages({{0x02BC, 0x30},
                     {0x02BE, 0x45},
                     {0x02BF, 0x40},
                     {0x02C0, 0x01},
                     {0x02C2, 0x0A},
                     {0x02C6, 0x01},
                     {0x02D2, 0x05},
                     {0x02D7, 0x00},
                     {0x0412, 0x40},
                     {0x0413, 0x40},
                     {0x041A, 0x0F},
                     {0x0425, 0x34},
                     {0x0426, 0xF3},
                     {0x0567, 0x04},
                     {0x0568, 0x22},
                     {0x056C, 0x05},
                     {0x0573, 0x0C},
                     {0x0575, 0x0B}}),
       Pages({{0x058F, 0x7C},
              {0x07B7, 0x04},
              {0x07C5, 0x85},
              {0x07D5, 0x5A},
              {0x0825, 0x10},
              {0x082B, 0xE0},
              {0x082C, 0x0A},
              {0x0830, 0xAF},
              {0x0831, 0x10}})});
}
// Out of standby, 25 ms.
Rows Awake() { return Join<Row>({Pages({{0x0458, 0}, {0x0459, 0}, {0x0200, 0}}), {P(25)}}); }
// The warm-up run, then (video) the gate open and the fan on.
Rows WarmUp(bool video) {
  return Join<Row>({Gate(0xFFFF), {P(600)}, Gate(0), video ? Gate(0xFFFF) : Rows{}, {B(0x0C00, 1)}});
}

// The mono start-up: programs, the full window with the speed's line and
// the exposure it re-applies, out of standby, 10,000 us again, the warm-up.
Rows MonoStart(bool wide, uint16_t line, uint16_t shs, uint32_t vmax, bool video) {
  return Join<Row>({MonoPrograms(wide),
                    MonoWindow(1920, 1200, 0, 0, wide),
                    {B(0x8000, line)},
                    Shutter(shs, vmax),
                    Awake(),
                    Shutter(shs, vmax),
                    WarmUp(video)});
}
// The colour start-up: the board's reset, 30 ms, the sensor awake, its one
// setting, a fixed frame, the full window with the speed (twice), out of
// standby, 10,000 us, the warm-up.
Rows ColourStart(uint16_t line, uint16_t shs, bool video) {
  return Join<Row>(
      {{{'X', 0, 0}, P(30), Pg(0x0200, 0x01)},
       Pages({{0x0292, 0x20}, {0x0293, 0x00}, {0x0294, 0x20}, {0x0295, 0x00}, {0x0221, 0x00}}),
       {P(5), B(0x0200, 0)},
       Pages({{0x022E, 0x00}, {0x0214, 0x01}, {0x021D, 0x01}, {0x021E, 0x02}, {0x0228, 0x30}, {0x0205, 0x00},
              {0x021C, 0x11}, {0x021F, 0x00}, {0x02BC, 0x10}, {0x02BE, 0x45}, {0x02BF, 0x20}, {0x02C0, 0x02},
              {0x02C2, 0x0A}, {0x02D7, 0x00}, {0x0412, 0x20}, {0x0413, 0x20}, {0x041A, 0x08}, {0x0567, 0x04},
              {0x0568, 0x11}, {0x056C, 0x05}, {0x0573, 0x2C}, {0x0575, 0x15}, {0x058F, 0x7C}, {0x07B7, 0x04},
              {0x07C5, 0x85}, {0x07D5, 0x5A}, {0x0825, 0x10}, {0x082B, 0xE0}, {0x082C, 0x0A}, {0x0830, 0xAF},
              {0x0831, 0x10}}),
       {B(0x4000, 0), B(0x5000, 0x08E6)},
       Pages({{0x0215, 0x00}, {0x021F, 0x00}, {0x02A0, 0xA4}, {0x02A5, 0x08}}),
       ColourWindow(1920, 1200, 0, 0),
       {B(0x8000, line)},
       Shutter(shs, 1260),
       {B(0x8000, line)},
       Shutter(shs, 1260),
       Awake(),
       Shutter(shs, 1260),
       WarmUp(video)});
}

// Started at resolution 0 with `format` in trigger mode (unless `video`),
// `after` done; the start-up's writes of a camera so prepared.
Camera At(uint16_t product, int64_t format, std::vector<Check> checks, std::vector<Step> after = {},
          bool video = false) {
  return group14::StartedAt(product, 0, format, Reader::ListsAndFpga, std::move(checks), after, video);
}
Camera StartAt(uint16_t product, int64_t format, Rows rows, bool video = true) {
  return group14::StartUpAt(product, 0, format, Reader::ListsAndFpga, std::move(rows), video);
}

// clang-format off
const bool kAdded = AddCases({
    {kSuite, "StartUp",
     // Mono, speed 2: at 8 bits line 370, 10,000 us is trunc(2024.3 + 0.5)
     // = 2024 lines, past the base 1254: frame 2034, SHS 10; at 12 bits line
     // 750, 999 lines (1254 - 999 = 255); on the USB 2.0 row at 8 bits line
     // 4300, 174 lines (1080). Colour, speed 1: line 480, 497,000 / 480 +
     // 0.5 = 1035 lines (1260 - 1035 = 225); on the USB 2.0 row the window's
     // 1920 x 24 / 10 = 4608, 108 lines (1152).
     {StartAt(kMb, NX_PIXELFORMAT_RAW8, MonoStart(false, 370, 10, 2034, true)),
      StartAt(kMb, NX_PIXELFORMAT_RAW12, MonoStart(true, 750, 255, 1254, false), false),
      StartAt(kMbU2, NX_PIXELFORMAT_RAW8, MonoStart(false, 4300, 1080, 1254, false), false),
      StartAt(kPe, NX_PIXELFORMAT_RAW8, ColourStart(480, 225, true)),
      StartAt(kPeU2, NX_PIXELFORMAT_RAW8, ColourStart(4608, 1152, false), false)}},
    {kSuite, "Exposure",
     // Mono at speed 0 with 12 bits (line 1500): 10,000 us 499 lines (SHS
     // 755, 0x2F3); 0 us one line (1253); 1 s 49,933 lines, frame 49,943.
     // Colour at speed 0 (line 640): 777 lines (483).
     {At(kMb, NX_PIXELFORMAT_RAW12,
         {{"10 ms", {ExpoTime(10000)}, Shutter(755, 1254)},
          {"none", {ExpoTime(0)}, Shutter(1253, 1254)},
          {"1 s", {ExpoTime(1000000)}, Shutter(10, 49943)}},
         {Speed(0)}),
      At(kPe, NX_PIXELFORMAT_RAW8, {{"10 ms", {ExpoTime(10000)}, Shutter(483, 1260)}}, {Speed(0)})}},
    {kSuite, "GainBlack",
     // Tenths of a dB: 100 % 0, 200 % trunc(60.2) = 60, 5000 % 339 (0x153).
     // Black level 16: mono 8 bits << 2 = 64, 12 bits as given; colour 8
     // bits << 4 = 256 (0x00, 0x01).
     {At(kMb, NX_PIXELFORMAT_RAW8,
         {{"100 %", {ExpoGain(100)}, Gain(0)}, {"200 %", {ExpoGain(200)}, Gain(60)},
          {"5000 %", {ExpoGain(5000)}, Gain(339)}, {"black", {BlackLevel(16)}, Black(64)}}),
      At(kMb, NX_PIXELFORMAT_RAW12, {{"black", {BlackLevel(16)}, Black(16)}}),
      At(kPe, NX_PIXELFORMAT_RAW8, {{"black", {BlackLevel(16)}, Black(256)}, {"200 %", {ExpoGain(200)}, Gain(60)}})}},
    {kSuite, "LineLength",
     // Mono: its table by row and depth, 1500 from speed 3 on. Colour: fixed
     // lines on USB 3.0, 2400 past speed 2; on the USB 2.0 row the window's
     // width x 32 / 5 (12 bits, speed 0) or x 24 / 10 (8 bits, speed 1),
     // down to a multiple of 8: 216 x 24 / 10 = 518 is 512.
     {At(kMb, NX_PIXELFORMAT_RAW12,
         {{"0", {SetSpeed(0)}, {B(0x8000, 1500)}}, {"1", {SetSpeed(1)}, {B(0x8000, 975)}},
          {"3", {SetSpeed(3)}, {B(0x8000, 1500)}}}),
      At(kMbU2, NX_PIXELFORMAT_RAW12, {{"0", {SetSpeed(0)}, {B(0x8000, 17220)}}}),
      At(kMbU2, NX_PIXELFORMAT_RAW8, {{"1", {SetSpeed(1)}, {B(0x8000, 5600)}}, {"3", {SetSpeed(3)}, {B(0x8000, 1500)}}}),
      At(kPe, NX_PIXELFORMAT_RAW8, {{"0", {SetSpeed(0)}, {B(0x8000, 640)}}, {"3", {SetSpeed(3)}, {B(0x8000, 2400)}}}),
      At(kPe, NX_PIXELFORMAT_RAW12, {{"2", {SetSpeed(2)}, {B(0x8000, 560)}}}),
      At(kPeU2, NX_PIXELFORMAT_RAW12, {{"0", {SetSpeed(0)}, {B(0x8000, 12288)}}}),
      At(kPeU2, NX_PIXELFORMAT_RAW8, {{"narrow", {WriteRoi(0, 0, 216, 64)}, {B(0x8000, 512)}, Match::Within}})}},
    {kSuite, "Window",
     // At 1000 us. Mono 240 x 100 at (80, 100), 8 bits: sensor rows from
     // 100, 116 of them; board 100 rows, skip 19, 30 columns from 88 / 8 =
     // 11; line 370: 202 lines past the base 154, frame 212, SHS 10. At 12
     // bits (line 750): 36 and 13 (12 x 88 / 80 = 13.2), 100 lines of 154
     // (54). Colour 208 x 100 at (96, 100): 208 columns from 104, skip 20;
     // line 480: 104 lines of 160 (56).
     {At(kMb, NX_PIXELFORMAT_RAW8,
         {{"240 x 100", {WriteRoi(80, 100, 320, 200)},
           Join<Row>({MonoWindow(240, 100, 80, 100, false), {B(0x8000, 370)}, Shutter(10, 212)})}},
         {ExportExpoTime(1000)}),
      At(kMb, NX_PIXELFORMAT_RAW12,
         {{"12 bits", {WriteRoi(80, 100, 320, 200)},
           Join<Row>({MonoWindow(240, 100, 80, 100, true), {B(0x8000, 750)}, Shutter(54, 154)})}},
         {ExportExpoTime(1000)}),
      At(kPe, NX_PIXELFORMAT_RAW8,
         {{"208 x 100", {WriteRoi(96, 100, 304, 200)},
           Join<Row>({ColourWindow(208, 100, 96, 100), {B(0x8000, 480)}, Shutter(56, 160)})}},
         {ExportExpoTime(1000)})}},
    {kSuite, "Trigger",
     // The gate closed, then n; a failed close writes no n.
     {At(kMb, NX_PIXELFORMAT_RAW8,
         {{"3 frames", {Trigger(3)}, Gate(3)},
          {"close fails", {FailWrites(0x0A00, 1), Returns(kFailed, Trigger(3))}, {}}}),
      TriggerModeChanges(kMb, Switch), TriggerModeChanges(kPe, Switch)}},
    {kSuite, "Depth",
     // The format stored, then the camera's switch to the wide samples.
     // Mono: the stream stopped, the whole start-up again at 12 bits (video),
     // gain and exposure (line 750: 999 lines, 255), the FIFO reset, the
     // stream again. Colour: the board's width and the speed's line 840
     // (592 lines, 668).
     {At(kMb, NX_PIXELFORMAT_RAW8,
         {{"12 bits", {Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), HighBitDepth(1)},
           Join<Row>({{{'I', 0, 0}, P(100)}, MonoStart(true, 750, 255, 1254, true), Gain(0), Shutter(255, 1254),
                      {kFifo, {'I', 0, 3}}}),
           Match::Within}},
         {}, true),
      At(kPe, NX_PIXELFORMAT_RAW8,
         {{"12 bits", {Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), HighBitDepth(1)},
           Join<Row>({{B(0x0200, 1), B(0x8000, 840)}, Shutter(668, 1260)}), Match::Within}})}},
    {kSuite, "FanStop",
     // The fan on for any level but 0; the stop closes the gate, puts the
     // sensor into standby (board 0x1002 = 0x0001) and switches the fan off.
     {At(kMb, NX_PIXELFORMAT_RAW8, {{"fan 2", {Fan(2)}, {B(0x0C00, 1)}}, {"fan 0", {Fan(0)}, {B(0x0C00, 0)}}}),
      At(kMb, NX_PIXELFORMAT_RAW8, {{"stop", {Stop()}, {B(0x0A00, 0), B(0x0A00, 0), B(0x1002, 0x0001), B(0x0C00, 0)},
                                     Match::Leading}}, {}, true),
      At(kPe, NX_PIXELFORMAT_RAW8, {{"stop", {Stop()}, {B(0x0A00, 0), B(0x0A00, 0), B(0x1002, 0x0001), B(0x0C00, 0)},
                                     Match::Leading}})}},
});

// Mono: columns of 40, at least 240 wide; colour: of 8, at least 208; both
// even rows, at least 64 high, grown toward the side with more room; all
// zero is the whole frame.
const bool kRegions = AddRegions({{kSuite, "Regions",
                                   {{kMb, 0, {0, 0, 0, 0}, {0, 0, 1920, 1200}},
                                    {kMb, 0, {100, 101, 300, 200}, {80, 100, 320, 200}},
                                    {kMb, 0, {1900, 0, 1910, 10}, {1680, 0, 1920, 64}},
                                    {kMb, 0, {0, 0, 0, 100}, {0, 0, 240, 100}},
                                    {kPe, 0, {100, 101, 300, 200}, {96, 100, 304, 200}},
                                    {kPe, 0, {1900, 0, 1910, 10}, {1704, 0, 1912, 64}},
                                    {kPe, 0, {0, 0, 0, 0}, {0, 0, 1920, 1200}}}}});
// clang-format on

}  // namespace e3cmos02300kmb_kpe_writes_test
}  // namespace vantrel::test::cases
