// The setting rows of the Sony sensors behind a board's bridge whose
// register hold is page 2 register 0x08 (1 before a group of writes, 0
// after): the shutter in page 2 registers 0x8D to 0x8F (20 bits), the gain
// in page 4 registers 0x04 and 0x05 (9 bits), and the window in page 5, 16
// columns and 8 rows larger than the picture, with the board's crop of w / 4
// units of 4 pixels and h rows at 2, 12 (the 0x287A sensor of
// common/sensor_287a_rows.h, MTR3CMOS03150KMC). Description data only.
#pragma once

#include "models/sonycmos/sony_sensor.h"

namespace vantrel::bridged08 {

inline constexpr RegRow kHold = Page(2, 0x08, 1), kRelease = Page(2, 0x08, 0);

// clang-format off
inline constexpr FieldRow kExposureRows[] = {
    Fixed(kHold),
    Field(Page(2, 0x8D, 0), SonyField::kShutter, 0, 0xFF), Field(Page(2, 0x8E, 0), SonyField::kShutter, 8, 0xFF),
    Field(Page(2, 0x8F, 0), SonyField::kShutter, 16, 0x0F),
    kFrameLengthRows[0], kFrameLengthRows[1],
    Fixed(kRelease),
};
inline constexpr FieldRow kGainRows[] = {
    Fixed(kHold), Field(Page(4, 0x04, 0), SonyField::kValue, 0, 0xFF),
    Field(Page(4, 0x05, 0), SonyField::kValue, 8, 0x01), Fixed(kRelease)};
inline constexpr FieldRow kWindowRows[] = {
    Field(Page(5, 0x10, 0), SonyField::kLeft, 0, 0xFF),      Field(Page(5, 0x11, 0), SonyField::kLeft, 8, 0x1F),
    Field(Page(5, 0x12, 0), SonyField::kTop, 0, 0xFF),       Field(Page(5, 0x13, 0), SonyField::kTop, 8, 0x0F),
    Field(Page(5, 0x14, 0), SonyField::kWidth, 0, 0xFF, 16), Field(Page(5, 0x15, 0), SonyField::kWidth, 8, 0x1F, 16),
    Field(Page(5, 0x16, 0), SonyField::kHeight, 0, 0xFF, 8), Field(Page(5, 0x17, 0), SonyField::kHeight, 8, 0x0F, 8),
    Field({sonyreg::kCropWidth, 0}, SonyField::kWidth, 2, 0xFFFF),
    Field({sonyreg::kCropHeight, 0}, SonyField::kHeight, 0, 0xFFFF),
    Fixed({sonyreg::kCropLeft, 2}),                          Fixed({sonyreg::kCropTop, 12}),
};
// clang-format on

}  // namespace vantrel::bridged08
