// E3CMOS06230KMA: the monochrome 3040 x 2048 sensor of 2.4 um pixels with a
// fan, read in full (the sensor windowed by itself) or binned by 2 (the
// board's crop), behind the board's I2C master. The board times lines
// (0x8000) and frames (0x4000/0x5000) and gates its stream at 0x0A00; its
// frames carry the board's tag while the tag byte is on. Description data
// and the entry; the camera is the sensor's fan-cooled board camera
// (models/common/sensor_3040_fan_camera.h).
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_3040_fan_camera.h"
#include "models/core/register_program.h"
#include "models/group14/device_io.h"
#include "models/group14/model_names.h"

namespace vantrel::group14::e3cmos06230kma {

inline constexpr DeviceIo kIo = DeviceIoFor(0x10F6);
// Every readout but the 8-bit whole one counts lines of the 31.126 MHz clock.
inline constexpr sensor3040::FanBoard kBoard = sensor3040::FanBoardOf(kIo.open, sensor3040::kLineClockMHz, false);

inline constexpr ResolutionRow kResolutions[] = {{3040, 2048, 35, 1, 1}, {1520, 1024, 51, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS06230KMA", "e3cmos06230kma")
    .Usb3(kIo.pid[0], kIo.pid[1], u"E3CMOS06230KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kSt4 | f::kRaw14 | f::kFan |
           f::kTriggerSoftware | f::kBlackLevel | f::kDdrAny | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).Fan(1).PixelSize(2.4f).Mosaic(kMono).BlackLevel(1)
    .MaxGain(5000).Exposure(244, 1000000000, 10000).Factory(sensor3040::FanCameraFactory<kBoard>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{40, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // E3CMOS06230KMA: from its description (tag byte 1: a tag before and after each frame); the sensor's
    // shutter in 0x3034 to 0x3036 as the I2C master writes them, not behind the bridge, counted back
    // from the frame's end.
    Fan3040BoardProfile<kEntry, kBoard>().SensorShutter({sensor3040::reg::kShutter, 3, {true, 0}, true}),
};
// clang-format on

}  // namespace vantrel::group14::e3cmos06230kma
