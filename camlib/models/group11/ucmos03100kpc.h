// UCMOS03100KPC: the colour 2048 x 1536 sensor of 2.5 um pixels on the CMOS
// board with frame memory, and its 2 x 2 binned 1024 x 768 (the sensor's
// window twice the size, readout mode 2). The board of UCMOS03100KPA's
// later row (ucmos03100kpb.h): the same FPGA version split at 259, line
// lengths, window and crop rules, with its two resolutions. The start-up
// waits for the sensor's answer and fails without it; the older boards'
// clock rows sit at 0x306C/0x306D; the readout mode's 27 pairs come before
// the window and the still switch restarts no clock.
#pragma once

#include "device/sim_profile.h"
#include "models/cmos/sensor_3100_programs.h"
#include "models/common/sim_boards.h"
#include "models/group01/ucmos03100kpb.h"
#include "models/group11/model_names.h"

namespace vantrel::group11::ucmos03100kpc {

using T = ProgramTarget;
using E = ProgramEnd;
using S = SonyStep;
using End = StepEnd;
namespace first = group01::ucmos03100kpa;
namespace later = group01::ucmos03100kpb;

inline constexpr ResolutionRow kResolutions[] = {{2048, 1536, 10, 1, 1}, {1024, 768, 20, 1, 1}};
inline constexpr ColourData kColour = {
    {466, 256, 448}, {1.421647, -0.441686, 0.020039, -0.261778, 1.460618, -0.19884, 0.153489, -0.689408, 1.535918}};

// The clock rows of the boards before version 259.
// clang-format off
inline constexpr RegRow kClockOlder[] = {{0x3061, 0x31}, {0x3062, 0x00}, {0x306C, 0x2C}, {0x306D, 0x09},
                                         {0x3170, 0x60}, {0x3171, 0x1A}, {0x3516, 0x00}, {0x3517, 0x1B},
                                         Pause(10)};
// clang-format on

// Both resolutions take the window's height (twice at 1024 x 768) + 145,
// and the later row's line lengths of its full and binned resolutions.
inline constexpr uint8_t kHeightTimes[] = {1, 2};
inline constexpr uint8_t kLineColumns[] = {0, 3};
inline constexpr FieldWrite kWindowsOlder[] = {later::kWindowsOld[0], later::kWindowsOld[3]};
inline constexpr FieldWrite kWindowsNew[] = {later::kWindowsNew[0], later::kWindowsNew[3]};
inline constexpr FieldWrite kCropsOlder[] = {later::kCropsOld[0], later::kCropsOld[3]};
inline constexpr FieldWrite kCropsNew[] = {later::kCropsNew[0], later::kCropsNew[3]};

// The start-up and the still switch with the clock rows and run program of
// the board's FPGA version; the readout mode (mode pairs, window, readout 2
// at 1024 x 768) in both.
template <const auto& kClock, const RegRow (&kRun)[5]>
inline constexpr SonyStepRow kStart[] = {
    DoStep(S::kSensorPoll, End::kStops),
    RunStep(Program(T::kSensor, E::kEach, first::kReset)),
    RunStep(Program(T::kSensor, E::kStops, kClock), End::kStops),
    RunStep(Program(T::kSensor, E::kStops, sensor3100::kAnalog), End::kStops),
    DoStep(S::kRequest, End::kGoesOn, first::kSampleRequest),
    RunStep(Program(T::kSensor, E::kStops, later::kStandbyModes), End::kStops),
    DoStep(S::kFlush),
    RunStep(Program(T::kSensor, E::kQuiet, sensor3100::kMode)),
    DoStep(S::kWindow),
    RunAtStep(1u << 1, Program(T::kBoard, E::kEach, later::kBinOn), Program(T::kBoard, E::kEach, later::kBinOff)),
    RunStep(Program(T::kSensor, E::kStops, kRun), End::kStops),
    DoStep(S::kGateClose),
    DoStep(S::kGateOpen, End::kResult),
};
inline constexpr SonyStepRow kStill[] = {
    DoStep(S::kGateClose),
    DoStep(S::kGateClose),
    DoStep(S::kFlush),
    RunStep(Program(T::kBoard, E::kEach, later::kSettle)),
    RunStep(Program(T::kSensor, E::kQuiet, sensor3100::kMode)),
    DoStep(S::kWindow),
    RunAtStep(1u << 1, Program(T::kBoard, E::kEach, later::kBinOn), Program(T::kBoard, E::kEach, later::kBinOff)),
    DoStep(S::kGateClose),
    DoStep(S::kGateOpen),
    RunStep(Program(T::kBoard, E::kEach, first::kStillEnd)),
};

constexpr SonySensor Describe(const SonySensor& board, const ByIndex<FieldWrite>& windows,
                              const ByIndex<FieldWrite>& crops, const SonySteps& start, const SonySensor* newer) {
  SonySensor s = board;
  s.exposure.frameLines = {};
  s.exposure.heightTimes = kHeightTimes;
  s.speed.columnOf = kLineColumns;
  s.windows = windows;
  s.crops = crops;
  s.start = start;
  s.still = kStill;
  s.newer = newer;
  return s;
}
inline constexpr SonySensor kSensorNew =
    Describe(later::kSensorNew, kWindowsNew, kCropsNew, kStart<later::kClock<0xB1, 0x18>, later::kRunNew>, nullptr);
inline constexpr SonySensor kSensor =
    Describe(later::kSensor, kWindowsOlder, kCropsOlder, kStart<kClockOlder, later::kRunOld>, &kSensorNew);

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS03100KPC", "ucmos03100kpc")
    .Usb(0x13C3)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kDdrAny | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).Stills(2).PixelSize(2.5f).Mosaic(kRGGB).Curve().Colour(kColour).MaxGain(5000)
    .Exposure(105, 15000000, 10000).Factory(CmosWindowFactory<kSensor>);
// clang-format on

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS03100KPC: that board with the sensor answering 0x09, 0x00 in its register 0x3016.
    CmosBoardProfile(0x13C3).Chip(simchip::kSensor, 0x3016, 0x0009).Sensor(2048, 1536, false, 8).Crop(0xA200, 0xA400, 4)
        .VersionWord(0xFEFF, 259).Timing(27000, 0x8000, 0x4000, 0x5000),
};
// clang-format on

}  // namespace vantrel::group11::ucmos03100kpc
