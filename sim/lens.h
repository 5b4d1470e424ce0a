// A simulated lens on a lens-mount camera: the lens's register interface
// (commands written, answers read), a focus motor that travels at a fixed
// speed between two stops, an aperture, and a scene whose sharpness follows a
// focus curve over the motor position. Time moves only through Advance, which
// returns the event records the camera would send meanwhile: the lens status
// after each move and the focus statistics of each frame.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

namespace vsim {

struct LensConfig {
  uint16_t id = 4146;
  uint16_t shortestFocal = 18, longestFocal = 55, focal = 18;
  uint8_t smallestAperture = 29, largestAperture = 75;
  int32_t lowerStop = 300, upperStop = 4300;  // motor counts before the lens zeroes at its lower stop
  int32_t start = 2000;                       // motor position at power-up
  int32_t stepsPerMs = 40;
  uint32_t frameMs = 30;
  // The focus curve: value = floor + peakValue * exp(-(p - peak)^2 / (2 width^2)),
  // p and peak counted from the lower stop.
  int32_t peak = 1500;
  double peakValue = 3000, floor = 300, width = 250;
  uint32_t count = 12000;   // pixels counted over the focus region
  bool answersDone = true;  // register 0x3100 reads 145 after each command
};

class SimLens {
 public:
  explicit SimLens(const LensConfig& config);

  void Write(uint16_t reg, uint16_t value);
  bool Read(uint16_t reg, uint16_t* value);
  // Moves time on by ms; appends the records sent meanwhile.
  void Advance(uint32_t ms, std::vector<std::vector<uint8_t>>* events);

  // The scene moves: its sharpest position changes (any thread).
  void SetPeak(int32_t position) { peak_ = position; }
  int32_t Peak() const { return peak_; }
  // Position counted from the lower stop, and what the lens reports.
  int32_t Position() const { return raw_ - config_.lowerStop; }
  int32_t Reported() const { return raw_ - zero_; }
  uint8_t Aperture() const { return aperture_; }
  uint32_t Writes(uint16_t reg) const;
  double FocusValue() const;

 private:
  void MoveTo(int32_t raw);

  LensConfig config_;
  std::atomic<int32_t> peak_;
  int32_t raw_, target_, zero_ = 0;
  bool moving_ = false, statusDue_ = false;
  uint8_t aperture_;
  uint32_t sinceFrame_ = 0, sequence_ = 0;
  std::vector<std::pair<uint16_t, uint16_t>> writes_;
};

}  // namespace vsim
