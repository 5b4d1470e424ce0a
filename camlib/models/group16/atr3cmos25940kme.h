// ATR3CMOS25940KME: the cooled monochrome 6224 x 4168 Sony sensor of 3.76
// um pixels (chip 0x1291) behind the first chip-0x1291 board's bridge,
// without I/O lines: full resolution with the sensor's low-noise readout,
// binned 2 and 3, a fan and a four-level heater. Description data and the
// entry; the camera is gated_6224.cpp.
#pragma once

#include "device/caps.h"
#include "device/sim_profile.h"
#include "models/group16/gated_6224_desc.h"
#include "models/group16/gated_board_desc.h"
#include "models/group16/model_names.h"

namespace vantrel::group16::atr3cmos25940kme {

// The chip in 0xFFFF every 100 ms (30 ms more after a miss), then the
// board's 0x0400 = 1 and 100 ms to settle; no version read. The trigger
// reload; the packet layout with the window; the long exposure's release
// after 100 ms; the trailer's ticks at 180 MHz. The binned columns from x +
// 32 (2 x 2) and x + 24 (3 x 3).
inline constexpr Gated6224Desc kBoard = {{{0xFFFF, gatedboard::kChipId, 100, 30, false, 0, false, false, 0, 0x0400, 1},
                                          devcap::kReload,
                                          Rows(gated6224::kStart),
                                          {},
                                          gated6224::kDrive,
                                          gated6224::kSync,
                                          true,
                                          false,
                                          false,
                                          false,
                                          {gated6224::kTransfer[0], gated6224::kTransfer[1]},
                                          180.0,
                                          false},
                                         {32, 24}};

inline constexpr ResolutionRow kResolutions[] = {
    {6224, 4168, 14, 1, 1}, {3104, 2084, 37, 2, 1}, {2064, 1386, 110, 3, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS25940KME", "atr3cmos25940kme")
    .Usb3(0x12C1, 0x12C2, u"ATR3CMOS25940KME(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw16 | f::kFan |
           f::kTecOnOff | f::kTriggerSoftware | f::kTriggerSingle | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 |
           f::kHeat | f::kLowNoise)
    .Speed(2, 2).Resolutions(kResolutions).Stills(3).Fan(1).PixelSize(3.76f).Mosaic(kMono).ConversionGain(1)
    .Tec(true, 61).Heat(4, 4).MaxGain(10000).Exposure(100, 3600000000, 10000)
    .Factory(Gated6224Factory<kBoard>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{130, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS04090KPB: chip 0x464A in board register 0xFFFF, the capability byte 56, the version word in
    // 0xFEFF, the colour 2688 x 1520 sensor written one register at a time by I2C, the crop at 0xA200
    // (units of 4)/0xA400, lines and frames of 50 MHz clocks, the I/O unit on 50 ticks a microsecond,
    // frames through the gate 0x0A00 and from 0xEE00 = 1 on, the trailer's ticks at 103.846 MHz.
    GatedBoardProfile(kEntry, kBoard.board, 16)
        .SensorShutter(0x0018, 2, {true, 0, 2}).SingleLinesWhile(0x0001, {0x01, 0x05}),
};
// clang-format on

}  // namespace vantrel::group16::atr3cmos25940kme
