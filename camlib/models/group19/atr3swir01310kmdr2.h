// ATR3SWIR01310KMD (atr3swir01310kmdr2): the 1280 x 1024 Sony
// short-wave-infrared sensor (model number 990) on the cooled board's second
// revision, with four I/O lines, eight regions at once, a sequencer, an
// overclocked sensor clock of 115.0875 MHz and a precise frame rate;
// monochrome, 5 um pixels, shown under the display name of the first
// revision. It is the cooled board's camera of the Sony short-wave-infrared
// sensors (swir_sony_io_sensor.cpp) with a low-noise switch (0x7D00, whose
// readout set the firmware takes from 0x0308 on), the start table followed
// by the black level, a TEC switch that reports a failing set-up and leaves
// the cooler unpowered, and an exposure reached before the stream has its
// frame rate timed at the fastest rate rather than with no frame period.
// Its sensor program is known only in part (never sent): the camera runs
// against the simulator only. Description data only.
#pragma once

#include <iterator>

#include "device/sim_profile.h"
#include "models/common/swir_sony_cooled.h"
#include "models/group19/model_names.h"

namespace vantrel::group19::atr3swir01310kmdr2 {

// The sensor program of 281 pairs on pages 0x02 to 0x19: its first twelve
// (a starting frame length of 0x042C lines) and last three are known; the
// black level is written after the start table instead of in it.
inline constexpr RegRow kProgram[] = {Sen(0x0206, 0x80), Sen(0x0207, 0x01), Sen(0x0240, 0x02), Sen(0x0254, 0x11),
                                      Sen(0x0256, 0x1B), Sen(0x0258, 0x21), Sen(0x02D0, 0xF0), Sen(0x02D1, 0x02),
                                      Sen(0x02D2, 0xF0), Sen(0x02D3, 0x02), Sen(0x02D4, 0x2C), Sen(0x02D5, 0x04),
                                      Unknown(266),      Sen(0x1998, 0x0A), Sen(0x19B8, 0x45), Sen(0x19C2, 0x46)};
static_assert(12 + 266 + 3 == 281, "the sensor program's 281 pairs");

inline constexpr swirsony::Board kBoard = [] {
  swirsony::Board b = swircooled::OnCooledBoard(
      swircooled::With1280Sensor(swirsony::kCooledBoard, kProgram, static_cast<uint16_t>(std::size(kProgram))));
  b.start = swircooled::kStartBeforeBlackLevel;
  b.startRows = static_cast<uint16_t>(std::size(swircooled::kStartBeforeBlackLevel));
  b.startDepthRows = 5;
  b.blackLevelAtStart = true;
  // The start-up's single writes and black level are not checked.
  b.lenientStartUp = true;
  b.lowNoiseSwitch = 0x7D00;
  b.lowNoiseFromVersion = 0x0308;
  b.tecReportsFailures = true;
  b.zeroRateAsFastest = true;
  return b;
}();

inline constexpr ResolutionRow kResolutions[] = {{1280, 1024, 134, 1, 1}, {640, 512, 257, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3SWIR01310KMD", "atr3swir01310kmdr2")
    .Usb3(0x138A, 0x138B, u"ATR3SWIR01310KMD(USB2.0)")
    .Flags(kSmallCooledRow | f::kTriggerExternal | f::kBlackLevel | f::kVariantAny | f::kPreciseFrameRate |
           f::kLowNoise)
    .Speed(9, 9).Resolutions(kResolutions).Fan(1).IoLines(4).PixelSize(5.0f).Mosaic(kMono).Regions(8).Tec(true, 96)
    .TecTarget(50).LowNoise().BlackLevel(3).MaxGain(1500).Exposure(15, 60000000, 10000)
    .Factory(SwirSonyFactory<kBoard>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{80, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3SWIR01310KMD's second revision: ATR3SWIR01310KMB's cooled board and sensor (chip 0x990A,
    // model number 990, up to eight regions, 115.0875 MHz while 0x7C00 = 1) on firmware 0x0308,
    // which takes the low-noise readout; cooled as ATR3SWIR01310KMB.
    SwirSonyProfile<kEntry, kBoard>()
        .EighthsCooling(0x1A90, 0x1A91, 0x4000, 0x4600, 0xD200, 0xE000, 0x8200),
};
// clang-format on

}  // namespace vantrel::group19::atr3swir01310kmdr2
