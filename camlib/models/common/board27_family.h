// What the cameras of the 27 MHz I/O-line boards still standing on the
// family's transport (Board27Camera and Bridged3072Camera) share:
// Board27Base with the line, frame and window state, the frame-rate limits,
// the window's rectangle and the line at a bandwidth.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/hresult.h"
#include "base/trace.h"
#include "models/board/board27_board.h"
#include "models/boards/board27.h"
#include "models/boards/io_board.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_io_board.h"

namespace vantrel {

// The camera `CModel` of a board described by `Desc` (Board27Desc or
// Board27I2cDesc): CModel gives SetWindow(w, h, x, y) and SetDdrFrame(w, h).
template <class CModel, class Desc>
class Board27Base : public SonyIoBoard<CModel> {
 public:
  uint32_t GetMaxFrameRate() override {  // 51
    return TriggerFrameMaxRate(false, 0, vmaxMin_, line_, kFrameClock);
  }
  uint32_t GetMinFrameRate() override {  // 52
    return TriggerFrameMinRate(false, line_, lineBase_, kFrameClock);
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // 156: the rectangle (all zero: the whole frame); at full resolution the
  // sensor's columns count from the right edge.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, this->RowWidth(), this->RowHeight());
    if (r.right <= r.left || r.bottom <= r.top || r.left < 0 || r.top < 0) return E_INVALIDARG;
    const int32_t x = Binned() ? r.left : d_.fullWidth - r.right;
    Self().SetWindow(static_cast<uint32_t>(r.right - r.left), static_cast<uint32_t>(r.bottom - r.top),
                     static_cast<uint32_t>(std::max(x, 0)), static_cast<uint32_t>(r.top));
    this->SetBandwidth(this->Pl().bandwidth, true);
    return S_OK;
  }

 protected:
  Board27Base(const Desc& d, uint32_t firstLineBase, const CamModel* model, Implcfg* cfg, const char16_t* path)
      : SonyIoBoard<CModel>(d.sensor, model, cfg, path), d_(d), lineBase_(firstLineBase) {}

  bool Binned() { return this->Resolution() == 1; }
  const Readout27& Readout() { return Binned() ? d_.binned : d_.full; }

  // An exposure's clocks, shutter and frame lines at the precise rate.
  Board27Timing TimingOf(uint32_t time, bool traced) {
    const uint32_t offset = Binned() ? d_.binned.offsetClocks[0] : d_.full.offsetClocks[this->HighBitDepth()];
    return Board27TimingOf(time, offset, line_, this->Pl().preciseRate, vmaxMin_, d_.frameMargin, traced);
  }

  // The shortest frame and the frame memory of the window, then the line at
  // `percent` of `base` to `lineRegister`.
  void ApplyLine(uint32_t base, uint32_t percent, uint16_t lineRegister) {
    vmaxMin_ = Binned() ? d_.binnedMinFrame : winH_ + d_.minFrameMargin;
    Self().SetDdrFrame(winW_, winH_);
    lineBase_ = base;
    line_ = this->LineAtBandwidth(base, percent);
    this->bWriteReg(lineRegister, static_cast<uint16_t>(line_));
  }

  // The window's rows, w x h stored as the window: the sensor's latches and
  // its window (at full resolution w x h at x, y with its extra columns and
  // rows; binned its whole area at 0, two bytes each, low first), each
  // register byte as sensorRow(address, byte) makes it; then the board's
  // crop in `crop` (width in units of 4, rows, start unit and row).
  template <typename SensorRow>
  RowList<14> WindowRows(uint32_t w, uint32_t h, uint32_t x, uint32_t y, SensorRow&& sensorRow,
                         const uint16_t (&crop)[4]) {
    winW_ = w;
    winH_ = h;
    const bool binned = Binned();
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
  RowList<9> SequencerEntry(uint32_t index, uint32_t time, const SequencerEntryRegs& regs) {
    const Board27Timing t = TimingOf(time, false);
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

  // The black level into the sensor's 12 bits from `reg` on: sixteen times
  // the level at 8 bits, low byte then high as single writes; the second's
  // result.
  HRESULT WriteBlackLevel(uint16_t reg, uint16_t level) {
    const uint16_t v = this->HighBitDepth() ? level : static_cast<uint16_t>(level << 4);
    const RegRow low = Sen(reg, v & 0xFF), high = Sen(static_cast<uint16_t>(reg + 1), (v >> 8) & 0x0F);
    this->bWriteReg(low.reg, low.value);
    return this->bWriteReg(high.reg, high.value);
  }

  // The end of a start-up in trigger mode: the board into it, the stored
  // source, 5 ms, the memory flushed.
  void ArmTriggerAtStart() {
    if (!this->triggerMode) return;
    this->SetSensorTrigger(1);
    this->Io().SetTriggerSource(this->Io().triggerSource);
    host::SleepMs(5);
    this->DdrFlush();
  }

  const Desc& d_;
  uint32_t line_ = d_.firstLine, lineBase_;
  uint32_t winW_ = d_.fullWidth, winH_ = d_.fullHeight;
  uint32_t vmaxMin_ = d_.fullHeight + d_.minFrameMargin;

 private:
  static constexpr TriggerFrameClock kFrameClock = {board27::kClockMHz, board27::kFrameClock10, board27::kLongestFrame};
  CModel& Self() { return static_cast<CModel&>(*this); }
};

}  // namespace vantrel
