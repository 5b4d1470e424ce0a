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
#include "models/common/board_3840_24_desc.h"
#include "models/group04/model_names.h"

namespace vantrel {

ICam* NewAtr3cmos08290kmcCamera(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

namespace group04::atr3cmos08290kmc {

using board3840at24::S;

// The readout rows: {register, full resolution, binned}.
inline constexpr uint16_t kModeRows[19][3] = {
    {0x3018, 0x14, 0x10}, {0x301B, 0x00, 0x01}, {0x3022, 0x02, 0x00}, {0x3023, 0x01, 0x01}, {0x3040, 0x03, 0x03},
    {0x30A4, 0xA0, 0xA0}, {0x30A6, 0x0F, 0x0F}, {0x30D5, 0x04, 0x02}, {0x3930, 0x0C, 0x66}, {0x3931, 0x01, 0x00},
    {0x3A4C, 0x39, 0x39}, {0x3A4D, 0x01, 0x01}, {0x3A4E, 0x14, 0x14}, {0x3A50, 0x48, 0x48}, {0x3A51, 0x01, 0x01},
    {0x3E10, 0x10, 0x10}, {0x4231, 0x08, 0x18}, {0x493C, 0x23, 0x23}, {0x4940, 0x23, 0x23}};

// The analogue set: 217 records to registers 0x3460 to 0x5226; only its
// first five are known here.
inline constexpr BulkRecord kAnalogueSet[] = {S(0x3460, 0x21), S(0x3478, 0xA1), S(0x347C, 0x01),
                                              S(0x3480, 0x01), S(0x3A4E, 0x14), BulkUnknown(212)};

// Out of standby.
inline constexpr BulkRecord kRunning[] = {S(0x3020, 0x01), S(0x3000, 0x00)};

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

}  // namespace group04::atr3cmos08290kmc
}  // namespace vantrel
