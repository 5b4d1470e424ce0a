// ATR3CMOS24500KPC (atr3cmos24500kpc): the 6064 x 4040 Sony CMOS sensor,
// cooled, with a heater and 14-bit samples; colour, 5.94 um pixels. The
// first board of the 9568 x 6380 cameras (its cooling, heater, fan, gate,
// frame memory and frame read) with the 6064 x 4040 sensor's readout
// programmes, conversion gain and low-noise line clock. The camera is
// atr3cmos24500kpc.cpp; its readout programmes are known only in part, so
// it runs against the simulator only.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group19/model_names.h"

namespace vantrel::group19::atr3cmos24500kpc {

inline constexpr ResolutionRow kResolutions[] = {
    {6064, 4040, 15, 1, 1}, {3024, 2012, 40, 2, 1}, {2016, 1342, 116, 3, 1}};

ICam* NewAtr3cmos24500kpc(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS24500KPC", "atr3cmos24500kpc")
    .Usb3(0x12E4, 0x12E5, u"ATR3CMOS24500KPC(USB2.0)")
    .Flags((kLargeCooledRow & ~f::kRaw16) | f::kRaw14).Speed(9, 9).Resolutions(kResolutions).Fan(1).PixelSize(5.94f)
    .Mosaic(kRGGB).Tec(true, 61).Heat(4, 4).LowNoise().Colour(kNeutral).MaxGain(15000)
    .Exposure(100, 3600000000, 10000).Factory(NewAtr3cmos24500kpc).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{10, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS24500KPC on the same board with the colour 6064 x 4040 sensor of 14-bit samples: its
    // three readout programmes the resolutions by 0x2000, lines twice as long while 0xDF00 = 1 (low
    // noise).
    SonyBoardProfile(0x12E4, 0x12E5).Chip(simchip::kBoard, 0xFFFF, 0x1291).Sensor(6064, 4040, false, 14)
        .ModesOfRow(0x2000, kEntry.Row(false)).Trailer(68).Ticks(180000)
        .Crop(0xA200, 0xA400, 4).Timing(72000, 0x8000, 0x4000, 0x5000).SlowerClockWhile(0xDF00, 1, 2)
        .Thermal(0x8800, 0x4700, 0x4800, true).FanAndHeater(0xB100, 0xE000, 0, 0x2500, 0x2700)
        .SensorShutter(0x0005, 2, {true, 0, 2}),
};
// clang-format on

}  // namespace vantrel::group19::atr3cmos24500kpc
