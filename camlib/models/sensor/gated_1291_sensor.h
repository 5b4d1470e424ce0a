// What the sensors behind the first chip-0x1291 board's bridge
// (board/gated_1291_board.h) do alike, whatever the sensor: the line
// period of the camera's table with the board's transfer value, the
// sample-width switch that rewrites mode 0's program, the start, standby
// and still switch around the mode program, the window by the rectangle
// and the region rule. A camera adds its exposure, gain, window and mode
// tables.
#pragma once

#include <cstdint>

#include "host/types.h"
#include "models/board/gated_1291_board.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/own_list_sensor.h"

namespace vantrel {

// A base of sensors of their own: a width switch that rewrites mode 0's
// program and a start, standby and still switch around the mode program are
// sequences, not rules; each camera adds its tables.
class GatedSensor : public OwnListSensor {
 public:
  // (The packet layout,) the line period of the camera's table, the
  // board's transfer value, whose result is the speed's.
  bool WriteSpeed(Board& board, uint16_t level, const SensorState& s, HRESULT* hr) override;
  // Mode 0's program for the width; the board's flag; the packets; the
  // speed again. Nothing is reported.
  bool SwitchDepth(Board& board, const SensorState& s) override;
  bool NormalizeRoi(RECT* rect, const SensorState& s) override;
  // The rectangle (all zero: the whole mode).
  bool WriteWindow(Board& board, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override;
  // The board's start around the mode program with its window and speed.
  bool Start(Board& board, uint32_t, const SensorState& s, HRESULT* hr) override;
  HRESULT Stop(Board& board) override;
  // The new mode with the gate shut and the sensor in standby; the gain
  // again; running after 50 ms. S_OK.
  bool StillBegins(Board&, bool, const SensorState&) override { return true; }
  HRESULT StillSteps(Board& board, const SensorState& s) override;
  StillResolution StillTakes() const override { return StillResolution::kHanded; }

 protected:
  GatedSensor(const RoiRule& roi, uint32_t line, uint32_t width, uint32_t height)
      : roi_(roi), line_(line), width_(width), height_(height) {}

  static Gated1291Board& Gated(Board& board) { return static_cast<Gated1291Board&>(board); }

  // The camera's mode program (the board's mode, the sensor's table, the
  // whole window), its window and its line period of speed 0 to 2.
  virtual void WriteModeTable(Gated1291Board& board, const SensorState& s) = 0;
  virtual HRESULT SetWindow(Gated1291Board& board, uint16_t w, uint16_t h, uint16_t x, uint16_t y,
                            const SensorState& s) = 0;
  virtual uint32_t LineOf(uint16_t level, const SensorState& s, bool lowNoise) = 0;

  // The mode's whole window.
  HRESULT WholeWindow(Gated1291Board& board, const SensorState& s) {
    return SetWindow(board, static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
  }
  // The window's size, for the exposure and the packets.
  void StoreWindow(uint32_t w, uint32_t h) {
    width_ = w;
    height_ = h;
  }

  const RoiRule roi_;
  uint32_t line_;  // ticks of 1/72 us a line
  uint32_t width_, height_;
};

}  // namespace vantrel
