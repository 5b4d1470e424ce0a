// GPCMOS06300KPA (gpcmos06300kpa): the 3040 x 2048 Sony CMOS sensor with a
// guide port; colour, 2.4 um pixels, a fan. Read in full (the sensor
// windowed by itself) or binned by 2 (the board's crop) behind the board's
// I2C master, on the sensor's fan-cooled board
// (models/common/sensor_3040_fan_camera.h): its open reads the board's tag
// byte only once the chip answered, its whole readout at 14 bits counts
// lines of 30.968 MHz and its tuning pauses after its first part.
// Description data and the entry.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_3040_fan_camera.h"
#include "models/group20/model_names.h"

namespace vantrel::group20::gpcmos06300kpa {

// Chip 0x230B in board register 0xFFFF, read at once and 30 ms after each
// miss for 2 s; the tag byte asked for once it answered.
inline constexpr BoardChipCheck kOpen = [] {
  BoardChipCheck c;
  c.reg = 0xFFFF;
  c.id = 0x230B;
  c.sleepAfterMissMs = 30;
  c.timeoutMs = 2000;
  c.askBoardVersion = true;
  c.boardVersionAfter = true;
  return c;
}();
constexpr double kFullHighClockMHz = 30.968;
inline constexpr sensor3040::FanBoard kBoard = sensor3040::FanBoardOf(kOpen, kFullHighClockMHz, true);

inline constexpr ResolutionRow kResolutions[] = {{3040, 2048, 35, 1, 1}, {1520, 1024, 51, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"GPCMOS06300KPA", "gpcmos06300kpa")
    .Usb3(0x100B, 0x1010, u"GPCMOS06300KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kSt4 | f::kRaw14 | f::kFan | f::kTriggerSoftware
        | f::kBlackLevel | f::kDdrAny | f::kRaw8).Speed(2, 2).Resolutions(kResolutions).Fan(1).PixelSize(2.4f)
    .Mosaic(kRGGB).Colour(kNeutral).MaxGain(5000).Exposure(244, 1000000000, 10000)
    .Factory(sensor3040::FanCameraFactory<kBoard>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{150, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // Group 20's Sony CMOS guide cameras; the sensor's shutter in 0x3034 to 0x3036 as the I2C master
    // writes them, not behind the bridge, counted back from the frame's end.
    Fan3040BoardProfile<kEntry, kBoard>().SensorShutter({sensor3040::reg::kShutter, 3, {true, 0}, true}),
};
// clang-format on

}  // namespace vantrel::group20::gpcmos06300kpa
