// E3CMOS06300KMB: the monochrome 3072 x 2048 sensor of 2.4 um pixels and
// its 1536 x 1024 bin on the board's I2C master, every sensor register a
// Sony I2C write; the sensor times lines (HMAX) and frames (VMAX) itself at
// 54.6 MHz and is identified at each start-up (7 in 0x3037) after the
// board's hardware reset. A still switch reprograms the mode and runs the
// still at the speed-0 line.
#pragma once

#include "device/sim_profile.h"
#include "models/group06/model_names.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::group06::e3cmos06300kmb {

using T = ProgramTarget;
using E = ProgramEnd;
using F = SonyField;
using S = SonyStep;
using End = StepEnd;

inline constexpr RegRow kHoldOn = {0x3007, 0x01}, kHoldOff = {0x3007, 0x00};

// The base table, also the stop's.
// clang-format off
inline constexpr RegRow kBase[] = {
    {0x3009, 0x01}, Pause(20),      {0x3011, 0x00}, {0x301B, 0x00}, {0x3037, 0x08}, {0x3038, 0x00},
    {0x3039, 0x00}, {0x30AD, 0x49}, {0x30AF, 0x54}, {0x30B0, 0x33}, {0x30B3, 0x0A}, {0x30C4, 0x30},
    {0x3103, 0x03}, {0x3104, 0x08}, {0x3107, 0x10}, {0x310F, 0x01}, {0x32E5, 0x06}, {0x32E6, 0x00},
    {0x32E7, 0x1F}, {0x32E8, 0x00}, {0x32E9, 0x00}, {0x32EA, 0x00}, {0x32EB, 0x00}, {0x32EC, 0x00},
    {0x32EE, 0x00}, {0x32F2, 0x02}, {0x32F4, 0x00}, {0x32F5, 0x00}, {0x32F6, 0x00}, {0x32F7, 0x00},
    {0x32F8, 0x00}, {0x32FC, 0x02}, {0x3310, 0x11}, {0x3338, 0x81}, {0x333D, 0x00}, {0x3362, 0x00},
    {0x336B, 0x02}, {0x336E, 0x11}, {0x33B4, 0xFE}, {0x33B5, 0x06}, {0x33B9, 0x00}, Pause(5),
};
inline constexpr RegRow kListB[] = {
    {0x310C, 0x01}, {0x33BE, 0x21}, {0x33BF, 0x21}, {0x33C0, 0x2C}, {0x33C1, 0x2C}, {0x33C2, 0x21},
    {0x33C3, 0x2C}, {0x33C4, 0x20}, {0x33C5, 0x00}, {0x311C, 0x1E}, {0x311D, 0x15}, {0x311E, 0x72},
    {0x311F, 0x00}, {0x3120, 0x5C}, {0x3121, 0x00}, {0x3122, 0x72}, {0x3123, 0x00}, {0x3124, 0xC7},
    {0x3125, 0x01}, {0x312D, 0x00}, {0x312E, 0x01}, {0x312F, 0x15}, {0x3131, 0x10}, {0x3132, 0x00},
    {0x3133, 0x72}, {0x3134, 0x00}, {0x3137, 0x38}, {0x3138, 0x00}, {0x3139, 0x00}, {0x313A, 0x00},
    {0x313D, 0x00}, {0x3140, 0x00}, {0x3220, 0x89}, {0x3221, 0x00}, {0x3222, 0x54}, {0x3223, 0x00},
    {0x3226, 0x8D}, {0x3227, 0x00}, {0x32A9, 0x14}, {0x32AA, 0x00}, {0x32B3, 0x0A}, {0x32B4, 0x00},
    {0x33D6, 0x10}, {0x33D7, 0x0F}, {0x33D8, 0x0E}, {0x33D9, 0x0C}, {0x33DA, 0x06}, Pause(5),
};
// The readout mode's list (13 pairs): its first eight (all a still switch
// sends at once), then five the still switch sends one by one, ending in
// the hold's release.
template <uint8_t k300D, uint8_t k300E, uint8_t k3010, uint8_t k3101>
inline constexpr RegRow kModeRows[] = {
    {0x3004, 0x01}, {0x300D, k300D}, {0x3059, 0x12}, {0x300E, k300E}, {0x300F, 0x02}, {0x3010, k3010},
    {0x3066, 0x06}, {0x3101, k3101}, {0x305C, 0x30}, {0x305B, 0x30}, {0x301B, 0x1E}, {0x3015, 0x00},
    {0x3016, 0x00}, {0x3007, 0x00}};
// clang-format on
inline constexpr const RegRow (&kFull)[14] = kModeRows<0x02, 0x00, 0x00, 0x30>;
inline constexpr const RegRow (&kBinned)[14] = kModeRows<0x05, 0x23, 0x01, 0x31>;
constexpr uint16_t kModeList = 13, kModeHead = 8;

inline constexpr RegRow kHold[] = {kHoldOn};
inline constexpr RegRow kAfterReset[] = {Pause(30)};
inline constexpr RegRow kRun[] = {{0x305E, 0x0A}, {0x3000, 0x06}, Pause(3), {0x3000, 0x00}, Pause(25), {0x3008, 0x00}};
inline constexpr RegRow kStart[] = {kHoldOff, kRun[0], kRun[1], kRun[2], kRun[3], kRun[4], kRun[5]};

// The mode's board register, then after 10 ms the mode's default frame
// length (2145 lines full, 2520 binned), its rows ending at a failure.
template <uint16_t kBin>
inline constexpr RegRow kBinRow[] = {{sonyreg::kBinMode, kBin}};
inline constexpr RegRow kFrameFull[] = {Pause(10), {0x302C, 0x61}, {0x302D, 0x08}, {0x302E, 0x00}};
inline constexpr RegRow kFrameBinned[] = {Pause(10), {0x302C, 0xD8}, {0x302D, 0x09}, {0x302E, 0x00}};
template <uint16_t kBin, const RegRow (&kFrame)[4]>
inline constexpr SonyStepRow kModeTable[] = {RunStep(Program(T::kBoard, E::kEach, kBinRow<kBin>)),
                                             RunStep(Program(T::kSensor, E::kStops, kFrame))};
inline constexpr SonySteps kModeTables[] = {kModeTable<0, kFrameFull>, kModeTable<1, kFrameBinned>};

// The shutter (0x3034 to 0x3036) and frame length (0x302C to 0x302E), 17
// bits each, in the hold.
// clang-format off
inline constexpr FieldRow kExposureRows[] = {
    OnSensor(Fixed(kHoldOn)),
    OnSensor(Field({0x302C, 0}, F::kFrameLength, 0, 0xFF)), OnSensor(Field({0x302D, 0}, F::kFrameLength, 8, 0xFF)),
    OnSensor(Field({0x302E, 0}, F::kFrameLength, 16, 0x01)),
    OnSensor(Field({0x3034, 0}, F::kShutter, 0, 0xFF)), OnSensor(Field({0x3035, 0}, F::kShutter, 8, 0xFF)),
    OnSensor(Field({0x3036, 0}, F::kShutter, 16, 0x01)), OnSensor(Fixed(kHoldOff)),
};
inline constexpr FieldRow kGainRows[] = {
    OnSensor(Fixed(kHoldOn)), OnSensor(Field({0x301F, 0}, F::kValue, 0, 0xFF)),
    OnSensor(Field({0x3020, 0}, F::kValue, 8, 0x01)), OnSensor(Fixed(kHoldOff))};
// The line length, single writes in the hold: the last one's result.
inline constexpr FieldRow kLineRows[] = {
    OnSensor(Fixed(kHoldOn)), OnSensor(Field({0x302F, 0}, F::kLine, 0, 0xFF)),
    OnSensor(Field({0x3030, 0}, F::kLine, 8, 0xFF)), OnSensor(Fixed(kHoldOff))};
// clang-format on

// The exposure clock by mode (the binned mode's lines counted at half the
// clock, then doubled), the mode's frame lines.
inline constexpr double kClocks[] = {54.6, 27.3};
inline constexpr uint8_t kLinesTimes[] = {1, 2};
inline constexpr uint32_t kFrameLines[] = {2145, 2520};

// Line lengths by speed and mode: on the slower link doubled at high bit
// depth; on a fast link the full mode has its own high-bit-depth lengths.
inline constexpr SpeedLines kLines[] = {
    {{11760, 3360}, {23520, 6720}, {1680, 840}, {2044, 840}},
    {{8820, 2520}, {17640, 5040}, {1106, 560}, {1400, 560}},
    {{5880, 1680}, {11760, 3360}, {840, 420}, {1022, 420}},
};
inline constexpr SpeedLines kLineOther = {{3750, 3750}, {7500, 7500}, {3750, 3750}, {3750, 3750}};

// After the reset and 30 ms the identifier, the base table, list B, the
// hold, the mode and the bit depth, the mode list, the speed and exposure,
// out of standby.
inline constexpr SonyStepRow kStartUp[] = {
    DoStep(S::kResetHw, End::kStops),
    RunStep(Program(T::kBoard, E::kEach, kAfterReset)),
    DoStep(S::kChipCheck, End::kStops),
    RunStep(Program(T::kSensor, E::kStops, kBase)),
    RunStep(Program(T::kSensor, E::kStops, kListB), End::kStops),
    RunStep(Program(T::kSensor, E::kStops, kHold)),
    DoStep(S::kMode),
    DoStep(S::kBitDepth),
    RunAtStep(1u << 0, RegProgram{T::kSensor, E::kStops, kFull, kModeList},
              RegProgram{T::kSensor, E::kStops, kBinned, kModeList}, End::kStops),
    DoStep(S::kSpeed),
    RunStep(Program(T::kSensor, E::kStops, kStart), End::kStops),
};
// Into the new mode; the still at the speed-0 line with the exposure as it
// is (the way back at the user's speed); out of standby.
inline constexpr SonyStepRow kStill[] = {
    RunStep(Program(T::kSensor, E::kStops, kHold)),
    DoStep(S::kMode),
    DoStep(S::kBitDepth),
    RunAtStep(1u << 0, RegProgram{T::kSensor, E::kStops, kFull, kModeHead},
              RegProgram{T::kSensor, E::kStops, kBinned, kModeHead}),
    RunAtStep(1u << 0, RegProgram{T::kSensor, E::kStops, kFull + kModeHead, 6},
              RegProgram{T::kSensor, E::kStops, kBinned + kModeHead, 6}),
    DoStep(S::kStillLine),
    RunStep(Program(T::kSensor, E::kStops, kRun), End::kResult),
};
inline constexpr SonyStepRow kStop[] = {RunStep(Program(T::kSensor, E::kStops, kBase), End::kResult)};

inline constexpr SensorIdWait kIdWait = OneSensorId(0x3037, 0x07);

inline constexpr SonySensor kSensor = [] {
  SonySensor s;
  s.board.initialLine = 3360;
  s.exposure.rule = SonyLineRule::kTruncated;
  s.exposure.clocks = kClocks;
  s.exposure.linesTimes = kLinesTimes;
  s.exposure.frameLines = kFrameLines;
  s.exposure.shutter = {7, 0, 8, 8};
  s.exposure.frameAtMost = 0x1FFFF;
  s.exposure.write = FieldWrite(E::kStops, kExposureRows);
  s.gainRule = SonyGainRule::kOffset;
  s.gain = FieldWrite(E::kStops, kGainRows);
  s.speed.bySpeed = kLines;
  s.speed.other = kLineOther;
  s.speed.columns = 2;
  s.lineWrite = FieldWrite(E::kStops, kLineRows, 3);
  s.fullWidth = 3072;
  s.fullHeight = 2048;
  s.readouts = kModeTables;
  s.readoutCount = 2;
  s.idWait = &kIdWait;
  s.start = kStartUp;
  s.still = kStill;
  s.stopSteps = kStop;
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {{3072, 2048, 30, 1, 1}, {1536, 1024, 50, 2, 1}};

inline constexpr Model kEntry =
    I2cSensorCamera(Model(u"E3CMOS06300KMB", "e3cmos06300kmb")
                        .Usb3(0x10F8, 0x10F9, u"E3CMOS06300KMB(USB2.0)")
                        .Flags(f::kVariant0 | f::kMono | f::kUsb3 | f::kRaw14 | f::kDdrAny | f::kRaw8)
                        .Speed(2, 2)
                        .Resolutions(kResolutions)
                        .Stills(2)
                        .PixelSize(2.4f)
                        .Mosaic(kMono))
        .Factory(SonyFactory<kSensor>);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{390, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // E3CMOS06300KMB: 7 in 0x3037 over I2C, HMAX 0x302F, VMAX 0x302C at 54.6 MHz; the shutter in
    // 0x3034-0x3036, counted back from the frame's end in the lines of the readout's frame.
    SonyI2cProfile<kSensor, kEntry>(54.6, 0x302F, 0x302C).SensorShutter(0x3034, 3, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group06::e3cmos06300kmb
