// SCMOS02070KMA's writes read a second time from its documentation, apart
// from the model's code: on a started camera of the USB 3 row (full
// 1920 x 1080 mode, speed 2, line time 205, 8-bit samples, high conversion
// gain).
#include "support/board_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace scmos02070kma_writes_test {

constexpr uint16_t kFastRow = 0x15B2, kSlowRow = 0x15B3;
const char kSuite[] = "Scmos02070kmaWrites";

Rows Exposure(uint32_t frame, uint16_t shutter) { return FrameThenShutter(frame, shutter); }

Rows GainCode(uint16_t code) {
  return {{'S', 0x3001, 1},
          {'S', 0x3070, static_cast<uint16_t>(code & 0xFF)},
          {'S', 0x3071, static_cast<uint16_t>((code >> 8) & 7)},
          {'S', 0x3001, 0},
          {'K', 0, 0}};
}

// 10 ms at line 205 is 1171 lines, past the 1170-line frame less 8: the
// frame grows to 1179 and the shutter is 16.
const Rows kExposure10ms = Exposure(1179, 16);

// Frame memory of the full frame at 8 bits: 2,077,696 bytes a frame, 245
// frames; 129,604 packets of 16.
const Rows kDdrFull8 = {{'B', 0xB600, 245},    {'B', 0xB800, 0xB400}, {'B', 0xBA00, 0x1F},
                        {'B', 0xBC00, 0x4400}, {'B', 0xBE00, 0x1E57}, {'B', 0x5A00, 0x400},
                        {'B', 0x5C00, 2025},   {'B', 0x5E00, 0},      {'K', 0, 0}};

const Rows kStartUp = Join<Row>({
    {{'B', 0x0100, 0}, {'S', 0x3000, 1}, {'B', 0x0200, 0}, {'S', 0x3014, 4}, {'S', 0x3015, 4}},
    // The 87-row program is known by its first and last registers only;
    // none of it is sent.
    {{'B', 0x0400, 0},
     {'S', 0x3018, 4},
     {'S', 0x301B, 0},
     {'S', 0x3022, 0},
     {'S', 0x3023, 0},
     {'S', 0x3040, 3},
     {'S', 0x30A4, 0xA0},
     {'S', 0x30A6, 0x0F},
     {'S', 0x3A50, 0x62},
     {'S', 0x3A51, 1},
     {'S', 0x3A52, 0x19},
     {'S', 0x30CC, 0},
     {'S', 0x30CD, 0},
     {'K', 0, 0}},
    // The full window: width + 16 = 1936, height + 16 = 1096.
    {{'S', 0x303C, 0},
     {'S', 0x303D, 0},
     {'S', 0x303E, 0x90},
     {'S', 0x303F, 7},
     {'S', 0x3044, 0},
     {'S', 0x3045, 0},
     {'S', 0x3046, 0x48},
     {'S', 0x3047, 4},
     {'B', 0x0800, 480},
     {'B', 0x0900, 1080},
     {'B', 0x0A00, 0},
     {'B', 0x0B00, 20},
     {'K', 0, 0}},
    kDdrFull8,
    {{'B', 0x0700, 205}},
    kExposure10ms,
    {{'S', 0x3000, 1},
     {'S', 0x3020, 0},
     {'S', 0x3021, 0},
     {'S', 0x3000, 0},
     {'B', 0x0C00, 0},
     {'K', 0, 0},
     {'P', 0, 10},
     {'B', 0x0100, 0xFFFF},
     {'B', 0xEE00, 1}},
});

const Rows kLcgHcg = {{'S', 0x301A, 0},    {'S', 0x3022, 0},    {'S', 0x3023, 0},    {'S', 0x3081, 0},
                      {'S', 0x30A4, 0xA0}, {'S', 0x30A6, 0x0F}, {'S', 0x3460, 0x21}, {'S', 0x3492, 8},
                      {'S', 0x3A50, 0x62}, {'S', 0x3A51, 1},    {'S', 0x3A52, 0x19}, {'S', 0x3B00, 0x39},
                      {'S', 0x3B23, 0x2D}, {'S', 0x3B45, 4},    {'S', 0x3C0A, 0x1F}, {'S', 0x3C0B, 0x1E},
                      {'S', 0x3C38, 0x21}, {'S', 0x3C40, 6}};
const Rows kHdr = {{'S', 0x30DC, 0},    {'S', 0x30DD, 0},    {'S', 0x3030, 2},    {'S', 0x301A, 8},
                   {'S', 0x3022, 0},    {'S', 0x3023, 0},    {'S', 0x3081, 2},    {'S', 0x30A4, 0xA0},
                   {'S', 0x30A6, 0x0F}, {'S', 0x3460, 0x22}, {'S', 0x3492, 8},    {'S', 0x3A50, 0x62},
                   {'S', 0x3A51, 2},    {'S', 0x3A52, 0x19}, {'S', 0x3B00, 0x39}, {'S', 0x3B23, 0x2D},
                   {'S', 0x3B45, 4},    {'S', 0x3C0A, 0x1F}, {'S', 0x3C0B, 0x1E}, {'S', 0x3C38, 0x21},
                   {'S', 0x3C40, 5}};

const bool kAdded = AddCases({
    {kSuite, "StartUp", {StartUp(kFastRow, kStartUp)}},
    {kSuite,
     "Settings",
     {{kFastRow,
       Started(),
       {
           {"exposure 10 ms", {ExpoTime(10000)}, kExposure10ms},
           {"exposure 1 ms", {ExpoTime(1000)}, Exposure(1170, 1170 - 117)},
           // Shorter than two lines: still two.
           {"exposure 3 us", {ExpoTime(3)}, Exposure(1170, 1170 - 2)},
           // High conversion gain scales the gain by 1.67.
           {"gain 100", {ExpoGain(100)}, GainCode(14)},
           {"gain 5000", {ExpoGain(5000)}, GainCode(128)},
           {"black 1", {BlackLevel(1)}, {{'S', 0x30DC, 4}, {'S', 0x30DD, 0}}},
           {"black 200", {BlackLevel(200)}, {{'S', 0x30DC, 0x20}, {'S', 0x30DD, 3}}},
           {"speed 0", {SetSpeed(0)}, Join<Row>({kDdrFull8, {{'B', 0x0700, 820}}})},
           {"trigger 2", {Trigger(2)}, TriggerFrames(2)},
       }}}},
    {kSuite,
     "ConversionGain",
     {{kFastRow,
       Started(),
       {
           {"conversion gain 0",
            {Option(NX_OPTION_CG, 0)},
            Join<Row>({kExposure10ms, kLcgHcg, {{'K', 0, 0}, {'B', 0x0C00, 0}, {'S', 0x3030, 0}}, GainCode(0)})},
           // In HDR the frame doubles: 2340 lines, 1171 of them the exposure.
           {"conversion gain 2",
            {Option(NX_OPTION_CG, 2)},
            Join<Row>({Exposure(2340, 2340 - 1171), kHdr, {{'K', 0, 0}, {'B', 0x0C00, 2}}, GainCode(0)})},
           {"black in hdr", {BlackLevel(5)}, {{'S', 0x30DC, 0}, {'S', 0x30DD, 0}}},
       }}}},
    {kSuite, "LineTimeOfEachSpeed",
     LineTimes(
         {
             {kFastRow, 0, NX_PIXELFORMAT_RAW8, 1, 410},
             {kFastRow, 1, NX_PIXELFORMAT_RAW8, 0, 820},
             {kFastRow, 0, NX_PIXELFORMAT_RAW16, 0, 1200},
             {kFastRow, 1, NX_PIXELFORMAT_RAW16, 0, 1120},
             {kFastRow, 1, NX_PIXELFORMAT_RAW16, 2, 280},
             {kFastRow, 0, NX_PIXELFORMAT_RAW16, 3, 500},
             {kSlowRow, 0, NX_PIXELFORMAT_RAW8, 2, 3000},
             {kSlowRow, 1, NX_PIXELFORMAT_RAW8, 1, 5600},
             {kSlowRow, 0, NX_PIXELFORMAT_RAW16, 0, 24000},
             {kSlowRow, 0, NX_PIXELFORMAT_RAW8, 3, 500},
             {kSlowRow, 0, NX_PIXELFORMAT_RAW16, 3, 1000},
         },
         ModelSpeed)},
    {kSuite, "TriggerModeChange", {TriggerModeChanges(kFastRow, TriggerModeChangeRows)}},
    // A 320 x 64 window at (32, 16): the binned mode crops on the board at
    // x / 4 and y + 10.
    {kSuite,
     "WindowOfARegion",
     {WindowWrites(kFastRow, 1, {32, 16, 352, 80},
                   {{'S', 0x303C, 32},
                    {'S', 0x303D, 0},
                    {'S', 0x303E, 0x50},
                    {'S', 0x303F, 1},
                    {'S', 0x3044, 16},
                    {'S', 0x3045, 0},
                    {'S', 0x3046, 80},
                    {'S', 0x3047, 0},
                    {'B', 0x0800, 80},
                    {'B', 0x0900, 64},
                    {'B', 0x0A00, 8},
                    {'B', 0x0B00, 26},
                    {'K', 0, 0}})}},
    {kSuite, "StopHaltsOutputAndSensor", {StopWrites(kFastRow, {{'B', 0x0100, 0}, {'S', 0x3000, 1}})}},
});

const bool kRegions = AddRegions({
    {kSuite,
     "RegionRules",
     {{kFastRow, 0, {0, 0, 0, 0}, {0, 0, 1920, 1080}}, {kFastRow, 0, {1900, 10, 1910, 20}, {1600, 8, 1920, 40}}}},
});

}  // namespace scmos02070kma_writes_test
}  // namespace vantrel::test::cases
