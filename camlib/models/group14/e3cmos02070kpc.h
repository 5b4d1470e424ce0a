// E3CMOS02070KPC: the colour 1920 x 1080 sensor of chip 0x462A (2.9 um
// pixels, read in full) on the board's I2C master, on lines of 48 MHz:
// gain to 10000 % in 0.3 dB steps (one register, its code at most 238), the
// conversion gain in the sensor's 0x3009, the board's thermometer. The
// start-up shuts the gate first and sets the readout by sample width last,
// so a change of width runs the whole start-up again inside the legacy
// steps 0 and 3.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sony_i2c_rows.h"
#include "models/common/sony_restart_steps.h"
#include "models/group14/model_names.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::group14::e3cmos02070kpc {

using T = ProgramTarget;
using E = ProgramEnd;
using F = SonyField;
using S = SonyStep;
using End = StepEnd;
using sonyi2c::kHeld;
using sonyi2c::kReleased;

inline constexpr ResolutionRow kResolutions[] = {{1920, 1080, 126, 1, 1}};

inline constexpr RegRow kSettle[] = {Pause(100)};
inline constexpr RegRow kGateShut[] = {{sonyreg::kGate, 0}};
inline constexpr RegRow kReset[] = {{0x3003, 0x01}, Pause(10)};
inline constexpr RegRow kClock[] = {{0x305C, 0x18}, {0x305D, 0x00}, {0x305E, 0x20}, {0x305F, 0x01}, {0x315E, 0x1A},
                                    {0x3164, 0x1A}, {0x3444, 0x20}, {0x3445, 0x25}, {0x3480, 0x49}, Pause(10)};
// clang-format off
inline constexpr RegRow kSettings[] = {
    {0x300F, 0x00}, {0x3010, 0x21}, {0x3011, 0x02}, {0x3012, 0x64}, {0x3013, 0x00}, {0x3016, 0x09},
    {0x3070, 0x02}, {0x3071, 0x11}, {0x309B, 0x10}, {0x309C, 0x21}, {0x30A2, 0x02}, {0x30A6, 0x20},
    {0x30A8, 0x20}, {0x30AA, 0x20}, {0x30AC, 0x20}, {0x30B0, 0x43}, {0x3119, 0x9E}, {0x311C, 0x1E},
    {0x311E, 0x08}, {0x3128, 0x05}, {0x313D, 0x83}, {0x3150, 0x03}, {0x317E, 0x00}, {0x3257, 0x03},
    {0x3264, 0x1A}, {0x3265, 0xB0}, {0x3266, 0x02}, {0x326B, 0x10}, {0x3274, 0x1B}, {0x3275, 0xA0},
    {0x3276, 0x02}, {0x32B8, 0x50}, {0x32B9, 0x10}, {0x32BA, 0x00}, {0x32BB, 0x04}, {0x32C8, 0x50},
    {0x32C9, 0x10}, {0x32CA, 0x00}, {0x32CB, 0x04}, {0x332C, 0xD3}, {0x332D, 0x10}, {0x332E, 0x0D},
    {0x3358, 0x06}, {0x3359, 0xE1}, {0x335A, 0x11}, {0x3360, 0x1E}, {0x3361, 0x61}, {0x3362, 0x10},
    {0x33B0, 0x50}, {0x33B2, 0x1A}, {0x33B3, 0x04},
};
inline constexpr RegRow kOutput[] = {
    {0x300A, 0x00}, {0x300B, 0x00}, {0x300C, 0x00}, {0x300D, 0x00}, {0x300E, 0xF0}, {0x3007, 0x40},
    {0x301C, 0x4C}, {0x301D, 0x04}, {0x3012, 0x64}, {0x3013, 0x00}, {0x304B, 0x00},
};
// The readout by sample width, out of standby, 30 ms.
inline constexpr RegRow kReadout8[] = {
    {0x3046, 0xF0}, {0x3129, 0x1D}, {0x317C, 0x12}, {0x31EC, 0x37}, {0x3000, 0x00}, Pause(30)};
inline constexpr RegRow kReadoutHigh[] = {
    {0x3046, 0xF1}, {0x3129, 0x00}, {0x317C, 0x00}, {0x31EC, 0x0E}, {0x3000, 0x00}, Pause(30)};
// clang-format on

// 100 ms, the gate shut, the reset, the clocks, the settings, the whole
// window with the speed, the output, the board's width, the conversion
// gain and readout, the gate unless triggered; each failure but the reset's
// and the window's ends it.
inline constexpr SonyStepRow kStart[] = {
    RunStep(Program(T::kBoard, E::kEach, kSettle)),
    RunStep(Program(T::kBoard, E::kStops, kGateShut), End::kStops),
    RunStep(Program(T::kSensor, E::kEach, kReset)),
    RunStep(Program(T::kSensor, E::kStops, kClock), End::kStops),
    RunStep(Program(T::kSensor, E::kStops, kSettings), End::kStops),
    DoStep(S::kWindow),
    RunStep(Program(T::kSensor, E::kStops, kOutput), End::kStops),
    DoStep(S::kBitDepth),
    DoStep(S::kConversionGain, End::kStops),
    RunByDepthStep(Program(T::kSensor, E::kStops, kReadout8), Program(T::kSensor, E::kStops, kReadoutHigh),
                   End::kStops),
    DoStep(S::kGateUnlessTrigger, End::kStops),
};

// The shutter in 0x3020 to 0x3022 (20 bits) held, the board's frame length,
// the hold released again: the last release's result.
// clang-format off
inline constexpr FieldRow kExposureRows[] = {
    kHeld,
    OnSensor(Field({0x3020, 0}, F::kShutter, 0, 0xFF)), OnSensor(Field({0x3021, 0}, F::kShutter, 8, 0xFF)),
    OnSensor(Field({0x3022, 0}, F::kShutter, 16, 0x0F)),
    kReleased,
    kFrameLengthRows[0], kFrameLengthRows[1],
    kReleased,
};
// The gain code in 0x3014 alone, at most 238.
inline constexpr FieldRow kGainRows[] = {OnSensor(Field({0x3014, 0}, F::kValue, 0, 0xFF, 0, 1, 1, 238))};
// Nine bits of the level, held.
inline constexpr FieldRow kBlackRows[] = {
    kHeld, OnSensor(Field({0x300A, 0}, F::kValue, 0, 0xFF)), OnSensor(Field({0x300B, 0}, F::kValue, 8, 0x01)),
    kReleased};
inline constexpr FieldRow kConversionGainRows[] = {OnSensor(Field({0x3009, 0}, F::kValue, 0, 0xFF, 0, 1, 0x10))};
// The sensor reads 20 columns and 16 rows beyond the picture from its row
// register 0x0A; the board takes w / 8 units from 1 and h rows from 11,
// then the sensor's output width.
inline constexpr FieldRow kWindowRows[] = {
    OnSensor(Fixed({0x303A, 0x0A})),
    OnSensor(Field({0x303C, 0}, F::kTop, 0, 0xFF)),         OnSensor(Field({0x303D, 0}, F::kTop, 8, 0x07)),
    OnSensor(Field({0x303E, 0}, F::kHeight, 0, 0xFF, 16)),  OnSensor(Field({0x303F, 0}, F::kHeight, 8, 0x07, 16)),
    OnSensor(Field({0x3040, 0}, F::kLeft, 0, 0xFF)),        OnSensor(Field({0x3041, 0}, F::kLeft, 8, 0x07)),
    OnSensor(Field({0x3042, 0}, F::kWidth, 0, 0xFF, 20)),   OnSensor(Field({0x3043, 0}, F::kWidth, 8, 0x07, 20)),
};
inline constexpr FieldRow kCrop8[] = {
    Field({sonyreg::kCropWidth, 0}, F::kWidth, 3, 0xFFFF), Field({sonyreg::kCropHeight, 0}, F::kHeight, 0, 0xFFFF),
    Fixed({sonyreg::kCropLeft, 1}), Fixed({sonyreg::kCropTop, 11}), OnSensor(Fixed({0x3005, 0}))};
inline constexpr FieldRow kCropHigh[] = {
    Field({sonyreg::kCropWidth, 0}, F::kWidth, 3, 0xFFFF), Field({sonyreg::kCropHeight, 0}, F::kHeight, 0, 0xFFFF),
    Fixed({sonyreg::kCropLeft, 1}), Fixed({sonyreg::kCropTop, 11}), OnSensor(Fixed({0x3005, 1}))};
// clang-format on
inline constexpr FieldWrite kCrops8[] = {FieldWrite(E::kEach, kCrop8)};
inline constexpr FieldWrite kCropsHigh[] = {FieldWrite(E::kEach, kCropHigh)};

// Line length by speed in 48 MHz clocks: the slower link nine times the
// fast one's, each doubled or so at high bit depth; speed 2's from there on.
inline constexpr SpeedLines kLines[] = {
    {{5040}, {10368}, {560}, {1152}},
    {{3600}, {7200}, {400}, {800}},
    {{2520}, {5184}, {280}, {576}},
};

inline constexpr const DeviceIo& kIo = DeviceIoFor(0x12DE);
static_assert(FamilyReads(kIo), "the family camera reads this frame form");

// Lines of 48 MHz rounded half up, a frame of the window's height + 40 with
// the shutter one line inside it and at least 7 lines before its end; the
// region's columns in eights and rows even, at least 320 x 120.
constexpr SonySensor Describe() {
  SonySensor s;
  s.board.open = kIo.open;
  s.board.initialLine = 1008;
  s.initialHeight = 1080;
  s.exposure.rule = SonyLineRule::kHalfUp;
  s.exposure.clockMHz = 48;
  s.exposure.frameMargin = 40;
  s.exposure.shutter = {7, 1, 7, 7};
  s.exposure.write = FieldWrite(E::kStops, kExposureRows, 7);
  s.gainRule = SonyGainRule::kSteps03dB;
  s.gain = FieldWrite(E::kStops, kGainRows);
  s.blackRule = SonyBlackRule::kTwoUpOnlyAt8Bit;
  s.black = FieldWrite(E::kStops, kBlackRows);
  s.conversionGain = FieldWrite(E::kStops, kConversionGainRows);
  s.speed.bySpeed = kLines;
  s.speed.other = kLines[2];
  s.roiForm = SonyRoiForm::kRule;
  s.roi = {8, 2, kAllResolutions, 0, 0, 320, 120, false};
  s.window = FieldWrite(E::kQuiet, kWindowRows);
  s.crops = kCrops8;
  s.highCrops = kCropsHigh;
  s.fullWidth = 1920;
  s.fullHeight = 1080;
  s.boardThermometer = true;
  s.start = kStart;
  s.depthSteps = kRestartInLegacySteps;
  return OnDeviceIo(s, kIo);
}
inline constexpr SonySensor kSensor = Describe();

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS02070KPC", "e3cmos02070kpc")
    .Usb3(kIo.pid[0], kIo.pid[1], u"E3CMOS02070KPC(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kSt4 | f::kTemperature | f::kRaw12 | f::kTriggerSoftware |
           f::kBlackLevel | f::kDdrAny | f::kCg | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).PixelSize(2.9f).Mosaic(kRGGB).ConversionGain(1).Colour(kNeutral)
    .MaxGain(10000).Exposure(244, 1000000000, 10000).Factory(SonyFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{320, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // E3CMOS02070KPC: from its description, the sensor on the board's I2C master, the crop in units
    // of 8 pixels.
    SonyProfile<kSensor, kEntry>()
        .Crop(vantrel::sonyreg::kCropWidth, vantrel::sonyreg::kCropHeight, 8),
};
// clang-format on

}  // namespace vantrel::group14::e3cmos02070kpc
