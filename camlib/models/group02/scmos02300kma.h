// SCMOS02300KMA: a monochrome 1920 x 1200 sensor (chip 0x174A) on a 27 MHz
// line clock behind a board that counts its frames out of frame memory.
// Sensor register 0x300C brackets every exposure and gain group; the shutter
// lies in 0x309A and 0x309B (16 bits), the gain in 0x3204 and 0x3205.
#pragma once

#include <iterator>

#include "device/sim_profile.h"
#include "models/cmos/frame_count_sensor.h"
#include "models/group02/model_names.h"
#include "models/sensor/scmos02300kma_map.h"

namespace vantrel::group02::scmos02300kma {

using T = ProgramTarget;
using E = ProgramEnd;

using scmos02300kmasensor::kStandby;
inline constexpr uint16_t kLineBySpeed[] = {2600, 2000, 1340};

inline constexpr RegRow kStandbyRow[] = {Bridge(kStandby, 1)};
inline constexpr RegRow kStandbyRows[] = {Bridge(kStandby, 1), Pause(10)};
inline constexpr RegRow kProgramA[] = {
    Bridge(0x3092, 0x10), Bridge(0x3093, 0x02), Bridge(0x3094, 0x10), Bridge(0x3095, 0x02), Pause(10),
    Bridge(0x3005, 0x20), Bridge(0x301C, 0x41), Bridge(0x3028, 0x30), Bridge(0x302E, 0x00), Bridge(0x3013, 0x00),
    Bridge(0x3014, 0x01), Bridge(0x301D, 0x01), Bridge(0x301E, 0x02), Bridge(0x307E, 0x08), Bridge(0x30A9, 0x30),
    Bridge(0x30BC, 0x10), Bridge(0x30BE, 0x45), Bridge(0x30BF, 0x20), Bridge(0x30C0, 0x02), Bridge(0x30C2, 0xA0),
    Bridge(0x30D7, 0x00), Bridge(0x3212, 0x20), Bridge(0x3213, 0x20), Bridge(0x321A, 0x08), Bridge(0x3367, 0x04),
    Bridge(0x3368, 0x11), Bridge(0x336C, 0x05), Bridge(0x3373, 0x0C), Bridge(0x3375, 0x0F), Bridge(0x338F, 0x7C),
    Bridge(0x35B7, 0x04), Bridge(0x35C5, 0x85), Bridge(0x35D5, 0x5A), Bridge(0x3625, 0x10), Bridge(0x362B, 0xE0),
    Bridge(0x362C, 0x0A), Bridge(0x3630, 0xAF), Bridge(0x3631, 0x10)};
static_assert(std::size(kProgramA) == 38, "program A has 38 entries");
inline constexpr RegRow kProgramB[] = {Bridge(0x3015, 0x00), Bridge(0x301F, 0x00), Bridge(0x30A0, 0xA4),
                                       Bridge(0x30A5, 0x08)};

inline constexpr FrameCountSensor kSensor = [] {
  FrameCountSensor s{};
  s.board = {Lines(kLineBySpeed, 2400), 3400, 0x174A, {16, 16, kAllResolutions, 1920, 1200, 368, 304, false}};
  s.clockMHz = 27;
  s.rounding = LineRounding::kHalfUp;
  s.frameMargin = 120;
  s.shutter = {10, 0, 10, 10};
  s.hold = 0x300C;
  s.shutterRegister = 0x309A;
  s.shutterBytes = 2;
  s.shutterTopMask = 0xFF;
  s.gain = {GainWrite::kHeld, 0x3204, kGainSteps01dB, 0x01};
  // The sensor reads a window 8 columns and 8 rows larger than the picture
  // in window mode 3; the board takes w / 4 units of 4 pixels and h rows.
  s.window = {{0x3100, 0x03}, true, {0x3103, 0, 0x0F}, {0x3107, 8, 0x0F}, {0x3101, 0, 0x1F}, {0x3105, 8, 0x1F}, 0x0D};
  s.standbyRegister = kStandby;
  s.before = Program(T::kBoard, E::kEach, kStandbyRow);
  s.programA = Program(T::kBoard, E::kStops, kProgramA);
  s.between = BetweenPrograms::kDepthRequest;
  s.programB = Program(T::kBoard, E::kStops, kProgramB);
  s.runAtWake = true;
  s.startExposureUs = 10000;
  s.standby = Program(T::kBoard, E::kEach, kStandbyRows);
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {{1920, 1200, 16, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"SCMOS02300KMA", "SCMOS02300KMA").Usb(0x15D0)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kSt4 | f::kRaw12 | f::kTriggerSoftware |
           f::kTriggerSingle | f::kDdrAny | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).PixelSize(5.86f).Mosaic(kMono).MaxGain(4800)
    .Exposure(42, 1000000000, 10000)
    .Factory(FrameCountFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{140, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // SCMOS02000KPA/KMA, SCMOS02300KMA and SCMOS00390KMA: the frame-counting boards.
    FrameCountBoardProfile<kSensor, kEntry>(),
};
// clang-format on

}  // namespace vantrel::group02::scmos02300kma
