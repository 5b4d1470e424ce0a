// E3CMOS00390KMA and E3CMOS00390KPA: a 720 x 540 sensor on a 74 MHz clock
// behind the board's bridge registers, its register hold, shutter, gain and
// window rows those of common/bridged_hold08_rows.h. Each frame is followed
// by 4 bytes that are not interpreted.
#pragma once

#include "models/common/bridged_hold08_rows.h"
#include "models/group01/tables.h"

namespace vantrel::group01::e3cmos00390kma {

using T = ProgramTarget;
using E = ProgramEnd;
using F = SonyField;
using S = SonyStep;
using End = StepEnd;

using bridged08::kHold;
using bridged08::kRelease;

inline constexpr RegRow kDelay[] = {Pause(100)};
// clang-format off
inline constexpr RegRow kClock[] = {Page(2, 0x89, 0x80), Page(2, 0x8A, 0x0F), Page(2, 0x8B, 0x80),
                                    Page(2, 0x8C, 0x0C)};
// clang-format on
// The data width rows: page 2 registers 0x0C and 0x16 take 2 (8-bit) or 1
// (high bit depth), page 3 register 0x82 takes 1 or 4.
inline constexpr RegRow kWidth8[] = {Page(2, 0x0C, 2), Page(2, 0x0D, 0x28), Page(2, 0x10, 0x4A), Page(2, 0x11, 0x02),
                                     Page(2, 0x16, 2), Page(2, 0xAF, 0x0D), Page(3, 0x82, 0x01), Page(4, 0x1A, 0x00)};
// clang-format off
inline constexpr RegRow kWidthHigh[] = {Page(2, 0x0C, 1), Page(2, 0x0D, 0x28), Page(2, 0x10, 0x4A),
                                        Page(2, 0x11, 0x02), Page(2, 0x16, 1), Page(2, 0xAF, 0x0D),
                                        Page(3, 0x82, 0x04), Page(4, 0x1A, 0x00)};
// clang-format on
inline constexpr RegRow kOutput8[] = {Page(2, 0x05, 0x21), Page(2, 0x0C, 2), Page(2, 0x16, 2)};
inline constexpr RegRow kOutputHigh[] = {Page(2, 0x05, 0x21), Page(2, 0x0C, 1), Page(2, 0x16, 1)};
inline constexpr RegRow kLevels[] = {
    Page(2, 0x1B, 0x00), Page(2, 0x1C, 0x30), Page(4, 0x54, 0x00), Page(4, 0x55, 0x00),
    Page(2, 0x22, 0xF0), Page(4, 0x12, 0x09), Page(2, 0x36, 0xF0), Page(5, 0x00, 0x03),
};
inline constexpr RegRow kStandbyOff[] = {Page(2, 0x00, 0x00), Pause(25)};
inline constexpr RegRow kStandby[] = {Page(2, 0x00, 0x01)};
// A switch of the bit depth inside the bracket: the board's register, the
// width rows and the output width again.
// clang-format off
inline constexpr RegRow kDepth8[] = {kHold, {sonyreg::kHighBitDepth, 0}, Page(2, 0x0C, 2), Page(2, 0x16, 2),
                                     Page(3, 0x82, 0x01), Page(2, 0x0C, 2), Page(2, 0x16, 2), kRelease};
// clang-format on
// clang-format off
inline constexpr RegRow kDepthHigh[] = {kHold, {sonyreg::kHighBitDepth, 1}, Page(2, 0x0C, 1), Page(2, 0x16, 1),
                                        Page(3, 0x82, 0x04), Page(2, 0x0C, 1), Page(2, 0x16, 1), kRelease};
// clang-format on

// clang-format off
inline constexpr FieldRow kBlackRows[] = {
    Fixed(kHold), Field(Page(4, 0x54, 0), F::kValue, 0, 0xFF), Field(Page(4, 0x55, 0), F::kValue, 8, 0x0F),
    Fixed(kRelease)};
// clang-format on
// Line length by speed in 74 MHz clocks.
inline constexpr SpeedLines kLines[] = {
    {{3144}, {6288}, {984}, {1584}},
    {{2100}, {4200}, {492}, {792}},
    {{1572}, {3144}, {246}, {396}},
};
inline constexpr SpeedLines kLineOther = {{246}, {246}, {246}, {246}};

inline constexpr SonyStepRow kStart[] = {
    RunStep(Program(T::kBoard, E::kEach, kDelay)),
    DoStep(S::kBitDepth, End::kStops),
    RunStep(Program(T::kBoard, E::kStops, kClock), End::kStops),
    RunByDepthStep(Program(T::kBoard, E::kStops, kWidth8), Program(T::kBoard, E::kStops, kWidthHigh)),
    RunByDepthStep(Program(T::kBoard, E::kEach, kOutput8), Program(T::kBoard, E::kEach, kOutputHigh)),
    RunStep(Program(T::kBoard, E::kStops, kLevels), End::kStops),
    DoStep(S::kWindow),
    RunStep(Program(T::kBoard, E::kEach, kStandbyOff)),
    DoStep(S::kGateUnlessTrigger),
};

inline constexpr uint16_t kTemperatureRegs[6] = {0x1002, 0x1D01, 0x1002, 0x1D00, 0x321E, 0x321F};

inline constexpr SonySensor kSensor = [] {
  SonySensor s;
  s.board.open = {0xFFFF, 0x287A, 100, 0, false, 0, false};
  s.board.initialLine = 246;
  s.exposure.rule = SonyLineRule::kHalfUp;
  s.exposure.clockMHz = 74;
  s.exposure.frameMargin = 46;  // frame length = window height + 46
  s.exposure.shutter = {15, 0, 15, 15};
  s.exposure.write = FieldWrite(E::kStops, bridged08::kExposureRows);
  s.gain = FieldWrite(E::kStops, bridged08::kGainRows);
  s.blackRule = SonyBlackRule::kRaw;
  s.black = FieldWrite(E::kStops, kBlackRows);
  s.speed.bySpeed = kLines;
  s.speed.other = kLineOther;
  s.depthSwitch[0] = Program(T::kBoard, E::kStops, kDepth8);
  s.depthSwitch[1] = Program(T::kBoard, E::kStops, kDepthHigh);
  s.roiForm = SonyRoiForm::kRule;
  s.roi = {4, 4, kAllResolutions, 0, 0, 260, 32, false};
  s.window = FieldWrite(E::kQuiet, bridged08::kWindowRows);
  s.fullWidth = 720;
  s.fullHeight = 540;
  s.temperature = kTemperatureRegs;
  s.start = kStart;
  s.stop = Program(T::kBoard, E::kStops, kStandby);
  return s;
}();

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS00390KMA", "e3cmos00390kma")
    .Usb3(0x117E, 0x117F, u"E3CMOS00390KMA USB2")
    .Flags(kCmos | f::kRoiHardware | f::kMono | f::kUsb3 | kTemperature | f::kRaw12 | f::kTriggerSoftware |
           f::kBlackLevel | f::kDdrAny | f::kRaw8 | f::kVariantAny).Speed(2, 2).Resolutions(kRes720at300)
    .PixelSize(6.9f).Mosaic(kMono).BlackLevel(1).MaxGain(5000).Exposure(100, 1000000000, 1000)
    .Factory(SonyFactory<kSensor>);
// clang-format on
// clang-format off
inline constexpr Model kEntryKpa = Model(u"E3CMOS00390KPA", "e3cmos00390kpa")
    .Usb3(0x1180, 0x1181, u"E3CMOS00390KPA USB2")
    .Flags(kCmos | f::kRoiHardware | f::kUsb3 | kTemperature | f::kRaw12 | f::kTriggerSoftware | f::kBlackLevel |
           f::kDdrAny | f::kRaw8 | f::kVariantAny).Speed(2, 2).Resolutions(kRes720at300).PixelSize(6.9f)
    .Mosaic(kRGGB).Colour(kNeutral).MaxGain(5000).Exposure(100, 1000000000, 1000).Factory(SonyFactory<kSensor>);
// clang-format on

}  // namespace vantrel::group01::e3cmos00390kma
