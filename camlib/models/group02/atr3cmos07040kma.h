// ATR3CMOS07040KMA: the cooled monochrome 3200 x 2200 sensor of chip 0x428A
// (sensor_428a_desc.h) without the board's processor: its description, its
// entry and its simulator profile; the camera is in atr3cmos07040kma.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/common/sensor_428a_desc.h"
#include "models/core/sim_boards.h"
#include "models/group02/model_names.h"

namespace vantrel::atr3cmos07040kma {

inline constexpr BridgedBulkSensor kSensor = sensor428a::OnBoard(false, 0, false);

}  // namespace vantrel::atr3cmos07040kma

namespace vantrel {
ICam* CreateAtr3cmos07040kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
}  // namespace vantrel

// Its entry: the camera runs against the simulator only.
namespace vantrel::group02::atr3cmos07040kma {

inline constexpr ResolutionRow kResolutions[] = {{3200, 2200, 51, 1, 1}, {1600, 1100, 133, 1, 1}};

// clang-format off
inline constexpr Model kEntry =
    Model(u"ATR3CMOS07040KMA", "ATR3CMOS07040KMA").Usb3(0x15CE, 0x15CF, u"ATR3CMOS07040KMA(USB2.0)")
        .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw12 |
               f::kFan | f::kTecOnOff | f::kTriggerSoftware | f::kTriggerSingle | f::kBlackLevel | f::kDdrAny |
               f::kDdr | f::kCg | f::kRaw8 | f::kVariantAny | f::kHeat)
        .Speed(2, 2).Resolutions(kResolutions).Fan(1).PixelSize(4.5f).Mosaic(kMono).Tec(true, 61).Heat(4, 4)
        .ConversionGain(1).BlackLevel(1).MaxGain(25000).Exposure(100, 1000000000, 10000)
        .Factory(CreateAtr3cmos07040kma).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{30, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // The bulk-list board of sony_bulk.cpp; the sensor's shutter behind its bridge, in 0x0440 to 0x0442.
    SimProfile(0x15CE, 0x15CF).Bridge(kBridgePages).SensorShutter(0x0440, 3, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group02::atr3cmos07040kma
