// E3CMOS02300KPD: the colour 1920 x 1200 sensor of 3.75 um pixels with a fan,
// read in full or binned 2 x 2 by the sensor (960 x 600). The board's FPGA
// times the sensor at 27.2 MHz: it holds the line length (0x8000) and the
// frame length (0x4000/0x5000) and crops the whole readout with its window
// registers; the sensor's shutter, gain, black level and readout mode are
// reached through the bridge (board registers 0x1002 to 0x1004), the shutter
// and black level behind the hold of sensor register 0x0201. Its chip
// (0x230A) answers at open.
#pragma once

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group14/device_io.h"
#include "models/group14/model_names.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::group14::e3cmos02300kpd {

using T = ProgramTarget;
using E = ProgramEnd;
using F = SonyField;
using S = SonyStep;
using End = StepEnd;

// The board's open and frame, found by the USB 3.0 row's identifier; the
// entry takes both of its identifiers from here.
inline constexpr const DeviceIo& kIo = DeviceIoFor(0x11C2);

inline constexpr RegRow kHold = Page(2, 0x01, 0x01), kRelease = Page(2, 0x01, 0x00);
// Sensor register 0x0203 holds the sensor in reset: before the start-up and
// at the stop.
inline constexpr RegRow kReset[] = {Page(2, 0x03, 0x01), Pause(100)};

// The default program: the hold, the sensor's tuning in pages 3 and 4, its
// closing rows and 20 ms.
// clang-format off
inline constexpr RegRow kDefaults[] = {
    Page(2, 0x01, 0x01),
    Page(3, 0x1D, 0x0A), Page(3, 0x23, 0x0F), Page(3, 0x47, 0x87), Page(3, 0xE1, 0x9E), Page(3, 0xE2, 0x01),
    Page(3, 0xE5, 0x05), Page(3, 0xE6, 0x05), Page(3, 0xE7, 0x3A), Page(3, 0xE8, 0x3A),
    Page(4, 0x03, 0xC8), Page(4, 0x07, 0x54), Page(4, 0x13, 0x16), Page(4, 0x15, 0xF6), Page(4, 0x1A, 0x14),
    Page(4, 0x1B, 0x51), Page(4, 0x29, 0xE7), Page(4, 0x2A, 0xF0), Page(4, 0x2B, 0x10), Page(4, 0x31, 0xE7),
    Page(4, 0x32, 0xF0), Page(4, 0x33, 0x10), Page(4, 0x3C, 0xE8), Page(4, 0x3D, 0x70), Page(4, 0x43, 0x08),
    Page(4, 0x44, 0xE1), Page(4, 0x45, 0x10), Page(4, 0x47, 0xE7), Page(4, 0x48, 0x60), Page(4, 0x49, 0x1E),
    Page(4, 0x4B, 0x00), Page(4, 0x4C, 0x41), Page(4, 0x50, 0x30), Page(4, 0x51, 0x0A), Page(4, 0x52, 0xFF),
    Page(4, 0x53, 0xFF), Page(4, 0x54, 0xFF), Page(4, 0x55, 0x02), Page(4, 0x57, 0xF0), Page(4, 0x5A, 0xA6),
    Page(4, 0x5D, 0x14), Page(4, 0x5E, 0x51), Page(4, 0x60, 0x00), Page(4, 0x61, 0x61), Page(4, 0x66, 0x30),
    Page(4, 0x67, 0x05), Page(4, 0x75, 0xE7), Page(4, 0x81, 0xEA), Page(4, 0x82, 0x70), Page(4, 0x85, 0xFF),
    Page(4, 0x8A, 0xF0), Page(4, 0x8D, 0xB6), Page(4, 0x8E, 0x40), Page(4, 0x90, 0x42), Page(4, 0x91, 0x51),
    Page(4, 0x92, 0x1E), Page(4, 0x94, 0xC4), Page(4, 0x95, 0x20), Page(4, 0x97, 0x50), Page(4, 0x98, 0x31),
    Page(4, 0x99, 0x1F), Page(4, 0x9B, 0xC0), Page(4, 0x9C, 0x60), Page(4, 0x9E, 0x4C), Page(4, 0x9F, 0x71),
    Page(4, 0xA0, 0x1F), Page(4, 0xA2, 0xB6), Page(4, 0xA3, 0xC0), Page(4, 0xA4, 0x0B), Page(4, 0xA9, 0x24),
    Page(4, 0xAA, 0x41), Page(4, 0xB0, 0x25), Page(4, 0xB1, 0x51), Page(4, 0xB7, 0x1C), Page(4, 0xB8, 0xC1),
    Page(4, 0xB9, 0x12), Page(4, 0xBE, 0x1D), Page(4, 0xBF, 0xD1), Page(4, 0xC0, 0x12), Page(4, 0xC2, 0xA8),
    Page(4, 0xC3, 0xC0), Page(4, 0xC4, 0x0A), Page(4, 0xC5, 0x1E), Page(4, 0xC6, 0x21), Page(4, 0xC9, 0xB0),
    Page(4, 0xCA, 0x40), Page(4, 0xCC, 0x26), Page(4, 0xCD, 0xA1), Page(4, 0xD0, 0xB6), Page(4, 0xD1, 0xC0),
    Page(4, 0xD2, 0x0B), Page(4, 0xD4, 0xE2), Page(4, 0xD5, 0x40), Page(4, 0xD8, 0x4E), Page(4, 0xD9, 0xA1),
    Page(4, 0xEC, 0xF0),
    Page(2, 0x5C, 0x2C), Page(2, 0x5D, 0x00), Page(2, 0x5E, 0x2C), Page(2, 0x5F, 0x00), Page(2, 0x63, 0x54),
    Page(2, 0x09, 0x00), Page(2, 0x01, 0x00), Pause(20),
};
// clang-format on
inline constexpr RegRow kHoldOn[] = {kHold};
inline constexpr RegRow kOutput[] = {Page(2, 0x07, 0x00), Page(2, 0x47, 0x38), Page(2, 0x46, 0x30)};
// Out of standby with the default black level (80), then 25 ms.
inline constexpr RegRow kRun[] = {Page(2, 0x01, 0x00), Page(2, 0x0E, 0x00), Page(2, 0x0A, 0x50),
                                  Page(2, 0x0B, 0x00), Page(2, 0x00, 0x00), Pause(25)};

// The readout modes: the board's bin mode and the whole window, 10 ms, the
// sample width with the sensor's output depth, the sensor's readout and the
// mode's shortest frame (1320 lines full, 660 binned). The full readout's
// sensor output follows the sample width; the binned one has one setting.
inline constexpr RegRow kFullMode[] = {{sonyreg::kBinMode, 0}};
// clang-format off
inline constexpr RegRow kFull8[] = {Pause(10), {sonyreg::kHighBitDepth, 0}, Page(2, 0x44, 0x60), Page(2, 0x05, 0x00),
                                    Page(2, 0x06, 0x00), {sonyreg::kFrameLengthHigh, 0}, {sonyreg::kFrameLengthLow, 1320}};
inline constexpr RegRow kFullHigh[] = {Pause(10), {sonyreg::kHighBitDepth, 1}, Page(2, 0x44, 0x61), Page(2, 0x05, 0x01),
                                       Page(2, 0x06, 0x00), {sonyreg::kFrameLengthHigh, 0}, {sonyreg::kFrameLengthLow, 1320}};
// clang-format on
inline constexpr RegRow kBinnedMode[] = {{sonyreg::kBinMode, 1}, Pause(10), Page(2, 0x44, 0x61), Page(2, 0x05, 0x10)};
inline constexpr RegRow kBinned8[] = {
    {sonyreg::kHighBitDepth, 0}, Page(2, 0x06, 0x22), {sonyreg::kFrameLengthHigh, 0}, {sonyreg::kFrameLengthLow, 660}};
inline constexpr RegRow kBinnedHigh[] = {
    {sonyreg::kHighBitDepth, 1}, Page(2, 0x06, 0x22), {sonyreg::kFrameLengthHigh, 0}, {sonyreg::kFrameLengthLow, 660}};
inline constexpr SonyStepRow kReadoutFull[] = {
    RunStep(Program(T::kBoard, E::kStops, kFullMode)),
    DoStep(S::kWindow),
    RunByDepthStep(Program(T::kBoard, E::kStops, kFull8), Program(T::kBoard, E::kStops, kFullHigh)),
};
inline constexpr SonyStepRow kReadoutBinned[] = {
    DoStep(S::kWindow),
    RunStep(Program(T::kBoard, E::kStops, kBinnedMode)),
    RunByDepthStep(Program(T::kBoard, E::kStops, kBinned8), Program(T::kBoard, E::kStops, kBinnedHigh)),
};
inline constexpr SonySteps kReadouts[] = {kReadoutFull, kReadoutBinned};
inline constexpr uint32_t kFrameLines[] = {1320, 660};

// A change of sample width: the board's width, at the full readout the
// sensor's output depth (binned it keeps its own), then the speed again.
inline constexpr RegRow kDepth8[] = {Page(2, 0x44, 0x60), Page(2, 0x05, 0x00)};
inline constexpr RegRow kDepthHigh[] = {Page(2, 0x44, 0x61), Page(2, 0x05, 0x01)};
inline constexpr SonyStepRow kDepthSwitch[] = {
    DoStep(S::kBitDepth),
    RunByDepthAtStep(1u << 0, Program(T::kBoard, E::kEach, kDepth8), Program(T::kBoard, E::kEach, kDepthHigh)),
    DoStep(S::kSpeed, End::kResult),
};

// The shutter (17 bits in 0x0220 to 0x0222) and the board's frame length,
// held together; the gain alone in 0x0214; the black level (9 bits) held.
// clang-format off
inline constexpr FieldRow kExposureRows[] = {
    Fixed(kHold),
    Field(Page(2, 0x20, 0), F::kShutter, 0, 0xFF), Field(Page(2, 0x21, 0), F::kShutter, 8, 0xFF),
    Field(Page(2, 0x22, 0), F::kShutter, 16, 0x01),
    kFrameLengthRows[0], kFrameLengthRows[1],
    Fixed(kRelease),
};
inline constexpr FieldRow kGainRows[] = {Field(Page(2, 0x14, 0), F::kValue, 0, 0xFF)};
inline constexpr FieldRow kBlackRows[] = {
    Fixed(kHold), Field(Page(2, 0x0A, 0), F::kValue, 0, 0xFF), Field(Page(2, 0x0B, 0), F::kValue, 8, 0x01),
    Fixed(kRelease),
};
// clang-format on

// The board's crop of the whole readout: width and left in units of 4
// pixels, the left 4 units (binned 2) and the top 29 rows (binned 15) past
// the readout's edge; the results are not used.
template <int16_t kLeftUnits, int16_t kTopRows>
inline constexpr FieldRow kCropRows[] = {
    Field({sonyreg::kCropWidth, 0}, F::kWidth, 2, 0xFFFF),
    Field({sonyreg::kCropHeight, 0}, F::kHeight, 0, 0xFFFF),
    Field({sonyreg::kCropLeft, 0}, F::kLeft, 2, 0xFFFF, kLeftUnits * 4),
    Field({sonyreg::kCropTop, 0}, F::kTop, 0, 0xFFFF, kTopRows),
};
inline constexpr FieldWrite kWindows[] = {FieldWrite(E::kEach, kCropRows<4, 29>),
                                          FieldWrite(E::kEach, kCropRows<2, 15>)};

// Line length by speed: the full readout, then the binned one; on USB 3.0
// the binned line does not follow the sample width.
inline constexpr SpeedLines kLines[] = {
    {{3200, 1680}, {6400, 3360}, {400, 800}, {800, 800}},
    {{2400, 1260}, {4800, 2520}, {300, 600}, {600, 600}},
    {{1600, 840}, {3200, 1680}, {200, 400}, {400, 400}},
};

// The start-up: the reset, the defaults, the hold and width, the output,
// the readout mode with its window, the speed, out of standby, a 10 ms
// exposure, the gate's 600 ms run and the fan.
inline constexpr SonyStepRow kStart[] = {
    RunStep(Program(T::kBoard, E::kEach, kReset)),
    RunStep(Program(T::kBoard, E::kStops, kDefaults), End::kStops),
    RunStep(Program(T::kBoard, E::kEach, kHoldOn)),
    DoStep(S::kBitDepth),
    RunStep(Program(T::kBoard, E::kStops, kOutput), End::kStops),
    DoStep(S::kMode),
    DoStep(S::kSpeed),
    RunStep(Program(T::kBoard, E::kStops, kRun), End::kStops),
    DoStep(S::kExposure, End::kGoesOn, 10000),
    DoStep(S::kRunInGate, End::kStops, 1),
    DoStep(S::kFan, End::kResult),
};
inline constexpr RegRow kFanOffAndReset[] = {{sonyreg::kFan, 0}, kReset[0], kReset[1]};
inline constexpr SonyStepRow kStop[] = {DoStep(S::kGateClose), RunStep(Program(T::kBoard, E::kEach, kFanOffAndReset))};

inline constexpr SonySensor kSensor = [] {
  SonySensor s;
  s.board.open = kIo.open;
  s.board.frameExtraBytes = kIo.extraBytes;
  s.board.initialLine = 3750;
  s.exposure.rule = SonyLineRule::kRounded;
  s.exposure.clockMHz = 27.2;
  s.exposure.frameLines = kFrameLines;
  s.exposure.shutter = {0, 1, 0, 1};  // SHS = V0 - N - 1 below the frame, else 0 and N + 1 lines
  s.exposure.write = FieldWrite(E::kStops, kExposureRows);
  s.gainRule = SonyGainRule::kSteps03dB;
  s.gain = FieldWrite(E::kStops, kGainRows);
  s.blackRule = SonyBlackRule::kFourUpAt8Bit;
  s.black = FieldWrite(E::kStops, kBlackRows);
  s.speed.bySpeed = kLines;
  s.speed.other = AnyLink(3750, 3750);
  s.speed.columns = 2;
  s.roiForm = SonyRoiForm::kRule;
  s.roi = {8, 2, kAllResolutions, 0, 0, 208, 64, false};
  s.windows = kWindows;
  s.fullWidth = 1920;
  s.fullHeight = 1200;
  s.fan = true;
  s.readouts = kReadouts;
  s.readoutCount = 2;
  s.depthSteps = kDepthSwitch;
  s.start = kStart;
  s.stopSteps = kStop;
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {{1920, 1200, 30, 1, 1}, {960, 600, 65, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS02300KPD", "e3cmos02300kpd")
    .Usb3(kIo.pid[0], kIo.pid[1], u"E3CMOS02300KPD(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kSt4 | f::kRaw12 | f::kFan | f::kTriggerSoftware |
           f::kBlackLevel | f::kDdrAny | f::kRaw8)
    .Speed(2, 1).Resolutions(kResolutions).Fan(1).PixelSize(3.75f).Mosaic(kGRBG).Colour(kNeutral)
    .MaxGain(5000).Exposure(25, 1000000000, 94000).Factory(SonyFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{20, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // The Sony CMOS cameras of group 14 before their sensors' programs.
    // E3CMOS02300KPD: chip 0x230A in board register 0xFFFF, the board's bin mode in 0x2000, its crop at
    // 0xA200 (units of 4)/0xA400, lines of 27.2 MHz, 4 bytes after each frame.
    SonyProfile<kSensor, kEntry>()
        .Modes(0x2000, k1920Modes).Crop(0xA200, 0xA400, 4),
};
// clang-format on

}  // namespace vantrel::group14::e3cmos02300kpd
