// UCMOS05100KPD (ucmos05100kpdr4): the 2592 x 1944 CMOS sensor on USB 2.0 with
// a window in hardware, binned or skipped, fourth board; colour, 2.2 um pixels,
// shown under the display name of the first board. The sensor holds its window
// and line; the board crops the frame and carries it in packets laid out by
// the window. Its start-up table is known only in part, so the camera runs
// against the simulator alone; the camera is in ucmos05100kpdr4.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group19/model_names.h"

namespace vantrel::group19::ucmos05100kpdr4 {

ICam* NewUcmos05100kpdr4(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS05100KPD", "ucmos05100kpdr4")
    .Usb(0x1380)
    .Flags(kUsb2Row | f::kRoiHardware | f::kBinSkip).Speed(2, 2).Resolutions(kRes2592x1944).Stills(3).PixelSize(2.2f)
    .Mosaic(kRGGB).Curve().Skipping().Colour(kNeutral).MaxGain(500).Exposure(50, 2000000, 70000)
    .Factory(NewUcmos05100kpdr4).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{300, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS05100KPD's fourth board: a CMOS board that carries the colour 2592 x 1944 8-bit sensor's
    // frames, chip 0x521A in board register 0xFFFF, the crop at 0xA200 (units of 4)/0xA400.
    CmosBoardProfile(0x1380).Chip(simchip::kFpga, 0xFFFF, 0x521A).Sensor(2592, 1944, false, 8).Crop(0xA200, 0xA400, 4),
};
// clang-format on

}  // namespace vantrel::group19::ucmos05100kpdr4
