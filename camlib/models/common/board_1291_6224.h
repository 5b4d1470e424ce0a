// The 6224 x 4168 Sony sensor (sensor_6224.h) on the board of chip 0x1291
// (board_1291.h): what every camera of this pair sends alike — the
// readout's programme by mode, sample width and low noise with the
// board's readout number, the window (the sensor cuts it at full
// resolution, the board crops the binned columns), the low-noise switch,
// the conversion-gain switch, the sequencer's entries, the shortest frame
// and the line lengths of full bandwidth. The cameras add their exposure,
// start-up and trigger.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "models/common/board_1291.h"
#include "models/common/sensor_6224.h"

namespace vantrel {

namespace sensor6224 {

// The board's description for this sensor with the camera's region rule
// and open (nullptr: the board's): the first line and window, 72 MHz
// lines and I/O ticks, pairs of lines at the frame's end, the shortest
// frame of the whole sensor, the line lengths of full bandwidth (the
// camera's FullSpeedLine chooses by readout), the board's pacing, columns
// counted from the right edge.
constexpr Board1291Desc BoardDescOf(const RoiRule& roi, const BoardChipCheck* open) {
  return {{kBoardTarget, 128, 32, false, false, false, kInitialLine, kHeight, 1},
          kWidth,
          {kLineMHz, kFrameClock10, kLineMHz, 2, 1},
          kHeight + kFrameMargin,
          roi,
          {{{1200, 2500}, {906, 1200}}, {{14400, 28800}, {4712, 9424}}},
          {{500, 2000}, {6000, 24000}},
          true,
          open};
}

}  // namespace sensor6224

template <class CModel>
class Board1291Sensor6224 : public Board1291<CModel> {
  using Base = Board1291<CModel>;

 public:
  // Frames with the 68-byte trailer of 104.727 MHz ticks; I/O ticks of the
  // line clock.
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(sensor6224::kChipId, 104.727);
  static constexpr double kIoClockScale = sensor6224::kLineMHz;

  HRESULT SetCG(int32_t mode) override {  // 36
    return sensor6224::WriteConversionGain(*this, this->Pl(), mode != 0);
  }

  // Full resolution only: the readout program for the state, the board's
  // crop row, then the line length.
  HRESULT SetLowNoise(int32_t) override {  // 39
    if (this->Resolution() != 0) return S_OK;
    SendFullRows();
    this->bWriteReg(board1291::reg::kCropTop, CropTop());
    this->Bandwidth(this->Pl().bandwidth, true, false);
    return S_OK;
  }

  // Entry `index`: its exposure in I/O ticks (48 bits), shutter and frame
  // at the precise rate (neither the shortest frame nor even) by the live
  // exposure's scheme, the shutter in line clocks.
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override {  // 70
    const uint32_t frame = board1291::RateFrame(sensor6224::kFrameClock10, this->line_, this->Pl().preciseRate.load());
    return SendBulkRows(*this, sensor6224::SequencerExposureRows(index, time, this->line_, frame, !SingleLines()));
  }

  // An entry's gain: the range, the code one above the live gain's.
  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    return SendBulkRows(*this, sensor6224::SequencerGainRows(index, GainCodeOf(gain)));
  }

  // The frame memory first; binned the sensor reads the window's rows and
  // the board crops the columns, at full resolution the sensor cuts both.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    this->SetDdrFrame(w, h);
    this->StoreWindow(w, h, x, y);
    const uint8_t res = this->Resolution();
    const uint16_t left = static_cast<uint16_t>(res == 0 ? 5 : sensor6224::BinnedCropX(res, x));
    const uint16_t top = res == 0 ? CropTop() : sensor6224::kBinnedCropRow;
    namespace reg = board1291::reg;
    const auto rows = sensor6224::WindowRows(
        res, w, h, x, y, {{reg::kCropWidth, reg::kCropHeight, reg::kCropLeft, reg::kCropTop}, left, top});
    SendBulkRows(*this, rows);
    return S_OK;
  }

 protected:
  using Base::Base;

  // The readout index on the board, the readout's program, its window.
  void WriteModeTable() override {
    const uint8_t res = this->Resolution();
    this->bWriteReg(board1291::reg::kReadout, res == 1 ? 2 : res == 2 ? 3 : this->HighBitDepth() ? 0 : 1);
    if (res == 1) {
      SendBulkRows(*this, sensor6224::kBinned2Rows);
    } else if (res == 2) {
      RowList<std::size(sensor6224::kBinned3Rows) + 1> rows(RegRow{kBinned3Lead, 2});
      for (const RegRow& r : sensor6224::kBinned3Rows) rows.Add(r);
      SendBulkRows(*this, rows);
    } else {
      SendFullRows();
    }
    SetWindow(static_cast<uint16_t>(this->FullWidth()), static_cast<uint16_t>(this->FullHeight()), 0, 0);
  }

  uint32_t MinFrameLines() override { return this->winH_ + sensor6224::kFrameMargin; }

  // None below unity: the code would wrap.
  uint16_t GainCodeOf(uint16_t gain) override { return sensor6224::GainCode(std::max<uint16_t>(gain, 100)); }

  // The full readout at high bit depth on a fast link takes a longer line
  // with low noise.
  uint32_t FullSpeedLine(bool slow, bool high) override {
    const uint8_t res = std::min<uint8_t>(this->Resolution(), 2);
    if (res == 0 && !slow && high) return LowNoise() ? 5000 : 2500;
    return sensor6224::kLineBase[res][slow ? 0 : 1][high ? 1 : 0];
  }

  bool LowNoise() { return this->Pl().GetLowNoise(); }
  // The shutter in single lines binned 2 and, with low noise, at full
  // resolution; in pairs otherwise.
  bool SingleLines() { return this->Resolution() == 1 || (this->Resolution() == 0 && LowNoise()); }

  void SendFullRows() {
    using sensor6224::kLowNoiseFullRows;
    const bool high = this->HighBitDepth(), quiet = LowNoise();
    if (high)
      quiet ? SendBulkRows(*this, kLowNoiseFullRows<true, true>) : SendBulkRows(*this, kLowNoiseFullRows<true, false>);
    else
      quiet ? SendBulkRows(*this, kLowNoiseFullRows<false, true>)
            : SendBulkRows(*this, kLowNoiseFullRows<false, false>);
  }

 private:
  // The register a 3 x 3 program starts with.
  static constexpr uint16_t kBinned3Lead = sonyboard::kReadoutMode;
  // The board's crop row of the full readout, with and without low noise.
  uint16_t CropTop() { return LowNoise() ? 43 : 45; }
};

}  // namespace vantrel
