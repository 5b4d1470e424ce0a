// MTR3SWIR00330KMA: the 640 x 512 short-wave-infrared Sony sensor of 5 um
// pixels (model number 991, swir_sony_640.h) on MTR3SWIR01310KMA's later
// board (chip 0x990B, every list as bulk records, the window at 0x0800 to
// 0x0B00, the anti-shutter flag at 0x1F01, the overclock switch at 0x1F02
// for a sensor clock of 123.255 MHz), uncooled, with up to 8 regions whose
// left edges count 13 columns on. Otherwise than that board: no mechanical
// shutter, a trailer counting the sensor's clock, the start-up's first
// writes as one record list, the sensor's model number read on boards
// below version word 0x0F00 other than 0x0100, and trigger 0 re-arming
// the board's trigger enable. Its sensor program is known only in part
// (never sent): the camera runs against the simulator only. Description
// data only.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/mtr3swir00330kma_map.h"
#include "models/group13/model_names.h"
#include "models/group13/mtr3swir01310kma.h"
#include "models/group13/swir_sony_640.h"

namespace vantrel::group13::mtr3swir00330kma {

inline constexpr swirsony::Board kBoard = [] {
  swirsony::Board b = swir640::With640Sensor(mtr3swir01310kma::kBoard, swir640::kSensorLeft13);
  b.io.open.postOpenRegister = 0;  // no shutter to close
  b.shutter = b.shutterFromVersion = 0;
  b.ticksAtSensorClock = true;
  b.startUpAsRecords = true;
  // The resolution's readout list is not checked.
  b.lenientStartUp = true;
  b.flushBelowCheck = false;
  b.checkFromVersion = 0;
  b.checkUntilVersion = kCheckUntilVersion;
  b.checkSkipVersion = kCheckSkipVersion;
  b.enableRestart = true;
  return b;
}();

inline constexpr ResolutionRow kResolutions[] = {{640, 512, 258, 1, 1}, {320, 256, 486, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3SWIR00330KMA", "mtr3swir00330kma")
    .Usb3(0x14E7, 0x14E8, u"MTR3SWIR00330KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kTriggerSoftware |
           f::kTriggerExternal | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny |
           f::kPreciseFrameRate | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(3).PixelSize(5.0f).Mosaic(kMono).Regions(8).BlackLevel(3)
    .MaxGain(1500).Exposure(15, 60000000, 10000).Factory(SwirSonyFactory<kBoard>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{80, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3SWIR00330KMA: the 640 x 512 sensor of model number 991 on that board, without the shutter,
    // its trailer's ticks at the sensor's clock (123.255 MHz while 0x1F02 = 1, else 74.25 MHz).
    SwirSonyProfile<kEntry, kBoard>(),
};
// clang-format on

}  // namespace vantrel::group13::mtr3swir00330kma
