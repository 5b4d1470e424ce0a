// GPCMOS01200KPF (gpcmos01200kpf): the 1280 x 960 colour CMOS sensor with a
// guide port, on USB 2.0; 3.75 um pixels. The sensor (8-bit values at
// 16-bit addresses, written directly, held at 0x3001 around the shutter,
// gain and black level) reads its own window at resolution 0; at resolution
// 1 (640 x 480) it reads the whole frame binned or skipped 2 x 2 and the
// board crops the window. The board times lines (0x8000) and frames
// (0x4000/0x5000) on a 56.95 MHz clock and counts out its frames at 0x0A00.
// Description data and the entry; the camera is in gpcmos01200kpf.cpp.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/cmos/cmos_sensor.h"
#include "models/common/sensor_1280x960_tuning.h"
#include "models/group20/model_names.h"

namespace vantrel {

struct CamModel;
struct ICam;

namespace group20::gpcmos01200kpf {

using T = ProgramTarget;
using E = ProgramEnd;

constexpr uint32_t kStartExposureUs = 10000;
constexpr uint32_t kStartRunMs = 600;

using sensor1280x960::kBinned;
using sensor1280x960::kFullReadout;
using sensor1280x960::kReset;
using sensor1280x960::kSkipped;
// After the window and the conversion gain: ADC, black level, standby off.
// clang-format off
inline constexpr RegRow kStreamOnRows[] = {
    {0x3044, 0x01}, {0x3054, 0x67}, {0x300A, 0x00}, {0x300B, 0x00}, {0x300E, 0xF0},
    {0x3000, 0x00},  // standby off
    Pause(30),
};
// clang-format on
inline constexpr RegProgram kTuningProgram = Program(T::kSensor, E::kStops, sensor1280x960::kTuning);
inline constexpr RegProgram kStreamOn = Program(T::kSensor, E::kStops, kStreamOnRows);

// The full readout of the start-up stops at a failing row without failing
// the start; the binned resolution's rows all go.
inline constexpr Readout kReadouts[] = {
    {Program(T::kSensor, E::kStops, kFullReadout), Program(T::kSensor, E::kStops, kFullReadout)},
    {Program(T::kSensor, E::kEach, kBinned), Program(T::kSensor, E::kEach, kSkipped)},
};

// Line length in board clocks by speed index; at resolution 0 the window's
// missing columns shorten it. Wide samples take longer lines at resolution 0.
inline constexpr uint16_t kLineFull[] = {3600, 2500, 1900};
inline constexpr uint16_t kLineFullWide[] = {6000, 4800, 3800};
inline constexpr uint16_t kLineBinned[] = {1900, 1250, 950};
inline constexpr LineTable kLines[] = {Lines(kLineFull, 1900), Lines(kLineBinned, 1900)};
inline constexpr LineTable kWideLines[] = {Lines(kLineFullWide, 1900), Lines(kLineBinned, 1900)};
inline constexpr uint32_t kFrameLines[] = {1100, 550};
// The full readout's board crop starts at column 5, row 18; the binned
// one's 9 columns and 14 rows past the window's corner.
inline constexpr WindowRule kWindows[] = {{true, 5, 18}, {false, 9, 14}};
// The sensor answers 0x57, 0x00 at 0x3382; five reads 20 ms apart, then the
// start goes on either way.
inline constexpr SensorIdCheck kSensorId = {0x3382, {0x5700, 5, 0, 0, 20}};
inline constexpr RoiRule kRoi = {2, 2, 1u << 0, 1280, 960, 368, 304, false};

// The direct board whose guide pulses count half milliseconds.
inline constexpr CmosBoardDesc kBoard = [] {
  CmosBoardDesc b = boards::kCmosDirect;
  b.halfMsGuide = true;
  return b;
}();

inline constexpr CmosSensor kSensor = [] {
  CmosSensor s;
  s.board = &kBoard;
  s.bus = SensorBus::kDirect;
  s.clockMHz = 56.95;
  s.exposureClock = {ExposureClockRule::kBinnedDivided, 2, 4};
  s.lines = kLines;
  s.wideLines = kWideLines;
  s.initialLine = 1900;
  s.lineFollowsWindow = true;
  s.frameLines = kFrameLines;
  s.shutter = {7, 0, 8, 8};
  s.shutterTopMask = 0x01;                           // 17 bits
  s.gain = {0x3014, kGainSteps01dB, true, 2, 0x03};  // tenths of a dB, 10 bits, held
  s.fullWidth = 1280;
  s.fullHeight = 960;
  s.windows = kWindows;
  s.sensorWindow = {{0, 0}, 0x3038, 0x303A, 0x303C, 0x303E, 0x03, 0x07, 8, 12};
  s.roi = &kRoi;
  s.startCheck = &kSensorId;
  s.readouts = kReadouts;
  s.stop = Program(T::kSensor, E::kEach, kReset);
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {{1280, 960, 27, 1, 1}, {640, 480, 54, 2, 1}};

ICam* NewGpcmos01200kpf(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

// clang-format off
inline constexpr Model kEntry = Model(u"GPCMOS01200KPF", "gpcmos01200kpf")
    .Usb(0x1005)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kBinSkip | f::kSt4 | f::kRaw12 | f::kTriggerSoftware | f::kBlackLevel
        | f::kCg | f::kRaw8).Speed(2, 2).Resolutions(kResolutions).PixelSize(3.75f).Mosaic(kRGGB).Skipping()
    .ConversionGain(1).Colour(kNeutral).MaxGain(5000).Exposure(105, 1000000000, 10000).Factory(NewGpcmos01200kpf);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{260, kEntry}};

}  // namespace group20::gpcmos01200kpf
}  // namespace vantrel
