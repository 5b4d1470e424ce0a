// ATR3SWIR00330KME: ATR3SWIR00330KMF's camera (atr3swir00330kmf.h) with a
// low-noise mode: the board's switch 0x7D00, and from firmware 0x0308 on
// the sensor read out with the wide samples' set and line while low noise
// is on; its start-up writes the first five rows of the set and ends with
// the black level, its regions' left edges count from column 0, and from
// firmware 0x0307 on the trailer counts the board's 100 MHz. Its sensor
// program is known only in part (never sent): the camera runs against the
// simulator only. Description data only.
#pragma once

#include <iterator>

#include "device/sim_profile.h"
#include "models/group13/atr3swir00330kmf.h"

namespace vantrel::group13::atr3swir00330kme {

inline constexpr swirsony::Board kBoard = [] {
  swirsony::Board b = atr3swir00330kmf::kBoard;
  b.sensor = &swir640::kSensor;
  b.start = swircooled::kStartBeforeBlackLevel;
  b.startRows = static_cast<uint16_t>(std::size(swircooled::kStartBeforeBlackLevel));
  b.startDepthRows = 5;
  b.blackLevelAtStart = true;
  b.lowNoiseSwitch = 0x7D00;
  b.lowNoiseFromVersion = 0x0308;
  b.boardTicksFromVersion = 0x0307;
  return b;
}();

inline constexpr ResolutionRow kResolutions[] = {{640, 512, 258, 1, 1}, {320, 256, 486, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3SWIR00330KME", "atr3swir00330kme")
    .Usb3(0x13BF, 0x13C0, u"ATR3SWIR00330KME(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw12 | f::kFan |
           f::kTecOnOff | f::kTriggerSoftware | f::kTriggerExternal | f::kBlackLevel | f::kDdrAny | f::kDdr |
           f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate | f::kLowNoise)
    .Speed(9, 9).Resolutions(kResolutions).Fan(1).IoLines(4).PixelSize(5.0f).Mosaic(kMono).Regions(8).Tec(true, 96)
    .TecTarget(50).LowNoise().BlackLevel(3).MaxGain(1500).Exposure(15, 60000000, 10000)
    .Factory(SwirSonyFactory<kBoard>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{60, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3SWIR00330KME and ATR3SWIR00330KMF: the cooled board's 640 x 512 sensor of model number 991
    // (chip 0x990A), cooled as ATR3SWIR01310KMB; firmware 0x0308 for the KME, whose trailer counts
    // the board's 100 MHz from 0x0307 on, 0x0305 for the KMF.
    SwirSonyProfile<kEntry, kBoard>()
        .EighthsCooling(0x1A90, 0x1A91, 0x4000, 0x4600, 0xD200, 0xE000, 0x8200),
};
// clang-format on

}  // namespace vantrel::group13::atr3swir00330kme
