// MTR3CMOS01310KMA: a monochrome 1280 x 1024 sensor of large pixels (chip
// 0x9701), read in full or binned 2 x 2 in the sensor, with samples up to 16
// bits, a low-noise readout, a conversion-gain switch with HDR, an exposure
// sequencer and I/O lines timed in ticks of a 50 MHz I/O clock, on the
// I/O-line board (its open reads the HDR defaults and a thermometer offset
// from the EEPROM). The sensor's two 512-register maps are known only by
// their first rows: the camera runs against the simulator only.
#pragma once

#include <iterator>

#include "models/common/sensor_9701_desc.h"
#include "models/group02/model_names.h"

namespace vantrel::group02::mtr3cmos01310kma {

using namespace sensor9701;  // NOLINT: the sensor's description names

// The sensor maps: the first rows are known (low-noise value, normal
// value), the other 507 are not.
inline constexpr ImageRow kMapKnown[] = {
    {0x000, 0x10, 0x10}, {0x001, 0xB0, 0xB0}, {0x002, 0x0A, 0x0E}, {0x003, 0xFF, 0xFF}, {0x004, 0x07, 0x07}};

inline constexpr RegRow kCalibration[] = {{0x11D5, 31},  Pause(150), {0x11D7, 32}, Pause(150),
                                          {0x11D5, 159}, Pause(150), {0x11C2, 15}, Pause(150)};
inline constexpr RegRow kStartList[] = {{0x11CC, 1},  {0x11CD, 4}, {0x11CE, 6}, {0x11CF, 30},     {0x11D0, 14},
                                        {0x11D1, 0},  {0x11D2, 7}, {0x11D3, 3}, {0x11D4, 57},     Pause(3),
                                        {0x1000, 16}, Pause(10),   {0x1F04, 1}, {0x0100, 0xFFFF}, {0xEE00, 1},
                                        Pause(30),    {0x1C00, 0}, {0x1B00, 1}};

inline constexpr Step kSteps[] = {Step::kReadout,    Step::kImage, Step::kCalibration, Step::kDepth,
                                  Step::kResolution, Step::kModes, Step::kStream,      Step::kTriggerGate};

inline constexpr Desc kSensor = [] {
  Desc d{};
  d.sensor = {kBoardTarget, 128, 32, false, false, false, 1600, 1024, 1};
  d.open = {0xFF00, 0x9701, 10, 0, false, 0, false};
  d.board = BoardKind::kIoLine;
  d.ioMHz = 50.0;
  d.caps = devcap::kUart | devcap::kSequencer | devcap::kHdrKb | devcap::kMixedTrigger | devcap::kReload;
  d.gainMost = 0xFF;        // the 8-bit register
  d.frameAfterShutter = 3;  // at the shortest exposure the frame keeps three lines beyond the shutter
  // Line lengths by speed level 0, 1, 2 and above on the fast link or binned.
  d.lineFast[0] = 4740;
  d.lineFast[1] = 2370;
  d.lineFast[2] = 1896;
  d.lineFast[3] = 1580;
  d.lineFastLowNoise = 1896;
  d.binnedLowNoise = false;
  d.crop[0] = {4, 12};
  d.crop[1] = {2, 6};
  d.image = ImageOf(kMapKnown, 0x200, 0x200);
  d.calibration = Rows(kCalibration);
  d.stream = Rows(kStartList);
  d.steps = kSteps;
  d.stepCount = static_cast<uint8_t>(std::size(kSteps));
  return d;
}();

inline constexpr ResolutionRow kResolutions[] = {{1280, 1024, 90, 1, 1}, {640, 512, 90, 2, 1}};

inline constexpr Model kEntry =
    Model(u"MTR3CMOS01310KMA", "MTR3CMOS01310KMA")
        .Usb3(0x155C, 0x155D, u"MTR3CMOS01310KMA(USB2.0)")
        .Flags(kIoLineBoard | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw16 | f::kCg | f::kCgHdr | f::kLowNoise)
        .Speed(3, 3)
        .Resolutions(kResolutions)
        .IoLines(4)
        .PixelSize(9.76f)
        .Mosaic(kMono)
        .HdrDefaults(4162, 3929, 3800)
        .MaxGain(1600)
        .Exposure(63, 60000000, 10000)
        .Factory(Sensor9701Factory<kSensor>)
        .SimulatorOnly();

}  // namespace vantrel::group02::mtr3cmos01310kma
