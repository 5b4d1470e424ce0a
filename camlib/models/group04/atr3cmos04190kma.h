// The cooled monochrome 2048 x 2048 camera's catalogue entry; its
// description is common/atr3cmos04190kma_desc.h, the camera the generic one
// with the sensor of common/atr3cmos04190_sensor.h (atr3cmos04190kma.cpp).
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "device/catalogue.h"
#include "device/sim_profile.h"
#include "models/common/atr3cmos04190kma_desc.h"
#include "models/core/sim_boards.h"
#include "models/group04/model_names.h"

namespace vantrel {

ICam* NewAtr3cmos04190kmaCamera(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

namespace group04::atr3cmos04190kma {

inline constexpr ResolutionRow kResolutions[] = {{2048, 2048, 22, 1, 1}, {1024, 1024, 22, 2, 1}};

inline constexpr Model kEntry =
    Model(u"ATR3CMOS04190KMA", "atr3cmos04190kma")
        .Usb3(0x15E5, 0x15E6, u"ATR3CMOS04190KMA(USB2.0)")
        .Flags(kCooledBoard | f::kRaw16 | f::kTriggerExternal | f::kCg | f::kCgHdr | f::kHeat)
        .Speed(3, 3)
        .Resolutions(kResolutions)
        .Fan(4)
        .IoLines(4)
        .PixelSize(11.0f)
        .Mosaic(kMono)
        .Tec(true, 140)
        .HdrDefaults(4086, 146, 3900)
        .Heat(4, 4)
        .MaxGain(800)
        .Exposure(12, 3600000000, 10000)
        .Factory(NewAtr3cmos04190kmaCamera);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{80, kEntry}};

}  // namespace group04::atr3cmos04190kma
}  // namespace vantrel

namespace vantrel::group04::atr3cmos04190kma {

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS04190KMA: chip 0x1200 in board register 0xFF00, register pairs to the
    // board, the crop at 0x0800/0x0900 whose rows the board bins 2 x 2 at resolution 1 (0x0D00 = 1),
    // the link to the sensor trained through 0x1F02/0x1F01; I/O ticks at 25 MHz.
    SonyBoardProfile(0x15E5, 0x15E6).Chip(simchip::kBoard, 0xFF00, 0x1200).Sensor(2048, 2048, true, 16).Trailer(68)
        .Crop(0x0800, 0x0900, 1).RowsBinnedByMode(0x0D00, kBinnedAtMode1).LinkTraining(0x1F02, 0x1F01)
        .IoUnit(0xEC00, kStrobeOutput, 25000, 0xEE00).Gate(0)
        .Cooled(Cooling::kIoBoard),
};
// clang-format on

}  // namespace vantrel::group04::atr3cmos04190kma
