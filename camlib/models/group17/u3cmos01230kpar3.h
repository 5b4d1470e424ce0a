// U3CMOS01230KPA (internal name u3cmos01230kpar3): the third revision of
// U3CMOS01230KPA's board, the colour 1280 x 960 sensor behind the board's
// bridge (board chip 0x230B in 0xFF00) without I/O lines, 3.75 um pixels;
// full frame or 640 x 480 read one way only. It keeps the display name of
// the board it revises. The camera is the first-generation board's
// (common/sensor_1280x960_desc.h) on its bridge; its set-up, clock rows,
// line lengths and clock are its own.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/board230b_map.h"
#include "models/common/sensor_1280x960_desc.h"
#include "models/core/sim_boards.h"
#include "models/group17/model_names.h"

namespace vantrel::group17::u3cmos01230kpar3 {

namespace s = sensor1280x960;

using board230b::kChipId;

// The set-up after the reset: the first revision's with 0x3016 = 0x08, no
// 0x30B8 and 0x329B = 0xE1.
inline constexpr RegRow kSetUp[] = {
    {0x300F, 0x00}, {0x3012, 0x2C}, {0x3013, 0x01}, {0x3016, 0x08}, {0x301D, 0xC2}, {0x3070, 0x02}, {0x3071, 0x01},
    {0x309E, 0x22}, {0x30A5, 0xFB}, {0x30A6, 0x02}, {0x30B3, 0xFF}, {0x30B4, 0x01}, {0x30B5, 0x42}, {0x30C2, 0x01},
    {0x310F, 0x0F}, {0x3110, 0x0E}, {0x3111, 0xE7}, {0x3112, 0x9C}, {0x3113, 0x83}, {0x3114, 0x10}, {0x3115, 0x42},
    {0x3128, 0x1E}, {0x31ED, 0x38}, {0x320C, 0xCF}, {0x324C, 0x40}, {0x324D, 0x03}, {0x3261, 0xE0}, {0x3262, 0x02},
    {0x326E, 0x2F}, {0x326F, 0x30}, {0x3270, 0x03}, {0x3298, 0x00}, {0x329A, 0x12}, {0x329B, 0xE1}, {0x329C, 0x0C},
    {0x305C, 0x2C}, {0x305D, 0x10}, {0x305E, 0x2C}, {0x305F, 0x10}, Pause(10)};
// The clock rows after the bit depth.
inline constexpr RegRow kClockRows[] = {
    {0x3007, 0x40}, {0x3044, 0xE1}, {0x300A, 0x00}, {0x300B, 0x00}, {s::kIdRegister, s::kChipId}};

using s::Fixed;
using s::QuarterWidth;

// clang-format off
inline constexpr Sensor1280x960Desc kSensor = {
    // [link][mode][readout, the same both ways][speed]
    {{{{{QuarterWidth(496), QuarterWidth(200), QuarterWidth(88)},
        {QuarterWidth(496), QuarterWidth(200), QuarterWidth(88)}},
       {{Fixed(720), Fixed(540), Fixed(360)}, {Fixed(720), Fixed(540), Fixed(360)}}},
      {{{Fixed(4200, true), Fixed(3152, true), Fixed(2100, true)},
        {Fixed(4200, true), Fixed(3152, true), Fixed(2100, true)}},
       {{Fixed(1920, true), Fixed(1440, true), Fixed(960, true)},
        {Fixed(1920, true), Fixed(1440, true), Fixed(960, true)}}}}},
    24.609, 24.609, 24.609,
    Rows(kSetUp), Rows(kClockRows),
    {{1, 0, 0x40, 0x11}}, {{1, 0x33, 0, 0x11}}, {{1, 0x33, 0, 0x11}},
    false, false, kChipId};
// clang-format on

inline constexpr ResolutionRow kResolutions[] = {{1280, 960, 60, 1, 1}, {640, 480, 120, 1, 1}};
inline constexpr ColourData kColour = {
    {456, 256, 456}, {0.943121, -0.21281, 0.269689, -0.23624, 1.17042, 0.065819, 0.077788, -0.445289, 1.367502}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS01230KPA", "u3cmos01230kpar3")
    .Usb3(0x1596, 0x1597, u"U3CMOS01230KPA(USB2.0)")
    .Flags(kEveryRow | f::kRoiHardware | f::kUsb3 | f::kRaw12)
    .Speed(2, 2).Resolutions(kResolutions).PixelSize(3.75f).Mosaic(kRGGB).Curve()
    .Colour(kColour).MaxGain(30000).Exposure(8, 15000000, 10000).Factory(Sensor1280x960Factory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{30, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS01230KPA's third board revision: chip 0x230B in board register 0xFF00, read within the
    // start-up; the sensor behind the bridge; every frame followed by 12 bytes; crop at 0xA200 (units of
    // 4)/0xA400, lines of 24.609 MHz in 0x8000 and the frame in 0x4000/0x5000; the sensor's shutter
    // behind the bridge in 0x0220 to 0x0222, counted back from the frame's end.
    SonyBoardProfile(0x1596, 0x1597).Chip(simchip::kBoard, 0xFF00, 0x230B).Sensor(1280, 960, false, 12).Trailer(12)
        .Crop(0xA200, 0xA400, 4).Timing(24609, 0x8000, 0x4000, 0x5000).SensorShutter(0x0220, 3, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group17::u3cmos01230kpar3
