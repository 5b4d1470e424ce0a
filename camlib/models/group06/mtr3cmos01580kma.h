// MTR3CMOS01580KMA: a monochrome 1440 x 1080 sensor of 3.45 um pixels
// (chip 0x273A in board register 0xFFFF, 100 ms before every read, then the
// board's version byte) on the board that times its lines and frames,
// every sensor register a bridged board register: read in full or binned
// to 720 x 540 at an exposure clock of 73.84 MHz, the sensor's rows counted
// from the bottom in the full frame. A still's exposure is four times the
// preview's into the full frame from the binned one and a quarter the
// other way. Description data; the camera is the generic USB camera on the first-generation
// Sony board.
#pragma once

#include "device/sim_profile.h"
#include "models/common/board_timed_bridge.h"
#include "models/group06/model_names.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::group06::mtr3cmos01580kma {

using namespace boardtimed;

inline constexpr RegRow kClocks[] = {Br(2, 0x89, 0x80), Br(2, 0x8A, 0x0F), Br(2, 0x8B, 0x80), Br(2, 0x8C, 0x0C)};
// The sample-width set: one list by width, then seven rows one by one.
inline constexpr RegRow kWidth8[] = {
    Br(0x0C, 0x00, 0x80), Br(0x12, 0x0E, 0x58), Br(0x12, 0x14, 0x1C), Br(2, 0x16, 0x02),    Br(4, 0x1A, 0x00),
    Br(0x0A, 0x32, 0xF5), Br(0x0A, 0x33, 0x00), Br(0x12, 0x41, 0x2A), Br(0x0F, 0x48, 0xA3), Br(0x0F, 0x49, 0x00),
    Br(0x0F, 0x4A, 0x85), Br(0x0F, 0x4B, 0x00), Br(9, 0x58, 0xA3),    Br(9, 0x59, 0x00),    Br(9, 0x5A, 0x85),
    Br(9, 0x5B, 0x00),    Br(3, 0x65, 0x00),    Br(3, 0x65, 0x10),    Br(3, 0x65, 0x02),    Br(2, 0x79, 0x08),
    Br(3, 0x82, 0x01),    Br(0x0A, 0xA2, 0xF6), Br(0x12, 0xA2, 0x06),
};
inline constexpr RegRow kWidthHigh[] = {
    Br(0x0C, 0x00, 0x80), Br(0x12, 0x0E, 0x48), Br(0x12, 0x14, 0x1C), Br(2, 0x16, 0x01),    Br(4, 0x1A, 0x00),
    Br(0x0A, 0x32, 0xF5), Br(0x0A, 0x33, 0x00), Br(0x12, 0x41, 0x28), Br(0x0F, 0x48, 0xA3), Br(0x0F, 0x49, 0x00),
    Br(0x0F, 0x4A, 0x85), Br(0x0F, 0x4B, 0x00), Br(9, 0x58, 0xA3),    Br(9, 0x59, 0x00),    Br(9, 0x5A, 0x85),
    Br(9, 0x5B, 0x00),    Br(3, 0x65, 0x60),    Br(3, 0x69, 0xB0),    Br(3, 0x6A, 0x01),    Br(2, 0x79, 0x08),
    Br(3, 0x82, 0x04),    Br(0x0A, 0xA2, 0xF6), Br(0x12, 0xA2, 0x0A),
};
inline constexpr RegRow kWidthAfter[] = {Br(0x0A, 0xA3, 0x00), Br(2, 0xAF, 0x0D),    Br(0x12, 0xC1, 0xF6),
                                         Br(0x12, 0xC7, 0x0F), Br(0x12, 0xC8, 0x00), Br(3, 0xC8, 0xF3),
                                         Br(3, 0xD0, 0xF4)};
// The outputs by width (single writes) and list C.
inline constexpr RegRow kOutput8[] = {Br(2, 0x05, 0x01), Br(2, 0x0E, 0x01), Br(2, 0x0C, 0x02), Br(2, 0x16, 0x02)};
inline constexpr RegRow kOutputHigh[] = {Br(2, 0x05, 0x01), Br(2, 0x0E, 0x01), Br(2, 0x0C, 0x01), Br(2, 0x16, 0x01)};
inline constexpr RegRow kLevels[] = {Br(2, 0x1B, 0x00), Br(2, 0x1C, 0x10), Br(2, 0xB0, 0x00), Br(4, 0x54, 0x00),
                                     Br(4, 0x55, 0x00), Br(4, 0x12, 0x09), Br(2, 0x36, 0xF0)};
inline constexpr RegRow kRun[] = {Br(2, 0x22, 0xF0)};

// The switch of the sample width: the board's register and the sensor's
// rows of the new width, then the speed again.
inline constexpr RegRow kDepth8[] = {
    {reg::kHighBitDepth, 0}, Br(2, 0x0C, 0x02), Br(2, 0x16, 0x02), Br(0x12, 0x0E, 0x58), Br(0x12, 0x41, 0x2A),
    Br(3, 0x65, 0x00),       Br(3, 0x65, 0x10), Br(3, 0x65, 0x02), Br(3, 0x82, 0x01),    Br(0x12, 0xA2, 0x06)};
inline constexpr RegRow kDepthHigh[] = {
    {reg::kHighBitDepth, 1}, Br(2, 0x0C, 0x01), Br(2, 0x16, 0x01), Br(0x12, 0x0E, 0x48), Br(0x12, 0x41, 0x28),
    Br(3, 0x65, 0x60),       Br(3, 0x69, 0xB0), Br(3, 0x6A, 0x01), Br(3, 0x82, 0x04),    Br(0x12, 0xA2, 0x0A)};
inline constexpr SonyStepRow kDepthSwitch[] = {
    RunByDepthStep(BoardRows(ProgramEnd::kStops, kDepth8), BoardRows(ProgramEnd::kStops, kDepthHigh)),
    DoStep(SonyStep::kSpeed)};

inline constexpr SonyStepRow kStart[] = {
    RunStep(BoardRows(ProgramEnd::kEach, kPause30)),
    DoStep(SonyStep::kBitDepth, StepEnd::kStops),
    RunStep(BoardRows(ProgramEnd::kStops, kClocks), StepEnd::kStops),
    RunByDepthStep(BoardRows(ProgramEnd::kStops, kWidth8), BoardRows(ProgramEnd::kStops, kWidthHigh), StepEnd::kStops),
    RunStep(BoardRows(ProgramEnd::kStops, kWidthAfter), StepEnd::kStops),
    RunByDepthStep(BoardRows(ProgramEnd::kEach, kOutput8), BoardRows(ProgramEnd::kEach, kOutputHigh)),
    RunStep(BoardRows(ProgramEnd::kStops, kLevels), StepEnd::kStops),
    DoStep(SonyStep::kMode),
    RunStep(BoardRows(ProgramEnd::kEach, kRun)),
    RunStep(BoardRows(ProgramEnd::kEach, kRelaunch)),
    RunStep(BoardRows(ProgramEnd::kStops, kGateOpen), StepEnd::kResult),
};

inline constexpr RegRow kFullMode[] = {Br(5, 0x00, 0x03), Br(2, 0x0D, 0x00)};
inline constexpr RegRow kBinnedMode[] = {Br(5, 0x00, 0x00), Br(2, 0x0D, 0x22)};
inline constexpr SonySteps kReadouts[] = {SonySteps(kMode<kFullMode, 2>), SonySteps(kMode<kBinnedMode, 2>)};
// The binned crop's rows are single writes.
inline constexpr FieldWrite kWindows[] = {
    FieldWrite(ProgramEnd::kStops, kFullWindow<3, 1, 14>),
    FieldWrite(ProgramEnd::kEach, kReducedWindow<3, 8, 12>),
};

// Line lengths by speed: full, binned; the slow link doubles them at high
// bit depth, above level 2 too.
inline constexpr SpeedLines kLines[] = {
    {{5760, 3000}, {11520, 6000}, {576, 480}, {1152, 792}},
    {{3840, 2040}, {7680, 4080}, {384, 336}, {768, 528}},
    {{2880, 1500}, {5760, 3000}, {288, 240}, {576, 396}},
};
inline constexpr SpeedLines kOtherLines = {{660, 660}, {1320, 1320}, {660, 660}, {660, 660}};

inline constexpr BoardChipCheck kOpen = ChipOpen(0xFFFF, 0x273A, IdRhythm::kWaitFirst, OpenFollowUp::kFeatureOnly);
inline constexpr uint32_t kFrameLines[] = {0, 586};
inline constexpr RoiRule kRoi = {8, 4, 1u, 1440, 1080, 520, 32, false};

inline constexpr SonySensor kSensor = [] {
  SonySensor s = Describe(kOpen, 73.84, kFrameLines, 15, kRoi, 1440, 1080);
  s.speed.bySpeed = kLines;
  s.speed.other = kOtherLines;
  s.speed.columns = 2;
  s.depthSteps = kDepthSwitch;
  s.windows = kWindows;
  s.rowsOppositeAt = 1u;
  s.readouts = kReadouts;
  s.readoutCount = 2;
  s.start = kStart;
  s.still = kStill<false>;
  s.stillExposureFactor = 4;
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {{1440, 1080, 228, 1, 1}, {720, 540, 530, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3CMOS01580KMA", "mtr3cmos01580kma")
    .Usb3(0x11CE, 0x11CF, u"MTR3CMOS01580KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kDdrAny |
           f::kRaw8 | f::kVariantAny)
    .Speed(2, 2).Resolutions(kResolutions).Stills(2).PixelSize(3.45f).Mosaic(kMono)
    .MaxGain(5000).Exposure(20, 60000000, 10000)
    .Factory(SonyFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{380, kEntry}};
static_assert(kEntry.Row(false).model.flag == 0x1081002459ull, "the USB 3 row's flags");

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS01580KMA: the 1440 x 1080 board-timed sensor (chip 0x273A in 0xFFFF), crop at 0xA200
    // (units of 8)/0xA400, 4 bytes after each frame, the thermometer's copy as above.
    SonyProfile<kSensor, kEntry>()
        .Crop(0xA200, 0xA400, 8).Preset({0x321E, 0x321F}, {0xA0, 0x02}),
};
// clang-format on

}  // namespace vantrel::group06::mtr3cmos01580kma
