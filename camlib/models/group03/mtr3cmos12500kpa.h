// MTR3CMOS12500KPA: the colour 3536 x 3536 sensor (chip 0x676C) of
// MTR3CMOS25010KPA on a later board with only the plain and the 2 x 2
// binned readout at 12 or 8 bits: burst trigger, exposure sequencer,
// conversion gain and the precise frame rate on the 74.25 MHz I/O-line
// board. No black level: its rows do not offer one. The plain window is
// mirrored on the sensor: its column counts from the right edge.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_3536.h"
#include "models/core/sim_boards.h"

namespace vantrel::group03::mtr3cmos12500kpa {

using namespace sensor3536;  // NOLINT: the sensor's records
namespace f = modelflag;
using modelrows::kIoLineBoard;
using modelrows::kRGGB;
using modelrows::Model;
using modelrows::Placed;

inline constexpr BulkRecord kStart[] = {S(0x3000, 0x01), S(0x3020, 0x01), S(0x30DC, 0x10), S(0x30DD, 0x00),
                                        S(0x3030, 0x00), S(0x3000, 0x00), BulkPause(20)};

inline constexpr IoCgSensor kCamera = [] {
  IoCgSensor s = Sensor();
  s.blackLevel = false;
  s.start = Records(kStart);
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {{3536, 3536, 30, 1, 1}, {1760, 1760, 60, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3CMOS12500KPA", "mtr3cmos12500kpa")
    .Usb3(0x1578, 0x1579, u"MTR3CMOS12500KPA(USB2.0)")
    .Flags(kIoLineBoard | f::kUsb3 | f::kRaw12 | f::kIsp | f::kCg | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kResolutions).Stills(2).IoLines(4).PixelSize(2.0f).Mosaic(kRGGB).Curve()
    .ConversionGain(1).Colour(kColour).MaxGain(5000).Exposure(13, 15000000, 10000)
    .Factory(IoCgFactory<kCamera>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{140, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS12500KPA: the later bulk-list board with an I/O unit ticking at 74.25 MHz.
    SimProfile(0x1578, 0x1579).IoUnit(0xEC00, kStrobeOutput, 74250, 0xEE00),
};
// clang-format on

}  // namespace vantrel::group03::mtr3cmos12500kpa
