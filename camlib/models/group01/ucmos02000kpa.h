// UCMOS02000KPA: a 1920 x 1080 colour sensor on a 66.5 MHz pixel clock,
// written directly. The sensor reads only the window, and the frame follows
// it: h rows give h + 45 lines until the exposure needs more.
#pragma once

#include "models/common/cmos_camera.h"
#include "models/common/sensor_1080.h"
#include "models/group01/tables.h"

namespace vantrel::group01::ucmos02000kpa {

using T = ProgramTarget;
using E = ProgramEnd;

inline constexpr RegRow kReset[] = {{0x3003, 1}, Pause(10)};
inline constexpr RegRow kMode[] = {
    {0x3005, 0x01}, {0x3046, 0x01}, {0x3007, 0x40}, {0x3009, 0x12}, {0x3012, 0x64}, {0x3013, 0x00},
    {0x300A, 0x00}, {0x300B, 0x00}, {0x3129, 0x00}, {0x317C, 0x00}, {0x31EC, 0x0E},
};
inline constexpr RegRow kEightBitSamples[] = {{cmosreg::kBitDepth, 0}};
inline constexpr RegRow kStandbyOff[] = {{0x3000, 0}, Pause(30)};

inline constexpr RegProgram kStart[] = {
    Program(T::kSensor, E::kEach, kReset),
    Program(T::kSensor, E::kStops, sensor1080::kClockSetup),
    Program(T::kSensor, E::kStops, sensor1080::kSetup),
    Program(T::kSensor, E::kStops, kMode),
    Program(T::kBoard, E::kEach, kEightBitSamples),
};
inline constexpr RegProgram kStreamOn[] = {Program(T::kSensor, E::kEach, kStandbyOff)};

// Line length in 66.5 MHz clocks by speed index.
inline constexpr uint16_t kLineBySpeed[] = {6800, 5100, 3400};
inline constexpr LineTable kLines[] = {Lines(kLineBySpeed, 6800)};
inline constexpr uint32_t kFrameLines[] = {1080 + 45};
inline constexpr WindowRule kWindows[] = {{true, 0, 13}};
inline constexpr SensorIdCheck kSensorId = {0x301E, {0xB200, 30, 0, 0, 30}};  // reads 0xB2, 0x00
inline constexpr RoiRule kRoi = {4, 4, kAllResolutions, 1920, 1080, 368, 304, false};

inline constexpr CmosSensor kSensor = [] {
  CmosSensor s;
  s.board = &boards::kCmosDirectLegacy;
  s.bus = SensorBus::kDirect;
  s.clockMHz = 66.5;
  s.lines = kLines;
  s.initialLine = 3400;
  s.frameLines = kFrameLines;
  s.shutter = {7, 1, 7, 8};
  s.shutterTopMask = 0x01;  // 17 bits
  s.gain = {0x3014, kGainSteps03dB, false, 1, 0xFF};
  s.fullWidth = 1920;
  s.fullHeight = 1080;
  s.windows = kWindows;
  s.sensorWindow = {{0, 0}, 0x303C, 0x303E, 0x3040, 0x3042, 0x07, 0x07, 8, 12};
  s.roi = &kRoi;
  s.startCheck = &kSensorId;
  s.start = kStart;
  s.streamOn = kStreamOn;
  s.stop = Program(T::kSensor, E::kEach, kReset);
  return s;
}();

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS02000KPA", "ucmos02000kpa")
    .Usb(0x1106).Flags(kCmos | f::kRoiHardware | f::kRaw8).Speed(2, 2).Resolutions(kRes1920x1080at17)
    .PixelSize(2.9f).Mosaic(kRGGB).Curve().Colour(kColour03).MaxGain(5000).Exposure(105, 15000000, 10000)
    .Factory(CmosFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{30, kEntry}};

}  // namespace vantrel::group01::ucmos02000kpa
