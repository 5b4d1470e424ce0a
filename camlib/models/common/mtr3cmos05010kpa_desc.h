// MTR3CMOS05010KPA: the colour 2448 x 2048 sensor of 2.74 um pixels (chip
// 0x541A) at 74.25 MHz on MTR3CMOS12290KMB's design: full resolution, read
// over the sensor's whole width and cropped by the board, and a 2 x 2 mode
// the board crops; the board's colour processing, off for raw stills. Its
// second program is known only by its length and some rows: the camera
// runs against the simulator only. Its description is
// common/mtr3cmos05010kpa_tables.h.
#pragma once

#include "models/common/mtr3cmos05010kpa_tables.h"
#include "models/core/entry_names.h"

namespace vantrel::mtr3cmos05010kpa_desc {

using namespace entrynames;

namespace f = modelflag;

inline constexpr ResolutionRow kResolutions[] = {{2448, 2048, 63, 1, 1}, {1216, 1024, 208, 2, 1}};

// The flags and colour data the later colour cameras of the design take
// over with the colour handling.
inline constexpr uint64_t kFlags = f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp |
                                   f::kTriggerSoftware | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny |
                                   f::kPreciseFrameRate | f::kLensPorts;
inline constexpr ColourData kColour = {
    {592, 256, 497}, {1.487655, -0.237005, -0.250651, -0.401775, 1.747072, -0.345297, 0.137823, -0.648191, 1.510368}};

}  // namespace vantrel::mtr3cmos05010kpa_desc
