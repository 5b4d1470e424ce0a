// ATR3CMOS04190KMF: the monochrome 2048 x 2048 sensor of 6.5 um pixels whose
// converters the board trains at every start and every switch between its
// 11-bit and 12-bit formats, cooled, with merged HDR formats. Description
// data; the camera is common/cooled_2048_adc.cpp.
#pragma once

#include "models/common/cooled_2048_adc_desc.h"
#include "models/group13/model_names.h"

namespace vantrel::group13::atr3cmos04190kmf {

// The cooled board; high full well asks for low noise.
inline constexpr Cooled2048AdcDesc kBoard = {true, false};

inline constexpr ResolutionRow kResolutions[] = {{2048, 2048, 43, 1, 1}, {1024, 1024, 43, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS04190KMF", "atr3cmos04190kmf")
    .Usb3(0x14A5, 0x14A6, u"ATR3CMOS04190KMF(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw12 | f::kFan |
           f::kTecOnOff | f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 |
           f::kHeat | f::kLowNoise | f::kRaw11)
    .Speed(3, 3).Resolutions(kResolutions).Fan(4).IoLines(4).PixelSize(6.5f).Mosaic(kMono).Tec(true, 60).Heat(4, 4)
    .HdrDefaults(2359, 2657, 4000).MaxGain(2100).Exposure(12, 300000000, 10000).HighBitDevice()
    .Factory(Cooled2048AdcFactory<kBoard>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{20, kEntry}};

}  // namespace vantrel::group13::atr3cmos04190kmf
