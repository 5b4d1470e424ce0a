// ITCMOS01310KMA: the monochrome 1280 x 1024 sensor of 9.76 um pixels
// (chip 0x9701), read in full or binned 2 x 2 in the sensor, on the
// I/O-line board with frame memory that MTR3CMOS01310KMA has: samples up
// to 16 bits, four speed steps, a low-noise readout, conversion gain with
// HDR, an exposure sequencer and the sensor's thermometer. Its frame memory
// is told the packets a row takes, and the speed, low-noise switch,
// thermometer and trigger restart report what the board refused. The
// sensor's two full-well register sets are known only by their first rows
// and their last: the camera runs against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_9701_io.h"
#include "models/core/sim_boards.h"
#include "models/group10/model_names.h"

namespace vantrel::group10::itcmos01310kma {

inline constexpr sensor9701::Desc kSensor = [] {
  sensor9701::Desc d = sensor9701::ioline::Board();
  d.gainMost = 0xFFFF;  // the gain code as computed (62 at the catalogue's 1600 %)
  d.rowPackets = true;
  d.reportsFailures = true;
  return d;
}();

inline constexpr ResolutionRow kResolutions[] = {{1280, 1024, 90, 1, 1}, {640, 512, 90, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS01310KMA", "itcmos01310kma")
    .Usb3(0x1337, 0x1338, u"ITCMOS01310KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw16 | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kCgHdr | f::kLowNoise | f::kLensPorts)
    .Speed(3, 3).Resolutions(kResolutions).IoLines(4).PixelSize(9.76f).Mosaic(kMono).HdrDefaults(4162, 3929, 3800)
    .MaxGain(1600).Exposure(63, 60000000, 10000).Factory(Sensor9701Factory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{60, kEntry}};

constexpr uint8_t kItcmos01310kmaEeprom[] = {'Q', 'D', 'W', 0x10, 0x04, 0x0F, 0x3C, 0x0E, 0xA6,
                                             'W', 'Q', 'Z', 0x00, 0x02, 0,    0,    0,    0};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS01310KMA: the same board, its pause holding the frames, the sensor's thermometer
    // reading 971 (0x1389 high, 0x1388 low) and its EEPROM's records.
    SimProfile(0x1337, 0x1338).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).PauseHoldsFrames()
        .Preset({0x1389, 0x1388}, {0x03, 0xCB}).EepromBlock(72, kItcmos01310kmaEeprom, sizeof(kItcmos01310kmaEeprom)),
};
// clang-format on

}  // namespace vantrel::group10::itcmos01310kma
