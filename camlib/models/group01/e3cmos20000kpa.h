// E3CMOS20000KPA: the 5440 x 3648 sensor on a 48 MHz clock behind the
// bridge registers, with three readout modes (full, bin 2, bin 3), each with
// its own board crop, a still-resolution switch while streaming, a fan, and
// a stream gate that pauses 10 ms between its two writes.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_5440_gate_board.h"
#include "models/core/sim_boards.h"
#include "models/group01/tables.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::group01::e3cmos20000kpa {

// The first gated board's description with the chip check of its open.
inline constexpr SonySensor kSensor = sensor5440::gateboard::Sensor({0xFFFF, 0x183A, 0, 30, false, 0, false});

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS20000KPA", "e3cmos20000kpa")
    .Usb3(0x114E, 0x114F, u"E3CMOS20000KPA USB2")
    .Flags(kCmos | f::kUsb3 | f::kSt4 | f::kRaw12 | f::kFan | f::kTriggerSoftware | f::kBlackLevel | f::kDdrAny |
           f::kRaw8).Speed(2, 2).Resolutions(kRes5440a).Stills(3).Fan(1).PixelSize(2.4f).Mosaic(kRGGB)
    .Colour(kNeutral).MaxGain(5000).Exposure(264, 1000000000, 10000).Factory(SonyFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{180, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // E3CMOS00390KMB/KPB: the same sensor read at up to its rated 300 frames a second.
    SonyProfile<kSensor, kEntry>()
        .Modes(0x2000, k5440Modes),
};
// clang-format on

}  // namespace vantrel::group01::e3cmos20000kpa
