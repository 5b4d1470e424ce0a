// SCMOS02000KPA and SCMOS02000KMA: the 1920 x 1080 sensor on a 27 MHz line
// clock behind a board that bridges its registers (board 0x1000 + page),
// counts the frames it lets out (0x0A00), keeps them in frame memory and is
// told each frame's size. Both models are one description; they differ only
// in their catalogue rows.
#pragma once

#include "device/sim_profile.h"
#include "models/cmos/frame_count_sensor.h"
#include "models/common/sensor_1080.h"
#include "models/group01/tables.h"

namespace vantrel::group01::scmos02000kpa {

using T = ProgramTarget;
using E = ProgramEnd;

// Line length in clocks by speed; every other speed takes the slowest.
inline constexpr uint16_t kLineBySpeed[] = {2600, 1950, 1340};
inline constexpr uint16_t kSlowestLine = 3400;

inline constexpr RegRow kResetRows[] = {Bridge(0x3003, 1), Pause(10)};
inline constexpr auto kSetup = Bridged(sensor1080::kClockSetup, sensor1080::kSetup);
inline constexpr RegRow kReadoutSetup[] = {
    Bridge(0x3005, 0x01), Bridge(0x300E, 0xF0), Bridge(0x3129, 0x00), Bridge(0x317C, 0x00), Bridge(0x31EC, 0x0E),
    Bridge(0x3046, 0xE1), Bridge(0x3007, 0x40), Bridge(0x3009, 0x12), Bridge(0x3012, 0x64), Bridge(0x3013, 0x00),
};

inline constexpr FrameCountSensor kSensor = [] {
  FrameCountSensor s{};
  // clang-format off
  s.board = {Lines(kLineBySpeed, kSlowestLine), kSlowestLine, 0x462A,
             {16, 16, kAllResolutions, 1920, 1080, 368, 304, false}};
  // clang-format on
  s.clockMHz = 27;
  s.rounding = LineRounding::kHalfUp;
  // Frame lines of a window of h rows: h + 45 until the exposure needs more.
  s.frameMargin = 45;
  s.shutter = {7, 1, 7, 8};
  s.hold = 0x3001;
  s.shutterRegister = 0x3020;
  s.shutterBytes = 3;
  s.shutterTopMask = 0x01;
  s.gain = {GainWrite::kSingle, 0x3014, kGainSteps03dB, 0xFF};
  // Nine bits of the level at the sensor's depth reach the sensor.
  s.blackLevelRegister = 0x300A;
  s.blackLevelTopMask = 0x01;
  s.cgRegister = 0x3009;
  s.cgHigh = 0x12;
  s.cgLow = 0x02;
  s.halfMsGuide = true;
  // The sensor's window from row 8 and column 12.
  s.window = {{0, 0}, false, {0x303C, 8, 0x07}, {0x303E, 0, 0x07}, {0x3040, 12, 0x07}, {0x3042, 0, 0x07}, 13};
  s.standbyRegister = 0x3000;
  s.before = Program(T::kBoard, E::kEach, kResetRows);
  s.programA = {T::kBoard, E::kStops, kSetup.data(), static_cast<uint16_t>(kSetup.size())};
  s.between = BetweenPrograms::kStandby;
  s.programB = Program(T::kBoard, E::kStops, kReadoutSetup);
  s.startExposureUs = 10000;
  s.stopOutputAtStandby = true;
  s.standby = Program(T::kBoard, E::kEach, kResetRows);
  return s;
}();

// clang-format off
inline constexpr Model kEntry = Model(u"SCMOS02000KPA", "scmos02000kpa").Usb(0x14FF)
    .Flags(kCmos | f::kRoiHardware | f::kSt4 | f::kRaw12 | f::kTriggerSoftware | f::kTriggerSingle |
           f::kBlackLevel | f::kDdrAny | f::kCg | f::kRaw8).Speed(2, 2).Resolutions(kRes1920x1080at16)
    .PixelSize(2.9f).Mosaic(kRGGB).ConversionGain(1).Colour(kNeutral).MaxGain(5000)
    .Exposure(105, 1000000000, 10000)
    .Factory(FrameCountFactory<kSensor>);
// clang-format on
// clang-format off
inline constexpr Model kEntryKma = Model(u"SCMOS02000KMA", "scmos02000kma").Usb(0x1500)
    .Flags(kCmos | f::kRoiHardware | f::kMono | f::kSt4 | f::kRaw12 | f::kTriggerSoftware | f::kTriggerSingle |
           f::kBlackLevel | f::kDdrAny | f::kCg | f::kRaw8).Speed(2, 2).Resolutions(kRes1920x1080at16)
    .PixelSize(2.9f).Mosaic(kMono).ConversionGain(1).BlackLevel(1).MaxGain(5000)
    .Exposure(105, 1000000000, 10000)
    .Factory(FrameCountFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{370, kEntry}, {380, kEntryKma}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // SCMOS02000KPA/KMA, SCMOS02300KMA and SCMOS00390KMA: the frame-counting boards.
    FrameCountBoardProfile<kSensor, kEntry>(),
    FrameCountBoardProfile<kSensor, kEntryKma>(),
};
// clang-format on

}  // namespace vantrel::group01::scmos02000kpa
