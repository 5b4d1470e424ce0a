// E3CMOS19850KPA: the colour 5440 x 3648 sensor of 2.4 um pixels with a fan,
// read in full and binned by 2 and 3, on the first board that gates its
// stream at 0x0A00 (models/common/sensor_5440_gate_board.h): the board crops
// each readout by itself, so the camera takes no region. Its open checks
// chip 0x183A as the group's open row says. Description data and the entry.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_5440_gate_board.h"
#include "models/core/sim_boards.h"
#include "models/group14/model_names.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::group14::e3cmos19850kpa {

inline constexpr DeviceIo kIo = DeviceIoFor(0x1112);
static_assert(FamilyReads(kIo), "the family camera reads the 4 bytes after each frame");

inline constexpr ResolutionRow kResolutions[] = {
    {5440, 3648, 18, 1, 1}, {2736, 1824, 26, 2, 1}, {1824, 1216, 26, 3, 1}};
inline constexpr SonySensor kSensor = OnDeviceIo(sensor5440::gateboard::Sensor(kIo.open), kIo);

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS19850KPA", "e3cmos19850kpa")
    .Usb3(kIo.pid[0], kIo.pid[1], u"E3CMOS19850KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kUsb3 | f::kSt4 | f::kRaw12 | f::kFan | f::kTriggerSoftware | f::kBlackLevel |
           f::kDdrAny | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).Stills(3).Fan(1).PixelSize(2.4f).Mosaic(kRGGB).Colour(kNeutral)
    .MaxGain(5000).Exposure(264, 1000000000, 10000).Factory(SonyFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{180, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // E3CMOS19850KPA: E3CMOS20000KPA's gated board, its chip in 0xFFFF.
    SonyProfile<kSensor, kEntry>()
        .Modes(0x2000, k5440Modes),
};
// clang-format on

}  // namespace vantrel::group14::e3cmos19850kpa
