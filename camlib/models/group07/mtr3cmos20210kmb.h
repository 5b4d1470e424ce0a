// MTR3CMOS20210KMB: the square monochrome 4496 x 4496 sensor of 2.74 um
// pixels (chip 0x541A) at 74.25 MHz on MTR3CMOS12290KMB's design: full
// resolution, 2 x 2 and 4 x 4, each binned or skipped (skipping by
// default), with a timing value that follows each line length. Its second
// program is known only by its length and some rows: the camera runs
// against the simulator only. Its description is
// common/mtr3cmos20210kmb_tables.h.
#pragma once

#include "models/common/mtr3cmos20210kmb_tables.h"
#include "models/group07/model_names.h"

namespace vantrel::group07::mtr3cmos20210kmb {

namespace f = modelflag;

inline constexpr ResolutionRow kResolutions[] = {
    {4496, 4496, 17, 1, 1}, {2240, 2240, 17, 2, 1}, {1120, 1120, 17, 4, 1}};

// clang-format off
inline constexpr Model kEntry =
    Model(u"MTR3CMOS20210KMB", "mtr3cmos20210kmb").Usb3(0x14BA, 0x14BB, u"MTR3CMOS20210KMB(USB2.0)")
        .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kBinSkip | f::kUsb3 | f::kTemperature | f::kRaw12 |
               f::kTriggerSoftware | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
               f::kLensPorts)
        .Speed(9, 9).Resolutions(kResolutions).Stills(3).PixelSize(2.74f).Skipping()
        .Mosaic(kMono).MaxGain(5000).Exposure(30, 15000000, 2000)
        .Factory(IoDesignFactory<mtr3cmos20210kmb_tables::kCamera>).SimulatorOnly();
// clang-format on

}  // namespace vantrel::group07::mtr3cmos20210kmb
