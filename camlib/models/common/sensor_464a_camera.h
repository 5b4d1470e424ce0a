// What the sensor of the 0x464A boards (board_464a.cpp,
// board_464a_gated.cpp) does alike on either board, on the generic
// camera's I/O-line board, around the sensor's writes (sensor_464a.h): the
// gain, the sample width, the conversion gain, the frame-rate limits, the
// window with the board's crop, the bandwidth's line length, the start-up,
// the stop and the trigger switch of sensor and board. A board's sensor
// adds its registers, its frame layout (memory or packets), its exposure
// records and its own steps.
#pragma once

#include <cstdint>

#include "models/board/sony_io_board.h"
#include "models/common/board_464a_desc.h"
#include "models/common/cg_3019.h"
#include "models/common/sensor_464a.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/io_sensor_rows.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel {

// A board's registers beyond the sensor's: the start-up's clear and the
// gate (sensor464a::BoardRegs), the line length, the crop (width / 4,
// height and the description's two fixed values).
struct Board464aRegs {
  sensor464a::BoardRegs start;
  uint16_t line;
  uint16_t crop[4];
};

// A base of sensors of their own: the window with the board's crop and the
// trigger switch of sensor and board together are no named rule; each board's
// sensor adds its frame layout, exposure records and steps.
class Sensor464aIoSensor : public IoLineSensor {
 public:
  bool WriteGain(Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    *hr = sensor464a::WriteGain(cam_, gain);
    return true;
  }

  // The sample width of the current pixel format to the board and, with the
  // sensor stopped, to the sensor; then the line and frame again.
  bool SwitchDepth(Board&, const SensorState& s) override {
    sensor464a::WriteSampleWidth(cam_, s.highBitDepth);
    Line(s.bandwidth, true, s);
    return true;
  }

  bool WriteConversionGain(Board&, int32_t mode, const SensorState&, HRESULT* hr) override {
    *hr = SetCG3019(cam_, mode);
    return true;
  }

  bool MaxFrameRate(const SensorState&, uint32_t* rate) override {
    *rate = sensor464a::MaxFrameRate(minFrame_, line_);
    return true;
  }
  bool MinFrameRate(const SensorState&, uint32_t* rate) override {
    *rate = sensor464a::MinFrameRate(baseLine_);
    return true;
  }

  bool Bandwidth(Board&, uint32_t percent, bool apply, const SensorState& s, HRESULT* hr) override {
    *hr = Line(percent, apply, s);
    return true;
  }

  // 156: the rectangle (all zero: the whole frame), its columns counted
  // from the sensor's other edge; then the line and frame again.
  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(d_.fullWidth - r.right), static_cast<uint16_t>(r.top), s);
    *hr = Line(s.bandwidth, true, s);
    return true;
  }

  // The sensor stopped while the board's gate changes, then the board's
  // trigger mode; the first failure ends it.
  HRESULT SetTrigger(Board&, uint8_t on) override { return sensor464a::SwitchTrigger(cam_, regs_.start, on); }

  HRESULT Stop(Board&) override {
    sensor464a::Standby(cam_, regs_.start);
    return S_OK;
  }

 protected:
  Sensor464aIoSensor(const Board464aDesc& d, const Board464aRegs& regs, SonyIoLineBoard& board)
      : IoLineSensor(board),
        cam_(board.Cam()),
        d_(d),
        regs_(regs),
        line_(d.firstLine),
        width_(d.fullWidth),
        height_(d.fullHeight),
        minFrame_(d.firstMinFrame),
        baseLine_(d.firstLine) {}

  // The frames of the current window laid out on the board (its frame
  // memory or its packets); the last write's result.
  virtual HRESULT LayFrames(const SensorState& s) = 0;
  // The board's word written beside the line length, where it has one.
  virtual void WriteLinePace(int /*link*/, int /*wide*/) {}

  sensor464a::Exposure Timing(uint32_t time, const SensorState& s) {
    return sensor464a::ExposureOf(time, line_, s.preciseRate, minFrame_);
  }

  CSonyCmos& cam_;
  const Board464aDesc& d_;
  const Board464aRegs& regs_;
  uint32_t line_;
  uint32_t width_, height_;
  uint32_t minFrame_;
  uint32_t baseLine_;

 private:
  // The start-up with the whole window, then in a trigger mode the sensor
  // armed with the stored source.
  HRESULT StartUp(const SensorState& s) override {
    const HRESULT hr = sensor464a::StartSensor(cam_, d_, regs_.start, s.highBitDepth, [&] {
      SetWindow(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
    });
    if (hr < 0) return hr;
    ArmStoredTrigger(s);
    return S_OK;
  }

  // The shortest frame of the window, its frames laid out, the line at
  // `percent` of the link's and sample width's full-bandwidth line, the
  // board's word beside it; with `apply` the precise rate applied again
  // within the new limits.
  HRESULT Line(uint32_t percent, bool apply, const SensorState& s) {
    const int link = b_.Link() ? 0 : 1, wide = s.highBitDepth ? 1 : 0;
    minFrame_ = height_ + d_.frameMargin;
    LayFrames(s);
    baseLine_ = d_.baseLine[link][wide];
    line_ = LineAtBandwidth(baseLine_, percent);
    cam_.bWriteReg(regs_.line, static_cast<uint16_t>(line_));
    WriteLinePace(link, wide);
    if (apply) b_.Camera().ApplyPreciseRate();
    return S_OK;
  }

  // The window w x h at column x (from the sensor's other edge), row y: the
  // sensor's registers, the board's crop, the frames laid out; nothing
  // reported.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) {
    width_ = w;
    height_ = h;
    sensor464a::WriteWindow(cam_, d_, w, h, x, y);
    cam_.bWriteReg(regs_.crop[0], w >> 2);
    cam_.bWriteReg(regs_.crop[1], h);
    cam_.bWriteReg(regs_.crop[2], d_.boardWindow[0]);
    cam_.bWriteReg(regs_.crop[3], d_.boardWindow[1]);
    LayFrames(s);
  }
};

}  // namespace vantrel
