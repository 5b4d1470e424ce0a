// The cameras of the 2048 x 1536 colour sensor with 8-bit register numbers
// whose board opens with the transport's legacy start steps: the sensor
// holds its window, read mode, pixel clock and blanking, the exposure is
// counted in rows whose length follows the blanking and the window's
// width, and a new speed reaches the sensor with the window the
// next frame's preparation writes. A model is a description: its clock and
// blanking by speed and resolution, its still windows (none: the still
// leaves the sensor as it is), whether its board's FIFO is reset after a
// window, whether it takes a trigger, how it rounds a region, its board.
// The generic CMOS camera runs it (common/sensor_2048_camera.cpp), and a
// model's entry names Sensor2048Factory<description>.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/boards/cmos_boards.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"

namespace vantrel {

namespace sensor2048cam {

// Sensor registers.
inline constexpr uint16_t kRowStart = 1, kColumnStart = 2, kRows = 3, kColumns = 4;
inline constexpr uint16_t kHorizontalBlank = 5, kVerticalBlank = 6, kPulse = 7, kClock = 0x0A, kRestart = 0x0B;
inline constexpr uint16_t kReadMode = 0x1E, kRowMode = 0x22, kColumnMode = 0x23;
inline constexpr uint16_t kGains[4] = {0x2B, 0x2C, 0x2D, 0x2E};
// The read mode in video and in a trigger mode.
inline constexpr uint16_t kVideoMode = 0x8040, kTriggerMode = 0x8740;

// The speed's pixel clock and the blanking {horizontal, vertical} by
// resolution.
struct SpeedTiming {
  uint16_t clock;
  uint16_t blank[3][2];
};
// A resolution's whole frame as the still switch writes it (its rows one by
// one), with its blanking and the width the row length counts.
struct StillWindow {
  RegRow rows[7];
  uint16_t horizontal, vertical, width;
};
struct Description {
  const SpeedTiming* speeds;  // speeds 0 to 5
  // The still switch writes the still windows of resolutions 0 to 2 (none:
  // it leaves the sensor as it is).
  bool stillSwitch;
  const StillWindow* stills;
  bool fifoResetAfterWindow;
  bool trigger;  // the read mode by the trigger mode, the software pulse
  // The region's columns on the resolution's read step (else an even
  // region).
  bool columnStepRoi;
  // The read mode and the two rows after it belong to the start's program:
  // a failure among them ends the start too (else only the last one's
  // result counts).
  bool startStopsAtEveryRow = false;
  // The board (null: the USB 2.0 board opened with the legacy steps and the
  // interface selected, without a real-time switch, whose speed already in
  // force answers S_FALSE).
  const CmosBoardDesc* board = nullptr;
};

// A window of the host's: the sensor reads `scale` rows and columns a pixel
// from its corner.
struct WindowRule {
  uint16_t scale, rowStart, columnStart, mode;
};
inline constexpr WindowRule kWindows[] = {{1, 20, 32, 0}, {2, 20, 32, 0x11}, {3, 22, 36, 0x22}};

// A still's whole frame, the sensor's full area read 1:1, 2:1 or 3:1 at the
// slowest clock, with its blanking and the width its exposure counts.
inline constexpr StillWindow kFullAreaStills[] = {
    {{{1, 20}, {2, 32}, {3, 1535}, {4, 2047}, {kRowMode, 0}, {kColumnMode, 0}, {kClock, 0x8002}}, 899, 100, 2048},
    {{{1, 20}, {2, 32}, {3, 1535}, {4, 2047}, {kRowMode, 0x11}, {kColumnMode, 0x11}, {kClock, 0x8002}}, 349, 150, 1024},
    {{{1, 22}, {2, 36}, {3, 1529}, {4, 2039}, {kRowMode, 0x22}, {kColumnMode, 0x22}, {kClock, 0x8002}}, 349, 150, 680}};

// The gain as q = percent x 15 / 100: q from 1 to 63, q / 2 + 64 from 64 to
// 127, else unity (15); 0x100 + the code to the four colours.
uint16_t GainValue(uint16_t percent);

}  // namespace sensor2048cam

// The generic CMOS camera running `sensor` (common/sensor_2048_camera.cpp).
ICam* NewSensor2048Camera(const sensor2048cam::Description& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model);

// The catalogue factory of a model that is its description.
template <const sensor2048cam::Description& kDescription>
inline constexpr auto Sensor2048Factory = DescribedModel<NewSensor2048Camera, kDescription>;

}  // namespace vantrel
