// E3CMOS11670KPA and E3CMOS10070KPA's second sensor: one colour sensor of
// 16-bit addresses and 8-bit values (identifier 0x0577 over registers 0x0016
// and 0x0017) read in two crops, 3840 x 3040 and a 3664 x 2748 window
// further inside its field, each in full and binned 2 x 2 and 4 x 4: the
// 2630 chip's 70-pair program by link, the sensor's clock, analogue, format
// and readout lists (the rows known here; the rest are unknown and never
// sent), line lengths by speed, link, resolution and width. The pair differs
// only in its resolutions and the window's place on the sensor.
// Simulator-only.
#pragma once

#include <iterator>

#include "models/c2630/chip2630_desc.h"
#include "models/c2630/crop_sensor.h"
#include "models/group06/model_names.h"

namespace vantrel::group06::crop11670 {

// clang-format off
inline constexpr RegRow kClock[] = {
    {0x0136, 0x18}, {0x0137, 0x00}, {0x0301, 0x05}, {0x0303, 0x02}, {0x0305, 0x04}, {0x0306, 0x01},
    {0x0307, 0x5E}, {0x0309, 0x0A}, {0x030B, 0x02}, {0x030D, 0x04}, {0x030E, 0x00}, {0x030F, 0xEC},
    {0x0310, 0x01}, {0x0820, 0x0B}, {0x0821, 0x10}, {0x0822, 0x00}, {0x0823, 0x00}};
// 204 pairs, no waits.
inline constexpr RegRow kAnalogue[] = {
    {0x3C7E, 0x02}, {0x3C7F, 0x02}, {0x38A8, 0x1F}, {0x38A9, 0xFF},
    Unknown(196),
    {0x3E35, 0x01}, {0x3F4A, 0x03}, {0x3F4B, 0xBF}, {0x3F26, 0x00}};
inline constexpr RegRow kFormat[] = {
    {0x3030, 0x01}, {0x3032, 0x00}, {0x3033, 0x00}, {0x0112, 0x0A}, {0x0113, 0x0A}, {0x0114, 0x03},
    {0x00E3, 0x00}, {0x00E4, 0x00}, {0x00E5, 0x01}, {0x00FC, 0x0A}, {0x00FD, 0x0A}, {0x00FE, 0x0A},
    {0x00FF, 0x0A}, {0xE013, 0x00}, {0x0220, 0x00}, {0x0221, 0x11}, {0x3140, 0x02}, {0x3241, 0x11},
    {0x3E10, 0x00}, {0x3E11, 0x00}, {0x3F0D, 0x00}, {0x3E20, 0x01}, {0x3E37, 0x00}, {0x3F50, 0x00}};
// The readout mode in full, binned 2 x 2, binned 4 x 4.
template <uint16_t kBinning, uint16_t kPattern, uint16_t kRows>
inline constexpr RegRow kReadout[] = {
    {0x0900, kBinning}, {0x0901, kPattern}, {0x0902, 0x00}, {0x3250, 0x00}, {0x3F42, 0x00},
    {0x3F43, 0x00}, {0x0381, 0x01}, {0x0383, 0x01}, {0x0385, 0x01}, {0x0387, kRows}};
// clang-format on
static_assert(std::size(kClock) == 17 && std::size(kAnalogue) - 1 + 196 == 204 && std::size(kFormat) == 24,
              "the lists' pairs");

// The sensor read from (column, row) of its field at a window of w x h in
// full.
constexpr CropSensor Crop(uint16_t column, uint16_t row, uint16_t w, uint16_t h) {
  return {{Rows(kChipProgram70<3>), Rows(kChipProgram70<9>)},
          // The identifier's high byte in 0x0016, its low in 0x0017, 100 ms
          // before each pair.
          {0x0016, 0x0577, 0xFFFF, 100, 0, 2000, true, 0x0017},
          Rows(kClock),
          Rows(kAnalogue),
          Rows(kFormat),
          3,
          {Rows(kReadout<0x00, 0x11, 0x01>), Rows(kReadout<0x01, 0x22, 0x01>), Rows(kReadout<0x01, 0x42, 0x03>)},
          {1, 2, 4},
          column,
          row,
          {{8, 2, kAllResolutions, 0, 0, 320, 32, false}, true, false, true},
          5880,
          w,
          h,
          {420.0, 168.0},
          // By speed 0, 1, 2 and above; USB 3, then USB 2.0; by resolution.
          {{{{9, 1440}, {6, 680}, {6, 680}}, {{9, 1440}, {2, 2280}, {10, 680}}},
           {{{6, 960}, {4, 520}, {4, 520}}, {{6, 3600}, {2, 2280}, {6, 680}}},
           {{{4, 2640}, {2, 2280}, {2, 2280}}, {{4, 3600}, {4, 2500}, {2, 2500}}}},
          {4600, 3000, 3000}};
}

inline constexpr ColourData kColour = {
    {508, 256, 409}, {1.666768, 0.013143, -0.679911, -0.448046, 2.009899, -0.561853, -0.346213, -0.252238, 1.598451}};
constexpr Model Colour11670(const Model& m) {
  return m.Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kDdrAny | f::kRaw8)
      .Speed(2, 2)
      .Stills(3)
      .PixelSize(1.55f)
      .Mosaic(kRGGB)
      .Curve()
      .Colour(kColour)
      .MaxGain(5000)
      .Exposure(200, 2000000, 70000)
      .SimulatorOnly();
}

}  // namespace vantrel::group06::crop11670

namespace vantrel::group06::e3cmos11670kpa {

inline constexpr CropSensor kSensor = crop11670::Crop(104, 0, 3840, 3040);
inline constexpr ResolutionRow kResolutions[] = {{3840, 3040, 7, 1, 1}, {1920, 1516, 40, 2, 1}, {960, 758, 100, 4, 1}};
inline constexpr Model kEntry =
    crop11670::Colour11670(Model(u"E3CMOS11670KPA", "e3cmos11670kpa").Usb3(0x1379, 0x137A, u"E3CMOS11670KPA(USB2.0)"))
        .Resolutions(kResolutions)
        .Factory(CropWindowFactory<kSensor>);

}  // namespace vantrel::group06::e3cmos11670kpa

namespace vantrel::group06::e3cmos10070kpar2 {

inline constexpr CropSensor kSensor = crop11670::Crop(192, 144, 3664, 2748);
inline constexpr ResolutionRow kResolutions[] = {{3664, 2748, 7, 1, 1}, {1832, 1374, 40, 2, 1}, {912, 686, 100, 4, 1}};
inline constexpr Model kEntry =
    crop11670::Colour11670(
        Model(u"E3CMOS10070KPA", "e3cmos10070kpa_r2").Usb3(0x1377, 0x1378, u"E3CMOS10070KPA(USB2.0)"))
        .Resolutions(kResolutions)
        .Factory(CropWindowFactory<kSensor>);

}  // namespace vantrel::group06::e3cmos10070kpar2
