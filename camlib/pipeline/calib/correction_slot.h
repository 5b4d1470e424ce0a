// One correction's lock, flags, calibration and notification, picked by
// kind, so that the three corrections share one body of control code.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <new>

#include "base/trace.h"
#include "pipeline/core/pipeline.h"

namespace vantrel::pl {

struct CorrectionSlot {
  std::mutex& lock;
  std::atomic<bool>& on;
  std::atomic<bool>& calibrating;
  std::atomic<bool>& present;
  Calibration& cal;
  const std::function<void()>& notify;
  const char* name;  // the status setter's name, for its trace

  void Notify() const {
    if (notify) notify();
  }
};

// Runs one frame's accumulation (and the table at the target) under the
// slot's lock. Memory that runs short on the way ends the calibration as
// one that yields no table: the earlier table and flags stay, and the
// notification that follows shows the host a correction no longer
// calibrating.
template <typename Step>
void AccumulateLocked(const CorrectionSlot& s, CorrectionKind kind, Step step) {
  try {
    step();
  } catch (const std::bad_alloc&) {
    constexpr const char* kName[] = {"FfcAccumulate", "DfcAccumulate", "FpncAccumulate"};
    LOG_ERROR("%s: E_OUTOFMEMORY", kName[static_cast<int>(kind)]);
    s.cal.count = 0;
    s.cal.size = {};
    s.calibrating = false;
  }
}

template <typename T>
CorrectionSlot SlotOf(Pipeline<T>* p, CorrectionKind kind) {
  Corrections<T>& c = *p->corrections;
  switch (kind) {
    // clang-format off
    case CorrectionKind::kFfc:
      return {c.ffcMutex, c.ffcOn, c.ffcCalibrating, c.ffcPresent, c.store.ffcCal, p->callbacks.FfcProc,
              "PL_SetFfcStatus"};
    // clang-format on
    case CorrectionKind::kDfc:
      return {c.dfcMutex,           c.dfcOn,          c.dfcCalibrating, c.dfcPresent, c.store.dfcCal,
              p->callbacks.DfcProc, "PL_SetDfcStatus"};
    default:
      return {c.fpncMutex,           c.fpncOn,          c.fpncCalibrating, c.fpncPresent, c.store.fpncCal,
              p->callbacks.FpncProc, "PL_SetFpncStatus"};
  }
}

}  // namespace vantrel::pl
