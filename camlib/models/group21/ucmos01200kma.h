// UCMOS01200KMA (ucmos01200kma): the 1280 x 960 CMOS sensor, on USB 2.0; monochrome, 3.75 um pixels.
// Its start-up program is known only in part: it runs against the simulator; the camera is in
// ucmos01200kma.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group21/model_names.h"
#include "models/sensor/ucmos01200kma_map.h"

namespace vantrel::group21::ucmos01200kma {

ICam* NewUcmos01200kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

// Its exposure's line in clocks, and the clocks a microsecond at speeds 0
// and 1 (the index of the board's speed request).
inline constexpr uint32_t kLine = 2308;
inline constexpr uint32_t kClocksPerUs[2] = {24, 48};

inline constexpr ResolutionRow kResolutions[] = {{1280, 960, 15, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS01200KMA", "ucmos01200kma")
    .Usb(0x6121)
    .Flags(f::kVariant0 | f::kMono | f::kRaw8).Speed(1, 1).Resolutions(kResolutions).PixelSize(3.75f).Mosaic(kMono)
    .MaxGain(300).Exposure(96, 2000000, 6400).Factory(NewUcmos01200kma).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{210, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS01200KMA: a CMOS board that carries the monochrome 1280 x 960 8-bit sensor's frames, no
    // chip read at the open.
    // Its exposure in lines of its shutter register, each line 2308 clocks at the clock the index
    // of the board's speed request picks.
    CmosBoardProfile(0x6121).Sensor(1280, 960, true, 8)
        .KeyedLines(ucmos01200kmasensor::kShutter, kSimSpeedRequestKey,
                    {{0, kClocksPerUs[0] * 1000, kLine}, {1, kClocksPerUs[1] * 1000, kLine}}),
};
// clang-format on

}  // namespace vantrel::group21::ucmos01200kma
