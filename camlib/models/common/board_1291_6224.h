// The 6224 x 4168 Sony sensor (sensor_6224.h) on the board of chip 0x1291
// (board_1291.h): what every camera of this pair sends alike — the
// readout's programme by mode, sample width and low noise with the
// board's readout number, the window (the sensor cuts it at full
// resolution, the board crops the binned columns), the low-noise switch,
// the conversion-gain switch, the sequencer's entries, the shortest frame
// and the line lengths of full bandwidth, on the generic USB camera. The
// cameras add their exposure, start-up and trigger.
#pragma once

// The board's and the sensor's interfaces first: the bulk records' Board()
// would hide the class's name from them.
#include "models/common/board_1291_sensor.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "host/clock.h"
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

// The sensor on this board. A camera adds its exposure, start-up and, where
// it differs, its sample-width switch and still switch.
class Board1291Sensor6224 : public Board1291Sensor {
 public:
  // Three modes by resolution.
  uint32_t Modes() const override { return 3; }

  // The conversion gain's range with the pipeline's gain.
  bool WriteConversionGain(class Board& board, int32_t mode, const SensorState&, HRESULT* hr) override {
    const uint16_t gain = Timed(board).Camera().PipelineGainOr(100);
    const RegRow row = sensor6224::CgRow(std::max<uint16_t>(gain, 100), mode != 0);
    *hr = Timed(board).Write(row.reg, row.value);
    return true;
  }

  // The code in both halves, its range with the conversion gain and its
  // readout setting, one list.
  bool WriteGain(class Board& board, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    *hr = SendBulkRows(Timed(board).Usb(), sensor6224::GainRows(GainCodeOf(gain, s), s.conversionGain != 0));
    return true;
  }

  // At full resolution the program for the new width first; then the
  // board's flag, the frame memory, the camera's steps and the line.
  bool SwitchDepth(class Board& board, const SensorState& s) override {
    if (s.resolution == 0) WriteMode(board, s);
    Timed(board).Write(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
    SetDdrFrame(board, winW_, winH_, s);
    AfterDepth(board, s);
    Retime(board, s.bandwidth, true, false, s);
    return true;
  }

  // Full resolution only: the readout program for the state, the board's
  // crop row, then the line length.
  bool WriteLowNoise(class Board& board, int32_t, const SensorState& s, HRESULT* hr) override {
    *hr = S_OK;
    if (s.resolution != 0) return true;
    SendFullRows(board, s);
    Timed(board).Write(board1291::reg::kCropTop, CropTop(board));
    Retime(board, s.bandwidth, true, false, s);
    return true;
  }

  // Entry `index`: its exposure in I/O ticks (48 bits), shutter and frame
  // at the precise rate (neither the shortest frame nor even) by the live
  // exposure's scheme, the shutter in line clocks.
  bool SequencerExpoTime(class Board& board, uint32_t index, uint32_t micros, const SensorState& s,
                         HRESULT* hr) override {
    const uint32_t frame = board1291::RateFrame(sensor6224::kFrameClock10, line_, s.preciseRate);
    *hr = SendBulkRows(Timed(board).Usb(),
                       sensor6224::SequencerExposureRows(index, micros, line_, frame, !SingleLines(board, s)));
    return true;
  }

  // An entry's gain: the range, the code one above the live gain's.
  bool SequencerGain(class Board& board, uint32_t index, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    *hr = SendBulkRows(Timed(board).Usb(), sensor6224::SequencerGainRows(index, GainCodeOf(gain, s)));
    return true;
  }

  // The stream gate closed, the sensor in standby.
  HRESULT Stop(class Board& board) override {
    Timed(board).Write(boardio::kFrameCounter, 0);
    return Timed(board).Write(board1291::reg::kSensorPage0, board1291::kSensorHalt);
  }

 protected:
  using Board1291Sensor::Board1291Sensor;

  // What a camera does between the frame memory and the line of a
  // sample-width switch.
  virtual void AfterDepth(class Board&, const SensorState&) {}

  // The frame memory first; binned the sensor reads the window's rows and
  // the board crops the columns, at full resolution the sensor cuts both.
  void SetWindow(class Board& board, uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) override {
    SetDdrFrame(board, w, h, s);
    winW_ = w;
    winH_ = h;
    const auto res = static_cast<uint8_t>(s.resolution);
    const uint16_t left = static_cast<uint16_t>(res == 0 ? 5 : sensor6224::BinnedCropX(res, x));
    const uint16_t top = res == 0 ? CropTop(board) : sensor6224::kBinnedCropRow;
    namespace reg = board1291::reg;
    const auto rows = sensor6224::WindowRows(
        res, w, h, x, y, {{reg::kCropWidth, reg::kCropHeight, reg::kCropLeft, reg::kCropTop}, left, top});
    SendBulkRows(Timed(board).Usb(), rows);
  }

  // The readout index on the board, the readout's program, its window.
  void WriteMode(class Board& board, const SensorState& s) override {
    const auto res = static_cast<uint8_t>(s.resolution);
    CSonyCmos& usb = Timed(board).Usb();
    Timed(board).Write(board1291::reg::kReadout, res == 1 ? 2 : res == 2 ? 3 : s.highBitDepth ? 0 : 1);
    if (res == 1) {
      SendBulkRows(usb, sensor6224::kBinned2Rows);
    } else if (res == 2) {
      RowList<std::size(sensor6224::kBinned3Rows) + 1> rows(RegRow{kBinned3Lead, 2});
      for (const RegRow& r : sensor6224::kBinned3Rows) rows.Add(r);
      SendBulkRows(usb, rows);
    } else {
      SendFullRows(board, s);
    }
    SetWindow(board, static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
  }

  uint32_t MinFrameLines(const SensorState&) override { return winH_ + sensor6224::kFrameMargin; }

  // None below unity: the code would wrap.
  uint16_t GainCodeOf(uint16_t gain, const SensorState&) override {
    return sensor6224::GainCode(std::max<uint16_t>(gain, 100));
  }

  // The full readout at high bit depth on a fast link takes a longer line
  // with low noise.
  uint32_t FullSpeedLine(class Board& board, bool slow, bool high, const SensorState& s) override {
    const auto res = static_cast<uint8_t>(ModeIndex(s));
    if (res == 0 && !slow && high) return LowNoise(board) ? 5000 : 2500;
    return sensor6224::kLineBase[res][slow ? 0 : 1][high ? 1 : 0];
  }

  static bool LowNoise(class Board& board) { return Timed(board).Camera().LowNoise(); }
  // The shutter in single lines binned 2 and, with low noise, at full
  // resolution; in pairs otherwise.
  static bool SingleLines(class Board& board, const SensorState& s) {
    return s.resolution == 1 || (s.resolution == 0 && LowNoise(board));
  }

  static void SendFullRows(class Board& board, const SensorState& s) {
    using sensor6224::kLowNoiseFullRows;
    CSonyCmos& usb = Timed(board).Usb();
    const bool high = s.highBitDepth, quiet = LowNoise(board);
    if (high)
      quiet ? SendBulkRows(usb, kLowNoiseFullRows<true, true>) : SendBulkRows(usb, kLowNoiseFullRows<true, false>);
    else
      quiet ? SendBulkRows(usb, kLowNoiseFullRows<false, true>) : SendBulkRows(usb, kLowNoiseFullRows<false, false>);
  }

  // The sensor's start rows after 100 ms, the sample width (either failure
  // ends it), then the readout program and its window, 10 ms.
  HRESULT StartWithRows(class Board& board, const SensorState& s) {
    host::SleepMs(100);
    HRESULT hr = SendBulkRows(Timed(board).Usb(), sensor6224::kStartRows);
    if (hr < 0 || (hr = Timed(board).Write(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0)) < 0) return hr;
    WriteMode(board, s);
    host::SleepMs(10);
    return S_OK;
  }

 private:
  // The register a 3 x 3 program starts with.
  static constexpr uint16_t kBinned3Lead = sonyboard::kReadoutMode;
  // The board's crop row of the full readout, with and without low noise.
  static uint16_t CropTop(class Board& board) { return LowNoise(board) ? 43 : 45; }
};

// The frames with the 68-byte trailer of 104.727 MHz ticks; I/O ticks of
// the line clock.
inline constexpr double kBoard6224TickMHz = 104.727;

}  // namespace vantrel
