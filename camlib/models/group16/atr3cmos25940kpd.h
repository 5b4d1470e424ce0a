// ATR3CMOS25940KPD: the colour twin of ATR3CMOS25940KME (the same 6224 x
// 4168 sensor, readout modes, cooling and heater) with the board's ISP set
// up after the mode program; its speed writes the packet layout, its
// binned columns start 8 columns further left, its long exposure is
// released without the 100 ms wait and its open only polls the chip.
// Description data and the entry; the camera is gated_6224.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/group16/atr3cmos25940kme.h"
#include "models/group16/gated_board_desc.h"

namespace vantrel::group16::atr3cmos25940kpd {

// The chip in 0xFFFF every 100 ms (30 ms more after a miss), nothing after.
// The trigger reload and the board's ISP; the packet layout with the
// speed; the long exposure released at once; the ISP set up after the
// mode program; the trailer's ticks at 130 MHz. The binned columns from x
// + 24 (2 x 2) and x + 16 (3 x 3).
inline constexpr Gated6224Desc kBoard = {{{0xFFFF, gatedboard::kChipId, 100, 30},
                                          devcap::kReload | devcap::kHostLut,
                                          Rows(gated6224::kStart),
                                          {},
                                          gated6224::kDrive,
                                          gated6224::kSync,
                                          false,
                                          true,
                                          true,
                                          false,
                                          {gated6224::kTransfer[0], gated6224::kTransfer[1]},
                                          130.0,
                                          false},
                                         {24, 16}};

inline constexpr ColourData kColour = {
    {544, 256, 426}, {1.520098, -0.381791, -0.138307, -0.195978, 1.67181, -0.475831, 0.074224, -0.532917, 1.458693}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS25940KPD", "atr3cmos25940kpd")
    .Usb3(0x12B9, 0x12BA, u"ATR3CMOS25940KPD(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw16 | f::kFan |
           f::kTecOnOff | f::kIsp | f::kTriggerSoftware | f::kTriggerSingle | f::kDdrAny | f::kDdr | f::kCg |
           f::kRaw8 | f::kHeat | f::kLowNoise)
    .Speed(2, 2).Resolutions(atr3cmos25940kme::kResolutions).Stills(3).Fan(1).PixelSize(3.76f).Mosaic(kRGGB).Curve()
    .ConversionGain(1).Tec(true, 61).Heat(4, 4).Colour(kColour).MaxGain(10000).Exposure(100, 3600000000, 10000)
    .Factory(Gated6224Factory<kBoard>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{140, kEntry}};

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

}  // namespace vantrel::group16::atr3cmos25940kpd
