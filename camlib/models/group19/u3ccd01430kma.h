// U3CCD01430KMA (u3ccd01430kma): the 1376 x 1040 Sony CCD, uncooled, on the
// cooled cameras' board; monochrome, 6.45 um pixels, read whole at up to three
// speeds. Its description is read by the uncooled CCD board's camera
// (sonyccd/uncooled_ccd_board.cpp).
#pragma once

#include "models/group19/model_names.h"
#include "models/sonyccd/uncooled_ccd_board.h"

namespace vantrel::group19::u3ccd01430kma {

// The 1376 sensor's start: its answer picks the clock word (0xA3B11, or
// 0xA3614 for the second answer), the monochrome front end takes 0x0104 =
// 4, and the sensor runs 800 ms before it stops; a failed trigger of that
// run does not end the start. The clock is the same on both links.
// clang-format off
inline constexpr UncooledCcdBoardDesc kSensor = {
    {{53.846, 53.846}, 0x0105, 0.022, 0xFFF9, 0x825, 454, 1830, 140, 1200, 1376, 1040,
     {{2070, 701, 0}, {4500, 3000, 2600}, {2650, 1900, 1150}}, 0x31A029, 0x1A02164, 0x356190, 0, 0,
     {{nullptr, 0}, {nullptr, 0}}, false, {nullptr, 0}, false, 800, 10},
    2000, UncooledCcdStart::kClockWord, {0xA3B11, 0xA3614}, true, false, true, true, 0x1A12000};
// clang-format on

// clang-format off
inline constexpr Model kEntry = Model(u"U3CCD01430KMA", "u3ccd01430kma")
    .Usb3(0x1083, 0x1097, u"U3CCD01430KMA(USB2.0)")
    .Flags(kUncooledCcdRow | f::kMono).Speed(2, 2).Resolutions(kRes1376x1040).PixelSize(6.45f)
    .PixelFormat(NX_PIXELFORMAT_RAW14).Mosaic(kMono).MaxGain(4700).Exposure(60, 1000000000, 10000)
    .Factory(UncooledCcdBoardFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{90, kEntry}};

}  // namespace vantrel::group19::u3ccd01430kma
