// UCMOS00390KMA: a 720 x 540 monochrome sensor on a 27 MHz pixel clock,
// reached only through the board's bridge registers. The board crops the
// picture; a region of interest is cut from whole frames by the library.
#pragma once

#include "models/common/cmos_camera.h"
#include "models/group01/tables.h"

namespace vantrel::group01::ucmos00390kma {

using T = ProgramTarget;
using E = ProgramEnd;

inline constexpr RegRow kStandby[] = {
    Bridge(0x3000, 0x01),  // standby
    Bridge(0x3003, 0x00),
    {cmosreg::kBitDepth, 0x0000},
    {0x6600, 0x0004},
};
inline constexpr RegRow kClockSetup[] = {
    Bridge(0x305C, 0x18), Bridge(0x305D, 0x00), Bridge(0x305E, 0x20), Bridge(0x305F, 0x01),
    Bridge(0x315E, 0x1A), Bridge(0x3164, 0x1A), Bridge(0x3480, 0x49), Pause(10),
};
inline constexpr RegRow kAnalog[] = {
    Bridge(0x3011, 0x0A), Bridge(0x304B, 0x00), Bridge(0x309E, 0x4A), Bridge(0x309F, 0x4A),
    Bridge(0x311C, 0x0E), Bridge(0x3128, 0x04), Bridge(0x313B, 0x41),
};
inline constexpr RegRow kReadout[] = {
    Bridge(0x3005, 0x00), Bridge(0x3007, 0x43), Bridge(0x3009, 0x01), Bridge(0x3046, 0xE0), Bridge(0x3129, 0x1D),
    Bridge(0x317C, 0x12), Bridge(0x31EC, 0x37), Bridge(0x300A, 0x00), Bridge(0x300B, 0x00),
};
inline constexpr RegRow kStandbyOff[] = {Bridge(0x3000, 0x00), Pause(30)};
inline constexpr RegRow kReset[] = {Bridge(0x3003, 0x01), Pause(10)};

inline constexpr RegProgram kStart[] = {
    Program(T::kBoard, E::kStops, kStandby),
    Program(T::kBoard, E::kStops, kClockSetup),
    Program(T::kBoard, E::kStops, kAnalog),
    Program(T::kBoard, E::kStops, kReadout),
};
inline constexpr RegProgram kStreamOn[] = {Program(T::kBoard, E::kEach, kStandbyOff)};

// Line length in 27 MHz clocks by speed index.
inline constexpr uint16_t kLineBySpeed[] = {360, 1080, 720, 540};
inline constexpr LineTable kLines[] = {Lines(kLineBySpeed, 432)};
inline constexpr uint32_t kFrameLines[] = {1250};
// The sensor reads its whole frame; the board crops it from column 4, row 13.
inline constexpr WindowRule kWindows[] = {{false, 4, 13}};
inline constexpr IdPoll kChipPoll = {0x307A, 30, 0, 50, 0};

inline constexpr CmosSensor kSensor = [] {
  CmosSensor s;
  s.board = &boards::kCmosBridge;
  s.bus = SensorBus::kBridge;
  s.clockMHz = 27.0;
  s.lines = kLines;
  s.initialLine = 432;
  s.frameLines = kFrameLines;
  s.shutter = {1, 1, 1, 1};
  s.shutterTopMask = 0x03;  // 18 bits
  s.gain = {0x3014, kGainSteps03dB, false, 1, 0xFF};
  s.fullWidth = 720;
  s.fullHeight = 540;
  s.windows = kWindows;
  s.chipPoll = &kChipPoll;
  s.start = kStart;
  s.streamOn = kStreamOn;
  s.stop = Program(T::kBoard, E::kEach, kReset);
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {{720, 540, 50, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS00390KMA", "ucmos00390kma")
    .Usb(0x132A).Flags(kCmos | f::kMono | f::kRaw8).Speed(4, 4).Resolutions(kResolutions).PixelSize(2.9f)
    .Mosaic(kMono).MaxGain(10000).Exposure(105, 5000000, 10000).Factory(CmosFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{10, kEntry}};

}  // namespace vantrel::group01::ucmos00390kma
