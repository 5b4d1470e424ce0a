// E3CMOS02300KMB: the monochrome 1920 x 1200 sensor of 5.86 um pixels
// (chip 0x230B, the registers of models/common/single_write_1920.h) with a
// fan, on a board of 74.9 MHz lines whose crop counts columns in units of
// the pixel width: 8 pixels at 8 bits, 80 / 12 pixels at 12 bits. The
// sensor's start-up sets its readout by sample width, so a change of width
// runs the whole start-up again inside the board's legacy steps 0 and 3.
#pragma once

#include "device/sim_profile.h"
#include "models/common/single_write_1920.h"
#include "models/common/sony_restart_steps.h"
#include "models/group14/model_names.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::group14::e3cmos02300kmb {

using T = ProgramTarget;
using E = ProgramEnd;
using S = SonyStep;
using End = StepEnd;

inline constexpr ResolutionRow kResolutions[] = {{1920, 1200, 160, 1, 1}};

inline constexpr RegRow kSettle[] = {Pause(100)};
// clang-format off
inline constexpr RegRow kFirst[] = {
    Page(2, 0x00, 0x01), Page(2, 0x0C, 0x01), Page(2, 0x92, 0x10), Page(2, 0x93, 0x00), Page(2, 0x94, 0x10),
    Page(2, 0x95, 0x00), Pause(5),            Page(2, 0x05, 0x00), Page(2, 0x2E, 0x00)};
inline constexpr RegRow kOutput8[] = {Page(2, 0x14, 0x00), Page(2, 0x15, 0x00), Page(2, 0x1C, 0x10)};
inline constexpr RegRow kOutput12[] = {Page(2, 0x14, 0x01), Page(2, 0x15, 0x00), Page(2, 0x1C, 0x11)};
inline constexpr RegRow kSecond[] = {
    Page(2, 0x1D, 0x01), Page(2, 0x1E, 0x02), Page(2, 0x1F, 0x00), Page(2, 0x21, 0x00),
    Page(2, 0x28, 0x30), Page(2, 0xA0, 0xA4), Page(2, 0xA5, 0x08), Page(2, 0xA9, 0x0C)};
// The readout's settings by sample width.
inline constexpr RegRow kReadout8[] = {
    Page(2, 0xBC, 0x30), Page(2, 0xBE, 0x45), Page(2, 0xBF, 0x40), Page(2, 0xC0, 0x01), Page(2, 0xC2, 0x0A),
    Page(2, 0xC6, 0x01), Page(2, 0xD2, 0x05), Page(2, 0xD7, 0x00), Page(4, 0x12, 0x40), Page(4, 0x13, 0x40),
    Page(4, 0x1A, 0x0F), Page(4, 0x25, 0x34), Page(4, 0x26, 0xF3), Page(5, 0x67, 0x04), Page(5, 0x68, 0x22),
    Page(5, 0x6C, 0x05), Page(5, 0x73, 0x0C), Page(5, 0x75, 0x0B)};
inline constexpr RegRow kReadout12[] = {
    Page(2, 0xBC, 0x10), Page(2, 0xBE, 0x45), Page(2, 0xBF, 0x20), Page(2, 0xC0, 0x02), Page(2, 0xC2, 0x0A),
    Page(2, 0xC6, 0x03), Page(2, 0xD2, 0x0F), Page(2, 0xD7, 0x00), Page(4, 0x12, 0x20), Page(4, 0x13, 0x20),
    Page(4, 0x1A, 0x08), Page(4, 0x25, 0x34), Page(4, 0x26, 0xF3), Page(5, 0x67, 0x04), Page(5, 0x68, 0x11),
    Page(5, 0x6C, 0x05), Page(5, 0x73, 0x0C), Page(5, 0x75, 0x15)};
inline constexpr RegRow kFourth[] = {
    Page(5, 0x8F, 0x7C), Page(7, 0xB7, 0x04), Page(7, 0xC5, 0x85), Page(7, 0xD5, 0x5A), Page(8, 0x25, 0x10),
    Page(8, 0x2B, 0xE0), Page(8, 0x2C, 0x0A), Page(8, 0x30, 0xAF), Page(8, 0x31, 0x10)};
// clang-format on

// The start-up: 100 ms, the board's pixel width, the sensor's programs by
// sample width, the whole window with the speed, the levels and run, a
// 10 ms exposure, the gate's run (its failures end it) and the fan.
inline constexpr SonyStepRow kStart[] = {
    RunStep(Program(T::kBoard, E::kStops, kSettle)),
    DoStep(S::kBitDepth, End::kStops),
    RunStep(Program(T::kBoard, E::kStops, kFirst), End::kStops),
    RunByDepthStep(Program(T::kBoard, E::kEach, kOutput8), Program(T::kBoard, E::kEach, kOutput12)),
    RunStep(Program(T::kBoard, E::kStops, kSecond), End::kStops),
    RunByDepthStep(Program(T::kBoard, E::kStops, kReadout8), Program(T::kBoard, E::kStops, kReadout12), End::kStops),
    RunStep(Program(T::kBoard, E::kStops, kFourth), End::kStops),
    DoStep(S::kWindow),
    RunStep(Program(T::kBoard, E::kStops, single1920::kLevelsAndRun), End::kStops),
    DoStep(S::kExposure, End::kGoesOn, 10000),
    DoStep(S::kRunInGate, End::kStops, 1),
    DoStep(S::kFan, End::kResult),
};

// The sensor reads h + 16 rows from row y; the board takes h of them after
// its first 19 (these rows end at their first failed write), then columns
// from x + 8 in its units, written whatever the rows did.
// clang-format off
inline constexpr FieldRow kWindowRows[] = {
    Fixed(Page(3, 0x00, 0x02)),
    Field(Page(3, 0x03, 0), SonyField::kTop, 0, 0xFF),         Field(Page(3, 0x04, 0), SonyField::kTop, 8, 0xFF),
    Field(Page(3, 0x07, 0), SonyField::kHeight, 0, 0xFF, 16), Field(Page(3, 0x08, 0), SonyField::kHeight, 8, 0xFF, 16),
    Field({sonyreg::kCropHeight, 0}, SonyField::kHeight, 0, 0xFFFF), Fixed({sonyreg::kCropTop, 19}),
};
inline constexpr FieldRow kColumns8[] = {
    Field({sonyreg::kCropWidth, 0}, SonyField::kWidth, 0, 0xFFFF, 0, 8),
    Field({sonyreg::kCropLeft, 0}, SonyField::kLeft, 0, 0xFFFF, 8, 8),
};
inline constexpr FieldRow kColumns12[] = {
    Field({sonyreg::kCropWidth, 0}, SonyField::kWidth, 0, 0xFFFF, 0, 80, 12),
    Field({sonyreg::kCropLeft, 0}, SonyField::kLeft, 0, 0xFFFF, 96, 80, 12),
};
// clang-format on
inline constexpr FieldWrite kCrops8[] = {FieldWrite(E::kEach, kColumns8)};
inline constexpr FieldWrite kCrops12[] = {FieldWrite(E::kEach, kColumns12)};

// Line length by speed: with link bits {8-bit, high}, without them the
// USB 2.0 row's longer lines; 1500 from speed 3 on.
inline constexpr SpeedLines kLines[] = {
    {{8600}, {17220}, {740}, {1500}},
    {{5600}, {11400}, {480}, {975}},
    {{4300}, {8610}, {370}, {750}},
};

inline constexpr const DeviceIo& kIo = DeviceIoFor(0x119C);
static_assert(FamilyReads(kIo), "the family camera reads this frame form");

// Lines of 74.9 MHz, a frame of the window's height + 54; the window's rows
// even, its columns in 40s, at least 240 x 64.
constexpr SonySensor Describe() {
  SonySensor s;
  s.board.open = kIo.open;
  s.board.initialLine = 1500;
  s.exposure.rule = SonyLineRule::kRounded;
  s.exposure.clockMHz = 74.9;
  s.exposure.frameMargin = 54;
  s.exposure.shutter = single1920::kShutter;
  s.exposure.write = FieldWrite(E::kStops, single1920::kExposureRows);
  s.gain = FieldWrite(E::kStops, single1920::kGainRows);
  s.blackRule = SonyBlackRule::kTwoUpOnlyAt8Bit;
  s.black = FieldWrite(E::kStops, single1920::kBlackRows);
  s.speed.bySpeed = kLines;
  s.speed.other = AnyLink(1500);
  s.roiForm = SonyRoiForm::kEvenRowsThenRule;
  s.roi = {40, 1, kAllResolutions, 1920, 1200, 240, 64, false};
  s.window = FieldWrite(E::kQuiet, kWindowRows);
  s.crops = kCrops8;
  s.highCrops = kCrops12;
  s.fullWidth = 1920;
  s.fullHeight = 1200;
  s.fan = true;
  s.start = kStart;
  // A change of sample width: the start-up again inside the legacy steps.
  s.depthSteps = kRestartInLegacySteps;
  // Each of the stop's writes goes whatever the one before it returned.
  s.stop = Program(T::kBoard, E::kEach, single1920::kStandby);
  return OnDeviceIo(s, kIo);
}
inline constexpr SonySensor kSensor = Describe();

// clang-format off
inline constexpr Model kEntry = Model(u"E3CMOS02300KMB", "e3cmos02300kmb")
    .Usb3(kIo.pid[0], kIo.pid[1], u"E3CMOS02300KMB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kSt4 | f::kRaw12 | f::kFan |
           f::kTriggerSoftware | f::kBlackLevel | f::kDdrAny | f::kRaw8 | f::kVariantAny)
    .Speed(2, 2).Resolutions(kResolutions).Fan(1).PixelSize(5.86f).Mosaic(kMono).BlackLevel(1)
    .MaxGain(5000).Exposure(25, 1000000000, 10000).Factory(SonyFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{10, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // E3CMOS02300KMB: from its description, its crop in units of 8 pixels at 8 bits and of 80 / 12
    // at 12 bits.
    SonyProfile<kSensor, kEntry>()
        .Crop(vantrel::sonyreg::kCropWidth, vantrel::sonyreg::kCropHeight, 8).CropUnitsWhenWide(80, 12),
};
// clang-format on

}  // namespace vantrel::group14::e3cmos02300kmb
