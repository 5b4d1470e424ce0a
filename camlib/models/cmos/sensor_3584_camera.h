// The cameras of the 3584 x 2748 colour sensor with 16-bit register numbers
// on a CMOS board that only carries its frames: the sensor holds its window,
// output size, read and row modes, line and frame lengths; the line length
// follows the window's width as well as the speed, so a new speed or
// bin/skip mode is only marked and reaches the sensor with the window that
// the next frame's preparation writes. The start waits for the sensor to
// answer 0x2C in the first byte of its register 0 (bounded: a sensor that
// never answers fails the start). A model is a description: its clocks, line
// lengths, clock program, gain code, sensor area, stop and board. The
// generic CMOS camera runs it (common/sensor_3584_camera.cpp), and a model's
// entry names Sensor3584Factory<description>.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "host/types.h"
#include "models/boards/cmos_boards.h"
#include "models/cmos/sensor_start_rules.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"

namespace vantrel {

namespace sensor3584 {

// Sensor registers.
inline constexpr uint16_t kReset = 0x0103, kStream = 0x0100;
inline constexpr uint16_t kHold = 0x0104;  // 0x0100 while a window or the gains are written
inline constexpr uint16_t kXStart = 0x0344, kXEnd = 0x0348, kYStart = 0x0346, kYEnd = 0x034A;
inline constexpr uint16_t kOutputWidth = 0x034C, kOutputHeight = 0x034E;
inline constexpr uint16_t kReadMode = 0x3040, kRowMode = 0x3016;
inline constexpr uint16_t kLineLength = 0x300C, kFrameLength = 0x300A, kLines = 0x3012;
inline constexpr uint16_t kRestart = 0x301A, kRestartValue = 0x10DE;
inline constexpr uint16_t kGains[4] = {0x3056, 0x3058, 0x305A, 0x305C};
inline constexpr uint16_t kGainFactors[4] = {100, 115, 158, 100};  // percent of the gain each colour takes
// The binned resolutions' read mode while the bin/skip mode is 0, and their
// row mode then and otherwise.
inline constexpr uint16_t kBinnedReadBit = 0x0400, kRowBinned = 0x0222, kRowPlain = 0x0121;
// The sensor answers with 0x2C in the first byte of register 0, paused 30 ms
// after each of the first five misses. The sensor's own poll has no end; a
// sensor that never answers would hang the start, so it gives up after 2 s.
inline constexpr SensorByteWait kSensorWait = {0x2C, 5, 30, 2000, 0, 0};
// The sensors whose start reads at most six times, 30 ms apart: the sixth
// miss fails the start as a time-out does.
inline constexpr SensorByteWait kSixReads = {0x2C, 0, 30, 0xFFFFFFFFu, 0, 6};

inline constexpr RegRow kAnalogue[] = {{0x31AE, 0x0301}, {0x3064, 0x0805}, {0x3170, 0x0071}, {kRestart, kRestartValue}};

// A resolution's whole frame as the still switch writes it.
struct StillWindow {
  uint16_t xStart, xEnd, yStart, yEnd, readMode, width, height, frame;
};
inline constexpr StillWindow kStillWindows[] = {{72, 3655, 8, 2755, 0x0041, 3584, 2748, 2891},
                                                {80, 3661, 16, 2761, 0x00C3, 1792, 1374, 1600},
                                                {80, 3657, 12, 2741, 0x01C7, 896, 684, 900}};
// A window of w x h at (left, top): the sensor reads `scale` rows and
// columns a pixel from the corner, with the frame length h + frameBeyond.
struct WindowRule {
  uint16_t scale, xStart, xEndTrim, yStart, yEndTrim, readMode, frameBeyond;
};
inline constexpr WindowRule kWindows[] = {
    {1, 72, 1, 8, 1, 0x0041, 143}, {2, 80, 3, 16, 3, 0x00C3, 226}, {4, 80, 7, 12, 7, 0x01C7, 216}};

struct Description {
  uint32_t clocksPerUs;     // at every speed: the speed changes only the line length
  uint16_t startLine;       // the line length before the first window
  uint16_t lineBase[6][3];  // by speed and resolution, to which twice the width is added
  uint16_t stillLines[3];   // the whole frame's line length by resolution
  RowTable clock;           // the clock program, inside the hold
  bool resetFirst;          // the software reset and 100 ms before the clock
  bool resetAtStop;         // the software reset and 100 ms at the stop (else nothing)
  uint16_t (*gainCode)(uint32_t percent);
  bool heldLines;  // lines past 16 bits held at 65535 (else the low 16 bits)
  // The sensor's area by resolution: the whole frames of the still switch
  // and the window origins of the hook.
  const StillWindow* stills;
  const WindowRule* windows;
  // The sensors clocked faster at the 4:1 resolution: its clocks a
  // microsecond and its clock program (0 and no rows: as at the others).
  uint32_t quarterClocksPerUs;
  RowTable quarterClock;
  SensorByteWait wait;  // the start's wait for the sensor (an id of 0: kSensorWait)
  // The board (null: the USB 2.0 board opened with the legacy steps and the
  // interface selected, without a real-time switch, whose speed already in
  // force answers S_FALSE).
  const CmosBoardDesc* board = nullptr;
};

// The speed's line length for a window w wide at resolution `res`, raised
// to what the sensor's readout of that width needs.
uint16_t LineFor(const Description& d, uint32_t speed, uint32_t res, uint16_t w, bool binned);

// The whole window `s`: the corners and the read mode (binned: with
// kBinnedReadBit) in the hold, the row mode alone, then the output size,
// `line` as the line length (0: none written), the frame length and the
// hold off; each program ends at its first failure, the last one's result
// returned.
HRESULT WriteWholeWindow(CCmos& cam, const StillWindow& s, bool binned, uint16_t line);

}  // namespace sensor3584

// The generic CMOS camera running `sensor` (common/sensor_3584_camera.cpp).
ICam* NewSensor3584Camera(const sensor3584::Description& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model);

// The catalogue factory of a model that is its description.
template <const sensor3584::Description& kDescription>
inline constexpr auto Sensor3584Factory = DescribedModel<NewSensor3584Camera, kDescription>;

}  // namespace vantrel
