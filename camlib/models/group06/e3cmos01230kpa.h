// E3CMOS01230KPA in its two revisions: the colour 1280 x 960 sensor of
// identifier 0x67 on the first-generation board (common/sensor_1280x960_desc.h),
// full frame or 640 x 480. The first reads 12 bits and bins or skips its
// 640 x 480 mode (skipping by default); the second reads 10 bits, one way
// only, with other clocks, line lengths and a few register values. Boards
// of version word 0x0500 to 0x0FFF end each frame in 12 bytes, others in 4.
#pragma once

#include "models/common/sensor_1280x960_desc.h"
#include "models/group06/model_names.h"

namespace vantrel::group06::e3cmos01230kpa {

namespace s = sensor1280x960;

// The sensor's set-up after its reset, `kS` in 0x305C and 0x305E.
template <uint8_t kS>
inline constexpr RegRow kSetUp[] = {
    {0x300F, 0x00}, {0x3012, 0x2C}, {0x3013, 0x01}, {0x3016, 0x09}, {0x301D, 0xC2}, {0x3070, 0x02}, {0x3071, 0x01},
    {0x309E, 0x22}, {0x30A5, 0xFB}, {0x30A6, 0x02}, {0x30B3, 0xFF}, {0x30B4, 0x01}, {0x30B5, 0x42}, {0x30B8, 0x10},
    {0x30C2, 0x01}, {0x310F, 0x0F}, {0x3110, 0x0E}, {0x3111, 0xE7}, {0x3112, 0x9C}, {0x3113, 0x83}, {0x3114, 0x10},
    {0x3115, 0x42}, {0x3128, 0x1E}, {0x31ED, 0x38}, {0x320C, 0xCF}, {0x324C, 0x40}, {0x324D, 0x03}, {0x3261, 0xE0},
    {0x3262, 0x02}, {0x326E, 0x2F}, {0x326F, 0x30}, {0x3270, 0x03}, {0x3298, 0x00}, {0x329A, 0x12}, {0x329B, 0xF1},
    {0x329C, 0x0C}, {0x305C, kS},   {0x305D, 0x10}, {0x305E, kS},   {0x305F, 0x10}, Pause(10)};
// The clock rows after the bit depth, `kClock` in 0x3044.
template <uint8_t kClock>
inline constexpr RegRow kClockRows[] = {{0x3044, kClock}, {s::kIdRegister, s::kChipId}, {0x300A, 0x10}, {0x300B, 0x00}};

using s::Fixed;
using s::QuarterWidth;
using s::ScaledWidth;

// clang-format off
inline constexpr Sensor1280x960Desc kSensor = {
    // [link][mode][skipping, binning][speed]
    {{{{{QuarterWidth(496), QuarterWidth(220), QuarterWidth(88)},
        {QuarterWidth(496), QuarterWidth(220), QuarterWidth(88)}},
       {{Fixed(720), Fixed(540), Fixed(360)}, {Fixed(360), Fixed(270), Fixed(180)}}},
      {{{ScaledWidth(1.21, 372), ScaledWidth(0.69, 372), ScaledWidth(0.46, 372)},
        {ScaledWidth(1.21, 372), ScaledWidth(0.69, 372), ScaledWidth(0.46, 372)}},
       {{Fixed(864, true), Fixed(540, true), Fixed(432, true)}, {Fixed(432), Fixed(270), Fixed(216)}}}}},
    24.61, 24.61, 6.1525,
    Rows(kSetUp<0x2C>), Rows(kClockRows<0xE1>),
    {{1, 0, 0x40, 0x11}}, {{1, 0x33, 0, 0x10}}, {{0, 0x22, 0, 0x11}},
    true};

inline constexpr Sensor1280x960Desc kSensorR2 = {
    {{{{{QuarterWidth(656), QuarterWidth(332), QuarterWidth(174)},
        {QuarterWidth(656), QuarterWidth(332), QuarterWidth(174)}},
       {{Fixed(448), Fixed(296), Fixed(224)}, {Fixed(448), Fixed(296), Fixed(224)}}},
      {{{Fixed(4200, true), Fixed(3152, true), Fixed(2100, true)},
        {Fixed(4200, true), Fixed(3152, true), Fixed(2100, true)}},
       {{Fixed(1920, true), Fixed(1440, true), Fixed(960, true)},
        {Fixed(1920, true), Fixed(1440, true), Fixed(960, true)}}}}},
    59.05, 29.525, 29.525,
    Rows(kSetUp<0x20>), Rows(kClockRows<0xE0>),
    {{0, 0, 0x40, 0x10}}, {{0, 0x33, 0, 0x10}}, {{0, 0x33, 0, 0x10}},
    false};
// clang-format on

inline constexpr ResolutionRow kRes[] = {{1280, 960, 60, 1, 1}, {640, 480, 120, 2, 1}};
inline constexpr uint64_t kRow = f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kDdrAny | f::kRaw8;
inline constexpr ColourData kColour = {
    {456, 256, 456}, {0.943121, -0.212810, 0.269689, -0.236240, 1.170420, 0.065819, 0.077788, -0.445289, 1.367502}};
constexpr Model Colour1280(const Model& m) {
  return m.Speed(2, 2).Resolutions(kRes).PixelSize(3.75f).Mosaic(kRGGB).Curve().MaxGain(30000).Colour(kColour);
}

// clang-format off
inline constexpr Model kEntry =
    Colour1280(Model(u"E3CMOS01230KPA", "e3cmos01230kpa").Usb3(0x110D, 0x110E, u"E3CMOS01230KPA(USB2.0)"))
        .Flags(kRow | f::kBinSkip | f::kRaw12).Skipping().Exposure(14, 15000000, 10000)
        .Factory(Sensor1280x960Factory<kSensor>);
inline constexpr Model kEntryR2 =
    Colour1280(Model(u"E3CMOS01230KPA", "e3cmos01230kpa_r2").Usb3(0x11F8, 0x11F9, u"E3CMOS01230KPA(USB2.0)"))
        .Flags(kRow | f::kRaw10).Exposure(8, 15000000, 10000).Factory(Sensor1280x960Factory<kSensorR2>);
// clang-format on

}  // namespace vantrel::group06::e3cmos01230kpa
