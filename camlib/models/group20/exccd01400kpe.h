// EXCCD01400KPE (exccd01400kpe): the colour camera of the 12 fps 1360 x
// 1024 CCD on USB 2.0, 4.65 um pixels, its front end in the setup-field
// form; its start-up table is EXCCD01400KMD's but for register 0x65. Its
// start-up program is known only in part, so it runs against the
// simulator; its tone curve (kToneCurveBKnown) is known only in part too
// and is not installed.
#pragma once

#include "models/group20/ccd_frame_split.h"
#include "models/group20/ccd_tone_curve_b.h"
#include "models/group20/model_names.h"

namespace vantrel::group20::exccd01400kpe {

inline constexpr AfeReplacement kRows[] = {{0x65, 0x13C0FC}};
inline constexpr CcdSensor kSensor = [] {
  CcdSensor s = Ccd1360At12Split(CcdAfeForm::kStandard);
  s.afeRows.rows = kRows;
  s.afeRows.count = 1;
  return s;
}();

inline constexpr ColourData kColour = {
    {337, 221, 311}, {1.61359, -0.576641, -0.0369465, -0.246383, 1.64853, -0.402151, 0.0333748, -0.752198, 1.71882}};

// clang-format off
inline constexpr Model kEntry = Model(u"EXCCD01400KPE", "exccd01400kpe")
    .Usb(0x9146)
    .Flags(f::kVariant1 | f::kTec | f::kRaw8).Speed(1, 1).Resolutions(kRes1360x1024At12).PixelSize(4.65f).Mosaic(kRGGB)
    .Curve().Colour(kColour).MaxGain(500).Exposure(127, 240000000, 110000).Factory(CcdFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{590, kEntry}};

}  // namespace vantrel::group20::exccd01400kpe
