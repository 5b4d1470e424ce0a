// ATR3CCD01400KMA's catalogue entry; its description is
// common/atr3ccd01400kma_desc.h.
#pragma once

#include "models/common/atr3ccd01400kma_desc.h"
#include "models/group20/model_names.h"

namespace vantrel::group20::atr3ccd01400kma {

using namespace atr3ccd01400kma_desc;

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CCD01400KMA", "atr3ccd01400kma")
    .Usb3(0x101A, 0x102E, u"ATR3CCD01400KMA(USB2.0)")
    .Flags(f::kVariant1 | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw14 | f::kFan | f::kTecOnOff
        | f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kRaw8).Speed(1, 1).Resolutions(kRes1360x1024At15)
    .Fan(4).IoLines(4).PixelSize(6.45f).PixelFormat(3).Mosaic(kMono).Tec(true, 106).MaxGain(4700)
    .Exposure(60, 3600000000u, 100000).Factory(UncooledCcdBoardFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{500, kEntry}};

}  // namespace vantrel::group20::atr3ccd01400kma
