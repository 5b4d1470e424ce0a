// The 1920 x 1200 Sony sensor of 5.86 um pixels on the earlier board of
// chip 0x230B, which takes one register write per request: the sensor is
// reached only through the board's bridge (sensor register 0x0C of page 2
// brackets each exposure and gain table), its shutter lies in page 2
// registers 0x9A and 0x9B (12 bits), the board times the frame and, while
// its version byte is 1 or more, frames each picture with a 4-byte tag
// before and after it. What the models on this board share: the set-up and
// timing rows, the setting tables, the window rows and the description
// itself (E3CMOS02300KMA and KPB, MTR3CMOS02300KMA's first board; the
// fan-cooled E3CMOS02300KMB and KPE on the later board).
// Description data only.
#pragma once

#include "models/sonycmos/sony_sensor.h"

namespace vantrel::single1920 {

inline constexpr RegRow kHold = Page(2, 0x0C, 1), kRelease = Page(2, 0x0C, 0);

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

// clang-format off
inline constexpr FieldRow kExposureRows[] = {
    Fixed(kHold),
    Field(Page(2, 0x9A, 0), SonyField::kShutter, 0, 0xFF), Field(Page(2, 0x9B, 0), SonyField::kShutter, 8, 0x0F),
    kFrameLengthRows[0], kFrameLengthRows[1],
    Fixed(kRelease),
};
inline constexpr FieldRow kGainRows[] = {
    Fixed(kHold), Field(Page(4, 0x04, 0), SonyField::kValue, 0, 0xFF), Field(Page(4, 0x05, 0), SonyField::kValue, 8, 0x01),
    Fixed(kRelease)};
// clang-format on
// Frame length = window height + 60; a shutter of 10 past it.
inline constexpr ShutterRule kShutter = {10, 0, 10, 10};

// The sensor reads h + 16 rows from row y at full width; the board takes
// w pixels of each from column x + 8, and h rows from its crop top.
// clang-format off
template <uint16_t kTop>
inline constexpr FieldRow kWindowRows[] = {
    Fixed(Page(3, 0x00, 0x02)),
    Field(Page(3, 0x03, 0), SonyField::kTop, 0, 0xFF),         Field(Page(3, 0x04, 0), SonyField::kTop, 8, 0xFF),
    Field(Page(3, 0x07, 0), SonyField::kHeight, 0, 0xFF, 16), Field(Page(3, 0x08, 0), SonyField::kHeight, 8, 0xFF, 16),
    Field({sonyreg::kCropWidth, 0}, SonyField::kWidth, 0, 0xFFFF),
    Field({sonyreg::kCropHeight, 0}, SonyField::kHeight, 0, 0xFFFF),
    Field({sonyreg::kCropLeft, 0}, SonyField::kLeft, 0, 0xFFFF, 8), Fixed({sonyreg::kCropTop, kTop}),
};
// clang-format on

// Line length by speed on this board: with link bits by sample width;
// without them the window's width in fifths.
inline constexpr SpeedLines kLineOther = {{2400}, {2400}, {2400}, {2400}};

// The sensor woken from standby with page 2 register 0x95 before 0x21 (the
// order of E3CMOS02300KPB and E3CMOS02300KPE), after the board's 30 ms.
// clang-format off
inline constexpr RegRow kWakeUp[] = {Pause(30),           Page(2, 0x00, 0x01), Page(2, 0x92, 0x20),
                                     Page(2, 0x93, 0x00), Page(2, 0x94, 0x20), Page(2, 0x95, 0x00),
                                     Page(2, 0x21, 0x00), Pause(5)};
// clang-format on
// The black level cleared and the sensor out of standby, then 25 ms; the
// sensor into standby and the board's fan off.
inline constexpr RegRow kLevelsAndRun[] = {Page(4, 0x58, 0x00), Page(4, 0x59, 0x00), Page(2, 0x00, 0x00), Pause(25)};
inline constexpr RegRow kStandby[] = {Page(2, 0x00, 0x01), {sonyreg::kFan, 0}};

// The black level in page 4 registers 0x58 and 0x59 (9 bits), held.
// clang-format off
inline constexpr FieldRow kBlackRows[] = {
    Fixed(kHold), Field(Page(4, 0x58, 0), SonyField::kValue, 0, 0xFF), Field(Page(4, 0x59, 0), SonyField::kValue, 8, 0x01),
    Fixed(kRelease)};
// clang-format on

// Line length by speed: with link bits {8-bit, high}; without them the
// window's width in fifths (doubled at high bit depth).
inline constexpr SpeedLines kLines[] = {
    {{16}, {32}, {640}, {1120}},
    {{12}, {24}, {480}, {840}},
    {{8}, {16}, {320}, {560}},
};

// The description of a model on this board: the open asks the version byte
// before the chip's answer (register 0xFFFF, 30 ms between reads), lines of
// 49.7 MHz, the window's rows even and at least 208 x 64.
constexpr SonySensor Describe(const SonySteps& start, const FieldWrite& window, const SpeedLines (&lines)[3]) {
  SonySensor s;
  s.board.open = {0xFFFF, 0x230B, 0, 30, true, 0, false};
  s.board.initialLine = 640;
  s.exposure.rule = SonyLineRule::kRounded;
  s.exposure.clockMHz = 49.7;
  s.exposure.frameMargin = 60;
  s.exposure.shutter = kShutter;
  s.exposure.write = FieldWrite(ProgramEnd::kStops, kExposureRows);
  s.gain = FieldWrite(ProgramEnd::kStops, kGainRows);
  s.speed.bySpeed = lines;
  s.speed.other = kLineOther;
  s.speed.form = SonyLineForm::kFifthsOfWidth;
  s.roiForm = SonyRoiForm::kEvenRowsThenRule;
  s.roi = {8, 1, kAllResolutions, 1920, 1200, 208, 64, false};
  s.window = window;
  s.fullWidth = 1920;
  s.fullHeight = 1200;
  s.frameMarkers = true;
  s.start = start;
  return s;
}

}  // namespace vantrel::single1920
