// ITCMOS12300KMA: the monochrome 4096 x 3000 sensor of chip 0x304B on its
// first board (common/sensor_304b_desc.h): its entry and its simulator
// profile; the camera is the sensor's (common/sensor_304b.cpp).
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_304b_desc.h"
#include "models/core/sim_boards.h"
#include "models/group01/tables.h"

namespace vantrel::group01::itcmos12300kma {

// clang-format off
inline constexpr Model kEntry =
    Model(u"ITCMOS12300KMA", "itcmos12300kma").Usb3(0x1522, 0x1523, u"ITCMOS12300KMA USB2")
        .Flags(kCmos | f::kRoiHardware | f::kMono | f::kUsb3 | kTemperature | f::kRaw12 | f::kTriggerSoftware |
               f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
               f::kLensPorts | f::kRaw12Pack).Speed(9, 9).Resolutions(kRes4096).Stills(3).IoLines(4)
        .PixelSize(3.45f).Mosaic(kMono).MaxGain(5000).Exposure(20, 15000000, 10000)
        .Factory(Sensor304bFactory<sensor304b::kFirstBoard>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{460, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // The sensor's first board; its shutter (0x028D, 24 bits) counted back from the frame's end.
    Board304bProfile(0x1522, 0x1523, true).SensorShutter(sensor304b::reg::kShutter, 3, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group01::itcmos12300kma
