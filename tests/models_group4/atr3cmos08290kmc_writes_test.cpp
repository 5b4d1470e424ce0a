// ATR3CMOS08290KMC's writes read from its documentation, apart from the
// model's code: on a started camera of the USB 3 row (3840 x 2160, 8-bit
// samples, line 240 at full bandwidth, 44.0 frames a second, high
// conversion gain, video mode) unless a case says otherwise. The sensor
// takes bulk records ('S'), the board single writes, board records and pair
// lists ('K' ends a bulk list, 'L' a pair list); 'Z' the stream pause.
#include "support/board_rows.h"
#include "support/cooled_board_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos08290kmc_writes_test {
using namespace cooledrows;  // NOLINT: the shared rows

constexpr uint16_t kUsb3 = 0x15B8, kUsb2 = 0x15B9;
const char kSuite[] = "Atr3cmos08290kmcWrites";

// The gate opened: the memory flushed, the frame counter free, the gate 0.
const Rows kFree = Join({kFlush, {B(0x0100, 0xFFFF), B(0xEC00, 0)}});
// The gate closed: the frame counter stopped, the memory flushed, the gate 1.
const Rows kGate = Join({{B(0x0100, 0)}, kFlush, {B(0xEC00, 1)}});

// The readout's 19 records and the readout index: binned, eight rows differ.
Rows ModeList(bool binned) {
  const uint16_t b = binned ? 1 : 0;
  return {S(0x3018, b ? 0x10 : 0x14),
          S(0x301B, b),
          S(0x3022, b ? 0x00 : 0x02),
          S(0x3023, 0x01),
          S(0x3040, 0x03),
          S(0x30A4, 0xA0),
          S(0x30A6, 0x0F),
          S(0x30D5, b ? 0x02 : 0x04),
          S(0x3930, b ? 0x66 : 0x0C),
          S(0x3931, b ? 0x00 : 0x01),
          S(0x3A4C, 0x39),
          S(0x3A4D, 0x01),
          S(0x3A4E, 0x14),
          S(0x3A50, 0x48),
          S(0x3A51, 0x01),
          S(0x3E10, 0x10),
          S(0x4231, b ? 0x18 : 0x08),
          S(0x493C, 0x23),
          S(0x4940, 0x23),
          B(0x0400, b),
          kBulk};
}

// The start-up: single writes with the board quiet, standby, the clock
// rows, the readout with its window, the analogue set's known rows (the
// rest of its 217 is not known and never sent), out of standby, started.
Rows StartUp(bool binned) {
  return Join(
      {{B(0x0400, 0), B(0x0100, 0), B(0x0200, 0), {'P', 0, 10}, S(0x3000, 1), S(0x3014, 4), S(0x3015, 3), kBulk},
       ModeList(binned),
       {kAny,
        S(0x3460, 0x21),
        S(0x3478, 0xA1),
        S(0x347C, 0x01),
        S(0x3480, 0x01),
        S(0x3A4E, 0x14),
        kBulk,
        S(0x3020, 1),
        S(0x3000, 0),
        kBulk,
        {'P', 0, 20},
        S(0x3002, 1),
        B(0x0100, 0xFFFF),
        B(0xEE00, 1)}});
}

// An exposure at line 240, 44.0 frames a second: VMAX = 240,000,000 / (240
// x 440) = 2272 (at least 2250), the shutter SHS = VMAX - lines, the board's
// frame period 240 x 2175 = 522,000 clocks.
Rows Exposure(uint32_t clocks, uint32_t vmax, uint32_t shs) {
  const uint32_t shutter = 240 * shs;
  return {S(0x3001, 1),
          S(0x3050, shs & 0xFF),
          S(0x3051, (shs >> 8) & 0xFF),
          S(0x3052, (shs >> 16) & 0x0F),
          S(0x3001, 0),
          B(0x0500, Hi(vmax)),
          B(0x0600, Lo(vmax)),
          B(0xEC06, Hi(clocks)),
          B(0xEC10, Lo(clocks)),
          B(0xEC30, Hi(shutter)),
          B(0xEC31, Lo(shutter)),
          B(0xEC24, 0),
          B(0xEC0C, Hi(522000)),
          B(0xEC25, Lo(522000)),
          kBulk};
}

Rows GainCode(uint16_t code) {
  return {S(0x3001, 1), S(0x306C, code & 0xFF), S(0x306D, (code >> 8) & 0x07), S(0x3001, 0), kBulk};
}

std::vector<Step> Precise(std::vector<Step> steps) {
  steps.push_back(Option(NX_OPTION_PRECISE_FRAMERATE, 440));
  return steps;
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {{kUsb3, {Open(), Size(0)}, {{"start-up", {Start(0)}, StartUp(false), Match::FromFirst}}, Reader::Lists},
      {kUsb3, {Open(), Size(1)}, {{"start-up", {Start(1)}, StartUp(true), Match::FromFirst}}, Reader::Lists}}},
    {kSuite,
     "Settings",
     {{kUsb3,
       Precise(Started()),
       {
           // 1000 us: 100 lines, SHS 2272 - 100 = 2172, 24,000 clocks.
           {"exposure 1 ms", {ExpoTime(1000)}, Exposure(24000, 2272, 2172)},
           // 100,000 lines pass VMAX - 6: VMAX = 100,006, SHS 6.
           {"exposure 1 s", {ExpoTime(1000000)}, Exposure(24000000, 100006, 6)},
           // High conversion gain: log10(1.67) x 66.67 = 14.8, truncated.
           {"gain 100 high", {ExpoGain(100)}, GainCode(14)},
           {"gain 5000 high", {ExpoGain(5000)}, GainCode(128)},
           {"conversion gain", {ConversionGain(1)}, Join<Row>({{S(0x3030, 1)}, GainCode(14)})},
           {"gain 100 low", {Option(NX_OPTION_CG, 0), ExpoGain(100)}, GainCode(0), Match::Ending},
           // 8 bits: the level times 4.
           {"black level", {BlackLevel(4)}, {S(0x30DC, 16), S(0x30DD, 0)}},
           // At full resolution the sensor counts columns from the right:
           // the window from column 3840 - 1920 = 1920.
           {"window", {WriteRoi(0, 0, 1920, 1080)}, {S(0x303C, 0x80), S(0x303D, 0x07)}, Match::Within},
           // The software source releases a burst at once with a pair list.
           {"burst 3", {Trigger(3)}, {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), {'L', 0, 0}}},
           {"free running", {Trigger(0xFFFF)}, kFree},
           {"re-arm",
            {Trigger(0)},
            Join<Row>(
                {{{'Z', 0, 1}, {'P', 0, 10}}, kFree, {{'P', 0, 1}}, kGate, {{'P', 0, 1}}, kFlush, {{'Z', 0, 0}}})},
           {"start step", {StartStep()}, Join<Row>({kFree, {kAny}, kFlush, {B(0xEE00, 1)}})},
           {"slowest rate", {MinFrameRate(1)}, {}},
           // The stream paused and the frame memory held around the width.
           {"12 bits",
            {Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Clear(), HighBitDepth(1)},
            {{'Z', 0, 1}, B(0xB200, 1), {'P', 0, 1}, B(0x0200, 1), kAny, B(0xB200, 0), {'Z', 0, 0}}},
       },
       Reader::Lists}}},
    // Software trigger only; back to video the gate opens and the mixed
    // trigger is off.
    {kSuite,
     "TriggerModes",
     {{kUsb3,
       Started(),
       {
           {"trigger mode 1",
            {TriggerMode(1)},
            Join<Row>({{{'Z', 0, 1}, {'P', 0, 10}}, kGate, {B(0xEC01, 5)}, kFlush, {{'Z', 0, 0}}})},
           {"trigger mode 0",
            {TriggerMode(0)},
            Join<Row>({{{'Z', 0, 1}, {'P', 0, 10}}, kFree, {B(0xEC29, 0)}, kFlush, {{'Z', 0, 0}}})},
       },
       Reader::Lists}}},
    // Into the binned still: the frame counter stopped, the sensor in
    // standby, the binned readout and window, exposure and gain again.
    {kSuite,
     "Still",
     {{kUsb3,
       Precise(Started()),
       {{"still",
         {StillResolution(1, 1, 0)},
         Join<Row>(
             {{B(0x0100, 0), S(0x3000, 1)}, ModeList(true), {kAny, S(0x3000, 0), {'P', 0, 50}, B(0x0100, 0xFFFF)}}),
         Match::FromFirst}},
       Reader::Lists}}},
    {kSuite,
     "Cooling",
     {{kUsb3,
       Started(),
       {
           {"fan on", {Fan(1)}, {B(0x4900, 0)}},
           {"fan off", {Fan(0)}, {B(0x4200, 0), B(0x4A00, 0), B(0x4500, 0)}},
           {"tec on", {Tec(1)}, {B(0x4200, 0), B(0x4900, 0), B(0x4400, 0), B(0x4800, 0x30), B(0x4200, 1)}},
           {"tec target -10.0", {TecTarget(-100)}, {{'P', 0, 40}, B(0x4300, 0xFF9C)}},
           {"heat 3", {Heat(3)}, {B(0x4E00, 150), B(0x4D00, 1)}},
           {"heat off", {Heat(0)}, {B(0x4D00, 0)}},
           // Powered, the register read at once: -20.0 degrees.
           {"temperature", {SetRegister(0x4000, 0xFF38), Clear(), Temperature(-200)}, kTemperatureRead},
           {"tec off", {Tec(0)}, {B(0x4200, 0), B(0x4500, 0)}},
           // Unpowered, two writes latch it first.
           {"temperature latched",
            {Clear(), Temperature(0)},
            {B(0x4000, 0), {'P', 0, 1}, B(0x4000, 0), {'P', 0, 1}, {'Q', 0x4000, 0}, {'Q', 0x4000, 0}}},
       },
       Reader::Lists}}},
    {kSuite, "Stop", {{kUsb3, Started(), {{"stop", {Stop()}, {S(0x3000, 1)}}}, Reader::Lists}}},
    // Line lengths from the bandwidth: the line base (240, 480 at 12 bits,
    // 179 binned; 2700 or 1342 on USB 2.0, doubled at 12 bits) x 100 / the
    // percent, odd values raised by one.
    {kSuite, "LineLengths",
     LineTimes({{kUsb3, 0, NX_PIXELFORMAT_RAW8, 50, 480},
                {kUsb3, 0, NX_PIXELFORMAT_RAW8, 33, 728},
                {kUsb3, 0, NX_PIXELFORMAT_RAW12, 100, 480},
                {kUsb3, 1, NX_PIXELFORMAT_RAW8, 100, 180},
                {kUsb2, 0, NX_PIXELFORMAT_RAW8, 100, 2700},
                {kUsb2, 1, NX_PIXELFORMAT_RAW12, 100, 2684}},
               [](int64_t percent) { return std::vector<Step>{Bandwidth(percent, 1)}; })},
});

// Columns to 16, rows to 4; at full resolution all zero is the whole frame
// and a window is at least 304 x 372, widened toward the side with more
// room; binned, only aligned.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 3840, 2160}},
                                    {kUsb3, 0, {0, 0, 100, 100}, {0, 0, 304, 372}},
                                    {kUsb3, 0, {3800, 2100, 3830, 2150}, {3536, 1780, 3840, 2152}},
                                    {kUsb3, 1, {0, 0, 100, 100}, {0, 0, 112, 100}}}}});

}  // namespace atr3cmos08290kmc_writes_test
}  // namespace vantrel::test::cases
