// The 1280 x 960 CMOS sensor that answers 0x2402 in its register 0x3000, on
// the USB 2.0 CMOS board that writes its 16-bit registers with the family's
// request. The sensor is identified at the start by a few reads, its gain is
// set in fractional steps after two of its own registers are read back, and
// its line length follows the speed and resolution from a table. A camera is
// a description: the lines, the clock of each speed, how a speed reaches the
// sensor, and which failures end the start. The sensor that runs it on the
// CMOS board is common/sensor_2402_usb2_camera.cpp's.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vantrel {

struct Sensor2402Usb2 {
  // The line length by speed at full size and at 2:1; other speeds and
  // resolutions: the exposure counts `otherExposureLine`, the speed writes
  // `otherSpeedLine`.
  const uint16_t (*lineOf)[2];
  size_t speeds;
  uint16_t otherExposureLine = 1600, otherSpeedLine = 2600;
  // Pixel clocks a microsecond by speed (past the table the last); none: 48
  // at every speed.
  const uint8_t* clocksOf = nullptr;
  // None: a speed writes its line length with the stream off, and the
  // exposure counts the line of the speed it is written for. Else a speed
  // runs the sensor's clock rows with its divider (0x302A) and its line
  // length, and the exposure counts the line length last written.
  const uint16_t* dividerOf = nullptr;
  // The clock rows' divider at the start.
  uint16_t startDivider = 5;
  // A failed analogue row ends the start with its result.
  bool analogueFailureEnds = false;
  // A sensor that never answers its identifier fails the start (0x8007001F)
  // instead of being programmed as if it had.
  bool unidentifiedFails = false;
  // The still switch takes the resolution the camera object names both
  // ways; else leaving returns to the preview's the switch kept.
  bool stillTakesNamedResolution = false;
};

}  // namespace vantrel
