// ATR3CCD09190KPA (atr3ccd09190kpa): the 3388 x 2712 cooled Sony CCD with four
// I/O lines; colour, 3.69 um pixels, read whole or binned 2 x 2. Its
// description is read by the cooled CCD board's camera
// (sonyccd/cooled_ccd_board.cpp).
#pragma once

#include <cstdint>

#include "models/group18/model_names.h"
#include "models/sonyccd/cooled_ccd_board.h"

namespace vantrel::group18::atr3ccd09190kpa {

// The link's set-up: on the USB 3 row one switch whose result is not kept,
// on the USB 2.0 row its clocks.
inline constexpr uint32_t kUsb3Link[] = {0x1200, 1};
inline constexpr uint32_t kUsb2Link[] = {0x0138, 0xA2904, 0x0034, 0x11502, 0x1100, 0};

// clang-format off
inline constexpr CooledCcdBoardDesc kSensor = {
    {54.545, 27.273}, 0x0105, 0.0306, 0xFFFD, 0x814, 484, 3872, 56, 3139, 3388, 2712,
    {{800, 30, 0}, {5500, 3800, 0}, {800, 30, 0}}, 0x362001, 0x1E021B0, 0x3981B1, 0x60001, 0x15CA000,
    {{kUsb3Link, 2}, {kUsb2Link, 6}}, true, {nullptr, 0}, false, 600, 0};
// clang-format on

inline constexpr ResolutionRow kResolutions[] = {{3388, 2712, 7, 1, 1}, {1694, 1356, 7, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CCD09190KPA", "atr3ccd09190kpa")
    .Usb3(0x101D, 0x1031, u"ATR3CCD09190KPA(USB2.0)")
    .Flags(kCcdRow).Speed(1, 1).Resolutions(kResolutions).Fan(4).IoLines(4).PixelSize(3.69f)
    .PixelFormat(NX_PIXELFORMAT_RAW14).Mosaic(kRGGB).Curve().Tec(true, 106).Colour(kNeutral).MaxGain(4300)
    .Exposure(60, 3600000000, 100000).Factory(CooledCcdBoardFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{50, kEntry}};

}  // namespace vantrel::group18::atr3ccd09190kpa
