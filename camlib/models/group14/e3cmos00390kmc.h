// E3CMOS00390KMC: the monochrome 720 x 540 sensor of 6.9 um pixels, read in
// full: E3CMOS00390KPC's description with the board taking the picture from
// row 12.
#pragma once

#include "device/sim_profile.h"
#include "models/group14/e3cmos00390kpc.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::group14::e3cmos00390kmc {

inline constexpr const DeviceIo& kIo = DeviceIoFor(0x1178);
inline constexpr SonySensor kSensor = [] {
  SonySensor s = e3cmos00390kpc::Describe<12>();
  s.board.open = kIo.open;
  return s;
}();

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS00390KMC", "e3cmos00390kmc")
    .Usb3(kIo.pid[0], kIo.pid[1], u"E3CMOS00390KMC(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kSt4 | f::kTemperature | f::kRaw12 |
           f::kTriggerSoftware | f::kBlackLevel | f::kDdrAny | f::kRaw8 | f::kVariantAny)
    .Speed(2, 2).Resolutions(e3cmos00390kpc::kResolutions).PixelSize(6.9f).Mosaic(kMono).BlackLevel(1)
    .MaxGain(5000).Exposure(100, 1000000000, 1000).Factory(SonyFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{280, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // E3CMOS00390KPC and E3CMOS00390KMC: from their description, the sensor on the board's I2C
    // master, the crop in units of 4 pixels.
    SonyProfile<kSensor, kEntry>()
        .Crop(vantrel::sonyreg::kCropWidth, vantrel::sonyreg::kCropHeight, 4),
};
// clang-format on

}  // namespace vantrel::group14::e3cmos00390kmc
