// EXCCD03100KPB (exccd03100kpb): the 2048 x 1536 interlaced CCD of the second board revision on USB 2.0, colour,
// 3.45 um pixels: two fields of 768 lines, the first on the odd rows; its exposure counts lines of 2288 clocks,
// though the FPGA's line is 2308. Its programs are known only in part, so it runs against the simulator.
#pragma once

#include "models/ccd/ccd_second_revision.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::exccd03100kpb {

inline constexpr CcdSensor kSensor = [] {
  CcdSensor s =
      Interlaced(SecondRevisionCcd(&kAfeSecond2048, {260, 2308, 0, 50, 818}, CcdExposure::kClockCount, 495, 225, false),
                 2048, 1536, 2, 1);
  s.exposureLine = 2288;
  return s;
}();

// clang-format off
inline constexpr Model kEntry = Model(u"EXCCD03100KPB", "exccd03100kpb")
    .Usb(0x8316)
    .Flags(f::kVariant2 | f::kRaw8).Speed(1, 1).Resolutions(kRes2048x1536).PixelSize(3.45f).FrameBytes(3321856)
    .BlockSize(524288).Mosaic(kGBRG).Curve().Fields(2).Colour(kColour03100kpa).MaxGain(500)
    .Exposure(200, 60000000, 50000).Factory(CcdFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{490, kEntry}};

}  // namespace vantrel::group21::exccd03100kpb
