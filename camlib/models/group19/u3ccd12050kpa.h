// U3CCD12050KPA (u3ccd12050kpa): the 4248 x 2836 Sony CCD, uncooled, on the
// cooled cameras' board; colour, 3.1 um pixels, read whole or binned 2 x 2.
// Its description is read by the uncooled CCD board's camera
// (sonyccd/uncooled_ccd_board.cpp).
#pragma once

#include <cstdint>

#include "models/group19/model_names.h"
#include "models/sonyccd/uncooled_ccd_board.h"

namespace vantrel::group19::u3ccd12050kpa {

inline constexpr ResolutionRow kResolutions[] = {{4248, 2836, 4, 1, 1}, {2124, 1418, 4, 2, 1}};

// The link's set-up: on the USB 3 row one switch whose result is not kept,
// on the USB 2.0 row its clocks.
inline constexpr uint32_t kUsb3Link[] = {0x1200, 1};
inline constexpr uint32_t kUsb2Link[] = {0x1100, 0, 0x0138, 0xA2808, 0x0034, 0x11004};

// The cooled 4248 sensor's speeds and timing at the uncooled board's clocks
// (the USB 2.0 row's half the USB 3 row's) and gain.
// clang-format off
inline constexpr UncooledCcdBoardDesc kSensor = {
    {{53.846, 26.923}, 0x0105, 0.029, 0xFFFC, 0x834, 452, 4702, 76, 3144, 4248, 2836,
     {{800, 30, 0}, {6000, 4800, 0}, {400, 0, 0}}, 0x320000, 0x1E0218F, 0x356190, 0x86001, 0x1700000,
     {{kUsb3Link, 2}, {kUsb2Link, 6}}, true, {nullptr, 0}, false, 0, 0},
    3184, UncooledCcdStart::kLinkAndTiming, {0, 0}, false, false, false, false, 0};
// clang-format on

// clang-format off
inline constexpr Model kEntry = Model(u"U3CCD12050KPA", "u3ccd12050kpa")
    .Usb3(0x1090, 0x10A4, u"U3CCD12050KPA(USB2.0)")
    .Flags(kUncooledCcdRow).Speed(1, 1).Resolutions(kResolutions).PixelSize(3.1f).PixelFormat(NX_PIXELFORMAT_RAW14)
    .Mosaic(kBGGR).Curve().Colour(kNeutral).MaxGain(4500).Exposure(60, 1000000000, 100000)
    .Factory(UncooledCcdBoardFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{120, kEntry}};

}  // namespace vantrel::group19::u3ccd12050kpa
