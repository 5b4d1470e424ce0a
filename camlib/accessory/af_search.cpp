// The contrast search of the lens controller: a coarse scan over the focus
// travel, a fine hill climb with its peak test, the sweep check, the settling
// of the focus value, and the continuous watch that runs the search again
// when the scene, the focus value, the zoom or the region changes.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "accessory/af_lens.h"
#include "base/trace.h"

namespace vantrel {
namespace {

constexpr int32_t kBoundMargin = 40;   // search bounds lie this far inside the travel
constexpr double kFlatVariance = 300;  // a sweep varying less has no contrast
constexpr double kCountChange = 200;   // focus counts this close are settled
constexpr double kSceneCountChange = 800;
constexpr double kValueChange = 50;
constexpr uint16_t kFixedStepLens = 237;    // a lens that takes fixed steps
constexpr uint16_t kFormulaStepLens = 241;  // a lens whose fine step follows aperture and position

template <typename T>
T Abs(T v) {
  return v < 0 ? -v : v;
}

}  // namespace

AfLens::Steps AfLens::StepsFor(int32_t lower, int32_t upper, uint16_t lensId) {
  const auto startMax = static_cast<int32_t>(upper * 2.0 / 3.0 + 170);
  const int32_t range = Abs(upper - lower);
  Steps s{};
  if (range >= 2000)
    s = {20, 60, 150, std::min(startMax, 1500), 20};
  else if (range >= 1000)
    s = {10, 30, 100, std::min(startMax, 400), 10};
  else
    s = {6, 20, 40, std::min(startMax, 100), 6};
  if (lensId == kFixedStepLens) {
    s.max = 350;
    s.small = 10;
    s.medium = 30;
    s.first = 10;
  }
  return s;
}

bool AfLens::Drifted(double value, double reference) {
  double limit = 100;
  if (reference >= 5000)
    limit = 1000;
  else if (reference >= 4000)
    limit = 800;
  else if (reference >= 3000)
    limit = 600;
  else if (reference >= 2000)
    limit = 400;
  else if (reference >= 800)
    limit = 200;
  return Abs(value - reference) > limit;
}

double AfLens::CoarseThreshold(double count) {
  if (count >= 20000) return 600;
  if (count >= 10000) return 700;
  return 800;
}

int32_t AfLens::FormulaStep(double f, int32_t position) {
  const double p = position;
  const auto s = static_cast<int32_t>(335.7 * f + 282.2 - 0.06465 * p - 0.06192 * f * p + 1.49e-6 * p * p);
  return s / 8;
}

void AfLens::ClearSweep() {
  samples_.clear();
  bestIndex_ = 0;
  bestPosition_ = 0;
  bestValue_ = 0;
}

void AfLens::RunAutoFocus(uint32_t mode) {
  ++runs_;
  if (!ModeIs(lens::kFocusOnce) && !ModeIs(lens::kFocusWatch)) {
    result_ = lens::kAborted;
    return;
  }
  roiState_ = 2;
  steps_ = StepsFor(info_.lowerEnd, info_.upperEnd, info_.id);
  step_ = steps_.first;
  phase_ = 0;
  monitorState_ = 0;
  result_ = lens::kRunning;
  history_ = {};
  ClearSweep();
  reversals_ = 0;
  prevCount_ = 0;
  stallCount_ = 0;
  samplesByPosition_.clear();
  if (fixedWorkingDistance_ && focusFocal_ != 0) FixedDistanceTargets();
  CoarseScan(mode);
  if (result_ == lens::kRunning) {
    StartFine();
    FineSearch(mode);
  }
  Settle(mode);
}

// Search only between the motor positions of the near and far working
// distances, through the lens's polynomial for its current focal length.
bool AfLens::FixedDistanceTargets() {
  ReadFocal();
  if (focusFocal_ != info_.currentFocal) StartUp();
  if (!lensRow_ || !focusEntry_) return false;
  const double dmin = lensRow_->nearDistance, dmax = lensRow_->farDistance;
  const double nearD = nearDistance_, farD = farDistance_;
  int32_t low = info_.lowerEnd;
  if (nearD >= dmax)
    low = FocusPosition(*focusEntry_, dmax);
  else if (nearD >= dmin)
    low = FocusPosition(*focusEntry_, nearD);
  const int32_t high = (nearD < farD && farD < dmax) ? FocusPosition(*focusEntry_, farD) : info_.upperEnd;
  direction_ = low > position_ ? 1 : 0;
  MoveMotor(false, Abs(low - position_));
  WaitSample();
  searchLow_ = low;
  searchHigh_ = high;
  Sleep(5);
  return true;
}

void AfLens::CoarseScan(uint32_t mode) {
  ReadMotorPosition();
  ReadApertureRange();
  position_ = info_.motorPosition;
  fNumber_ = std::sqrt(std::pow(2.0, info_.aperture / 8.0 - 1.0));
  const int32_t lower = info_.lowerEnd, upper = info_.upperEnd;
  const bool fixed = fixedWorkingDistance_ && focusFocal_ != 0;
  if (fixed) {
    direction_ = 1;
  } else {
    direction_ = position_ < upper / 2 ? 0 : 1;
    MoveMotor(true, 0);
    Reverse();
  }
  for (int i = 0; i < 2; ++i) {
    if (i) Sleep(5);
    WaitSample();
    samplesByPosition_[position_] = value_;
  }
  int32_t bestPosition = position_;
  double best = value_;
  lastPosition_ = position_;
  stallCount_ = 0;
  while (running_) {
    if (stallCount_ >= 5) break;
    if (!ModeIs(mode) || (!ModeIs(lens::kFocusOnce) && !ModeIs(lens::kFocusWatch))) {
      result_ = lens::kAborted;
      return;
    }
    if (phase_ == 3) {
      result_ = lens::kRegionChanged;
      return;
    }
    auto t = static_cast<int32_t>((upper / 10000.0 + 0.2) * 40 * std::min(16.0, fNumber_));
    t = t >= steps_.large ? std::min(t, steps_.max) : steps_.large;
    if (position_ < t || position_ > upper - t) t /= 2;
    if (MoveMotor(false, t)) break;
    stallCount_ = position_ == lastPosition_ ? stallCount_ + 1 : 0;
    lastPosition_ = position_;
    if (fixed && position_ >= searchHigh_) break;
    WaitSample();
    samplesByPosition_.emplace(position_, value_);
    if (value_ > best) {
      best = value_;
      bestPosition = position_;
    } else if (value_ * 1.1 < best && best > CoarseThreshold(count_) && bestPosition >= lower + kBoundMargin &&
               bestPosition <= upper - kBoundMargin) {
      break;
    }
  }
  int32_t target = bestPosition;
  if (!fixed && (bestPosition <= lower + kBoundMargin || bestPosition >= upper - kBoundMargin)) {
    target = bestPosition <= lower + kBoundMargin ? lower + kBoundMargin : upper - kBoundMargin;
    step_ = 0;
    phase_ = 4;
  }
  direction_ = position_ < target ? 1 : 0;
  const int32_t distance = Abs(position_ - target);
  if (phase_ == 4) {
    MoveMotor(false, distance);
    WaitSample();
    for (int i = 0; i < 4 && running_; ++i) {
      const double before = value_;
      MoveMotor(false, steps_.small);
      WaitSample();
      if (value_ < before) {
        Reverse();
        MoveMotor(false, steps_.small);
        break;
      }
    }
  } else {
    MoveMotor(false, Abs(2 * steps_.small - distance));
  }
  WaitSample();
}

void AfLens::TakeSample() {
  WaitSample();
  std::rotate(history_.begin(), history_.begin() + 1, history_.end());
  history_.back() = {direction_, position_, value_};
  sampleDirection_ = direction_;
  samples_.push_back(value_);
  if (samples_.size() >= lens::kSampleCapacity) {
    phase_ = 5;
    step_ = Abs(position_ - bestPosition_);
    return;
  }
  if (value_ > bestValue_) {
    bestPosition_ = position_;
    bestValue_ = value_;
    bestIndex_ = static_cast<int32_t>(samples_.size());
  }
  if (info_.id == kFormulaStepLens) {
    const int32_t s = FormulaStep(fNumber_, position_);
    step_ = s < steps_.small ? steps_.small : std::min(s, steps_.medium);
  } else {
    step_ = std::min(steps_.small, steps_.medium);
  }
  const int32_t toEnd = direction_ ? info_.upperEnd - position_ : position_ - info_.lowerEnd;
  if (toEnd < step_ && toEnd != 0) step_ = toEnd;
}

void AfLens::StartFine() {
  const int32_t p = position_;
  if (p <= searchLow_ || p >= searchHigh_) {
    direction_ = p <= searchLow_ ? 1 : 0;
    coarseDone_ = 0;
    reversals_ = 2;
    TakeSample();
    return;
  }
  direction_ = (p - info_.lowerEnd >= info_.upperEnd - p) ? 1 : 0;
  TakeSample();
  const double v = value_;
  step_ = steps_.small;
  if (MoveMotor(false, steps_.small)) {
    Reverse();
    coarseDone_ = 0;
    reversals_ = 2;
    TakeSample();
    atEnd_ = false;
    return;
  }
  TakeSample();
  if (v > value_) Reverse();
  coarseDone_ = 1;
}

// Five samples in one direction whose middle one is the highest: the peak
// lies behind; go back to it.
bool AfLens::PeakTest() {
  const Sample& middle = history_[2];
  for (const Sample& s : history_)
    if (s.direction != middle.direction || s.value > middle.value) return false;
  if (history_[0].value <= 0) return false;
  int32_t distance = 0;
  if (middle.value == bestValue_) {
    phase_ = 1;
    distance = history_[4].position - middle.position;
  } else {
    phase_ = 4;
    distance = history_[4].position - bestPosition_;
  }
  step_ = Abs(distance);
  Reverse();
  MoveMotor(false, step_);
  return true;
}

void AfLens::FineSearch(uint32_t mode) {
  const bool fixed = fixedWorkingDistance_ && focusFocal_ != 0;
  double c = 0;
  int drops = 0;
  lastPosition_ = position_;
  stallCount_ = 0;
  while (running_) {
    if (stallCount_ >= 5) {
      result_ = lens::kNoContrast;
      return;
    }
    if (!ModeIs(mode)) {
      result_ = lens::kAborted;
      return;
    }
    if (phase_ == 0) {
      const bool boundary =
          fixed ? ((direction_ == 1 && position_ >= searchHigh_) || (direction_ == 0 && position_ <= searchLow_))
                : atEnd_;
      if (!boundary) {
        const size_t n = samples_.size();
        if (n >= 2 && n % 2 == 0) {
          const double m = (samples_[n - 1] + samples_[n - 2]) / 2;
          bool reverse = false;
          if (n < 3 || m - c >= 0.1) {
            c = m;
            drops = 0;
          } else if (reversals_ >= 2) {
            c = m;
          } else if (c - m > 0.1 * c || ++drops >= 2) {
            reverse = true;
          }
          if (reverse) {
            Reverse();
            ClearSweep();
            ++reversals_;
            coarseDone_ = 1;
            drops = 0;
          }
        }
      } else if (coarseDone_ != 1) {
        CheckSweep();
        if (!ModeIs(mode)) result_ = lens::kAborted;
        return;
      } else {
        Reverse();
        ClearSweep();
        coarseDone_ = 0;
        reversals_ = 2;
      }
      MoveMotor(false, step_);
      stallCount_ = position_ == lastPosition_ ? stallCount_ + 1 : 0;
      lastPosition_ = position_;
      TakeSample();
      if (phase_ == 0) PeakTest();
    }
    if (phase_ != 0) {
      EndFine();
      return;
    }
  }
}

void AfLens::EndFine() {
  if (phase_ == 5) {
    // The sweep filled its buffer: return to its best sample.
    direction_ = bestPosition_ > position_ ? 1 : 0;
    MoveMotor(false, step_);
  }
  if (phase_ == 1) {
    result_ = lens::kInFocus;
  } else if (phase_ == 3) {
    result_ = lens::kRegionChanged;
  } else {
    result_ = position_ <= searchLow_    ? lens::kAtLowBound
              : position_ >= searchHigh_ ? lens::kAtHighBound
                                         : lens::kInFocus;
  }
}

// At the end of a sweep: a flat window around the best sample means no
// contrast; otherwise go back to the best sample.
void AfLens::CheckSweep() {
  const auto c = static_cast<int32_t>(samples_.size());
  const int32_t b = bestIndex_;
  int32_t from = 0, to = c;
  if (c - b > 4) {
    from = b > 5 ? b - 6 : 0;
    to = b + 5;
  } else if (b > 5) {
    from = b - 6;
  }
  to = std::min(to, c);
  double mean = 0, variance = 0;
  const int32_t n = to - from;
  for (int32_t i = from; i < to; ++i) mean += samples_[static_cast<size_t>(i)];
  if (n > 0) mean /= n;
  for (int32_t i = from; i < to; ++i) variance += std::pow(samples_[static_cast<size_t>(i)] - mean, 2);
  if (n > 0) variance /= n;
  if (variance < kFlatVariance) {
    result_ = lens::kNoContrast;
    return;
  }
  Reverse();
  MoveMotor(false, Abs(position_ - bestPosition_));
  result_ = position_ >= searchHigh_  ? lens::kAtHighBound
            : position_ <= searchLow_ ? lens::kAtLowBound
                                      : lens::kInFocus;
}

// After a run: wait until the focus count settles, then keep the focus value
// as the reference the watch compares with.
void AfLens::Settle(uint32_t mode) {
  const uint32_t r = result_;
  if (r >= lens::kInFocus && r <= lens::kAtHighBound) {
    int calm = 0;
    for (int i = 0; i < 5 && running_; ++i) {
      Sleep(50);
      const double before = count_;
      WaitSample();
      if (!ModeIs(mode)) {
        result_ = lens::kAborted;
        break;
      }
      calm = Abs(count_ - before) < kCountChange ? calm + 1 : 0;
      if (calm >= 2) break;
    }
    if (result_ != lens::kAborted) {
      refValue_ = value_;
      refCount_ = count_;
      monitorState_ = 1;
    }
  } else if (r == lens::kRegionChanged) {
    monitorState_ = 5;
  }
  samples_.clear();
  LOG_DEBUG("%s: result = %u, position = %d", "AF_Run", result_.load(), position_);
}

void AfLens::MonitorFocus() {
  int cCount = 1, vCount = 1, stable = 0, settle = 0, zoom = 0;
  ReadFocal();
  uint16_t f0 = info_.currentFocal;
  auto refocus = [&] {
    RunAutoFocus(lens::kFocusWatch);
    cCount = vCount = 1;
    stable = settle = 0;
  };
  while (running_ && ModeIs(lens::kFocusWatch) && result_ != lens::kRunning) {
    const double prevValue = value_, prevCount = count_;
    Sleep(100);
    WaitSample();
    ReadFocal();
    ReadLensStatus();
    if (roiState_ != 2) monitorState_ = 5;
    if (info_.currentFocal != f0) {
      // The lens zooms: wait until its focal length holds still.
      monitorState_ = 6;
      zoom = 0;
      f0 = info_.currentFocal;
      Sleep(80);
      ReadFocal();
      stable = 2;
      zoom = info_.currentFocal == f0 ? zoom + 1 : 0;
      continue;
    }
    switch (monitorState_.load()) {
      case 1:
        if (Abs(refCount_ - count_) > kSceneCountChange) {
          vCount = 1;
          if (++cCount > 2) {
            monitorState_ = 2;
            cCount = 1;
          }
        } else if (Drifted(value_, refValue_)) {
          cCount = 1;
          if (++vCount > 2) {
            monitorState_ = 4;
            vCount = 1;
          }
        } else {
          cCount = vCount = 1;
        }
        break;
      case 2:
        if (Abs(count_ - prevCount) < kCountChange && Abs(value_ - prevValue) < kValueChange) {
          if (++stable >= 4) refocus();
        } else {
          stable = 0;
        }
        break;
      case 4:
        if (Abs(value_ - prevValue) < kValueChange && ++settle >= 4) {
          settle = 0;
          if (Drifted(value_, refValue_))
            refocus();
          else
            monitorState_ = 1;
        }
        break;
      case 5:
        if (roiState_ == 0) refocus();
        break;
      case 6:
        if (++zoom >= 3) {
          monitorState_ = 2;
          stable = 2;
          zoom = 0;
        }
        break;
      default:
        break;
    }
  }
}

}  // namespace vantrel
