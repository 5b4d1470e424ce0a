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
  CorrectionStore<T>& c = p->corrections;
  switch (kind) {
    case CorrectionKind::kFfc:
      return {p->ffcMutex, p->ffcOn, p->ffcCalibrating, p->ffcPresent, c.ffcCal, p->callbacks.FfcProc,
              "PL_SetFfcStatus"};
    case CorrectionKind::kDfc:
      return {p->dfcMutex, p->dfcOn, p->dfcCalibrating, p->dfcPresent, c.dfcCal, p->callbacks.DfcProc,
              "PL_SetDfcStatus"};
    default:
      return {p->fpncMutex, p->fpncOn, p->fpncCalibrating, p->fpncPresent, c.fpncCal, p->callbacks.FpncProc,
              "PL_SetFpncStatus"};
  }
}

}  // namespace vantrel::pl
