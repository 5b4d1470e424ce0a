// ATR3CMOS08290KMA's writes read a second time from its documentation, apart
// from the model's code. On a started camera of the USB 3 row with a board
// whose FPGA version selects the 50 MHz sensor clock: the full 3840 x 2160
// mode, speed 2 (line time 510), 8-bit samples, high conversion gain.
#include "models_group2/atr3cmos08290_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos08290kma_writes_test {

constexpr uint16_t kFastRow = 0x157C, kSlowRow = 0x157D;
const char kSuite[] = "Atr3cmos08290kmaWrites";
constexpr uint16_t kFpga50MHz = 0x428;

using namespace atr3cmos08290;

// 10 ms at line time 510 is 980 lines of the 2280-line frame (2160 + 120).
const Rows kExposure10ms = Exposure(2280, 1300);

// Opened on a board of the 50 MHz clock, and started at resolution `res`.
const std::vector<Step> kOn50MHz = {Open(), FpgaVersion(kFpga50MHz)};
std::vector<Step> StartedOn50MHz(int64_t res = 0) { return Join<Step>({kOn50MHz, Started(res)}); }

const Rows kStartUp = Join<Row>({
    {{'B', 0x0100, 0}, {'S', 0x3000, 1}, {'B', 0x0200, 0}, {'S', 0x3014, 4}, {'S', 0x3015, 3}},
    {{'B', 0x0400, 0},    {'S', 0x3018, 0x14}, {'S', 0x301B, 0x00}, {'S', 0x3022, 0x02}, {'S', 0x3023, 0x01},
     {'S', 0x3040, 0x03}, {'S', 0x30A4, 0xA0}, {'S', 0x30A6, 0x0F}, {'S', 0x30D5, 0x04}, {'S', 0x3930, 0x0C},
     {'S', 0x3931, 0x01}, {'S', 0x3A4C, 0x39}, {'S', 0x3A4D, 0x01}, {'S', 0x3A4E, 0x14}, {'S', 0x3A50, 0x48},
     {'S', 0x3A51, 0x01}, {'S', 0x3E10, 0x10}, {'S', 0x4231, 0x08}, {'S', 0x493C, 0x23}, {'S', 0x4940, 0x23},
     {'K', 0, 0}},
    kFullWindow,
    // The forced speed, then the exposure re-applied.
    kDdrFull8,
    LineTime(510),
    kExposure10ms,
    {{'S', 0x3460, 0x21}, {'S', 0x3478, 0xA1}, {'S', 0x347C, 0x01}, {'U', 0, 0}, {'S', 0x5226, 0x82}, {'K', 0, 0}},
    {{'S', 0x3000, 0}, {'P', 0, 10}, {'B', 0x0100, 0xFFFF}},
    // The HDR combination's defaults.
    {{'B', 0x1F0C, 0x800}, {'B', 0x1F0D, 0x18}, {'B', 0x1F0E, 0xFF0}, {'B', 0xEE00, 1}},
});

// 16-bit samples on the USB 2.0 row with the GPS register's answer `gps`.
Camera SixteenBits(uint16_t gps) {
  return {
      kSlowRow,
      Join<Step>(
          {{SetRegister(0x6F00, gps)}, kOn50MHz, {Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW16)}, Started()}),
      {{"speed 0", {SetSpeed(0)}, Join<Row>({DdrFull16(gps == 1), LineTime(16200)})}}};
}

// The line time in ns before a start on a board of FPGA version `fpga`.
Camera LineTimeBeforeAStart(uint16_t fpga, uint32_t ns) {
  return {kFastRow, {Open()}, {{"line time", {FpgaVersion(fpga), DeviceQuery(ns)}, {}, Match::Leading}}};
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {{kFastRow, Join<Step>({kOn50MHz, {Open(), Size(0)}}), {{"start-up", {Start(0)}, kStartUp, Match::FromFirst}}}}},
    {kSuite,
     "Settings",
     {{kFastRow,
       StartedOn50MHz(),
       {
           {"exposure 10 ms", {ExpoTime(10000)}, kExposure10ms},
           // 2941 lines reach past the frame: it grows to 2947, shutter 6.
           {"exposure 30 ms", {ExpoTime(30000)}, Exposure(2947, 6)},
           // High conversion gain: 15000 % counts as 25050, code 159; 100 % code 14.
           {"gain 15000", {ExpoGain(15000)}, GainCode(159)},
           {"gain 100", {ExpoGain(100)}, GainCode(14)},
           {"speed 0", {SetSpeed(0)}, Join<Row>({kDdrFull8, LineTime(900)})},
           {"speed 5", {SetSpeed(5)}, Join<Row>({kDdrFull8, LineTime(500)})},
           {"black 255", {BlackLevel(255)}, {{'B', 0x1F10, 0x3FC}, {'S', 0x30DC, 0xFC}, {'S', 0x30DD, 3}}},
           {"hdr k 100, b 5", {HdrKb(100, 5)}, {{'B', 0x1F0C, 128}, {'B', 0x1F0D, 5}}},
           {"led on", {LedState(0, 1, 0)}, {{'B', 0x2000, 1}}},
           {"tail light off", {TailLight(0)}, {{'B', 0x2000, 0}}},
           {"trigger 1", {Trigger(1)}, TriggerFrames(1)},
           {"tail light 2", {Returns(NX_E_NOTIMPL, TailLight(2))}, {}, Match::Leading},
           {"led blinking", {Returns(NX_E_NOTIMPL, LedState(0, 2, 0))}, {}, Match::Leading},
       }}}},
    // The table, the exposure again, the board and sensor modes, the black
    // level (its scaling is the camera object's, left open here), the gain.
    {kSuite,
     "ConversionGainModes",
     {{kFastRow,
       StartedOn50MHz(),
       {
           {"conversion gain 0",
            {Option(NX_OPTION_CG, 0)},
            Join<Row>({kLinear, kExposure10ms, {{'B', 0x0C00, 0}, {'S', 0x3030, 0}, {'U', 0, 0}}, GainCode(0)})},
           {"conversion gain 1",
            {Option(NX_OPTION_CG, 1)},
            Join<Row>({kLinear, kExposure10ms, {{'B', 0x0C00, 0}, {'S', 0x3030, 1}, {'U', 0, 0}}, GainCode(14)})},
           // HDR doubles the frame: 2 x 2160 + 240 = 4560 lines.
           {"conversion gain 2",
            {Option(NX_OPTION_CG, 2)},
            Join<Row>(
                {kHdr, Exposure(4560, 4560 - 980), {{'B', 0x0C00, 2}, {'S', 0x3081, 2}, {'U', 0, 0}}, GainCode(0)})},
       }}}},
    // A 320 x 40 window at (16, 8): in the full mode as it is, in the binned
    // mode doubled for the sensor.
    {kSuite,
     "WindowOfARegion",
     {{kFastRow,
       StartedOn50MHz(0),
       {{"window",
         {WriteRoi(16, 8, 336, 48)},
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
          {'B', 0x0A00, 0x0B},
          {'B', 0x0B00, 0x1E},
          {'K', 0, 0}},
         Match::Within}}},
      {kFastRow,
       StartedOn50MHz(1),
       {{"window",
         {WriteRoi(16, 8, 336, 48)},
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
          {'B', 0x0B00, 0x10},
          {'K', 0, 0}},
         Match::Within}}}}},
    // The binned mode gives the sensor its window in full-resolution units.
    {kSuite,
     "BinnedModeWindow",
     {{kFastRow,
       Join<Step>({kOn50MHz, {Open(), Size(1)}}),
       {{"start-up",
         {Start(1)},
         {{'S', 0x303C, 0},
          {'S', 0x303D, 0},
          {'S', 0x303E, 0x30},
          {'S', 0x303F, 0x0F},
          {'S', 0x3044, 0},
          {'S', 0x3045, 0},
          {'S', 0x3046, 0xA0},
          {'S', 0x3047, 0x08},
          {'B', 0x0800, 480},
          {'B', 0x0900, 1080},
          {'B', 0x0A00, 2},
          {'B', 0x0B00, 0x10},
          {'K', 0, 0}},
         Match::Within}}}}},
    // 16-bit samples on the USB 2.0 row: nine times the line time; a GPS
    // unit (any answer of its register but 0x9999) lengthens each frame's
    // blocks.
    {kSuite, "SixteenBitsOnTheSlowLinkWithAndWithoutGps", {SixteenBits(0), SixteenBits(0x9999), SixteenBits(1)}},
    // Before a start the line time is 1000 clocks: 20 us at 50 MHz, at the
    // older boards' 50.3226 MHz 19,871 ns.
    {kSuite,
     "LineTimeFollowsTheBoardsClock",
     {LineTimeBeforeAStart(kFpga50MHz, 20000), LineTimeBeforeAStart(kFpga50MHz - 1, 19871)}},
    {kSuite, "TriggerModeChange", {TriggerModeChanges(kFastRow, TriggerModeChange, StartedOn50MHz())}},
    {kSuite,
     "StopHaltsOutputThenTheSensor",
     {{kFastRow, StartedOn50MHz(), {{"stop", {Stop()}, {{'B', 0x0100, 0}, {'S', 0x3000, 1}}}}}}},
});

const bool kRegions = AddRegions({
    {kSuite,
     "RegionRules",
     {{kFastRow, 0, {0, 0, 0, 0}, {0, 0, 3840, 2160}},
      // The smallest window is 304 x 32.
      {kFastRow, 0, {10, 10, 100, 20}, {0, 8, 304, 40}},
      {kFastRow, 1, {0, 0, 0, 0}, {0, 0, 1920, 1080}}}},
});

}  // namespace atr3cmos08290kma_writes_test
}  // namespace vantrel::test::cases
