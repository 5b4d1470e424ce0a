// ATR3CMOS61040KMB: the monochrome form of ATR3CMOS61040KPA's sensor and
// board (cooled_9568_desc.h) without frame memory or colour processing: the
// packet layout alone, the board's gamma stage at start-up, its own window
// constants, a black level, and software triggers that take the
// long-exposure path by the low-power setting. Description data and the
// entry; the camera is cooled_9568.cpp.
#pragma once

#include "device/caps.h"
#include "device/sim_profile.h"
#include "models/group16/cooled_9568_desc.h"
#include "models/group16/model_names.h"

namespace vantrel::group16::atr3cmos61040kmb {

namespace c = cooled9568;

// The colour sensor's tables without its five colour rows (154 rows full,
// 156 binned 2 and 3, 146 binned 9); only their first and last rows are
// known.
inline constexpr Cooled9568Desc kBoard = {
    {{c::Readout(c::kTable<0x80, 151>), c::Readout(c::kLedTable<0x81, 147>)},
     {c::Readout(c::kTable<0x00, 151>), c::Readout(c::kLedTable<0x01, 147>)}},
    {c::Readout(c::kLedTable<0x85, 149>), c::Readout(c::kLedTable<0x89, 149>), c::Readout(c::kTable<0xB7, 143, 0x00>)},
    false,
    false,
    4,
    {47, 45},
    {{8, 27}, {0, 25}, {0, 19}},
    false,
    false,
    32,
    true,
    kIoBoardCaps | devcap::kHwUsm | devcap::kDenoise | devcap::kLowPower,
    devcap::kUptime,
    0,
    0x106,
    0x103,
    104.727};

inline constexpr ResolutionRow kResolutions[] = {
    {9568, 6380, 6, 1, 1}, {4784, 3190, 25, 2, 1}, {3184, 2124, 55, 3, 1}, {1040, 706, 191, 9, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS61040KMB", "atr3cmos61040kmb")
    .Usb3(0x12EA, 0x12EB, u"ATR3CMOS61040KMB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw16 | f::kFan |
           f::kTecOnOff | f::kIsp | f::kTriggerSoftware | f::kTriggerExternal | f::kBlackLevel | f::kDdrAny |
           f::kDdr | f::kCg | f::kRaw8 | f::kHeat | f::kLowNoise)
    .Speed(2, 2).Resolutions(kResolutions).Stills(4).Fan(4).IoLines(4).PixelSize(3.76f).Mosaic(kMono)
    .ConversionGain(1).LowPower(true, 5000000).Tec(true, 140).Heat(4, 4).BlackLevel(1).MaxGain(10000)
    .Exposure(150, 3600000000, 10000).Factory(Cooled9568Factory<kBoard>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{60, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS61040KMB: the cooled 9568 x 6380 board with I/O lines; the sensor's shutter (0x0016, 15 bits)
    // counted back from the frame's end in pairs of lines, line by line in the low-noise full readout
    // and binned by 2 (the sensor's drive 0x0001 at 0x01, 0x81 or 0x85).
    Cooled9568BoardProfile<kEntry, kBoard>().SensorShutter(0x0016, 2, {true, 0, 2}).SingleLinesWhile(0x0001, {0x01, 0x81, 0x85}),
};
// clang-format on

}  // namespace vantrel::group16::atr3cmos61040kmb
