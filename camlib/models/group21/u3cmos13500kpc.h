// U3CMOS13500KPC (u3cmos13500kpc): the 4096 x 3286 CMOS sensor, binned or
// skipped at 2:1 and 4:1, on USB 3.0 and, as its twin, on USB 2.0; colour,
// 1.4 um pixels. Its window is 4 columns wider than the picture, which its
// FPGA is told; the speed sets the sensor's PLL multiplier. The generic CMOS
// camera runs it on the large-format board with a sensor of its own
// (u3cmos13500kpc.cpp).
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::u3cmos13500kpc {

ICam* NewU3cmos13500kpc(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS13500KPC", "u3cmos13500kpc")
    .Usb3(0x3BB4, 0x4BB4, u"U3CMOS13500KPC(USB2.0)")
    .Flags(f::kVariant0 | f::kBinSkip | f::kUsb3 | f::kDdrAny | f::kRaw8).Speed(3, 2).Resolutions(kRes4096x3286)
    .Stills(3).PixelSize(1.4f).Mosaic(kGBRG).Curve().Skipping().Colour(kColour13500kpb).MaxGain(300)
    .Exposure(100, 2000000, 85000).Factory(NewU3cmos13500kpc);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{160, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS13500KPC: the same sensor of identifier 0x2E01 and the other hardware's FPGA.
    SimProfile(0x3BB4).Endpoint(1).Chip(simchip::kSensor, 0x0000, 0x2E01).SensorReadHighFirst()
        .Sensor(4096, 3286, false, 8).OutputSizeWords(0x034C, 0x034E).FpgaLineCrop().Crop(0xA200, 0xA400, 4)
        .VersionWord(0xFEFF, 0x0500).TrailerByVersion(1280, 4095, 52, 0).Timing(120000, 0x300C, 0x300B, 0x300A),
    SimProfile(0x4BB4).Endpoint(1).Chip(simchip::kSensor, 0x0000, 0x2E01).SensorReadHighFirst()
        .Sensor(4096, 3286, false, 8).OutputSizeWords(0x034C, 0x034E).FpgaLineCrop().Crop(0xA200, 0xA400, 4)
        .VersionWord(0xFEFF, 0x0400).TrailerByVersion(1280, 4095, 52, 0).Timing(120000, 0x300C, 0x300B, 0x300A),
};
// clang-format on

}  // namespace vantrel::group21::u3cmos13500kpc
