// ATR3CMOS45920KMB: the monochrome cooled camera of the 8176 x 5616 sensor
// of chip 0x492A (the board's version byte read at open) in its eight
// readout modes, on the board that takes every list as bulk records mixing
// sensor and board registers: a TEC with fan, the sensor's thermometer,
// its low-noise readout, the conversion gain in every mode, an exposure and
// gain sequencer and the I/O block's triggers. Its start's analogue list
// and full modes' lists are known only in part: the camera runs against
// the simulator only. Description data; the camera is
// common/sensor_492a.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_492a_desc.h"
#include "models/core/sim_boards.h"
#include "models/group06/model_names.h"

namespace vantrel::group06::atr3cmos45920kmb {

inline constexpr Sensor492aDesc kCamera = {true, true, true, true, true, false};

inline constexpr ResolutionRow kResolutions[] = {{8176, 5616, 8, 1, 1},  {4080, 2808, 30, 1, 1}, {7408, 5556, 9, 1, 1},
                                                 {3696, 2778, 36, 1, 1}, {8176, 4320, 10, 1, 1}, {4096, 2160, 34, 1, 1},
                                                 {2048, 1080, 64, 2, 1}, {1360, 720, 97, 3, 1}};

// clang-format off
inline constexpr Model kEntry =
    Model(u"ATR3CMOS45920KMB", "atr3cmos45920kmb").Usb3(0x13FC, 0x13FD, u"ATR3CMOS45920KMB(USB2.0)")
        .Flags(kIoLineBoard | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw12 | f::kFan | f::kTecOnOff |
               f::kBlackLevel | f::kCg | f::kLowNoise)
        .Speed(2, 2).Resolutions(kResolutions).Stills(8).Fan(1).IoLines(4).PixelSize(4.63f).Mosaic(kMono)
        .LowNoise().ConversionGain(1).BlackLevel(1).Tec(true, 16).TecTarget(200)
        .MaxGain(5000).Exposure(100, 60000000, 10000)
        .Factory(Sensor492aFactory<kCamera>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{130, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS45920KMB: chip 0x492A in board register 0xFF00 and the version byte 56, the bulk-list
    // board of sony_bulk.cpp with an I/O unit ticking at 50 MHz; no frames before 0xEE00 = 1.
    SimProfile(0x13FC, 0x13FD).Chip(simchip::kBoard, 0xFF00, 0x492A).Versions(56, 0x0100)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Cooled(Cooling::kBoard).SensorShutter(0x302C, 2, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group06::atr3cmos45920kmb
