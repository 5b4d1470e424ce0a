// U3CMOS18100KPA (u3cmos18100kpa): the 4912 x 3684 CMOS sensor with a window in
// hardware, binned or skipped, a readable temperature, black level, 12-bit
// samples and signal processing in the camera; colour, 1.25 um pixels. The
// sensor's 16-bit registers go by the board's FPGA requests; the board crops
// the sensor's frame to the window. The generic CMOS camera runs it on the
// board of chip 0x1820 with a sensor of its own (u3cmos18100kpa.cpp).
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/group19/model_names.h"

namespace vantrel::group19::u3cmos18100kpa {

ICam* NewU3cmos18100kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ResolutionRow kResolutions[] = {{4912, 3684, 10, 1, 1}, {2456, 1842, 22, 2, 1}, {1228, 922, 60, 4, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS18100KPA", "u3cmos18100kpa")
    .Usb3(0x1142, 0x1143, u"U3CMOS18100KPA(USB2.0)")
    .Flags(kUsb3Row | f::kRoiHardware | f::kBinSkip | f::kTemperature | f::kRaw12 | f::kIsp | f::kBlackLevel)
    .Speed(3, 3).Resolutions(kResolutions).Stills(3).PixelSize(1.25f).Mosaic(kGRBG).Curve().Skipping()
    .Colour(kNeutral).MaxGain(500).Exposure(100, 2000000, 10000).Factory(NewU3cmos18100kpa);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{190, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS18100KPA: a CMOS board that carries the colour 4912 x 3684 12-bit sensor's frames on
    // endpoint 1 with 52 bytes after each, chip 0x1820 in board register 0xFFFF, version word 0x0600
    // in 0xFEFF, the sensor's registers by the FPGA requests (0x0050 in register 0, its variant bit
    // set in 0x3064, read high byte first with request 0x0C), the crop at 0xA200 (units of 4)/0xA400,
    // 16-bit samples while 0x0200 = 1.
    SimProfile(0x1142, 0x1143).Endpoint(1).Chip(simchip::kSensor, 0x0000, 0x0050).SensorReadHighFirst()
        .SensorReadBy(0x0C).Preset({0xFFFF, 0x3064}, {0x1820, 0x2000}).VersionWord(0xFEFF, 0x0600)
        .Sensor(4912, 3684, false, 12).Trailer(52).Crop(0xA200, 0xA400, 4).WideSamplesAt(0x0200),
};
// clang-format on

}  // namespace vantrel::group19::u3cmos18100kpa
