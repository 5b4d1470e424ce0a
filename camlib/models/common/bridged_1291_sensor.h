// What the sensors behind the chip-0x1291 cooled boards' bridge
// (board/bridged_1291_board.h: the 3008 x 3008 and 6224 x 4168 lines) do
// alike: the window rule and the window by the rectangle, the high full
// well's one bridged write, the trigger-mode switch as the sensor's own
// trigger of the mode's count followed by the board's settling, the
// trigger counts as the board's single-frame trigger in the sensor's form
// (board/single_frame_trigger.h), the start as one sequence of the
// sensor's and the frame memory of the window kept. A sensor adds its
// exposure, gain, speed, window, trigger form and start.
#pragma once

#include <cstdint>

#include "host/types.h"
#include "models/board/bridged_1291_board.h"
#include "models/board/single_frame_trigger.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/own_list_sensor.h"

namespace vantrel {

// A base of sensors of their own: the trigger-mode switch as the sensor's
// own trigger followed by the board's settling, and a start that is one
// sequence of the sensor's, are no named rule.
class Bridged1291Sensor : public OwnListSensor {
 public:
  bool NormalizeRoi(RECT* rect, const SensorState& s) override;
  // The rectangle (all zero: the resolution's whole frame).
  bool WriteWindow(Board& board, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override;
  bool WriteHighFullwell(Board& board, int32_t, const SensorState& s, HRESULT* hr) override;
  // 0xFFFF frames in video mode, none in a trigger mode; then the board
  // settles.
  bool SwitchTriggerMode(Board& board, const SensorState& s) override;
  bool WriteTrigger(Board& board, uint16_t count, const SensorState& s, HRESULT* hr) override;
  bool Start(Board& board, uint32_t, const SensorState& s, HRESULT* hr) override;

 protected:
  Bridged1291Sensor(const RoiRule& roi, uint32_t line, uint32_t width, uint32_t height,
                    const SingleFrameTrigger& trigger)
      : roi_(roi), trigger_(trigger), line_(line), winW_(width), winH_(height) {}

  static Bridged1291Board& Bridged(Board& board) { return static_cast<Bridged1291Board&>(board); }

  // n frames (0xFFFF video, 0 none).
  HRESULT Trigger(Bridged1291Board& board, uint16_t n) {
    return RunSingleFrameTrigger(board, board.Cam(), board.Camera().ExposureTime(), trigger_, n);
  }
  // The window of w x h at x, y (the speed again inside it, whose result is
  // returned) and the start-up.
  virtual HRESULT SetWindow(Bridged1291Board& board, uint16_t w, uint16_t h, uint16_t x, uint16_t y,
                            const SensorState& s) = 0;
  virtual HRESULT Init(Bridged1291Board& board, const SensorState& s) = 0;

  // The rectangle (all zero: the whole frame) and the resolution's whole
  // window.
  HRESULT WindowOf(Bridged1291Board& board, const RECT& rect, const SensorState& s);
  HRESULT WholeWindow(Bridged1291Board& board, const SensorState& s) {
    return SetWindow(board, static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
  }
  // The first board's row packets, or the second board's frame memory, of
  // a w x h window; the window kept for the exposure and the speed.
  void FrameMemory(Bridged1291Board& board, uint32_t w, uint32_t h, const SensorState& s) {
    board.FrameMemory(w, h, s.highBitDepth, s.realtime);
  }
  void StoreWindow(uint32_t w, uint32_t h) {
    winW_ = w;
    winH_ = h;
  }

  const RoiRule roi_;
  const SingleFrameTrigger& trigger_;
  uint32_t line_;         // clocks a line
  uint32_t winW_, winH_;  // the window, the whole frame before the first start
};

}  // namespace vantrel
