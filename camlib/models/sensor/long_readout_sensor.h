// What the sensors of the long-exposure boards (board/long_readout_board.h)
// keep alike: they write every row on the board themselves and run their
// start as one sequence, hand the board the steps of its gate and their
// frame read, and keep the window of their last window write (the whole
// frame until the start writes one, so that an exposure or a depth change
// before it has a defined window). A window of all zeros is the
// resolution's whole frame.
#pragma once

#include <cstdint>

#include "host/clock.h"
#include "models/board/long_readout_board.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/own_list_sensor.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel {

// The base of every sensor on those boards: the 4640 x 3506 line's, the
// 5280 x 3956 and 5440 x 3648 lines' and the 4944 x 3260 sensor's; each
// adds its window and start-up.
class LongReadoutSensor : public OwnListSensor, public LongReadoutSteps {
 public:
  // The start as one sequence of the sensor's own (StartUp).
  bool Start(class Board& board, uint32_t, const SensorState& s, HRESULT* hr) override {
    *hr = StartUp(board, s);
    return true;
  }
  // The window to the sensor's writer; its result is not looked at.
  bool WriteWindow(class Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top), s);
    *hr = S_OK;
    return true;
  }

 protected:
  LongReadoutSensor(LongReadoutBoard& board, uint16_t width, uint16_t height, int32_t line)
      : board_(board), lineLength_(line) {
    board.TakeSteps(*this);
    StoreWindow(width, height, 0, 0);
  }
  ~LongReadoutSensor() override = default;

  // The sensor's window and the board's crop of it, and its start-up.
  virtual HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) = 0;
  virtual HRESULT StartUp(class Board& board, const SensorState& s) = 0;

  void StoreWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    winW_ = w;
    winH_ = h;
    winX_ = x;
    winY_ = y;
  }
  // A new window stored, the stream stopped (the board's gate to 0) and the
  // FIFO reset between pauses of 1 ms before its registers are written.
  void StopForWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    StoreWindow(w, h, x, y);
    board_.Trigger(0);
    host::SleepMs(1);
    Cam().bFifoReset();
    host::SleepMs(1);
  }
  CSonyCmos& Cam() { return board_.Cam(); }
  CameraSide& Camera() { return board_.Camera(); }
  // The time the next frame is exposed for: the pipeline's effective time.
  uint32_t EffectiveExposure() { return board_.Camera().ExposureTime(); }

  LongReadoutBoard& board_;
  int32_t lineLength_;
  uint16_t winW_ = 0, winH_ = 0, winX_ = 0, winY_ = 0;
};

// One whose board gates the stream with the long readout's trigger
// (LongGate::kLongReadout) on the sensor's own lists.
class LongTriggerSensor : public LongReadoutSensor, public LongReadoutLists {
 public:
  LongReadoutLists* Lists() override { return this; }

 protected:
  using LongReadoutSensor::LongReadoutSensor;
};

}  // namespace vantrel
