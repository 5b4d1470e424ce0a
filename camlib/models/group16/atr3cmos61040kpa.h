// ATR3CMOS61040KPA: the cooled colour 9568 x 6380 Sony sensor of 3.76 um
// pixels (chip 0x1291) behind the board's bridge, with I/O lines, a frame
// memory from FPGA version 0x200 on and the board's ISP; four readout modes
// (full, binned 2, 3 and 9), the full one by sample width and low noise.
// Description data and the entry; the camera is cooled_9568.cpp.
#pragma once

#include "device/caps.h"
#include "device/sim_profile.h"
#include "models/group16/cooled_9568_desc.h"
#include "models/group16/model_names.h"

namespace vantrel::group16::atr3cmos61040kpa {

namespace c = cooled9568;

// The readout tables (159 rows full, 161 binned 2 and 3, 151 binned 9);
// only their first and last rows are known.
inline constexpr Cooled9568Desc kBoard = {
    {{c::Readout(c::kTable<0x80, 156>), c::Readout(c::kLedTable<0x81, 152>)},
     {c::Readout(c::kTable<0x00, 156>), c::Readout(c::kLedTable<0x01, 152>)}},
    {c::Readout(c::kLedTable<0x85, 154>), c::Readout(c::kLedTable<0x89, 154>), c::Readout(c::kTable<0xB7, 148, 0x00>)},
    true,
    true,
    6,
    {46, 44},
    {{4, 24}, {4, 24}, {0, 18}},
    true,
    true,
    128,
    false,
    kIoBoardCaps,
    devcap::kHostLut,
    devcap::kHostLut | devcap::kHwUsm | devcap::kDenoise,
    0x200,
    0,
    100.0};

inline constexpr ResolutionRow kResolutions[] = {
    {9568, 6380, 6, 1, 1}, {4784, 3190, 25, 2, 1}, {3184, 2124, 55, 3, 1}, {1040, 706, 191, 9, 1}};
inline constexpr ColourData kColour = {
    {526, 256, 425}, {1.750139, -0.486023, -0.264116, -0.240908, 1.899065, -0.658157, 0.07809, -0.603084, 1.524994}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS61040KPA", "atr3cmos61040kpa")
    .Usb3(0x12E8, 0x12E9, u"ATR3CMOS61040KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw16 | f::kFan |
           f::kTecOnOff | f::kIsp | f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg |
           f::kRaw8 | f::kHeat | f::kLowNoise)
    .Speed(2, 2).Resolutions(kResolutions).Stills(4).Fan(4).IoLines(4).PixelSize(3.76f).Mosaic(kGRBG).Curve()
    .ConversionGain(1).LowNoise().Tec(true, 140).Heat(4, 4).Colour(kColour).MaxGain(10000)
    .Exposure(150, 3600000000, 10000).Factory(Cooled9568Factory<kBoard>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{50, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS61040KPA: the cooled 9568 x 6380 board with I/O lines; the sensor's shutter (0x0016, 15 bits)
    // counted back from the frame's end in pairs of lines, line by line in the low-noise full readout
    // and binned by 2 (the sensor's drive 0x0001 at 0x01, 0x81 or 0x85).
    Cooled9568BoardProfile<kEntry, kBoard>().SensorShutter(0x0016, 2, {true, 0, 2}).SingleLinesWhile(0x0001, {0x01, 0x81, 0x85}),
};
// clang-format on

}  // namespace vantrel::group16::atr3cmos61040kpa
