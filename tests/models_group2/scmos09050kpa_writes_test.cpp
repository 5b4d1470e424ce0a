// SCMOS09050KPA's writes read a second time from its documentation, apart
// from the model's code. Every sensor register goes through the board's
// sensor bridge: sensor register (P << 8) | A = D is board register
// 0x1000 | P = (A << 8) | D. On a started camera of the USB 3 row: the full
// 3008 x 3008 mode, speed 2, 8-bit samples, low noise on.
#include "support/board_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace scmos09050kpa_writes_test {

constexpr uint16_t kFastRow = 0x15D9;
const char kSuite[] = "Scmos09050kpaWrites";
constexpr HRESULT kNotFunctioning = static_cast<HRESULT>(0x8007001Fu);

Row Sen(uint16_t reg, uint8_t value) {
  return {'B', static_cast<uint16_t>(0x1000 | (reg >> 8)), static_cast<uint16_t>(((reg & 0xFF) << 8) | value)};
}

// The frame memory of the full 8-bit frame: 55 frames of 9,052,160 bytes.
const Rows kDdrFull8 = {{'B', 0xB600, 55},     {'B', 0xB800, 0x2000}, {'B', 0xBA00, 0x8A},
                        {'B', 0xBC00, 0xE000}, {'B', 0xBE00, 0x1DAC}, {'B', 0x5A00, 0x4},
                        {'B', 0x5C00, 0x2284}, {'B', 0x5E00, 0},      {'K', 0, 0}};

// Frame length V and shutter S; the frame period less 0.3 s at line time L.
Rows Exposure(uint32_t v, uint32_t s, uint16_t line) {
  const uint64_t k = uint64_t{line} * v - 21600000u;
  return {Sen(0x0016, static_cast<uint8_t>(s)),          Sen(0x0017, static_cast<uint8_t>((s >> 8) & 0x7F)),
          {'B', 0x0500, static_cast<uint16_t>(v >> 16)}, {'B', 0x0600, static_cast<uint16_t>(v)},
          {'B', 0x1F05, static_cast<uint16_t>(k >> 32)}, {'B', 0x1F06, static_cast<uint16_t>(k >> 16)},
          {'B', 0x1F07, static_cast<uint16_t>(k)},       {'K', 0, 0}};
}

// 10 ms at line time 860 is 837 lines of the 3056-line frame; low noise
// keeps the shutter whole.
const Rows kExposure10ms = Exposure(3056, 3056 - 837, 860);

const Rows kFullWindow = {Sen(0x0005, 1),      Sen(0x00A5, 1),           Sen(0x0187, 4),         Sen(0x00A6, 0),
                          Sen(0x00A7, 0),      Sen(0x018C, 3048 & 0xFF), Sen(0x018D, 3048 >> 8), Sen(0x0006, 15),
                          Sen(0x0007, 0),      Sen(0x0008, 3019 & 0xFF), Sen(0x0009, 3019 >> 8), {'B', 0x0800, 752},
                          {'B', 0x0900, 3008}, {'B', 0x0A00, 0},         {'B', 0x0B00, 17},      {'K', 0, 0}};

const Rows kStartUp = Join<Row>({
    {{'B', 0x1F08, 2}, {'P', 0, 306}},
    {Sen(0x0040, 0),
     Sen(0x0041, 0),
     Sen(0x0042, 0),
     Sen(0x0043, 0),
     Sen(0x019E, 1),
     Sen(0x0000, 4),
     Sen(0x0002, 0x10),
     Sen(0x0005, 1),
     Sen(0x00AE, 1),
     Sen(0x0113, 0),
     {'B', 0x1F04, 0x009E},
     {'K', 0, 0}},
    {{'B', 0x0200, 0}, Sen(0x067F, 0)},
    // The 8-bit low-noise program of the full mode, only its first and
    // last rows checked.
    {{'B', 0x0400, 0},
     Sen(0x0001, 0),
     Sen(0x0001, 0x81),
     {'U', 0, 0},
     Sen(0x0501, 8),
     Sen(0x0502, 5),
     Sen(0x0503, 0),
     {'K', 0, 0}},
    kDdrFull8,
    kFullWindow,
    // The forced speed, then the exposure re-applied.
    kDdrFull8,
    {{'B', 0x0700, 860}},
    kExposure10ms,
    {Sen(0x004E, 0), Sen(0x00A4, 0), {'P', 0, 10}, {'B', 0x0100, 0xFFFF}, {'B', 0xEE00, 1}},
});

// The ordinary trigger: the frame memory flushed between halting and
// restarting the output.
Rows TriggerPath(uint16_t frames) {
  return {{'B', 0x1F03, 0}, {'B', 0x1000, 0x0001}, {'B', 0x1000, 0x0210}, {'B', 0x0100, 0}, {'P', 0, 1},
          {'B', 0xB200, 1}, {'P', 0, 1},           {'R', 0, 0},           {'P', 0, 30},     {'B', 0xB200, 0},
          {'P', 0, 1},      {'P', 0, 10},          {'B', 0x1001, 0x9E01}, {'B', 0x1000, 4}, {'B', 0x0100, frames}};
}

// A trigger-mode switch: the trigger of `output` frames, 20 ms for the
// count to settle, the FIFO reset, 30 ms.
Rows TriggerModeChange(uint16_t output) {
  return Join<Row>({TriggerPath(output), {{'P', 0, 20}, {'R', 0, 0}, {'P', 0, 30}}});
}

// Without low noise the full mode halves the shutter; the binned 2 x 2
// mode never does.
Camera WithoutLowNoise(int64_t res, uint16_t line, uint16_t v) {
  const uint32_t n = (10000u * 72 + line / 2) / line;
  const uint32_t s = res == 0 ? (v - n) >> 1 : v - n;
  return {kFastRow,
          Join<Step>({{Open(), Option(NX_OPTION_LOW_NOISE, 0)}, Started(res)}),
          {{"exposure 10 ms", {ExpoTime(10000)}, Exposure(v, s, line)}}};
}

// A single frame of `exposure` us, set through the export.
Camera SingleFrame(uint32_t exposure, Rows rows) {
  return {
      kFastRow, Join<Step>({Started(), {ExportExpoTime(exposure)}}), {{"trigger 1", {Trigger(1)}, std::move(rows)}}};
}

// 14-bit samples in the full mode: the frame memory of 27 frames of
// 18,100,224 bytes, line time 1780 (10 ms is 404 lines).
const Rows kDdr16 = {{'B', 0xB600, 27},     {'B', 0xB800, 0x3000}, {'B', 0xBA00, 0x114},
                     {'B', 0xBC00, 0x1000}, {'B', 0xBE00, 0x1D21}, {'B', 0x5A00, 0x4},
                     {'B', 0x5C00, 0x4508}, {'B', 0x5E00, 0},      {'K', 0, 0}};
const Rows kSpeed16 = Join<Row>({kDdr16, {{'B', 0x0700, 1780}}, Exposure(3056, 3056 - 404, 1780)});
const Rows kProgram14 = {{'B', 0x0400, 0}, Sen(0x0001, 0), Sen(0x0001, 0x41), {'U', 0, 0},
                         Sen(0x0501, 8),   Sen(0x0502, 5), Sen(0x0503, 0),    {'K', 0, 0}};

const bool kAdded = AddCases({
    {kSuite, "StartUp", {StartUp(kFastRow, kStartUp)}},
    {kSuite,
     "Settings",
     {{kFastRow,
       Started(),
       {
           {"exposure 10 ms", {ExpoTime(10000)}, kExposure10ms},
           // 25,116 lines reach past the frame: it grows to n + 3, shutter 3.
           {"exposure 300 ms", {ExpoTime(300000)}, Exposure(25119, 3, 860)},
           {"gain 15000", {ExpoGain(15000)}, {Sen(0x0030, 0xE4), Sen(0x0031, 0x0F), {'K', 0, 0}}},
           {"gain 100", {ExpoGain(100)}, {Sen(0x0030, 0), Sen(0x0031, 0), {'K', 0, 0}}},
           {"black 10",
            {BlackLevel(10)},
            {Sen(0x0040, 0xA0), Sen(0x0041, 2), Sen(0x0042, 0xA0), Sen(0x0043, 2), {'K', 0, 0}}},
           {"speed 0", {SetSpeed(0)}, Join<Row>({kDdrFull8, {{'B', 0x0700, 1720}}})},
           {"speed 1", {SetSpeed(1)}, Join<Row>({kDdrFull8, {{'B', 0x0700, 1152}}})},
           {"trigger 1", {Trigger(1)}, TriggerPath(1)},
       }}}},
    {kSuite,
     "ShutterHalvedOnlyInTheFullModeWithoutLowNoise",
     {WithoutLowNoise(0, 590, 3056), WithoutLowNoise(1, 750, 1548)}},
    // A 96 x 24 window in the 2 x 2 mode: frames of 6400 bytes, 79,999 of
    // them held at 0xFFFF.
    {kSuite,
     "WindowInTheBinnedMode",
     {WindowWrites(kFastRow, 1, {16, 12, 112, 36}, {{'B', 0xB600, 0xFFFF}, {'B', 0xB800, 0x1900}, {'B', 0xBA00, 0},
                                                    {'B', 0xBC00, 0xE700}, {'B', 0xBE00, 0x18FF}, {'B', 0x5A00, 0x14},
                                                    {'B', 0x5C00, 2},      {'B', 0x5E00, 0},      {'K', 0, 0},
                                                    Sen(0x0005, 1),        Sen(0x00A5, 0),        Sen(0x0187, 0),
                                                    Sen(0x0006, 39),       Sen(0x0007, 0),        Sen(0x0008, 35),
                                                    Sen(0x0009, 0),        {'B', 0x0800, 24},     {'B', 0x0900, 24},
                                                    {'B', 0x0A00, 5},      {'B', 0x0B00, 11},     {'K', 0, 0}})}},
    // 14-bit samples in the full mode: the mode program for the bit depth,
    // the window and speed with it, then the board's sample width and the
    // frame memory again.
    {kSuite,
     "HighBitDepthInTheFullMode",
     {{kFastRow,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW14)},
       {{"start-up",
         {Start(0)},
         Join<Row>({{{'B', 0x0200, 1}, Sen(0x067F, 0)}, kProgram14, kDdr16, kFullWindow, kSpeed16}),
         Match::Within},
        {"14 bits",
         {HighBitDepth(1)},
         Join<Row>({kProgram14, kDdr16, kFullWindow, kSpeed16, {{'B', 0x0200, 1}}, kDdr16, kSpeed16})}}}}},
    // The high-full-well setting takes effect at the next start-up: open,
    // the camera keeps the value and says the model does not apply it now.
    {kSuite,
     "HighFullWellAtStartUp",
     {{kFastRow,
       {Open(), Returns(NX_E_NOTIMPL, Option(NX_OPTION_HIGH_FULLWELL, 1)), Open(), Size(0)},
       {{"start-up", {Start(0)}, {{'B', 0x0200, 0}, Sen(0x067F, 0x22), {'B', 0x0400, 0}}, Match::Within}}}}},
    // Low noise off in the full mode: its 8-bit program without low noise,
    // the window's end, the speed forced (line time 590, 1220 lines, the
    // shutter halved); in a binned mode nothing reaches the sensor.
    {kSuite,
     "LowNoiseOnlyInTheFullMode",
     {{kFastRow,
       Started(),
       {{"low noise 0",
         {Option(NX_OPTION_LOW_NOISE, 0)},
         Join<Row>({{Sen(0x0001, 0x80),
                     {'U', 0, 0},
                     Sen(0x0501, 8),
                     Sen(0x0502, 5),
                     Sen(0x0503, 0),
                     {'K', 0, 0},
                     {'B', 0x0B00, 19}},
                    kDdrFull8,
                    {{'B', 0x0700, 590}},
                    Exposure(3056, (3056 - 1220) >> 1, 590)})}}},
      {kFastRow, Started(1), {{"low noise 0", {Option(NX_OPTION_LOW_NOISE, 0)}, {}}}}}},
    // A single frame past 5 s takes the long-exposure path: the output
    // pulsed, the frame memory flushed, the long-exposure switch, then the
    // sensor's mode; 5 s exactly is still the ordinary path.
    {kSuite,
     "LongSingleExposureTrigger",
     {SingleFrame(5000000, TriggerPath(1)), SingleFrame(5000001, {{'B', 0x1000, 0x0210},
                                                                  {'B', 0x0100, 0},
                                                                  {'B', 0x0100, 1},
                                                                  {'P', 0, 10},
                                                                  {'B', 0x0100, 0},
                                                                  {'P', 0, 1},
                                                                  {'B', 0xB200, 1},
                                                                  {'P', 0, 1},
                                                                  {'R', 0, 0},
                                                                  {'P', 0, 30},
                                                                  {'B', 0xB200, 0},
                                                                  {'P', 0, 1},
                                                                  {'P', 0, 10},
                                                                  {'B', 0x0100, 1},
                                                                  {'B', 0x1F03, 1},
                                                                  {'P', 0, 150},
                                                                  {'B', 0x1001, 0x9E05}})}},
    {kSuite, "TriggerModeChange", {TriggerModeChanges(kFastRow, TriggerModeChange)}},
    // A refused write ends the trigger there (the refused write is not
    // recorded): the flush's strobe stops it before the arming, the long
    // exposure's first count write before its flush and timer.
    {kSuite,
     "TriggerEndsAtItsFirstFailure",
     {{kFastRow,
       Started(),
       {{"three, flush refused",
         {FailWrites(0xB200, 1), Returns(kNotFunctioning, Trigger(3))},
         {{'B', 0x1F03, 0}, {'B', 0x1000, 0x0001}, {'B', 0x1000, 0x0210}, {'B', 0x0100, 0}, {'P', 0, 1}}}}},
      {kFastRow,
       Join<Step>({Started(), {ExportExpoTime(5000001)}}),
       {{"long, count refused",
         {FailWrites(0x0100, 1), Returns(kNotFunctioning, Trigger(1))},
         {{'B', 0x1000, 0x0210}}}}}}},
    // The logic version is the one the open read: a later change of the
    // board's register is neither read nor answered.
    {kSuite,
     "VersionOfTheOpen",
     {{kFastRow, {Open()}, {{"version", {SetRegister(0xFEFF, 0x0777), ReadFpgaVersion(0)}, {}}}}}},
    {kSuite,
     "StopHaltsOutputThenTheSensor",
     {{kFastRow, Started(), {{"stop", {Stop()}, {{'B', 0x0100, 0}, Sen(0x0000, 1)}, Match::Leading}}}}},
});

const bool kRegions = AddRegions({
    {kSuite,
     "RegionRules",
     {// Too near the far corner: it grows leftwards and upwards.
      {kFastRow, 0, {2928, 2988, 3008, 3000}, {2912, 2976, 3008, 3000}},
      {kFastRow, 0, {0, 0, 0, 0}, {0, 0, 3008, 3008}},
      {kFastRow, 2, {0, 0, 0, 0}, {0, 0, 992, 998}}}},
});

}  // namespace scmos09050kpa_writes_test
}  // namespace vantrel::test::cases
