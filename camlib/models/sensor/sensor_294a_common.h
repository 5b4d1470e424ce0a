// What the sensors of chip 0x294A on the stepped bulk-list boards
// (board/stepped_bulk_list_board.h) do alike: the 8256 x 5616 sensor of
// ATR3CMOS46370KMA (sensor/sensor_8256_cooled.h) and the 8176 x 5616 one of
// the later boards (sensor/sensor_294a_later.h). Both take the high-gain
// switch and the black byte in single writes, keep the window they were
// given and lay out the board's frame memory for it, and start as one
// sequence around their own lists: the board's reset into the readout, the
// sensor held in reset with its timing running, the clocks and standby
// lists, the readout, the common and wake-up lists, then the stream.
// What differs is each sensor's own: its lists, its window's records, its
// reset and the rule of its black byte.
#pragma once

#include <cstdint>

#include "models/board/stepped_bulk_list_board.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/sensor.h"

namespace vantrel {

// A base of sensors of their own: a start that runs the board's reset, the
// held sensor and its lists as one sequence, and a window that lays out
// the board's frame memory, which no named rule holds.
class Sensor294aCommon : public Sensor {
 public:
  // Every operation writes its own lists on the board.
  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }
  SensorRows GainRows(uint16_t, const SensorState&) override { return {}; }
  SensorRows SpeedRows(uint16_t, const SensorState&) override { return {}; }

  // The high-gain switch, then the pipeline's gain again (its result).
  bool WriteConversionGain(Board& board, int32_t mode, const SensorState& s, HRESULT* hr) override;
  bool WriteBlackLevel(Board& board, uint16_t level, const SensorState& s, HRESULT* hr) override;
  // The window, then the speed again (its result).
  bool WriteWindow(Board& board, const RECT& rect, const SensorState& s, const SpeedAgain& speed, HRESULT* hr) override;
  bool Start(Board& board, uint32_t resolution, const SensorState& s, HRESULT* result) override;
  // The start is one sequence (Start above).
  HRESULT StartBeforeSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }
  HRESULT StartAfterSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }
  // The frame counter stopped, the sensor's timing stopped.
  HRESULT Stop(Board& board) override;
  // The sample width switched with the board held: the readout again and
  // the frame memory for the window, then the speed.
  bool SwitchDepth(Board& board, const SensorState& s) override;

 protected:
  // The lists of the start, in their order in it.
  enum class StartList { kClocks, kStandby, kCommon, kWake };

  // The sample width the board takes in a depth switch: the one the host
  // asked for, or the pipeline's format.
  enum class BoardDepth { kAsked, kPipeline };

  // A sensor of `fullWidth` x `fullHeight` whose black byte of a level at a
  // depth is `blackLevelByte`.
  Sensor294aCommon(uint32_t fullWidth, uint32_t fullHeight, uint8_t (*blackLevelByte)(uint16_t, bool),
                   BoardDepth boardDepth)
      : winW_(fullWidth), winH_(fullHeight), blackLevelByte_(blackLevelByte), boardDepth_(boardDepth) {}

  static SteppedBulkListBoard& Of(Board& board) { return static_cast<SteppedBulkListBoard&>(board); }

  // The board reset into the readout of the state, before the sensor's
  // start.
  virtual HRESULT ResetToReadout(CSonyCmos& usb, const SensorState& s) = 0;
  virtual HRESULT SendStartList(CSonyCmos& usb, StartList list) = 0;
  // The readout's list of the state's resolution, and the window's records
  // of `box`, each where the resolution has them.
  virtual void SendReadout(SteppedBulkListBoard& b, const SensorState& s) = 0;
  virtual void SendWindow(SteppedBulkListBoard& b, const WindowBox& box, const SensorState& s) = 0;

  // The window kept (the exposure's frame rules read it).
  uint32_t WindowWidth() const { return winW_; }
  uint32_t WindowHeight() const { return winH_; }
  void FrameMemory(SteppedBulkListBoard& b, const SensorState& s) {
    b.SetFrameMemory(winW_, winH_, s.highBitDepth, s.realtime, 0, false);
  }

 private:
  // The window kept, its records, then the frame memory for it; the speed
  // follows where the caller has it.
  void Window(SteppedBulkListBoard& b, const WindowBox& box, const SensorState& s);
  // The readout, then its whole frame as the window with the speed.
  void WriteReadout(SteppedBulkListBoard& b, const SensorState& s);

  uint32_t winW_, winH_;
  uint8_t (*const blackLevelByte_)(uint16_t level, bool highBitDepth);
  const BoardDepth boardDepth_;
};

}  // namespace vantrel
