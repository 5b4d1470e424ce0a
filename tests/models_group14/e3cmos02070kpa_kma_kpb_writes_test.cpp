// The 1920 x 1080 cameras E3CMOS02070KPA (colour, 0x115E, its USB 2.0 row
// 0x115F), E3CMOS02070KMA (its mono twin, 0x1160) and E3CMOS02070KPB
// (colour, another sensor of the family, 0x117A, 0x117B), their writes
// read from the documentation, apart from the models' code. The sensors'
// registers go through the board's I2C master ('S'), their hold is 0x3001.
// Shutter: lines = trunc(t x 36.923 / L + 0.5), at least 1; the base is
// the window's height + 40: below height + 33 lines the frame is the base
// and SHS = base - lines, else lines + 8 and SHS 8. Defaults: speed 2,
// 10,000 us, gain 100 %, the high conversion gain. Cameras that only take
// settings are started in trigger mode.
#include "support/bridge_page_rows.h"
#include "support/started_cameras.h"

namespace vantrel::test::cases {
namespace e3cmos02070kpa_kma_kpb_writes_test {

using namespace pages;  // NOLINT: the shared rows

constexpr uint16_t kPa = 0x115E, kPaU2 = 0x115F, kMa = 0x1160, kPb = 0x117A, kPbU2 = 0x117B;
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
const char kSuite[] = "E3cmos02070kpaKmaKpbWrites";

Rows Shutter(uint32_t shs, uint32_t vmax) {
  return Join<Row>({I2c({{0x3001, 1}, {0x3020, shs & 0xFF}, {0x3021, (shs >> 8) & 0xFF}, {0x3022, (shs >> 16) & 3}}),
                    {B(0x4000, vmax >> 16), B(0x5000, vmax & 0xFFFF)},
                    I2c({{0x3001, 0}})});
}
// E3CMOS02070KPB's gain in tenths of a dB inside the hold.
Rows HeldGain(uint16_t code) {
  return I2c({{0x3001, 1}, {0x3014, code & 0xFFu}, {0x3015, (code >> 8) & 3u}, {0x3001, 0}});
}
Rows Black(uint16_t code) {
  return I2c({{0x3001, 1}, {0x300A, code & 0xFFu}, {0x300B, (code >> 8) & 1u}, {0x3001, 0}});
}

// The sensor's window from register `r` (0x303C; E3CMOS02070KPB 0x3038):
// from row y + 8, (h + 8) rows, from column x, (w + 32) columns; the
// board's w / 8 columns from 2, h rows from `top` (13; 17).
Rows Window(uint16_t r, uint16_t top, uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  const uint32_t y8 = y + 8u, h8 = h + 8u, w32 = w + 32u;
  return Join<Row>({I2c({{r, y8 & 0xFF},
                         {r + 1, (y8 >> 8) & 7},
                         {r + 2, h8 & 0xFF},
                         {r + 3, (h8 >> 8) & 7},
                         {r + 4, x & 0xFFu},
                         {r + 5, (x >> 8) & 7u},
                         {r + 6, w32 & 0xFF},
                         {r + 7, (w32 >> 8) & 7}}),
                    {B(0xA200, w >> 3), B(0xA400, h), B(0xA600, 2), B(0xA800, top)}});
}
Rows PaWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) { return Window(0x303C, 13, w, h, x, y); }
Rows PbWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) { return Window(0x3038, 17, w, h, x, y); }

// The end of every start-up: black level and standby released, 30 ms, the
// gate opened in video mode.
Rows Release(bool video) {
  return Join<Row>({I2c({{0x300A, 0x00}, {0x300B, 0x00}, {0x300E, 0xF0}, {0x3000, 0x00}}),
                    video ? Join<Row>({{P(30)}, Gate(0xFFFF)}) : Rows{}});
}

// E3CMOS02070KPA's and KMA's start-up (after its first 100 ms): standby,
// 10 ms, programs 1 and 2, the readout of the depth (conversion gain high),
// the whole window with the speed's line and its exposure (10,000 us).
Rows PaStart(bool wide, uint16_t line, uint32_t shs, uint32_t vmax, bool video) {
  return Join<Row>({{{'S', 0x3003, 1}, P(10)},
                    I2c({{0x305C, 0x18},
                         {0x305D, 0x00},
                         {0x305E, 0x20},
                         {0x305F, 0x01},
                         {0x315E, 0x1A},
                         {0x3164, 0x1A},
                         {0x3480, 0x49}}),
                    {P(10)},
                    I2c({{0x300F, 0x00}, {0x3010, 0x21}, {0x3012, 0x64}, {0x3016, 0x09}, {0x3070, 0x02}, {0x3071, 0x11},
                         {0x309B, 0x10}, {0x309C, 0x22}, {0x30A2, 0x02}, {0x30A6, 0x20}, {0x30A8, 0x20}, {0x30AA, 0x20},
                         {0x30AC, 0x20}, {0x30B0, 0x43}, {0x3119, 0x9E}, {0x311C, 0x1E}, {0x311E, 0x08}, {0x3128, 0x05},
                         {0x313D, 0x83}, {0x3150, 0x03}, {0x317E, 0x00}, {0x32B8, 0x50}, {0x32B9, 0x10}, {0x32BA, 0x00},
                         {0x32BB, 0x04}, {0x32C8, 0x50}, {0x32C9, 0x10}, {0x32CA, 0x00}, {0x32CB, 0x04}, {0x332C, 0xD3},
                         {0x332D, 0x10}, {0x332E, 0x0D}, {0x3358, 0x06}, {0x3359, 0xE1}, {0x335A, 0x11}, {0x3360, 0x1E},
                         {0x3361, 0x61}, {0x3362, 0x10}, {0x33B0, 0x50}, {0x33B2, 0x1A}, {0x33B3, 0x04}}),
                    I2c({{0x3007, 0x40}}),
                    wide ? I2c({{0x3005, 0x01}, {0x3129, 0x00}, {0x317C, 0x00}, {0x31EC, 0x0E}, {0x3046, 0xF1}})
                         : I2c({{0x3005, 0x00}, {0x3129, 0x1D}, {0x317C, 0x12}, {0x31EC, 0x37}, {0x3046, 0xF0}}),
                    {{'S', 0x3009, static_cast<uint16_t>(wide ? 0x11 : 0x10)}, B(0x0200, wide ? 1 : 0)},
                    PaWindow(1920, 1080, 0, 0),
                    {B(0x8000, line)},
                    Shutter(shs, vmax),
                    Release(video)});
}

// E3CMOS02070KPB's: standby, 10 ms, the first tuning row by depth, its
// short program, the readout rows inline, the window at 0x3038.
Rows PbStart(bool wide, uint16_t line, uint32_t shs, uint32_t vmax, bool video) {
  return Join<Row>({{{'S', 0x3003, 1}, P(10)},
                    I2c({{0x305C, wide ? 0x18u : 0x28u}, {0x305D, 0x00}, {0x305E, 0x20}, {0x305F, 0x00}}),
                    {P(10)},
                    I2c({{0x310B, 0x07}, {0x3110, 0x12}, {0x31ED, 0x38}, {0x3007, 0x40}}),
                    wide ? I2c({{0x3005, 0x01}, {0x3044, 0xF1}, {0x3009, 0x11}})
                         : I2c({{0x3005, 0x00}, {0x3044, 0xF0}, {0x3009, 0x10}}),
                    {B(0x0200, wide ? 1 : 0)},
                    PbWindow(1920, 1080, 0, 0),
                    {B(0x8000, line)},
                    Shutter(shs, vmax),
                    Release(video)});
}

Camera At(uint16_t product, int64_t format, std::vector<Check> checks, std::vector<Step> after = {},
          bool video = false) {
  return group14::StartedAt(product, 0, format, Reader::Lists, std::move(checks), after, video);
}
Camera StartAt(uint16_t product, int64_t format, Rows rows, bool video = true) {
  return group14::StartUpAt(product, 0, format, Reader::Lists, std::move(rows), video);
}

// clang-format off
const bool kAdded = AddCases({
    {kSuite, "StartUp",
     // Speed 2 on USB 3.0: 8 bits line 260, 10,000 us trunc(1420.1 + 0.5) =
     // 1420 lines, frame 1428, SHS 8; 12 bits line 540, 684 lines (1120 -
     // 684 = 436). USB 2.0 eight times: 8 bits 2080, 178 (942); 12 bits
     // 4320, 85 (1035).
     {StartAt(kPa, NX_PIXELFORMAT_RAW8, PaStart(false, 260, 8, 1428, true)),
      StartAt(kPa, NX_PIXELFORMAT_RAW12, PaStart(true, 540, 436, 1120, false), false),
      StartAt(kMa, NX_PIXELFORMAT_RAW8, PaStart(false, 260, 8, 1428, true)),
      StartAt(kPaU2, NX_PIXELFORMAT_RAW12, PaStart(true, 4320, 1035, 1120, true)),
      StartAt(kPb, NX_PIXELFORMAT_RAW8, PbStart(false, 260, 8, 1428, true)),
      StartAt(kPb, NX_PIXELFORMAT_RAW12, PbStart(true, 540, 436, 1120, false), false),
      StartAt(kPbU2, NX_PIXELFORMAT_RAW8, PbStart(false, 2080, 942, 1120, false), false)}},
    {kSuite, "StartUpFailures",
     // The programs end the start-up with their write's code; a failed row
     // of the readout program ends that program alone; in video mode the
     // gate's failure is the start-up's (its failed close the last write
     // tried, after the release).
     {{kPa, group14::BeforeStart(0, NX_PIXELFORMAT_RAW8, false),
       {{"program 1", {FailWrites(0x305C, 1), Returns(kFailed, Start(0))}, {{'S', 0x3003, 1}, P(10)}},
        {"program 3", {FailWrites(0x300E, 1), Returns(kFailed, Start(0))}, I2c({{0x300A, 0}, {0x300B, 0}}),
         Match::Ending},
        {"readout", {FailWrites(0x3129, 1), Start(0)},
         Join<Row>({I2c({{0x3005, 0}, {0x3009, 0x10}}), {B(0x0200, 0)}, PaWindow(1920, 1080, 0, 0)}), Match::Within}},
       Reader::Lists},
      {kPa, group14::BeforeStart(0, NX_PIXELFORMAT_RAW8, true),
       {{"gate", {FailWrites(0x0A00, 1), Returns(kFailed, Start(0))}, {{'S', 0x3000, 0}}, Match::Ending}},
       Reader::Lists},
      {kPb, group14::BeforeStart(0, NX_PIXELFORMAT_RAW12, false),
       {{"first row", {FailWrites(0x305C, 1), Returns(kFailed, Start(0))}, {{'S', 0x3003, 1}, P(10)}},
        {"program", {FailWrites(0x3110, 1), Returns(kFailed, Start(0))}, I2c({{0x310B, 0x07}}), Match::Ending}},
       Reader::Lists}}},
    {kSuite, "Exposure",
     // Line 520 (speed 0, 8 bits): 1000 us 71 lines (SHS 1049); 1 s 71,006,
     // frame 71,014; 15,667 us 1112 lines, the base still; 15,668 us 1113,
     // frame 1121; 0 us one line (1119).
     {At(kPa, NX_PIXELFORMAT_RAW8,
         {{"1 ms", {ExpoTime(1000)}, Shutter(1049, 1120)},
          {"1 s", {ExpoTime(1000000)}, Shutter(8, 71014)},
          {"1112 lines", {ExpoTime(15667)}, Shutter(8, 1120)},
          {"1113 lines", {ExpoTime(15668)}, Shutter(8, 1121)},
          {"none", {ExpoTime(0)}, Shutter(1119, 1120)}},
         {SetSpeed(0)})}},
    {kSuite, "GainBlackCg",
     // E3CMOS02070KPA: trunc(log10(g / 100) x 66.67) alone, 200 % 20, 5000 %
     // 113. E3CMOS02070KPB: trunc(200 log10(g / 100)) held, 5000 % 339 (0x53,
     // 1). Black level at 8 bits four times, at 12 as given. Conversion gain:
     // bit 4 the mode, bit 0 at 12 bits.
     {At(kPa, NX_PIXELFORMAT_RAW8,
         {{"100 %", {ExpoGain(100)}, {{'S', 0x3014, 0}}}, {"200 %", {ExpoGain(200)}, {{'S', 0x3014, 20}}},
          {"5000 %", {ExpoGain(5000)}, {{'S', 0x3014, 113}}}, {"black", {BlackLevel(100)}, Black(400)},
          {"high gain", {ConversionGain(1)}, {{'S', 0x3009, 0x10}}},
          {"low gain", {ConversionGain(0)}, {{'S', 0x3009, 0x00}}}}),
      At(kPa, NX_PIXELFORMAT_RAW12,
         {{"black", {BlackLevel(16)}, Black(16)},
          {"high gain", {ConversionGain(2)}, {{'S', 0x3009, 0x11}}},
          {"low gain", {ConversionGain(0)}, {{'S', 0x3009, 0x01}}}}),
      At(kPb, NX_PIXELFORMAT_RAW8,
         {{"100 %", {ExpoGain(100)}, HeldGain(0)}, {"5000 %", {ExpoGain(5000)}, HeldGain(339)}})}},
    {kSuite, "LineLength",
     // {8 bits, 12 bits}: 520 / 1080, 360 / 730, 260 / 540, then 1080; eight
     // times on USB 2.0.
     {At(kPa, NX_PIXELFORMAT_RAW8,
         {{"0", {SetSpeed(0)}, {B(0x8000, 520)}}, {"1", {SetSpeed(1)}, {B(0x8000, 360)}},
          {"3", {SetSpeed(3)}, {B(0x8000, 1080)}}}),
      At(kPa, NX_PIXELFORMAT_RAW12,
         {{"0", {SetSpeed(0)}, {B(0x8000, 1080)}}, {"1", {SetSpeed(1)}, {B(0x8000, 730)}}}),
      At(kPaU2, NX_PIXELFORMAT_RAW8, {{"0", {SetSpeed(0)}, {B(0x8000, 4160)}}, {"3", {SetSpeed(3)}, {B(0x8000, 8640)}}}),
      At(kPbU2, NX_PIXELFORMAT_RAW12, {{"1", {SetSpeed(1)}, {B(0x8000, 5840)}}})}},
    {kSuite, "Window",
     // 320 x 200 at (100, 50) with 1000 us (line 260: 142 lines): the sensor's
     // window of 352 (0x160) x 208 from row 58, the board's 40 columns; base
     // 240, SHS 98. The whole frame again: base 1120, SHS 978. From column
     // 1200 the column's bits 8-10 (4) go to the second register.
     {At(kPa, NX_PIXELFORMAT_RAW8,
         {{"320 x 200", {WriteRoi(100, 50, 420, 250)},
           Join<Row>({PaWindow(320, 200, 100, 50), {B(0x8000, 260)}, Shutter(98, 240)})},
          {"whole", {WriteRoi(0, 0, 0, 0)}, Join<Row>({PaWindow(1920, 1080, 0, 0), {B(0x8000, 260)}, Shutter(978, 1120)})}},
         {ExportExpoTime(1000)}),
      At(kPb, NX_PIXELFORMAT_RAW8,
         {{"400 x 304", {WriteRoi(100, 50, 500, 354)},
           Join<Row>({PbWindow(400, 304, 100, 50), {B(0x8000, 260)}, Shutter(202, 344)})},
          {"from column 1200", {WriteRoi(1200, 50, 1600, 354)},
           Join<Row>({PbWindow(400, 304, 1200, 50), {B(0x8000, 260)}, Shutter(202, 344)})}},
         {ExportExpoTime(1000)})}},
    {kSuite, "Depth",
     // 12 bits: between legacy steps 0 and 3 the whole start-up again
     // (video), the gain, the exposure (line 540: 684 lines), the FIFO reset.
     {At(kPa, NX_PIXELFORMAT_RAW8,
         {{"12 bits", {Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), HighBitDepth(1)},
           Join<Row>({{{'I', 0, 0}}, PaStart(true, 540, 436, 1120, true), {{'S', 0x3014, 0}}, Shutter(436, 1120),
                      {kFifo, {'I', 0, 3}}}),
           Match::Within}},
         {}, true),
      At(kPb, NX_PIXELFORMAT_RAW8,
         {{"12 bits", {Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), HighBitDepth(1)},
           Join<Row>({{{'I', 0, 0}}, PbStart(true, 540, 436, 1120, true), HeldGain(0), Shutter(436, 1120),
                      {kFifo, {'I', 0, 3}}}),
           Match::Within}},
         {}, true)}},
    {kSuite, "TriggerStop",
     {At(kPa, NX_PIXELFORMAT_RAW8,
         {{"3 frames", {Trigger(3)}, Gate(3)},
          {"close fails", {FailWrites(0x0A00, 1), Returns(kFailed, Trigger(3))}, {}},
          {"temperature", {Temperature(250)}, {}}}),
      TriggerModeChanges(kPa, Switch, Join<Step>({group14::BeforeStart(0, NX_PIXELFORMAT_RAW8, false), {Start(0)}})),
      At(kPb, NX_PIXELFORMAT_RAW8, {{"stop", {Stop()}, Join<Row>({Gate(0), {{'S', 0x3003, 1}}}), Match::Leading}},
         {}, true)}},
});

// Columns of 8 and rows of 2; at least 320 x 120 (E3CMOS02070KPB 400 x
// 304), grown toward the side with more room, all zero the whole frame.
const bool kRegions = AddRegions({{kSuite, "Regions",
                                   {{kPa, 0, {3, 3, 100, 50}, {0, 2, 320, 122}},
                                    {kPb, 0, {3, 3, 100, 50}, {0, 2, 400, 306}},
                                    {kPa, 0, {0, 0, 0, 0}, {0, 0, 1920, 1080}},
                                    {kPb, 0, {1900, 1000, 1919, 1079}, {1520, 776, 1920, 1080}}}}});
// clang-format on

}  // namespace e3cmos02070kpa_kma_kpb_writes_test
}  // namespace vantrel::test::cases
