// UCMOS16160KPA (ucmos16160kpa): the 4632 x 3488 CMOS sensor on USB 2.0;
// colour, 1.335 um pixels. The sensor's 16-bit registers are reached through
// the board's bridge; the board crops the frame and holds its line and frame
// lengths. Most of the sensor's start-up rows are not known, so only the
// simulated camera starts. The camera is in ucmos16160kpa.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group19/model_names.h"

namespace vantrel::group19::ucmos16160kpa {

ICam* NewUcmos16160kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ResolutionRow kResolutions[] = {{4632, 3488, 2, 1, 1}, {2320, 1740, 7, 2, 1}, {1536, 1160, 15, 3, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS16160KPA", "ucmos16160kpa")
    .Usb(0x1189)
    .Flags(kUsb2Row).Speed(2, 2).Resolutions(kResolutions).Stills(3).PixelSize(1.335f).Mosaic(kBGGR).Curve()
    .Colour(kNeutral).MaxGain(1000).Exposure(100, 15000000, 10000).Factory(NewUcmos16160kpa).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{230, kEntry}};

// ... and those whose binned ones count 4.
constexpr uint8_t kUnits844[4] = {8, 4, 4, 0};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS16160KPA: a CMOS board that carries the colour 4632 x 3488 8-bit sensor's frames, chip
    // 0x1600 in FPGA register 0xFFFF, the crop at 0xA200 (units of 8 in full resolution, else 4 by
    // the mode in 0x2000)/0xA400; the shutter in the sensor's 16-bit 0x0064, counted back from the
    // frame's end.
    CmosBoardProfile(0x1189).Chip(simchip::kFpga, 0xFFFF, 0x1600).Sensor(4632, 3488, false, 8)
        .Crop(0xA200, 0xA400, 8).CropUnitsByMode(0x2000, kUnits844).SensorWordShutter(0x0064, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group19::ucmos16160kpa
