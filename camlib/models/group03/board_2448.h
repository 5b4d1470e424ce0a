// The colour 2448 x 2048 Sony sensor (chip 0x304A) on its I/O-line boards
// (board/board_2448_board.h): every sensor register is reached through the
// board's bridge inside bulk records, between the sensor's hold register
// 0x0208 = 1 and 0x0208 = 0. The sensor runs its lines on 74.25 MHz, the
// board's I/O part counts 50 ticks a microsecond and times each exposure,
// its trigger frame and loop period and the strobe, whose delays follow
// each exposure (counted against 74.0371 MHz). The line length follows the
// bandwidth and the pixel format; the frame length follows the precise
// frame rate. Sensor2448 is the fourth board's sensor; the fifth board's
// (board_10030.h) says where it differs through the hooks below. A sensor
// of its own above the shared cameras: it keeps the strobe delays with the
// service of common/strobe_delays.h, and no named rule holds its frame
// stretched past a long exposure with the trigger frame's period beside it.
#pragma once

#include <cstdint>

#include "models/board/board_2448_board.h"
#include "models/common/strobe_delays.h"
#include "models/common/usb_camera.h"
#include "models/sensor/sensor.h"

// After the camera's, the board's and the sensor's interfaces: the records'
// maker Board() these bring hides the board's class from here on (AnyBoard
// names it).
#include "models/group03/board_2448_desc.h"
#include "models/sonycmos/sony_bulk.h"

namespace vantrel {

// The 0x304A sensor of the 2448 boards: its line by bandwidth and pixel
// format, its frame by the precise rate, its exposure with the board's
// strobe and I/O timing, its window mirrored at full readout, its start-up
// with the software-fired frame of trigger mode. A sensor of its own: every
// row goes inside the board's bulk records between the bridge's hold, and
// its exposure writes the board's tick timing and strobe delays with the
// sensor's lines, which no named rule of the shared sensors holds.
class Sensor2448 : public Sensor {
 public:
  using AnyBoard = class Board;

  Sensor2448(const Board2448Desc& desc, Board2448Board& board) : desc_(desc), b_(board) {}

  // Every row goes in the board's lists: none for the camera to write.
  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }
  SensorRows GainRows(uint16_t, const SensorState&) override { return {}; }
  SensorRows SpeedRows(uint16_t, const SensorState&) override { return {}; }
  // The frame of the precise rate, the exposure in lines within it (the
  // frame stretched past a long one), and the board's timing in I/O ticks.
  bool WriteExposure(AnyBoard&, uint32_t micros, const SensorState& s, HRESULT* hr) override;
  bool WriteGain(AnyBoard&, uint16_t gain, const SensorState& s, HRESULT* hr) override;
  // No speed of its own: the family's answer.
  bool WriteSpeed(AnyBoard&, uint16_t, const SensorState&, HRESULT* hr) override {
    *hr = E_NOTIMPL;
    return true;
  }
  // The sample width follows the pixel format's switch alone.
  bool SwitchDepth(AnyBoard&, const SensorState&) override { return true; }
  HRESULT StartBeforeSpeed(AnyBoard&, uint32_t, const SensorState&) override { return E_NOTIMPL; }
  HRESULT StartAfterSpeed(AnyBoard&, uint32_t, const SensorState&) override { return E_NOTIMPL; }
  bool Start(AnyBoard&, uint32_t, const SensorState& s, HRESULT* hr) override {
    *hr = InitSensor(s);
    return true;
  }
  // In trigger mode one frame is fired by software at 100 us before the
  // host's exposure and source return.
  bool StartStream(AnyBoard&, const SensorState& s, HRESULT* hr) override;
  bool SwitchOutput(AnyBoard&, uint8_t previous, const SensorState& s) override;
  bool MaxFrameRate(const SensorState& s, uint32_t* rate) override;
  bool MinFrameRate(const SensorState& s, uint32_t* rate) override;
  bool Bandwidth(AnyBoard&, uint32_t percent, bool apply, const SensorState& s, HRESULT* hr) override;
  bool WriteWindow(AnyBoard&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override;
  bool WriteStrobeDelay(AnyBoard&, uint8_t which, uint32_t micros, const SensorState& s, HRESULT* hr) override;
  bool SequencerExpoTime(AnyBoard&, uint32_t index, uint32_t time, const SensorState& s, HRESULT* hr) override;
  bool SequencerGain(AnyBoard&, uint32_t index, uint16_t gain, const SensorState& s, HRESULT* hr) override;
  // The sensor's trigger switch in one list, then 10 ms; the list's result
  // is not looked at.
  HRESULT SetTrigger(AnyBoard&, uint8_t mode) override;
  // The stop: the sensor in standby.
  HRESULT Stop(AnyBoard&) override;

  // The strobe counts the line clock as 74.0371 MHz.
  static constexpr strobe::Clocks kStrobeClocks = {74.0371, 50.0};

 protected:
  virtual HRESULT InitSensor(const SensorState& s);
  // The readout-mode rows of the resolution, then its whole window.
  virtual void WriteModeTable(const SensorState& s);
  // The line length at full bandwidth for the resolution and pixel format.
  virtual uint32_t LineBase(const SensorState& s);
  // The binned resolution, and the one whose frame holds two readouts.
  virtual bool Binned(const SensorState& s) { return s.resolution == 1; }
  virtual bool Stacked(const SensorState&) { return false; }
  // Frames whose length and rate count twice the lines.
  virtual bool Double(const SensorState&) { return false; }

  // The start-up's first steps: standby, the sensor program, the clock set-up.
  HRESULT LoadProgram();
  // The set-up list: the depth flag, the sensor's modes, 0x020E = `mode0E`.
  HRESULT SendSetup(bool deep, uint8_t mode0E);
  // The three mode rows in one list, then the window of the resolution.
  void SendModeRows(uint16_t board0400, uint8_t sensor0500, uint8_t sensor020D, const SensorState& s);
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s);
  HRESULT SetBandwidth(uint32_t percent, bool apply, const SensorState& s);
  HRESULT SetGain(uint16_t gain);
  HRESULT StartStep(const SensorState& s);
  static bool Format(const SensorState& s, uint8_t code) { return s.pixelFormat == code; }

  // What the strobe delays derive from: the last exposure's frame.
  strobe::FrameLines StrobeFrame(const SensorState& s) const { return {s.triggerMode != 0, shs_, vmax_, line_}; }

  const Board2448Desc& desc_;
  Board2448Board& b_;
  strobe::Delays delays_;
  uint32_t line_ = 498;          // line length last written
  uint32_t winH_ = 2048;         // the window's height
  uint32_t minFrame_ = 2124;     // VMAX minimum
  uint32_t baseLine_ = 498;      // line length at full bandwidth
  uint32_t shs_ = 12;            // shutter lines last written
  uint32_t vmax_ = 0;            // frame length last written
  uint32_t periodLines_ = 1200;  // frame lines in trigger mode
};

}  // namespace vantrel
