// U3CCD01430KPA (u3ccd01430kpa): the 1376 x 1040 Sony CCD, uncooled, on the
// cooled cameras' board; colour, 6.45 um pixels, read whole at up to three
// speeds. The monochrome camera's description but for its start. Read by
// the uncooled CCD board's camera (sonyccd/uncooled_ccd_board.cpp).
#pragma once

#include "models/group19/model_names.h"
#include "models/group19/u3ccd01430kma.h"
#include "models/sonyccd/uncooled_ccd_board.h"

namespace vantrel::group19::u3ccd01430kpa {

// The monochrome camera's sensor without its front-end word; a failed
// trigger of the start's run ends the start.
constexpr UncooledCcdBoardDesc ColourSensor() {
  UncooledCcdBoardDesc d = u3ccd01430kma::kSensor;
  d.frontEnd = false;
  d.runChecked = true;
  return d;
}
inline constexpr UncooledCcdBoardDesc kSensor = ColourSensor();

// clang-format off
inline constexpr Model kEntry = Model(u"U3CCD01430KPA", "u3ccd01430kpa")
    .Usb3(0x1082, 0x1096, u"U3CCD01430KPA(USB2.0)")
    .Flags(kUncooledCcdRow).Speed(2, 2).Resolutions(kRes1376x1040).PixelSize(6.45f).PixelFormat(NX_PIXELFORMAT_RAW14)
    .Mosaic(kRGGB).Curve().Colour(kNeutral).MaxGain(4700).Exposure(60, 1000000000, 10000)
    .Factory(UncooledCcdBoardFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{100, kEntry}};

}  // namespace vantrel::group19::u3ccd01430kpa
