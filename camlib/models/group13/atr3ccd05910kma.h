// ATR3CCD05910KMA: the monochrome 2688 x 2200 CCD of 4.54 um pixels, cooled,
// read in full and binned by 2, 3 and 4 by a board that times the sensor
// itself (chip 0x695A), every setting a 16-bit board register.
#pragma once

#include "models/group13/model_names.h"
#include "models/sonyccd/ccd_io_board.h"

namespace vantrel::group13::atr3ccd05910kma {

inline constexpr ResolutionRow kResolutions[] = {
    {2688, 2200, 1, 1, 1}, {1344, 1100, 2, 2, 1}, {896, 732, 3, 3, 1}, {672, 550, 4, 4, 1}};

// Binning in 0xEC97 and 0x0A00 by resolution, with the output's size.
inline constexpr CcdIoDesc kDesc = {
    0x695A, 0x0200, {{0, 0, 2688, 2200}, {1, 0, 1344, 1100}, {2, 1, 896, 732}, {3, 2, 672, 550}}, 50};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CCD05910KMA", "atr3ccd05910kma")
    .Usb3(0x13B7, 0x13B8, u"ATR3CCD05910KMA(USB2.0)")
    .Flags(f::kVariant1 | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw16 | f::kFan | f::kTecOnOff |
           f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8)
    .Speed(1, 1).Resolutions(kResolutions).Fan(1).IoLines(4).PixelSize(4.54f).Mosaic(kMono).Tec(true, 60).MaxGain(600)
    .Exposure(20, 3600000000, 2000).Factory(CcdIoFactory<kDesc>);
// clang-format on

}  // namespace vantrel::group13::atr3ccd05910kma
