// SCMOS04090KPA's writes read a second time from its documentation, apart
// from the model's code: on a started camera of the USB 3 row (full
// 2688 x 1520 mode, speed 2, line time 520, 8-bit samples, high conversion
// gain).
#include "support/board_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace scmos04090kpa_writes_test {

constexpr uint16_t kFastRow = 0x1558, kSlowRow = 0x1559;
const char kSuite[] = "Scmos04090kpaWrites";

Rows Exposure(uint32_t frame, uint16_t shutter) { return FrameThenShutter(frame, shutter); }

// 10 ms at line 520 is 1428 lines of the 1590-line frame (1520 + 70).
const Rows kExposure10ms = Exposure(1590, 1590 - 1428);

// Frame memory of the full frame at 8 bits: 4,089,856 bytes a frame, 124
// frames; 255,364 packets of 16.
const Rows kDdrFull8 = {{'B', 0xB600, 124},    {'B', 0xB800, 0x6800}, {'B', 0xBA00, 0x3E},
                        {'B', 0xBC00, 0x6000}, {'B', 0xBE00, 0x1E3A}, {'B', 0x5A00, 0x400},
                        {'B', 0x5C00, 3990},   {'B', 0x5E00, 0},      {'K', 0, 0}};

const Rows kLcgHcg = {{'S', 0x301A, 0},    {'S', 0x30DC, 0},    {'S', 0x30DD, 0x40}, {'S', 0x3460, 0x21},
                      {'S', 0x3C00, 0x0C}, {'S', 0x3C01, 0x0C}, {'S', 0x3C08, 0x1E}, {'S', 0x3C09, 0x1D},
                      {'S', 0x3C0A, 0x1D}, {'S', 0x3C0B, 0x1D}, {'S', 0x3C0C, 0x1D}, {'S', 0x3C0D, 0x1D},
                      {'S', 0x3C0E, 0x1C}, {'S', 0x3C0F, 0x1B}, {'S', 0x3C44, 6},    {'K', 0, 0}};

const Rows kStartUp = Join<Row>({
    {{'B', 0x0100, 0}, {'S', 0x3000, 1}, {'B', 0x0200, 0}, {'S', 0x3014, 0}, {'S', 0x3015, 3}},
    // The 128-row program is known by its first row only.
    {{'U', 0, 0}},
    {{'B', 0x0400, 0},
     {'S', 0x3015, 3},
     {'S', 0x3018, 4},
     {'S', 0x301B, 0},
     {'S', 0x3022, 2},
     {'S', 0x3023, 1},
     {'S', 0x3040, 3},
     {'S', 0x30A4, 0xA0},
     {'S', 0x30A6, 0x0F},
     {'S', 0x30CC, 0},
     {'S', 0x30CD, 0},
     {'K', 0, 0}},
    // The full window: width + 16 = 2704, height + 16 = 1536.
    {{'S', 0x303C, 0},
     {'S', 0x303D, 0},
     {'S', 0x303E, 0x90},
     {'S', 0x303F, 0x0A},
     {'S', 0x3044, 0},
     {'S', 0x3045, 0},
     {'S', 0x3046, 0},
     {'S', 0x3047, 6},
     {'B', 0x0800, 672},
     {'B', 0x0900, 1520},
     {'B', 0x0A00, 3},
     {'B', 0x0B00, 22},
     {'K', 0, 0}},
    kDdrFull8,
    {{'B', 0x0700, 520}},
    kExposure10ms,
    {{'U', 0, 0}},
    {{'S', 0x3000, 1},
     {'S', 0x3020, 0},
     {'S', 0x3021, 0},
     {'S', 0x30DC, 0},
     {'S', 0x30DD, 0x40},
     {'S', 0x3000, 0},
     {'B', 0x0C00, 0},
     {'K', 0, 0}},
    kLcgHcg,
    {{'P', 0, 10}, {'B', 0x0100, 0xFFFF}, {'B', 0xEE00, 1}},
});

const Rows kHdr = {{'S', 0x301A, 8}, {'S', 0x3030, 2}, {'S', 0x30DC, 0x80}, {'S', 0x30DD, 0x40}, {'S', 0x3460, 0x22},
                   {'S', 0x3C00, 9}, {'S', 0x3C01, 9}, {'S', 0x3C08, 0},    {'S', 0x3C09, 0},    {'S', 0x3C0A, 0},
                   {'S', 0x3C0B, 0}, {'S', 0x3C0C, 0}, {'S', 0x3C0D, 0},    {'S', 0x3C0E, 0x1F}, {'S', 0x3C0F, 0x1E},
                   {'S', 0x3C44, 5}, {'K', 0, 0}};

const bool kAdded = AddCases({
    {kSuite, "StartUp", {StartUp(kFastRow, kStartUp)}},
    {kSuite,
     "Settings",
     {{kFastRow,
       Started(),
       {
           {"exposure 10 ms", {ExpoTime(10000)}, kExposure10ms},
           {"exposure 1 ms", {ExpoTime(1000)}, Exposure(1590, 1590 - 143)},
           // 142,788 lines, past the frame: it grows to the lines + 8, shutter 8.
           {"exposure 1 s", {ExpoTime(1000000)}, Exposure(142788 + 8, 8)},
           // High conversion gain scales the gain by 1.67.
           {"gain 100",
            {ExpoGain(100)},
            {{'S', 0x3001, 1}, {'S', 0x3070, 14}, {'S', 0x3071, 0}, {'S', 0x3001, 0}, {'K', 0, 0}}},
           {"black 1", {BlackLevel(1)}, {{'S', 0x30DC, 4}, {'S', 0x30DD, 0}}},
           {"hdr k 1", {HdrKb(1, 0)}, {{'S', 0x304C, 34}, {'B', 0x1F0C, 29}, {'B', 0x1F0D, 0}}},
           {"speed 0", {SetSpeed(0)}, Join<Row>({kDdrFull8, {{'B', 0x0700, 820}}})},
           {"trigger 2", {Trigger(2)}, TriggerFrames(2)},
       }}}},
    {kSuite, "LineTimeOfEachSpeed",
     LineTimes(
         {
             {kFastRow, 0, NX_PIXELFORMAT_RAW16, 0, 1640},
             {kFastRow, 0, NX_PIXELFORMAT_RAW8, 1, 700},
             {kFastRow, 1, NX_PIXELFORMAT_RAW16, 1, 1200},
             {kFastRow, 1, NX_PIXELFORMAT_RAW8, 2, 375},
             {kFastRow, 0, NX_PIXELFORMAT_RAW16, 3, 1000},
             {kSlowRow, 0, NX_PIXELFORMAT_RAW8, 0, 16400},
             {kSlowRow, 1, NX_PIXELFORMAT_RAW8, 2, 7500},
             {kSlowRow, 1, NX_PIXELFORMAT_RAW16, 1, 24000},
             {kSlowRow, 0, NX_PIXELFORMAT_RAW8, 3, 1000},
         },
         ModelSpeed)},
    // In HDR the frame is 2 x 1520 + 80 = 3120 lines.
    {kSuite,
     "HdrConversionGain",
     {{kFastRow,
       Started(),
       {
           {"conversion gain 2",
            {Option(NX_OPTION_CG, 2)},
            Join<Row>({Exposure(3120, 3120 - 1428),
                       kHdr,
                       {{'B', 0x0C00, 2}},
                       // Then the gain, unscaled outside high conversion gain.
                       {{'S', 0x3001, 1}, {'S', 0x3070, 0}, {'S', 0x3071, 0}, {'S', 0x3001, 0}, {'K', 0, 0}}})},
           {"black in hdr", {BlackLevel(5)}, {{'S', 0x30DC, 0x80}, {'S', 0x30DD, 0x40}}},
       }}}},
    // A 320 x 64 window at (32, 16) in the binned mode: the sensor takes
    // twice each value.
    {kSuite,
     "WindowOfARegion",
     {WindowWrites(kFastRow, 1, {32, 16, 352, 80},
                   {{'S', 0x303C, 64},
                    {'S', 0x303D, 0},
                    {'S', 0x303E, 0xA0},
                    {'S', 0x303F, 2},
                    {'S', 0x3044, 32},
                    {'S', 0x3045, 0},
                    {'S', 0x3046, 160},
                    {'S', 0x3047, 0},
                    {'B', 0x0800, 80},
                    {'B', 0x0900, 64},
                    {'B', 0x0A00, 2},
                    {'B', 0x0B00, 10},
                    {'K', 0, 0}})}},
    {kSuite, "StopHaltsOutputAndSensor", {StopWrites(kFastRow, {{'B', 0x0100, 0}, {'S', 0x3000, 1}})}},
});

}  // namespace scmos04090kpa_writes_test
}  // namespace vantrel::test::cases
