// ITCMOS08110KMB: the monochrome 2848 x 2848 sensor of 2.74 um pixels, read in
// full and binned or skipped by 2, on the later I/O-line board with frame
// memory: ITCMOS08110KMA's camera on bulk records. Table B of its start-up is
// known only by its ends: the camera runs against the simulator only.
#pragma once

#include "models/common/sensor_2848_desc.h"
#include "models/group11/model_names.h"

namespace vantrel::group11::itcmos08110kmb {

inline constexpr Sensor2848Desc kSensor = {sensor2848::Board(true), true};

inline constexpr ResolutionRow kResolutions[] = {{2848, 2848, 45, 1, 1}, {1408, 1408, 180, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS08110KMB", "itcmos08110kmb")
    .Usb3(0x149D, 0x149E, u"ITCMOS08110KMB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kBinSkip | f::kUsb3 | f::kTemperature | f::kRaw12 |
           f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny |
           f::kPreciseFrameRate | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Stills(2).IoLines(4).PixelSize(2.74f).Mosaic(kMono).Skipping().MaxGain(5000)
    .Exposure(30, 15000000, 2000).Factory(Sensor2848Factory<kSensor>).SimulatorOnly();
// clang-format on

}  // namespace vantrel::group11::itcmos08110kmb
