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

#include "device/sim_profile.h"
#include "models/c2630/chip2630_desc.h"
#include "models/c2630/smia_crop_desc.h"
#include "models/common/crop_window_2630_camera.h"
#include "models/group06/model_names.h"

namespace vantrel::group06::crop11670 {

// The 2630 chip's programs and the setup table: the rows known here (the
// rest are unknown and never sent). 204 pairs, no waits.
// clang-format off
inline constexpr RegRow kAnalogue[] = {
    {0x3C7E, 0x02}, {0x3C7F, 0x02}, {0x38A8, 0x1F}, {0x38A9, 0xFF},
    Unknown(196),
    {0x3E35, 0x01}, {0x3F4A, 0x03}, {0x3F4B, 0xBF}, {0x3F26, 0x00}};
// clang-format on
static_assert(std::size(kAnalogue) - 1 + 196 == 204, "the setup table's pairs");

// The sensor read from (column, row) of its field at a window of w x h in
// full.
constexpr CropSensor Crop(uint16_t column, uint16_t row, uint16_t w, uint16_t h) {
  return smiacrop::Crop(column, row, w, h, 3, Rows(kChipProgram70<3>), Rows(kChipProgram70<9>), Rows(kAnalogue));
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

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{290, kEntry}};

}  // namespace vantrel::group06::e3cmos11670kpa

namespace vantrel::group06::e3cmos10070kpar2 {

inline constexpr CropSensor kSensor = crop11670::Crop(192, 144, 3664, 2748);
inline constexpr ResolutionRow kResolutions[] = {{3664, 2748, 7, 1, 1}, {1832, 1374, 40, 2, 1}, {912, 686, 100, 4, 1}};
inline constexpr Model kEntry =
    crop11670::Colour11670(
        Model(u"E3CMOS10070KPA", "e3cmos10070kpa_r2").Usb3(0x1377, 0x1378, u"E3CMOS10070KPA(USB2.0)"))
        .Resolutions(kResolutions)
        .Factory(CropWindowFactory<kSensor>);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{280, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // E3CMOS10070KPA's second sensor and E3CMOS11670KPA: the same board, one sensor of 3840 x 3040 read
    // in two crops, its identifier 0x0577 over two registers (0x05 in 0x0016, 0x77 in 0x0017).
    SimProfile(0x1377, 0x1378).Revision(0x0002).Endpoint(1).Sensor(3664, 2748, false, 8).Trailer(0)
        .Preset({0x0016, 0x0017}, {0x05, 0x77}).Board2630(),
};
// clang-format on

}  // namespace vantrel::group06::e3cmos10070kpar2

namespace vantrel::group06::e3cmos11670kpa {

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    SimProfile(0x1379, 0x137A).Revision(0x0002).Endpoint(1).Sensor(3840, 3040, false, 8).Trailer(0)
        .Preset({0x0016, 0x0017}, {0x05, 0x77}).Board2630(),
};
// clang-format on

}  // namespace vantrel::group06::e3cmos11670kpa
