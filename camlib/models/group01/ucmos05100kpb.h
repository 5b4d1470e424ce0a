// UCMOS05100KPB and UCMOS05300KPA: one sensor register map (16-bit
// addresses, 8-bit data; hold 0x3007, reset 0x3009, shutter 0x3034 to
// 0x3036, gain 0x301F/0x3020) on a 48 MHz and a 128 MHz clock. The sensor
// always reads its whole field in the readout mode of the resolution; only
// the board crops, and a narrower crop shortens the line. Both have a still
// switch. One start-up program is known only in part, so both run against
// the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/cmos/cmos_window_sensor.h"
#include "models/core/sim_boards.h"
#include "models/group01/tables.h"
#include "models/sensor/ucmos05100kpb_map.h"

namespace vantrel::group01::ucmos05100kpb {

using T = ProgramTarget;
using E = ProgramEnd;
using F = SonyField;
using S = SonyStep;
using End = StepEnd;

using ucmos05100kpbsensor::kHold, ucmos05100kpbsensor::kReset;
// The board's crop registers.
inline constexpr BoardCrop kCrop = boards::kCmosDirect.crop;

// clang-format off
inline constexpr RegRow kProgramA[] = {
    {0x3011, 0x00}, {0x301B, 0x1E}, {0x3037, 0x08}, {0x3038, 0x00}, {0x3039, 0x00}, {0x30AD, 0x49},
    {0x30AF, 0x54}, {0x30B0, 0x33}, {0x30B3, 0x0A}, {0x30C4, 0x30}, {0x3103, 0x03}, {0x3104, 0x08},
    {0x3107, 0x10}, {0x310F, 0x01}, {0x32E5, 0x06}, {0x32E6, 0x00}, {0x32E7, 0x1F}, {0x32E8, 0x00},
    {0x32E9, 0x00}, {0x32EA, 0x00}, {0x32EB, 0x00}, {0x32EC, 0x00}, {0x32EE, 0x00}, {0x32F2, 0x02},
    {0x32F4, 0x00}, {0x32F5, 0x00}, {0x32F6, 0x00}, {0x32F7, 0x00}, {0x32F8, 0x00}, {0x32FC, 0x02},
    {0x3310, 0x11}, {0x3338, 0x81}, {0x333D, 0x00}, {0x3362, 0x00}, {0x336B, 0x02}, {0x336E, 0x11},
    {0x33B4, 0xFE}, {0x33B5, 0x06}, {0x33B9, 0x00}, Pause(5),
};
// clang-format on
static_assert(sizeof(kProgramA) / sizeof(kProgramA[0]) == 40, "program A has 40 pairs");
// Program B: 47 pairs over 0x310C, 0x33BE to 0x33C5, 0x311C to 0x3125,
// 0x312D to 0x312F, 0x3131 to 0x3134, 0x3137 to 0x313A, 0x313D, 0x3140,
// 0x3220 to 0x3223, 0x3226, 0x3227, 0x32A9, 0x32AA, 0x32B3, 0x32B4 and
// 0x33D6 to 0x33DA; the 38 values between its first four and last five rows
// are not known here. UCMOS05300KPA's start-up adds a pause of 10 ms.
inline constexpr RegRow kProgramBFull[] = {
    {0x310C, 0x00}, {0x33BE, 0x0C}, {0x33BF, 0x0C}, {0x33C0, 0x10}, Unknown(38),
    {0x33D6, 0x16}, {0x33D7, 0x15}, {0x33D8, 0x14}, {0x33D9, 0x10}, {0x33DA, 0x08},
};
// clang-format off
inline constexpr RegRow kProgramBFullPaused[] = {
    {0x310C, 0x00}, {0x33BE, 0x0C}, {0x33BF, 0x0C}, {0x33C0, 0x10}, Unknown(38),
    {0x33D6, 0x16}, {0x33D7, 0x15}, {0x33D8, 0x14}, {0x33D9, 0x10}, {0x33DA, 0x08}, Pause(10),
};
// clang-format on
inline constexpr RegRow kProgramBBinned[] = {
    {0x310C, 0x01}, {0x33BE, 0x21}, {0x33BF, 0x21}, {0x33C0, 0x2C}, Unknown(38),
    {0x33D6, 0x10}, {0x33D7, 0x0F}, {0x33D8, 0x0E}, {0x33D9, 0x0C}, {0x33DA, 0x06},
};
// clang-format off
inline constexpr RegRow kProgramC[] = {{kHold, 0x01}, {0x3004, 0x03}, {0x3059, 0x31}, {0x301B, 0x1E}, {0x3015, 0x00},
                                {0x3016, 0x00}};
// clang-format on
inline constexpr RegRow kStreamRestart[] = {{0x3000, 0x06}, Pause(3), {0x3000, 0x00}, Pause(25)};
inline constexpr RegRow kProgramD[] = {{kHold, 0x00}, {0x305E, 0x00}, {0x3000, 0x06},
                                       Pause(3),      {0x3000, 0x00}, Pause(25)};

inline constexpr RegRow kResetRows[] = {{kReset, 1}, Pause(20)};
inline constexpr RegRow kSettle[] = {Pause(10)};
inline constexpr RegRow kHoldOff[] = {{kHold, 0x00}, {0x305E, 0x00}};
inline constexpr RegRow kStillSettle[] = {Pause(100)};
inline constexpr RegRow kStillEnd[] = {Pause(200)};
// The board's sample request (0x22, value 1).
inline constexpr uint32_t kSampleRequest = 0x22u << 16 | 1;

// Readout modes: {0x300E, 0x300F, 0x3010, 0x3066, 0x300D, 0x3101}.
template <uint8_t kE, uint8_t kF, uint8_t kG, uint8_t kH, uint8_t kD, uint8_t kM>
inline constexpr RegRow kReadout[] = {{0x300E, kE}, {0x300F, kF}, {0x3010, kG},
                                      {0x3066, kH}, {0x300D, kD}, {0x3101, kM}};
inline constexpr const auto& k5100Full = kReadout<0x00, 0x12, 0x00, 0x06, 0x05, 0x30>;
inline constexpr const auto& k5100Binned = kReadout<0x23, 0x12, 0x01, 0x06, 0x00, 0x31>;
inline constexpr const auto& k5300Full = kReadout<0x00, 0x32, 0x00, 0x06, 0x05, 0x30>;
inline constexpr const auto& k5300Binned = kReadout<0x24, 0x02, 0x01, 0x04, 0x00, 0x30>;
// UCMOS05100KPB's board bins by its mode register 0x2000, the resolution's
// index at the binned resolutions.
template <uint16_t kBin>
inline constexpr RegRow kBinRows[] = {{0x2000, kBin}};
template <uint16_t kBin, const auto& kRows>
inline constexpr SonyStepRow kBinnedMode[] = {RunStep(Program(T::kBoard, E::kEach, kBinRows<kBin>)),
                                              RunStep(Program(T::kSensor, E::kQuiet, kRows))};
template <const auto& kRows>
inline constexpr SonyStepRow kMode[] = {RunStep(Program(T::kSensor, E::kQuiet, kRows))};
inline constexpr SonySteps kModes5100[] = {kBinnedMode<0, k5100Full>, kBinnedMode<1, k5100Binned>,
                                           kBinnedMode<2, k5100Binned>};
inline constexpr SonySteps kModes5300[] = {kMode<k5300Full>, kMode<k5300Binned>};

// The board's crop at a resolution: the width in units of 1 << widthShift,
// the rows times rowScale, the start from the window's corner; 10 ms after.
template <uint8_t kWidthShift, uint8_t kRowScale, int16_t kLeftBias, uint8_t kLeftShift, int16_t kTopBias>
inline constexpr FieldRow kCropRows[] = {
    Field({kCrop.width, 0}, F::kWidth, kWidthShift, 0xFFFF),
    Field({kCrop.height, 0}, F::kHeight, 0, 0xFFFF, 0, 1, kRowScale),
    Field({kCrop.left, 0}, F::kLeft, kLeftShift, 0xFFFF, kLeftBias),
    Field({kCrop.top, 0}, F::kTop, 0, 0xFFFF, kTopBias, 1, kRowScale),
    Fixed(Pause(10)),
};
inline constexpr FieldRow kNoCrop[] = {Fixed(Pause(10))};
inline constexpr FieldWrite kWindows5100[] = {
    FieldWrite(E::kEach, kCropRows<2, 1, 12, 2, 39>), FieldWrite(E::kEach, kCropRows<2, 1, 8, 2, 19>),
    FieldWrite(E::kEach, kCropRows<1, 2, 0, 1, 13>), FieldWrite(E::kEach, kNoCrop)};
inline constexpr FieldWrite kWindows5300[] = {
    FieldWrite(E::kEach, kCropRows<2, 1, 4, 2, 19>), FieldWrite(E::kEach, kCropRows<2, 1, 4, 2, 15>),
    FieldWrite(E::kEach, kCropRows<2, 1, 4, 2, 15>), FieldWrite(E::kEach, kNoCrop)};
// The readout's width by resolution: a narrower crop shortens the line.
inline constexpr uint16_t kWidths5100[] = {2592, 1280, 640};
inline constexpr uint16_t kWidths5300[] = {3072, 1280, 1280};

inline constexpr uint32_t kFrames5100[] = {2150};
inline constexpr uint32_t kFrames5300[] = {1768, 1650, 1768};

// Line length by speed {0, 1, 2} and resolution (0, 1, other); UCMOS05100KPB
// takes its speed-2 row beyond, UCMOS05300KPA its speed-0 row.
inline constexpr SpeedLines kLines5100[] = {AnyLink(11200, 2240, 2200), AnyLink(5600, 1120, 1100),
                                            AnyLink(3700, 860, 750)};
inline constexpr SpeedLines kLines5300[] = {AnyLink(30000, 7560), AnyLink(17280, 3800), AnyLink(12600, 2160)};

// The shutter inside the hold, the frame length between; only the hold's
// release may fail it.
// clang-format off
inline constexpr FieldRow kExposureRows[] = {
    OnSensor(Fixed({kHold, 1})),
    OnSensor(Field({0x3034, 0}, F::kShutter, 0, 0xFF)), OnSensor(Field({0x3035, 0}, F::kShutter, 8, 0xFF)),
    OnSensor(Field({0x3036, 0}, F::kShutter, 16, 0x01)),
    kFrameLengthRows[0], kFrameLengthRows[1],
    OnSensor(Fixed({kHold, 0})),
};
// clang-format on
// clang-format off
inline constexpr FieldRow kGainRows[] = {
    OnSensor(Fixed({kHold, 1})), OnSensor(Field({0x301F, 0}, F::kValue, 0, 0xFF)),
    OnSensor(Field({0x3020, 0}, F::kValue, 8, 0xFF)), OnSensor(Fixed({kHold, 0}))};
// clang-format on

// The start-up: UCMOS05300KPA polls the sensor first, takes its own
// program B with a pause and closes the gate before opening it; UCMOS05100KPB
// takes program B by resolution and pauses after it.
inline constexpr SonyStepRow kStart5100[] = {
    RunStep(Program(T::kSensor, E::kEach, kResetRows)),
    RunStep(Program(T::kSensor, E::kStops, kProgramA), End::kStops),
    RunAtStep(1u << 0, Program(T::kSensor, E::kStops, kProgramBFull), Program(T::kSensor, E::kStops, kProgramBBinned),
              End::kStops),
    RunStep(Program(T::kBoard, E::kEach, kSettle)),
    DoStep(S::kRequest, End::kGoesOn, kSampleRequest),
    RunStep(Program(T::kSensor, E::kStops, kProgramC), End::kStops),
    DoStep(S::kMode),
    DoStep(S::kWindow),
    RunStep(Program(T::kSensor, E::kStops, kProgramD), End::kStops),
    DoStep(S::kGateOpen, End::kResult),
};
inline constexpr SonyStepRow kStart5300[] = {
    DoStep(S::kSensorPoll),
    RunStep(Program(T::kSensor, E::kEach, kResetRows)),
    RunStep(Program(T::kSensor, E::kStops, kProgramA), End::kStops),
    RunStep(Program(T::kSensor, E::kStops, kProgramBFullPaused), End::kStops),
    DoStep(S::kRequest, End::kGoesOn, kSampleRequest),
    RunStep(Program(T::kSensor, E::kStops, kProgramC), End::kStops),
    DoStep(S::kMode),
    DoStep(S::kWindow),
    RunStep(Program(T::kSensor, E::kStops, kProgramD), End::kStops),
    DoStep(S::kGateClose),
    DoStep(S::kGateOpen, End::kResult),
};
inline constexpr SonyStepRow kStop5100[] = {DoStep(S::kGateClose), RunStep(Program(T::kSensor, E::kEach, kResetRows))};
inline constexpr SonyStepRow kStop5300[] = {DoStep(S::kGateClose), DoStep(S::kGateClose),
                                            RunStep(Program(T::kSensor, E::kEach, kResetRows))};
// UCMOS05100KPB's still switch starts the sensor again in full; UCMOS05300KPA's
// writes the readout mode again, the still at the speed-0 line.
inline constexpr SonyStepRow kStill5100[] = {DoStep(S::kGateClose), DoStep(S::kStartUp), DoStep(S::kExpoGain),
                                             RunStep(Program(T::kBoard, E::kEach, kStillSettle))};
inline constexpr SonyStepRow kStill5300[] = {
    DoStep(S::kGateClose),
    DoStep(S::kGateClose),
    DoStep(S::kRequest, End::kGoesOn, kSampleRequest),
    RunStep(Program(T::kSensor, E::kQuiet, kProgramC)),
    DoStep(S::kMode),
    DoStep(S::kWindow),
    RunStep(Program(T::kSensor, E::kEach, kHoldOff)),
    DoStep(S::kStillLine),
    RunStep(Program(T::kSensor, E::kQuiet, kStreamRestart)),
    DoStep(S::kGateClose),
    DoStep(S::kGateOpen),
    RunStep(Program(T::kBoard, E::kEach, kStillEnd)),
};

// The sensor's identifier 0x10, 0x00: polled at UCMOS05100KPB's open, whose
// board goes on whatever it answers, and at UCMOS05300KPA's start-up.
using ucmos05100kpbsensor::kSensorId;
inline constexpr SensorIdCheck kOpenCheck = {kSensorId, {0x1000, 30, 0, 50, 0}};
inline constexpr CmosBoardDesc kBoard = boards::SensorPolledDirect(kOpenCheck);
inline constexpr IdPoll kStartPoll = {0x1000, 30, 0, 0, 30};

constexpr SonySensor Common(uint32_t clockMHz, const ByIndex<uint32_t>& frames) {
  SonySensor s;
  s.board.initialLine = 12600;
  s.exposure.rule = SonyLineRule::kHalfUp;
  s.exposure.clockMHz = clockMHz;
  s.exposure.frameLines = frames;
  s.exposure.shutter = {7, 0, 8, 8};
  s.exposure.write = FieldWrite(E::kStops, kExposureRows, 6);
  s.gainRule = SonyGainRule::kOffset;
  s.gain = FieldWrite(E::kStops, kGainRows);
  s.sensorIdRegister = kSensorId;
  return s;
}

inline constexpr SonySensor kSensor = [] {
  SonySensor s = Common(48, kFrames5100);
  s.speed.bySpeed = kLines5100;
  s.speed.other = kLines5100[2];
  s.speed.columns = 3;
  s.speed.narrowerBy = 1;
  s.roi = {8, 2, 1u << 0, 2592, 1944, 64, 32, false};
  s.windows = kWindows5100;
  s.readoutWidths = kWidths5100;
  s.readoutWidthCount = 3;
  s.fullWidth = 2592;
  s.fullHeight = 1944;
  s.readouts = kModes5100;
  s.readoutCount = 3;
  s.start = kStart5100;
  s.stopSteps = kStop5100;
  s.still = kStill5100;
  return s;
}();

inline constexpr SonySensor kSensor5300 = [] {
  SonySensor s = Common(128, kFrames5300);
  s.speed.bySpeed = kLines5300;
  s.speed.other = kLines5300[0];
  s.speed.columns = 2;
  s.speed.narrowerBy = 3;
  s.roi = {8, 2, 1u << 0, 3072, 1728, 368, 304, false};
  s.windows = kWindows5300;
  s.readoutWidths = kWidths5300;
  s.readoutWidthCount = 3;
  s.fullWidth = 3072;
  s.fullHeight = 1728;
  s.readouts = kModes5300;
  s.readoutCount = 2;
  s.startSensorPoll = &kStartPoll;
  s.start = kStart5300;
  s.stopSteps = kStop5300;
  s.still = kStill5300;
  return s;
}();

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS05100KPB", "ucmos05100kpb").Usb(0x128C)
    .Flags(kCmos | f::kRoiHardware | f::kRaw8).Speed(2, 2).Resolutions(kRes2592b).Stills(3).PixelSize(2.4f)
    .DefaultResolution(1).Mosaic(kRGGB).Curve().Colour(kColour07).MaxGain(5000).Exposure(105, 15000000, 10000)
    .Factory(CmosWindowFactory<kBoard, kSensor>).SimulatorOnly();
// clang-format on
// clang-format off
inline constexpr Model kEntry5300 = Model(u"UCMOS05300KPA", "ucmos05300kpa").Usb(0x1108)
    .Flags(kCmos | f::kRoiHardware | f::kRaw8).Speed(2, 2).Resolutions(kRes3072x1728).Stills(2).PixelSize(2.4f)
    .Mosaic(kRGGB).Curve().Colour(kColour07).MaxGain(5000).Exposure(105, 15000000, 10000)
    .Factory(CmosWindowFactory<boards::kCmosDirect, kSensor5300>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{70, kEntry}, {80, kEntry5300}};

constexpr uint8_t kBinnedAtMode2[4] = {1, 1, 2, 1};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS05100KPB and UCMOS05300KPA: the sensor's identifier 0x10, 0x00 in register 0x3011.
    // UCMOS05100KPB bins its crop 2 x 2 in readout mode 2 (640 x 480 from 1280 x 960).
    CmosBoardProfile(0x128C).Chip(simchip::kSensor, 0x3011, 0x0010).Sensor(2592, 1944, false, 8)
        .BinsByMode(0x2000, kBinnedAtMode2).Timing(48000, 0x8000, 0x4000, 0x5000).SensorShutter(SonySimShutter(kSensor)),
    CmosBoardProfile(0x1108).Chip(simchip::kSensor, 0x3011, 0x0010).Sensor(3072, 1728, false, 8)
        .Timing(128000, 0x8000, 0x4000, 0x5000).SensorShutter(SonySimShutter(kSensor5300)),
};
// clang-format on

}  // namespace vantrel::group01::ucmos05100kpb
