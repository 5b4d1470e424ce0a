// ATR3SWIR01310KMB: the cooled 1280 x 1024 short-wave-infrared Sony sensor of
// 5 um pixels (model number 990) behind the cooled board's bridge (chip
// 0x990A), with up to 8 regions, an overclocked sensor clock of 115.0875 MHz
// and a 4-entry sequencer. What it does otherwise than the 2048 x 1536
// sensor on that board, as a description of the camera of both
// (swir_sony_io_sensor.cpp). Its sensor program is known only by its first and
// last four pairs (never sent): the camera runs against the simulator only.
// Description data only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/swir_sony_cooled.h"
#include "models/group13/model_names.h"

namespace vantrel::group13::atr3swir01310kmb {

// The sensor program: 282 pairs on pages 0x02 to 0x19.
inline constexpr RegRow kProgram[] = {Sen(0x0206, 0x80), Sen(0x0207, 0x01), Sen(0x0240, 0x02),
                                      Sen(0x0254, 0x11), Unknown(274),      Sen(0x198B, 0x01),
                                      Sen(0x1998, 0x0A), Sen(0x19B8, 0x45), Sen(0x19C2, 0x46)};

inline constexpr swirsony::Board kBoard = [] {
  return swircooled::OnCooledBoard(
      swircooled::With1280Sensor(swirsony::kCooledBoard, kProgram, static_cast<uint16_t>(std::size(kProgram))));
}();

inline constexpr ResolutionRow kResolutions[] = {{1280, 1024, 134, 1, 1}, {640, 512, 257, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3SWIR01310KMB", "atr3swir01310kmb")
    .Usb3(0x13F8, 0x13F9, u"ATR3SWIR01310KMB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw12 | f::kFan |
           f::kTecOnOff | f::kTriggerSoftware | f::kTriggerExternal | f::kBlackLevel | f::kDdrAny | f::kDdr |
           f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kResolutions).Fan(1).IoLines(4).PixelSize(5.0f).Mosaic(kMono).Regions(8).Tec(true, 15)
    .TecTarget(150).BlackLevel(3).MaxGain(1500).Exposure(15, 60000000, 10000)
    .Factory(SwirSonyFactory<kBoard>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{30, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3SWIR01310KMB: the cooled board's 1280 x 1024 sensor of model number 990 (chip 0x990A),
    // its sensor clock and the trailer's ticks at 115.0875 MHz while 0x7C00 = 1, else 74.25 MHz.
    // The thermal model: the TEC powered by 0x4000, its target in 0x4600, the fan run by 0xD200 and
    // stopped by 0xE000, the drive in 0x8200, the sensor's eighths of a degree in 0x1A90/0x1A91.
    SwirSonyProfile<kEntry, kBoard>()
        .EighthsCooling(0x1A90, 0x1A91, 0x4000, 0x4600, 0xD200, 0xE000, 0x8200),
};
// clang-format on

}  // namespace vantrel::group13::atr3swir01310kmb
