// ATR3CMOS20890KPA: the colour cooled camera of the 5280 x 3956 sensor, on
// the first board generation and, registered under the same name, on the
// later one (lists of records, its frame memory's slots, I/O lines, a
// heater and five still resolutions). Both take exposures past 5 s in the
// long readout. The descriptions and the two catalogue entries.
#pragma once

#include "models/common/cooled_5280_desc.h"
#include "models/group05/model_names.h"

namespace vantrel::group05::atr3cmos20890kpa {

inline constexpr Cooled5280Desc kFirst = {false};
inline constexpr Cooled5280Desc kLater = {true};

// The sensor's readouts on each board: full, the 3952 x 3952 crop, binned
// by 2, 3 and 9.
inline constexpr ResolutionRow kRes5280x3956at18[] = {{5280, 3956, 18, 1, 1},
                                                      {3952, 3952, 18, 1, 1},
                                                      {2640, 1978, 18, 2, 1},
                                                      {1760, 1318, 75, 3, 1},
                                                      {584, 440, 215, 9, 1}};
inline constexpr ResolutionRow kRes5280x3954at5[] = {{5280, 3954, 5, 1, 1},
                                                     {3952, 3952, 5, 1, 1},
                                                     {2640, 1976, 15, 2, 1},
                                                     {1760, 1316, 30, 3, 1},
                                                     {576, 438, 215, 9, 1}};

// Colour 12-bit samples with frame memory and conversion gain, four speed
// levels.
inline constexpr uint64_t k2089 = kCmosRow | f::kRaw12 | f::kDdr | f::kCg;
constexpr Model Cmos2089(const Model& m) {
  return CooledCmos(m)
      .Speed(3, 3)
      .PixelSize(3.3f)
      .Mosaic(kRGGB)
      .ConversionGain(1)
      .Colour(kNeutral)
      .MaxGain(2000)
      .Exposure(100, 3600000000, 10000);
}

inline constexpr Model kEntry =
    Cmos2089(Model(u"ATR3CMOS20890KPA", "atr3cmos20890kpa").Usb3(0x1258, 0x1259, u"ATR3CMOS20890KPA(USB2.0)"))
        .Flags(k2089)
        .Resolutions(kRes5280x3956at18)
        .Factory(Cooled5280Factory<kFirst>)
        .SimulatorOnly();
inline constexpr Model kEntryR2 =
    Cmos2089(Model(u"ATR3CMOS20890KPA", "atr3cmos20890kpa_r2").Usb3(0x1473, 0x1474, u"ATR3CMOS20890KPA(USB2.0)"))
        .Flags(k2089 | f::kHeat | f::kLensPorts)
        .Resolutions(kRes5280x3954at5)
        .Stills(5)
        .Heat(4, 2)
        .Factory(Cooled5280Factory<kLater>)
        .SimulatorOnly();

}  // namespace vantrel::group05::atr3cmos20890kpa
