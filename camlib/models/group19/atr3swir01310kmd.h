// ATR3SWIR01310KMD (atr3swir01310kmd): the 1280 x 1024 Sony short-wave-infrared
// sensor (chip 0x990A), cooled, first revision; monochrome, 5 um pixels, a
// fan, frame memory and a software trigger, on a USB 3 row and its USB 2.0
// twin, told from each other by the row's link. Its logic comes in two
// generations by the firmware word (below 0x0300 exposures are lines of a 50
// MHz count; from it on the board runs its own exposure and frame timers).
// Its sensor program is only partly known (never sent): the camera runs
// against the simulator only. The camera is atr3swir01310kmd.cpp.
#pragma once

#include <memory>

#include "device/sim_profile.h"
#include "models/boards/io_board.h"
#include "models/core/register_program.h"
#include "models/core/sim_boards.h"
#include "models/group19/model_names.h"

namespace vantrel {
ICam* NewAtr3swir01310kmdCamera(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
}  // namespace vantrel

namespace vantrel::group19::atr3swir01310kmd {

// The sensor program: 282 writes on pages 0x02 to 0x19; its first twelve (a
// starting frame length of 0x042C lines), its 36th (the black level 0xF0)
// and its last three are known.
inline constexpr RegRow kProgram[] = {
    Sen(0x0206, 0x80), Sen(0x0207, 0x01), Sen(0x0240, 0x02), Sen(0x0254, 0x11), Sen(0x0256, 0x1B), Sen(0x0258, 0x21),
    Sen(0x02D0, 0xF0), Sen(0x02D1, 0x02), Sen(0x02D2, 0xF0), Sen(0x02D3, 0x02), Sen(0x02D4, 0x2C), Sen(0x02D5, 0x04),
    Unknown(23),       Sen(0x07C0, 0xF0), Unknown(243),      Sen(0x1998, 0x0A), Sen(0x19B8, 0x45), Sen(0x19C2, 0x46)};
static_assert(12 + 23 + 1 + 243 + 3 == 282, "the sensor program's 282 writes");

inline constexpr ResolutionRow kResolutions[] = {{1280, 1024, 71, 1, 1}, {640, 512, 135, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3SWIR01310KMD", "atr3swir01310kmd")
    .Usb3(0x1332, 0x1333, u"ATR3SWIR01310KMD(USB2.0)")
    .Flags(kSmallCooledRow | f::kTriggerSingle | f::kVariantAny).Speed(2, 2).Resolutions(kResolutions).Fan(1)
    .PixelSize(5.0f).Mosaic(kMono).Tec(true, 96).TecTarget(50).MaxGain(1500).Exposure(50, 60000000, 10000)
    .Factory(NewAtr3swir01310kmdCamera).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{60, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3SWIR01310KMD's first revision in both of its logic's generations: the USB 3 row on
    // firmware 0x0200 (exposure lines of a 50 MHz count, frames gated by 0x0A00), its USB 2.0
    // twin on 0x0300 (no gate; the board's trigger unit at 0xEC00, software source 5 and
    // pulse 0xEC0A, ticks of 50 MHz). Both: chip 0x990A in 0xFFFF, version byte 56, the firmware
    // word in 0xFEFF, the sensor behind the bridge, 16-bit samples while 0x0200 = 1, the board's
    // crop at 0xA200 (units of 4)/0xA400, frames once 0xEE00 is on, a 68-byte trailer counting
    // 74.25 MHz; cooled as ATR3SWIR01310KMB. The twin's stream halts from legacy step 0 to step 3,
    // inside which the model switches and re-arms its trigger unit (the row's gate shuts at the
    // stream's start instead).
    SonyBoardProfile(0x1332, 0).Chip(simchip::kBoard, 0xFFFF, 0x990A).Versions(56, 0).VersionWord(0xFEFF, 0x0200)
        .Sensor(1280, 1024, true, 12).Trailer(68).Ticks(74250).Crop(0xA200, 0xA400, 4)
        .EighthsCooling(0x1A90, 0x1A91, 0x4000, 0x4600, 0xD200, 0xE000, 0x8200),
    SonyBoardProfile(0x1333, 0).Chip(simchip::kBoard, 0xFFFF, 0x990A).Versions(56, 0).VersionWord(0xFEFF, 0x0300)
        .Sensor(1280, 1024, true, 12).Trailer(68).Ticks(74250).Crop(0xA200, 0xA400, 4).Gate(0)
        .IoUnit(0xEC00, 0, 50000, 0xEE00).PauseHoldsFrames()
        .EighthsCooling(0x1A90, 0x1A91, 0x4000, 0x4600, 0xD200, 0xE000, 0x8200),
};
// clang-format on

}  // namespace vantrel::group19::atr3swir01310kmd
