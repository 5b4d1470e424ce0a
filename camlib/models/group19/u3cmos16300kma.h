// U3CMOS16270KMA (u3cmos16300kma): the 4648 x 3506 CMOS sensor with 10-bit
// samples; monochrome, 3.8 um pixels, shown under the display name of the
// 4640-wide camera. Its camera is in u3cmos16300kma.cpp: the sensor behind the
// board's bridge, the board timing lines and frames, its whole frame binned by
// the board.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group19/model_names.h"

namespace vantrel::group19::u3cmos16300kma {

ICam* NewU3cmos16300kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ResolutionRow kResolutions[] = {{4648, 3506, 6, 1, 1}, {2304, 1750, 15, 2, 1}, {1536, 1168, 30, 3, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS16270KMA", "u3cmos16300kma")
    .Usb3(0x107D, 0x107F, u"U3CMOS16270KMA(USB2.0)")
    .Flags(kUsb3Row | f::kMono | f::kRaw10).Speed(2, 2).Resolutions(kResolutions).Stills(3).PixelSize(3.8f)
    .Mosaic(kMono).MaxGain(2000).Exposure(244, 15000000, 10000).Factory(NewU3cmos16300kma);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{140, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // The uncooled USB 3 cameras of the 4640-wide sensors: chip 0x1200 in board register 0xFFFF,
    // the sensor behind the bridge, lines in 0x8000 and the frame in 0x4000/0x5000. The mono
    // 4648 x 3506 camera bins its whole frame by the resolution in 0x2000, 4 bytes after each
    // frame, lines of 59.659 MHz.
    SonyBoardProfile(0x107D, 0x107F).Chip(simchip::kBoard, 0xFFFF, 0x1200).Sensor(4648, 3506, true, 10)
        .ModesOfRow(0x2000, kEntry.Row(false)).Trailer(4)
        .Timing(59659, 0x8000, 0x4000, 0x5000).SensorWordShutter(0x0057, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group19::u3cmos16300kma
