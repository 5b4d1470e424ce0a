// ATR3CCD01430KPA (atr3ccd01430kpa): the 1376 x 1040 cooled Sony CCD with four
// I/O lines; colour, 6.45 um pixels, read whole or binned 2 x 2, at up to
// three speeds. Its description is read by the cooled CCD board's camera
// (sonyccd/cooled_ccd_board.cpp).
#pragma once

#include <cstdint>

#include "models/group18/model_names.h"
#include "models/sonyccd/cooled_ccd_board.h"

namespace vantrel::group18::atr3ccd01430kpa {

// The link's set-up: the USB 3 row's clocks, the USB 2.0 row's; then the
// front end's two words before the reset.
inline constexpr uint32_t kUsb3Link[] = {0x1100, 1, 0x0138, 0xA3F1D, 0x0034, 0x11C04};
inline constexpr uint32_t kUsb2Link[] = {0x1100, 0, 0x0138, 0xA3310, 0x0034, 0x11701};
inline constexpr uint32_t kFrontEnd[] = {0x0036, 0x6666666, 0x0037, 0x6666666};

// clang-format off
inline constexpr CooledCcdBoardDesc kSensor = {
    {55.556, 45.455}, 0x0005, 0.022, 0xFFF9, 0x825, 453, 1829, 140, 1181, 1376, 1040,
    {{2070, 700, 0}, {6000, 3400, 1800}, {2070, 800, 0}}, 0x320001, 0x1E0218F, 0x35E190, 0x108000, 0x938000,
    {{kUsb3Link, 6}, {kUsb2Link, 6}}, false, {kFrontEnd, 4}, true, 300, 10};
// clang-format on

inline constexpr ResolutionRow kResolutions[] = {{1376, 1040, 25, 1, 1}, {688, 520, 25, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CCD01430KPA", "atr3ccd01430kpa")
    .Usb3(0x11D4, 0x11D5, u"ATR3CCD01430KPA(USB2.0)")
    .Flags(kCcdRow).Speed(2, 2).Resolutions(kResolutions).Fan(4).IoLines(4).PixelSize(6.45f)
    .PixelFormat(NX_PIXELFORMAT_RAW14).Mosaic(kRGGB).Curve().Tec(true, 106).Colour(kNeutral).MaxGain(4700)
    .Exposure(60, 3600000000, 100000).Factory(CooledCcdBoardFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{40, kEntry}};

}  // namespace vantrel::group18::atr3ccd01430kpa
