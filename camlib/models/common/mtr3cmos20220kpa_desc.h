// MTR3CMOS20220KPA: a colour 5200 x 3888 sensor of 1.2 um pixels that
// answers the chip identifier 0x1252 or 0x1200 in board register 0xFFFF,
// read in full, 2 x 2 and 3 x 3 binned with fixed board windows; every
// sensor register a bridged board register (0x1000 | high byte, low byte
// << 8 | data). The board times lines (0x8000, 72 clocks a microsecond) and
// frames (0x4000/0x5000) and opens its gate with 1. Boards from FPGA
// version 0x0500 to 0x0FFF count the window in units of 4 columns and end
// each frame in 60 bytes; the others use wider units and end in 4.
#pragma once

#include "models/core/entry_names.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::mtr3cmos20220kpa_desc {

using namespace entrynames;

namespace f = modelflag;
namespace reg = sonyreg;

constexpr uint16_t kNewFrom = 0x0500, kNewTo = 0x0FFF;

// Sensor register r = d through the bridge.
constexpr RegRow S(uint16_t r, uint8_t d) {
  return {static_cast<uint16_t>(0x1000 | r >> 8), static_cast<uint16_t>((r & 0xFF) << 8 | d)};
}

// SHS in two bytes; the board's frame length. Only the last row's result
// counts.
inline constexpr FieldRow kExposureRows[] = {
    Field(S(0x000B, 0), SonyField::kShutter, 0, 0xFF),
    Field(S(0x000C, 0), SonyField::kShutter, 8, 0xFF),
    Field({reg::kFrameLengthHigh, 0}, SonyField::kFrameLength, 16, 0xFFFF),
    Field({reg::kFrameLengthLow, 0}, SonyField::kFrameLength, 0, 0xFFFF),
};
// The 11-bit gain code; the second row's result counts.
inline constexpr FieldRow kGainRows[] = {
    Field(S(0x0009, 0), SonyField::kValue, 0, 0xFF),
    Field(S(0x000A, 0), SonyField::kValue, 8, 0x07),
};

// Line lengths by speed: USB 2.0 at 8 bits and doubled at high bit depth,
// the fast link at either depth; full, 2 x 2, 3 x 3.
inline constexpr SpeedLines kLines[] = {
    {{24000, 6000, 2400}, {48000, 12000, 4800}, {7000, 2400, 1200}, {7000, 2400, 1200}},
    {{18000, 4500, 1800}, {36000, 9000, 3600}, {5000, 1800, 900}, {5000, 1800, 900}},
};
inline constexpr SpeedLines kOtherLines = {
    {12000, 3000, 1200}, {24000, 6000, 2400}, {3500, 1200, 600}, {3500, 1200, 600}};

// The set-up: ten rows, 48 registers cleared, 5 ms.
inline constexpr RegRow kSetUp[] = {
    S(0x0026, 0x53), S(0x0027, 0x53), S(0x0028, 0x53), S(0x002B, 0x21), S(0x03A1, 0x01), S(0x0523, 0x00),
    S(0x053A, 0x44), S(0x0650, 0x00), S(0x065E, 0x1F), S(0x071B, 0x00), S(0x006F, 0x00), S(0x0070, 0x00),
    S(0x0071, 0x00), S(0x0072, 0x00), S(0x0080, 0x00), S(0x0081, 0x00), S(0x0082, 0x00), S(0x0083, 0x00),
    S(0x0084, 0x00), S(0x0085, 0x00), S(0x0086, 0x00), S(0x0087, 0x00), S(0x0095, 0x00), S(0x0096, 0x00),
    S(0x0097, 0x00), S(0x0098, 0x00), S(0x0099, 0x00), S(0x009A, 0x00), S(0x009B, 0x00), S(0x009C, 0x00),
    S(0x00BC, 0x00), S(0x00BD, 0x00), S(0x00BE, 0x00), S(0x00BF, 0x00), S(0x00C0, 0x00), S(0x00C1, 0x00),
    S(0x00C2, 0x00), S(0x00C3, 0x00), S(0x00C4, 0x00), S(0x00C5, 0x00), S(0x00C6, 0x00), S(0x00C7, 0x00),
    S(0x00C8, 0x00), S(0x00C9, 0x00), S(0x00CA, 0x00), S(0x00CB, 0x00), S(0x00CC, 0x00), S(0x00D0, 0x00),
    S(0x00D1, 0x00), S(0x00D2, 0x00), S(0x0102, 0x00), S(0x0103, 0x00), S(0x0104, 0x00), S(0x0105, 0x00),
    S(0x0106, 0x00), S(0x0107, 0x00), S(0x0108, 0x00), S(0x010A, 0x00), Pause(5),
};
inline constexpr RegRow kOutput[] = {S(0x001A, 0x00), S(0x0045, 0x00), S(0x0053, 0x1E), S(0x0057, 0x3F),
                                     S(0x007E, 0x00), S(0x007F, 0x00), S(0x0477, 0x00), S(0x0478, 0x00),
                                     S(0x0537, 0x11), S(0x0008, 0x00)};
// Standby code 2, running, then the readout started.
inline constexpr RegRow kRelease[] = {S(0x0000, 0x02), Pause(3), S(0x0000, 0x00), Pause(10), S(0x0001, 0x11)};
inline constexpr RegRow kGateOpen[] = {{reg::kGate, 1}};
inline constexpr RegRow kGateClosed[] = {{reg::kGate, 0}};
inline constexpr RegRow kStandby[] = {S(0x0000, 0x03)};
inline constexpr RegRow kStillStop[] = {S(0x0000, 0x03), Pause(10), {reg::kGate, 0}, Pause(3)};

constexpr ProgramTarget kBoard = ProgramTarget::kBoard;

inline constexpr SonyStepRow kStart[] = {
    RunStep(Program(kBoard, ProgramEnd::kStops, kSetUp), StepEnd::kStops),
    RunStep(Program(kBoard, ProgramEnd::kStops, kOutput), StepEnd::kStops),
    DoStep(SonyStep::kMode),
    DoStep(SonyStep::kBitDepth),
    RunStep(Program(kBoard, ProgramEnd::kStops, kRelease), StepEnd::kStops),
    RunStep(Program(kBoard, ProgramEnd::kStops, kGateOpen), StepEnd::kResult),
};
inline constexpr SonyStepRow kStop[] = {
    RunStep(Program(kBoard, ProgramEnd::kEach, kGateClosed)),
    RunStep(Program(kBoard, ProgramEnd::kStops, kStandby), StepEnd::kResult),
};
inline constexpr SonyStepRow kStill[] = {
    RunStep(Program(kBoard, ProgramEnd::kEach, kStillStop)),
    DoStep(SonyStep::kMode),
    RunStep(Program(kBoard, ProgramEnd::kStops, kRelease)),
    RunStep(Program(kBoard, ProgramEnd::kStops, kGateOpen), StepEnd::kResult),
};

// A readout mode: the board's readout switch, the sensor's five rows (a
// failure ends them alone), the board's fixed window (units, height, x, y),
// then the speed again.
template <uint16_t kMode, uint8_t a, uint8_t b, uint8_t c, uint8_t d, uint16_t kUnits, uint16_t kHeight, uint16_t kX,
          uint16_t kY>
struct Readout {
  static constexpr RegRow kSwitch[] = {{reg::kBinMode, kMode}};
  static constexpr RegRow kSensor[] = {S(0x0003, a), S(0x0004, b), S(0x0005, c), S(0x0006, d), S(0x0007, 0x00)};
  static constexpr RegRow kWindow[] = {
      {reg::kCropWidth, kUnits}, {reg::kCropHeight, kHeight}, {reg::kCropLeft, kX}, {reg::kCropTop, kY}};
  static constexpr SonyStepRow kSteps[] = {
      RunStep(Program(kBoard, ProgramEnd::kEach, kSwitch)),
      RunStep(Program(kBoard, ProgramEnd::kStops, kSensor)),
      RunStep(Program(kBoard, ProgramEnd::kEach, kWindow)),
      DoStep(SonyStep::kSpeed),
  };
};
// The full frame, 2 x 2 and 3 x 3 readouts in a board window (units,
// height, x, y): every camera of this sensor reads them, each board in its
// own window.
template <uint16_t kUnits, uint16_t kHeight, uint16_t kX, uint16_t kY>
inline constexpr SonySteps kFull = SonySteps(Readout<0, 0x00, 0x00, 0x03, 0x10, kUnits, kHeight, kX, kY>::kSteps);
template <uint16_t kUnits, uint16_t kHeight, uint16_t kX, uint16_t kY>
inline constexpr SonySteps kBinned2 = SonySteps(Readout<1, 0x22, 0x09, 0x11, 0x50, kUnits, kHeight, kX, kY>::kSteps);
template <uint16_t kUnits, uint16_t kHeight, uint16_t kX, uint16_t kY>
inline constexpr SonySteps kBinned3 = SonySteps(Readout<2, 0x33, 0x1A, 0x19, 0x10, kUnits, kHeight, kX, kY>::kSteps);

// New FPGA: the width in units of 4 columns in every mode.
inline constexpr SonySteps kNewReadouts[] = {kFull<1300, 3888, 34, 40>, kBinned2<648, 1944, 16, 14>,
                                             kBinned3<432, 1296, 11, 14>};
// Old FPGA: units of 10, 6 and 4 columns.
inline constexpr SonySteps kReadouts[] = {kFull<520, 3888, 12, 40>, kBinned2<432, 1944, 11, 14>,
                                          kBinned3<432, 1296, 11, 14>};

inline constexpr FrameRead kFrames = {FrameForm::kExtraByVersion, kNewFrom, kNewTo, 100.0};
// The frame's lines: 3968, 3984 in the 3 x 3 mode.
inline constexpr uint32_t kFrameLines[] = {3968, 3968, 3984};

constexpr SonySensor Describe(const SonySteps (&readouts)[3]) {
  SonySensor s;
  s.board.open = ChipOpen(0xFFFF, 0x1252, IdRhythm::kReadAtOnce, OpenFollowUp::kVersionOnly, 0x1200);
  s.board.initialLine = 1000;
  s.exposure.rule = SonyLineRule::kHalfUp;
  s.exposure.clockMHz = 72;
  s.exposure.frameLines = kFrameLines;
  s.exposure.shutter = {10, 0, 10, 10};
  s.exposure.write = FieldWrite(ProgramEnd::kStops, kExposureRows, 3);
  s.gainRule = SonyGainRule::kReciprocalExact;
  s.gain = FieldWrite(ProgramEnd::kStops, kGainRows, 1);
  s.speed.bySpeed = kLines;
  s.speed.other = kOtherLines;
  s.speed.columns = 3;
  s.fullWidth = 5200;
  s.fullHeight = 3888;
  s.readouts = readouts;
  s.readoutCount = 3;
  s.start = kStart;
  s.stopSteps = kStop;
  s.still = kStill;
  s.frameRead = &kFrames;
  return s;
}

inline constexpr SonySensor kNewSensor = Describe(kNewReadouts);
inline constexpr SonySensor kSensor = [] {
  SonySensor s = Describe(kReadouts);
  s.newer = &kNewSensor;
  s.newerFrom = kNewFrom;
  s.newerTo = kNewTo;
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {{5200, 3888, 6, 1, 1}, {2592, 1944, 15, 2, 1}, {1728, 1296, 30, 3, 1}};

inline constexpr uint64_t kFlags = f::kVariant0 | f::kUsb3 | f::kRaw12 | f::kDdrAny | f::kRaw8;
static_assert(kFlags == 0x81002041, "the product sheet's flags");

}  // namespace vantrel::mtr3cmos20220kpa_desc
