// The cooled monochrome 3840 x 2160 camera of the 2.9 um Sony sensor on the
// 24 MHz I/O-line board, ATR3CMOS08290KMB's board and cooling: its readout
// rows (the binned readout differs in four more rows), its analogue set as
// far as it is known and its catalogue entry. The camera (atr3cmos08290kmc.cpp)
// runs on the cooled board's bodies. Description data only.
#pragma once

#include <cstdint>
#include <iterator>
#include <memory>

#include "base/implcfg.h"
#include "device/catalogue.h"
#include "device/sim_profile.h"
#include "models/common/board_3840_24_desc.h"
#include "models/core/sim_boards.h"
#include "models/group04/model_names.h"

namespace vantrel {

ICam* NewAtr3cmos08290kmcCamera(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

namespace group04::atr3cmos08290kmc {

using board3840at24::S;

// The readout rows (the binned readout differs in four more rows than
// ATR3CMOS08290KMB's) and the sensor out of standby, shared with its
// colour sibling.
using cooled3840at24::kModeRows;
using cooled3840at24::kRunning;

// The analogue set: 217 records to registers 0x3460 to 0x5226; only its
// first five are known here.
inline constexpr BulkRecord kAnalogueSet[] = {S(0x3460, 0x21), S(0x3478, 0xA1), S(0x347C, 0x01),
                                              S(0x3480, 0x01), S(0x3A4E, 0x14), BulkUnknown(212)};

inline constexpr Board3840At24Desc kCamera = {{19, 9}, kAnalogueSet, std::size(kAnalogueSet), false, false};

inline constexpr Model kEntry =
    Model(u"ATR3CMOS08290KMC", "atr3cmos08290kmc")
        .Usb3(0x15B8, 0x15B9, u"ATR3CMOS08290KMC(USB2.0)")
        .Flags(kCooledBoard | f::kRaw12 | f::kCg | f::kPreciseFrameRate | f::kHeat | f::kLensPorts)
        .Speed(9, 9)
        .Resolutions(board3840at24::kResolutions)
        .Stills(2)
        .Fan(1)
        .IoLines(0)
        .PixelSize(2.9f)
        .Mosaic(kMono)
        .Tec(true, 61)
        .TecTarget(200)
        .Heat(4, 2)
        .ConversionGain(1)
        .MaxGain(5000)
        .Exposure(30, 3600000000, 10000)
        .Factory(NewAtr3cmos08290kmcCamera)
        .SimulatorOnly();

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{90, kEntry}};

}  // namespace group04::atr3cmos08290kmc
}  // namespace vantrel

namespace vantrel::group04::atr3cmos08290kmc {

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS08290KMC: ATR3CMOS08290KMB's board, software trigger only.
    SimProfile(0x15B8, 0x15B9).IoUnit(0xEC00, kStrobeOutput, 24000, 0xEE00)
        .Cooled(Cooling::kIoBoard),
};
// clang-format on

}  // namespace vantrel::group04::atr3cmos08290kmc
