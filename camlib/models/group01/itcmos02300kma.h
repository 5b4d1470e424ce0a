// ITCMOS02300KMA: the 1920 x 1200 monochrome sensor of the I/O-line board
// with its lines counted on the 50 MHz I/O clock, nine resolutions from the
// sensor's own reduction by 1, 2 or 4 in each direction (binned or
// skipped), up to four regions read out at once and a black level. The
// board is told the window in sensor pixels; the sensor reduces it.
#pragma once

#include <iterator>

#include "device/sim_profile.h"
#include "models/boards/io_board_1920.h"
#include "models/common/sensor_174a_rows.h"
#include "models/core/sim_boards.h"
#include "models/group01/tables.h"

namespace vantrel::group01::itcmos02300kma {

using sensor174a::kReadout;
using sensor174a::kSetup;
inline constexpr RegRow kRun[] = {Page(2, 0x00, 0x00), Pause(10), {ioboard::kGate, 0xFFFF}};

using sensor174a::kDepthRows;

// The reduction code of each resolution.
inline constexpr uint16_t kReductions[] = {0, 17, 18, 20, 21, 22, 24, 25, 26};

inline constexpr Io1920Sensor kSensor = [] {
  Io1920Sensor s{};
  s.io.open = {0xFFFF, 0x174A, 100, 0, false, ioboard::kFpgaVersion, false};
  s.io.bracket = 0x0C;
  s.io.roi = {16, 4, kAllResolutions, 0, 0, 256, 32, false};
  s.io.switchFromVideoOnly = true;
  s.clockMHz = 50.0;
  s.line = 1302;
  s.frameMargin = 54;
  s.frameOverheadBytes = 4096;
  // 242 clocks a line on a fast link at 8 bits; 484 at 12 (310 reduced).
  s.linkLine[0][0] = s.linkLine[0][1] = 242;
  s.linkLine[1][0] = 484;
  s.linkLine[1][1] = 310;
  s.slowLine = 2852;
  s.cropLeft = 2;
  s.cropTop = 10;
  s.setup = Rows(kSetup);
  s.readout = Rows(kReadout);
  s.run = Rows(kRun);
  s.tickMHz = 103.33;
  s.packets = PacketRule::kUnitsOf64;
  s.reductions = kReductions;
  s.reductionCount = static_cast<uint8_t>(std::size(kReductions));
  s.reducedMinFrame = 1254;
  s.depthRows = kDepthRows;
  s.depthRowCount = static_cast<uint8_t>(std::size(kDepthRows));
  s.blackLevel = true;
  s.regions = 4;
  s.pulseAsWrites = true;
  s.reexposeOnRestart = true;
  s.windowSetsLine = true;
  s.bandwidthAsAsked = true;
  return s;
}();

inline constexpr Model kEntry = Model(u"ITCMOS02300KMA", "itcmos02300kma")
                                    .Usb3(0x14E5, 0x14E6, u"ITCMOS02300KMA USB2")
                                    .Flags(kCmos | f::kRoiHardware | f::kMono | f::kBinSkip | f::kUsb3 | f::kRaw12 |
                                           f::kTriggerSoftware | f::kTriggerExternal | f::kBlackLevel | f::kDdrAny |
                                           f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate | f::kLensPorts)
                                    .Speed(9, 9)
                                    .Resolutions(kRes1920x1200at82)
                                    .IoLines(3)
                                    .PixelSize(5.86f)
                                    .Mosaic(kMono)
                                    .Skipping()
                                    .ZeroOffset()
                                    .Regions(4)
                                    .BlackLevel(1)
                                    .MaxGain(4800)
                                    .Exposure(15, 15000000, 2000)
                                    .Factory(Io1920Factory<kSensor>);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{410, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS02300KMA: chip 0x174A in board register 0xFFFF, 68-byte trailer, crop in sensor pixels at
    // 0xA200 (units of 4)/0xA400 reduced by the code in 0x0800, 50 MHz lines; I/O ticks at 50 MHz.
    SonyBoardProfile(0x14E5, 0x14E6).Chip(simchip::kBoard, 0xFFFF, 0x174A).Sensor(1920, 1200, true, 12).Trailer(68)
        .Crop(0xA200, 0xA400, 4).ReducedBy(0x0800).Timing(50000, 0x8000, 0x4000, 0x5000)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).SensorShutter(io1920sensor::kSimShutter),
};
// clang-format on

}  // namespace vantrel::group01::itcmos02300kma
