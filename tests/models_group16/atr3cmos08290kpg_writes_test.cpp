// ATR3CMOS08290KPG's writes read from its documentation, apart from the
// model's code: the colour 3840 x 2160 Sony sensor (chip 0x585A at board
// register 0xFF00) on the 24 MHz board, the sensor's records of target
// 0x0134 ('S'), the board's of 0x02BA and its single writes ('B'), 'K' the
// end of a bulk request, 'L' of a pair list, 'Z' the stream pause. On a
// started camera of the USB 3 row (8-bit samples, line 240 at full
// bandwidth, 44.0 frames a second, high conversion gain, video mode)
// unless a case says otherwise.
#include "support/cooled_board_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos08290kpg_writes_test {
using namespace cooledrows;  // NOLINT: the shared rows

constexpr uint16_t kUsb3 = 0x1449;
const char kSuite[] = "Atr3cmos08290kpgWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row kPauseOn = {'Z', 0, 1}, kPauseOff = {'Z', 0, 0};

// The gate open: the flush, 0x0100 = 0xFFFF, 0xEC00 = 0; shut: 0x0100 = 0,
// the flush, 0xEC00 = 1.
const Rows kFree = Join<Row>({kFlush, {B(0x0100, 0xFFFF), B(0xEC00, 0)}});
const Rows kShut = Join<Row>({{B(0x0100, 0)}, kFlush, {B(0xEC00, 1)}});

// The readout's 20 records (mode 0 / mode 1) with the readout index last.
Rows Readout(bool binned) {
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

// The start-up: the board quiet in single writes (10 ms each side), the
// sensor into standby, its clock records, the readout and its window, the
// analogue set's known records (the 210 between them never sent), out of
// standby, 20 ms, the master start, the gate open and the stream on, then
// the colour processing (Bayer 4, demosaic 2).
Rows StartUp(bool binned) {
  return Join<Row>(
      {{B(0x0400, 0), B(0x0100, 0), B(0x0200, 0), {'P', 0, 10}, S(0x3000, 1), S(0x3014, 4), S(0x3015, 3), kBulk},
       Readout(binned),
       {kAny,
        S(0x3460, 0x21),
        S(0x3478, 0xA1),
        S(0x347C, 0x01),
        S(0x3480, 0x01),
        S(0x5222, 0x91),
        S(0x5224, 0x87),
        S(0x5226, 0x82),
        kBulk,
        S(0x3020, 1),
        S(0x3000, 0),
        kBulk,
        {'P', 0, 20},
        S(0x3002, 1),
        B(0x0100, 0xFFFF),
        B(0xEE00, 1),
        B(0xF200, 1),
        B(0xFA00, 1),
        B(0xF400, 4),
        B(0xF600, 2)}});
}

// An exposure at line 240: the shutter in the hold, the frame V, the
// exposure clocks, line x SHS and the board's frame period 240 x 2175 =
// 522,000 clocks.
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

Camera Lists(std::vector<Step> setup, std::vector<Check> checks) {
  return {kUsb3, std::move(setup), std::move(checks), Reader::Lists};
}

// The heater's level to its power (0x4E00), then on.
struct HeatCase {
  const char* name;
  int64_t level;
  uint16_t power;
};
const HeatCase kHeats[] = {
    {"heat 1", 1, 350}, {"heat 2", 2, 250}, {"heat 3", 3, 150}, {"heat 4", 4, 0}, {"heat 5", 5, 350}};
std::vector<Check> HeatChecks() {
  std::vector<Check> checks;
  for (const HeatCase& c : kHeats) checks.push_back({c.name, {Heat(c.level)}, {B(0x4E00, c.power), B(0x4D00, 1)}});
  checks.push_back({"heat off", {Heat(0)}, {B(0x4D00, 0)}});
  return checks;
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {Lists({Open(), Size(0)}, {{"mode 0", {Start(0)}, StartUp(false), Match::FromFirst}}),
      Lists({Open(), Size(1)}, {{"mode 1", {Start(1)}, StartUp(true), Match::FromFirst}})}},
    {kSuite,
     "Timing",
     {Lists(Join<Step>({Started(), {Option(NX_OPTION_PRECISE_FRAMERATE, 440)}}),
            {
                // 240,000,000 / (240 x 440) = 2272 lines; 1 ms is 24,000
                // clocks and 100 lines: SHS 2172.
                {"1 ms", {ExpoTime(1000)}, Exposure(24000, 2272, 2172)},
                // 100 ms: 2,400,000 clocks, 10,000 lines past 2272 - 6: the
                // frame stretches to 10,006 lines, SHS 6.
                {"100 ms", {ExpoTime(100000)}, Exposure(2400000, 10006, 6)},
                // 240,000,000 / (2250 x 240) = 444.
                {"fastest rate", {MaxFrameRate(444)}, {}},
                {"slowest rate", {MinFrameRate(1)}, {}},
            })}},
    {kSuite,
     "Gain",
     // 100 % in high conversion gain: 66.67 x log10(1.67) = 14.8; low: 0.
     {Lists(Started(),
            {
                {"100 high", {ExpoGain(100)}, GainCode(14)},
                {"100 low", {Option(NX_OPTION_CG, 0), ExpoGain(100)}, GainCode(0), Match::Ending},
                // The level arrives at 8 bits: four times it.
                {"black level 16", {BlackLevel(16)}, {S(0x30DC, 64), S(0x30DD, 0)}},
            }),
      Lists({Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Start(0)},
            {{"black level 16 at 12 bits", {BlackLevel(16)}, {S(0x30DC, 4), S(0x30DD, 0)}}})}},
    {kSuite,
     "Trigger",
     {Lists(Started(),
            {
                // External trigger: nothing between the pause and the resume.
                {"external", {TriggerMode(2)}, Join<Row>({{kPauseOn, {'P', 0, 10}}, kFlush, {kPauseOff}})},
                {"software",
                 {TriggerMode(1)},
                 Join<Row>({{kPauseOn, {'P', 0, 10}}, kShut, {B(0xEC01, 5)}, kFlush, {kPauseOff}})},
            }),
      // Stored as external, the start step still takes the software source.
      Lists(Join<Step>({Started(), {TriggerModeStored(2)}}),
            {{"start step", {StartStep()}, Join<Row>({kShut, {B(0xEC01, 5), kAny}, kFlush, {B(0xEE00, 1)}})}}),
      Lists(
          Join<Step>({Started(), {TriggerMode(1)}}),
          {
              {"burst 3", {Trigger(3)}, {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kList}},
              {"free running", {Trigger(0xFFFF)}, kFree},
              {"re-arm",
               {Trigger(0)},
               Join<Row>({{kPauseOn, {'P', 0, 10}}, kFree, {{'P', 0, 1}}, kShut, {{'P', 0, 1}}, kFlush, {kPauseOff}})},
              // A refused gate write in the re-arm: the stream is let go
              // all the same, then the failure reported.
              {"re-arm refused", {FailWrites(0x0100, 1), Returns(kFailed, Trigger(0))}, {kPauseOff}, Match::Ending},
          })}},
    {kSuite, "Heater", {Lists(Started(), HeatChecks())}},
    {kSuite,
     "Cooling",
     {Lists(Started(),
            {
                {"fan on", {Fan(1)}, {B(0x4900, 0)}},
                {"fan off", {Fan(0)}, {B(0x4200, 0), B(0x4A00, 0), B(0x4500, 0)}},
                {"tec target -10.0", {TecTarget(-100)}, {{'P', 0, 40}, B(0x4300, 0xFF9C)}},
                {"stop", {Stop()}, {S(0x3000, 1)}},
            })}},
});

// Columns to 16, rows to 4; at full resolution a window is at least 304 x
// 372; binned, only aligned.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 3840, 2160}},
                                    {kUsb3, 0, {0, 0, 100, 100}, {0, 0, 304, 372}},
                                    {kUsb3, 1, {0, 0, 100, 100}, {0, 0, 112, 100}}}}});

}  // namespace atr3cmos08290kpg_writes_test
}  // namespace vantrel::test::cases
