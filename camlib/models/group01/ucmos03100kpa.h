// UCMOS03100KPA on its first board: a 2048 x 1536 sensor (16-bit addresses,
// 8-bit data; standby 0x3000, hold 0x3001, reset 0x3003, shutter 0x301E to
// 0x3020, gain 0x3014/0x3015, window 0x3036 to 0x303F) on a 64 MHz clock
// (48 MHz at 1920 x 1080), with a still switch. Its analogue program is
// known only in part, so it runs against the simulator only. (The later
// board, catalogued as ucmos03100kpb, is ucmos03100kpb.h.)
#pragma once

#include "device/sim_profile.h"
#include "models/cmos/cmos_window_sensor.h"
#include "models/cmos/sensor_3100_programs.h"
#include "models/common/sim_boards.h"
#include "models/group01/tables.h"

namespace vantrel::group01::ucmos03100kpa {

using T = ProgramTarget;
using E = ProgramEnd;
using F = SonyField;
using S = SonyStep;
using End = StepEnd;

using sensor3100::kHold;
// The direct board's crop registers.
inline constexpr BoardCrop kCrop = boards::kCmosDirect.crop;

// The 70 analogue pairs: 61 between these not known here.
inline constexpr RegRow kAnalog[] = {{0x3012, 0x0E}, {0x3013, 0x01}, {0x309D, 0x82}, {0x309F, 0x01}, {0x30B3, 0x91},
                                     Unknown(61),    {0x3336, 0x80}, {0x3337, 0x1B}, {0x333C, 0x01}, {0x333D, 0x03}};
inline constexpr RegRow kStandbyModes[] = {{0x3000, 0x01}, {0x3005, 0x02}, {0x3007, 0x00}, {0x3009, 0x02},
                                           {0x300A, 0x00}, {0x300B, 0x00}, {0x3010, 0x01}};
inline constexpr RegRow kRun[] = {{0x3000, 0x00}, Pause(25), {0x3044, 0xE5}, Pause(20), {0x3044, 0xA5}, Pause(30)};
using sensor3100::kReset;
using sensor3100::kSampleRequest;
using sensor3100::kStillEnd;

// The clock rows: the full-height resolutions (0 and 2) with their own two values.
// clang-format off
template <uint8_t k3061, uint8_t k3171>
inline constexpr RegRow kClock[] = {{0x3061, k3061}, {0x3062, 0x00}, {0x306C, 0x20}, {0x306D, 0x0A},
                                    {0x3170, 0x62},  {0x3171, k3171}, Pause(10)};
// clang-format on
// The readout mode: 1920 x 1080 its own.
template <uint8_t k3007, uint8_t k3130, uint8_t k31EB>
inline constexpr RegRow kMode[] = {{0x3007, k3007}, {0x3130, k3130}, {0x31EB, k31EB}};
inline constexpr uint32_t kFullHeight = (1u << 0) | (1u << 2);
inline constexpr SonyStepRow kClockStep = RunAtStep(kFullHeight, Program(T::kSensor, E::kStops, kClock<0xA1, 0x20>),
                                                    Program(T::kSensor, E::kStops, kClock<0x81, 0x18>), End::kStops);
inline constexpr SonyStepRow kModeStep = RunAtStep(1u << 1, Program(T::kSensor, E::kEach, kMode<0x10, 0x4D, 0x44>),
                                                   Program(T::kSensor, E::kEach, kMode<0x40, 0x89, 0x80>));

// Exposure clock and frame length by resolution (0: the window's height + 145).
inline constexpr double kClocks[] = {64, 48, 64};
inline constexpr uint32_t kFrameLines[] = {0, 1125, 0};
// Line length by speed {0, 1, other} and resolution {0, 1, other}.
inline constexpr SpeedLines kLines[] = {AnyLink(9720, 8280, 7920), AnyLink(6480, 5520, 5280),
                                        AnyLink(3480, 2760, 2640)};

using sensor3100::kExposureRows;
using sensor3100::kGainRows;

// At the full-height resolutions the sensor reads the window (through the
// hold) from row y + 8 and column x + 8 (1600 x 1200: from 176 and 232) and
// the board takes it whole; at 1920 x 1080 the board alone crops.
// clang-format off
template <int16_t kTop, int16_t kLeft>
inline constexpr FieldRow kSensorWindow[] = {
    OnSensor(Fixed({kHold, 1})), OnSensor(Fixed({0x3036, 0x0C})),
    OnSensor(Field({0x3038, 0}, F::kTop, 0, 0xFF, kTop)), OnSensor(Field({0x3039, 0}, F::kTop, 8, 0x07, kTop)),
    OnSensor(Field({0x303A, 0}, F::kHeight, 0, 0xFF)), OnSensor(Field({0x303B, 0}, F::kHeight, 8, 0x07)),
    OnSensor(Field({0x303C, 0}, F::kLeft, 0, 0xFF, kLeft)), OnSensor(Field({0x303D, 0}, F::kLeft, 8, 0x0F, kLeft)),
    OnSensor(Field({0x303E, 0}, F::kWidth, 0, 0xFF)), OnSensor(Field({0x303F, 0}, F::kWidth, 8, 0x0F)),
};
// clang-format on
// clang-format off
inline constexpr FieldRow kCropWhole[] = {
    Field({kCrop.width, 0}, F::kWidth, 2, 0xFFFF), Field({kCrop.height, 0}, F::kHeight, 0, 0xFFFF),
    Fixed({kCrop.left, 0}), Fixed({kCrop.top, 13}), OnSensor(Fixed({kHold, 0}))};
// clang-format on
inline constexpr FieldRow kCropOnly[] = {
    Field({kCrop.width, 0}, F::kWidth, 2, 0xFFFF), Field({kCrop.height, 0}, F::kHeight, 0, 0xFFFF),
    Field({kCrop.left, 0}, F::kLeft, 2, 0xFFFF, 8), Field({kCrop.top, 0}, F::kTop, 0, 0xFFFF, 21)};
inline constexpr FieldWrite kWindows[] = {FieldWrite(E::kQuiet, kSensorWindow<8, 8>), FieldWrite(),
                                          FieldWrite(E::kQuiet, kSensorWindow<176, 232>), FieldWrite()};
inline constexpr FieldWrite kCrops[] = {FieldWrite(E::kEach, kCropWhole), FieldWrite(E::kEach, kCropOnly),
                                        FieldWrite(E::kEach, kCropWhole), FieldWrite(E::kEach, kCropOnly)};

inline constexpr SonyStepRow kStart[] = {
    DoStep(S::kSensorPoll),
    RunStep(Program(T::kSensor, E::kEach, kReset)),
    kClockStep,
    RunStep(Program(T::kSensor, E::kStops, kAnalog), End::kStops),
    DoStep(S::kRequest, End::kGoesOn, kSampleRequest),
    RunStep(Program(T::kSensor, E::kStops, kStandbyModes), End::kStops),
    kModeStep,
    DoStep(S::kWindow),
    RunStep(Program(T::kSensor, E::kStops, kRun), End::kStops),
    DoStep(S::kGateClose),
    DoStep(S::kGateOpen, End::kResult),
};
using sensor3100::kStop;
// The still switch starts the sensor again; a still runs at the speed-0 line.
inline constexpr SonyStepRow kStill[] = {
    RunStep(Program(T::kSensor, E::kEach, kReset)),
    {kClockStep.step, End::kGoesOn, kClockStep.program, kClockStep.high, kClockStep.value},
    RunStep(Program(T::kSensor, E::kStops, kAnalog)),
    DoStep(S::kRequest, End::kGoesOn, kSampleRequest),
    RunStep(Program(T::kSensor, E::kQuiet, kStandbyModes)),
    kModeStep,
    DoStep(S::kWindow),
    DoStep(S::kStillLine),
    RunStep(Program(T::kSensor, E::kQuiet, kRun)),
    DoStep(S::kGateClose),
    DoStep(S::kGateOpen),
    RunStep(Program(T::kBoard, E::kEach, kStillEnd)),
};

using sensor3100::kSensorPoll;

inline constexpr SonySensor kSensor = [] {
  SonySensor s;
  s.board.initialLine = 3480;
  s.exposure.rule = SonyLineRule::kRounded;
  s.exposure.clocks = kClocks;
  s.exposure.frameLines = kFrameLines;
  s.exposure.frameMargin = 145;
  s.exposure.shutter = {10, 0, 10, 10};
  s.exposure.write = FieldWrite(E::kStops, kExposureRows, 3);
  s.gain = FieldWrite(E::kStops, kGainRows);
  s.speed.bySpeed = kLines;
  s.speed.other = kLines[2];
  s.speed.columns = 3;
  s.roi = {8, 2, (1u << 0) | (1u << 2), 0, 0, 368, 304, false};
  s.windows = kWindows;
  s.crops = kCrops;
  s.fullWidth = 2048;
  s.fullHeight = 1536;
  s.sensorIdRegister = 0x3016;
  s.startSensorPoll = &kSensorPoll;
  s.start = kStart;
  s.stopSteps = kStop;
  s.still = kStill;
  return s;
}();

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS03100KPA", "ucmos03100kpa").Usb(0x1107)
    .Flags(kCmos | f::kRoiHardware | f::kRaw8).Speed(2, 2).Resolutions(kRes2048a).Stills(3).PixelSize(2.5f)
    .Mosaic(kRGGB).Curve().Colour(kColour04).MaxGain(5000).Exposure(105, 15000000, 10000)
    .Factory(CmosWindowFactory<kSensor>).SimulatorOnly();
// clang-format on

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS03100KPA on its first board (27 MHz a line at 64 clocks) and on the later one, whose FPGA
    // version word 259 (in 0xFEFF) selects the new tables.
    CmosBoardProfile(0x1107).Sensor(2048, 1536, false, 8).Timing(64000, 0x8000, 0x4000, 0x5000),
};
// clang-format on

}  // namespace vantrel::group01::ucmos03100kpa
