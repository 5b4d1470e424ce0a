// UCMOS02070KPB: the colour 1920 x 1080 sensor of 2.9 um pixels (chip
// 0xCB17) behind the bridge chip, its whole 70-pair program with 0x03 in
// 0x275A. The sensor reads its whole frame at every resolution: the bridge
// cuts 1280 x 960 and 1280 x 720 from the frame's middle columns. Its gain
// reports the first failing write.
#pragma once

#include "device/sim_profile.h"
#include "models/c2630/chip2630_desc.h"
#include "models/common/c2630_camera.h"
#include "models/group13/model_names.h"

namespace vantrel::group13::ucmos02070kpb {

// clang-format off
// The reset, the stream off, the clock set-up, the output 1920 x 1080, the
// frame of 1125 lines: 68 pairs.
inline constexpr RegRow kTable[] = {
    {0x0103, 0x01}, {0x0100, 0x00}, {0x36E9, 0x80}, {0x36F9, 0x80}, {0x301C, 0x78}, {0x3208, 0x07},
    {0x3209, 0x80}, {0x320A, 0x04}, {0x320B, 0x38}, {0x320E, 0x04}, {0x320F, 0x65}, {0x3214, 0x11},
    {0x3215, 0x11}, {0x3253, 0x0C}, {0x3274, 0x09}, {0x3301, 0x05}, {0x3304, 0x68}, {0x3306, 0x40},
    {0x330B, 0xCC}, {0x330E, 0x38}, {0x331C, 0x01}, {0x331E, 0x61}, {0x3333, 0x10}, {0x3364, 0x17},
    {0x3391, 0x18}, {0x3392, 0x38}, {0x3393, 0x0A}, {0x3394, 0x10}, {0x3395, 0x50}, {0x3620, 0x88},
    {0x3622, 0x06}, {0x3630, 0xD8}, {0x3634, 0x44}, {0x3637, 0x16}, {0x363A, 0x1F}, {0x3670, 0x1C},
    {0x3677, 0x84}, {0x3678, 0x86}, {0x3679, 0x8B}, {0x367E, 0x18}, {0x367F, 0x38}, {0x3690, 0x53},
    {0x3691, 0x63}, {0x3692, 0x63}, {0x369C, 0x08}, {0x369D, 0x38}, {0x36A4, 0x08}, {0x36A5, 0x18},
    {0x36A8, 0x08}, {0x36A9, 0x28}, {0x36AA, 0x2A}, {0x36EA, 0x1F}, {0x36FC, 0x11}, {0x36FD, 0x34},
    {0x391D, 0x0C}, {0x3E01, 0x8C}, {0x3E03, 0x0B}, {0x3E08, 0x03}, {0x3E09, 0x20}, {0x3E1B, 0x15},
    {0x3F03, 0x02}, {0x4509, 0x20}, {0x578A, 0x30}, {0x578B, 0x30}, {0x5793, 0x18}, {0x5794, 0x10},
    {0x36E9, 0x59}, {0x36F9, 0x21}};
// clang-format on
static_assert(std::size(kTable) == 68, "the table's pairs");

// 1280 x 960 from 320 columns and 60 rows in, 1280 x 720 from 180 rows in.
inline constexpr C2630Crop kCrops[] = {{320, 60}, {320, 180}};
inline constexpr C2630Resolution kWhole = {Rows(kTable), true, 64406, 1125, 2, {5000, 3000, 2200}};
inline constexpr C2630Sensor kSensor = {37.125, 2000, Rows(kChipProgram70Whole<0x03>), {kWhole, kWhole}, kCrops, true};

inline constexpr ResolutionRow kResolutions[] = {{1920, 1080, 15, 1, 1}, {1280, 960, 15, 1, 1}, {1280, 720, 15, 1, 1}};
inline constexpr ColourData kColour = {
    {416, 256, 419}, {2.042382, -0.850222, -0.192161, -0.460444, 2.085403, -0.624959, -0.055905, -1.084011, 2.13991}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS02070KPB", "ucmos02070kpb")
    .Usb(0x151B)
    .Flags(f::kVariant0 | f::kDdrAny | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).Stills(3).PixelSize(2.9f).Mosaic(kBGGR).Curve().Colour(kColour)
    .MaxGain(800).Exposure(200, 1900000, 70000).Factory(C2630Factory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{200, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS02070KPA: the C2630 board on the legacy protocol (revision 2, which reports its stream's
    // stop), frames on endpoint 1 without trailer, the colour 1920 x 1080 8-bit sensor whose chip
    // identifier's two bytes read from its registers 0x3107 and 0x3108.
    SimProfile(0x151B).Revision(0x0002).Endpoint(1).Sensor(1920, 1080, false, 8).Trailer(0)
        .Preset({vantrel::sensorcb17::kChipHigh, vantrel::sensorcb17::kChipLow}, {0xCB, 0x17}).Board2630(),
};
// clang-format on

}  // namespace vantrel::group13::ucmos02070kpb
