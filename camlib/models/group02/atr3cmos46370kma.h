// ATR3CMOS46370KMA: the cooled monochrome 8256 x 5616 camera of the
// bulk-list board (atr3cmos46370kma.cpp). Its entry: the camera runs
// against the simulator only.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/group02/model_names.h"

namespace vantrel {
ICam* CreateAtr3cmos46370kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
}  // namespace vantrel

namespace vantrel::group02::atr3cmos46370kma {

inline constexpr ResolutionRow kResolutions[] = {{8256, 5616, 9, 1, 1},
                                                 {4128, 2808, 32, 2, 1},
                                                 {4096, 2160, 40, 2, 1},
                                                 {2048, 1080, 60, 4, 1},
                                                 {1360, 720, 95, 6, 1}};

// clang-format off
inline constexpr Model kEntry =
    Model(u"ATR3CMOS46370KMA", "ATR3CMOS46370KMA").Usb3(0x12A9, 0x12AA, u"ATR3CMOS46370KMA(USB2.0)")
        .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw12 |
               f::kFan | f::kTecOnOff | f::kTriggerSoftware | f::kTriggerSingle | f::kBlackLevel | f::kDdrAny |
               f::kDdr | f::kCg | f::kRaw8 | f::kHeat)
        .Speed(2, 2).Resolutions(kResolutions).Fan(1).PixelSize(2.315f).Mosaic(kMono).Tec(true, 61).Heat(4, 4)
        .BlackLevel(1).MaxGain(16000).Exposure(100, 1000000000, 10000)
        .Factory(CreateAtr3cmos46370kma).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{20, kEntry}};

}  // namespace vantrel::group02::atr3cmos46370kma
