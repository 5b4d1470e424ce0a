// What the sensors on the 27 MHz I/O-line boards (board/board27_board.h)
// keep alike, however their rows reach the sensor: the line, frame and
// window state, the exposure's timing at the precise rate, the frame-rate
// limits, the window's rectangle (at full resolution the sensor's columns
// count from its right edge) and rows, the line at a bandwidth, a
// sequencer entry, the 12-bit black level behind the bridge and the
// sample-width switch (the start-up again at full resolution). `Desc` is
// the board's description (Board27Desc, Board27I2cDesc, Bridged3072Desc); a
// sensor adds how its rows are written, its window, frame memory and
// start-up.
#pragma once

#include <algorithm>
#include <cstdint>

#include "base/hresult.h"
#include "models/board/board27_board.h"
#include "models/board/sony_io_board.h"
#include "models/boards/board27.h"
#include "models/boards/io_board.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/io_sensor_rows.h"
#include "models/sonycmos/sony_cmos.h"
#include "models/sonycmos/sony_io_board.h"

namespace vantrel {

// A base of sensors of their own: a window counted from the right edge at
// full resolution, the exposure's timing at the precise rate and the 12-bit
// black level behind the bridge are no named rule; each sensor adds how its
// rows reach the sensor.
template <class Desc>
class Board27Sensor : public IoLineSensor {
 public:
  // The writers send their own rows.
  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }

  bool MaxFrameRate(const SensorState&, uint32_t* rate) override {  // 51
    *rate = TriggerFrameMaxRate(false, 0, vmaxMin_, line_, kFrameClock);
    return true;
  }
  bool MinFrameRate(const SensorState&, uint32_t* rate) override {  // 52
    *rate = TriggerFrameMinRate(false, line_, lineBase_, kFrameClock);
    return true;
  }

  // At full resolution the whole start-up runs again for the new width;
  // binned only the board's width switch. Then what the sensor does after
  // a new width, and the bandwidth with the precise rate again.
  bool SwitchDepth(Board& board, const SensorState& s) override {  // 20
    if (!Binned(s))
      StartUp(s);
    else
      cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
    AfterWidth(board, s);
    HRESULT hr = S_OK;
    Bandwidth(board, s.bandwidth, true, s, &hr);
    return true;
  }

  // 156: the rectangle (all zero: the whole frame); at full resolution the
  // sensor's columns count from the right edge. Then the bandwidth with
  // the precise rate again.
  bool WriteWindow(Board& board, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    if (r.right <= r.left || r.bottom <= r.top || r.left < 0 || r.top < 0) {
      *hr = E_INVALIDARG;
      return true;
    }
    const int32_t x = Binned(s) ? r.left : d_.fullWidth - r.right;
    SetWindow(static_cast<uint32_t>(r.right - r.left), static_cast<uint32_t>(r.bottom - r.top),
              static_cast<uint32_t>(std::max(x, 0)), static_cast<uint32_t>(r.top), s);
    Bandwidth(board, s.bandwidth, true, s, hr);
    *hr = S_OK;
    return true;
  }

 protected:
  Board27Sensor(const Desc& d, SonyIoLineBoard& board, uint32_t firstLineBase)
      : IoLineSensor(board), d_(d), cam_(board.Cam()), lineBase_(firstLineBase) {}

  // The sensor's window w x h at x, y (stored as the window) with the
  // board's crop, then the frame memory of it.
  virtual void SetWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y, const SensorState& s) = 0;
  virtual HRESULT SetDdrFrame(uint32_t w, uint32_t h, const SensorState& s) = 0;

  virtual void AfterWidth(Board&, const SensorState&) {}

  static bool Binned(const SensorState& s) { return s.resolution == 1; }
  const Readout27& Readout(const SensorState& s) const { return Binned(s) ? d_.binned : d_.full; }

  // An exposure's clocks, shutter and frame lines at the precise rate.
  Board27Timing TimingOf(uint32_t time, const SensorState& s, bool traced) const {
    const uint32_t offset = Binned(s) ? d_.binned.offsetClocks[0] : d_.full.offsetClocks[s.highBitDepth];
    return Board27TimingOf(time, offset, line_, s.preciseRate, vmaxMin_, d_.frameMargin, traced);
  }

  // The shortest frame and the frame memory of the window, then the line at
  // `percent` of `base` to `lineRegister`.
  void ApplyLine(uint32_t base, uint32_t percent, uint16_t lineRegister, const SensorState& s) {
    vmaxMin_ = Binned(s) ? d_.binnedMinFrame : winH_ + d_.minFrameMargin;
    SetDdrFrame(winW_, winH_, s);
    lineBase_ = base;
    line_ = LineAtBandwidth(base, percent);
    cam_.bWriteReg(lineRegister, static_cast<uint16_t>(line_));
  }

  // The window's rows, w x h stored as the window: the sensor's latches and
  // its window (at full resolution w x h at x, y with its extra columns and
  // rows; binned its whole area at 0, two bytes each, low first), each
  // register byte as sensorRow(address, byte) makes it; then the board's
  // crop in `crop` (width in units of 4, rows, start unit and row).
  template <typename SensorRow>
  RowList<14> WindowRows(uint32_t w, uint32_t h, uint32_t x, uint32_t y, const SensorState& s, SensorRow&& sensorRow,
                         const uint16_t (&crop)[4]) {
    winW_ = w;
    winH_ = h;
    const bool binned = Binned(s);
    const uint16_t regs[4] = {d_.windowColumn, d_.windowRow, d_.windowWidth, d_.windowHeight};
    const uint32_t values[4] = {binned ? 0 : x, binned ? 0 : y, binned ? d_.areaWidth : w + d_.windowExtra[0],
                                binned ? d_.areaHeight : h + d_.windowExtra[1]};
    RowList<14> rows(sensorRow(d_.windowLatch[0], 1), sensorRow(d_.windowLatch[1], 1));
    for (size_t i = 0; i < 4; ++i)
      for (uint32_t b = 0; b < 2; ++b)
        rows.Add(sensorRow(static_cast<uint16_t>(regs[i] + b), static_cast<uint8_t>(values[i] >> (8 * b) & 0xFF)));
    const uint32_t left = binned ? (x + d_.binnedCropAdd[0]) / 4 : d_.fullCrop[0];
    const uint32_t top = binned ? y + d_.binnedCropAdd[1] : d_.fullCrop[1];
    rows.Add(RegRow{crop[0], static_cast<uint16_t>(w / 4)});
    rows.Add(RegRow{crop[1], static_cast<uint16_t>(h)});
    rows.Add(RegRow{crop[2], static_cast<uint16_t>(left)});
    rows.Add(RegRow{crop[3], static_cast<uint16_t>(top)});
    return rows;
  }

  // A sequencer entry's registers: the exposure's clocks, the shutter and
  // its 17th bit (the bit first where `topFirst`), the frame and line x
  // shutter, each pair high word first.
  struct SequencerEntryRegs {
    uint16_t clocksHigh, clocksLow, shutter, shutterTop, frameHigh, frameLow, shutterClocksHigh, shutterClocksLow;
    bool topFirst;
  };
  // Entry `index` exposed `time` us: its rows after the entry's index.
  RowList<9> SequencerEntry(uint32_t index, uint32_t time, const SequencerEntryRegs& regs, const SensorState& s) const {
    const Board27Timing t = TimingOf(time, s, false);
    const uint32_t shutterClocks = line_ * t.shutter;
    const RegRow shutter{regs.shutter, static_cast<uint16_t>(t.shutter & 0xFFFF)};
    const RegRow top{regs.shutterTop, static_cast<uint16_t>(t.shutter >> 16 & 1)};
    return RowList<9>(RegRow{ioboard::kSequencerIndex, static_cast<uint16_t>(index)},
                      RegRow{regs.clocksHigh, static_cast<uint16_t>(t.clocks >> 16)},
                      RegRow{regs.clocksLow, static_cast<uint16_t>(t.clocks & 0xFFFF)}, regs.topFirst ? top : shutter,
                      regs.topFirst ? shutter : top, RegRow{regs.frameHigh, static_cast<uint16_t>(t.frame >> 16)},
                      RegRow{regs.frameLow, static_cast<uint16_t>(t.frame & 0xFFFF)},
                      RegRow{regs.shutterClocksHigh, static_cast<uint16_t>(shutterClocks >> 16)},
                      RegRow{regs.shutterClocksLow, static_cast<uint16_t>(shutterClocks & 0xFFFF)});
  }

  // The black level into the sensor's 12 bits from `reg` on behind the
  // bridge: sixteen times the level at 8 bits, low byte then high as single
  // writes; the second's result.
  HRESULT WriteBridgedBlackLevel(uint16_t reg, uint16_t level, const SensorState& s) {
    const uint16_t v = s.highBitDepth ? level : static_cast<uint16_t>(level << 4);
    const RegRow low = Sen(reg, v & 0xFF), high = Sen(static_cast<uint16_t>(reg + 1), (v >> 8) & 0x0F);
    cam_.bWriteReg(low.reg, low.value);
    return cam_.bWriteReg(high.reg, high.value);
  }

  const Desc& d_;
  CSonyCmos& cam_;
  uint32_t line_ = d_.firstLine, lineBase_;
  uint32_t winW_ = d_.fullWidth, winH_ = d_.fullHeight;
  uint32_t vmaxMin_ = d_.fullHeight + d_.minFrameMargin;

 private:
  static constexpr TriggerFrameClock kFrameClock = {board27::kClockMHz, board27::kFrameClock10, board27::kLongestFrame};
};

}  // namespace vantrel
