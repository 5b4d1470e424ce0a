// The processor policy applied while cameras stream: policy 1 changes the
// power scheme's processor idle settings from the first start to the last
// stop; policy 2 keeps one idle-priority thread spinning over that interval
// so the processor never drops into deep idle; policy 0 does nothing.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include "device/catalogue.h"
#include "host/power.h"

namespace vantrel {

class CpuPolicy {
 public:
  // `power` null with policy 1 falls back to policy 2, as when the power
  // functions are missing.
  CpuPolicy(uint32_t policy, uint32_t processors, std::unique_ptr<host::PowerScheme> power);
  ~CpuPolicy();
  CpuPolicy(const CpuPolicy&) = delete;
  CpuPolicy& operator=(const CpuPolicy&) = delete;

  // A camera starts (true) or stops (false) streaming.
  void Hold(bool start, uint64_t modelFlags, int32_t cpuLatency);
  // Unload: ends the usage thread. Changed idle settings are not restored.
  void Shutdown();

  uint32_t policy() const { return policy_; }
  int32_t streaming() const { return streaming_.load(); }
  bool usageThreadRunning() const { return usageThread_.joinable(); }

 private:
  struct Pair {
    host::Supply supply;
    const GUID* setting;
    uint32_t replacement;
  };
  static const Pair kPairs[6];

  void StartPowerScheme();
  void RestorePowerScheme();
  void UsageThread();
  void CleanupUsage();

  uint32_t policy_;
  const uint32_t processors_;
  std::unique_ptr<host::PowerScheme> power_;
  std::mutex mutex_;
  std::atomic<int32_t> streaming_{0};
  std::thread usageThread_;
  GUID savedScheme_{};
  uint32_t saved_[6] = {};
  bool changed_[6] = {};
};

// The process's one policy, from load (StartCpuPolicy) to unload.
void StartCpuPolicy(uint32_t policy);
void StopCpuPolicy();
// A camera starts or stops streaming: applies the processor policy.
void hold_cpu_policy(bool start, uint64_t modelFlags, int32_t cpuLatency);

}  // namespace vantrel
