// SCMOS08290KMA's writes read a second time from its documentation, apart
// from the model's code: the monochrome sibling of E3ISPM08290KPA, its
// sensor written register by register. On a started camera of the USB 3
// row: the full 3840 x 2160 mode, speed 4 (line length 730), 8-bit samples,
// high conversion gain.
#include "models_group2/e3ispm08290kpa_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace scmos08290kma_writes_test {

constexpr uint16_t kFastRow = 0x15BA;
const char kSuite[] = "Scmos08290kmaWrites";

Rows LineLength(uint16_t l) { return e3ispm08290kpa::LineLength(l, false); }
Rows Exposure(uint32_t s, uint32_t f, uint16_t l) { return e3ispm08290kpa::Exposure(s, f, l, false); }
Rows GainCode(uint16_t code) { return e3ispm08290kpa::GainCode(code, false); }

// 10 ms at line length 730 is 1017 lines of the 2250-line frame.
const Rows kExposure10ms = Exposure(2250 - 1017, 2250, 730);

const Rows kStartUp = Join<Row>({
    {{'S', 0x3014, 0}, {'S', 0x3015, 3}},
    // The initial list, its telling rows.
    {{'S', 0x3460, 0x21},
     {'S', 0x3478, 0xA1},
     {'S', 0x347C, 1},
     {'S', 0x3480, 1},
     {'S', 0x3A52, 0x14},
     {'U', 0, 0},
     {'S', 0x5224, 0x87},
     {'S', 0x5226, 0x82}},
    {{'B', 0x0200, 0}, {'S', 0x3020, 1}, {'B', 0x2000, 0}},
    {{'S', 0x3018, 0x14},
     {'S', 0x301B, 0x00},
     {'S', 0x3022, 0x02},
     {'S', 0x3023, 0x01},
     {'S', 0x3040, 0x03},
     {'S', 0x30A4, 0xAA},
     {'S', 0x30A6, 0x00},
     {'S', 0x30D5, 0x04},
     {'S', 0x3930, 0x0C},
     {'S', 0x3931, 0x01},
     {'S', 0x3A4C, 0x39},
     {'S', 0x3A4D, 0x01},
     {'S', 0x3A4E, 0x14},
     {'S', 0x3A50, 0x48},
     {'S', 0x3A51, 0x01},
     {'S', 0x3E10, 0x10},
     {'S', 0x4231, 0x08},
     {'S', 0x493C, 0x23},
     {'S', 0x4940, 0x23}},
    {{'S', 0x303C, 0},
     {'S', 0x303D, 0},
     {'S', 0x303E, 0x30},
     {'S', 0x303F, 0x0F},
     {'S', 0x3044, 0},
     {'S', 0x3045, 0},
     {'S', 0x3046, 0xA0},
     {'S', 0x3047, 0x08},
     {'B', 0xA200, 960},
     {'B', 0xA400, 2160},
     {'B', 0xA600, 11},
     {'B', 0xA800, 34}},
    // The forced speed, then the exposure re-applied.
    LineLength(730),
    kExposure10ms,
    {{'S', 0x3000, 0}, {'P', 0, 20}, {'S', 0x3002, 0}, {'B', 0xEE00, 1}},
});

// The USB 2.0 row at a resolution and pixel format: the speed level's line
// length.
Camera SlowLink(int64_t res, int64_t format, int64_t level, uint16_t line) {
  return SpeedWrites(0x15BB, res, format, level, LineLength(line));
}

const bool kAdded = AddCases({
    {kSuite, "StartUp", {StartUp(kFastRow, kStartUp)}},
    {kSuite,
     "Settings",
     {{kFastRow,
       Started(),
       {
           {"exposure 10 ms", {ExpoTime(10000)}, kExposure10ms},
           // 1,525,685 lines are halved once, the line length doubled.
           {"exposure 15 s", {ExpoTime(15000000)}, Exposure(8, 762842 + 8, 1460)},
           {"gain 100", {ExpoGain(100)}, GainCode(14)},
           {"gain 5000", {ExpoGain(5000)}, GainCode(128)},
           {"speed 0", {SetSpeed(0)}, LineLength(3280)},
           {"speed 7", {SetSpeed(7)}, LineLength(500)},
           {"black 10", {BlackLevel(10)}, {{'S', 0x30DC, 40}, {'S', 0x30DD, 0}}},
           {"conversion gain 0", {Option(NX_OPTION_CG, 0)}, Join<Row>({{{'S', 0x3030, 0}, {'U', 0, 0}}, GainCode(0)})},
       }}}},
    // The USB 2.0 row: line lengths of the slower link, doubled for 12-bit
    // samples (500 becomes 1000 past the table).
    {kSuite,
     "LineLengthOnTheSlowLink",
     {SlowLink(0, NX_PIXELFORMAT_RAW8, 4, 7300), SlowLink(0, NX_PIXELFORMAT_RAW12, 4, 14600),
      SlowLink(1, NX_PIXELFORMAT_RAW12, 2, 7412), SlowLink(0, NX_PIXELFORMAT_RAW12, 7, 1000),
      // 65,600 does not fit the 16-bit line length: held at its largest.
      SlowLink(0, NX_PIXELFORMAT_RAW12, 0, 0xFFFF)}},
    // The window's board registers differ from the colour camera's.
    {kSuite,
     "WindowOfARegion",
     {WindowWrites(kFastRow, 0, {256, 4, 512, 376},
                   {{'S', 0x303C, 0x00},
                    {'S', 0x303D, 0x0D},
                    {'S', 0x303E, 0x30},
                    {'S', 0x303F, 0x01},
                    {'S', 0x3044, 4},
                    {'S', 0x3045, 0},
                    {'S', 0x3046, 0xA4},
                    {'S', 0x3047, 0x01},
                    {'B', 0xA200, 64},
                    {'B', 0xA400, 372},
                    {'B', 0xA600, 11},
                    {'B', 0xA800, 34}}),
      WindowWrites(kFastRow, 1, {16, 8, 336, 48},
                   {{'B', 0xA200, 80}, {'B', 0xA400, 40}, {'B', 0xA600, 5}, {'B', 0xA800, 26}})}},
    {kSuite,
     "BinnedModeList",
     {StartUp(kFastRow,
              {{'B', 0x2000, 1},    {'S', 0x3018, 0x10}, {'S', 0x301B, 0x01}, {'S', 0x3022, 0x00}, {'S', 0x3023, 0x01},
               {'S', 0x3040, 0x03}, {'S', 0x30A4, 0xAA}, {'S', 0x30A6, 0x00}, {'S', 0x30D5, 0x02}, {'S', 0x3930, 0x66},
               {'S', 0x3931, 0x00}, {'S', 0x3A4C, 0x39}, {'S', 0x3A4D, 0x01}, {'S', 0x3A4E, 0x14}, {'S', 0x3A50, 0x48},
               {'S', 0x3A51, 0x01}, {'S', 0x3E10, 0x10}, {'S', 0x4231, 0x18}, {'S', 0x493C, 0x23}, {'S', 0x4940, 0x23},
               {'B', 0xA200, 480},  {'B', 0xA400, 1080}, {'B', 0xA600, 1},    {'B', 0xA800, 18}},
              1, false)}},
    // A still at the binned resolution: standby, the binned list and window,
    // the forced speed (line length 546; 10 ms is 1360 lines of the fixed
    // 2250), then the release.
    {kSuite,
     "StillResolutionSwitch",
     {{kFastRow,
       Started(),
       {{"still",
         {StillResolution(1, 1, 0)},
         Join<Row>({{{'S', 0x3002, 1},
                     {'S', 0x3000, 1},
                     {'P', 0, 20},
                     {'B', 0x2000, 1},
                     {'S', 0x3018, 0x10},
                     {'U', 0, 0},
                     {'S', 0x4940, 0x23},
                     {'B', 0xA200, 480},
                     {'B', 0xA400, 1080},
                     {'B', 0xA600, 1},
                     {'B', 0xA800, 18}},
                    LineLength(546),
                    Exposure(2250 - 1360, 2250, 546),
                    {{'P', 0, 25}, {'S', 0x3000, 0}, {'P', 0, 20}, {'S', 0x3002, 0}}})}}}}},
    {kSuite, "StopPutsTheSensorInStandby", {StopWrites(kFastRow, {{'S', 0x3002, 1}, {'S', 0x3000, 1}})}},
});

}  // namespace scmos08290kma_writes_test
}  // namespace vantrel::test::cases
