// UCMOS01230KPA: the colour 1280 x 960 sensor of 3.75 um pixels, read in
// full and in the sensor's 2 x 2 readout (640 x 480, binned or skipped), on
// both generations of its board, the sensor behind the bridge on both: the
// FPGA answers the chip identifier 0x225A, then its version word (0xFEFF)
// tells the generations apart. The exposure counts lines at 27 MHz
// everywhere; the gain is a 10-bit code in tenths of a decibel under the
// register hold; 12-bit samples come high bits first.
#pragma once

#include <iterator>

#include "device/sim_profile.h"
#include "models/group14/generation_board.h"
#include "models/group14/model_names.h"

namespace vantrel::group14::ucmos01230kpa {

inline constexpr ResolutionRow kResolutions[] = {{1280, 960, 30, 1, 1}, {640, 480, 110, 2, 1}};

// clang-format off
inline constexpr RegRow kReset[] = {{0x3003, 1}};
inline constexpr RegRow kClock[] = {
    {0x305C, 0x2C}, {0x305D, 0x00}, {0x305E, 0x2C}, {0x305F, 0x00}, {0x3380, 0x00}, {0x3381, 0x1B},
    {0x338D, 0x3D}, {0x338E, 0x01}, Pause(10),
};
inline constexpr RegRow kSetup[] = {
    {0x300F, 0x00}, {0x3012, 0x2C}, {0x3013, 0x01}, {0x3016, 0x09}, {0x301D, 0xC2}, {0x3070, 0x02},
    {0x3071, 0x01}, {0x309E, 0x22}, {0x30A5, 0xFB}, {0x30A6, 0x02}, {0x30B3, 0xFF}, {0x30B4, 0x01},
    {0x30B5, 0x42}, {0x30B8, 0x10}, {0x30C2, 0x01}, {0x310F, 0x0F}, {0x3110, 0x0E}, {0x3111, 0xE7},
    {0x3112, 0x9C}, {0x3113, 0x83}, {0x3114, 0x10}, {0x3115, 0x42}, {0x3128, 0x1E}, {0x31ED, 0x38},
    {0x320C, 0xCF}, {0x324C, 0x40}, {0x324D, 0x03}, {0x3261, 0xE0}, {0x3262, 0x02}, {0x326E, 0x2F},
    {0x326F, 0x30}, {0x3270, 0x03}, {0x3298, 0x00}, {0x329A, 0x12}, {0x329B, 0xF1}, {0x329C, 0x0C},
};
static_assert(std::size(kSetup) == 36);
// The board's sample depth, then the sensor leaves standby.
inline constexpr RegRow kRun[] = {
    {cmosreg::kBitDepth, 1}, {0x3054, 0x67}, {0x300A, 0x00}, {0x300B, 0x00}, {0x300E, 0xF0},
    {0x3000, 0x00}, Pause(10),
};
// clang-format on
inline constexpr ReadoutModes kModes = {{{0x3005, 0x01}, {0x3006, 0x00}, {0x3007, 0x41}},
                                        {{0x3005, 0x00}, {0x3006, 0x22}, {0x3007, 0x01}},
                                        {{0x3005, 0x01}, {0x3006, 0x33}, {0x3007, 0x01}},
                                        {0x3044, 0xD1}};

using S = GenStep;
inline constexpr GenStepRow kStart[] = {
    {S::kPause, 50},   {S::kRequest}, RowsStep(kReset, false), {S::kPause, 10}, RowsStep(kClock),
    RowsStep(kSetup),  {S::kModes},   RowsStep(kRun),          {S::kFlush},     {S::kExposure, 10000},
    {S::kSettle, 100},
};

// Line lengths by speed: resolution 0, then the 2 x 2 readout binned and
// skipped; at 8 bits and above.
inline constexpr uint16_t kFull8[] = {1800, 1200}, kFullWide[] = {3600, 2400};
inline constexpr uint16_t kBin8[] = {1620, 1230}, kBinWide[] = {2800, 1400};
inline constexpr uint16_t kSkip8[] = {900, 600}, kSkipWide[] = {1800, 1200};
inline constexpr SpeedLines kLines = {{Lines(kFull8, 900), Lines(kBin8, 820), Lines(kSkip8, 450)},
                                      {Lines(kFullWide, 1800), Lines(kBinWide, 900), Lines(kSkipWide, 900)}};

using C = Coord;
// Resolution 0: the sensor's window (start row + 8, rows + 8, start
// column, columns + 32) and the board's crop of columns / 2; the 2 x 2
// readout: the board's crop alone, from the window's corner.
inline constexpr GenerationWindow kWindowFull = {
    true,
    {{0x3036, 0x10}, false, {0x3038, 8, 3}, {0x303A, 8, 3}, {0x303C, 0, 7}, {0x303E, 32, 7}, 0},
    {{C::kWidth, {0xA200, 2, 0}}, {C::kHeight, {0xA400, 1, 0}}, {C::kLeft, {0xA600, 0, 4}}, {C::kTop, {0xA800, 0, 18}}},
    true};
inline constexpr GenerationWindow kWindowBinned = {
    false,
    {},
    {{C::kWidth, {0xA200, 2, 0}}, {C::kHeight, {0xA400, 1, 0}}, {C::kLeft, {0xA600, 2, 4}}, {C::kTop, {0xA800, 1, 13}}},
    true};

inline constexpr GenerationSensor kSensor = [] {
  GenerationSensor s{};
  s.board = {kLines.eight[0], 3000, 0x225A, {16, 16, 1u << 0, 1280, 960, 320, 120, false}};
  s.roiEarlier = {4, 2, 1u << 0, 1280, 960, 320, 120, false};
  s.open = {false, 0, 0xFEFF, 0, 0, 0x225A, 0x225A, false, "OpenUSB", "OpenUSB"};
  s.earlier = {true, 27.0, 0x01, kLines, {kWindowFull, kWindowBinned}, kStart};
  s.later = s.earlier;
  s.frameExtra = 40;
  s.binnedFrame = 550;
  s.shutter = {7, 0, 8, 8};
  s.gainStepsPerDecade = kGainSteps01dB;
  s.gainHeld = true;
  s.cg = CgSource::kStored;
  s.cgHigh[0] = 0x12;
  s.cgHigh[1] = 0x11;
  s.cgLow[0] = 0x02;
  s.cgLow[1] = 0x01;
  s.modes = &kModes;
  s.earlierWindowFlushes = true;
  s.earlierEngineStop = true;
  return s;
}();

// Every board of the model but its product identifier, variant and display name.
// clang-format off
constexpr Model Board(const char16_t* displayName) {
  return Model(displayName, "ucmos01230kpa")
      .Flags(f::kVariant0 | f::kRoiHardware | f::kBinSkip | f::kSt4 | f::kRaw12 | f::kTriggerSoftware |
             f::kTriggerSingle | f::kBlackLevel | f::kCg | f::kRaw8)
      .Speed(2, 2).Resolutions(kResolutions).PixelSize(3.75f).Mosaic(kRGGB).Skipping().ConversionGain(1)
      .Colour(kNeutral).MaxGain(5000).Exposure(135, 1000000000, 10000).Factory(GenerationFactory<kSensor>);
}
// clang-format on

inline constexpr Model kEntry = Board(u"UCMOS01230KPA").Usb(0x129E);
// The later boards add frame memory.
inline constexpr Model kEntryMemory =
    Board(u"UCMOS01230KPA").Usb(0x1334).MoreFlags(f::kDdrAny | f::kDdr).HardwareVariant(2);
inline constexpr Model kEntryMemoryB =
    Board(u"UCMOS01230KPB").Usb(0x1591).MoreFlags(f::kDdrAny | f::kDdr).HardwareVariant(3);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{340, kEntry}, {350, kEntryMemory}, {360, kEntryMemoryB}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS01230KPA, UCMOS02070KMA, UCMOS02070KPC and UCMOS02070KPD: their earlier boards (version
    // word 0x200) and later ones (0x300).
    GenerationBoardProfile<kSensor, kEntry>(0x200),
    GenerationBoardProfile<kSensor, kEntryMemory>(0x300),
    GenerationBoardProfile<kSensor, kEntryMemoryB>(0x300),
};
// clang-format on

}  // namespace vantrel::group14::ucmos01230kpa
