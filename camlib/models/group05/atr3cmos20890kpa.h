// ATR3CMOS20890KPA: the colour cooled camera of the 5280 x 3956 sensor, on
// the first board generation and, registered under the same name, on the
// later one (lists of records, its frame memory's slots, I/O lines, a
// heater and five still resolutions). Both take exposures past 5 s in the
// long readout. The descriptions and the two catalogue entries.
#pragma once

#include "device/sim_profile.h"
#include "models/common/cooled_5280_desc.h"
#include "models/core/sim_boards.h"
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

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{310, kEntry}, {320, kEntryR2}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS20890KPA, first board generation: chip 0x1258 in board register 0xFFFF, the colour
    // 5280 x 3956 sensor behind the bridge, the crop at 0xA200 (units of 4)/0xA400, the 68-byte
    // trailer, lines of 36 MHz clocks (0x8000, frame length 0x4000/0x5000).
    SonyBoardProfile(0x1258, 0x1259).Chip(simchip::kBoard, 0xFFFF, 0x1258).Sensor(5280, 3956, false, 12).Trailer(68)
        .Crop(0xA200, 0xA400, 4).Timing(36000, 0x8000, 0x4000, 0x5000).Cooled(Cooling::kFirstBoard)
        .SensorShutter(0x0207, 2, {true, 0}),
    // Its later board: chip 0x269A in board register 0xFF00, the feature byte and the version word in
    // 0xFE00, bulk records to the board, the stream gated at 0x0100, the crop at 0x0800 (units of
    // 4)/0x0900, lines of 36 MHz clocks (0x0700, frame length 0x0500/0x0600).
    SonyBoardProfile(0x1473, 0x1474).Chip(simchip::kBoard, 0xFF00, 0x269A).Versions(56, 0x0110)
        .Sensor(5280, 3954, false, 12).Trailer(68).BulkTarget(0x02BA).Gate(0x0100).Crop(0x0800, 0x0900, 4)
        .Timing(36000, 0x0700, 0x0500, 0x0600).Cooled(Cooling::kBoard).SensorShutter(0x0207, 2, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group05::atr3cmos20890kpa
