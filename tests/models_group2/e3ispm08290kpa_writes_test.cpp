// E3ISPM08290KPA's writes read a second time from its documentation, apart
// from the model's code. On a started camera: the full 3840 x 2160 mode,
// speed 2 (line length 1100), 8-bit samples, high conversion gain. Both
// rows count as USB 3 links.
#include "models_group2/e3ispm08290kpa_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace e3ispm08290kpa_writes_test {

constexpr uint16_t kRow = 0x15ED;
const char kSuite[] = "E3ispm08290kpaWrites";

Rows LineLength(uint16_t l) { return e3ispm08290kpa::LineLength(l, true); }
Rows Exposure(uint32_t s, uint32_t f, uint16_t l) { return e3ispm08290kpa::Exposure(s, f, l, true); }
Rows GainCode(uint16_t code) { return e3ispm08290kpa::GainCode(code, true); }

// 10 ms at line length 1100 is 675 lines of the 2250-line frame.
const Rows kExposure10ms = Exposure(2250 - 675, 2250, 1100);

const Rows kStartUp = Join<Row>({
    {{'S', 0x3014, 0}, {'S', 0x3015, 2}, {'K', 0, 0}},
    // The initial program, its telling rows.
    {{'S', 0x3460, 0x21},
     {'S', 0x3478, 0xA1},
     {'S', 0x347C, 1},
     {'S', 0x3480, 1},
     {'U', 0, 0},
     {'S', 0x5224, 0x87},
     {'S', 0x5226, 0x82},
     {'K', 0, 0}},
    {{'B', 0x0200, 0}},
    {{'S', 0x3018, 0x14}, {'S', 0x301B, 0x00}, {'S', 0x3022, 0x02}, {'S', 0x3023, 0x01}, {'S', 0x3040, 0x03},
     {'S', 0x30A4, 0xA0}, {'S', 0x30A6, 0x0F}, {'S', 0x30D5, 0x04}, {'S', 0x3930, 0x0C}, {'S', 0x3931, 0x01},
     {'S', 0x3A4C, 0x39}, {'S', 0x3A4D, 0x01}, {'S', 0x3A4E, 0x14}, {'S', 0x3A50, 0x48}, {'S', 0x3A51, 0x01},
     {'S', 0x3E10, 0x10}, {'S', 0x4231, 0x08}, {'S', 0x493C, 0x23}, {'S', 0x4940, 0x23}, {'B', 0x0400, 0},
     {'K', 0, 0}},
    {{'S', 0x303C, 0},
     {'S', 0x303D, 0},
     {'S', 0x303E, 0x30},
     {'S', 0x303F, 0x0F},
     {'S', 0x3044, 0},
     {'S', 0x3045, 0},
     {'S', 0x3046, 0xA0},
     {'S', 0x3047, 0x08},
     {'B', 0x0800, 960},
     {'B', 0x0900, 2160},
     {'B', 0x0A00, 8},
     {'B', 0x0B00, 19},
     {'K', 0, 0}},
    // The forced speed, then the exposure re-applied.
    LineLength(1100),
    kExposure10ms,
    // Release, then the ISP set-up (the ISP's own), then the board.
    {{'S', 0x3000, 0}, {'S', 0x3002, 0}, {'K', 0, 0}, {'U', 0, 0}, {'B', 0xEE00, 1}},
});

// The line length of speed level `level` at a resolution and depth.
Camera Line(int64_t res, int64_t format, int64_t level, uint16_t line) {
  return SpeedWrites(kRow, res, format, level, LineLength(line));
}

const bool kAdded = AddCases({
    {kSuite, "StartUp", {StartUp(kRow, kStartUp)}},
    {kSuite,
     "Settings",
     {{kRow,
       Started(),
       {
           {"exposure 10 ms", {ExpoTime(10000)}, kExposure10ms},
           // 1,012,500 lines: the frame grows to lines + 8, shutter 8.
           {"exposure 15 s", {ExpoTime(15000000)}, Exposure(8, 1012508, 1100)},
           // High conversion gain counts 1.67 times the gain.
           {"gain 100", {ExpoGain(100)}, GainCode(14)},
           {"gain 1000", {ExpoGain(1000)}, GainCode(81)},
           {"gain 5000", {ExpoGain(5000)}, GainCode(128)},
           {"speed 0", {SetSpeed(0)}, LineLength(3280)},
           {"speed 4", {SetSpeed(4)}, LineLength(730)},
           {"speed 7", {SetSpeed(7)}, LineLength(500)},
           {"black 10", {BlackLevel(10)}, {{'S', 0x30DC, 40}, {'S', 0x30DD, 0}}},
           {"black 300", {BlackLevel(300)}, {{'S', 0x30DC, 0xB0}, {'S', 0x30DD, 0}}},
       }}}},
    // Past 1,048,566 lines the count halves and the line length doubles
    // until it fits: at line length 500, 15 s is 2,227,500 lines, twice
    // halved.
    {kSuite,
     "LongExposureHalvesTheLines",
     {{kRow,
       Join<Step>({Started(), {SetSpeed(5)}}),
       {{"exposure 15 s", {ExpoTime(15000000)}, Exposure(8, 556875 + 8, 2000)}}}}},
    // Low conversion gain counts the gain as it is; the mode switch
    // re-applies the gain.
    {kSuite,
     "ConversionGain",
     {{kRow,
       Started(),
       {
           {"conversion gain 0", {Option(NX_OPTION_CG, 0)}, Join<Row>({{{'S', 0x3030, 0}, {'U', 0, 0}}, GainCode(0)})},
           {"conversion gain 1", {Option(NX_OPTION_CG, 1)}, Join<Row>({{{'S', 0x3030, 1}, {'U', 0, 0}}, GainCode(14)})},
           {"gain 1000", {Option(NX_OPTION_CG, 0), Clear(), ExpoGain(1000)}, GainCode(66)},
       }}}},
    // 12-bit samples: line length doubled at the full resolution; the binned
    // mode's line length and its fixed 2250-line frame (10 ms at 826 is 899
    // lines of it).
    {kSuite,
     "LineLengthByModeAndDepth",
     {Line(0, NX_PIXELFORMAT_RAW12, 2, 2200),
      Line(0, NX_PIXELFORMAT_RAW12, 0, 6560),
      Line(1, NX_PIXELFORMAT_RAW8, 0, 1652),
      Line(1, NX_PIXELFORMAT_RAW12, 3, 650),
      {kRow, Started(1), {{"exposure 10 ms", {ExpoTime(10000)}, Exposure(2250 - 899, 2250, 826)}}}}},
    // The full mode's window counts from the right edge; the binned mode's
    // is the board's alone.
    {kSuite,
     "WindowOfARegion",
     {WindowWrites(kRow, 0, {256, 4, 512, 376},
                   {{'S', 0x303C, 0x00},
                    {'S', 0x303D, 0x0D},
                    {'S', 0x303E, 0x30},
                    {'S', 0x303F, 0x01},
                    {'S', 0x3044, 4},
                    {'S', 0x3045, 0},
                    {'S', 0x3046, 0xA4},
                    {'S', 0x3047, 0x01},
                    {'B', 0x0800, 64},
                    {'B', 0x0900, 372},
                    {'B', 0x0A00, 8},
                    {'B', 0x0B00, 19},
                    {'K', 0, 0},
                    // The forced speed.
                    {'S', 0x3001, 1},
                    {'S', 0x302C, 0x4C},
                    {'S', 0x302D, 0x04},
                    {'S', 0x3001, 0},
                    {'K', 0, 0}}),
      WindowWrites(kRow, 1, {16, 8, 336, 48},
                   {{'B', 0x0800, 80}, {'B', 0x0900, 40}, {'B', 0x0A00, 5}, {'B', 0x0B00, 17}, {'K', 0, 0}})}},
    // A still at the binned resolution: standby, the binned program and the
    // board's window, the forced speed and exposure, then the release.
    {kSuite,
     "StillResolutionSwitch",
     {{kRow,
       Started(),
       {{"still",
         {StillResolution(1, 1, 0)},
         Join<Row>({{{'S', 0x3002, 1},
                     {'S', 0x3000, 1},
                     {'K', 0, 0},
                     {'S', 0x3018, 0x10},
                     {'U', 0, 0},
                     {'B', 0x0400, 1},
                     {'K', 0, 0},
                     {'B', 0x0800, 480},
                     {'B', 0x0900, 1080},
                     {'B', 0x0A00, 1},
                     {'B', 0x0B00, 9},
                     {'K', 0, 0}},
                    LineLength(826),
                    Exposure(2250 - 899, 2250, 826),
                    {{'S', 0x3000, 0}, {'S', 0x3002, 0}, {'K', 0, 0}}})}}}}},
    {kSuite, "StopPutsTheSensorInStandby", {StopWrites(kRow, {{'S', 0x3002, 1}, {'S', 0x3000, 1}, {'K', 0, 0}})}},
});

const bool kRegions = AddRegions({
    {kSuite,
     "RegionRules",
     {{kRow, 0, {0, 0, 0, 0}, {0, 0, 3840, 2160}},
      // The smallest window is 256 x 372, grown rightwards and down near the
      // start, leftwards and up near the far corner.
      {kRow, 0, {0, 0, 100, 100}, {0, 0, 256, 372}},
      {kRow, 0, {3800, 2100, 3840, 2160}, {3584, 1788, 3840, 2160}},
      {kRow, 1, {1, 1, 7, 7}, {0, 0, 8, 8}}}},
});

}  // namespace e3ispm08290kpa_writes_test
}  // namespace vantrel::test::cases
