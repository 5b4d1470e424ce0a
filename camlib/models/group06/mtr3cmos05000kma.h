// MTR3CMOS05000KMA: a monochrome 2448 x 2048 sensor of 3.45 um pixels
// (chip 0x250A in board register 0xFFFF, read at once and every 30 ms) on a
// board that times its lines and frames, every sensor register a bridged
// board register. Read in full or as 1224 x 1024, binned or (by default)
// skipped: the skipped readout runs at half the binned one's exposure clock
// and line, so its timing has a table column of its own, and a still's
// exposure doubles into the full frame from the binned one and halves the
// other way. Its set-up list is known only in part: the camera runs
// against the simulator only. Description data; the camera is the
// generic USB camera on the first-generation Sony board.
#pragma once

#include <iterator>

#include "device/sim_profile.h"
#include "models/common/sensor_2448_timed_desc.h"
#include "models/group06/model_names.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::group06::mtr3cmos05000kma {

using namespace boardtimed;
using namespace sensor2448timed;

// The readout modes: full; reduced, skipped or binned.
inline constexpr RegRow kFullMode[] = {Br(2, 0x0D, 0x00), Br(5, 0x00, 0x03), Br(2, 0x1B, 0x01)};
inline constexpr RegRow kBinnedMode[] = {Br(2, 0x0D, 0x12), Br(5, 0x00, 0x00), Br(2, 0x1B, 0x00)};
inline constexpr RegRow kSkippedMode[] = {Br(2, 0x0D, 0x11), Br(5, 0x00, 0x00), Br(2, 0x1B, 0x01)};
inline constexpr SonyStepRow kReduced[] = {
    {SonyStep::kProgramBySkip, StepEnd::kGoesOn, BoardRows(ProgramEnd::kEach, kBinnedMode),
     BoardRows(ProgramEnd::kEach, kSkippedMode), 0},
    DoStep(SonyStep::kWindow)};
inline constexpr SonySteps kReadouts[] = {SonySteps(kMode<kFullMode, 3>), SonySteps(kReduced)};
// The bin/skip switch: the readout's two rows, then the speed again.
inline constexpr RegRow kBinned[] = {Br(2, 0x0D, 0x12), Br(2, 0x1B, 0x00)};
inline constexpr RegRow kSkipped[] = {Br(2, 0x0D, 0x11), Br(2, 0x1B, 0x01)};
inline constexpr SonyStepRow kBinSkip[] = {
    {SonyStep::kProgramBySkip, StepEnd::kGoesOn, BoardRows(ProgramEnd::kEach, kBinned),
     BoardRows(ProgramEnd::kEach, kSkipped), 0},
    DoStep(SonyStep::kSpeed)};

// The exposure clock: 24.539 MHz in full and skipped, 49.078 MHz binned
// (index 2: skipped).
inline constexpr double kClocksMHz[] = {24.539, 49.078, 24.539};

// Line lengths by speed: columns full, binned, skipped; the slow link by
// sample width.
inline constexpr SpeedLines kLines[] = {
    {{3850, 3850, 1925}, {7700, 7700, 3850}, {1472, 1472, 736}, {1472, 1472, 736}},
    {{3120, 3120, 1560}, {6240, 6240, 3120}, {1020, 1200, 600}, {1020, 1200, 600}},
    {{2560, 2560, 1280}, {5120, 5120, 2560}, {736, 980, 490}, {736, 980, 490}},
    {{2200, 2200, 1100}, {4400, 4400, 2200}, {560, 840, 420}, {560, 840, 420}},
    {{1890, 1890, 945}, {3850, 3850, 1890}, {450, 736, 368}, {450, 736, 368}},
};

inline constexpr SonySensor kSensor = [] {
  SonySensor s = Describe(kOpen, 24.539, kFrameLines, 10, kRoi, 2448, 2048);
  s.exposure.clocks = kClocksMHz;
  s.speed.bySpeed = kLines;
  s.speed.other = AnyLink(736, 736, 736);
  s.speed.columns = 3;
  s.skippedIndex = 2;
  s.windows = kWindows;
  s.readouts = kReadouts;
  s.readoutCount = 2;
  s.start = kBridgeStart<false, kClocks, 4, kSetup, std::size(kSetup), kOutputs, std::size(kOutputs)>;
  s.still = kStill<true>;
  s.stillExposureFactor = 2;
  s.stillScaleUnlessSkipped = true;
  s.binSkip = kBinSkip;
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {{2448, 2048, 35, 1, 1}, {1224, 1024, 60, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3CMOS05000KMA", "mtr3cmos05000kma")
    .Usb3(0x10A9, 0x10AB, u"MTR3CMOS05000KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kBinSkip | f::kUsb3 | f::kTemperature | f::kRaw12 |
           f::kDdrAny | f::kRaw8 | f::kVariantAny)
    .Speed(4, 4).Resolutions(kResolutions).Stills(2).PixelSize(3.45f).Mosaic(kMono).Skipping()
    .MaxGain(5000).Exposure(100, 60000000, 10000)
    .Factory(SonyFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{350, kEntry}};
static_assert(kEntry.Row(false).model.flag == 0x1081002479ull, "the USB 3 row's flags");

// The sensor's readout register (2:0x0D) where the simulator keeps the
// bridged sensor's pages.
inline constexpr uint16_t kSimReadout =
    static_cast<uint16_t>(kBridgePages + (kFullMode[0].reg - 0x1000) * 0x100 + (kFullMode[0].value >> 8));

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS05000KMA, its later board and MTR3CMOS05000KPA: the 2448 x 2048 board-timed sensor
    // (chip 0x250A, the later board's 0x264A, in 0xFFFF), crop at 0xA200 (units of 8, the later board's
    // 4)/0xA400, 4 bytes after each frame (the later board from version 0x0500 to 0x0FFF: 60); the
    // thermometer's copy reads raw 0x2A0 (42.0 degC) in 0x321E/0x321F (the later board's 0x121E/0x121F).
    // Its lines at 49.078 MHz binned, at half that in the full and the skipped readouts.
    SonyProfile<kSensor, kEntry>()
        .Crop(0xA200, 0xA400, 8).Preset({0x321E, 0x321F}, {0xA0, 0x02})
        .Timing(static_cast<uint32_t>(kClocksMHz[1] * 1000.0 + 0.5), sonyreg::kLineLength, sonyreg::kFrameLengthHigh,
                sonyreg::kFrameLengthLow)
        .SlowerClockWhile(kSimReadout, kFullMode[0].value & 0xFF, 2)
        .SlowerClockWhile(kSimReadout, kSkippedMode[0].value & 0xFF, 2),
};
// clang-format on

}  // namespace vantrel::group06::mtr3cmos05000kma
