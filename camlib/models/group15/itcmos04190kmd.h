// ITCMOS04190KMD: the monochrome 2048 x 2048 sensor of 6.5 um pixels on the
// uncooled board whose converters train at every start and every switch
// between its 11-bit and 12-bit formats (ATR3CMOS04190KMF's camera without
// its cooling): merged HDR formats, low noise, global reset, the sensor's
// temperature through the EEPROM's record. Description data; the camera is
// common/cooled_2048_adc.cpp.
#pragma once

#include "models/common/cooled_2048_adc_desc.h"
#include "models/group15/model_names.h"

namespace vantrel::group15::itcmos04190kmd {

// Uncooled; the stored low-noise setting asks for low noise.
inline constexpr Cooled2048AdcDesc kBoard = {false, true};

inline constexpr ResolutionRow kResolutions[] = {{2048, 2048, 43, 1, 1}, {1024, 1024, 43, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS04190KMD", "itcmos04190kmd")
    .Usb3(0x149F, 0x14A0, u"ITCMOS04190KMD(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kLowNoise | f::kRaw11)
    .Speed(3, 3).Resolutions(kResolutions).IoLines(4).PixelSize(6.5f).Mosaic(kMono).HdrDefaults(2359, 2657, 4000)
    .MaxGain(2100).Exposure(12, 300000000, 10000).Factory(Cooled2048AdcFactory<kBoard>);
// clang-format on

}  // namespace vantrel::group15::itcmos04190kmd
