// ATR3CMOS08290KPA's writes read a second time from its documentation, apart
// from the model's code. On a started camera of the USB 3 row: the full
// 3840 x 2160 mode, speed 2 (line time 235 at 24 MHz), 8-bit samples, high
// conversion gain.
#include "models_group2/atr3cmos08290_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos08290kpa_writes_test {

constexpr uint16_t kFastRow = 0x15DB, kSlowRow = 0x15DC;
const char kSuite[] = "Atr3cmos08290kpaWrites";

using namespace atr3cmos08290;

// 10 ms at line time 235 is 1021 lines of the 2280-line frame (2160 + 120).
const Rows kExposure10ms = Exposure(2280, 2280 - 1021);

// 16-bit samples on the USB 2.0 row with the GPS register's answer `gps`.
Camera SixteenBits(uint16_t gps) {
  return {
      kSlowRow,
      Join<Step>({{SetRegister(0x6F00, gps), Open(), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW16)}, Started()}),
      {{"speed 0", {SetSpeed(0)}, Join<Row>({DdrFull16(gps == 1), LineTime(9 * 1270)})}}};
}

// The board's sensor answering `raw`.
Check TemperatureAt(uint16_t raw, int16_t tenths) {
  return {"temperature", {SetRegister(0x1F09, raw), Temperature(tenths)}, {}, Match::Leading};
}

const bool kAdded = AddCases({
    {kSuite,
     "Settings",
     {{kFastRow,
       Started(),
       {
           {"exposure 10 ms", {ExpoTime(10000)}, kExposure10ms},
           // 10,213 lines reach past the frame: it grows to n + 6, shutter 6.
           {"exposure 100 ms", {ExpoTime(100000)}, Exposure(10219, 6)},
           // High conversion gain counts 1.67 times the gain: 15000 % is code
           // 159, 100 % code 14.
           {"gain 15000", {ExpoGain(15000)}, GainCode(159)},
           {"gain 100", {ExpoGain(100)}, GainCode(14)},
           {"speed 0", {SetSpeed(0)}, Join<Row>({kDdrFull8, LineTime(635)})},
           {"speed 1", {SetSpeed(1)}, Join<Row>({kDdrFull8, LineTime(435)})},
           {"black 10", {BlackLevel(10)}, {{'B', 0x1F10, 40}, {'S', 0x30DC, 0x28}, {'S', 0x30DD, 0}}},
           {"hdr k 100, b 5", {HdrKb(100, 5)}, {{'B', 0x1F0C, 128}, {'B', 0x1F0D, 5}}},
           {"heat 0", {Heat(0)}, {{'B', 0x4D00, 0}}},
           {"heat 1", {Heat(1)}, {{'B', 0x4E00, 350}, {'B', 0x4D00, 1}}},
           {"heat 3", {Heat(3)}, {{'B', 0x4E00, 150}, {'B', 0x4D00, 1}}},
           {"heat 4", {Heat(4)}, {{'B', 0x4E00, 0}, {'B', 0x4D00, 1}}},
           {"heat 5 as 1", {Heat(5)}, {{'B', 0x4E00, 350}, {'B', 0x4D00, 1}}},
           {"fan 1", {Fan(1)}, {{'B', 0x4900, 0}}},
           {"fan 0", {Fan(0)}, {{'B', 0x4200, 0}, {'B', 0x4A00, 0}, {'B', 0x4500, 0}}},
           {"tec target", {TecTarget(-50)}, {{'P', 0, 20}, {'B', 0x4300, 0xFFCE}}},
           {"trigger 1", {Trigger(1)}, TriggerFrames(1)},
       }}}},
    // The table, the exposure again, the board and sensor modes, then the
    // gain (in HDR after the fixed black level of 8-bit samples).
    {kSuite,
     "ConversionGainModes",
     {{kFastRow,
       Started(),
       {
           {"conversion gain 0",
            {Option(NX_OPTION_CG, 0)},
            Join<Row>({kLinear, kExposure10ms, {{'B', 0x0C00, 0}, {'S', 0x3030, 0}, {'U', 0, 0}}, GainCode(0)})},
           {"conversion gain 1",
            {Option(NX_OPTION_CG, 1)},
            Join<Row>({kLinear, kExposure10ms, {{'B', 0x0C00, 0}, {'S', 0x3030, 1}, {'U', 0, 0}}, GainCode(14)})},
           // HDR doubles the frame (2 x 2160 + 240 lines).
           {"conversion gain 2",
            {Option(NX_OPTION_CG, 2)},
            Join<Row>({kHdr,
                       Exposure(4560, 4560 - 1021),
                       {{'B', 0x0C00, 2}, {'S', 0x3081, 2}, {'B', 0x1F10, 4}, {'S', 0x30DC, 0}, {'S', 0x30DD, 1}},
                       GainCode(0)})},
       }}}},
    // A 320 x 40 window at (16, 8): in the full mode as it is, in the binned
    // mode doubled for the sensor.
    {kSuite,
     "WindowOfARegion",
     {WindowWrites(kFastRow, 0, {16, 8, 336, 48},
                   {{'S', 0x303C, 16},
                    {'S', 0x303D, 0},
                    {'S', 0x303E, 0x70},
                    {'S', 0x303F, 0x01},
                    {'S', 0x3044, 8},
                    {'S', 0x3045, 0},
                    {'S', 0x3046, 0x58},
                    {'S', 0x3047, 0},
                    {'B', 0x0800, 80},
                    {'B', 0x0900, 40},
                    {'B', 0x0A00, 11},
                    {'B', 0x0B00, 30},
                    {'K', 0, 0}}),
      WindowWrites(kFastRow, 1, {16, 8, 336, 48},
                   {{'S', 0x303C, 32},
                    {'S', 0x303D, 0},
                    {'S', 0x303E, 0xB0},
                    {'S', 0x303F, 0x02},
                    {'S', 0x3044, 16},
                    {'S', 0x3045, 0},
                    {'S', 0x3046, 0x80},
                    {'S', 0x3047, 0},
                    {'B', 0x0800, 80},
                    {'B', 0x0900, 40},
                    {'B', 0x0A00, 2},
                    {'B', 0x0B00, 16},
                    {'K', 0, 0}})}},
    // 16-bit samples on the USB 2.0 row: nine times the line time; a GPS
    // receiver (any answer of its register but 0 and 0x9999) lengthens each
    // frame's packets.
    {kSuite, "SixteenBitsOnTheSlowLinkWithAndWithoutGps", {SixteenBits(0), SixteenBits(0x9999), SixteenBits(1)}},
    // The line time in ns: 1000 clocks of 24 MHz before a start, 235 after.
    {kSuite,
     "LineTimeQuery",
     {{kFastRow,
       {Open()},
       {{"before a start", {DeviceQuery(41666)}, {}, Match::Leading},
        {"started", Join<Step>({Started(), {DeviceQuery(9791)}}), {}, Match::Leading}}}}},
    // The board's sensor: raw x 175 / 65535 - 45 degC, in tenths.
    {kSuite,
     "Temperature",
     {{kFastRow, Started(), {TemperatureAt(0x6000, 206), TemperatureAt(0, -450), TemperatureAt(0xFFFF, 1300)}}}},
    {kSuite, "TriggerModeChange", {TriggerModeChanges(kFastRow, TriggerModeChange)}},
    // The stop leaves the cooler powered.
    {kSuite, "StopHaltsOutputThenTheSensor", {StopWrites(kFastRow, {{'B', 0x0100, 0}, {'S', 0x3000, 1}})}},
});

const bool kRegions = AddRegions({
    {kSuite,
     "RegionRules",
     {{kFastRow, 0, {0, 0, 0, 0}, {0, 0, 3840, 2160}},
      // The smallest window is 304 x 32.
      {kFastRow, 0, {10, 10, 100, 20}, {0, 8, 304, 40}},
      {kFastRow, 0, {3800, 2150, 3840, 2160}, {3536, 2128, 3840, 2160}},
      {kFastRow, 1, {0, 0, 0, 0}, {0, 0, 1920, 1080}}}},
});

}  // namespace atr3cmos08290kpa_writes_test
}  // namespace vantrel::test::cases
