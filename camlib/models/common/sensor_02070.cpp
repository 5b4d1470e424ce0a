#include "models/common/sensor_02070.h"
// Before the bulk records, whose Board() names a record.
#include "models/sensor/io_sensor_rows.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/hresult.h"
#include "base/trace.h"
#include "host/clock.h"
#include "models/board/board_io_trigger.h"
#include "models/boards/board74.h"
#include "models/core/packet_layout.h"
#include "models/sensor/mtr3cmos02070_desc.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/io_usb.h"

namespace vantrel {

namespace m = group02::mtr3cmos02070kpa;
// The camera's board (the records' Board() names a record).
using AnyBoard = class Board;

namespace {

namespace sr = m::sensor;
namespace br = m::board;
using m::Sen;

constexpr double kClockMHz = 50.0;
constexpr uint32_t kFrameClock10 = 500000000;  // one-clock-line frames in 0.1 Hz
constexpr uint32_t kShutterFloor = 8;
constexpr boardio::Clocks kClocks = {kClockMHz, kFrameClock10, kClockMHz, kShutterFloor, kShutterFloor};
constexpr uint16_t kFullWidth = 1920, kFullHeight = 1080;

// The sensor's gain in 0.1 dB from 1.15 times unity; below that none.
uint16_t GainCode(uint16_t percent) {
  const double code = std::log10(percent * 0.0115) * 200;
  return code <= 0 ? 0 : static_cast<uint16_t>(code);
}

// A sensor register pair of a value up to 11 bits: low byte, bits 8-10.
void AddWide(RowList<12>& rows, uint16_t reg, uint32_t v) {
  rows.Add(Sen(reg, v & 0xFF));
  rows.Add(Sen(static_cast<uint16_t>(reg + 1), (v >> 8) & 0x07));
}

}  // namespace

// The board's trigger gate switched through the sensor's trigger, bulk
// records, the version the open read; the I/O boards' set with the
// trigger counter's bits of catalogue bit 56 and the FPGA version.
SonyIoBoardDesc Sensor02070Board() {
  SonyIoBoardDesc b;
  b.io = board74::Sensor(0x385B);
  b.io.open.boardVersionAfter = true;
  b.lists = IoListForm::kRecords;
  b.hold = IoHoldForm::kPause;
  b.trigger = IoTriggerForm::kGate;
  b.caps = {kIoBoardCaps, 0, 0, true};
  b.storedVersion = true;
  b.sequencerModeAsGiven = true;
  b.clockMHz = kClockMHz;
  return b;
}

namespace {

// A sensor of its own: one 50 MHz clock for lines and I/O times, a
// sequencer of its own layout and rows counted bottom-up; no named rule has
// these.
class Sensor02070 final : public IoLineSensor {
 public:
  explicit Sensor02070(SonyIoLineBoard& b) : IoLineSensor(b), cam_(b.Cam()) {}

  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }

  bool WriteExposure(AnyBoard&, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    const boardio::Timing t = TimingOf(micros, minFrame_, s);
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", t.frame, s.preciseRate, line_);
    const uint64_t minFrameClocks = uint64_t{minFrame_} * line_;
    const RowList<13> rows(Sen(sr::kHold, 1), Sen(sr::kShutter, t.shutter & 0xFF),
                           Sen(sr::kShutter + 1, (t.shutter >> 8) & 0xFF),
                           Sen(sr::kShutter + 2, (t.shutter >> 16) & 0x01), Sen(sr::kHold, 0),
                           RegRow{br::kFrameHigh, static_cast<uint16_t>(t.frame >> 16)},
                           RegRow{br::kFrameLow, static_cast<uint16_t>(t.frame & 0xFFFF)},
                           RegRow{ioboard::kExposureHigh, static_cast<uint16_t>(t.exposureTicks >> 16)},
                           RegRow{ioboard::kExposureLow, static_cast<uint16_t>(t.exposureTicks & 0xFFFF)},
                           RegRow{ioboard::kFramePeriodHighLater, static_cast<uint16_t>(minFrameClocks >> 16)},
                           RegRow{ioboard::kFramePeriodLow, static_cast<uint16_t>(minFrameClocks & 0xFFFF)},
                           RegRow{ioboard::kShutterHigh, static_cast<uint16_t>(t.shutterClocks >> 16)},
                           RegRow{ioboard::kShutterLow, static_cast<uint16_t>(t.shutterClocks & 0xFFFF)});
    *hr = SendBulkRows(cam_, rows);
    return true;
  }

  bool WriteGain(AnyBoard&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    const uint16_t code = GainCode(gain);
    const RowList<4> rows(Sen(sr::kHold, 1), Sen(sr::kGain, code & 0xFF), Sen(sr::kGain + 1, (code >> 8) & 0x03),
                          Sen(sr::kHold, 0));
    *hr = SendBulkRows(cam_, rows);
    return true;
  }

  bool StartStream(AnyBoard&, const SensorState&, HRESULT* hr) override {
    *hr = boardio::StartStep(cam_, b_.Io(), boardio::kFrameCounter);
    return true;
  }

  // The board's flag, then the line for the new width.
  bool SwitchDepth(AnyBoard&, const SensorState& s) override {
    cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
    LineAt(s.bandwidth, true, s);
    return true;
  }

  bool WriteBlackLevel(AnyBoard&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    if (s.highBitDepth) {
      Write(Sen(sr::kBlackLevel, level & 0xFF));
      *hr = Write(Sen(sr::kBlackLevel + 1, (level >> 8) & 0x07));
      return true;
    }
    Write(Sen(sr::kBlackLevel, (level * 4u) & 0xFF));
    *hr = Write(Sen(sr::kBlackLevel + 1, (level >> 6) & 0x01));
    return true;
  }

  bool MaxFrameRate(const SensorState&, uint32_t* rate) override {
    *rate = boardio::MaxFrameRate(minFrame_, line_, kClocks);
    return true;
  }
  bool MinFrameRate(const SensorState&, uint32_t* rate) override {
    *rate = static_cast<uint32_t>(kFrameClock10 / (uint64_t{baseLine_ ? baseLine_ : 1} * 131070) + 1);
    return true;
  }
  bool Bandwidth(AnyBoard&, uint32_t percent, bool apply, const SensorState& s, HRESULT* hr) override {
    *hr = LineAt(percent, apply, s);
    return true;
  }

  // No shortest frame bounds an entry; its exposure goes in 48 bits.
  bool SequencerExpoTime(AnyBoard&, uint32_t index, uint32_t time, const SensorState& s, HRESULT* hr) override {
    const boardio::Timing t = TimingOf(time, 0, s);
    const uint64_t ticks = static_cast<uint64_t>(std::trunc(time * kClockMHz));
    const RowList<9> rows(RegRow{ioboard::kSequencerIndex, static_cast<uint16_t>(index)},
                          RegRow{br::kSequencerTicksTop, static_cast<uint16_t>(ticks >> 32)},
                          RegRow{br::kSequencerTicksHigh, static_cast<uint16_t>(ticks >> 16)},
                          RegRow{br::kSequencerTicksLow, static_cast<uint16_t>(ticks & 0xFFFF)},
                          RegRow{br::kSequencerShutter, static_cast<uint16_t>(t.shutter)},
                          RegRow{br::kSequencerFrameHigh, static_cast<uint16_t>(t.frame >> 16)},
                          RegRow{br::kSequencerFrameLow, static_cast<uint16_t>(t.frame & 0xFFFF)},
                          RegRow{br::kSequencerShutterClocksHigh, static_cast<uint16_t>(t.shutterClocks >> 16)},
                          RegRow{br::kSequencerShutterClocksLow, static_cast<uint16_t>(t.shutterClocks & 0xFFFF)});
    *hr = SendBulkRows(cam_, rows);
    return true;
  }
  // The board takes an entry's gain one code above the sensor's.
  bool SequencerGain(AnyBoard&, uint32_t index, uint16_t gain, const SensorState&, HRESULT* hr) override {
    const RowList<2> rows(RegRow{ioboard::kSequencerIndex, static_cast<uint16_t>(index)},
                          RegRow{br::kSequencerGain, static_cast<uint16_t>(GainCode(gain) + 1)});
    *hr = SendBulkRows(cam_, rows);
    return true;
  }

  // The rectangle (all zero: the whole frame), its top counted from the
  // sensor's bottom edge.
  bool WriteWindow(AnyBoard&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, kFullWidth, kFullHeight);
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(r.left), static_cast<uint16_t>(kFullHeight - r.bottom), s);
    LineAt(s.bandwidth, true, s);
    *hr = S_OK;
    return true;
  }

  // The trigger gate on the board: the sensor has no trigger switch here.
  HRESULT SetTrigger(AnyBoard&, uint8_t on) override { return boardio::SetBoardTrigger(cam_, on); }

  HRESULT Stop(AnyBoard&) override {
    const HRESULT hr = Write(Sen(sr::kStandby, 0x01));
    host::SleepMs(10);
    return hr;
  }

 private:
  // The sensor's clocks are the step whose failure ends the start-up; the
  // set-up and readout rows after it are sent regardless.
  HRESULT StartUp(const SensorState& s) override {
    Write(Sen(sr::kStandby, 0x01));
    host::SleepMs(10);
    const HRESULT hr = SendBulkRows(cam_, m::kClockRows);
    if (hr < 0) return hr;
    SendBulkRows(cam_, m::kSetupRows);
    SendBulkRows(cam_, m::kReadoutRows);
    SetWindow(kFullWidth, kFullHeight, 0, 0, s);
    Write(Sen(sr::kOperate, 0x00));
    cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
    return cam_.IspSetup(4, 2);
  }

  HRESULT Write(const RegRow& row) { return cam_.bWriteReg(row.reg, row.value); }

  boardio::Timing TimingOf(uint32_t micros, uint32_t minFrame, const SensorState& s) {
    return boardio::TimingOf(micros, line_, minFrame, s.preciseRate, kClocks);
  }

  // The line at `percent` of the bandwidth for the window and width, the
  // frame memory again; the precise rate again where `apply`.
  HRESULT LineAt(uint32_t percent, bool apply, const SensorState& s) {
    minFrame_ = height_ + 40;
    SetDdrFrame(width_, height_, s.highBitDepth);
    const bool high = s.highBitDepth;
    baseLine_ = b_.Link() ? (high ? 494 : 360) : (high ? 5800 : 3700);
    line_ = vantrel::LineAtBandwidth(baseLine_, std::clamp<uint32_t>(percent, 1, 100));
    cam_.bWriteReg(br::kLineLength, static_cast<uint16_t>(line_));
    if (apply) b_.Camera().ApplyPreciseRate();
    return S_OK;
  }

  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) {
    width_ = w;
    height_ = h;
    RowList<12> rows;
    AddWide(rows, sr::kTop, y + 8u);
    AddWide(rows, sr::kRows, h + 8u);
    AddWide(rows, sr::kLeft, x);
    AddWide(rows, sr::kColumns, w + 32u);
    rows.Add(RegRow{bulkreg::kCropWidth, static_cast<uint16_t>(w / 4)});
    rows.Add(RegRow{bulkreg::kCropHeight, h});
    rows.Add(RegRow{bulkreg::kCropLeft, 2});
    rows.Add(RegRow{bulkreg::kCropTop, 16});
    SendBulkRows(cam_, rows);
    SetDdrFrame(w, h, s.highBitDepth);
    cam_.DdrFlush();
  }

  void SetDdrFrame(uint32_t w, uint32_t h, bool high) {
    SendBulkRows(cam_, b_.FrameMemory(w * h * (high ? 2 : 1) + 4096));
    const PacketLayout p = LayoutOf(PacketRule::kUnitsOf64, w, h, high ? 2 : 1);
    cam_.bWriteReg(ioboard::kPacketTail, p.tail);
    cam_.bWriteReg(ioboard::kPackets, static_cast<uint16_t>(p.packets));
  }

  CSonyCmos& cam_;
  uint32_t line_ = 360;
  uint32_t width_ = kFullWidth, height_ = kFullHeight;
  uint32_t minFrame_ = 1120;
  uint32_t baseLine_ = 360;
};

}  // namespace

std::unique_ptr<Sensor> NewSensor02070(SonyIoLineBoard& board) { return std::make_unique<Sensor02070>(board); }

}  // namespace vantrel
