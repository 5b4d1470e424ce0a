/*
 * Register writes only set a target, the aperture or the reporting zero; Advance then moves the
 * motor one millisecond at a time and appends the records. The motor has one position, raw_, which
 * Position counts from the lower stop and Reported from zero_. Only peak_ is atomic, so calls that
 * touch the other state must not overlap.
 */
#include "lens.h"

#include <algorithm>
#include <cmath>

namespace vsim {
namespace {

constexpr uint16_t kDone = 145;

void PutLe(std::vector<uint8_t>* out, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out->push_back(static_cast<uint8_t>(v >> (8 * i)));
}

}  // namespace

SimLens::SimLens(const LensConfig& config)
    : config_(config),
      peak_(config.peak),
      raw_(config.start),
      target_(config.start),
      aperture_(config.smallestAperture) {}

// A move that goes nowhere still makes a status due. A target past a stop is cut to it: 3000
// counts up from 2000 ends at 4300.
void SimLens::MoveTo(int32_t raw) {
  target_ = std::clamp(raw, config_.lowerStop, config_.upperStop);
  moving_ = target_ != raw_;
  statusDue_ = true;
}

void SimLens::Write(uint16_t reg, uint16_t value) {
  writes_.emplace_back(reg, value);
  switch (reg) {
    case 0x3003:
      // Shifts only what Reported gives; the focus curve keeps counting from the lower stop.
      zero_ = raw_;
      break;
    case 0x3010:
      aperture_ = config_.smallestAperture;
      break;
    case 0x3011:
      aperture_ = config_.largestAperture;
      break;
    case 0x3012:
      // The low byte is a signed step, so 0xFF goes one down; the sum is clamped as an int before
      // it is narrowed.
      aperture_ = static_cast<uint8_t>(
          std::clamp<int>(aperture_ + static_cast<int8_t>(value), config_.smallestAperture, config_.largestAperture));
      break;
    case 0x3013:
      MoveTo(config_.lowerStop);
      break;
    case 0x3014:
      MoveTo(config_.upperStop);
      break;
    case 0x3015:
      // Counts from where the motor is now, so a step sent in mid-move drops what was left of the
      // earlier one.
      MoveTo(raw_ + static_cast<int16_t>(value));
      break;
    default:
      break;
  }
}

bool SimLens::Read(uint16_t reg, uint16_t* value) {
  const auto u16 = [](int32_t v) { return static_cast<uint16_t>(v); };
  switch (reg) {
    case 0x3100:
      *value = config_.answersDone ? kDone : 0x11;
      return true;
    case 0x3108:
      *value = config_.id;
      return true;
    case 0x3109:
      *value = config_.shortestFocal;
      return true;
    case 0x310A:
      *value = config_.longestFocal;
      return true;
    case 0x310E:
      *value = 0;
      return true;
    case 0x3110:
      *value = config_.focal;
      return true;
    case 0x3113:
      *value = config_.smallestAperture;
      return true;
    case 0x3114:
      *value = config_.largestAperture;
      return true;
    case 0x3116:
      *value = u16(Reported());
      return true;
    case 0x3118:
      *value = 0x1234;
      return true;
    case 0x3119:
      *value = 0x5678;
      return true;
    case 0x311A:
      *value = 0;
      return true;
    default:
      return false;
  }
}

// One width away from the peak, the default curve gives 300 + 3000 * exp(-0.5), about 2120.
double SimLens::FocusValue() const {
  const double d = Position() - peak_.load();
  return config_.floor + config_.peakValue * std::exp(-d * d / (2 * config_.width * config_.width));
}

void SimLens::Advance(uint32_t ms, std::vector<std::vector<uint8_t>>* events) {
  for (uint32_t i = 0; i < ms; ++i) {
    if (moving_) {
      // The last step is shortened to land exactly on the target: 100 counts at 40 per ms go 40,
      // 40, 20.
      const int32_t step = std::min(config_.stepsPerMs, std::abs(target_ - raw_));
      raw_ += target_ > raw_ ? step : -step;
      moving_ = raw_ != target_;
    }
    if (!moving_ && statusDue_) {
      statusDue_ = false;
      const bool atStop = raw_ == config_.lowerStop || raw_ == config_.upperStop;
      const auto p = static_cast<uint16_t>(Reported());
      // The position goes high byte first here, unlike the numbers PutLe writes into the frame
      // record.
      events->push_back(
          {3, static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p), 0, static_cast<uint8_t>(atStop ? 0x10 : 0), 0});
    }
    // The count carries over between calls, so three calls of 10 ms make a 30 ms frame just as one
    // call does.
    if (++sinceFrame_ >= config_.frameMs) {
      sinceFrame_ = 0;
      std::vector<uint8_t> r{4};
      // The sum is the focus value times the pixel count, so dividing by the count that follows
      // gives the value back.
      PutLe(&r, static_cast<uint64_t>(FocusValue() * config_.count), 8);
      PutLe(&r, config_.count, 4);
      PutLe(&r, ++sequence_, 4);
      events->push_back(std::move(r));
    }
  }
}

uint32_t SimLens::Writes(uint16_t reg) const {
  return static_cast<uint32_t>(
      std::count_if(writes_.begin(), writes_.end(), [reg](const auto& w) { return w.first == reg; }));
}

}  // namespace vsim
