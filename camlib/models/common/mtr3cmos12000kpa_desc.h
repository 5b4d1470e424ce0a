// MTR3CMOS12000KPA: a colour 4000 x 3000 sensor of 1.85 um pixels (chip
// 0x1200 in board register 0xFFFF, read at once and every 30 ms after a
// miss), read in full or as a 2048 x 1080 mode. Its 8-bit registers (up to
// 0x07FF) are bridged board registers (0x1000 | high byte, low byte << 8 |
// data); the sensor takes only the shutter offset and the gain, the board
// times lines (0x8000, 24 clocks a microsecond) and frames (0x4000/0x5000)
// and opens its gate with 1. The sensor's tables below are those of every
// camera built on this sensor. Its set-up table is known only in part: the
// camera runs against the simulator only.
#pragma once

#include "models/core/entry_names.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::mtr3cmos12000kpa_desc {

using namespace entrynames;

namespace f = modelflag;
namespace reg = sonyreg;

constexpr uint16_t kChipId = 0x1200;

// Sensor register r = d through the bridge.
constexpr RegRow S(uint16_t r, uint8_t d) {
  return {static_cast<uint16_t>(0x1000 | r >> 8), static_cast<uint16_t>((r & 0xFF) << 8 | d)};
}

// The readout of the full frame and of the 2048 x 1080 mode.
inline constexpr RegRow kFullMode[] = {S(0x012, 0x00), S(0x003, 0x00), S(0x004, 0x00), S(0x005, 0x07), S(0x0B6, 0x47),
                                       S(0x045, 0x00), S(0x352, 0x3C), S(0x353, 0x00), S(0x356, 0x3B), S(0x357, 0x00)};
inline constexpr RegRow kSmallMode[] = {S(0x012, 0x00), S(0x003, 0x33), S(0x004, 0x89), S(0x005, 0x4D), S(0x0B6, 0x67),
                                        S(0x045, 0x00), S(0x352, 0x3C), S(0x353, 0x00), S(0x356, 0x3B), S(0x357, 0x00)};
// The fixed set-up: 32 rows from 0x004D to 0x0701, most of them not known,
// then 5 ms.
inline constexpr RegRow kSetUp[] = {S(0x004D, 0x10), S(0x0054, 0x04), S(0x0057, 0x24), Unknown(27),
                                    S(0x0700, 0x19), S(0x0701, 0x19), Pause(5)};
// The registers the sensor starts with cleared, then 5 ms.
inline constexpr RegRow kClear[] = {
    S(0x06, 0x00), S(0x07, 0x00), S(0x1A, 0x00), S(0x26, 0x74), S(0x27, 0x74), S(0x28, 0x74), S(0x7E, 0x20),
    S(0x7F, 0x01), S(0x80, 0x00), S(0x81, 0x00), S(0x82, 0x00), S(0x83, 0x00), S(0x84, 0x00), S(0x85, 0x00),
    S(0x86, 0x00), S(0x87, 0x00), S(0x95, 0x00), S(0x96, 0x00), S(0x97, 0x00), S(0x98, 0x00), S(0x99, 0x00),
    S(0x9A, 0x00), S(0x9B, 0x00), S(0x9C, 0x00), S(0xB7, 0x00), S(0xB8, 0x00), S(0xB9, 0x00), S(0xBA, 0x00),
    S(0xBB, 0x00), S(0xBC, 0x00), S(0xBD, 0x00), S(0xBE, 0x00), S(0xBF, 0x00), S(0xC0, 0x00), S(0xC1, 0x00),
    S(0xC2, 0x00), S(0xC3, 0x00), S(0xC4, 0x00), S(0xC5, 0x00), S(0xC6, 0x00), S(0xC7, 0x00), S(0xC8, 0x00),
    S(0xC9, 0x00), S(0xCA, 0x00), S(0xCB, 0x00), S(0xCC, 0x00), S(0xCE, 0x0E), Pause(5)};
// Standby, running, then the readout started.
inline constexpr RegRow kStartTable[] = {S(0x00, 0x06), Pause(3), S(0x00, 0x04), Pause(20), S(0x01, 0x11)};
inline constexpr RegRow kStandby[] = {S(0x00, 0x03)};

// SHS in two bytes, the board's frame length (at most 0x1FFFF lines); only
// the last row's result counts.
inline constexpr FieldRow kExposureRows[] = {
    Field(S(0x0B, 0), SonyField::kShutter, 0, 0xFF),
    Field(S(0x0C, 0), SonyField::kShutter, 8, 0xFF),
    Field({reg::kFrameLengthHigh, 0}, SonyField::kFrameLength, 16, 0xFFFF, 0, 1, 1, 0x1FFFF),
    Field({reg::kFrameLengthLow, 0}, SonyField::kFrameLength, 0, 0xFFFF, 0, 1, 1, 0x1FFFF),
};
// The 11-bit gain code in two bytes; the second row's result counts.
inline constexpr FieldRow kGainRows[] = {
    Field(S(0x09, 0), SonyField::kValue, 0, 0xFF),
    Field(S(0x0A, 0), SonyField::kValue, 8, 0xFF),
};

// Line lengths by speed: the slow link at 8 bits and doubled at high bit
// depth, the fast link at either depth; full frame, 2048 x 1080.
inline constexpr SpeedLines kLines[] = {
    {{5000, 1360}, {10000, 2720}, {2160, 720}, {2160, 720}},
    {{3500, 960}, {7000, 1920}, {1400, 460}, {1400, 460}},
    {{2500, 680}, {5000, 1360}, {1080, 360}, {1080, 360}},
};
inline constexpr SpeedLines kOtherLines = {{880, 880}, {1760, 1760}, {880, 880}, {880, 880}};
// The frame: 3120 lines in full, 2275 in the small mode.
inline constexpr uint32_t kFrameLines[] = {3120, 2275};

constexpr ProgramTarget kBoard = ProgramTarget::kBoard;

// The board's readout switch (1 in the small mode), then 10 ms.
inline constexpr RegRow kFullSwitch[] = {{reg::kBinMode, 0}, Pause(10)};
inline constexpr RegRow kSmallSwitch[] = {{reg::kBinMode, 1}, Pause(10)};
inline constexpr RegRow kGateOpen[] = {{reg::kGate, 1}};
inline constexpr RegRow kGateClosed[] = {{reg::kGate, 0}};

inline constexpr SonyStepRow kFullReadout[] = {
    RunStep(Program(kBoard, ProgramEnd::kStops, kFullMode), StepEnd::kStops)};
inline constexpr SonyStepRow kSmallReadout[] = {
    RunStep(Program(kBoard, ProgramEnd::kStops, kSmallMode), StepEnd::kStops)};
inline constexpr SonySteps kReadouts[] = {SonySteps(kFullReadout), SonySteps(kSmallReadout)};

// Every resolution but the first switches the board's readout.
constexpr uint32_t kSmallResolutions = ~1u;

inline constexpr SonyStepRow kStart[] = {
    DoStep(SonyStep::kMode, StepEnd::kStops),
    RunStep(Program(kBoard, ProgramEnd::kStops, kSetUp), StepEnd::kStops),
    RunStep(Program(kBoard, ProgramEnd::kStops, kClear), StepEnd::kStops),
    RunAtStep(kSmallResolutions, Program(kBoard, ProgramEnd::kEach, kSmallSwitch),
              Program(kBoard, ProgramEnd::kEach, kFullSwitch)),
    DoStep(SonyStep::kSpeed),
    DoStep(SonyStep::kBitDepth),
    RunStep(Program(kBoard, ProgramEnd::kEach, kGateOpen)),
    RunStep(Program(kBoard, ProgramEnd::kStops, kStartTable), StepEnd::kResult),
};
inline constexpr SonyStepRow kStop[] = {
    RunStep(Program(kBoard, ProgramEnd::kEach, kGateClosed)),
    RunStep(Program(kBoard, ProgramEnd::kStops, kStandby), StepEnd::kResult),
};
// The still: the tables again while streaming, the line of the current
// speed and the exposure in force (or, back to the preview, the speed
// again), the gate and the start table.
inline constexpr SonyStepRow kStill[] = {
    DoStep(SonyStep::kBitDepth),
    DoStep(SonyStep::kMode),
    RunStep(Program(kBoard, ProgramEnd::kStops, kSetUp)),
    RunStep(Program(kBoard, ProgramEnd::kStops, kClear)),
    RunAtStep(kSmallResolutions, Program(kBoard, ProgramEnd::kEach, kSmallSwitch),
              Program(kBoard, ProgramEnd::kEach, kFullSwitch)),
    DoStep(SonyStep::kStillLine, StepEnd::kGoesOn, kStillAtCurrentSpeed),
    RunStep(Program(kBoard, ProgramEnd::kEach, kGateOpen)),
    RunStep(Program(kBoard, ProgramEnd::kStops, kStartTable)),
};

inline constexpr SonySensor kSensor = [] {
  SonySensor s;
  s.board.open = ChipOpen(0xFFFF, kChipId, IdRhythm::kReadAtOnce, OpenFollowUp::kNone);
  s.board.initialLine = 3360;
  s.exposure.rule = SonyLineRule::kHalfUp;
  s.exposure.clockMHz = 24;
  s.exposure.frameLines = kFrameLines;
  s.exposure.shutter = {10, 0, 10, 10};
  s.exposure.write = FieldWrite(ProgramEnd::kStops, kExposureRows, 3);
  s.gainRule = SonyGainRule::kReciprocal;
  s.gain = FieldWrite(ProgramEnd::kStops, kGainRows, 1);
  s.speed.bySpeed = kLines;
  s.speed.other = kOtherLines;
  s.speed.columns = 2;
  s.fullWidth = 4000;
  s.fullHeight = 3000;
  s.readouts = kReadouts;
  s.readoutCount = 2;
  s.start = kStart;
  s.stopSteps = kStop;
  s.still = kStill;
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {{4000, 3000, 7, 1, 1}, {2048, 1080, 30, 2, 1}};

inline constexpr uint64_t kFlags = f::kVariant0 | f::kUsb3 | f::kRaw12 | f::kDdrAny | f::kRaw8;
static_assert(kFlags == 0x81002041, "the product sheet's flags");

}  // namespace vantrel::mtr3cmos12000kpa_desc
