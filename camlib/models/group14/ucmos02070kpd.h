// UCMOS02070KPD: the colour 1920 x 1080 sensor of 2.9 um pixels, read in
// full, on both generations of its board: the earlier one (product 0x1219,
// version word in FPGA register 0xFCFF) writes the sensor directly and
// answers the chip identifier 0x290C, the later one with frame memory
// (0x1369, 0xFEFF) writes it through the bridge and answers 0x327A, both in
// FPGA register 0xFFFF. Both send 12-bit samples high bits first and switch
// the sample depth with the stream request. The programs are
// UCMOS02070KMA's shape (generation_board.h) with a sensor set-up of its own.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_1080.h"
#include "models/group14/generation_board.h"
#include "models/group14/ucmos02070kma.h"

namespace vantrel::group14::ucmos02070kpd {

inline constexpr ResolutionRow kResolutions[] = {{1920, 1080, 18, 1, 1}};

// clang-format off
inline constexpr RegRow kReset[] = {{0x3003, 1}};
inline constexpr RegRow kWake[] = {{0x3000, 0}};
inline constexpr RegRow kSetup[] = {
    {0x3011, 0x02}, {0x309E, 0x4A}, {0x309F, 0x4A}, {0x30D2, 0x19}, {0x30D7, 0x03}, {0x313B, 0x61},
};
// The later boards' readout; it leaves standby.
inline constexpr RegRow kReadoutLater[] = {
    {0x3005, 0x01}, {0x300E, 0xF0}, {0x3129, 0x00}, {0x317C, 0x00}, {0x31EC, 0x0E},
    {0x3046, 0xE1}, {0x3007, 0x40}, {0x300A, 0x00}, {0x300B, 0x00}, {0x3000, 0x00},
};
// The earlier boards' readout, then the black level after the conversion gain.
inline constexpr RegRow kReadoutEarlier[] = {
    {0x3005, 0x01}, {0x3129, 0x00}, {0x317C, 0x00}, {0x31EC, 0x0E}, {0x3046, 0xE1}, {0x3007, 0x40},
};
inline constexpr RegRow kLevelsEarlier[] = {{0x300A, 0x00}, {0x300B, 0x00}, {0x300E, 0x00}};
// clang-format on

using S = GenStep;
inline constexpr GenStepRow kStartLater[] = {
    {S::kRequest},          RowsStep(kReset, false), {S::kPause, 10},      RowsStep(sensor1080::kClockSetup),
    RowsStep(kSetup),       RowsStep(kReadoutLater), {S::kConversionGain}, {S::kWindow},
    RowsStep(kWake, false), {S::kPause, 30},         {S::kFlush},          {S::kExposure, 10000},
    {S::kSettle, 600},
};
inline constexpr GenStepRow kStartEarlier[] = {
    {S::kRequest},         RowsStep(kReset, false),   {S::kPause, 10},      RowsStep(sensor1080::kClockSetup),
    RowsStep(kSetup),      RowsStep(kReadoutEarlier), {S::kConversionGain}, RowsStep(kLevelsEarlier),
    {S::kWindow},          RowsStep(kWake, false),    {S::kPause, 30},      {S::kFlush},
    {S::kExposure, 10000}, {S::kSettle, 600},
};

// Line lengths by speed at 8 bits, doubled above.
inline constexpr uint16_t kLinesLater[] = {2600, 1950, 1336};
inline constexpr uint16_t kLinesEarlier[] = {3720, 2500, 1860};
inline constexpr LineTable kLater = Lines(kLinesLater, 1336);
inline constexpr LineTable kEarlier = Lines(kLinesEarlier, 1860);

// UCMOS02070KMA's sensor window and later board's crop; the earlier board
// crops in units of 4 columns from column 1.
using ucmos02070kma::kSensorWindow;
using ucmos02070kma::kWindowLater;
using C = Coord;
inline constexpr GenerationWindow kWindowEarlier = {
    true,
    kSensorWindow,
    {{C::kWidth, {0x8200, 4, 0}}, {C::kHeight, {0x8400, 1, 0}}, {C::kLeft, {0x8600, 0, 1}}, {C::kTop, {0x8800, 0, 13}}},
    false};

inline constexpr GenerationSensor kSensor = [] {
  GenerationSensor s{};
  s.board = {kLater, 3400, 0x327A, {16, 16, kAllResolutions, 1920, 1080, 368, 304, false}};
  s.roiEarlier = {8, 4, kAllResolutions, 1920, 1080, 368, 304, false};
  s.open = {true, 0, 0xFEFF, 0x1219, 0xFCFF, 0x327A, 0x290C, false, "OpenUSB", "OpenUSB"};
  // The later boards' shutter reaches bit 17.
  s.earlier = {false,        35.7, 0x01, {{kEarlier, kEarlier, kEarlier}, {}}, {kWindowEarlier, kWindowEarlier},
               kStartEarlier};
  s.later = {true, 27.0, 0x03, {{kLater, kLater, kLater}, {}}, {kWindowLater, kWindowLater}, kStartLater};
  s.frameExtra = 45;
  s.shutter = {7, 1, 7, 8};
  s.gainStepsPerDecade = kGainSteps03dB;
  s.cg = CgSource::kArgument;
  s.cgHigh[0] = s.cgHigh[1] = 0x12;
  s.cgLow[0] = s.cgLow[1] = 0x02;
  s.earlierGateStops = true;
  s.earlierWindowFlushes = true;
  return s;
}();

// Every board of the model but its product identifier, variant and display name.
// clang-format off
constexpr Model Board(const char16_t* displayName) {
  return Model(displayName, "ucmos02070kpd")
      .Flags(f::kVariant0 | f::kRoiHardware | f::kSt4 | f::kRaw12 | f::kTriggerSoftware | f::kTriggerSingle |
             f::kBlackLevel | f::kCg | f::kRaw8)
      .Speed(2, 2).Resolutions(kResolutions).PixelSize(2.9f).Mosaic(kRGGB).ConversionGain(1).Colour(kNeutral)
      .MaxGain(5000).Exposure(105, 1000000000, 10000).Factory(GenerationFactory<kSensor>);
}
// clang-format on

inline constexpr Model kEntry = Board(u"UCMOS02070KPD").Usb(0x1219);
// The later boards add frame memory.
inline constexpr Model kEntryMemory =
    Board(u"UCMOS02070KPD").Usb(0x1369).MoreFlags(f::kDdrAny | f::kDdr).HardwareVariant(2);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{390, kEntry}, {400, kEntryMemory}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS01230KPA, UCMOS02070KMA, UCMOS02070KPC and UCMOS02070KPD: their earlier boards (version
    // word 0x200) and later ones (0x300).
    GenerationBoardProfile<kSensor, kEntry>(0x200),
    GenerationBoardProfile<kSensor, kEntryMemory>(0x300),
};
// clang-format on

}  // namespace vantrel::group14::ucmos02070kpd
