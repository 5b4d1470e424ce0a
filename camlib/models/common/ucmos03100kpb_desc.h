// UCMOS03100KPA on its later board (catalogued as ucmos03100kpb): the sensor
// of ucmos03100kpa_desc.h on a 27 MHz board (boards::kCmosVersionedNotRealtime)
// that chooses its tables by the FPGA version it reads at open (from version
// 259 on the newer ones), flushes its frame memory after changes, is told the
// frame size before each line length, and adds a 2 x 2 binned resolution; a
// still switch. Its analogue
// program is known only in part, so it runs against the simulator only.
// A model of a later group starts from this description.
#pragma once

#include "models/cmos/cmos_window_sensor.h"
#include "models/cmos/sensor_3100_programs.h"
#include "models/common/ucmos03100kpa_desc.h"

namespace vantrel::ucmos03100kpb_desc {

using T = ProgramTarget;
using E = ProgramEnd;
using F = SonyField;
using S = SonyStep;
using End = StepEnd;
namespace first = ucmos03100kpa_desc;

// The bridge board's crop registers.
inline constexpr BoardCrop kCrop = boards::kCmosBridge.crop;

// The 82 analogue pairs: the first board's 70 with twelve more; 72 not known here.
inline constexpr RegRow kAnalog[] = {{0x3012, 0x0E}, {0x3013, 0x01}, {0x3016, 0x09}, {0x3017, 0x00},
                                     {0x301D, 0x00}, {0x3048, 0x2D}, Unknown(72),    {0x333C, 0x01},
                                     {0x333D, 0x03}, {0x3427, 0x10}, {0x3004, 0x10}};
// clang-format off
inline constexpr RegRow kStandbyModes[] = {{0x3000, 0x01}, {0x3005, 0x02}, {0x3006, 0x00}, {0x3007, 0x40},
                                           {0x3008, 0x01}, {0x3009, 0x02}, {0x300A, 0x00}, {0x300B, 0x00},
                                           {0x3010, 0x01}};
// clang-format on
inline constexpr RegRow kRunNew[] = {{0x3000, 0x00}, Pause(25), {0x3044, 0xE5}, Pause(20), {0x3044, 0xA5}};
inline constexpr RegRow kRunOld[] = {{0x3044, 0x02}, {0x3504, 0x0C}, {0x3505, 0x0C}, {0x350B, 0x01}, {0x3000, 0x00}};
// clang-format off
inline constexpr RegRow kModes[] = {
    {0x3130, 0x4D}, {0x31EB, 0x44}, {0x351C, 0x10}, {0x351D, 0x06}, {0x3540, 0x03}, {0x3541, 0x08},
    {0x3524, 0x6F}, {0x3525, 0x00}, {0x3528, 0x57}, {0x3529, 0x00}, {0x352A, 0x2F}, {0x352B, 0x00},
    {0x352C, 0x2F}, {0x352D, 0x00}, {0x352E, 0x2F}, {0x352F, 0x00}, {0x3530, 0xBF}, {0x3531, 0x00},
    {0x3532, 0x2F}, {0x3533, 0x00}, {0x3536, 0x27}, {0x3537, 0x00}, {0x3580, 0x0F}, {0x3581, 0x00},
    {0x3586, 0x37}, {0x3587, 0x00},
};
// clang-format on
inline constexpr RegRow kMode1080[] = {{0x3007, 0x10}};
inline constexpr RegRow kModeOther[] = {{0x3007, 0x40}};
inline constexpr RegRow kBinOn[] = {{0x2000, 2}};
inline constexpr RegRow kBinOff[] = {{0x2000, 0}};
inline constexpr RegRow kSettle[] = {Pause(10)};

using sensor3100::kClock;
inline constexpr SonyStepRow kClockOld = RunStep(Program(T::kSensor, E::kStops, kClock<0x31, 0x1A>), End::kStops);
inline constexpr SonyStepRow kClockNew = RunAtStep(1u << 1, Program(T::kSensor, E::kStops, kClock<0xB1, 0x16>),
                                                   Program(T::kSensor, E::kStops, kClock<0xB1, 0x18>), End::kStops);

// Frame length at 1920 x 1080; elsewhere the window's height (twice at the
// binned resolution) + 145.
inline constexpr uint32_t kFrameLines[] = {0, 1225, 0, 0};
inline constexpr uint8_t kHeightTimes[] = {1, 1, 1, 2};
// Line length by speed {0, 1, other} and resolution.
inline constexpr SpeedLines kLinesOld[] = {AnyLink(5220, 5440, 4960, 2200), AnyLink(2760, 2720, 2480, 1100),
                                           AnyLink(1380, 1360, 1240, 550)};
inline constexpr SpeedLines kLinesNew[] = {AnyLink(5220, 4800, 4400, 2136), AnyLink(2672, 2400, 2200, 1068),
                                           AnyLink(1336, 1200, 1100, 544)};
// Before each line: real time off, and the frame's size in units of 8 pixels.
inline constexpr FieldRow kSpeedRows[] = {
    Field({boards::kCmosNotRealtime, 0}, F::kRealtimeOff, 0, 0xFFFF), Field({0x5A00, 0}, F::kArea8, 0, 0x1F),
    Field({0x5C00, 0}, F::kArea8, 5, 0xFFFF), Field({0x5E00, 0}, F::kArea8, 21, 0xFFFF)};

// The sensor window through the hold (from row y + 8 and column x + 8;
// 1600 x 1200 from 176 and 232; the binned resolution's rows and columns
// counted twice), the newer boards reading 10 rows more; the board's crop
// from its top row, or at 1920 x 1080 the board's crop alone.
// clang-format off
template <uint8_t kGap, uint8_t kTimes, int16_t kTop, int16_t kLeft, int16_t kExtraRows>
inline constexpr FieldRow kSensorWindow[] = {
    OnSensor(Fixed({first::kHold, 1})), OnSensor(Fixed({0x3036, kGap})),
    OnSensor(Field({0x3038, 0}, F::kTop, 0, 0xFF, kTop, 1, kTimes)),
    OnSensor(Field({0x3039, 0}, F::kTop, 8, 0x07, kTop, 1, kTimes)),
    OnSensor(Field({0x303A, 0}, F::kHeight, 0, 0xFF, kExtraRows, 1, kTimes)),
    OnSensor(Field({0x303B, 0}, F::kHeight, 8, 0x07, kExtraRows, 1, kTimes)),
    OnSensor(Field({0x303C, 0}, F::kLeft, 0, 0xFF, kLeft, 1, kTimes)),
    OnSensor(Field({0x303D, 0}, F::kLeft, 8, 0x0F, kLeft, 1, kTimes)),
    OnSensor(Field({0x303E, 0}, F::kWidth, 0, 0xFF, 0, 1, kTimes)),
    OnSensor(Field({0x303F, 0}, F::kWidth, 8, 0x0F, 0, 1, kTimes)),
};
// clang-format on
// clang-format off
template <uint16_t kTopRow>
inline constexpr FieldRow kCropWhole[] = {
    Field({kCrop.width, 0}, F::kWidth, 2, 0xFFFF), Field({kCrop.height, 0}, F::kHeight, 0, 0xFFFF),
    Fixed({kCrop.left, 0}), Fixed({kCrop.top, kTopRow}), OnSensor(Fixed({first::kHold, 0}))};
// clang-format on
template <int16_t kTopBias>
inline constexpr FieldRow kCropOnly[] = {
    Field({kCrop.width, 0}, F::kWidth, 2, 0xFFFF), Field({kCrop.height, 0}, F::kHeight, 0, 0xFFFF),
    Field({kCrop.left, 0}, F::kLeft, 2, 0xFFFF), Field({kCrop.top, 0}, F::kTop, 0, 0xFFFF, kTopBias)};
// clang-format off
inline constexpr FieldWrite kWindowsOld[] = {
    FieldWrite(E::kQuiet, kSensorWindow<24, 1, 8, 8, 0>), FieldWrite(),
    FieldWrite(E::kQuiet, kSensorWindow<24, 1, 176, 232, 0>), FieldWrite(E::kQuiet, kSensorWindow<24, 2, 8, 8, 0>)};
// clang-format on
// clang-format off
inline constexpr FieldWrite kWindowsNew[] = {
    FieldWrite(E::kQuiet, kSensorWindow<26, 1, 8, 8, 10>), FieldWrite(),
    FieldWrite(E::kQuiet, kSensorWindow<26, 1, 176, 232, 10>), FieldWrite(E::kQuiet, kSensorWindow<26, 2, 8, 8, 10>)};
// clang-format on
inline constexpr FieldWrite kCropsOld[] = {FieldWrite(E::kEach, kCropWhole<12>), FieldWrite(E::kEach, kCropOnly<14>),
                                           FieldWrite(E::kEach, kCropWhole<12>), FieldWrite(E::kEach, kCropWhole<6>)};
inline constexpr FieldWrite kCropsNew[] = {FieldWrite(E::kEach, kCropWhole<27>), FieldWrite(E::kEach, kCropOnly<21>),
                                           FieldWrite(E::kEach, kCropWhole<27>), FieldWrite(E::kEach, kCropWhole<15>)};

// The start-up and the still switch, with the clock rows and run program of
// the board's FPGA version.
template <const SonyStepRow& kClockStep, const RegRow (&kRun)[5]>
inline constexpr SonyStepRow kStart[] = {
    DoStep(S::kSensorPoll),
    RunStep(Program(T::kSensor, E::kEach, first::kReset)),
    kClockStep,
    RunStep(Program(T::kSensor, E::kStops, kAnalog), End::kStops),
    DoStep(S::kRequest, End::kGoesOn, first::kSampleRequest),
    RunStep(Program(T::kSensor, E::kStops, kStandbyModes), End::kStops),
    DoStep(S::kFlush),
    RunStep(Program(T::kSensor, E::kQuiet, kModes)),
    RunAtStep(1u << 1, Program(T::kSensor, E::kEach, kMode1080), Program(T::kSensor, E::kEach, kModeOther)),
    DoStep(S::kWindow),
    RunAtStep(1u << 3, Program(T::kBoard, E::kEach, kBinOn), Program(T::kBoard, E::kEach, kBinOff)),
    RunStep(Program(T::kSensor, E::kStops, kRun), End::kStops),
    DoStep(S::kGateClose),
    DoStep(S::kGateOpen, End::kResult),
};
template <const SonyStepRow& kClockStep>
inline constexpr SonyStepRow kStill[] = {
    DoStep(S::kGateClose),
    DoStep(S::kGateClose),
    DoStep(S::kFlush),
    RunStep(Program(T::kBoard, E::kEach, kSettle)),
    {kClockStep.step, End::kGoesOn, kClockStep.program, kClockStep.high, kClockStep.value},
    RunStep(Program(T::kSensor, E::kQuiet, kModes)),
    RunAtStep(1u << 1, Program(T::kSensor, E::kEach, kMode1080), Program(T::kSensor, E::kEach, kModeOther)),
    DoStep(S::kWindow),
    RunAtStep(1u << 3, Program(T::kBoard, E::kEach, kBinOn), Program(T::kBoard, E::kEach, kBinOff)),
    DoStep(S::kGateClose),
    DoStep(S::kGateOpen),
    RunStep(Program(T::kBoard, E::kEach, first::kStillEnd)),
};

constexpr SonySensor Describe(const ByIndex<SpeedLines>& lines, const ByIndex<FieldWrite>& windows,
                              const ByIndex<FieldWrite>& crops, const SonySteps& start, const SonySteps& still,
                              const SonySensor* newer) {
  SonySensor s;
  s.board.initialLine = 1000;
  s.exposure.rule = SonyLineRule::kRounded;
  s.exposure.clockMHz = 27;
  s.exposure.frameLines = kFrameLines;
  s.exposure.heightTimes = kHeightTimes;
  s.exposure.frameMargin = 145;
  s.exposure.shutter = {10, 0, 10, 10};
  s.exposure.write = FieldWrite(E::kStops, first::kExposureRows, 3);
  s.gain = FieldWrite(E::kStops, first::kGainRows);
  s.speed.bySpeed = lines;
  s.speed.other = lines[2];
  s.speed.columns = 4;
  s.speedRows = FieldWrite(E::kEach, kSpeedRows);
  s.flushesFrameMemory = true;
  s.roi = {16, 16, kAllResolutions, 0, 0, 368, 304, false};
  s.windows = windows;
  s.crops = crops;
  s.fullWidth = 2048;
  s.fullHeight = 1536;
  s.sensorIdRegister = 0x3016;
  s.startSensorPoll = &first::kSensorPoll;
  s.start = start;
  s.stopSteps = first::kStop;
  s.still = still;
  s.newerFrom = 259;
  s.newer = newer;
  return s;
}
inline constexpr SonySensor kSensorNew =
    Describe(kLinesNew, kWindowsNew, kCropsNew, kStart<kClockNew, kRunNew>, kStill<kClockNew>, nullptr);
inline constexpr SonySensor kSensor =
    Describe(kLinesOld, kWindowsOld, kCropsOld, kStart<kClockOld, kRunOld>, kStill<kClockOld>, &kSensorNew);

}  // namespace vantrel::ucmos03100kpb_desc
