// SCMOS08290KMB: the monochrome 3840 x 2160 Sony sensor with samples up to
// 12 bits, read in full or binned 2 x 2, on a board that times lines
// (B 0x0700, clocks of 24.0079 MHz, nine times longer on USB 2.0) and
// frames. Its third start-up program is known only in part: the camera runs
// against the simulator only.
#pragma once

#include <iterator>

#include "models/common/sensor_3840_desc.h"
#include "models/group02/model_names.h"

namespace vantrel::group02::scmos08290kmb {

// The full readout's window at least 304 x 372.
inline constexpr Sensor3840Desc kSensor = {
    {0x0134, 304, 372, true, true, true, 1000, 2250, 9}, kSensor3840ProgramC, std::size(kSensor3840ProgramC)};

// Resolutions: width, height, nominal frame rate, binning ratio (the board's
// I/O-line sibling MTR3CMOS08290KMA reads the same).
inline constexpr ResolutionRow kResolutions[] = {{3840, 2160, 47, 1, 1}, {1920, 1080, 75, 2, 1}};

inline constexpr Model kEntry =
    Model(u"SCMOS08290KMB", "SCMOS08290KMB")
        .Usb3(0x157E, 0x157F, u"SCMOS08290KMB(USB2.0)")
        .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kSt4 | f::kRaw12 | f::kTriggerSoftware |
               f::kTriggerSingle | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kRaw8 | f::kLensPorts)
        .Speed(2, 2)
        .Resolutions(kResolutions)
        .PixelSize(1.45f)
        .Mosaic(kMono)
        .BlackLevel(1)
        .MaxGain(15000)
        .Exposure(100, 1000000000, 10000)
        .Factory(Sensor3840Factory<kSensor>)
        .SimulatorOnly();

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{120, kEntry}};

}  // namespace vantrel::group02::scmos08290kmb
