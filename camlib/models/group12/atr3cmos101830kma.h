// ATR3CMOS101830KMA: the monochrome 11648 x 8742 sensor of 3.76 um pixels,
// cooled, programmed mode by mode from full resolution to 9 x 9 binning,
// with the board's own gamma, sharpening and denoise. Its readout programs
// are known only by their first records, so it runs against the simulator
// only.
#pragma once

#include "models/common/cooled_large_desc.h"
#include "models/common/sensor_11648_programs.h"
#include "models/group12/model_names.h"

namespace vantrel::group12::atr3cmos101830kma {

// The window's rows beyond the height, the columns before its start and
// the mode constants.
inline constexpr cooledlarge::Window kWindow = {
    {20, 10, 10, 10}, {48, 20, 8, 0}, {{51, 61}, {35, 35}, {19, 19}}, {{98, 106}, {96, 106}}};
inline constexpr cooledlarge::Desc kDesc = sensor11648::CameraOf(kWindow, false, cooledlarge::kMonoCaps);

inline constexpr ResolutionRow kResolutions[] = {
    {11648, 8742, 3, 1, 1}, {5824, 4370, 12, 2, 1}, {3872, 2912, 27, 3, 1}, {1280, 970, 191, 9, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS101830KMA", "atr3cmos101830kma")
    .Usb3(0x1507, 0x1508, u"ATR3CMOS101830KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw16 | f::kFan |
           f::kTecOnOff | f::kIsp | f::kTriggerSoftware | f::kTriggerExternal | f::kBlackLevel | f::kDdrAny |
           f::kDdr | f::kRaw8 | f::kHeat | f::kLowNoise)
    .Speed(2, 2).Resolutions(kResolutions).Stills(4).Fan(4).IoLines(4).PixelSize(3.76f).Mosaic(kMono).Tec(true, 160)
    .Heat(4, 4).BlackLevel(1).MaxGain(10000).Exposure(150, 3600000000, 10000).Factory(CooledLargeFactory<kDesc>)
    .SimulatorOnly();
// clang-format on

}  // namespace vantrel::group12::atr3cmos101830kma
