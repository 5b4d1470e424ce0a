// EXCCD00430KPE (exccd00430kpe): the 748 x 576 complementary-colour interlaced
// CCD read as two fields of 288 lines, on USB 2.0, without a frame gate;
// 8.6 x 8.3 um pixels. Its program is the 578-line one with the 576-line
// sensor's timing (pulse rows at 134 clocks, 26 blanking lines), the
// exchanged pattern rows kept.
#pragma once

#include "models/ccd/ccd_sensor.h"
#include "models/common/ccd_fields_578.h"
#include "models/group20/model_names.h"

namespace vantrel::group20::exccd00430kpe {

inline constexpr CcdSensor kSensor = [] {
  CcdSensor s = Ungated(Fields578(false));
  s.timing = {212, 960, 134, 26, 314};
  s.afeRows.pulseLow = -1;  // the groups' own 0x2B
  s.fields = WholeLineFields(2, 1, 2 * 288);
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {{748, 576, 25, 1, 1}};
inline constexpr ColourData kColour = {
    {298, 256, 480}, {1.003128, -0.281329, 0.278201, -0.165548, 1.248416, -0.082868, -0.074785, -0.279399, 1.354184}};

// clang-format off
inline constexpr Model kEntry = Model(u"EXCCD00430KPE", "exccd00430kpe")
    .Usb(0x8046)
    .Flags(f::kVariant2 | f::kGmcy8).Speed(1, 1).Resolutions(kResolutions).PixelSize(8.6f, 8.3f).FrameBytes(925952)
    .BlockSize(95744).PixelFormat(9).Mosaic(kRGGB).Fields(2).Colour(kColour).MaxGain(500)
    .Exposure(203, 3600000000u, 50000).Factory(CcdFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{60, kEntry}};

}  // namespace vantrel::group20::exccd00430kpe
