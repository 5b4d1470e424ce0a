// What the 5440 x 3648 sensor's cameras on the bulk-list boards share,
// cooled with an I/O block or uncooled: the line of the bandwidth share and
// the mode's shortest frame with the frame rates they allow, a window's
// crop and frame memory with the line following it, the mode's readout
// followed by its whole window and the exposure again, the stop, and the
// still switch's standby around the mode's program. Each camera's file
// holds how its board takes the lists (bulk records or single writes), its
// frame memory, its line's pace and the sensor's restarts.
#pragma once

#include <cstdint>

#include "base/hresult.h"
#include "host/clock.h"
#include "models/board/stepped_bulk_list_board.h"
#include "models/common/sensor_5440_rules.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/own_list_sensor.h"
#include "models/sonycmos/sony_bulk_sensor.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel {

namespace bulk5440 {
// The sensor's restart (page 0 register 0x00: 0x02 restarts, 0x03 stands
// by) and its run (0x01 = 0x11).
constexpr uint8_t kRestart = 0x00, kRun = 0x01;
constexpr uint8_t kRestartValue = 0x02, kStandbyValue = 0x03, kRunValue = 0x11;
}  // namespace bulk5440

// A base of sensors of their own: the mode's readout followed by its whole
// window and the exposure again, and the still switch's standby around the
// mode's program, are sequences no named rule holds.
class Bulk5440Sensor : public BandwidthLineSensor {
 public:
  // `gate`: the board's register that holds the output (0) or lets it run;
  // `firstLine` the line before the first bandwidth.
  Bulk5440Sensor(uint16_t gate, uint32_t firstLine) : line_(firstLine), gate_(gate) {}

  bool MaxFrameRate(const SensorState&, uint32_t* rate) override {
    *rate = sensor5440::MaxFrameRate(minFrame_, line_);
    return true;
  }
  bool MinFrameRate(const SensorState&, uint32_t* rate) override {
    *rate = sensor5440::MinFrameRate(baseLine_);
    return true;
  }

  bool Bandwidth(class Board& board, uint32_t percent, bool apply, const SensorState& s, HRESULT* hr) override {
    *hr = Bandwidth(Stepped(board), percent, apply, s);
    return true;
  }

  // All zero is the mode's whole frame; the line follows the window.
  bool WriteWindow(class Board& board, const RECT& rect, const SensorState& s, const SpeedAgain&,
                   HRESULT* hr) override {
    SteppedBulkListBoard& b = Stepped(board);
    const WindowBox box = WindowBoxOf(rect, s.rowWidth, s.rowHeight);
    SetWindow(b, box.w, box.h, box.x, box.y, s);
    Bandwidth(b, s.bandwidth, true, s);
    *hr = S_OK;
    return true;
  }

  HRESULT Stop(class Board& board) override {
    const HRESULT hr = Stepped(board).Usb().bWriteReg(gate_, 0);
    host::SleepMs(10);
    return hr;
  }

  // The camera object names the still's resolution on the way in and out,
  // and the switch takes it both ways.
  StillResolution StillTakes() const override { return StillResolution::kHanded; }

 protected:
  static SteppedBulkListBoard& Stepped(class Board& board) { return static_cast<SteppedBulkListBoard&>(board); }
  static uint8_t Mode(const SensorState& s) { return s.resolution < 3 ? static_cast<uint8_t>(s.resolution) : 0; }

  // The mode's shortest frame, the frame memory, the line of the share;
  // with `apply` the precise rate again within the new limits. Failed
  // writes are not looked at.
  HRESULT Bandwidth(SteppedBulkListBoard& b, uint32_t percent, bool apply, const SensorState& s) {
    const auto mode = static_cast<uint8_t>(s.resolution);
    minFrame_ = sensor5440::TimingOf(mode).minFrame;
    SetFrameMemory(b, winW_, winH_, s);
    baseLine_ = sensor5440::BaseLine(mode, s.usb3, s.highBitDepth);
    line_ = sensor5440::LineOfBandwidth(baseLine_, percent);
    WriteLine(b.Usb(), s);
    if (apply) b.Camera().ApplyPreciseRate();
    return S_OK;
  }

  // The mode's readout and board mode, its whole window, the line of the
  // share, the exposure and gain again; no result.
  void WriteModeTable(SteppedBulkListBoard& b, const SensorState& s) {
    SendReadout(b, Mode(s));
    SetWindow(b, static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
    Bandwidth(b, s.bandwidth, false, s);
    b.Camera().ResendExposure();
  }

  // A still switch's start: the output held and the sensor in standby
  // around the mode's program, the gain again. The restart is the board's.
  void StandbyForStill(SteppedBulkListBoard& b, const SensorState& s) {
    CSonyCmos& usb = b.Usb();
    usb.bWriteReg(gate_, 0);
    const BulkRecord standby = BridgeRecord(bulk5440::kRestart, bulk5440::kStandbyValue);
    usb.bWriteReg(standby.reg, standby.value);
    WriteModeTable(b, s);
    b.Camera().GainAgain();
  }

  // The board's crop of a w x h window at x, y (biased by mode), then its
  // frame memory; it keeps the window.
  virtual void SetWindow(SteppedBulkListBoard& b, uint16_t w, uint16_t h, uint16_t x, uint16_t y,
                         const SensorState& s) = 0;
  // The frame memory of a w x h window as the board takes it.
  virtual void SetFrameMemory(SteppedBulkListBoard& b, uint32_t w, uint32_t h, const SensorState& s) = 0;
  // The line (`line_`) on the board, with what the board wants beside it.
  virtual void WriteLine(CSonyCmos& usb, const SensorState& s) = 0;
  // The mode's readout rows and the board's mode.
  virtual void SendReadout(SteppedBulkListBoard& b, uint8_t mode) = 0;

  uint32_t line_;
  uint32_t winW_ = 5440, winH_ = 3648;
  uint32_t minFrame_ = 3728;
  uint32_t baseLine_ = 690;

 private:
  const uint16_t gate_;
};

}  // namespace vantrel
