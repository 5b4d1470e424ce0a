// MTR3CMOS06290KPA: the colour sibling of MTR3CMOS06290KMA, its sensor,
// set-up, window, binning and open, without focus motor and light source:
// the board's processor switched on at every start, a black level, the
// frame 80 lines longer than the window, the crop's left column by mode and
// the packet layout in 512-byte packets on boards before FPGA version
// 0x0500; the black level of MTR3ISPM06290KPA. Its set-up is known only in part, so it runs against the
// simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/mtr3cmos06290kpa_map.h"
#include "models/core/sim_boards.h"
#include "models/group07/model_names.h"
#include "models/group07/mtr3cmos06290kma.h"
#include "models/group07/mtr3cmos06290kpb.h"
#include "models/group07/mtr3ispm06290kpa.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::group07::mtr3cmos06290kpa {

namespace f = modelflag;
namespace kma = mtr3cmos06290kma;
using E = ProgramEnd;
using S = SonyStep;
using End = StepEnd;
constexpr ProgramTarget kBoard = ProgramTarget::kBoard, kI2c = ProgramTarget::kSensor;

// The crop's left column 2 full and 1 binned.
inline constexpr FieldWrite kCrops[] = {FieldWrite(E::kEach, kma::kCrop<20, 2>),
                                        FieldWrite(E::kEach, kma::kCrop<10, 1>)};

// The sibling's line lengths, level 2 on a fast link 344.
inline constexpr SpeedLines kLines[] = {
    kma::kLines[0],
    kma::kLines[1],
    {{3000, 748}, {6000, 1496}, {344, 344}, {688, 688}},
};
inline constexpr SonyPackets kHalfKiloPackets = {PacketRule::kRowHalfKiloPackets, 0x5C00, 0x5E00};

inline constexpr auto kTableB = JoinRows(kma::kTableBHead, kma::kTableBTail);
inline constexpr RegRow kRestart[] = {{kma::kReset, 6}, Pause(5), {kma::kReset, 0}, Pause(25)};
// The board's processor: Bayer phase 2, demosaic method 2.
constexpr uint32_t kIsp = 2u << 8 | 2u;

inline constexpr SonyStepRow kStart[] = {
    RunStep(Program(kI2c, E::kEach, kma::kSensorStandby)),
    RunAtStep(1u, Program(kBoard, E::kEach, kma::kFullAtStart), Program(kBoard, E::kEach, kma::kBinnedAtStart)),
    RunStep(Program(kI2c, E::kStops, Rows(kma::kSetup)), End::kStops),
    DoStep(S::kBitDepth),
    RunStep(Program(kI2c, E::kStops, Rows(kTableB)), End::kStops),
    DoStep(S::kMode),
    RunStep(Program(kI2c, E::kStops, kRestart), End::kStops),
    RunStep(Program(kBoard, E::kEach, kma::kGateClosed)),
    RunStep(Program(kBoard, E::kStops, kma::kGateOpen), End::kStops),
    DoStep(S::kIspSetup, End::kStops, kIsp),
    RunStep(Program(kBoard, E::kStops, kma::kLast), End::kResult),
};

// The board's mode before the mode's binning and window (the sibling's
// comes after them).
inline constexpr SonyStepRow kStill[] = {
    RunStep(Program(kBoard, E::kEach, kma::kGateTwice)),
    RunAtStep(1u, Program(kBoard, E::kEach, kma::kFullAtStart), Program(kBoard, E::kEach, kma::kBinnedAtStart)),
    DoStep(S::kMode),
    RunStep(Program(kBoard, E::kEach, kma::kGateClosed)),
    RunStep(Program(kBoard, E::kStops, kma::kGateOpen), End::kResult),
};

// The sibling's description with these changes, on boards from 0x0500 on
// with its 1024-byte packets.
inline constexpr SonySensor kKiloPackets = [] {
  SonySensor s = kma::kSensor;
  s.exposure.frameMargin = 80;
  s.speed.bySpeed = kLines;
  s.blackRule = SonyBlackRule::kFourUpAt8Bit;
  s.black = FieldWrite(E::kStops, mtr3ispm06290kpa::kBlackRows, 1);
  s.crops = kCrops;
  s.start = kStart;
  s.still = kStill;
  s.boardThermometer = false;
  s.light = nullptr;
  s.focus = nullptr;
  return s;
}();
inline constexpr SonySensor kSensor = [] {
  SonySensor s = kKiloPackets;
  s.packets = &kHalfKiloPackets;
  return WithNewer(s, kKiloPackets, kKiloPacketsFrom);
}();

inline constexpr ResolutionRow kResolutions[] = {{3072, 2048, 59, 1, 1}, {1536, 1024, 59, 2, 1}};
// MTR3ISPM06290KPA's colour data.
inline constexpr const ColourData& kColour = mtr3ispm06290kpa::kColour;

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3CMOS06290KPA", "mtr3cmos06290kpa")
    .Usb3(0x1217, 0x1218, u"MTR3CMOS06290KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kRaw10 | f::kIsp | f::kBlackLevel | f::kDdrAny | f::kDdr |
           f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).Stills(2).PixelSize(2.4f).Mosaic(kRGGB).Curve().Colour(kColour)
    .MaxGain(5000).Exposure(8, 15000000, 10000)
    .Factory(SonyFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{220, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS06290KPA: the colour sibling of MTR3CMOS06290KMA on the board with the processor, FPGA
    // version word 0x0500 in 0xFEFF.
    SonyBoardProfile(0x1217, 0x1218).Chip(simchip::kBoard, 0xFFFF, 0x230B).VersionWord(0xFEFF, 0x0500)
        .Sensor(3072, 2048, false, 10).Trailer(68).Crop(0xA200, 0xA400, 4).Timing(43200, 0x8000, 0x4000, 0x5000).SensorShutter(SonySimShutter(kSensor)),
};
// clang-format on

}  // namespace vantrel::group07::mtr3cmos06290kpa
