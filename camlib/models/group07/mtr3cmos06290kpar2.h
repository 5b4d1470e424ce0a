// MTR3CMOS06290KPA's second board revision (published under its name): the
// same sensor, set-up, window and binning, its speed a share of the
// bandwidth with a precise frame rate that stretches the frame, the frame
// memory laid out for every window (its slots above FPGA version 0x0607),
// RGB888 from the board's processor, hardware sharpening and denoise. The
// window leaves the line to the bandwidth. Its set-up is known only in
// part, so it runs against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sony_isp_board.h"
#include "models/core/sim_boards.h"
#include "models/group07/model_names.h"
#include "models/group07/mtr3cmos06290kma.h"
#include "models/group07/mtr3cmos06290kpa.h"
#include "models/group07/mtr3ispm06290kpa.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::group07::mtr3cmos06290kpar2 {

namespace f = modelflag;
namespace kma = mtr3cmos06290kma;
namespace kpa = mtr3cmos06290kpa;
using E = ProgramEnd;
using S = SonyStep;
using End = StepEnd;
constexpr ProgramTarget kBoard = ProgramTarget::kBoard, kI2c = ProgramTarget::kSensor;

// 340 clocks at full bandwidth on a fast link, else 3000 full and 748
// binned; frames of 43.2 MHz lines, the slowest of 131,070 lines.
inline constexpr uint16_t kSlowLines[] = {3000, 748};
inline constexpr SonyBandwidth kBandwidth = {340, kSlowLines, 432000000, 131070, 0x1F01, 0x0500, 0x0608};
inline constexpr SonySharpen kSharpen = {0xBC00, 0xBD00, 15, 0x0607};
// Hardware denoise and sharpening; the board's black level from feature
// byte 56.
inline constexpr devcap::CapsRule kCaps = {devcap::kDenoise | devcap::kHwUsm, 0, 0, true};

inline constexpr RegRow kBoardModeTwo[] = {{sonyreg::kBinMode, 2}, Pause(10)};
inline constexpr RegRow kPause30[] = {Pause(30)};
inline constexpr RegRow kPause5[] = {Pause(5)};
// The board's processor: Bayer phase 4, demosaic method 4.
constexpr uint32_t kIsp = 4u << 8 | 4u;

inline constexpr SonyStepRow kStart[] = {
    RunStep(Program(kI2c, E::kEach, kma::kSensorStandby)),
    RunStep(Program(kBoard, E::kEach, kBoardModeTwo)),
    RunStep(Program(kI2c, E::kStops, Rows(kma::kSetup)), End::kStops),
    DoStep(S::kBitDepth),
    RunStep(Program(kI2c, E::kStops, Rows(kpa::kTableB)), End::kStops),
    DoStep(S::kMode),
    RunStep(Program(kI2c, E::kStops, kpa::kRestart), End::kStops),
    DoStep(S::kRgbOutput),
    RunAtStep(1u, Program(kBoard, E::kEach, kma::kFullMode), Program(kBoard, E::kEach, kma::kBinnedMode)),
    RunStep(Program(kBoard, E::kEach, kma::kGateClosed)),
    RunStep(Program(kBoard, E::kStops, kma::kGateOpen), End::kStops),
    DoStep(S::kIspSetup, End::kStops, kIsp),
    RunStep(Program(kBoard, E::kStops, kma::kLast), End::kResult),
};

// The depth, or the pixel format's depth and RGB output, then the
// bandwidth again, the FIFO reset, 30 ms, the frame memory flushed, 5 ms.
inline constexpr SonyStepRow kDepth[] = {
    DoStep(S::kBitDepth),  DoStep(S::kBandwidth),
    DoStep(S::kFifoReset), RunStep(Program(kBoard, E::kEach, kPause30)),
    DoStep(S::kFlush),     RunStep(Program(kBoard, E::kEach, kPause5)),
};
inline constexpr SonyStepRow kFormat[] = {
    DoStep(S::kBitDepth),
    DoStep(S::kRgbOutput),
    DoStep(S::kBandwidth),
    DoStep(S::kFifoReset),
    RunStep(Program(kBoard, E::kEach, kPause30)),
    DoStep(S::kFlush),
    RunStep(Program(kBoard, E::kEach, kPause5)),
};

// The monochrome sibling's description with the colour sibling's black
// level and these boards' own.
inline constexpr SonySensor kSensor = [] {
  SonySensor s = kma::kSensor;
  s.blackRule = SonyBlackRule::kFourUpAt8Bit;
  s.black = FieldWrite(E::kStops, mtr3ispm06290kpa::kBlackRows, 1);
  s.start = kStart;
  s.depthSteps = kDepth;
  s.formatSteps = kFormat;
  s.bandwidth = &kBandwidth;
  s.caps = &kCaps;
  s.sharpen = &kSharpen;
  s.denoise = &sonyfilters::kDenoise;
  s.boardThermometer = false;
  s.light = nullptr;
  s.focus = nullptr;
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {{3072, 2048, 60, 1, 1}, {1536, 1024, 60, 2, 1}};

// Four rows under the colour sibling's name: the second variant offers
// RGB888 from the board.
// clang-format off
inline constexpr Model kEntry = Model(u"MTR3CMOS06290KPA", "mtr3cmos06290kpar2")
    .Usb3(0x134B, 0x134C, u"MTR3CMOS06290KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kRaw10 | f::kIsp | f::kBlackLevel | f::kDdrAny | f::kDdr |
           f::kRaw8 | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kResolutions).Stills(2).PixelSize(2.4f).Mosaic(kRGGB).Curve().Colour(kpa::kColour)
    .MaxGain(5000).Exposure(8, 15000000, 10000)
    .Factory(SonyFactory<kSensor>).SimulatorOnly();
inline constexpr Model kEntryRgb = Model(u"MTR3CMOS06290KPA", "mtr3cmos06290kpar2")
    .Usb3(0x15D5, 0x15D6, u"MTR3CMOS06290KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kRaw10 | f::kIsp | f::kBlackLevel | f::kDdrAny | f::kDdr |
           f::kRaw8 | f::kPreciseFrameRate | f::kRgb888)
    .Speed(9, 9).Resolutions(kResolutions).Stills(2).PixelSize(2.4f).Mosaic(kRGGB).Curve().Colour(kpa::kColour)
    .MaxGain(5000).Exposure(8, 15000000, 10000).HardwareVariant(2)
    .Factory(SonyFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{230, kEntry}, {240, kEntryRgb}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS06290KPA's second revision: the same board with FPGA version word 0x0700 (the frame
    // memory's slots) and RGB888 from its processor while 0x1F01 is 1.
    SonyBoardProfile(0x134B, 0x134C).Chip(simchip::kBoard, 0xFFFF, 0x230B).VersionWord(0xFEFF, 0x0700)
        .Sensor(3072, 2048, false, 10).Trailer(68).Crop(0xA200, 0xA400, 4).Timing(43200, 0x8000, 0x4000, 0x5000)
        .RgbAt(0x1F01).SensorShutter(SonySimShutter(kSensor)),
    SonyBoardProfile(0x15D5, 0x15D6).Chip(simchip::kBoard, 0xFFFF, 0x230B).VersionWord(0xFEFF, 0x0700)
        .Sensor(3072, 2048, false, 10).Trailer(68).Crop(0xA200, 0xA400, 4).Timing(43200, 0x8000, 0x4000, 0x5000)
        .RgbAt(0x1F01).SensorShutter(SonySimShutter(kSensor)),
};
// clang-format on

}  // namespace vantrel::group07::mtr3cmos06290kpar2
