// UCMOS02070KMA: the monochrome 1920 x 1080 sensor of 2.9 um pixels, read in
// full, on both generations of its board (the later one, product 0x1368,
// keeps its FPGA version word in 0xFEFF): the sensor written directly on the
// earlier boards, through the bridge on the later ones, whose FPGA answers
// the chip identifier 0x327A where the earlier boards' sensor answers 0xB200
// in its register 0x301E. The later boards send their 12-bit samples high
// bits first; the earlier ones switch the sample depth in FPGA register
// 0x0200 and send plain words. UCMOS02070KPC (ucmos02070kpc.h) is the same
// camera in colour.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_1080.h"
#include "models/group14/generation_board.h"
#include "models/group14/model_names.h"

namespace vantrel::group14::ucmos02070kma {

inline constexpr ResolutionRow kResolutions[] = {{1920, 1080, 16, 1, 1}};

// clang-format off
inline constexpr RegRow kReset[] = {{0x3003, 1}};
inline constexpr RegRow kStandby[] = {{0x3000, 1}};
inline constexpr RegRow kWake[] = {{0x3000, 0}};
// The later boards' readout, in standby.
inline constexpr RegRow kReadoutLater[] = {
    {0x3005, 0x01}, {0x300E, 0xF0}, {0x3129, 0x00}, {0x317C, 0x00}, {0x31EC, 0x0E},
    {0x3046, 0xE1}, {0x3007, 0x40}, {0x3009, 0x12}, {0x3012, 0x64}, {0x3013, 0x00},
};
// The earlier boards' readout, before and after the conversion gain.
inline constexpr RegRow kReadoutEarlier[] = {{0x3005, 0x01}, {0x3046, 0x01}, {0x3007, 0x40}};
inline constexpr RegRow kLevelsEarlier[] = {
    {0x3012, 0x64}, {0x3013, 0x00}, {0x300A, 0x00}, {0x300B, 0x00}, {0x300E, 0xF0},
    {0x3129, 0x00}, {0x317C, 0x00}, {0x31EC, 0x0E},
};
// clang-format on

using S = GenStep;
inline constexpr GenStepRow kStartLater[] = {
    {S::kRequest},
    RowsStep(kReset, false),
    {S::kPause, 10},
    RowsStep(sensor1080::kClockSetup),
    RowsStep(sensor1080::kSetup),
    RowsStep(kStandby, false),
    RowsStep(kReadoutLater),
    {S::kConversionGain},
    {S::kWindow},
    RowsStep(kWake, false),
    {S::kPause, 30},
    {S::kFlush},
    {S::kExposure, 10000},
    {S::kSettle, 600},
};
inline constexpr GenStepRow kStartEarlier[] = {
    RowsStep(kReset, false),      {S::kPause, 10},           RowsStep(sensor1080::kClockSetup),
    RowsStep(sensor1080::kSetup), RowsStep(kReadoutEarlier), {S::kConversionGain},
    RowsStep(kLevelsEarlier),     {S::kDepthRegister},       {S::kWindow},
    RowsStep(kWake, false),       {S::kPause, 30},           {S::kFlush},
    {S::kExposure, 10000},        {S::kSettle, 600},
};

// Line lengths by speed at 8 bits, doubled above.
inline constexpr uint16_t kLinesLater[] = {2600, 1950, 1340};
inline constexpr uint16_t kLinesEarlier[] = {6800, 5100, 3400};
inline constexpr LineTable kLater = Lines(kLinesLater, 3400);
inline constexpr LineTable kEarlier = Lines(kLinesEarlier, 3400);

// The sensor's window: start row + 8, rows, start column + 12, columns.
inline constexpr FrameCountWindow kSensorWindow = {
    {0, 0}, false, {0x303C, 8, 7}, {0x303E, 0, 7}, {0x3040, 12, 7}, {0x3042, 0, 7}, 0};
using C = Coord;
inline constexpr GenerationWindow kWindowLater = {
    true,
    kSensorWindow,
    {{C::kWidth, {0xA200, 4, 0}}, {C::kHeight, {0xA400, 1, 0}}, {C::kLeft, {0xA600, 0, 1}}, {C::kTop, {0xA800, 0, 13}}},
    true};
inline constexpr GenerationWindow kWindowEarlier = {
    true,
    kSensorWindow,
    {{C::kWidth, {0x8200, 1, 0}}, {C::kHeight, {0x8400, 1, 0}}, {C::kLeft, {0x8600, 0, 0}}, {C::kTop, {0x8800, 0, 13}}},
    false};

constexpr GenerationSensor Describe(const char* laterTag, const char* earlierTag) {
  GenerationSensor s{};
  s.board = {kLater, 3400, 0x327A, {16, 16, kAllResolutions, 1920, 1080, 368, 304, false}};
  s.roiEarlier = {4, 4, kAllResolutions, 1920, 1080, 368, 304, false};
  s.open = {true, 0, 0xFEFF, 0, 0, 0x327A, 0xB200, true, laterTag, earlierTag};
  s.earlier = {false,        66.5, 0x01, {{kEarlier, kEarlier, kEarlier}, {}}, {kWindowEarlier, kWindowEarlier},
               kStartEarlier};
  s.later = {true, 27.0, 0x01, {{kLater, kLater, kLater}, {}}, {kWindowLater, kWindowLater}, kStartLater};
  s.frameExtra = 45;
  s.shutter = {7, 1, 7, 8};
  s.gainStepsPerDecade = kGainSteps03dB;
  s.cg = CgSource::kStoredIfLater;
  s.cgHigh[0] = s.cgHigh[1] = 0x12;
  s.cgLow[0] = s.cgLow[1] = 0x02;
  s.earlierDepthRegister = true;
  s.earlierNoVersion = true;
  s.earlierLittleEndian = true;
  return s;
}
// Only the later board (0x1368) keeps a version word; the check is chosen
// once by it and traced by its name.
inline constexpr GenerationSensor kSensor = [] {
  GenerationSensor s = Describe("CheckChipIdV2", "CheckChipIdV1");
  s.open.versionProduct = 0x1368;
  return s;
}();

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS02070KMA", "ucmos02070kma")
    .Usb(0x10FF, 0x1368)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kSt4 | f::kRaw12 | f::kTriggerSoftware | f::kTriggerSingle |
           f::kBlackLevel | f::kDdrAny | f::kCg | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).PixelSize(2.9f).Mosaic(kMono).ConversionGain(1).BlackLevel(1)
    .MaxGain(5000).Exposure(105, 1000000000, 10000).Factory(GenerationFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{370, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS01230KPA, UCMOS02070KMA, UCMOS02070KPC and UCMOS02070KPD: their earlier boards (version
    // word 0x200) and later ones (0x300).
    GenerationBoardProfile<kSensor, kEntry>(0x200),
    GenerationBoardProfile<kSensor, kEntry>(0x300, 1),
};
// clang-format on

}  // namespace vantrel::group14::ucmos02070kma
