// The first board generation of the cooled 5440 x 3648 line
// (cooled_5440_desc.h): the sensor of the long-readout board
// (board/long_readout_board.h) with its exposure, gain, speed, window,
// depth, trigger with the long-exposure readout, black level and the frame
// read (the frame memory's flush is the board's, named in its form). The
// sensor is public: a board of another line with this sensor program runs
// it with its own settings.
#pragma once

#include <cstdint>

#include "models/board/long_readout_board.h"
#include "models/common/cooled_5440_desc.h"
#include "models/sensor/long_readout_sensor.h"

namespace vantrel {

// What both board generations of the line compute alike.
namespace cooled5440 {

// Exposure lines of `micros` at `line` clocks of `clockMHz`, rounded: at
// least 4, and 4 when there is no line or the count passes 32 bits.
uint32_t ExposureLines(uint32_t micros, int32_t line, uint32_t clockMHz);
// The frame of `length` lines holding `lines`: the shutter counts from its
// end while they fit 15 lines short of it; else the frame is stretched to
// lines + 15 (at most all ones) behind a shutter of 15.
struct Frame {
  uint32_t shutter, length;
};
Frame FrameOf(uint32_t lines, uint32_t length);
// The line of speed `level` in readout `res` on a fast link or not, at 8 or
// more bits; in full resolution 32 + the window's share of it, at least 720
// (7200 on USB 2.0).
uint32_t LineLength(uint16_t level, uint8_t res, bool fast, bool wide, uint32_t width);
// The same line as the table gives it, not widened.
uint32_t TableLine(uint16_t level, uint8_t res, bool fast, bool wide);
// The line of ATR3CMOS19850KPD's first board: on USB 3.0 its own table,
// the same at every sample width; on USB 2.0 the line's table. Widened in
// full resolution as LineLength.
uint32_t ColourLineLength(uint16_t level, uint8_t res, bool fast, bool wide, uint32_t width);
// The black level in sensor register 0x45: four times the level at 8 bits,
// a quarter of it at more.
HRESULT WriteBlackLevel(CUsb& cam, bool wide, uint16_t level);
// The switch of trigger mode: the stream stopped (trigger mode) or run
// free (video), 20 ms, the FIFO reset, 30 ms.
void SwitchTriggerMode(CSonyCmos& cam);

}  // namespace cooled5440

// The base of the first generation's sensors, the cooled ATR3CMOS19850
// cameras' (cooled_5440.cpp) and the fan-cooled third board's (E3CMOS19850KMB
// and KPC): the mode table, window, depth switch, black level and the long
// readout's trigger lists they share.
class Cooled5440Sensor : public LongTriggerSensor {
 public:
  explicit Cooled5440Sensor(LongReadoutBoard& board);

  bool WriteExposure(class Board&, uint32_t micros, const SensorState& s, HRESULT* hr) override;
  bool WriteGain(class Board&, uint16_t gain, const SensorState& s, HRESULT* hr) override;
  bool WriteSpeed(class Board& board, uint16_t level, const SensorState& s, HRESULT* hr) override;
  bool SwitchDepth(class Board& board, const SensorState& s) override;
  bool NormalizeRoi(RECT* rect, const SensorState& s) override;
  bool WriteBlackLevel(class Board&, uint16_t level, const SensorState& s, HRESULT* hr) override;
  bool ReadFrame(LongReadoutBoard& board, uint32_t expoMax, FrontBuffer* frame, uint32_t width, uint32_t height,
                 Event* abort, int* got) override;
  HRESULT Stop(class Board& board) override;

 protected:
  // The window of w x h pixels at x, y: the sensor's rows (full resolution)
  // or the board's crop, the speed again and the board's packets, the
  // stream restarted outside trigger mode. No result.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) override;
  HRESULT StartUp(class Board& board, const SensorState& s) override;

  // The shutter and frame length of `micros` at the current line and mode.
  cooled5440::Frame ExposureFrame(uint32_t micros, const SensorState& s) const;
  // The window's registers on the stopped stream: in full resolution the
  // sensor's rows with the board's crop (its height the frame base), else
  // the crop of the readout mode.
  virtual void WriteCrop(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s);
  void WriteModeTable(const SensorState& s);

  uint16_t frameBase_ = 3728;

 private:
  HRESULT StopPart(uint16_t n) override;
  HRESULT StartLong() override;
  HRESULT EndLong() override;
  HRESULT ReArm(uint16_t n) override;  // the window height last written at full resolution, + 80 the frame
};

// The board of the line's first generation: chip 0x230B with the version
// word read at the open, its real-time switch at 0xEA00.
const LongReadoutBoardForm& Cooled5440BoardForm();

}  // namespace vantrel
