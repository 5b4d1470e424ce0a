// UCMOS01200KPA: a 1280 x 960 colour sensor on a 56.95 MHz pixel clock,
// written directly. At resolution 0 the sensor reads only the window, which
// shortens the line by the columns and the frame by the rows it leaves out;
// resolution 1 (640 x 480) reads the whole frame binned or skipped 2 x 2 and
// the board crops the window out of it. Binned resolutions count exposure
// lines at half the clock in skip sampling and a quarter in bin sampling.
#pragma once

#include "models/common/cmos_camera.h"
#include "models/common/sensor_1280x960_tuning.h"
#include "models/group01/tables.h"

namespace vantrel::group01::ucmos01200kpa {

using T = ProgramTarget;
using E = ProgramEnd;

inline constexpr double kClockMHz = 56.95;

using sensor1280x960::kReset;
using sensor1280x960::kTuning;
inline constexpr RegRow kEightBitSamples[] = {{cmosreg::kBitDepth, 0}};
// Readout: the full frame, or at the binned resolution a 2 x 2 sum or skip.
using sensor1280x960::kBinned;
using sensor1280x960::kFullReadout;
using sensor1280x960::kSkipped;
// clang-format off
inline constexpr RegRow kStreamOnRows[] = {
    {0x3009, 0x11}, {0x3044, 0x01}, {0x3054, 0x67}, {0x300A, 0x00}, {0x300B, 0x00},
    {0x3000, 0x00},  // standby off
    Pause(30),
};
// clang-format on

inline constexpr RegProgram kStart[] = {
    Program(T::kSensor, E::kEach, kReset),
    Program(T::kSensor, E::kStops, kTuning),
    Program(T::kBoard, E::kEach, kEightBitSamples),
};
inline constexpr Readout kReadouts[] = {
    {Program(T::kSensor, E::kEach, kFullReadout), Program(T::kSensor, E::kEach, kFullReadout)},
    {Program(T::kSensor, E::kEach, kBinned), Program(T::kSensor, E::kEach, kSkipped)},
};
inline constexpr RegProgram kStreamOn[] = {Program(T::kSensor, E::kStops, kStreamOnRows)};

// Line length in 56.95 MHz clocks by speed index; the full window's line at
// resolution 0 loses the columns the window leaves out.
inline constexpr uint16_t kLineFull[] = {3600, 2500, 1900};
inline constexpr uint16_t kLineBinned[] = {1900, 1250, 950};
inline constexpr LineTable kLines[] = {Lines(kLineFull, 3600), Lines(kLineBinned, 1900)};
inline constexpr uint32_t kFrameLines[] = {1100, 550};
inline constexpr WindowRule kWindows[] = {{true, 4, 17}, {false, 8, 13}};
inline constexpr SensorIdCheck kSensorId = {0x3382, {0x5700, 5, 0, 0, 20}};  // reads 0x57, 0x00
inline constexpr RoiRule kRoi = {2, 2, 1u << 0, 1280, 960, 368, 304, false};

inline constexpr CmosSensor kSensor = [] {
  CmosSensor s;
  s.board = &boards::kCmosDirect;
  s.bus = SensorBus::kDirect;
  s.clockMHz = kClockMHz;
  s.exposureClock = {ExposureClockRule::kBinnedDivided, 2, 4};
  s.lines = kLines;
  s.initialLine = 1900;
  s.lineFollowsWindow = true;
  s.frameLines = kFrameLines;
  s.shutter = {7, 0, 8, 8};
  s.shutterTopMask = 0x01;                           // 17 bits
  s.gain = {0x3014, kGainSteps01dB, true, 2, 0x03};  // 10 bits, held
  s.fullWidth = 1280;
  s.fullHeight = 960;
  s.windows = kWindows;
  s.sensorWindow = {{0x3036, 0x10}, 0x3038, 0x303A, 0x303C, 0x303E, 0x03, 0x07, 8, 12};
  s.roi = &kRoi;
  s.startCheck = &kSensorId;
  s.start = kStart;
  s.readouts = kReadouts;
  s.streamOn = kStreamOn;
  s.stop = Program(T::kSensor, E::kEach, kReset);
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {{1280, 960, 27, 1, 1}, {640, 480, 54, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS01200KPA", "ucmos01200kpa")
    .Usb(0x110F).Flags(kCmos | f::kRoiHardware | f::kBinSkip | f::kDdrAny | f::kRaw8).Speed(2, 2)
    .Resolutions(kResolutions).PixelSize(3.75f).Mosaic(kRGGB).Curve().Skipping().Colour(kColour02).MaxGain(5000)
    .Exposure(105, 15000000, 10000).Factory(CmosFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{20, kEntry}};

}  // namespace vantrel::group01::ucmos01200kpa
