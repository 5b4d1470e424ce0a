// The cameras of the board of chip 0x1291 on the generic USB camera: the
// board (board/board_1291_board.h) and what their sensors do alike
// (Board1291Sensor): the shutter beside the board's frame and the I/O
// unit's clocks, the gain code, the sample width with the frame memory and
// line for it, the bandwidth's line and pacing, the sequencer's entries,
// the lowest rate, the window's line, the burst count and the still
// switch. A sensor adds its mode program, window, start-up,
// stop and shortest frame, and where they differ its gain, shutter and line
// lengths.
#pragma once

// The board's and the sensor's interfaces first: the bulk records' Board()
// would hide the class's name from them.
#include "models/sensor/board_timed_sensor.h"

#include "models/board/board_1291_board.h"

#include <cstdint>

#include "models/common/board_1291.h"
#include "models/common/board_1291_desc.h"

namespace vantrel {

// A base of sensors of their own: the shutter beside the board's frame and
// I/O clocks, the gain code and the width's frame memory are the 0x1291
// board's forms, which no named rule holds; each sensor adds its programs.
class Board1291Sensor : public BoardTimedSensor {
 public:
  // The frame the precise rate asks for (at least the shortest, made
  // even), the shutter on the sensor, the frame on the board, the
  // exposure, the shutter and the readout in line clocks on the I/O unit.
  bool WriteExposure(class Board& board, uint32_t micros, const SensorState& s, HRESULT* hr) override;
  bool WriteGain(class Board& board, uint16_t gain, const SensorState& s, HRESULT* hr) override;
  // None unless the sensor has one.
  bool WriteConversionGain(class Board&, int32_t, const SensorState&, HRESULT* hr) override {
    *hr = E_NOTIMPL;
    return true;
  }
  // The sample width, the frame memory for it, then the line length.
  bool SwitchDepth(class Board& board, const SensorState& s) override;
  // The longest frame the board counts at the line length of full
  // bandwidth.
  bool MinFrameRate(const SensorState&, uint32_t* rate) override;
  bool Bandwidth(class Board& board, uint32_t percent, bool apply, const SensorState& s, HRESULT* hr) override {
    *hr = Retime(board, percent, apply, false, s);
    return true;
  }
  // Entry `index`: its exposure in I/O ticks (48 bits), shutter and frame
  // at the precise rate (neither the shortest frame nor even), the shutter
  // in line clocks.
  bool SequencerExpoTime(class Board& board, uint32_t index, uint32_t micros, const SensorState& s,
                         HRESULT* hr) override;
  // The sequencer takes the gain code one above the live gain's.
  bool SequencerGain(class Board& board, uint32_t index, uint16_t gain, const SensorState& s, HRESULT* hr) override;
  // The rectangle (all zero: the whole frame), then the line length.
  bool WriteWindow(class Board& board, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override;
  // The count stored and written as the I/O part does, then the exposure
  // sent again, since the I/O unit's timing follows it.
  bool WriteBurstCount(class Board& board, uint16_t frames, const SensorState&, HRESULT* hr) override;
  // The new mode programmed in standby with the frame memory flushed; a
  // still runs at the highest rate of its mode, the return to the preview
  // takes the rate kept.
  bool StillBegins(class Board&, bool entering, const SensorState&) override {
    entering_ = entering;
    return true;
  }
  HRESULT StillSteps(class Board& board, const SensorState& s) override;

 protected:
  bool Entering() const { return entering_; }
  explicit Board1291Sensor(const Board1291Desc& d)
      : BoardTimedSensor(d.bulk, d.clocks, d.firstMinFrame, d.firstBaseLine ? d.firstBaseLine : d.bulk.initialLine),
        d_(d) {
    winW_ = d.firstWidth;
  }

  static HRESULT Send(class Board& board, const BulkList& list) {
    return Timed(board).SendRecords(list.records().data(), list.records().size());
  }

  // The mode program of the state's resolution, then its whole window.
  virtual void WriteMode(class Board& board, const SensorState& s) = 0;
  // The window w x h at x, y of the state's resolution.
  virtual void SetWindow(class Board& board, uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) = 0;
  // The shortest frame of the state's resolution and the window.
  virtual uint32_t MinFrameLines(const SensorState& s) = 0;
  virtual uint16_t GainCodeOf(uint16_t gain, const SensorState&) { return GainCode(gain, kGainSteps01dB); }
  // The gain code's records: 0.1 dB, nine bits.
  virtual void AddGain(BulkList& list, uint16_t code) {
    list.Bridge(board1291::kSensorGain, code & 0xFF).Bridge(board1291::kSensorGain + 1, (code >> 8) & 0x01);
  }
  // The shutter and frame of an exposure of `lines` in a frame of `frame`
  // lines: at least 2 lines, the description's margin and long shutter.
  virtual board1291::Exposure ShutterFor(class Board&, uint32_t lines, uint32_t frame, const SensorState&) {
    return board1291::ShutterOf(lines < 2 ? 2 : lines, frame, clocks_.margin, clocks_.longShutter);
  }
  // The lines before the exposure a shutter value stands for: a sensor
  // that counts its shutter in pairs of lines has twice as many.
  virtual uint32_t ShutterLines(class Board&, uint32_t shutter, const SensorState&) { return shutter; }
  // The sensor's shutter rows of an exposure (24 bits).
  virtual void AddShutter(BulkList& list, uint32_t shutter) {
    const uint16_t r = board1291::kSensorShutter;
    list.Bridge(r, shutter & 0xFF).Bridge(r + 1, (shutter >> 8) & 0xFF).Bridge(r + 2, (shutter >> 16) & 0xFF);
  }
  // The line length at full bandwidth of the state's resolution.
  virtual uint32_t FullSpeedLine(class Board&, bool slow, bool high, const SensorState& s) {
    return d_.baseLine[slow ? 1 : 0][s.resolution ? 1 : 0][high ? 1 : 0];
  }

  // The frame memory for a w x h window (slot count kept).
  static void SetDdrFrame(class Board& board, uint32_t w, uint32_t h, const SensorState& s);
  // The shortest frame, the frame memory, the line length of `percent`
  // bandwidth and the pacing of the link and depth on the board; with
  // `apply` the precise rate again in the new limits, or with `useMost` the
  // highest rate of the new timing for the next exposure, the rate kept.
  HRESULT Retime(class Board& board, uint32_t percent, bool apply, bool useMost, const SensorState& s);

  const Board1291Desc& d_;

 private:
  bool entering_ = false;  // the still switch's way
};

}  // namespace vantrel
