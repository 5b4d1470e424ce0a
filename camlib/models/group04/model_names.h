// The names a model entry of group 4 is written with
// (models/core/entry_names.h), and the values that the entries of several
// of the group's models share. Description data only.
#pragma once

#include "models/core/entry_names.h"

namespace vantrel::group04 {

using namespace entrynames;

// The flags of the cooled boards; the short-wave-infrared boards add the
// external trigger, 14-bit and packed 12-bit formats and three conversion
// gains.
inline constexpr uint64_t kCooledBoard = f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec |
                                         f::kTemperature | f::kFan | f::kTecOnOff | f::kTriggerSoftware | f::kDdrAny |
                                         f::kDdr | f::kRaw8;
inline constexpr uint64_t kSwirBoard =
    kCooledBoard | f::kTriggerExternal | f::kRaw14 | f::kCg | f::kPreciseFrameRate | f::kRaw12Pack | f::kCg3;

// What the short-wave-infrared cameras' entries share: nine speed levels,
// four I/O lines, 15 um pixels, pixel format 3 by default, a cooler
// aiming at 0 C by default, the anti-shutter mode on and a fan that runs on
// after the close.
constexpr Model SwirCamera(const Model& m) {
  return m.Speed(9, 9)
      .IoLines(4)
      .PixelSize(15.0f)
      .PixelFormat(3)
      .Mosaic(kMono)
      .TecTarget(0)
      .FanRunsAtClose()
      .AntiShutter()
      .Exposure(16, 50000000, 2000);
}

// Resolution tables of more than one model: width, height, nominal frame
// rate, binning ratio.
inline constexpr ResolutionRow kRes9568x6380at6[] = {
    {9568, 6380, 6, 1, 1}, {4784, 3190, 25, 2, 1}, {3184, 2124, 55, 3, 1}, {1040, 706, 191, 9, 1}};
inline constexpr ResolutionRow kRes640x512at724[] = {{640, 512, 724, 1, 1}};
inline constexpr ResolutionRow kRes2048x1536at93[] = {{2048, 1536, 93, 1, 1}, {1024, 768, 176, 2, 1}};
inline constexpr ResolutionRow kRes2560x2048at62[] = {{2560, 2048, 62, 1, 1}, {1280, 1024, 136, 2, 1}};

// The colour data of the two colour 9568 x 6380 models.
inline constexpr ColourData kColour9568 = {
    {526, 256, 425}, {1.750139, -0.486023, -0.264116, -0.240908, 1.899065, -0.658157, 0.07809, -0.603084, 1.524994}};

}  // namespace vantrel::group04
