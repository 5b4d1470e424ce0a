// ITCMOS03100KPA: the colour 2048 x 1536 sensor of 2.5 um pixels on the
// CMOS board (27 MHz, frame endpoint 2, no trailer), whose three resolutions
// are the sensor's readout modes: whole, binned 2 x 2 (1024 x 768) and
// binned 3 x 3 (680 x 510). The sensor reads the window (its rows and
// columns counted k times in mode k - 1) and the board takes it whole; the
// frame is k x the window's height + 145 lines. The start-up waits for the
// sensor to answer 0x09, 0x00 at 0x123B and fails without it; the stream
// gate at 0x0A00 lets frames run, stops them or lets a count through.
#pragma once

#include <iterator>

#include "device/sim_profile.h"
#include "models/cmos/cmos_window_sensor.h"
#include "models/cmos/sensor_3100_programs.h"
#include "models/core/sim_boards.h"
#include "models/group15/model_names.h"

namespace vantrel::group15::itcmos03100kpa {

using T = ProgramTarget;
using E = ProgramEnd;
using F = SonyField;
using S = SonyStep;
using End = StepEnd;
using sensor3100::kHold;
using sensor3100::kReset;

// clang-format off
inline constexpr RegRow kStandbyModes[] = {{0x3000, 0x01}, {0x3005, 0x02}, {0x3006, 0x00}, {0x3007, 0x40},
                                           {0x3008, 0x01}, {0x3009, 0x00}, {0x300A, 0x00}, {0x300B, 0x00},
                                           {0x3010, 0x01}};
// The readout mode's 27 pairs, the same in every mode.
inline constexpr RegRow kMode[] = {
    {0x3007, 0x40}, {0x3130, 0x89}, {0x31EB, 0x80}, {0x351C, 0x10}, {0x351D, 0x06}, {0x3540, 0x03},
    {0x3541, 0x08}, {0x3524, 0x6F}, {0x3525, 0x00}, {0x3528, 0x57}, {0x3529, 0x00}, {0x352A, 0x2F},
    {0x352B, 0x00}, {0x352C, 0x2F}, {0x352D, 0x00}, {0x352E, 0x2F}, {0x352F, 0x00}, {0x3530, 0xBF},
    {0x3531, 0x00}, {0x3532, 0x2F}, {0x3533, 0x00}, {0x3536, 0x27}, {0x3537, 0x00}, {0x3580, 0x0F},
    {0x3581, 0x00}, {0x3586, 0x37}, {0x3587, 0x00}};
// clang-format on
static_assert(std::size(kMode) == 27);
inline constexpr RegRow kRun[] = {{0x3000, 0x00}, Pause(25), {0x3044, 0xF5}, Pause(20), {0x3044, 0xB5}};
// The board's binning of each readout mode.
inline constexpr RegRow kBinWhole[] = {{0x2000, 0}};
inline constexpr RegRow kBin2[] = {{0xAA00, 2}, {0xAC00, 2}, {0x2000, 1}};
inline constexpr RegRow kBin3[] = {{0xAA00, 2}, {0xAC00, 2}, {0x2000, 2}};
inline constexpr RegRow kSettle[] = {Pause(10)};

// Frame length: the window's height times the mode's binning + 145 lines.
inline constexpr uint8_t kHeightTimes[] = {1, 2, 3};
// Line length by speed {0, 1, other} and readout mode.
inline constexpr SpeedLines kLines[] = {AnyLink(5600, 1440, 680), AnyLink(2800, 720, 340), AnyLink(1400, 360, 170)};

// The sensor window through the hold, its rows from k x y + 8 (k x height
// + 10 of them) and its columns from k x x + kLeft (k x width + kExtra).
// clang-format off
template <uint8_t kTimes, int16_t kLeft, int16_t kExtra>
inline constexpr FieldRow kSensorWindow[] = {
    OnSensor(Fixed({kHold, 1})), OnSensor(Fixed({0x3036, 0x1A})),
    OnSensor(Field({0x3038, 0}, F::kTop, 0, 0xFF, 8, 1, kTimes)),
    OnSensor(Field({0x3039, 0}, F::kTop, 8, 0x07, 8, 1, kTimes)),
    OnSensor(Field({0x303A, 0}, F::kHeight, 0, 0xFF, 10, 1, kTimes)),
    OnSensor(Field({0x303B, 0}, F::kHeight, 8, 0x07, 10, 1, kTimes)),
    OnSensor(Field({0x303C, 0}, F::kLeft, 0, 0xFF, kLeft, 1, kTimes)),
    OnSensor(Field({0x303D, 0}, F::kLeft, 8, 0x0F, kLeft, 1, kTimes)),
    OnSensor(Field({0x303E, 0}, F::kWidth, 0, 0xFF, kExtra, 1, kTimes)),
    OnSensor(Field({0x303F, 0}, F::kWidth, 8, 0x0F, kExtra, 1, kTimes)),
};
// clang-format on
// The board takes the window whole: its width in units of 4, its height,
// the mode's packing and delay; then the hold's release.
template <uint16_t kPacking, uint16_t kDelay>
inline constexpr FieldRow kCrop[] = {Field({0xA200, 0}, F::kWidth, 2, 0xFFFF),
                                     Field({0xA400, 0}, F::kHeight, 0, 0xFFFF), Fixed({0xA600, kPacking}),
                                     Fixed({0xA800, kDelay}), OnSensor(Fixed({kHold, 0}))};
inline constexpr FieldWrite kWindows[] = {FieldWrite(E::kQuiet, kSensorWindow<1, 8, 8>),
                                          FieldWrite(E::kQuiet, kSensorWindow<2, 8, 8>),
                                          FieldWrite(E::kQuiet, kSensorWindow<3, 12, 22>)};
inline constexpr FieldWrite kCrops[] = {FieldWrite(E::kEach, kCrop<1, 24>), FieldWrite(E::kEach, kCrop<1, 12>),
                                        FieldWrite(E::kEach, kCrop<2, 8>)};

// A readout mode: its pairs (stopping silently), the window of the whole
// resolution, the board's binning.
template <const auto& kBin>
inline constexpr SonyStepRow kReadout[] = {RunStep(Program(T::kSensor, E::kQuiet, kMode)), DoStep(S::kWindow),
                                           RunStep(Program(T::kBoard, E::kEach, kBin))};
inline constexpr SonySteps kReadouts[] = {kReadout<kBinWhole>, kReadout<kBin2>, kReadout<kBin3>};

inline constexpr SonyStepRow kStart[] = {
    DoStep(S::kSensorPoll, End::kStops),
    RunStep(Program(T::kSensor, E::kEach, kReset)),
    RunStep(Program(T::kSensor, E::kStops, sensor3100::kClock<0xB1, 0x18>), End::kStops),
    RunStep(Program(T::kSensor, E::kStops, sensor3100::kAnalog), End::kStops),
    DoStep(S::kRequest, End::kGoesOn, sensor3100::kSampleRequest),
    RunStep(Program(T::kSensor, E::kStops, kStandbyModes), End::kStops),
    DoStep(S::kFlush),
    DoStep(S::kMode),
    RunStep(Program(T::kSensor, E::kStops, kRun), End::kStops),
    DoStep(S::kGateClose),
    // Left closed in trigger mode: the start-up is the last write before the
    // first trigger, and a gate opened here lets the sensor run free until one.
    DoStep(S::kGateUnlessTrigger, End::kResult),
};
// A still at another resolution switches the readout mode inside the closed gate.
inline constexpr SonyStepRow kStill[] = {
    DoStep(S::kGateClose), DoStep(S::kGateClose),
    DoStep(S::kFlush),     RunStep(Program(T::kBoard, E::kEach, kSettle)),
    DoStep(S::kMode),      DoStep(S::kGateClose),
    DoStep(S::kGateOpen),  RunStep(Program(T::kBoard, E::kEach, sensor3100::kStillEnd)),
};

inline constexpr SonySensor kSensor = [] {
  SonySensor s;
  s.board.initialLine = 1000;
  s.exposure.rule = SonyLineRule::kRounded;
  s.exposure.clockMHz = 27;
  s.exposure.heightTimes = kHeightTimes;
  s.exposure.frameMargin = 145;
  s.exposure.shutter = {10, 0, 10, 10};
  s.exposure.write = FieldWrite(E::kStops, sensor3100::kExposureRows, 3);
  s.gain = FieldWrite(E::kStops, sensor3100::kGainRows);
  s.speed.bySpeed = kLines;
  s.speed.other = kLines[2];
  s.speed.columns = 3;
  s.roi = {4, 2, kAllResolutions, 0, 0, 128, 128, false};
  s.windows = kWindows;
  s.crops = kCrops;
  s.fullWidth = 2048;
  s.fullHeight = 1536;
  s.readouts = kReadouts;
  s.readoutCount = 3;
  s.sensorIdRegister = 0x123B;
  s.startSensorPoll = &sensor3100::kSensorPoll;  // reads 0x09, 0x00
  s.start = kStart;
  s.stopSteps = sensor3100::kStop;
  s.still = kStill;
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {{2048, 1536, 11, 1, 1}, {1024, 768, 44, 2, 1}, {680, 510, 94, 3, 1}};
inline constexpr ColourData kColour = {
    {466, 256, 448}, {1.421647, -0.441686, 0.020039, -0.261778, 1.460618, -0.19884, 0.153489, -0.689408, 1.535918}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS03100KPA", "itcmos03100kpa").Usb(0x10B9)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kTriggerSoftware | f::kDdrAny | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).Stills(3).PixelSize(2.5f).Mosaic(kRGGB).Curve().Colour(kColour)
    .MaxGain(5000).Exposure(105, 15000000, 10000).Factory(CmosWindowFactory<boards::kCmosGatedVersionedBridge, kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{60, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS03100KPA: the CMOS board of the 2048 x 1536 sensor, whose register 0x123B answers 0x09, 0x00
    // once the sensor is ready; the sensor bins, the board takes the window whole; the stream gate
    // counts the frames out.
    CmosBoardProfile(0x10B9).Chip(simchip::kSensor, 0x123B, 0x0009).Sensor(2048, 1536, false, 8).Crop(0xA200, 0xA400, 4)
        .VersionWord(0xFEFF, 0x0100).Timing(27000, 0x8000, 0x4000, 0x5000).SensorShutter(SonySimShutter(kSensor))
        .Gate(cmosreg::kGate),
};
// clang-format on

}  // namespace vantrel::group15::itcmos03100kpa
