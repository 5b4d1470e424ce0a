// E3CMOS20000KPA: the 5440 x 3648 sensor on a 48 MHz clock behind the
// bridge registers, with three readout modes (full, bin 2, bin 3), each with
// its own board crop, a still-resolution switch while streaming, a fan, and
// a stream gate that pauses 10 ms between its two writes.
#pragma once

#include "models/common/sensor_5440.h"
#include "models/group01/tables.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::group01::e3cmos20000kpa {

using T = ProgramTarget;
using E = ProgramEnd;
using F = SonyField;
using S = SonyStep;
using End = StepEnd;
namespace s5440 = sensor5440;

// The readout of a resolution: the sensor mode with the board's crop and bin mode.
// clang-format off
inline constexpr RegRow kReadoutFull[] = {
    Page(0, 0x03, 0x00),          Page(0, 0x04, 0x00),           Page(0, 0x05, 0x03),
    Page(0, 0x06, 0x10),          Page(0, 0x07, 0x00),           {sonyreg::kCropWidth, 0x0220},
    {sonyreg::kCropHeight, 0x0E40}, {sonyreg::kCropLeft, 0x000F}, {sonyreg::kCropTop, 0x0029},
    {sonyreg::kBinMode, 0x0000}};
// clang-format on
// clang-format off
inline constexpr RegRow kReadoutBin2[] = {
    Page(0, 0x03, 0x22),          Page(0, 0x04, 0x19),           Page(0, 0x05, 0x11),
    Page(0, 0x06, 0x50),          Page(0, 0x07, 0x00),           {sonyreg::kCropWidth, 0x01C8},
    {sonyreg::kCropHeight, 0x0720}, {sonyreg::kCropLeft, 0x000B}, {sonyreg::kCropTop, 0x000F},
    {sonyreg::kBinMode, 0x0001}};
// clang-format on
// clang-format off
inline constexpr RegRow kReadoutBin3[] = {
    Page(0, 0x03, 0x33),          Page(0, 0x04, 0x2E),           Page(0, 0x05, 0x18),
    Page(0, 0x06, 0x10),          Page(0, 0x07, 0x00),           {sonyreg::kCropWidth, 0x01C8},
    {sonyreg::kCropHeight, 0x04C0}, {sonyreg::kCropLeft, 0x000B}, {sonyreg::kCropTop, 0x000F},
    {sonyreg::kBinMode, 0x0002}};
// clang-format on
inline constexpr SonyStepRow kReadoutFullSteps[] = {RunStep(Program(T::kBoard, E::kQuiet, kReadoutFull))};
inline constexpr SonyStepRow kReadoutBin2Steps[] = {RunStep(Program(T::kBoard, E::kQuiet, kReadoutBin2))};
inline constexpr SonyStepRow kReadoutBin3Steps[] = {RunStep(Program(T::kBoard, E::kQuiet, kReadoutBin3))};
inline constexpr SonySteps kReadouts[] = {kReadoutFullSteps, kReadoutBin2Steps, kReadoutBin3Steps};

// Exposure offset in clocks, least lines and frame length by resolution;
// the last for any other.
inline constexpr uint32_t kOffsets[] = {209, 157, 135, 135};
inline constexpr uint32_t kMinLines[] = {4, 4, 8, 4};
inline constexpr uint32_t kFrameLines[] = {3728, 3713, 3744, 3728};

// Line length by speed and resolution (0, 1, other). Without link bits the
// value doubles at high bit depth; with them the high-bit-depth value is its own.
inline constexpr SpeedLines kLines[] = {
    {{14716, 3696, 1632}, {29432, 7392, 3264}, {1472, 516, 428}, {2944, 860, 428}},
    {{9934, 2494, 1100}, {19868, 4988, 2200}, {994, 348, 288}, {1988, 580, 288}},
    {{7358, 1848, 816}, {14716, 3696, 1632}, {736, 258, 214}, {1472, 430, 214}},
};
inline constexpr SpeedLines kLineOther = {{736, 736, 736}, {1472, 1472, 1472}, {736, 736, 736}, {736, 736, 736}};

// clang-format off
inline constexpr FieldRow kExposureRows[] = {
    Field(Page(0, s5440::kShutterLow, 0), F::kShutter, 0, 0xFF),
    Field(Page(0, s5440::kShutterHigh, 0), F::kShutter, 8, 0xFF),
    kFrameLengthRows[0], kFrameLengthRows[1],
};
// clang-format on
inline constexpr FieldRow kGainRows[] = {Field(Page(0, s5440::kGainLow, 0), F::kValue, 0, 0xFF),
                                         Field(Page(0, s5440::kGainHigh, 0), F::kValue, 8, 0x07)};
// The level at 8-bit data four bits up, in units of 4, in page 0 register 0x45.
inline constexpr FieldRow kBlackRows[] = {Field(Page(0, 0x45, 0), F::kValue, 2, 0xFF)};

inline constexpr RegRow kOutputOn[] = {Page(0, 0x02, 0x00)};
inline constexpr RegRow kStandbyAtStill[] = {Page(0, 0x00, 0x03)};
inline constexpr RegRow kRestart[] = {Page(0, 0x00, 0x02), Pause(10), Page(0, 0x00, 0x00), Pause(30),
                                      Page(0, 0x01, 0x11)};
// clang-format off
inline constexpr RegRow kRestartAtStart[] = {Page(0, 0x00, 0x02), Pause(10), Page(0, 0x00, 0x00), Pause(30),
                                             Page(0, 0x01, 0x11), Pause(20)};
// clang-format on

inline constexpr SonyStepRow kStart[] = {
    RunStep(Program(T::kBoard, E::kStops, s5440::kSetup), End::kStops),
    DoStep(S::kBitDepth),
    RunStep(Program(T::kBoard, E::kStops, kOutputOn)),
    DoStep(S::kReadout),
    RunStep(Program(T::kBoard, E::kStops, s5440::kLevels), End::kStops),
    RunStep(Program(T::kBoard, E::kStops, kRestartAtStart), End::kStops),
    DoStep(S::kExposure, End::kGoesOn, 1000),
    DoStep(S::kRunInGate),
    DoStep(S::kFan, End::kResult),
};
// clang-format off
inline constexpr SonyStepRow kStill[] = {
    DoStep(S::kGateClose),
    RunStep(Program(T::kBoard, E::kStops, kStandbyAtStill)),
    DoStep(S::kReadout),
    DoStep(S::kExpoGain),
    RunStep(Program(T::kBoard, E::kQuiet, kRestart)),
    DoStep(S::kGateOpen, End::kResult),
};
// clang-format on

inline constexpr SonySensor kSensor = [] {
  SonySensor s;
  s.board.open = {0xFFFF, 0x183A, 0, 30, false, 0, false};
  s.board.gatePauseMs = 10;
  s.board.initialLine = 2320;
  s.exposure.rule = SonyLineRule::kAfterOffset;
  s.exposure.clockMHz = 48;
  s.exposure.offset = kOffsets;
  s.exposure.minLines = kMinLines;
  s.exposure.frameLines = kFrameLines;
  s.exposure.shutter = {15, 0, 15, 15};
  s.exposure.write = FieldWrite(E::kStops, kExposureRows);
  s.gainRule = SonyGainRule::kReciprocal;
  s.gain = FieldWrite(E::kStops, kGainRows);
  s.blackRule = SonyBlackRule::kFourUpAt8Bit;
  s.black = FieldWrite(E::kStops, kBlackRows);
  s.speed.bySpeed = kLines;
  s.speed.other = kLineOther;
  s.speed.columns = 3;
  s.fullWidth = 5440;
  s.fullHeight = 3648;
  s.fan = true;
  s.readouts = kReadouts;
  s.readoutCount = 3;
  s.start = kStart;
  s.still = kStill;
  return s;
}();

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS20000KPA", "e3cmos20000kpa")
    .Usb3(0x114E, 0x114F, u"E3CMOS20000KPA USB2")
    .Flags(kCmos | f::kUsb3 | f::kSt4 | f::kRaw12 | f::kFan | f::kTriggerSoftware | f::kBlackLevel | f::kDdrAny |
           f::kRaw8).Speed(2, 2).Resolutions(kRes5440a).Stills(3).Fan(1).PixelSize(2.4f).Mosaic(kRGGB)
    .Colour(kNeutral).MaxGain(5000).Exposure(264, 1000000000, 10000).Factory(SonyFactory<kSensor>);
// clang-format on

}  // namespace vantrel::group01::e3cmos20000kpa
