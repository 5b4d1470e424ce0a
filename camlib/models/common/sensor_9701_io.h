// The 0x9701 sensor (sensor_9701_desc.h) on the I/O-line board that
// MTR3CMOS01310KMA and ITCMOS01310KMA share: the full-well register set
// (a low-noise one and the normal one), its calibration and stream rows,
// the start-up's steps, the 50 MHz line tables and crops. Each camera's
// header takes this description and sets what its board does otherwise.
#pragma once

#include <iterator>

#include "models/common/sensor_9701_desc.h"

namespace vantrel::sensor9701::ioline {

// The full-well register set: all 512 registers, in order, in one list.
// Known (low-noise value, normal value): its first rows and its last (0
// in both); the others are not, and are never sent.
inline constexpr ImageRow kFullwellKnown[] = {
    {0x000, 0x10, 0x10}, {0x001, 0xB0, 0xB0}, {0x002, 0x0A, 0x0E}, {0x003, 0xFF, 0xFF}, {0x004, 0x07, 0x07}};
inline constexpr uint16_t kRegisters = 0x200;
inline constexpr uint16_t kZerosFrom = 0x1FF;

inline constexpr RegRow kCalibration[] = {{0x11D5, 31},  Pause(150), {0x11D7, 32}, Pause(150),
                                          {0x11D5, 159}, Pause(150), {0x11C2, 15}, Pause(150)};
inline constexpr RegRow kStartList[] = {{0x11CC, 1},  {0x11CD, 4}, {0x11CE, 6}, {0x11CF, 30},     {0x11D0, 14},
                                        {0x11D1, 0},  {0x11D2, 7}, {0x11D3, 3}, {0x11D4, 57},     Pause(3),
                                        {0x1000, 16}, Pause(10),   {0x1F04, 1}, {0x0100, 0xFFFF}, {0xEE00, 1},
                                        Pause(30),    {0x1C00, 0}, {0x1B00, 1}};

inline constexpr Step kSteps[] = {Step::kReadout,    Step::kImage, Step::kCalibration, Step::kDepth,
                                  Step::kResolution, Step::kModes, Step::kStream,      Step::kTriggerGate};

// The board as both cameras have it; the frame memory's packet words and
// the failures reported are the camera's own.
constexpr Desc Board() {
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
  d.image = ImageOf(kFullwellKnown, kRegisters, kZerosFrom);
  d.calibration = Rows(kCalibration);
  d.stream = Rows(kStartList);
  d.steps = kSteps;
  d.stepCount = static_cast<uint8_t>(std::size(kSteps));
  return d;
}

}  // namespace vantrel::sensor9701::ioline
