// ATR3CMOS46370KMA's writes read a second time from its documentation, apart
// from the model's code: the start-up in the full-frame mode, the window of
// each binned mode, and each setting's writes on a started camera of the
// USB 3 row (speed 2, 8-bit samples, line time 1100).
#include "support/board_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos46370kma_writes_test {

constexpr uint16_t kPid = 0x12A9;
const char kSuite[] = "Atr3cmos46370kmaWrites";

Rows Exposure(uint32_t frame, uint16_t shutter) {
  return {{'S', 0x300E, 0},
          {'S', 0x300F, 0},
          {'S', 0x302B, 1},
          {'S', 0x302C, static_cast<uint16_t>(shutter & 0xFF)},
          {'S', 0x302D, static_cast<uint16_t>(shutter >> 8)},
          {'S', 0x302B, 0},
          {'B', 0x0500, static_cast<uint16_t>(frame >> 16)},
          {'B', 0x0600, static_cast<uint16_t>(frame)},
          {'K', 0, 0}};
}

Rows GainCode(uint16_t code) {
  return {{'S', 0x302B, 1},
          {'S', 0x300A, static_cast<uint16_t>(code & 0xFF)},
          {'S', 0x300B, static_cast<uint16_t>(code >> 8)},
          {'S', 0x302B, 0},
          {'K', 0, 0}};
}

// The line time and the timing value written three times.
Rows Speed(uint16_t lineTime, uint16_t timing) {
  const uint16_t lo = timing & 0xFF, hi = timing >> 8;
  return {{'B', 0x0700, lineTime}, {'S', 0x302B, 1},  {'S', 0x3084, lo}, {'S', 0x3085, hi}, {'S', 0x3086, lo},
          {'S', 0x3087, hi},       {'S', 0x30AC, lo}, {'S', 0x30AD, hi}, {'S', 0x302B, 0},  {'K', 0, 0}};
}

// The frame memory of the full 8256 x 5616 frame at 8 bits: 46,369,792
// bytes a frame, 10 frames, 2,897,860 blocks of 16.
const Rows kDdrFull8 = {{'B', 0xB600, 10},     {'B', 0xB800, 0x8C00}, {'B', 0xBA00, 0x2C3},
                        {'B', 0xBC00, 0x7800}, {'B', 0xBE00, 0x1BA3}, {'B', 0x5A00, 0x0400},
                        {'B', 0x5C00, 0xB0DF}, {'B', 0x5E00, 0},      {'K', 0, 0}};

// In the full-frame mode the frame length follows the window width:
// 8256 + 172 = 8428 lines; 10 ms at line time 1100 is 436 lines.
const Rows kExposure10ms = Exposure(8428, 8428 - 436);

const Rows kFullWindow = {{'S', 0x3034, 0},    {'S', 0x3035, 1},    {'S', 0x3036, 0x60}, {'S', 0x3037, 0},
                          {'S', 0x3038, 0xF0}, {'S', 0x3039, 0x20}, {'S', 0x30DD, 1},    {'S', 0x30E0, 0},
                          {'S', 0x30E1, 0},    {'S', 0x30DE, 0},    {'S', 0x30DF, 0},    {'S', 0x30E2, 0},
                          {'S', 0x312F, 0x20}, {'S', 0x3130, 0x20}, {'S', 0x3131, 0x16}, {'S', 0x3132, 0x00},
                          {'S', 0x3133, 0x16}, {'B', 0x0800, 2064}, {'B', 0x0900, 5616}, {'B', 0x0A00, 0x10},
                          {'B', 0x0B00, 0x24}, {'K', 0, 0}};

const Rows kStartUp = Join<Row>({
    {{'B', 0x0400, 0}, {'P', 0, 10}, {'B', 0x0200, 0}, {'S', 0x3000, 0x13}, {'S', 0x3033, 0x10}, {'S', 0x303C, 1}},
    {{'S', 0x31E8, 0x20},
     {'S', 0x31E9, 1},
     {'S', 0x3122, 2},
     {'S', 0x3129, 0x90},
     {'S', 0x312A, 2},
     {'S', 0x311F, 0},
     {'S', 0x3123, 0},
     {'S', 0x3124, 0},
     {'S', 0x3125, 1},
     {'S', 0x3127, 2},
     {'S', 0x312D, 2},
     {'K', 0, 0}},
    {{'S', 0x3000, 0x12},
     {'S', 0x3A43, 0},
     {'S', 0x310B, 0},
     {'S', 0x3008, 0},
     {'S', 0x3019, 0},
     {'S', 0x3042, 0},
     {'S', 0x3043, 0},
     {'K', 0, 0}},
    // The full-frame mode's program: its first rows only are known.
    {{'B', 0x0400, 0},
     {'S', 0x3004, 0x1C},
     {'S', 0x3005, 0x06},
     {'S', 0x3006, 0},
     {'S', 0x3007, 0xA7},
     {'S', 0x3047, 2},
     {'U', 0, 0},
     {'K', 0, 0}},
    kFullWindow,
    kDdrFull8,
    // The forced speed: the layout again, line time and timing, then the
    // exposure re-applied.
    kDdrFull8,
    Speed(1100, 1280),
    kExposure10ms,
    {{'S', 0x3047, 1}, {'S', 0x304E, 0x0B}, {'S', 0x304F, 0x24}, {'U', 0, 0}, {'K', 0, 0}},
    // The board's own 16 ms pause travels in this list (checked apart).
    {{'S', 0x3000, 2}, {'S', 0x35E5, 0x92}, {'S', 0x35E5, 0x9A}, {'S', 0x3033, 0x10}, {'S', 0x3000, 0}, {'K', 0, 0}},
    {{'B', 0x0100, 0xFFFF}, {'B', 0xEE00, 1}},
});

// The end of every mode's program.
const Rows kProgramEnd = {{'S', 0x3601, 0},    {'S', 0x3846, 0}, {'S', 0x3847, 0}, {'S', 0x384A, 0},
                          {'S', 0x384B, 0},    {'S', 0x3E7E, 0}, {'S', 0x3E7F, 8}, {'S', 0x3ED0, 0x60},
                          {'S', 0x3ED1, 0x10}, {'K', 0, 0}};

// A binned mode at its start-up: its program, from the end of the program
// before it (its board 0x0400 row comes twice), and its window; then, at
// speed 2, the layout's rows (their values follow the frame size), its line
// time and timing value, and 10 ms in its own frame.
Camera BinnedMode(int64_t res, const Rows& program, const Rows& window, Rows speed, Rows exposure10ms) {
  return {kPid,
          {Open(), Size(res)},
          {{"start-up",
            {Start(res)},
            Join<Row>({{{'S', 0x3043, 0}, {'K', 0, 0}}, program, kProgramEnd, window}),
            Match::Within},
           {"speed 2", {SetSpeed(2)}, std::move(speed), Match::Ending},
           {"exposure 10 ms", {ExpoTime(10000)}, std::move(exposure10ms)}}};
}

// A trigger-mode change is a trigger of 0 frames (or endless ones in video
// mode), then a FIFO reset.
Rows TriggerModeChange(uint16_t output) { return Join<Row>({TriggerFrames(output), {{'P', 0, 20}, {'R', 0, 0}}}); }

const bool kAdded = AddCases({
    // Each binned mode (the 2 x 2 modes' whole program, the others' first
    // and last rows).
    {kSuite,
     "EachBinnedMode",
     {BinnedMode(
          1,
          {{'B', 0x0400, 1},
           {'S', 0x3004, 0},
           {'S', 0x3005, 6},
           {'S', 0x3006, 0},
           {'S', 0x3007, 0xA0},
           {'S', 0x3030, 0x77},
           {'S', 0x3068, 0x1A},
           {'S', 0x3069, 0},
           {'S', 0x3080, 1},
           {'S', 0x3081, 1},
           {'S', 0x30A8, 2},
           {'S', 0x357F, 0x0C},
           {'S', 0x3580, 0x0A},
           {'S', 0x3581, 8},
           {'S', 0x3583, 0x72},
           {'S', 0x3600, 0x7D}},
          {{'S', 0x3034, 0},    {'S', 0x3035, 1},    {'S', 0x3036, 48},   {'S', 0x3037, 0},    {'S', 0x3038, 0xA8},
           {'S', 0x3039, 0x10}, {'S', 0x30DD, 1},    {'S', 0x30E0, 1},    {'S', 0x30E1, 0},    {'S', 0x30DE, 0},
           {'S', 0x30DF, 0},    {'S', 0x30E2, 0},    {'S', 0x312F, 0x08}, {'S', 0x3130, 0x2E}, {'S', 0x3131, 0x0B},
           {'S', 0x3132, 0x26}, {'S', 0x3133, 0x0B}, {'B', 0x0800, 1032}, {'B', 0x0900, 2808}, {'B', 0x0A00, 6},
           {'B', 0x0B00, 0x10}, {'K', 0, 0}},
          // Frame 2808 / 2 + 75 = 1479 lines; 10 ms at 1200 is 400 lines.
          Speed(1200, 1280), Exposure(1479, 1479 - 400)),
      BinnedMode(
          2,
          {{'B', 0x0400, 2},
           {'S', 0x3004, 0x1A},
           {'S', 0x3005, 6},
           {'S', 0x3006, 0},
           {'S', 0x3007, 0xA0},
           {'S', 0x3030, 0x77},
           {'S', 0x3068, 0x1A},
           {'S', 0x3069, 0},
           {'S', 0x3080, 0},
           {'S', 0x3081, 1},
           {'S', 0x30A8, 2},
           {'S', 0x357F, 0x0C},
           {'S', 0x3580, 0x0A},
           {'S', 0x3581, 8},
           {'S', 0x3583, 0x72},
           {'S', 0x3600, 0x90}},
          {{'S', 0x3034, 0},    {'S', 0x3035, 1},    {'S', 0x3036, 48},   {'S', 0x3037, 0},    {'S', 0x3038, 0x80},
           {'S', 0x3039, 0x10}, {'S', 0x30DD, 1},    {'S', 0x30E0, 0},    {'S', 0x30E1, 0},    {'S', 0x30DE, 0},
           {'S', 0x30DF, 0},    {'S', 0x30E2, 0},    {'S', 0x312F, 0x08}, {'S', 0x3130, 0x88}, {'S', 0x3131, 0x08},
           {'S', 0x3132, 0x80}, {'S', 0x3133, 0x08}, {'B', 0x0800, 1024}, {'B', 0x0900, 2160}, {'B', 0x0A00, 7},
           {'B', 0x0B00, 0x0A}, {'K', 0, 0}},
          // Frame 2160 / 2 + 50 = 1130 lines; 10 ms at 1320 is 364 lines.
          Speed(1320, 1280), Exposure(1130, 1130 - 364)),
      BinnedMode(3,
                 {{'B', 0x0400, 3},
                  {'S', 0x3004, 0x0A},
                  {'S', 0x3005, 0x26},
                  {'S', 0x3006, 0},
                  {'S', 0x3007, 0xA1},
                  {'S', 0x3030, 0x33},
                  {'S', 0x3034, 0},
                  {'S', 0x3035, 1},
                  {'S', 0x3036, 0x30},
                  {'S', 0x3037, 0},
                  {'S', 0x3038, 0x80},
                  {'S', 0x3039, 0x10},
                  {'U', 0, 0},
                  {'S', 0x3600, 0x90}},
                 {{'B', 0x0800, 512}, {'B', 0x0900, 1080}, {'B', 0x0A00, 4}, {'B', 0x0B00, 10}, {'K', 0, 0}},
                 // The timing value is the line time; frame 1080 + 172 = 1252
                 // lines; 10 ms at 720 is 667 lines.
                 Speed(720, 720), Exposure(1252, 1252 - 667)),
      BinnedMode(4,
                 {{'B', 0x0400, 4},
                  {'S', 0x3004, 0x4F},
                  {'S', 0x3005, 0x35},
                  {'S', 0x3006, 0},
                  {'S', 0x3007, 0xA0},
                  {'S', 0x3030, 0x77},
                  {'U', 0, 0},
                  {'S', 0x3600, 0x90}},
                 {{'B', 0x0800, 340}, {'B', 0x0900, 720}, {'B', 0x0A00, 4}, {'B', 0x0B00, 10}, {'K', 0, 0}},
                 // A fixed 1182-line frame; 10 ms at 520 is 923 lines.
                 Speed(520, 540), Exposure(1182, 1182 - 923))}},
    // A 512 x 128 window at (96, 16) of the full-frame mode: its registers,
    // and a frame that follows the window width (512 + 172 lines).
    {kSuite,
     "WindowOfARegion",
     {{kPid,
       Started(),
       {{"window",
         {WriteRoi(96, 16, 608, 144)},
         {{'S', 0x3034, 0},    {'S', 0x3035, 1}, {'S', 0x3036, 0xC0}, {'S', 0x3037, 0},    {'S', 0x3038, 0x10},
          {'S', 0x3039, 0x03}, {'S', 0x30DD, 1}, {'S', 0x30E0, 2},    {'S', 0x30E1, 0},    {'S', 0x30DE, 0xAE},
          {'S', 0x30DF, 0x02}, {'S', 0x30E2, 0}, {'S', 0x312F, 0x20}, {'S', 0x3130, 0xB0}, {'S', 0x3131, 0},
          {'S', 0x3132, 0x90}, {'S', 0x3133, 0}, {'B', 0x0800, 128},  {'B', 0x0900, 128},  {'B', 0x0A00, 0x10},
          {'B', 0x0B00, 0x24}, {'K', 0, 0}},
         Match::Within},
        {"exposure 10 ms", {ExpoTime(10000)}, Exposure(684, 684 - 436)}}}}},
    // 12-bit samples in the first 2 x 2 mode: its own program, and twice the
    // line time (2400) with the deeper timing value (2500).
    {kSuite,
     "TwelveBitsInTheFirstBinnedMode",
     {{kPid,
       {Open(), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Open(), Size(1)},
       {{"start-up",
         {Start(1)},
         {{'S', 0x3043, 0},    {'K', 0, 0},         {'B', 0x0400, 1},    {'S', 0x3004, 0},    {'S', 0x3005, 0x0B},
          {'S', 0x3006, 0},    {'S', 0x3007, 0xA0}, {'S', 0x3030, 0x77}, {'S', 0x3068, 0x44}, {'S', 0x3069, 0},
          {'S', 0x3080, 0},    {'S', 0x3081, 1},    {'S', 0x30A8, 3},    {'S', 0x357F, 0x0A}, {'S', 0x3580, 9},
          {'S', 0x3581, 7},    {'S', 0x3583, 0x51}, {'S', 0x3600, 0x90}, {'S', 0x3601, 0},    {'S', 0x3846, 0},
          {'S', 0x3847, 0},    {'S', 0x384A, 0},    {'S', 0x384B, 0},    {'S', 0x3E7E, 0},    {'S', 0x3E7F, 8},
          {'S', 0x3ED0, 0x60}, {'S', 0x3ED1, 0x10}, {'K', 0, 0}},
         Match::Within},
        {"speed 2", {SetSpeed(2)}, Speed(2400, 2500), Match::Ending}}}}},
    {kSuite,
     "Settings",
     {{kPid,
       Started(),
       {
           {"exposure 10 ms", {ExpoTime(10000)}, kExposure10ms},
           // Below four lines counts as four.
           {"exposure 0", {ExpoTime(0)}, Exposure(8428, 8424)},
           // 1 s is 43,636 lines: the frame grows to 43,648, shutter 12.
           {"exposure 1 s", {ExpoTime(1000000)}, Exposure(43648, 12)},
           {"gain 100", {ExpoGain(100)}, GainCode(0)},
           {"gain 1600", {ExpoGain(1600)}, GainCode(0x780)},
           {"gain 16000", {ExpoGain(16000)}, GainCode(0x7F3)},
           {"black 1", {BlackLevel(1)}, {{'S', 0x3042, 4}}},
           {"speed 0", {SetSpeed(0)}, Join<Row>({kDdrFull8, Speed(2200, 1280)})},
           {"speed 3", {SetSpeed(3)}, Join<Row>({kDdrFull8, Speed(736, 1280)})},
           {"high conversion gain", {ConversionGain(1)}, Join<Row>({{{'S', 0x3092, 1}}, GainCode(0)})},
           {"low conversion gain", {ConversionGain(0)}, Join<Row>({{{'S', 0x3092, 0}}, GainCode(0)})},
           {"trigger 3", {Trigger(3)}, TriggerFrames(3)},
       }}}},
    // The sample width switched on the started camera: the stream stopped
    // ('I' 0), 10 ms, the width the pixel format keeps (8 bits here,
    // whatever was asked), the full-frame mode's readout list and window,
    // the speed with 10 ms in it, the frame memory flushed, the stream
    // started again ('I' 3).
    {kSuite,
     "SampleWidthSwitch",
     {{kPid,
       Started(),
       {{"bit depth",
         {HighBitDepth(1)},
         Join<Row>({{{'I', 0, 0},
                     {'P', 0, 10},
                     {'B', 0x0200, 0},
                     {'B', 0x0400, 0},
                     {'S', 0x3004, 0x1C},
                     {'U', 0, 0},
                     {'K', 0, 0}},
                    kFullWindow}),
         Match::Leading},
        {"bit depth's end",
         {HighBitDepth(1)},
         Join<Row>({Speed(1100, 1280), kExposure10ms, {{'B', 0xB200, 1}, {'R', 0, 0}, {'B', 0xB200, 0}, {'I', 0, 3}}}),
         Match::Ending}},
       Reader::Lists},
      // Started at 12 bits: the wide flag, and the deeper line time (2200)
      // and timing value (2500), 10 ms being 218 lines.
      {kPid,
       {Open(), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Open(), Size(0), Start(0)},
       {{"bit depth",
         {HighBitDepth(1)},
         {{'I', 0, 0}, {'P', 0, 10}, {'B', 0x0200, 1}, {'B', 0x0400, 0}},
         Match::Leading},
        {"bit depth's end",
         {HighBitDepth(1)},
         Join<Row>({Speed(2200, 2500),
                    Exposure(8428, 8428 - 218),
                    {{'B', 0xB200, 1}, {'R', 0, 0}, {'B', 0xB200, 0}, {'I', 0, 3}}}),
         Match::Ending}},
       Reader::Lists}}},
    {kSuite,
     "CoolingFanAndHeater",
     {{kPid,
       Started(),
       {
           {"heat 4", {Heat(4)}, {{'B', 0x4E00, 0}, {'B', 0x4D00, 1}}},
           {"heat 1", {Heat(1)}, {{'B', 0x4E00, 350}, {'B', 0x4D00, 1}}},
           {"heat 3", {Heat(3)}, {{'B', 0x4E00, 150}, {'B', 0x4D00, 1}}},
           {"heat 7", {Heat(7)}, {{'B', 0x4E00, 350}, {'B', 0x4D00, 1}}},
           {"heat 0", {Heat(0)}, {{'B', 0x4D00, 0}}},
           {"fan on", {Fan(1)}, {{'B', 0x4900, 0}}},
           {"fan off", {Fan(0)}, {{'B', 0x4200, 0}, {'B', 0x4A00, 0}, {'B', 0x4500, 0}}},
           {"cooler on",
            {Tec(1)},
            {{'B', 0x4200, 0}, {'B', 0x4900, 0}, {'B', 0x4400, 0}, {'B', 0x4800, 0x30}, {'B', 0x4200, 1}}},
           {"cooler off", {Tec(0)}, {{'B', 0x4200, 0}, {'B', 0x4500, 0}}},
           {"target -10.0", {TecTarget(-100)}, {{'P', 0, 20}, {'B', 0x4300, 0xFF9C}}},
       }}}},
    {kSuite, "TriggerModeChange", {TriggerModeChanges(kPid, TriggerModeChange)}},
    {kSuite, "StopHaltsOutputThenTheSensor", {StopWrites(kPid, {{'B', 0x0100, 0}, {'S', 0x3033, 0x30}})}},
});

const bool kRegions = AddRegions({
    {kSuite,
     "RegionRules",
     {{kPid, 0, {0, 0, 0, 0}, {0, 0, 8256, 5616}},
      // The smallest window is 128 x 64.
      {kPid, 0, {10, 10, 100, 20}, {0, 8, 128, 72}},
      {kPid, 4, {1300, 700, 1360, 720}, {1232, 656, 1360, 720}}}},
});

}  // namespace atr3cmos46370kma_writes_test

// The full-frame start-up, which a test of the bulk list's length reads too.
const Rows& Atr3cmos46370kmaStartUp() { return atr3cmos46370kma_writes_test::kStartUp; }

}  // namespace vantrel::test::cases
