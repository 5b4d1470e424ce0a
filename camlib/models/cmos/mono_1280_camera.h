// The monochrome 1280 x 1024 CMOS sensor with 8-bit registers on the USB 2.0
// boards whose firmware takes its registers under request numbers of its own
// (0x12 read, 0x13 write) and its speed as a request of its own. The sensor
// is reset, its set-up and whole window written, and the speed with its
// exposure; the exposure is counted in fixed lines of the speed's clock. A
// camera is a description: its set-up rows, the clock, line, speed request
// index and blanking of each speed, its gain code and whether the board's
// legacy step 3 decides the start. The sensor that runs it on the CMOS
// board is common/mono_1280_camera.cpp's.
#pragma once

#include <cstddef>
#include <cstdint>

#include "models/core/register_program.h"

namespace vantrel {

struct Mono1280Speed {
  uint32_t clocksPerUs;
  uint32_t line;
  uint16_t requestIndex;
  // The blanking 0x05 the speed writes after its request; 0 writes none.
  uint16_t blanking = 0;
};

struct Mono1280 {
  // The rows after the reset; the first failure ends the start.
  RowTable setup;
  // By speed; a speed past the table takes the last row.
  const Mono1280Speed* speedOf;
  size_t speeds;
  uint16_t (*gainCode)(uint16_t percent);
  // The start's result is the board's legacy step 3's; else S_OK.
  bool legacyDecides = true;
};

}  // namespace vantrel
