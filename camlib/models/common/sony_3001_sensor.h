// The sensors held at 0x3001 (sony_3001_hold.h) as the generic camera's
// sensors on the first-generation Sony board: what each of them does the
// same way (the board keeps the gate, the trigger-mode switch and the FPGA
// version): the conversion gain in the readout byte, the black level, a
// window write whose result is the window writer's, and the stop (the gate
// shut, the sensor to standby, 10 ms), and the shape of their writers: the
// shutter and the gain on the board's transport (the gain in tenths of a dB
// unless the model says otherwise), the line as one row, and a start-up
// that is the whole start. A model's sensor derives from it and writes its
// own window, exposure, line and start-up.
#pragma once

#include <cstdint>

#include "host/clock.h"
#include "models/board/sony_first_board.h"
#include "models/common/sony_3001_hold.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/sensor.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/reg_table.h"

namespace vantrel {

// A base of sensors of their own: the conversion gain in the readout byte
// and a stop that shuts the gate and puts the sensor in standby are shared;
// each model writes its own window, exposure, line and start-up.
class Hold3001Sensor : public Sensor {
 public:
  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }
  bool WriteExposure(Board& board, uint32_t time, const SensorState& s, HRESULT* hr) override {
    *hr = Expose(board, time, s);
    return true;
  }
  SensorRows GainRows(uint16_t, const SensorState&) override { return {}; }
  bool WriteGain(Board& board, uint16_t gain, const SensorState&, HRESULT* hr) override {
    *hr = Gain(board, gain);
    return true;
  }
  SensorRows SpeedRows(uint16_t level, const SensorState& s) override {
    line_ = LineOf(level, s);
    SensorRows rows;
    rows.Row(sonyreg::kLineLength, LowWord(line_));
    return rows;
  }
  bool Start(Board& board, uint32_t, const SensorState& s, HRESULT* hr) override {
    *hr = InitSensor(board, s);
    return true;
  }
  // Start above is the whole start-up.
  HRESULT StartBeforeSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }
  HRESULT StartAfterSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }
  // The 8-bit mode, not low when not 0.
  bool WriteConversionGain(Board& board, int32_t mode, const SensorState& s, HRESULT* hr) override {
    *hr = board.WriteAlone(kSensorRow | hold3001::reg::kReadout,
                           hold3001::ReadoutByte(static_cast<uint8_t>(mode) != 0, WideReadout(s)));
    return true;
  }
  bool WriteBlackLevel(Board& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    *hr = hold3001::WriteBlackLevel(First(board).Cam(), level, s.highBitDepth);
    return true;
  }
  // The rectangle (all zero: the resolution's whole frame) to the window
  // writer, whose result is the write's.
  bool WriteWindow(Board& board, const RECT& rect, const SensorState& s, const SpeedAgain& speed,
                   HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    *hr =
        Window(board, LowWord(r.right - r.left), LowWord(r.bottom - r.top), LowWord(r.left), LowWord(r.top), s, speed);
    return true;
  }
  HRESULT Stop(Board& board) override {
    board.Trigger(0);
    board.WriteAlone(kSensorRow | hold3001::reg::kStandby, 1);
    host::SleepMs(10);
    return S_OK;
  }

 protected:
  explicit Hold3001Sensor(uint32_t startLine) : line_(startLine) {}

  static SonyFirstBoard& First(Board& board) { return static_cast<SonyFirstBoard&>(board); }

  // The readout byte's bit 0: the whole readout's wide samples.
  virtual bool WideReadout(const SensorState& s) { return s.highBitDepth; }
  // The model's window (w x h at x, y) and what follows from it.
  virtual HRESULT Window(Board& board, uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s,
                         const SpeedAgain& speed) = 0;
  // The shutter of `time` at the line kept, the gain, the line of a speed
  // and the start-up.
  virtual HRESULT Expose(Board& board, uint32_t time, const SensorState& s) = 0;
  virtual HRESULT Gain(Board& board, uint16_t gain) { return hold3001::WriteGainTenths(First(board).Cam(), gain); }
  virtual uint32_t LineOf(uint16_t level, const SensorState& s) = 0;
  virtual HRESULT InitSensor(Board& board, const SensorState& s) = 0;

  uint32_t line_;
};

}  // namespace vantrel
