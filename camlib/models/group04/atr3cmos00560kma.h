// The cooled monochrome 2112 x 264 camera's description: a sensor read with
// its lines binned in eight steps down to one line, timed entirely by board
// registers, its exposure in ticks of the 50 MHz I/O clock; its board's
// open, its catalogue entry and the simulator's profile. The board's
// registers, the timing set of its start-up and its bin factors are in
// sensor/atr3cmos00560_desc.h. Description data only: the camera
// (atr3cmos00560kma.cpp) is the generic one on the Sony I/O-line board.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "device/catalogue.h"
#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group04/model_names.h"
#include "models/sensor/atr3cmos00560_desc.h"

namespace vantrel {

ICam* NewAtr3cmos00560kmaCamera(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

namespace group04::atr3cmos00560kma {

// The chip polled in board register 0xFFFF every 10 ms, the board's version
// byte once it matched, then the firmware version word.
inline constexpr BoardChipCheck kOpen = {0xFFFF, 0x432A, 10, 0, true, 0xFE00, false, true};

// Resolutions: the full width, the lines binned (width, height, nominal frame
// rate, binning ratio).
inline constexpr ResolutionRow kResolutions[] = {{2112, 264, 1, 1, 1}, {2112, 132, 1, 2, 1}, {2112, 66, 1, 3, 1},
                                                 {2112, 32, 2, 4, 1},  {2112, 16, 3, 5, 1},  {2112, 8, 6, 6, 1},
                                                 {2112, 4, 9, 7, 1},   {2112, 1, 18, 8, 1}};

inline constexpr Model kEntry =
    Model(u"ATR3CMOS00560KMA", "atr3cmos00560kma")
        .Usb3(0x15AC, 0x15AD, u"ATR3CMOS00560KMA(USB2.0)")
        .Flags(kIoLineBoard | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw12 | f::kFan | f::kTecOnOff)
        .Speed(2, 2)
        .Resolutions(kResolutions)
        .Fan(1)
        .IoLines(4)
        .PixelSize(15.0f)
        .Mosaic(kMono)
        .Tec(true, 61)
        .MaxGain(3200)
        .Exposure(1, 60000000, 10000)
        .Factory(NewAtr3cmos00560kmaCamera);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{100, kEntry}};

}  // namespace group04::atr3cmos00560kma
}  // namespace vantrel

namespace vantrel::group04::atr3cmos00560kma {

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS00560KMA: chip 0x432A in board register 0xFFFF, bulk records to the
    // board, I/O ticks at 50 MHz; it streams without a stream switch and never sets the gate; the
    // cooled I/O-line boards' cooler, its thermometer at 0x4000 counting hundredths of a degree.
    SimProfile(0x15AC, 0x15AD).Chip(simchip::kBoard, 0xFFFF, 0x432A).IoUnit(0xEC00, kStrobeOutput, 50000, 0)
        .Cooled(Cooling::kIoBoard).CoolingInHundredths(),
};
// clang-format on

}  // namespace vantrel::group04::atr3cmos00560kma
