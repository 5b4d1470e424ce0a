// One correction's lock, flags, calibration and notification, picked by
// kind, so that the three corrections share one body of control code.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>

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
