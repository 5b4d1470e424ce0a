// What the sensors of the 0x2402 sensor's cameras share on the generic
// camera over the CMOS transport, the group-14 one (sensor_2402.cpp) and the
// guide cameras in their revisions (sensor_2402_revisions.cpp): the stream
// request that holds or runs the frames and picks the sample width, the
// depth switch and the trigger that program the sensor again, the clock
// switch across the long-exposure bound, the black level and the start-up
// that sends the window again. The board (boards::kCmosRealtimeSensorWindow)
// keeps the real-time switch and the speed that only marks the window. Each
// sensor's file holds its clocks and lines, its exposure arithmetic, its
// window's rows and its start-up program.
#pragma once

#include <cstdint>

#include "models/board/cmos_board.h"
#include "models/sensor/cmos_sensor.h"

namespace vantrel {

class CCmos;

namespace sensor2402 {

// A base of sensors of their own: a stream request that picks the width,
// a trigger and depth switch that program the sensor again and a clock
// switch across the long-exposure bound are no rule of the CMOS sensor.
class SensorBody : public CmosBoardWrites {
 public:
  // The stream request after 300 ms, its failure the start's.
  bool StartStream(Board&, const SensorState& s, HRESULT* hr) override;
  // The new clocks and line reach the sensor with the window that the next
  // frame's preparation sends again.
  bool SwitchDepth(Board&, const SensorState& s) override;
  bool SwitchTriggerMode(Board&, const SensorState& s) override;
  bool WriteTrigger(Board&, uint16_t count, const SensorState& s, HRESULT* hr) override;
  bool WriteBlackLevel(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override;
  // The sensor found and programmed, then the window sent again.
  bool Start(Board&, uint32_t, const SensorState&, HRESULT* hr) override;
  HRESULT StartBeforeSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }
  HRESULT StartAfterSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }

 protected:
  explicit SensorBody(CmosLogicBoard& board) : CmosBoardWrites(board) {}

  // The stream request's run flag outside a trigger's own requests.
  virtual uint16_t RunFlag(const SensorState& s) const = 0;
  // Whether an exposure of `us` runs on the slow clock.
  virtual bool Slow(uint32_t us) const = 0;
  // Whether a trigger holds the frames before a count, not only for 0.
  virtual bool HoldBeforeTrigger() const { return true; }
  // Whether the output runs again after a clock switch.
  virtual bool RunAfterClockSwitch(const SensorState& s) const { return !s.triggerMode; }
  // The sensor found and programmed; its failure or S_OK.
  virtual HRESULT InitSensor() = 0;
  // The clocks and line for the speed, the window and the clock.
  virtual void SetLineLength(uint16_t speed, bool slow, const SensorState& s) = 0;

  CUsb& Usb() { return board_.Usb(); }
  CCmos& Cmos();
  CameraSide& Camera() { return *board_.Camera(); }
  HRESULT Write(uint16_t reg, uint16_t value) { return board_.WriteSensorWord(reg, value); }

  // The stream request: the run flag in its value, the wide samples in its
  // index.
  HRESULT StreamRequest(uint16_t run, bool wide);
  // A count programs the sensor again and runs the frames; 0 holds them.
  HRESULT RunTrigger(uint16_t count, const SensorState& s);
  // Each frame read: where `holds`, in a trigger mode the frames after it
  // held once it came (a read that brings none sends nothing); then wide
  // samples, which come high bits first, unpacked.
  void ReadFrames(bool holds);
  // Across the long-exposure bound: the output stopped, 15 ms, the clocks
  // and line for the clock, 20 ms, the output running again where it runs.
  void SwitchClock(uint16_t speed, bool slow, const SensorState& s);
  // The line a shutter count wants (stretched past 16 bits, or back),
  // written where it is not the one written last.
  void UseLine(uint32_t use);

  uint32_t line_ = 2700;
  uint32_t written_ = 2700;
  bool long_ = false;
  uint32_t width_ = 0;
};

}  // namespace sensor2402
}  // namespace vantrel
