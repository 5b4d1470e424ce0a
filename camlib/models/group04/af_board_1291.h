// The auto-focus cameras of the board of chip 0x1291 whose I/O unit counts
// 50 ticks a microsecond beside the sensor's 72 MHz line clock
// (ATR3CMOS25940KMA, ATR3CMOS61040KMA), on the generic USB camera with
// the design's board (board/af_board_1291_board.h). What their
// sensors do alike (AfSensor1291): the exposure sends the sensor's shutter
// with the frame on the board and the shutter's, readout's and trigger
// frame's clocks on the I/O unit; the trigger gate, the software pulse, the
// sequencer, the gain code's rows, the black levels, the mode programs, the
// start and the stop. What their sensors differ in is AfSensorDesc
// (af_board_1291_desc.h); where a camera's formula differs (its frame
// length, its line length, its window, its start step) it says so in its
// own sensor.
#pragma once

// The board's and the sensor's interfaces first: the bulk records' Board()
// would hide the class's name from them.
#include "models/common/board_1291_sensor.h"

#include "models/board/af_board_1291_board.h"

#include <cstdint>

#include "device/caps.h"
#include "models/common/board_1291.h"
#include "models/common/sensor_6224.h"
#include "models/group04/af_board_1291_desc.h"

namespace vantrel {

// What the auto-focus sensors share (shutter with the board's frame, the
// I/O unit's clocks, the trigger gate); the cameras' own formulas derive.
class AfSensor1291 : public Board1291Sensor {
 public:
  // Three modes by resolution.
  uint32_t Modes() const override { return 3; }

  // The frame the camera's timing asks for, the shutter in single lines
  // (binned 2 and in low noise) or in pairs; an exposure past the frame
  // stretches it. Then the camera's step before the list (its long
  // exposure) and the list.
  bool WriteExposure(class Board& board, uint32_t micros, const SensorState& s, HRESULT* hr) override;
  // The gain code on both pairs, its range (with the conversion gain where
  // the range carries it) and its readout setting.
  bool WriteGain(class Board& board, uint16_t gain, const SensorState& s, HRESULT* hr) override;
  // The sensor's black levels (two pairs): the level in two bytes at high
  // bit depth, else 0x80 and its low byte.
  bool WriteBlackLevel(class Board& board, uint16_t level, const SensorState& s, HRESULT* hr) override;
  // Video: the camera's long exposure left, the frame gate open behind a
  // flush, the trigger, mixing and sequencer off, exposure and gain again.
  // Trigger modes: the gate shut behind a flush, the trigger on, then the
  // source or the mixing.
  bool SwitchTriggerMode(class Board& board, const SensorState& s) override;
  // 0 re-arms the gate and the trigger with flushes between, 0xFFFF cancels
  // the trigger with the gate open, any other count is a burst released by
  // a software pulse where software triggers are taken.
  bool WriteTrigger(class Board& board, uint16_t count, const SensorState& s, HRESULT* hr) override;
  // Entry `index`: its exposure in I/O ticks, the shutter and frame of the
  // shortest frame in single lines or pairs, the shutter's start in line
  // clocks.
  bool SequencerExpoTime(class Board& board, uint32_t index, uint32_t micros, const SensorState& s,
                         HRESULT* hr) override;
  bool SequencerGain(class Board& board, uint32_t index, uint16_t gain, const SensorState& s, HRESULT* hr) override;
  // The start rows after the sensor's pause (either failure ends it), the
  // sample width, the readout, 10 ms.
  bool Start(class Board& board, uint32_t res, const SensorState& s, HRESULT* hr) override;
  // No more frames, the sensor in standby.
  HRESULT Stop(class Board& board) override;

 protected:
  AfSensor1291(const AfSensorDesc& af, const Board1291Desc& d) : Board1291Sensor(d), af_(af) { winH_ = 0; }

  // The readout index, its program (codes not looked at), its whole window.
  void WriteMode(class Board& board, const SensorState& s) override;
  uint32_t MinFrameLines(const SensorState&) override { return winH_ + af_.frameMargin; }

  // The frame of an exposure at `line` clocks a line.
  virtual uint32_t FrameFor(uint32_t line, const SensorState& s) = 0;
  // What the camera does before an exposure's list (a failure ends it).
  virtual HRESULT BeforeExposure(class Board&, uint32_t, const SensorState&) { return S_OK; }
  // What the camera leaves as it goes back to video.
  virtual void LeaveLongExposure(class Board&) {}
  // The source the software trigger mode takes.
  virtual uint8_t SoftwareModeSource(class Board&) { return afboard::kSoftwareSource; }
  // A burst of `count` frames stored and written.
  virtual HRESULT Burst(class Board& board, uint16_t count) = 0;

  // The frame memory of the window, then the line length of speed `level`
  // from the camera's table [level 0, 1, 2 on][fast link][index][high bit
  // depth], the full readout's at high bit depth on a fast link from
  // `fullHigh` [level][low noise].
  uint32_t SpeedLine(class Board& board, uint16_t level, const uint32_t (&table)[3][2][3][2],
                     const uint32_t (&fullHigh)[3][2], const SensorState& s);
  // The frame memory for a w x h window (slot count kept), in one list or
  // two as the design has it.
  HRESULT AfDdrFrame(class Board& board, uint32_t w, uint32_t h, const SensorState& s);

  static bool Mixed(const SensorState& s) { return s.triggerMode == 2 && s.triggerParam != 0; }
  static bool SingleLines(class Board& board, const SensorState& s) {
    return s.resolution == 1 || (s.resolution == 0 && LowNoise(board));
  }
  static bool LowNoise(class Board& board) { return Timed(board).Camera().LowNoise(); }
  static constexpr uint16_t Hi(uint64_t v) { return static_cast<uint16_t>((v >> 16) & 0xFFFF); }
  static constexpr uint16_t Lo(uint64_t v) { return static_cast<uint16_t>(v & 0xFFFF); }

  static HRESULT SoftwarePulse(class Board& board);
  // The full readout's program of the sample width and low noise.
  void SendFullRows(class Board& board, const SensorState& s);

  const AfSensorDesc& af_;
};

}  // namespace vantrel
