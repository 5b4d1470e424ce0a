// E3CMOS06300KMA and E3CMOS06300KPA: a 3072 x 2048 sensor (and its
// 1536 x 1024 bin) reached over the board's I2C master, the chip identifier
// checked by the start-up after a hardware reset. The two models differ in
// the clock of their binned exposure, their line lengths on fast links and
// one readout register. Their common table and sensor program are known only
// in part, so they run against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group01/tables.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::group01::e3cmos06300kma {

using T = ProgramTarget;
using E = ProgramEnd;
using F = SonyField;
using S = SonyStep;
using End = StepEnd;

inline constexpr RegRow kHoldOn = {0x3007, 0x01}, kHoldOff = {0x3007, 0x00};

// The common table (also the stop's): its first and last rows known, the
// 33 between them (registers 0x30AD to 0x33B5) not.
// clang-format off
inline constexpr RegRow kCommon[] = {
    {0x3009, 0x01}, Pause(20), {0x3011, 0x00}, {0x301B, 0x00}, {0x3037, 0x08}, {0x3038, 0x00}, {0x3039, 0x00},
    Unknown(33), {0x33B9, 0x00}, Pause(5),
};
// clang-format on
// The sensor program: 42 rows between its first four and its last not known
// (registers 0x33C1 to 0x33C5, 0x311C to 0x3140, 0x3220 to 0x3227, 0x32A9 to
// 0x32B4 and 0x33D6 to 0x33D9).
inline constexpr RegRow kSensorProgram[] = {
    {0x310C, 0x01}, {0x33BE, 0x21}, {0x33BF, 0x21}, {0x33C0, 0x2C}, Unknown(42), {0x33DA, 0x06}, Pause(5),
};
inline constexpr RegRow kRun[] = {kHoldOff, {0x305E, 0x00}, {0x3000, 0x06}, Pause(3), {0x3000, 0x00}, Pause(25)};
inline constexpr RegRow kAfterReset[] = {Pause(30)};
inline constexpr RegRow kHold[] = {kHoldOn};

// The readout mode, full or binned (0x3101 follows the bin on KPA only).
// clang-format off
template <uint8_t k300D, uint8_t k300E, uint8_t k3010, uint8_t k3101>
inline constexpr RegRow kReadoutRows[] = {{0x3004, 0x01}, {0x300D, k300D}, {0x3059, 0x12}, {0x300E, k300E},
                                          {0x300F, 0x02}, {0x3010, k3010}, {0x3066, 0x06}, {0x3101, k3101},
                                          {0x301B, 0x1E}, {0x3015, 0x00}, {0x3016, 0x00}};
// clang-format on
inline constexpr const RegRow (&kFull)[11] = kReadoutRows<0x02, 0x00, 0x00, 0x30>;
inline constexpr const RegRow (&kBinnedKma)[11] = kReadoutRows<0x05, 0x23, 0x01, 0x30>;
inline constexpr const RegRow (&kBinnedKpa)[11] = kReadoutRows<0x05, 0x23, 0x01, 0x31>;

// A resolution's readout: the hold, the board's bin mode, the bit depth and
// the mode (KMA in two writes of six and five rows, KPA in one).
template <uint16_t kBin>
inline constexpr RegRow kBinRows[] = {{sonyreg::kBinMode, kBin}, Pause(10)};
template <uint16_t kBin, const RegRow (&kRows)[11]>
inline constexpr SonyStepRow kReadoutKma[] = {
    RunStep(Program(T::kSensor, E::kEach, kHold)), RunStep(Program(T::kBoard, E::kEach, kBinRows<kBin>)),
    DoStep(S::kBitDepth), RunStep(RegProgram{T::kSensor, E::kStops, kRows, 6}, End::kStops),
    RunStep(RegProgram{T::kSensor, E::kStops, kRows + 6, 5}, End::kStops)};
template <uint16_t kBin, const RegRow (&kRows)[11]>
inline constexpr SonyStepRow kReadoutKpa[] = {
    RunStep(Program(T::kSensor, E::kEach, kHold)), RunStep(Program(T::kBoard, E::kEach, kBinRows<kBin>)),
    DoStep(S::kBitDepth), RunStep(Program(T::kSensor, E::kStops, kRows), End::kStops)};
inline constexpr SonySteps kReadoutsKma[] = {kReadoutKma<0, kFull>, kReadoutKma<1, kBinnedKma>};
inline constexpr SonySteps kReadoutsKpa[] = {kReadoutKpa<0, kFull>, kReadoutKpa<1, kBinnedKpa>};

// Exposure clock by resolution; the binned lines counted twice.
inline constexpr double kClocksKma[] = {31.169, 15.5845};
inline constexpr double kClocksKpa[] = {31.169, 7.792};
inline constexpr uint8_t kLinesTimes[] = {1, 2, 1};
inline constexpr uint32_t kFrameLines[] = {2145, 2520, 2145};

// Line length by speed and resolution (0, other): without link bits doubled
// at high bit depth; with them the full resolution has its own high-bit-depth
// lengths.
inline constexpr SpeedLines kLinesKma[] = {
    {{6000, 960}, {12000, 1920}, {900, 480}, {1200, 480}},
    {{4000, 640}, {8000, 1280}, {600, 320}, {900, 320}},
    {{3000, 480}, {6000, 960}, {480, 240}, {700, 240}},
};
inline constexpr SpeedLines kLinesKpa[] = {
    {{6000, 960}, {12000, 1920}, {1800, 480}, {2400, 480}},
    {{4000, 640}, {8000, 1280}, {1200, 320}, {1800, 320}},
    {{3000, 480}, {6000, 960}, {940, 240}, {1400, 240}},
};
inline constexpr SpeedLines kLineOther = {{900, 900}, {1800, 1800}, {900, 900}, {900, 900}};

// The shutter (sensor registers 0x3034 to 0x3036, 17 bits) with the frame
// length inside the sensor's hold; only the shutter's writes may fail it.
// clang-format off
inline constexpr FieldRow kExposureRows[] = {
    OnSensor(Fixed(kHoldOn)), kFrameLengthRows[0], kFrameLengthRows[1],
    OnSensor(Field({0x3034, 0}, F::kShutter, 0, 0xFF)), OnSensor(Field({0x3035, 0}, F::kShutter, 8, 0xFF)),
    OnSensor(Field({0x3036, 0}, F::kShutter, 16, 0x01)), OnSensor(Fixed(kHoldOff)),
};
// clang-format on
// clang-format off
inline constexpr FieldRow kGainRows[] = {
    OnSensor(Fixed(kHoldOn)), OnSensor(Field({0x301F, 0}, F::kValue, 0, 0xFF)),
    OnSensor(Field({0x3020, 0}, F::kValue, 8, 0x01)), OnSensor(Fixed(kHoldOff))};
// clang-format on

inline constexpr SonyStepRow kStart[] = {
    DoStep(S::kResetHw, End::kStops),
    RunStep(Program(T::kBoard, E::kEach, kAfterReset)),
    DoStep(S::kChipCheck, End::kStops),
    RunStep(Program(T::kSensor, E::kStops, kCommon), End::kStops),
    RunStep(Program(T::kSensor, E::kStops, kSensorProgram), End::kStops),
    DoStep(S::kReadout, End::kStops),
    RunStep(Program(T::kSensor, E::kStops, kRun), End::kStops),
    DoStep(S::kExposure, End::kGoesOn, 10000),
    DoStep(S::kRunInGate),
};

inline constexpr BoardChipCheck kChip = {0x3037, 0x07, 0, 30, false, 0, true};

constexpr SonySensor Describe(const ByIndex<double>& clocks, const ByIndex<SpeedLines>& lines,
                              const SonySteps* readouts) {
  SonySensor s;
  s.board.gatePauseMs = 10;
  s.board.initialLine = 3360;
  s.exposure.rule = SonyLineRule::kRounded;
  s.exposure.clocks = clocks;
  s.exposure.linesTimes = kLinesTimes;
  s.exposure.frameLines = kFrameLines;
  s.exposure.shutter = {7, 0, 8, 8};
  s.exposure.write = FieldWrite(E::kStops, kExposureRows, 3);
  s.gainRule = SonyGainRule::kOffset;
  s.gain = FieldWrite(E::kStops, kGainRows);
  s.speed.bySpeed = lines;
  s.speed.other = kLineOther;
  s.speed.columns = 2;
  s.fullWidth = 3072;
  s.fullHeight = 2048;
  s.readouts = readouts;
  s.readoutCount = 2;
  s.startCheck = &kChip;
  s.start = kStart;
  s.stop = Program(T::kSensor, E::kStops, kCommon);
  return s;
}
inline constexpr SonySensor kSensorKma = Describe(kClocksKma, kLinesKma, kReadoutsKma);
inline constexpr SonySensor kSensorKpa = Describe(kClocksKpa, kLinesKpa, kReadoutsKpa);

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS06300KMA", "e3cmos06300kma")
    .Usb3(0x1150, 0x1151, u"E3CMOS06300KMA USB2")
    .Flags(kCmos | f::kMono | f::kUsb3 | f::kRaw14 | f::kTriggerSoftware | f::kDdrAny | f::kRaw8).Speed(2, 2)
    .Resolutions(kRes3072x2048).PixelSize(2.4f).Mosaic(kMono).MaxGain(5000).Exposure(244, 1000000000, 10000)
    .Factory(SonyFactory<kSensorKma>).SimulatorOnly();
// clang-format on
// clang-format off
inline constexpr Model kEntryKpa = Model(u"E3CMOS06300KPA", "e3cmos06300kpa")
    .Usb3(0x1100, 0x1101, u"E3CMOS06300KPA USB2")
    .Flags(kCmos | f::kUsb3 | f::kRaw14 | f::kTriggerSoftware | f::kDdrAny | f::kRaw8).Speed(2, 2)
    .Resolutions(kRes3072x2048).PixelSize(2.4f).Mosaic(kGRBG).Colour(kNeutral).MaxGain(5000)
    .Exposure(244, 1000000000, 10000).Factory(SonyFactory<kSensorKpa>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{160, kEntry}, {170, kEntryKpa}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // E3CMOS00390KMB/KPB: the same sensor read at up to its rated 300 frames a second.
    // The shutter in the sensor's 0x3034 to 0x3036, counted back from the frame's end: in the lines
    // the binned readout counts twice, as its frame is.
    SonyProfile<kSensorKma, kEntry>()
        .Modes(0x2000, k3072Modes).SensorShutter(SimShutter{0x3034, 3, {true, 0}, true}),
    SonyProfile<kSensorKpa, kEntryKpa>()
        .Modes(0x2000, k3072Modes).SensorShutter(SimShutter{0x3034, 3, {true, 0}, true}),
};
// clang-format on

}  // namespace vantrel::group01::e3cmos06300kma
