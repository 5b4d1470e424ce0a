// ATR3CMOS08290KPD: ATR3CMOS08290KPC's cooled colour 3840 x 2160 sensor of
// 2.9 um pixels on its later board, the 24 MHz I/O-line board of chip
// 0x585A that takes almost every group of writes as bulk records: lines
// from the bandwidth, frames from the precise frame rate, a board frame
// memory, the stream paused around every trigger and sample-width change,
// the gain 1.67 times outside low conversion gain, a TEC with fan and a
// four-level heater. Its sensor's set-up is known only in part: the camera
// runs against the simulator only. Description data and the entry; the
// camera is in atr3cmos08290kpd.cpp.
#pragma once

#include <iterator>

#include "device/sim_profile.h"
#include "models/common/board_3840_24_desc.h"
#include "models/core/model_entry.h"
#include "models/core/sim_boards.h"
#include "models/group15/model_names.h"

namespace vantrel::group15::atr3cmos08290kpd {

using board3840at24::S;

// The set-up: 216 records, one to each register from 0x3460 to 0x5226 in
// ascending order; the 211 between these are not known here.
inline constexpr BulkRecord kSetup[] = {S(0x3460, 0x21),  S(0x3478, 0xA1), S(0x347C, 0x01),
                                        BulkUnknown(211), S(0x5224, 0x87), S(0x5226, 0x82)};

// Its crop starts at column 12 at full resolution; a re-arm that fails
// between the pause and the resume still resumes the stream before it
// reports the failure (the board would else stay paused).
inline constexpr Board3840At24Desc kCamera = {{19, 9, 12}, kSetup, std::size(kSetup), true, false, false, false, true};

inline constexpr ColourData kColour = {
    {458, 256, 474}, {1.404771, -0.213838, -0.190932, -0.243525, 1.396688, -0.153163, 0.056394, -0.43442, 1.378026}};

ICam* NewAtr3cmos08290kpd(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS08290KPD", "atr3cmos08290kpd")
    .Usb3(0x1447, 0x1448, u"ATR3CMOS08290KPD(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw12 | f::kFan |
           f::kTecOnOff | f::kIsp | f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg |
           f::kRaw8 | f::kLensPorts | f::kPreciseFrameRate | f::kHeat)
    .Speed(9, 9).Resolutions(board3840at24::kResolutions).Stills(2).Fan(1).IoLines(4).PixelSize(2.9f).Mosaic(kRGGB)
    .Curve().ConversionGain(1).Tec(true, 61).TecTarget(200).Heat(4, 2).Colour(kColour).MaxGain(5000)
    .Exposure(30, 3600000000, 10000).Factory(NewAtr3cmos08290kpd).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{80, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS08290KPD: ATR3CMOS08290KMB's cooled 24 MHz board with the colour sensor, its I/O ticks at 24 MHz.
    SimProfile(0x1447, 0x1448).IoUnit(0xEC00, kStrobeOutput, 24000, 0xEE00)
        .Cooled(Cooling::kIoBoard),
};
// clang-format on

}  // namespace vantrel::group15::atr3cmos08290kpd
