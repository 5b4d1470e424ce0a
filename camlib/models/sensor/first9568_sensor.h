// What the sensors on the first board of the cooled 9568 x 6380 cameras
// share, on either revision of the board: they write every setting on the
// board themselves, take the board's frame steps (their frames' trailer and
// its tick as they give it), trigger through the board's single-frame
// trigger in their form (board/single_frame_trigger.h), which the
// trigger-mode switch runs too, take windows of 16 columns and 4 rows
// (at least 96 x 32) whose own result is not the operation's, and run their
// whole start in one step. The first revision keeps its packets by row.
#pragma once

#include <cstdint>

#include "host/clock.h"
#include "models/board/single_frame_trigger.h"
#include "models/board/sony_first_board.h"
#include "models/core/packet_layout.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/first_board_steps.h"
#include "models/sensor/sensor.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel {

// A base of sensors of their own: a trigger sequence the mode switch runs
// too, the board's frame steps and a whole start in one step are no named
// rule; each revision's sensor adds its writes.
class First9568Sensor : public Sensor, public FirstFrameSteps {
 public:
  First9568Sensor(SonyFirstBoard& board, const UsbModelConsts& frames, const SingleFrameTrigger& trigger)
      : board_(board), cam_(board.Cam()), frames_(frames), trigger_(trigger) {
    board.TakeFrameSteps(*this);
  }

  UsbModelConsts FrameConsts(uint16_t) override { return frames_; }
  void FrameRead(int) override {}

  // Written by the sensor itself (WriteExposure, WriteGain, WriteSpeed).
  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }
  SensorRows GainRows(uint16_t, const SensorState&) override { return {}; }
  SensorRows SpeedRows(uint16_t, const SensorState&) override { return {}; }

  // The stored mode through the sensor's trigger (shut, then open in video
  // mode), 20 ms, the FIFO reset, 30 ms; nothing is reported.
  bool SwitchTriggerMode(Board&, const SensorState& s) override {
    Trigger(s.triggerMode ? 0 : 0xFFFF);
    host::SleepMs(20);
    cam_.bFifoReset();
    host::SleepMs(30);
    return true;
  }
  bool WriteTrigger(Board&, uint16_t n, const SensorState&, HRESULT* hr) override {
    *hr = Trigger(n);
    return true;
  }

  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    NormalizeRoiRule(rect, kRoi, s.resolution, s.rowWidth, s.rowHeight);
    return true;
  }

  // The rectangle (all zero: the resolution's whole frame) to the window.
  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    SetWindow(s, static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top));
    *hr = S_OK;
    return true;
  }

  bool Start(Board&, uint32_t, const SensorState& s, HRESULT* hr) override {
    *hr = Init(s);
    return true;
  }
  // Unused: Start runs the whole start.
  HRESULT StartBeforeSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }
  HRESULT StartAfterSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }

 protected:
  // A trigger of `n` frames (0 shuts the gate, 0xFFFF frees it).
  HRESULT Trigger(uint16_t n) {
    return RunSingleFrameTrigger(board_, cam_, board_.Camera().ExposureTime(), trigger_, n);
  }
  virtual HRESULT Init(const SensorState& s) = 0;
  virtual HRESULT SetWindow(const SensorState& s, uint16_t w, uint16_t h, uint16_t x, uint16_t y) = 0;

  static uint8_t Res(const SensorState& s) { return static_cast<uint8_t>(s.resolution); }

  // The first revision's packets by row: 1024-pixel packets and 16-pixel
  // units at 8 bits, 512 and 8 at high bit depth, a row's rest one packet
  // more.
  void WritePacketLayout(uint32_t w, uint32_t h, bool high) {
    const PacketLayout p = LayoutOf(high ? PacketRule::kRowHalfKiloPackets : PacketRule::kRowPackets, w, h, 1);
    WritePackets(cam_, p.tail, p.packets);
  }

  // Rows as single writes, a pause a wait on the host; the first failure
  // ends them.
  HRESULT WriteSingly(const RegRow* rows, uint16_t count) {
    return firststeps::Run(board_, {ProgramTarget::kBoard, ProgramEnd::kStops, rows, count});
  }
  template <size_t N>
  HRESULT WriteSingly(const RegRow (&rows)[N]) {
    return WriteSingly(rows, static_cast<uint16_t>(N));
  }

  SonyFirstBoard& board_;
  CSonyCmos& cam_;

 private:
  // Left and right to 16 columns, top and bottom to 4 rows, at least
  // 96 x 32.
  static constexpr RoiRule kRoi = {16, 4, kAllResolutions, 0, 0, 96, 32, false};

  const UsbModelConsts frames_;
  const SingleFrameTrigger& trigger_;
};

}  // namespace vantrel
