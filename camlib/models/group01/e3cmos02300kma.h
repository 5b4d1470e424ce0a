// E3CMOS02300KMA and E3CMOS02300KPB: a 1920 x 1200 sensor on a 49.7 MHz
// clock behind the bridge registers. Sensor register 0x0C of page 2 brackets
// a group (1 before, 0 after); the shutter lies in page 2 registers 0x9A and
// 0x9B (12 bits). The board frames each picture with a 4-byte marker before
// and after it while its version byte is 1 or more. The two models differ in
// the order of two start-up writes, the crop's top and whether the final gate
// writes may fail the start-up.
#pragma once

#include "models/group01/tables.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::group01::e3cmos02300kma {

using T = ProgramTarget;
using E = ProgramEnd;
using F = SonyField;
using S = SonyStep;
using End = StepEnd;

inline constexpr RegRow kOpen = Page(2, 0x0C, 1), kClose = Page(2, 0x0C, 0);

// Start-up group 1: KPB writes page 2 register 0x95 before 0x21.
// clang-format off
inline constexpr RegRow kFirstKma[] = {Pause(30),           Page(2, 0x00, 0x01), Page(2, 0x92, 0x20),
                                       Page(2, 0x93, 0x00), Page(2, 0x94, 0x20), Page(2, 0x21, 0x00),
                                       Page(2, 0x95, 0x00), Pause(5)};
// clang-format on
// clang-format off
inline constexpr RegRow kFirstKpb[] = {Pause(30),           Page(2, 0x00, 0x01), Page(2, 0x92, 0x20),
                                       Page(2, 0x93, 0x00), Page(2, 0x94, 0x20), Page(2, 0x95, 0x00),
                                       Page(2, 0x21, 0x00), Pause(5)};
// clang-format on
inline constexpr RegRow kSetup[] = {
    Page(2, 0x2E, 0x00), Page(2, 0x14, 0x01), Page(2, 0x1D, 0x01), Page(2, 0x1E, 0x02), Page(2, 0x28, 0x30),
    Page(2, 0x05, 0x00), Page(2, 0x1C, 0x11), Page(2, 0x1F, 0x00), Page(2, 0xBC, 0x10), Page(2, 0xBE, 0x45),
    Page(2, 0xBF, 0x20), Page(2, 0xC0, 0x02), Page(2, 0xC2, 0x0A), Page(2, 0xD7, 0x00), Page(4, 0x12, 0x20),
    Page(4, 0x13, 0x20), Page(4, 0x1A, 0x08), Page(5, 0x67, 0x04), Page(5, 0x68, 0x11), Page(5, 0x6C, 0x05),
    Page(5, 0x73, 0x2C), Page(5, 0x75, 0x15), Page(5, 0x8F, 0x7C), Page(7, 0xB7, 0x04), Page(7, 0xC5, 0x85),
    Page(7, 0xD5, 0x5A), Page(8, 0x25, 0x10), Page(8, 0x2B, 0xE0), Page(8, 0x2C, 0x0A), Page(8, 0x30, 0xAF),
    Page(8, 0x31, 0x10),
};
// clang-format off
inline constexpr RegRow kTiming[] = {
    {sonyreg::kFrameLengthHigh, 0x0000}, {sonyreg::kFrameLengthLow, 0x08E6}, Page(2, 0x15, 0x00),
    Page(2, 0x1F, 0x00),                 Page(2, 0xA0, 0xA4),                Page(2, 0xA5, 0x08),
};
// clang-format on
inline constexpr RegRow kLevelsAndRun[] = {Page(4, 0x58, 0x00), Page(4, 0x59, 0x00), Page(2, 0x00, 0x00), Pause(25)};
inline constexpr RegRow kStandby[] = {Page(2, 0x00, 0x01), {sonyreg::kFan, 0}};

// clang-format off
inline constexpr FieldRow kExposureRows[] = {
    Fixed(kOpen),
    Field(Page(2, 0x9A, 0), F::kShutter, 0, 0xFF), Field(Page(2, 0x9B, 0), F::kShutter, 8, 0x0F),
    kFrameLengthRows[0], kFrameLengthRows[1],
    Fixed(kClose),
};
// clang-format on
// clang-format off
inline constexpr FieldRow kGainRows[] = {
    Fixed(kOpen), Field(Page(4, 0x04, 0), F::kValue, 0, 0xFF), Field(Page(4, 0x05, 0), F::kValue, 8, 0x01),
    Fixed(kClose)};
// clang-format on
// The sensor reads h + 16 rows from row y at full width; the board takes
// w pixels of each from column x + 8, and h rows from its crop top (0x13 on
// KMA, 0x14 on KPB).
// clang-format off
template <uint16_t kTop>
inline constexpr FieldRow kWindowRows[] = {
    Fixed(Page(3, 0x00, 0x02)),
    Field(Page(3, 0x03, 0), F::kTop, 0, 0xFF),         Field(Page(3, 0x04, 0), F::kTop, 8, 0xFF),
    Field(Page(3, 0x07, 0), F::kHeight, 0, 0xFF, 16), Field(Page(3, 0x08, 0), F::kHeight, 8, 0xFF, 16),
    Field({sonyreg::kCropWidth, 0}, F::kWidth, 0, 0xFFFF), Field({sonyreg::kCropHeight, 0}, F::kHeight, 0, 0xFFFF),
    Field({sonyreg::kCropLeft, 0}, F::kLeft, 0, 0xFFFF, 8), Fixed({sonyreg::kCropTop, kTop}),
};
// clang-format on

// Line length by speed: with link bits {8-bit, high}; without them the
// window's width in fifths (doubled at high bit depth).
inline constexpr SpeedLines kLines[] = {
    {{16}, {32}, {640}, {1120}},
    {{12}, {24}, {480}, {840}},
    {{8}, {16}, {320}, {560}},
};
inline constexpr SpeedLines kLineOther = {{2400}, {2400}, {2400}, {2400}};

// The start-up: group 1, the set-up, the timing, the window and speed, the
// levels and run, a 10 ms exposure and the gate's run (KPB: its failures end it).
template <const RegRow (&kFirst)[8], uint32_t kGateStops>
inline constexpr SonyStepRow kStart[] = {
    RunStep(Program(T::kBoard, E::kStops, kFirst), End::kStops),
    DoStep(S::kBitDepth),
    RunStep(Program(T::kBoard, E::kStops, kSetup), End::kStops),
    RunStep(Program(T::kBoard, E::kQuiet, kTiming)),
    DoStep(S::kWindow),
    DoStep(S::kSpeed),
    RunStep(Program(T::kBoard, E::kStops, kLevelsAndRun), End::kStops),
    DoStep(S::kExposure, End::kGoesOn, 10000),
    DoStep(S::kRunInGate, End::kResult, kGateStops),
};

constexpr SonySensor Describe(const SonySteps& start, const FieldWrite& window) {
  SonySensor s;
  s.board.open = {0xFFFF, 0x230B, 0, 30, true, 0, false};
  s.board.initialLine = 640;
  s.exposure.rule = SonyLineRule::kRounded;
  s.exposure.clockMHz = 49.7;
  s.exposure.frameMargin = 60;  // frame length = window height + 60
  s.exposure.shutter = {10, 0, 10, 10};
  s.exposure.write = FieldWrite(E::kStops, kExposureRows);
  s.gain = FieldWrite(E::kStops, kGainRows);
  s.speed.bySpeed = kLines;
  s.speed.other = kLineOther;
  s.speed.form = SonyLineForm::kFifthsOfWidth;
  s.roiForm = SonyRoiForm::kEvenRowsThenRule;
  s.roi = {8, 1, kAllResolutions, 1920, 1200, 208, 64, false};
  s.window = window;
  s.fullWidth = 1920;
  s.fullHeight = 1200;
  s.frameMarkers = true;
  s.start = start;
  s.stop = Program(T::kBoard, E::kStops, kStandby);
  return s;
}
inline constexpr SonySensor kSensorKma = Describe(kStart<kFirstKma, 0>, FieldWrite(E::kQuiet, kWindowRows<0x0013>));
inline constexpr SonySensor kSensorKpb = Describe(kStart<kFirstKpb, 1>, FieldWrite(E::kQuiet, kWindowRows<0x0014>));

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS02300KMA", "e3cmos02300kma")
    .Usb3(0x1152, 0x1153, u"E3CMOS02300KMA USB2")
    .Flags(kCmos | f::kRoiHardware | f::kMono | f::kUsb3 | f::kRaw12 | f::kTriggerSoftware | f::kDdrAny |
           f::kRaw8 | f::kVariantAny).Speed(2, 2).Resolutions(kRes1920x1200at60).PixelSize(5.86f).Mosaic(kMono)
    .MaxGain(5000).Exposure(25, 1000000000, 10000).Factory(SonyFactory<kSensorKma>);
// clang-format on
// clang-format off
inline constexpr Model kEntryKpb = Model(u"E3CMOS02300KPB", "e3cmos02300kpb")
    .Usb3(0x1154, 0x1155, u"E3CMOS02300KPB USB2")
    .Flags(kCmos | f::kRoiHardware | f::kUsb3 | f::kRaw12 | f::kTriggerSoftware | f::kDdrAny | f::kRaw8 |
           f::kVariantAny).Speed(2, 2).Resolutions(kRes1920x1200at60).PixelSize(5.86f).Mosaic(kRGGB)
    .Colour(kNeutral).MaxGain(5000).Exposure(25, 1000000000, 10000).Factory(SonyFactory<kSensorKpb>);
// clang-format on

}  // namespace vantrel::group01::e3cmos02300kma
