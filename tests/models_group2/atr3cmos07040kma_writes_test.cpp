// ATR3CMOS07040KMA's writes read a second time from its documentation, apart
// from the model's code. Its sensor sits behind the board's bridge, so every
// sensor row is a board write. On a started camera of the USB 3 row: the
// full 3200 x 2200 mode, speed 2 (line time 440), 8-bit samples.
#include "support/board_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos07040kma_writes_test {

constexpr uint16_t kPid = 0x15CE;
const char kSuite[] = "Atr3cmos07040kmaWrites";

// Sensor register `reg` set to `value` through the bridge.
constexpr Row Br(uint16_t reg, uint8_t value) {
  return {'B', static_cast<uint16_t>(0x1000 | reg >> 8), static_cast<uint16_t>((reg & 0xFF) << 8 | value)};
}

Rows Exposure(uint32_t frame, uint32_t shutter) {
  return {Br(0x0234, 1),
          Br(0x0440, static_cast<uint8_t>(shutter)),
          Br(0x0441, static_cast<uint8_t>(shutter >> 8)),
          Br(0x0442, static_cast<uint8_t>(shutter >> 16)),
          Br(0x0234, 0),
          {'B', 0x0500, static_cast<uint16_t>(frame >> 16)},
          {'B', 0x0600, static_cast<uint16_t>(frame)},
          {'K', 0, 0}};
}

Rows GainCode(uint16_t code) {
  return {
      Br(0x0234, 1), Br(0x0714, static_cast<uint8_t>(code)), Br(0x0715, (code >> 8) & 1), Br(0x0234, 0), {'K', 0, 0}};
}

// The frame memory of the full frame at 8 bits: 7,044,096 bytes a frame,
// 71 frames, 440,004 blocks of 16; the block count in three single writes.
const Rows kDdrFull8 = {{'B', 0xB600, 71},     {'B', 0xB800, 0x7C00}, {'B', 0xBA00, 0x6B},
                        {'B', 0xBC00, 0x6400}, {'B', 0xBE00, 0x1DCF}, {'K', 0, 0},
                        {'B', 0x5A00, 0x400},  {'B', 0x5C00, 0x1ADB}, {'B', 0x5E00, 0}};

// The frame is the window height + 56 = 2256 lines; 10 ms at line time 440
// is (9995 x 50 + 220) / 440 = 1136 lines, 1 ms 113.
const Rows kExposure10ms = Exposure(2256, 2256 - 1136);
const Rows kExposure1ms = Exposure(2256, 2256 - 113);

// The forced speed: layout, line time and the pipeline's exposure, which
// the pipeline then applies once more.
const Rows kForcedSpeed = Join<Row>({kDdrFull8, {{'B', 0x0700, 440}}, kExposure10ms, kExposure10ms});

const Rows kFullWindow = {Br(0x0304, 3),       Br(0x0320, 0),      Br(0x0321, 0),       Br(0x0322, 0),
                          Br(0x0323, 0),       Br(0x0324, 0x90),   Br(0x0325, 0x0C),    Br(0x0326, 0xA0),
                          Br(0x0327, 0x08),    {'B', 0x0800, 800}, {'B', 0x0900, 2200}, {'B', 0x0A00, 2},
                          {'B', 0x0B00, 0x10}, {'K', 0, 0}};

const Rows kStartUp = Join<Row>({
    {Br(0x0400, 0x05),
     Br(0x1703, 0x0F),
     Br(0x0205, 0x55),
     Br(0x1106, 0xF1),
     {'U', 0, 0},
     Br(0x13F8, 0xFB),
     {'K', 0, 0}},
    // The board takes a 10 ms pause at the end of this list.
    {Br(0x0420, 0x50), Br(0x0421, 0x16), Br(0x0424, 0x50), Br(0x0425, 0x16), {'K', 0, 0}},
    {{'B', 0x0200, 0}},
    {Br(0x02DC, 0),
     Br(0x0702, 0x09),
     Br(0x063C, 0xF0),
     Br(0x0404, 0),
     Br(0x0644, 1),
     Br(0x0645, 1),
     Br(0x0600, 0),
     Br(0x0426, 0x93),
     Br(0x07C0, 0),
     Br(0x07C1, 0),
     {'K', 0, 0}},
    // High conversion gain, the model's default.
    {Br(0x0710, 1)},
    {Br(0x0234, 1), Br(0x023C, 0), Br(0x02E2, 0x0C), Br(0x02E3, 0x08), Br(0x0234, 0), {'K', 0, 0}},
    kFullWindow,
    kForcedSpeed,
    {{'B', 0xB200, 1}},
    kDdrFull8,
    {{'B', 0xB200, 0}},
    kForcedSpeed,
    {Br(0x0720, 0x1F), Br(0x0740, 0), Br(0x0798, 0x3F), Br(0x0200, 0), {'K', 0, 0}},
    {{'B', 0x0400, 0}},
    kExposure1ms,
    TriggerFrames(0xFFFF),
    {{'P', 0, 10}, {'B', 0xEE00, 1}},
});

// A trigger-mode change: the trigger, a flush of the frame memory between
// two FIFO resets.
Rows TriggerModeChange(uint16_t output) {
  return Join<Row>({TriggerFrames(output),
                    {{'P', 0, 20},
                     {'B', 0xB200, 1},
                     {'P', 0, 1},
                     {'R', 0, 0},
                     {'P', 0, 30},
                     {'B', 0xB200, 0},
                     {'P', 0, 1},
                     {'R', 0, 0}}});
}

// 12-bit samples: twice the frame memory (14,084,096 bytes, 35 frames,
// 880,004 blocks of 16).
const Rows kDdr12 = {{'B', 0xB600, 35},     {'B', 0xB800, 0xE800}, {'B', 0xBA00, 0xD6},
                     {'B', 0xBC00, 0xB800}, {'B', 0xBE00, 0x1D61}, {'K', 0, 0},
                     {'B', 0x5A00, 0x400},  {'B', 0x5C00, 0x35B6}, {'B', 0x5E00, 0}};

const bool kAdded = AddCases({
    {kSuite, "StartUp", {StartUp(kPid, kStartUp)}},
    {kSuite,
     "Settings",
     {{kPid,
       Started(),
       {
           {"exposure 10 ms", {ExpoTime(10000)}, kExposure10ms},
           // Below 5 us the line count is 1, not the wrapped difference.
           {"exposure 3 us", {ExpoTime(3)}, Exposure(2256, 2255)},
           // 113,636 lines, past the frame: it grows to the lines + 12, shutter 12.
           {"exposure 1 s", {ExpoTime(1000000)}, Exposure(113636 + 12, 12)},
           {"gain 100", {ExpoGain(100)}, GainCode(0)},
           {"gain 25000", {ExpoGain(25000)}, GainCode(479)},
           {"black 1", {BlackLevel(1)}, {Br(0x07C0, 0x10), Br(0x07C1, 0)}},
           {"speed 0", {SetSpeed(0)}, Join<Row>({kDdrFull8, {{'B', 0x0700, 880}}, Exposure(2256, 2256 - 568)})},
           {"hdr conversion gain", {ConversionGain(2)}, Join<Row>({{Br(0x0710, 1)}, GainCode(0)})},
           {"low conversion gain", {ConversionGain(0)}, Join<Row>({{Br(0x0710, 0)}, GainCode(0)})},
           {"led on", {LedState(0, 1, 0)}, {{'B', 0x2000, 1}}},
           {"led off", {LedState(0, 0, 0)}, {{'B', 0x2000, 0}}},
           {"heat 0", {Heat(0)}, {{'B', 0x4D00, 0}}},
           {"cooler on",
            {Tec(1)},
            {{'B', 0x4200, 0}, {'B', 0x4900, 0}, {'B', 0x4400, 0}, {'B', 0x4800, 0x30}, {'K', 0, 0}, {'B', 0x4200, 1}}},
           {"cooler off", {Tec(0)}, {{'B', 0x4200, 0}, {'B', 0x4500, 0}}},
           {"flush", {DdrFlush()}, {{'B', 0xB200, 1}, {'P', 0, 1}, {'R', 0, 0}, {'P', 0, 30}, {'B', 0xB200, 0}}},
           {"trigger 2", {Trigger(2)}, TriggerFrames(2)},
           {"led blinking", {Returns(NX_E_NOTIMPL, LedState(0, 2, 0))}, {}, Match::Leading},
       }}}},
    // The half-size mode: a fixed 1156-line frame; at line time 330 10 ms
    // is 1514 lines, past it: frame 1528, shutter 14.
    {kSuite,
     "HalfSizeMode",
     {{kPid,
       Started(1),
       {
           {"exposure 10 ms", {ExpoTime(10000)}, Exposure(1528, 14)},
           {"exposure 1 ms", {ExpoTime(1000)}, Exposure(1156, 1156 - 151)},
       }}}},
    {kSuite, "TriggerModeChange", {TriggerModeChanges(kPid, TriggerModeChange)}},
    // A 320 x 64 window at (32, 16) in each mode; in the full mode its frame
    // is 64 + 56 lines, which 10 ms (1136 lines) outgrows.
    {kSuite,
     "WindowOfARegion",
     {{kPid,
       Started(),
       {{"window",
         {WriteRoi(32, 16, 352, 80)},
         {Br(0x0304, 3),
          Br(0x0320, 32),
          Br(0x0321, 0),
          Br(0x0322, 16),
          Br(0x0323, 0),
          Br(0x0324, 0x50),
          Br(0x0325, 1),
          Br(0x0326, 0x48),
          Br(0x0327, 0),
          {'B', 0x0800, 80},
          {'B', 0x0900, 64},
          {'B', 0x0A00, 2},
          {'B', 0x0B00, 0x10},
          {'K', 0, 0}},
         Match::Within},
        {"exposure 10 ms", {ExpoTime(10000)}, Exposure(1148, 12)}}},
      {kPid,
       Started(1),
       {{"window",
         {WriteRoi(32, 16, 352, 80)},
         {Br(0x0304, 0),
          Br(0x0305, 0),
          {'B', 0x0800, 80},
          {'B', 0x0900, 64},
          {'B', 0x0A00, 9},
          {'B', 0x0B00, 32},
          {'K', 0, 0}},
         Match::Within}}}}},
    // 12-bit samples: the depth switch writes the board's depth, twice the
    // line time (880) into twice the frame memory and the exposure at it,
    // then resumes output.
    {kSuite,
     "DepthSwitch",
     {{kPid,
       Join<Step>({{Open(), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12)}, Started()}),
       {{"12 bits",
         {HighBitDepth(1)},
         Join<Row>({{{'B', 0x0200, 1}},
                    kDdr12,
                    {{'B', 0x0700, 880}},
                    Exposure(2256, 2256 - 568),
                    Exposure(2256, 2256 - 568),
                    {{'B', 0x0100, 0xFFFF}}})}}}}},
    {kSuite, "StopHaltsOutput", {StopWrites(kPid, {{'B', 0x0100, 0}})}},
});

const bool kRegions = AddRegions({
    {kSuite,
     "RegionRules",
     {{kPid, 0, {0, 0, 0, 0}, {0, 0, 3200, 2200}},
      {kPid, 0, {10, 10, 20, 20}, {0, 0, 64, 64}},
      // The half-size mode's smallest window.
      {kPid, 1, {10, 10, 20, 20}, {0, 0, 32, 32}}}},
});

}  // namespace atr3cmos07040kma_writes_test
}  // namespace vantrel::test::cases
