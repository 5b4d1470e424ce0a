// E3CMOS02300KPC: the colour 1920 x 1200 sensor of 3.75 um pixels and its
// 2 x 2 bin on the board's I2C master, every sensor register a Sony I2C
// write; the sensor times lines (HMAX) and frames (VMAX) itself and is
// identified at each start-up (0x39 in 0x3010). The open leaves the board's
// stream stopped. A still switch reprograms the whole sensor into the still
// mode with the exposure scaled by the two modes' bins at the speed-0 line.
// The base list is known only in part, so the model runs against the
// simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sony_i2c_rows.h"
#include "models/group06/model_names.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::group06::e3cmos02300kpc {

using T = ProgramTarget;
using E = ProgramEnd;
using F = SonyField;
using S = SonyStep;
using End = StepEnd;
using sonyi2c::kHold;

// The sensor's reset and the 20 ms it takes, also the stop.
inline constexpr RegRow kReset[] = {{0x3003, 0x01}, Pause(20)};
// The base list: the hold, 95 analogue settings in 0x311D to 0x32EC of which
// the first four are known, the closing rows and 20 ms.
// clang-format off
inline constexpr RegRow kBase[] = {
    {kHold, 0x01}, {0x311D, 0x0A}, {0x3123, 0x0F}, {0x3147, 0x87}, {0x31E1, 0x9E}, Unknown(91),
    {0x305C, 0x2C}, {0x305D, 0x00}, {0x305E, 0x2C}, {0x305F, 0x00}, {0x3063, 0x54}, {0x3009, 0x00},
    {kHold, 0x00}, Pause(20),
};
// clang-format on
inline constexpr RegRow kHoldOn[] = {{kHold, 0x01}};
inline constexpr RegRow kSettings[] = {{0x3044, 0x61}, {0x3007, 0x00}, {0x3047, 0x08}, {0x3046, 0x00}};
inline constexpr RegRow kRun[] = {{0x3049, 0x0A}, {0x300A, 0x00}, {0x300B, 0x00}, {0x300E, 0x00},
                                  {kHold, 0x00},  {0x3002, 0x00}, {0x3000, 0x00}, Pause(25)};
inline constexpr RegRow kStillRunHead[] = {{0x3049, 0x0A}, {0x300A, 0x00}, {0x300B, 0x00}, {kHold, 0x00}};
inline constexpr RegRow kStillRunTail[] = {{0x3002, 0x00}, {0x3000, 0x00}, Pause(25)};

// The mode's board register, then after 10 ms its readout and shortest
// frame (1320 lines full, 660 binned), ending at a failure.
template <uint16_t kBin>
inline constexpr RegRow kBinRow[] = {{sonyreg::kBinMode, kBin}};
inline constexpr RegRow kReadoutFull[] = {Pause(10),      {0x3005, 0x11}, {0x3006, 0x00},
                                          {0x3018, 0x28}, {0x3019, 0x05}, {0x301A, 0x00}};
inline constexpr RegRow kReadoutBinned[] = {Pause(10),      {0x3005, 0x10}, {0x3006, 0x22},
                                            {0x3018, 0x94}, {0x3019, 0x02}, {0x301A, 0x00}};
template <uint16_t kBin, const RegRow (&kRows)[6]>
inline constexpr SonyStepRow kModeTable[] = {RunStep(Program(T::kBoard, E::kEach, kBinRow<kBin>)),
                                             RunStep(Program(T::kSensor, E::kStops, kRows))};
inline constexpr SonySteps kModeTables[] = {kModeTable<0, kReadoutFull>, kModeTable<1, kReadoutBinned>};

// VMAX (0x3018 to 0x301A) and SHS (0x3020 to 0x3022), 17 bits each, held.
// clang-format off
inline constexpr FieldRow kExposureRows[] = {
    sonyi2c::kHeld,
    OnSensor(Field({0x3018, 0}, F::kFrameLength, 0, 0xFF)), OnSensor(Field({0x3019, 0}, F::kFrameLength, 8, 0xFF)),
    OnSensor(Field({0x301A, 0}, F::kFrameLength, 16, 0x01)),
    OnSensor(Field({0x3020, 0}, F::kShutter, 0, 0xFF)), OnSensor(Field({0x3021, 0}, F::kShutter, 8, 0xFF)),
    OnSensor(Field({0x3022, 0}, F::kShutter, 16, 0x01)),
    sonyi2c::kReleased,
};
// clang-format on
inline constexpr FieldRow kGainRows[] = {OnSensor(Field({0x3014, 0}, F::kValue, 0, 0xFF))};

inline constexpr uint32_t kFrameLines[] = {1320, 660};

// Line lengths by speed and mode: fast links by depth in the full mode,
// the slower link by depth in both.
inline constexpr SpeedLines kLines[] = {
    {{9500, 7750}, {19000, 15000}, {4500, 5400}, {5250, 5400}},
    {{8500, 5250}, {17000, 10500}, {3750, 4500}, {4500, 4500}},
    {{7500, 3750}, {15000, 7500}, {3120, 3600}, {3750, 3600}},
};
inline constexpr SpeedLines kLineOther = AnyLink(3750, 3750);

// The identifier, the reset, the base list, the hold and depth, the
// settings, the mode, the speed and exposure, out of standby.
inline constexpr SonyStepRow kStartUp[] = {
    DoStep(S::kChipCheck, End::kStops),
    RunStep(Program(T::kSensor, E::kEach, kReset)),
    RunStep(Program(T::kSensor, E::kStops, kBase), End::kStops),
    RunStep(Program(T::kSensor, E::kEach, kHoldOn)),
    DoStep(S::kBitDepth),
    RunStep(Program(T::kSensor, E::kStops, kSettings), End::kStops),
    DoStep(S::kMode),
    DoStep(S::kSpeed),
    RunStep(Program(T::kSensor, E::kStops, kRun), End::kStops),
};
// The whole sensor again in the new mode (nothing reported), the still at
// the speed-0 line with the exposure scaled by the modes (the way back at
// the user's speed), the gain again, out of standby.
inline constexpr SonyStepRow kStill[] = {
    RunStep(Program(T::kSensor, E::kEach, kReset)),
    RunStep(Program(T::kSensor, E::kStops, kBase)),
    RunStep(Program(T::kSensor, E::kEach, kHoldOn)),
    DoStep(S::kBitDepth),
    RunStep(Program(T::kSensor, E::kStops, kSettings)),
    DoStep(S::kMode),
    DoStep(S::kStillLine),
    RunStep(Program(T::kSensor, E::kStops, kStillRunHead)),
    DoStep(S::kExpoGain),
    RunStep(Program(T::kSensor, E::kStops, kStillRunTail)),
};
inline constexpr SonyStepRow kStop[] = {RunStep(Program(T::kSensor, E::kEach, kReset), End::kResult)};

inline constexpr SensorIdWait kIdWait = OneSensorId(0x3010, 0x39);

inline constexpr SonySensor kSensor = [] {
  SonySensor s;
  s.board.initialLine = 3750;
  s.board.openEndsStopped = true;
  s.exposure.rule = SonyLineRule::kLessTime;
  s.exposure.clockMHz = 150.5;
  s.exposure.timeOffsetUs = 3.85;
  s.exposure.frameLines = kFrameLines;
  s.exposure.shutter = {0, 1, 0, 1};
  s.exposure.frameAtMost = 0x1FFFF;
  s.exposure.write = FieldWrite(E::kStops, kExposureRows);
  s.gainRule = SonyGainRule::kSteps03dB;
  s.gain = FieldWrite(E::kStops, kGainRows);
  s.speed.bySpeed = kLines;
  s.speed.other = kLineOther;
  s.speed.columns = 2;
  s.lineWrite = FieldWrite(E::kStops, sonyi2c::kLineRows<0x301B>);
  s.fullWidth = 1920;
  s.fullHeight = 1200;
  s.readouts = kModeTables;
  s.readoutCount = 2;
  s.idWait = &kIdWait;
  s.start = kStartUp;
  s.still = kStill;
  s.stillExposureByModes = true;
  s.stopSteps = kStop;
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {{1920, 1200, 30, 1, 1}, {960, 600, 65, 2, 1}};
inline constexpr ColourData kColour = {
    {452, 256, 466}, {1.570252, -0.379806, -0.190446, -0.372453, 1.792895, -0.420442, 0.130588, -0.718955, 1.588367}};

inline constexpr Model kEntry = I2cColourCamera(Model(u"E3CMOS02300KPC", "e3cmos02300kpc")
                                                    .Usb3(0x3723, 0x4723, u"E3CMOS02300KPC(USB2.0)")
                                                    .Flags(f::kVariant0 | f::kUsb3 | f::kRaw12 | f::kDdrAny | f::kRaw8)
                                                    .Speed(2, 1)
                                                    .Resolutions(kResolutions)
                                                    .Stills(2)
                                                    .PixelSize(3.75f),
                                                kColour)
                                    .Factory(SonyFactory<kSensor>)
                                    .SimulatorOnly();

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{400, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // E3CMOS02300KPC: 0x39 in 0x3010 over I2C, HMAX 0x301B, VMAX 0x3018 at 150.5 MHz.
    SonyI2cProfile<kSensor, kEntry>(150.5, 0x301B,
                                                                                                       0x3018),
};
// clang-format on

}  // namespace vantrel::group06::e3cmos02300kpc
