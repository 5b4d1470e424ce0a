/*
 * Counts streaming cameras and applies a processor policy on the first start, ending it on the
 * last stop. Calls arrive through hold_cpu_policy, which does nothing while g_policy is null, and
 * Hold filters out exempt cameras before it touches streaming_. That count changes under mutex_
 * and doubles as the usage thread's run flag, so it must reach zero before the thread is joined.
 * StartPowerScheme leaves in saved_, changed_ and savedScheme_ what RestorePowerScheme writes
 * back.
 */
#include "device/cpu_policy.h"

#include <vector>

#include "base/cpu.h"
#include "base/thread_guard.h"
#include "base/trace.h"
#include "host/clock.h"

namespace vantrel {

using host::Supply;

// clang-format off
const CpuPolicy::Pair CpuPolicy::kPairs[6] = {
    {Supply::AC, &host::kIdleScaling, 0},  {Supply::AC, &host::kIdleDemote, 100},
    {Supply::AC, &host::kIdlePromote, 100}, {Supply::DC, &host::kIdleScaling, 0},
    {Supply::DC, &host::kIdleDemote, 100},  {Supply::DC, &host::kIdlePromote, 100},
};
// clang-format on

namespace {

constexpr uint32_t kPolicyTrace = kTraceDebug;

bool PolicyTraceOn() { return LogOn(kPolicyTrace) && LogOn(kLogRegister); }

// Busy-waits one millisecond on the counter, yielding on every pass when asked.
void SpinOneMs(bool yield) {
  const uint64_t start = host::MonotonicNs();
  while (host::MonotonicNs() - start <= static_cast<uint64_t>(host::kCounterFrequency / 1000))
    if (yield) host::YieldThread();
}

}  // namespace

CpuPolicy::CpuPolicy(uint32_t policy, uint32_t processors, std::unique_ptr<host::PowerScheme> power)
    : policy_(policy), processors_(processors), power_(std::move(power)) {
  if (policy_ == 1 && !power_) {
    LOG_ERROR("%s: failed to init powrprof, force cpu policy to usage", "InitDll");
    policy_ = 2;
  }
}

CpuPolicy::~CpuPolicy() { Shutdown(); }

// The early returns leave the count alone, so a camera's stop must pass the same modelFlags and
// cpuLatency as its start to keep the count balanced.
void CpuPolicy::Hold(bool start, uint64_t modelFlags, int32_t cpuLatency) {
  // A camera with its own frame memory never touches the policy.
  if ((modelFlags & modelflag::kDdr) || cpuLatency < 0) return;
  if (policy_ == 1) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (start) {
      if (streaming_++ == 0) StartPowerScheme();
    } else if (streaming_-- == 1) {
      if (PolicyTraceOn()) log_print("%s", "stop_cpu_powrprof");
      RestorePowerScheme();
    }
  } else if (policy_ == 2) {
    // Frame memory on the camera keeps the usage thread off as well.
    if (processors_ < 2 || (modelFlags & modelflag::kDdrAny)) return;
    std::lock_guard<std::mutex> lock(mutex_);
    if (start) {
      // The count rises before the thread exists, so its first loop test sees a non-zero value.
      // The previous thread was joined under this same lock; assigning over a joinable std::thread
      // would terminate the process.
      if (streaming_++ == 0)
        usageThread_ = std::thread([this] { RunCatching("thread_cpu_usage", [this] { UsageThread(); }); });
    } else if (streaming_-- == 1) {
      CleanupUsage();
    }
  }
}

void CpuPolicy::Shutdown() {
  if (policy_ != 2) return;
  std::lock_guard<std::mutex> lock(mutex_);
  streaming_ = 0;
  CleanupUsage();
}

void CpuPolicy::StartPowerScheme() {
  if (PolicyTraceOn()) log_print("%s", "start_cpu_powrprof");
  // Marks left from an earlier run would make the restore write stale values if the scheme query
  // below fails.
  for (bool& c : changed_) c = false;
  GUID scheme{};
  if (!power_->GetActiveScheme(&scheme)) return;
  bool any = false;
  for (int i = 0; i < 6; ++i) {
    DWORD type = 0, size = 0;
    uint32_t value = 0;
    if (!power_->ReadValue(kPairs[i].supply, scheme, host::kProcessorSubgroup, *kPairs[i].setting, &type, &value,
                           &size) ||
        type != REG_DWORD || size != 4 || value == kPairs[i].replacement)
      continue;
    // Only a readable DWORD that differs from its replacement gets here, so the restore never
    // writes a value that was not read first.
    saved_[i] = value;
    changed_[i] = any = true;
  }
  if (!any) return;
  for (int i = 0; i < 6; ++i)
    if (changed_[i])
      power_->WriteValueIndex(kPairs[i].supply, scheme, host::kProcessorSubgroup, *kPairs[i].setting,
                              kPairs[i].replacement);
  // Windows applies changed values of the active scheme once that scheme is set active again.
  power_->SetActiveScheme(scheme);
  savedScheme_ = scheme;
}

void CpuPolicy::RestorePowerScheme() {
  bool any = false;
  for (int i = 0; i < 6; ++i) {
    if (!changed_[i]) continue;
    power_->WriteValueIndex(kPairs[i].supply, savedScheme_, host::kProcessorSubgroup, *kPairs[i].setting, saved_[i]);
    changed_[i] = false;
    any = true;
  }
  if (!any) return;
  // A scheme the user switched to meanwhile stays active.
  GUID active{};
  if (power_->GetActiveScheme(&active) && active == savedScheme_) power_->SetActiveScheme(savedScheme_);
}

void CpuPolicy::UsageThread() {
  if (PolicyTraceOn()) log_print("%s: <--", "thread_cpu_usage");
  host::SetIdlePriority();
  constexpr size_t kRing = 50;
  std::vector<host::SystemTimes> ring(kRing);
  size_t taken = 0;
  while (streaming_.load() != 0) {
    host::SystemTimes& now = ring[taken % kRing];
    host::GetSystemTimes(&now);
    ++taken;
    if (taken < kRing) {
      SpinOneMs(false);
      continue;
    }
    // After the increment this slot is the next to be overwritten, hence the oldest. At taken = 50
    // the newest sample is slot 49 and the oldest slot 0, a span of 49 intervals.
    const host::SystemTimes& oldest = ring[taken % kRing];
    const uint64_t kernel = now.kernel - oldest.kernel, user = now.user - oldest.user;
    const uint64_t idle = now.idle - oldest.idle;
    // Times that did not advance across the ring count as no load.
    const uint64_t busy = kernel + user;
    // Windows counts idle time within kernel time, so kernel 60, user 40 and idle 70 give 30
    // percent, and the next spin yields. The idle > busy test keeps the unsigned subtraction from
    // wrapping.
    const uint64_t usage = busy == 0 || idle > busy ? 0 : (busy - idle) * 100 / busy;
    SpinOneMs(usage >= 20);
  }
  if (PolicyTraceOn()) log_print("%s: -->", "thread_cpu_usage");
}

void CpuPolicy::CleanupUsage() {
  if (PolicyTraceOn()) log_print("%s", "cleanup_cpu_usage");
  // Callers hold mutex_ during the join; this cannot deadlock because UsageThread reads only the
  // atomic count and never takes the lock.
  if (usageThread_.joinable()) usageThread_.join();
}

namespace {
// A plain pointer: no destructor may run at exit before the unload hook.
CpuPolicy* g_policy = nullptr;
}  // namespace

void StartCpuPolicy(uint32_t policy) {
  g_policy = new CpuPolicy(policy, Cpu().processors, policy == 1 ? host::BindPowerScheme() : nullptr);
}

void StopCpuPolicy() {
  if (g_policy) g_policy->Shutdown();
  delete g_policy;
  g_policy = nullptr;
}

void hold_cpu_policy(bool start, uint64_t modelFlags, int32_t cpuLatency) {
  if (g_policy) g_policy->Hold(start, modelFlags, cpuLatency);
}

}  // namespace vantrel
