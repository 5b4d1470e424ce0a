// MTR3CMOS02300KMA's later board revision: the monochrome 1920 x 1200
// sensor of chip 0x174A on the I/O-line board that takes its register lists
// as pair lists, keeps frames in its memory and runs the exposure
// sequencer. One readout at 8 or 12 bits; the line length follows the speed
// level, and the sensor's horizontal window counts from the right edge.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/io_board_1920.h"
#include "models/common/sensor_174a_rows.h"
#include "models/core/sim_boards.h"
#include "models/group06/model_names.h"

namespace vantrel::group06::mtr3cmos02300kmar2 {

// The black level's rows, then the sensor running and the frame gate open.
inline constexpr RegRow kRun[] = {
    Page(4, 0x58, 0x10), Page(4, 0x59, 0x00), Page(2, 0x00, 0x00), Pause(10), {ioboard::kGate, 0xFFFF}};

// Line lengths in 50 MHz clocks by speed level: {8 bits, 12} on a fast
// link, then on USB 2.0.
inline constexpr SpeedLine kSpeedLines[] = {
    {{484, 968}, {5704, 11408}}, {{322, 644}, {3794, 7588}}, {{242, 484}, {2852, 5704}}};

inline constexpr ResolutionRow kRes1920x1200at164[] = {{1920, 1200, 164, 1, 1}};

inline constexpr Io1920Sensor kSensor = [] {
  Io1920Sensor s{};
  s.io.open = {0xFFFF, 0x174A, 100, 0, false, ioboard::kFpgaVersion, false};
  s.io.bracket = 0x0C;
  s.io.roi = {16, 4, kAllResolutions, 0, 0, 256, 32, false};
  s.clockMHz = 50.0;
  s.line = 1302;
  s.frameMargin = 54;
  s.frameOverheadBytes = 4096;
  s.cropLeft = 2;
  s.cropTop = 10;
  s.setup = Rows(sensor174a::kSetup);
  s.readout = Rows(sensor174a::kReadout);
  s.run = Rows(kRun);
  s.tickMHz = 103.33;
  // Per row: its 1024-byte packets and 16-byte rest, then the frame's
  // packets, one register further up than the earlier boards.
  s.packets = PacketRule::kRowPackets;
  s.packetRegs = {ioboard::kPackets, ioboard::kPacketsHigh, 0};
  s.depthRows = sensor174a::kDepthRows;
  s.depthRowCount = static_cast<uint8_t>(std::size(sensor174a::kDepthRows));
  s.pulseAsWrites = true;
  s.speedLines = kSpeedLines;
  s.speedLevels = static_cast<uint8_t>(std::size(kSpeedLines));
  s.otherSpeed = {{660, 660}, {660, 1320}};
  s.readoutAsList = true;
  s.dummyExposureGoesOn = true;
  return s;
}();

inline constexpr Model kEntry = Model(u"MTR3CMOS02300KMA", "mtr3cmos02300kma_r2")
                                    .Usb3(0x14D2, 0x14D3, u"MTR3CMOS02300KMA(USB2.0)")
                                    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kRaw12 |
                                           f::kTriggerSoftware | f::kDdrAny | f::kDdr | f::kRaw8)
                                    .Speed(2, 2)
                                    .Resolutions(kRes1920x1200at164)
                                    .PixelSize(5.86f)
                                    .Mosaic(kMono)
                                    .MaxGain(4800)
                                    .Exposure(15, 15000000, 2000)
                                    .Factory(Io1920Factory<kSensor>);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{70, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS02300KMA's later board: chip 0x174A in board register 0xFFFF, 68-byte trailer, crop at
    // 0xA200 (units of 4)/0xA400, 50 MHz lines, I/O ticks at 50 MHz.
    SonyBoardProfile(0x14D2, 0x14D3).Chip(simchip::kBoard, 0xFFFF, 0x174A).Sensor(1920, 1200, true, 12).Trailer(68)
        .Crop(0xA200, 0xA400, 4).Timing(50000, 0x8000, 0x4000, 0x5000).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00)
        .Gate(0).SensorShutter(io1920sensor::kSimShutter),
};
// clang-format on

}  // namespace vantrel::group06::mtr3cmos02300kmar2
