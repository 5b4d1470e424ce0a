// MTR3CMOS05010KMA: the monochrome 2448 x 2048 sensor (chip 0x541A) at
// 74.25 MHz on the I/O-line board with frame memory: full resolution, and a
// 1216 x 1024 mode that bins 2 x 2 in the sensor or skips (skipping by
// default); a line time that follows the bandwidth, a precise frame rate,
// an exposure and gain sequencer and software triggers. Its second program
// is known only by its length and some rows: the camera runs against the
// simulator only. Description data; the camera is
// common/sensor_541a_2448.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/board74.h"
#include "models/boards/board7425.h"
#include "models/common/sensor_541a_2448_desc.h"
#include "models/core/sim_boards.h"
#include "models/group06/model_names.h"

namespace vantrel::group06::mtr3cmos05010kma {

inline constexpr ResolutionRow kResolutions[] = {{2448, 2048, 63, 1, 1}, {1216, 1024, 208, 2, 1}};

inline constexpr RegRow kClocks[] = {
    Sen(0x0214, 0xF0), Sen(0x0215, 0xD2), Sen(0x0216, 0x80), Sen(0x0218, 0x18), Sen(0x0219, 0x03),
    Sen(0x021B, 0x2A), Sen(0x041C, 0x80), Sen(0x041D, 0x05), Sen(0x041E, 0x34), Sen(0x041F, 0x01),
    Sen(0x0420, 0x80), Sen(0x0421, 0x05), Sen(0x0422, 0x34), Sen(0x0423, 0x01), Sen(0x0424, 0x80),
    Sen(0x0425, 0x14), Sen(0x0426, 0xB0), Sen(0x0427, 0x90), Pause(10),
};
// 126 sensor records; the 119 between these are not known here.
inline constexpr RegRow kSetUp[] = {
    Sen(0x0204, 0xA8), Sen(0x0205, 0x02), Sen(0x0433, 0x50), Sen(0x0735, 0x00),
    Unknown(119),      Sen(0x1B28, 0x00), Sen(0x1B29, 0x00), Sen(0x1C34, 0x0A),
};
inline constexpr RegRow kOutputs[] = {
    Sen(0x02DC, 0x00), Sen(0x0400, 0x15), Sen(0x0404, 0x02), Sen(0x042B, 0x06), Sen(0x043C, 0x19),
    Sen(0x043D, 0x00), Sen(0x0600, 0x00), Sen(0x0630, 0x01), Sen(0x063C, 0xC0), Sen(0x0644, 0x01),
    Sen(0x0702, 0x08), Sen(0x07B4, 0x10), Sen(0x07B5, 0x00), Sen(0x0B04, 0x00),
};

inline constexpr Sensor541a2448Desc kCamera = {{Rows(kClocks), Rows(kSetUp), Rows(kOutputs)}};

// clang-format off
inline constexpr Model kEntry =
    Model(u"MTR3CMOS05010KMA", "mtr3cmos05010kma").Usb3(0x14B2, 0x14B3, u"MTR3CMOS05010KMA(USB2.0)")
        .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kBinSkip | f::kUsb3 | f::kTemperature | f::kRaw12 |
               f::kTriggerSoftware | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
               f::kLensPorts)
        .Speed(9, 9).Resolutions(kResolutions).Stills(2).PixelSize(2.74f).Skipping()
        .Mosaic(kMono).MaxGain(5000).Exposure(12, 15000000, 2000)
        .Factory(Sensor541a2448Factory<kCamera>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{90, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS05010KMA: chip 0x541A in board register 0xFF00, a 2448 x 2048 sensor behind the bridge (1216 x
    // 1024 binned or skipped), bulk records to the board, crop at 0x0800 (units of 4)/0x0900, 68-byte
    // trailer; I/O ticks at 50 MHz.
    SonyBoardProfile(0x14B2, 0x14B3).Chip(simchip::kBoard, 0xFF00, 0x541A).Sensor(2448, 2048, true, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(vantrel::board7425::kClockMHz))
        .SensorShutter(vantrel::board74::sensor::kSimShutter),
};
// clang-format on

}  // namespace vantrel::group06::mtr3cmos05010kma
