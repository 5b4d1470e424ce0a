// What the sensors of this group's cooled cameras on the board of chip
// 0x1291 with I/O lines share, whatever sensor stands behind the bridge:
// they run the board's sequences in its place (IoSensorSteps), switch the
// stored trigger mode and start the stream through their own trigger arm,
// program a new readout with the stream gated and the sensor in standby,
// clear and re-arm the board's trigger state, and keep the board's
// sharpening; the cooler, heater and thermometer are the board's (its
// description names them). Each camera's file holds its sensor's readout
// tables, window, line and exposure arithmetic and the form of its trigger
// counts, which the board's single-frame trigger runs.
#pragma once

#include <cstdint>

#include "base/hresult.h"
#include "host/clock.h"
#include "models/board/single_frame_trigger.h"
#include "models/boards/io_board.h"
#include "models/common/cooled_1291_board.h"
#include "models/common/gated_io_stream.h"
#include "models/sensor/io_sensor_rows.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/io_usb.h"
#include "usb/reg_table.h"

namespace vantrel::group16 {

// Where each board keeps what these sensors share: its trigger state (0
// clears it, 1 arms it in a trigger mode), its flag for software triggers
// beside the line's, its two sharpening registers; and the rows a still
// switch brackets its new readout with: the sensor into standby, then
// running again (its pause and the gate's opening with it).
struct Cooled1291Rows {
  uint16_t triggerReset, mixedTrigger;
  uint16_t sharpen, sharpenB;
  RegRow standby;
  const RegRow* run;
  uint16_t runCount;
};
template <size_t N>
constexpr Cooled1291Rows Cooled1291RowsOf(uint16_t triggerReset, uint16_t mixedTrigger, uint16_t sharpen,
                                          uint16_t sharpenB, RegRow standby, const RegRow (&run)[N]) {
  return {triggerReset, mixedTrigger, sharpen, sharpenB, standby, run, static_cast<uint16_t>(N)};
}

// The base of ATR3CMOS24500KPB's and ATR3CMOS60520KMA's sensors and of the
// cooled 9568 x 6380 sensor (cooled_9568.cpp), which share the steps above
// and add their own tables and arithmetic; their trigger counts are the
// board's single-frame trigger in the form their board's description
// names, which asks the sensor only for its own trigger switch, re-arm and
// frame (the sensor's registers, pauses and lengths).
class Cooled1291Sensor : public IoLineSensor, public IoSensorSteps, public TriggerSensorSide {
 public:
  Cooled1291Sensor(SonyIoLineBoard& b, const Cooled1291Rows& rows) : IoLineSensor(b), cam_(b.Cam()), rows_(rows) {
    b.TakeSteps(*this);
    b.TakeTriggerSide(*this);
  }

  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }
  SensorRows GainRows(uint16_t, const SensorState&) override { return {}; }

  // In a trigger mode the sensor armed and the stored source; in video mode
  // the sensor free running; then the stream.
  bool StartStream(Board&, const SensorState&, HRESULT* hr) override {
    *hr = gatedio::StartStream(cam_, b_.Io(), [this](uint8_t on) { return SensorTrigger(on); });
    return true;
  }

  // The readout again where the sample width picks it, the width, the speed
  // for it.
  bool SwitchDepth(Board&, const SensorState& s) override {
    if (DepthPicksReadout(s)) WriteModeTable(s);
    cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
    b_.Camera().ApplySpeed();
    return true;
  }

  // In a trigger mode the state cleared and armed again (the arming's
  // result), in video mode cleared.
  bool WriteTriggerReset(Board&, const SensorState& s, HRESULT* out) override {
    const HRESULT hr = cam_.bWriteReg(rows_.triggerReset, 0);
    *out = s.triggerMode ? cam_.bWriteReg(rows_.triggerReset, 1) : hr;
    return true;
  }

  // The gate shut, the sensor in standby, 20 ms, the board's cooler powered
  // down. Nothing is reported.
  HRESULT Stop(Board&) override {
    cam_.bWriteReg(ioboard::kGate, 0);
    WriteRow(rows_.standby);
    host::SleepMs(20);
    b_.PowerDownCooling();
    return S_OK;
  }

  // The new readout programmed with the stream gated, the memory flushed
  // and the sensor in standby; the gain again; the sensor running.
  bool StillBegins(Board&, bool, const SensorState&) override { return true; }
  HRESULT StillSteps(Board&, const SensorState& s) override {
    cam_.bWriteReg(ioboard::kGate, 0);
    cam_.DdrFlush();
    WriteRow(rows_.standby);
    WriteModeTable(s);
    b_.Camera().GainAgain();
    b_.Singles(rows_.run, rows_.runCount);
    return S_OK;
  }

  // The board's sequences at this sensor's registers.
  // The stored trigger mode with the stream halted; results dropped.
  void SwitchTrigger(uint8_t) override {
    gatedio::SwitchTriggerModeHaltedBy(
        cam_, b_.Io(), [this] { b_.Camera().ResendExposure(); }, [this](uint8_t on) { return SensorTrigger(on); },
        rows_.mixedTrigger);
  }

  double TickMHz() override { return b_.Desc().tickMHz; }

  // A third of the strength in both registers, one list.
  HRESULT SetSharpen(int32_t strength) override {
    const auto v = static_cast<uint16_t>(static_cast<uint16_t>(strength) / 3);
    const RowList<2> rows(RegRow{rows_.sharpen, v}, RegRow{rows_.sharpenB, v});
    return SendPairRows(cam_, rows);
  }

 protected:
  // The sensor's side of a trigger mode: into it (1) or free running (0).
  HRESULT SensorTrigger(uint8_t on) override = 0;
  // A trigger mode armed again: by default the stream halted around it
  // (RearmHalted).
  HRESULT Rearm() override { return RearmHalted(); }
  // The board's readout, the mode's table and its whole window.
  virtual void WriteModeTable(const SensorState& s) = 0;
  // Whether the readout table depends on the sample width in this mode:
  // the full readout's.
  virtual bool DepthPicksReadout(const SensorState& s) { return s.resolution == 0; }

  HRESULT WriteRow(const RegRow& row) { return cam_.bWriteReg(row.reg, row.value); }
  template <size_t N>
  HRESULT Singles(const RegRow (&rows)[N]) {
    return b_.Singles(rows, static_cast<uint16_t>(N));
  }
  bool Mixed() const { return cam_.triggerMode == 2 && cam_.triggerParam != 0; }

  // The stream halted, the sensor free running, back in trigger mode,
  // flushed and let go; every step runs so the stream is always started
  // again, the first failure is returned.
  HRESULT RearmHalted() {
    FirstFailure first(cam_.bLegacyInit(0));
    host::SleepMs(10);
    first.Keep(SensorTrigger(0));
    host::SleepMs(1);
    first.Keep(SensorTrigger(1));
    host::SleepMs(1);
    first.Keep(cam_.DdrFlush());
    first.Keep(cam_.bLegacyInit(3));
    host::SleepMs(10);
    return first.Result();
  }

  // A gain's code in a sequencer entry, one above the live gain's formula;
  // false for a gain of 0, which has none (the code divides by it).
  static bool SequencerCode(uint16_t gain, uint16_t* code) {
    if (gain == 0) return false;
    *code = static_cast<uint16_t>(4096u - 409500u / gain);
    return true;
  }

  CSonyCmos& cam_;

 private:
  const Cooled1291Rows rows_;
};

}  // namespace vantrel::group16
