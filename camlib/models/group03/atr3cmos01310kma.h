// ATR3CMOS01310KMA: a cooled monochrome camera on the 1280 x 1024 sensor of
// large pixels (chip 0x9701) that MTR3CMOS01310KMA runs uncooled, read in
// full or binned 2 x 2, with samples up to 16 bits. The board times lines
// in ticks of its 48 MHz I/O clock. Every start writes the sensor's whole
// register image (a low-noise one or the normal one), calibrates it and
// starts the stream. Conversion gain with HDR, an exposure sequencer, I/O
// lines with the mixed trigger, and the cooling of the board (TEC with
// target, fan, four-level heater). The sensor's two images are known only
// by their telling registers: the camera runs against the simulator only.
#pragma once

#include <iterator>

#include "device/sim_profile.h"
#include "models/common/sensor_9701_desc.h"
#include "models/core/sim_boards.h"
#include "models/group03/model_names.h"

namespace vantrel::group03::atr3cmos01310kma {

using namespace sensor9701;  // NOLINT: the sensor's description names

// The sensor's register image: every register from 0x000 to 0x1FF once,
// in order. Known here: the telling registers (low-noise value, normal
// value) and the zeros from 0x1DA on.
inline constexpr ImageRow kImageKnown[] = {
    {0x000, 0x10, 0x10}, {0x001, 0xB0, 0xB0}, {0x002, 0x0A, 0x0E}, {0x003, 0xFF, 0xFF},
    {0x004, 0x07, 0x07}, {0x005, 0x3A, 0x4C}, {0x009, 0x5F, 0x81}, {0x00A, 0x05, 0x04},
    {0x00B, 0x29, 0x11}, {0x00F, 0x50, 0x40}, {0x017, 0xA8, 0x08}, {0x02C, 0x33, 0x01},
    {0x02D, 0x66, 0x04}, {0x02E, 0x20, 0x41}, {0x02F, 0x0A, 0x2D}, {0x1C2, 0x8F, 0x9F},
};

// The sensor's calibration after the image, and the stream's start after
// the resolution: single board writes, pauses between.
inline constexpr RegRow kCalibration[] = {Sensor(0x1D5, 0xBF), Pause(100), Sensor(0x1D7, 0x20), Pause(100),
                                          Sensor(0x1D5, 0x9F), Pause(100), Sensor(0x1C2, 0x0F)};
inline constexpr RegRow kStreamStart[] = {
    Pause(3), Sensor(kControl, 0x10), Pause(10), {0x1F04, 1}, {0x0100, 0xFFFF}, {0xEE00, 1}, {0x1C00, 0}, {0x1B00, 1}};

inline constexpr Step kSteps[] = {Step::kDepth,       Step::kModes,      Step::kImage,
                                  Step::kCalibration, Step::kResolution, Step::kStream};

inline constexpr Desc kSensor = [] {
  Desc d{};
  d.sensor = {kBoardTarget, 128, 32, false, false, true, 1600, 1024, 1};
  d.open = {0xFF00, 0x9701, 100, 0, false, 0xFE00, false};
  d.board = BoardKind::kCooled;
  d.ioMHz = 48.0;
  d.caps = devcap::kSequencer | devcap::kUart | devcap::kSeqFollowsRate | devcap::kMixedTrigger | devcap::kReload;
  d.gainMost = 0xFFFF;
  d.frameAfterShutter = 0;
  // Line lengths in 48 MHz clocks by speed level 0, 1, 2 and above on the
  // fast link or in the binned readout.
  d.lineFast[0] = 4550;
  d.lineFast[1] = 2270;
  d.lineFast[2] = 1790;
  d.lineFast[3] = 1480;
  d.lineFastLowNoise = 1790;
  d.binnedLowNoise = true;
  d.crop[0] = {5, 10};
  d.crop[1] = {2, 6};
  d.image = ImageOf(kImageKnown, 0x200, 0x1DA);
  d.calibration = Rows(kCalibration);
  d.stream = Rows(kStreamStart);
  d.steps = kSteps;
  d.stepCount = static_cast<uint8_t>(std::size(kSteps));
  d.rowPackets = true;
  return d;
}();

inline constexpr ResolutionRow kResolutions[] = {{1280, 1024, 30, 1, 1}, {640, 512, 30, 2, 1}};

inline constexpr Model kEntry = Model(u"ATR3CMOS01310KMA", "atr3cmos01310kma")
                                    .Usb3(0x152F, 0x1530, u"ATR3CMOS01310KMA(USB2.0)")
                                    .Flags(kIoLineBoard | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw16 |
                                           f::kFan | f::kTecOnOff | f::kCg | f::kCgHdr | f::kHeat | f::kLowNoise)
                                    .Speed(3, 3)
                                    .Resolutions(kResolutions)
                                    .Stills(2)
                                    .Fan(1)
                                    .IoLines(4)
                                    .PixelSize(9.76f)
                                    .Mosaic(kMono)
                                    .Tec(true, 61)
                                    .TecTarget(200)
                                    .Heat(4, 4)
                                    .MaxGain(1600)
                                    .Exposure(63, 1000000000, 10000)
                                    .Factory(Sensor9701Factory<kSensor>)
                                    .SimulatorOnly();

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{160, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS01310KMA: the bulk-list board with the sensor's registers from 0x1000 on and an I/O
    // unit: trigger mode in 0xEC00, ticks at 48 MHz, frames from 0xEE00 = 1 on.
    SimProfile(0x152F, 0x1530).IoUnit(0xEC00, kStrobeOutput, 48000, 0xEE00)
        .Cooled(Cooling::kIoBoard),
};
// clang-format on

}  // namespace vantrel::group03::atr3cmos01310kma
