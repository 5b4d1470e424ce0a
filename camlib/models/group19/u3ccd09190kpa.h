// U3CCD09190KPA (u3ccd09190kpa): the 3388 x 2712 Sony CCD, uncooled, on the
// cooled cameras' board; colour, 3.69 um pixels, read whole or binned 2 x 2.
// Its description is read by the uncooled CCD board's camera
// (sonyccd/uncooled_ccd_board.cpp).
#pragma once

#include <cstdint>

#include "models/group19/model_names.h"
#include "models/sonyccd/uncooled_ccd_board.h"

namespace vantrel::group19::u3ccd09190kpa {

inline constexpr ResolutionRow kResolutions[] = {{3388, 2712, 7, 1, 1}, {1694, 1356, 7, 2, 1}};

// The link's set-up: on the USB 3 row one switch whose result is not kept,
// on the USB 2.0 row its clocks.
inline constexpr uint32_t kUsb3Link[] = {0x1200, 1};
inline constexpr uint32_t kUsb2Link[] = {0x1100, 0, 0x0138, 0xA2606, 0x0034, 0x10D01};

// The cooled 3388 sensor's speeds and timing at the uncooled board's clocks
// (the USB 2.0 row's half the USB 3 row's) and gain.
// clang-format off
inline constexpr UncooledCcdBoardDesc kSensor = {
    {{53.846, 26.923}, 0x0105, 0.029, 0xFFFD, 0x814, 484, 3872, 56, 3139, 3388, 2712,
     {{800, 30, 0}, {5500, 3800, 0}, {800, 30, 0}}, 0x362001, 0x1E021B0, 0x3981B1, 0x60001, 0x15CA000,
     {{kUsb3Link, 2}, {kUsb2Link, 6}}, true, {nullptr, 0}, false, 0, 0},
    3184, UncooledCcdStart::kLinkAndTiming, {0, 0}, false, false, false, false, 0};
// clang-format on

// clang-format off
inline constexpr Model kEntry = Model(u"U3CCD09190KPA", "u3ccd09190kpa")
    .Usb3(0x108C, 0x10A0, u"U3CCD09190KPA(USB2.0)")
    .Flags(kUncooledCcdRow).Speed(1, 1).Resolutions(kResolutions).PixelSize(3.69f).PixelFormat(NX_PIXELFORMAT_RAW14)
    .Mosaic(kRGGB).Curve().Colour(kNeutral).MaxGain(4500).Exposure(60, 1000000000, 100000)
    .Factory(UncooledCcdBoardFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{110, kEntry}};

}  // namespace vantrel::group19::u3ccd09190kpa
