// ATR3SWIR00330KMF: the cooled 640 x 512 short-wave-infrared Sony sensor of
// 5 um pixels (model number 991, swir_sony_640.h) on the cooled board
// (swir_sony_cooled.h), with up to 8 regions whose left edges count 13
// columns on, an overclocked sensor clock of 115.0875 MHz, which the
// trailer's ticks count, and a 4-entry sequencer. Its TEC switch reports
// its first failing write, and a failing re-arm (trigger 0) still starts
// the stream again. Its sensor program is known only in part (never sent):
// the camera runs against the simulator only. Description data only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/swir_sony_cooled.h"
#include "models/group13/model_names.h"
#include "models/group13/swir_sony_640.h"

namespace vantrel::group13::atr3swir00330kmf {

inline constexpr swirsony::Board kBoard = [] {
  swirsony::Board b = swircooled::OnCooledBoard(swir640::With640Sensor(swirsony::kCooledBoard, swir640::kSensorLeft13));
  // The start-up's single writes and black level are not checked.
  b.lenientStartUp = true;
  b.tecReportsFailures = true;
  b.restartResumes = true;
  return b;
}();

inline constexpr ResolutionRow kResolutions[] = {{640, 512, 258, 1, 1}, {320, 256, 486, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3SWIR00330KMF", "atr3swir00330kmf")
    .Usb3(0x144B, 0x144C, u"ATR3SWIR00330KMF(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw12 | f::kFan |
           f::kTecOnOff | f::kTriggerSoftware | f::kTriggerExternal | f::kBlackLevel | f::kDdrAny | f::kDdr |
           f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kResolutions).Fan(1).IoLines(4).PixelSize(5.0f).Mosaic(kMono).Regions(8).Tec(true, 15)
    .TecTarget(50).BlackLevel(3).MaxGain(1500).Exposure(15, 60000000, 10000)
    .Factory(SwirSonyFactory<kBoard>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{70, kEntry}};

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

}  // namespace vantrel::group13::atr3swir00330kmf
