// UCMOS09850KPF (ucmos09850kpf): UCMOS09850KPE's 3584 x 2748 CMOS sensor and
// programs on a board opened with the legacy start steps and the interface
// choice; colour, 1.67 um pixels, binned or skipped at 2:1 and 4:1.
// The model is its description, kSensor, which the generic CMOS camera runs
// (common/sensor_3584_camera.cpp).
#pragma once

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group20/model_names.h"
#include "models/group20/sensor_3584_96mhz.h"

namespace vantrel::group20::ucmos09850kpf {

// UCMOS09850KPE's description opened with the legacy start steps and the
// interface choice.
inline constexpr sensor3584::Description kSensor =
    Sensor96(9000, kLineBase3584, kStillLines3584, GainCode3584, sensor3584::kStillWindows, sensor3584::kWindows, true);

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS09850KPF", "ucmos09850kpf")
    .Usb(0xF010)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kBinSkip | f::kDdrAny | f::kRaw8).Speed(5, 5).Resolutions(kRes3584x2748)
    .Stills(3).PixelSize(1.67f).DefaultResolution(2).Mosaic(kGBRG).Curve().Skipping().Colour(kColour09850kpe)
    .MaxGain(300).Exposure(400, 2000000, 300000).Factory(Sensor3584Factory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{480, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS08000KPA, UCMOS09100KPA and UCMOS09850KPF: the same board and sensor family with the
    // 3264 x 2448, 3488 x 2616 and 3584 x 2748 sensors.
    CmosBoardProfile(0xF010).Chip(simchip::kSensor, 0x0000, 0x2C00).SensorReadHighFirst().Sensor(3584, 2748, false, 8)
        .OutputSizeWords(0x034C, 0x034E).Timing(96000, 0x300C, 0x300B, 0x300A),
};
// clang-format on

}  // namespace vantrel::group20::ucmos09850kpf
