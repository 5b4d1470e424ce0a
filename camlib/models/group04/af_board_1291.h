// The auto-focus cameras of the board of chip 0x1291 whose I/O unit counts
// 50 ticks a microsecond beside the sensor's 72 MHz line clock
// (ATR3CMOS25940KMA, ATR3CMOS61040KMA): the exposure sends the sensor's
// shutter with the frame on the board and the shutter's, readout's and
// trigger frame's clocks on the I/O unit; the trigger gate, the software
// pulse, the sequencer, the gain code's rows, the black levels, the mode
// programs and the cooling are the same on both. What their sensors differ
// in is AfSensorDesc (af_board_1291_desc.h); where a camera's formula
// differs (its frame length, its line length, its window, its start) it
// says so in its own class.
#pragma once

#include <algorithm>
#include <cstdint>

#include <vector>

#include "base/hresult.h"
#include "models/common/board_1291.h"
#include "models/common/sensor_6224.h"
#include "models/group04/af_board_1291_desc.h"
#include "models/sonycmos/board_cooling.h"
#include "usb/board_registers.h"

namespace vantrel {

template <class CModel>
class AfBoard1291 : public Board1291<CModel> {
  using Base = Board1291<CModel>;

 public:
  // Chip 0x1291; every frame ends in the short focus trailer, its ticks at
  // 180 MHz.
  static constexpr UsbModelConsts kUsb = [] {
    UsbModelConsts c = SonyBulkConsts(afboard::kChipId, afboard::kTickMHz);
    c.shortFocusTrailer = true;
    return c;
  }();
  static constexpr double kIoClockScale = afboard::kIoMHz;

  // The frame the camera's timing asks for, the shutter in single lines
  // (binned 2 and in low noise) or in pairs; an exposure past the frame
  // stretches it. Then the camera's step before the list (its long
  // exposure) and the list.
  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const uint32_t line = this->line_ ? this->line_ : 1;
    const uint64_t clocks = static_cast<uint64_t>(double(micros) * afboard::kIoMHz);
    const uint32_t lines = LinesOf(micros, line);
    uint32_t frame = FrameFor(line);
    const bool single = SingleLines();
    const uint32_t step = single ? 1 : 2;
    const uint32_t u = std::max(lines, step);
    uint32_t d = 1, s = 1;
    if (u < frame - step) {
      d = frame - u;
      s = single ? d : d / 2;
      if (af_.delayAtFullOnly && this->Resolution() != 0) d = 1;
    } else {
      frame = u + step;
    }
    const HRESULT hr = BeforeExposure(micros);
    if (hr < 0) return hr;
    const uint32_t lineTicks = line * 50u / 72u;
    const uint32_t shutterTicks = d * line * 50u / 72u;
    const uint64_t readout = uint64_t{this->winH_} * lineTicks;
    const uint32_t less30ms = frame - afboard::k30msClocks / line;
    BulkList list(kBoardTarget);
    list.Bridge(af_.shutter, s & 0xFF).Bridge(af_.shutter + 1, (s >> 8) & 0x7F);
    list.B(board1291::reg::kFrameLengthHigh, frame >> 16).B(board1291::reg::kFrameLengthLow, frame & 0xFFFF);
    list.B(afboard::kFrameLess30msHigh, less30ms >> 16).B(afboard::kFrameLess30msLow, less30ms & 0xFFFF);
    list.B(afboard::kExposureTicksTop, (clocks >> 32) & 0xFFFF)
        .B(afboard::kExposureTicksHigh, Hi(clocks))
        .B(afboard::kExposureTicksLow, Lo(clocks));
    list.B(afboard::kShutterHigh, shutterTicks >> 16).B(afboard::kShutterLow, shutterTicks & 0xFFFF);
    list.B(afboard::kReadoutTicksTop, (readout >> 32) & 0xFFFF).B(afboard::kReadoutTicksHigh, Hi(readout));
    list.B(afboard::kReadoutTicksLow, Lo(readout));
    list.B(afboard::kLinesHigh, Hi(uint64_t{u} + 1)).B(afboard::kLinesLow, Lo(uint64_t{u} + 1));
    const bool at2 = this->Resolution() == 2 && af_.frameLinesAt2;
    list.B(afboard::kFrameLines, at2 ? af_.frameLinesAt2 : this->winH_ + af_.frameMargin);
    return SendBulk(*this, list);
  }

  // The gain code on both pairs, its range (with the conversion gain where
  // the range carries it) and its readout setting.
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t code = sensor6224::GainCode(gain);
    const bool hcg = af_.rangeCarriesCg && this->ConversionGainMode() != 0;
    const RowList<6> rows(Sen(af_.gain, code & 0xFF), Sen(af_.gain + 1, (code >> 8) & 0x0F),
                          Sen(af_.gainB, code & 0xFF), Sen(af_.gainB + 1, (code >> 8) & 0x0F),
                          Sen(af_.range, sensor6224::RangeOf(code, hcg)),
                          Sen(af_.readout, sensor6224::ReadoutOf(code)));
    return SendBulkRows(*this, rows);
  }

  // Video: the camera's long exposure left, the frame gate open behind a
  // flush, the trigger, mixing and sequencer off, exposure and gain again.
  // Trigger modes: the gate shut behind a flush, the trigger on, then the
  // source or the mixing.
  void SetTriggerMode() override {  // 22
    this->Pause(true);
    host::SleepMs(10);
    if (this->triggerMode == 0) {
      LeaveLongExposure();
      if (this->DdrFlush() >= 0 && this->bWriteReg(boardio::kFrameCounter, 0xFFFF) >= 0)
        this->bWriteReg(ioboard::kSensorTrigger, 0);
      this->bWriteReg(afboard::kMixed, 0);
      this->bWriteReg(afboard::kSequencer, 0);
      this->Pl().CallExpoProcBoth();
    } else {
      if (this->bWriteReg(boardio::kFrameCounter, 0) >= 0 && this->DdrFlush() >= 0)
        this->bWriteReg(ioboard::kSensorTrigger, 1);
      if (this->triggerMode == 1)
        this->Io().SetTriggerSource(SoftwareModeSource());
      else
        this->bWriteReg(afboard::kMixed, Mixed() ? 1 : 0);
    }
    this->DdrFlush();
    this->Pause(false);
    host::SleepMs(10);
  }

  // 0 re-arms the gate and the trigger with flushes between, 0xFFFF cancels
  // the trigger with the gate open, any other count is a burst released by
  // a software pulse where software triggers are taken.
  HRESULT Trigger(uint16_t count) override {  // 23
    if (count == 0) {
      FirstFailure first(this->Pause(true));
      host::SleepMs(10);
      first.Keep(this->DdrFlush());
      first.Keep(this->bWriteReg(boardio::kFrameCounter, 0xFFFF));
      first.Keep(this->bWriteReg(ioboard::kSensorTrigger, 0));
      host::SleepMs(1);
      first.Keep(this->bWriteReg(boardio::kFrameCounter, 0));
      first.Keep(this->DdrFlush());
      first.Keep(this->bWriteReg(ioboard::kSensorTrigger, 1));
      host::SleepMs(1);
      first.Keep(this->DdrFlush());
      first.Keep(this->Pause(false));
      host::SleepMs(10);
      return first.Result();
    }
    HRESULT hr;
    if (count == 0xFFFF) {
      if ((hr = this->DdrFlush()) < 0 || (hr = this->bWriteReg(boardio::kFrameCounter, 0xFFFF)) < 0) return hr;
      hr = this->bWriteReg(ioboard::kSensorTrigger, 0);
      return hr < 0 ? hr : S_OK;
    }
    if ((hr = Burst(count)) < 0) return hr;
    if (this->Io().triggerSource == afboard::kSoftwareSource || Mixed()) {
      if ((hr = SoftwarePulse()) < 0) return hr;
    }
    return S_OK;
  }

  HRESULT SetHeat(uint16_t level) override { return cooling_.SetHeat(*this, level, af_.heatLevels); }  // 32
  HRESULT SetTEC(int32_t on) override { return cooling_.SetTec(*this, on != 0); }                      // 33
  HRESULT SetTECTarget(int32_t target) override { return cooling_.SetTecTarget(*this, target); }       // 34
  HRESULT SetFan(int32_t level) override { return cooling_.SetFan(*this, level, af_.fanOffPauseMs); }  // 35

  // The sensor's black levels (two pairs): the level in two bytes at high
  // bit depth, else 0x80 and its low byte.
  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    const bool high = this->HighBitDepth();
    const uint8_t first = high ? level & 0xFF : 0x80, second = high ? (level >> 8) & 0xFF : level & 0xFF;
    const uint16_t a = af_.blackLevel, b = static_cast<uint16_t>(af_.blackLevel + 2);
    const RowList<4> rows(Sen(a, first), Sen(a + 1, second), Sen(b, first), Sen(b + 1, second));
    return SendBulkRows(*this, rows);
  }

  HRESULT GetTemperature(int16_t* tenths) override { return cooling_.Temperature(*this, tenths); }  // 38

  // On: frames as they come; off: as many as the frame memory holds.
  HRESULT SetRealtime(bool on) override { return SonyBulkBoardBase::SetRealtime(on); }  // 50

  // Entry `index`: its exposure in I/O ticks, the shutter and frame of the
  // shortest frame in single lines or pairs, the shutter's start in line
  // clocks.
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t micros) override {  // 70
    namespace reg = board1291::reg;
    const uint32_t line = this->line_ ? this->line_ : 1;
    const uint64_t clocks = static_cast<uint64_t>(double(micros) * afboard::kIoMHz);
    const uint32_t lines = LinesOf(micros, line), h = this->winH_;
    uint32_t frame = h + sensor6224::kFrameMargin, u, m;
    if (SingleLines()) {
      u = std::max(lines, 1u);
      if (u < h + 55) {
        m = frame - u;
      } else {
        m = 1, frame = u + 1;
      }
    } else {
      u = std::max(lines, 2u);
      if (u < h + 54) {
        m = (frame - u) / 2;
      } else {
        m = 1, frame = u + 2;
      }
    }
    const uint32_t start = line * m;
    BulkList list(kBoardTarget);
    list.B(ioboard::kSequencerIndex, index).B(reg::kSequencerTime[0], (clocks >> 32) & 0xFFFF);
    list.B(reg::kSequencerTime[1], Hi(clocks)).B(reg::kSequencerTime[2], Lo(clocks));
    list.B(afboard::kSequencerM, m).B(reg::kSequencerFrameHigh, frame >> 16).B(reg::kSequencerFrameLow, frame & 0xFFFF);
    list.B(afboard::kSequencerStartHigh, start >> 16).B(afboard::kSequencerStartLow, start & 0xFFFF);
    return SendBulk(*this, list);
  }

  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    const uint16_t code = sensor6224::GainCode(gain);
    BulkList list(kBoardTarget);
    list.B(ioboard::kSequencerIndex, index).B(board1291::reg::kSequencerRange, sensor6224::SequencerRangeOf(code));
    list.B(board1291::reg::kSequencerCode, code + 1u);
    return SendBulk(*this, list);
  }

  // ICam 194: the start rows after the sensor's pause (either failure ends
  // it), the sample width, the readout, 10 ms.
  HRESULT SensorInit(uint32_t) override {
    if (af_.startSleepMs) host::SleepMs(af_.startSleepMs);
    HRESULT hr = SendBulkRows(*this, af_.startRows.rows, af_.startRows.count);
    if (hr < 0 || (hr = this->bWriteReg(ioboard::kHighBitDepth, this->HighBitDepth() ? 1 : 0)) < 0) return hr;
    WriteModeTable();
    host::SleepMs(10);
    return S_OK;
  }

  // ICam 195: no more frames, the sensor in standby.
  HRESULT Standby() override { return this->StopInStandby(Sen(sensor6224::kStandby, 0x01)); }

 protected:
  AfBoard1291(const AfSensorDesc& af, const Board1291Desc& board, const CamModel* model, Implcfg* cfg,
              const char16_t* path)
      : Base(board, model, cfg, path),
        af_(af),
        cooling_(af.pacedCooler ? BoardCooling::Writes::kPaced : BoardCooling::Writes::kSingle) {
    this->winH_ = 0;
  }

  // The readout index, its program (codes not looked at), its whole window.
  void WriteModeTable() override {
    const uint8_t res = this->Resolution();
    this->bWriteReg(board1291::reg::kReadout, res);
    if (res == 1) {
      SendBulkRows(*this, af_.binned2.rows, af_.binned2.count);
    } else if (res == 2 && af_.binned3Lead) {
      std::vector<RegRow> rows{RegRow{af_.binned3Lead, 2}};
      rows.insert(rows.end(), af_.binned3.rows, af_.binned3.rows + af_.binned3.count);
      SendBulkRows(*this, rows.data(), static_cast<uint16_t>(rows.size()));
    } else if (res == 2) {
      SendBulkRows(*this, af_.binned3.rows, af_.binned3.count);
    } else {
      this->bWriteReg(afboard::kFullReadoutMode, this->HighBitDepth() ? 3 : 1);
      SendFullRows();
    }
    this->SetWindow(static_cast<uint16_t>(this->FullWidth()), static_cast<uint16_t>(this->FullHeight()), 0, 0);
  }

  uint32_t MinFrameLines() override { return this->winH_ + af_.frameMargin; }

  // The frame of an exposure at `line` clocks a line.
  virtual uint32_t FrameFor(uint32_t line) = 0;
  // What the camera does before an exposure's list (a failure ends it).
  virtual HRESULT BeforeExposure(uint32_t) { return S_OK; }
  // What the camera leaves as it goes back to video.
  virtual void LeaveLongExposure() {}
  // The source the software trigger mode takes.
  virtual uint8_t SoftwareModeSource() { return afboard::kSoftwareSource; }
  // A burst of `count` frames stored and written.
  virtual HRESULT Burst(uint16_t count) = 0;

  // The frame memory of the window, then the line length of speed `level`
  // from the camera's table [level 0, 1, 2 on][fast link][index][high bit
  // depth], the full readout's at high bit depth on a fast link from
  // `fullHigh` [level][low noise].
  uint32_t SpeedLine(uint16_t level, const uint32_t (&table)[3][2][3][2], const uint32_t (&fullHigh)[3][2]) {
    SetDdrFrame(static_cast<uint16_t>(this->winW_), static_cast<uint16_t>(this->winH_));
    const unsigned l = std::min<unsigned>(level, 2), fast = this->FastLink() ? 1 : 0,
                   res = std::min<uint8_t>(this->Resolution(), 2);
    const bool high = this->HighBitDepth();
    return fast && res == 0 && high ? fullHigh[l][LowNoise() ? 1 : 0] : table[l][fast][res][high ? 1 : 0];
  }

  // The frame memory for a w x h window (slot count kept).
  HRESULT SetDdrFrame(uint16_t w, uint16_t h) {
    return board1291::WriteDdrFrame(*this, w, h, this->HighBitDepth(), this->Pl().realtime != 0, &this->slots_,
                                    af_.ddrOneList);
  }

  bool LowNoise() { return this->Pl().GetLowNoise(); }
  bool Mixed() const { return this->triggerMode == 2 && this->triggerParam != 0; }
  bool SingleLines() { return this->Resolution() == 1 || (this->Resolution() == 0 && LowNoise()); }

  // Lines of `micros` at `line` clocks of 72 MHz, rounded; none from 2^32.
  static uint32_t LinesOf(uint32_t micros, uint32_t line) {
    const uint64_t lines = (uint64_t{micros} * 72 + line / 2) / line;
    return lines > 0xFFFFFFFFu ? 0 : static_cast<uint32_t>(lines);
  }
  static constexpr uint16_t Hi(uint64_t v) { return static_cast<uint16_t>((v >> 16) & 0xFFFF); }
  static constexpr uint16_t Lo(uint64_t v) { return static_cast<uint16_t>(v & 0xFFFF); }

  HRESULT SoftwarePulse() {
    BulkList list(kBoardTarget);
    list.B(afboard::kPulse, 0).B(afboard::kPulse, 1).B(afboard::kPulse, 0);
    return SendBulk(*this, list);
  }

  // The full readout's program of the sample width and low noise.
  void SendFullRows() {
    const RowTable& t = af_.full[this->HighBitDepth() ? 1 : 0][LowNoise() ? 1 : 0];
    SendBulkRows(*this, t.rows, t.count);
  }

  const AfSensorDesc& af_;
  BoardCooling cooling_;
};

}  // namespace vantrel
