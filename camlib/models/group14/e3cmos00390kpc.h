// E3CMOS00390KPC: the colour 720 x 540 sensor of chip 0x287A (6.9 um
// pixels, read in full), the sensor of common/sensor_287a_rows.h reached
// over the board's I2C master in place of its bridge, on lines of 72 MHz.
// Its sample width changes without a restart: the sensor's three width
// registers under the hold, then the line again. It reads its own
// thermometer. E3CMOS00390KMC is the mono camera on the same description,
// its board taking the picture from row 12 instead of 11.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_287a_rows.h"
#include "models/common/sony_i2c_rows.h"
#include "models/group14/model_names.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::group14::e3cmos00390kpc {

using T = ProgramTarget;
using E = ProgramEnd;
using F = SonyField;
using S = SonyStep;
using End = StepEnd;
using sonyi2c::FromBridge;

inline constexpr ResolutionRow kResolutions[] = {{720, 540, 520, 1, 1}};

// The sensor's rows over the master.
inline constexpr auto kClock = FromBridge(sensor287a::kClock);
inline constexpr auto kWidth8 = FromBridge(sensor287a::kWidth8);
inline constexpr auto kWidthHigh = FromBridge(sensor287a::kWidthHigh);
inline constexpr auto kOutput8 = FromBridge(sensor287a::kOutput8);
inline constexpr auto kOutputHigh = FromBridge(sensor287a::kOutputHigh);
inline constexpr auto kLevels = FromBridge(sensor287a::kLevels);
inline constexpr auto kStandbyOff = FromBridge(sensor287a::kStandbyOff);
inline constexpr auto kStandby = FromBridge(sensor287a::kStandby);
inline constexpr auto kExposureRows = FromBridge(sensor287a::kExposureRows);
inline constexpr auto kGainRows = FromBridge(sensor287a::kGainRows);
inline constexpr auto kBlackRows = FromBridge(sensor287a::kBlackRows);
// The sensor's window alone: the board's crop is each camera's.
inline constexpr auto kWindowRows = FromBridge<8>(sensor287a::kWindowRows);

// The board takes w / 4 units of 4 columns from 2 and h rows from `top`.
template <uint16_t top>
inline constexpr FieldRow kCropRows[] = {
    Field({sonyreg::kCropWidth, 0}, F::kWidth, 2, 0xFFFF),
    Field({sonyreg::kCropHeight, 0}, F::kHeight, 0, 0xFFFF),
    Fixed({sonyreg::kCropLeft, 2}),
    Fixed({sonyreg::kCropTop, top}),
};
template <uint16_t top>
inline constexpr FieldWrite kCrops[] = {FieldWrite(E::kEach, kCropRows<top>)};

// The sample width without a restart: the stream stopped, the board's
// width and the sensor's three width registers under the hold, the line and
// exposure again, the FIFO reset; the stream's start is the result.
inline constexpr RegRow kHold[] = {sonyi2c::FromBridge(sensor287a::kOpen)};
inline constexpr RegRow kRelease[] = {sonyi2c::FromBridge(sensor287a::kClose)};
inline constexpr RegRow kDepth8[] = {{0x3182, 1}, {0x300C, 2}, {0x3016, 2}};
inline constexpr RegRow kDepthHigh[] = {{0x3182, 4}, {0x300C, 1}, {0x3016, 1}};
inline constexpr SonyStepRow kDepthSwitch[] = {
    DoStep(S::kLegacyStep, End::kGoesOn, 0),
    RunStep(Program(T::kSensor, E::kEach, kHold)),
    DoStep(S::kBitDepth),
    RunByDepthStep(Program(T::kSensor, E::kEach, kDepth8), Program(T::kSensor, E::kEach, kDepthHigh)),
    RunStep(Program(T::kSensor, E::kEach, kRelease)),
    DoStep(S::kSpeed),
    DoStep(S::kFifoReset),
    DoStep(S::kLegacyStep, End::kResult, 3),
};

inline constexpr RegRow kSettle[] = {Pause(100)};
// 100 ms, the board's width (its failure ends the start), the clocks, the
// width rows (their result not used), the output width, the levels, the
// whole window with the speed, out of standby, the gate unless triggered.
inline constexpr SonyStepRow kStart[] = {
    RunStep(Program(T::kBoard, E::kEach, kSettle)),
    DoStep(S::kBitDepth, End::kStops),
    RunStep(Program(T::kSensor, E::kStops, kClock.rows), End::kStops),
    RunByDepthStep(Program(T::kSensor, E::kQuiet, kWidth8.rows), Program(T::kSensor, E::kQuiet, kWidthHigh.rows)),
    RunByDepthStep(Program(T::kSensor, E::kEach, kOutput8.rows), Program(T::kSensor, E::kEach, kOutputHigh.rows)),
    RunStep(Program(T::kSensor, E::kStops, kLevels.rows), End::kStops),
    DoStep(S::kWindow),
    RunStep(Program(T::kSensor, E::kEach, kStandbyOff.rows)),
    DoStep(S::kGateUnlessTrigger),
};

// Line length by speed in 72 MHz clocks: USB 2.0 and USB 3, each at 8 bits
// and at high bit depth; 234 from speed 3 on.
inline constexpr SpeedLines kLines[] = {
    {{2944}, {5888}, {936}, {1536}},
    {{1936}, {3872}, {468}, {768}},
    {{1472}, {2944}, {234}, {384}},
};

inline constexpr I2cThermometer kThermometer = {0x301D, 0x301E, 0x301F};

inline constexpr const DeviceIo& kIo = DeviceIoFor(0x1176);
static_assert(FamilyReads(kIo), "the family camera reads this frame form");

// Lines of 72 MHz rounded half up, a frame of the window's height + 46 with
// the shutter at least 15 lines before its end; the shutter and frame
// length written whatever they return, the hold's release the result;
// the region rule and gain of the sensor's other boards; the black level as
// given; the stop shuts the gate and puts the sensor to standby.
template <uint16_t cropTop>
constexpr SonySensor Describe() {
  SonySensor s = sensor287a::Base();
  s.board.open = kIo.open;
  s.exposure.clockMHz = 72;
  s.exposure.write = FieldWrite(E::kStops, kExposureRows.rows, 6);
  s.gain = FieldWrite(E::kStops, kGainRows.rows);
  s.blackRule = SonyBlackRule::kRaw;
  s.black = FieldWrite(E::kStops, kBlackRows.rows);
  s.speed.bySpeed = kLines;
  s.speed.other = AnyLink(234);
  s.depthSwitch[0] = {};
  s.depthSwitch[1] = {};
  s.depthSteps = kDepthSwitch;
  s.window = FieldWrite(E::kQuiet, kWindowRows.rows);
  s.crops = kCrops<cropTop>;
  s.temperature = nullptr;
  s.i2cThermometer = &kThermometer;
  s.initialHeight = 540;
  s.start = kStart;
  s.stop = Program(T::kSensor, E::kEach, kStandby.rows);
  return OnDeviceIo(s, kIo);
}
inline constexpr SonySensor kSensor = Describe<11>();

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS00390KPC", "e3cmos00390kpc")
    .Usb3(kIo.pid[0], kIo.pid[1], u"E3CMOS00390KPC(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kSt4 | f::kTemperature | f::kRaw12 | f::kTriggerSoftware |
           f::kBlackLevel | f::kDdrAny | f::kRaw8 | f::kVariantAny)
    .Speed(2, 2).Resolutions(kResolutions).PixelSize(6.9f).Mosaic(kRGGB).Colour(kNeutral)
    .MaxGain(5000).Exposure(100, 1000000000, 1000).Factory(SonyFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{270, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // E3CMOS00390KPC and E3CMOS00390KMC: from their description, the sensor on the board's I2C
    // master, the crop in units of 4 pixels.
    SonyProfile<kSensor, kEntry>()
        .Crop(vantrel::sonyreg::kCropWidth, vantrel::sonyreg::kCropHeight, 4),
};
// clang-format on

}  // namespace vantrel::group14::e3cmos00390kpc
