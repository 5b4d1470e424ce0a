/*
 * Imitates a power scheme with six numbers in memory and one open device file, and reads processor
 * times from /proc/stat. Writing a setting changes only the numbers; the kernel request is opened
 * or closed when the scheme is activated, so callers write first and activate afterwards. One
 * mutex guards the numbers and the descriptor during these calls.
 */
#include "host/power.h"

#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <mutex>

namespace vantrel::host {
namespace {

constexpr const char* kQosDevice = "/dev/cpu_dma_latency";
constexpr GUID kSchemeId = {0x381b4222, 0xf694, 0x41f0, {0x96, 0x85, 0xff, 0x5b, 0xb2, 0x60, 0xdf, 0x2e}};

class PmQosScheme final : public PowerScheme {
 public:
  ~PmQosScheme() override { Release(); }

  bool GetActiveScheme(GUID* scheme) override {
    *scheme = kSchemeId;
    return true;
  }

  void SetActiveScheme(const GUID& scheme) override {
    std::lock_guard<std::mutex> lock(mutex_);
    if (scheme != kSchemeId) return;
    // Only the AC values decide; the DC values are stored and read back but never change the
    // request.
    if (IdleDisabled())
      Hold();
    else
      Release();
  }

  bool ReadValue(Supply supply, const GUID& scheme, const GUID&, const GUID& setting, DWORD* type, uint32_t* value,
                 DWORD* size) override {
    std::lock_guard<std::mutex> lock(mutex_);
    uint32_t* slot = Slot(supply, setting);
    if (scheme != kSchemeId || !slot) return false;
    *type = REG_DWORD;
    *value = *slot;
    *size = 4;
    return true;
  }

  void WriteValueIndex(Supply supply, const GUID& scheme, const GUID&, const GUID& setting, uint32_t value) override {
    std::lock_guard<std::mutex> lock(mutex_);
    if (uint32_t* slot = Slot(supply, setting); slot && scheme == kSchemeId) *slot = value;
  }

 private:
  // The result points into the arrays, so callers hold mutex_ for as long as they use it. Null
  // means an unknown setting.
  uint32_t* Slot(Supply supply, const GUID& setting) {
    uint32_t* values = supply == Supply::AC ? ac_ : dc_;
    if (setting == kIdleScaling) return &values[0];
    if (setting == kIdleDemote) return &values[1];
    if (setting == kIdlePromote) return &values[2];
    return nullptr;
  }
  bool IdleDisabled() const { return ac_[0] == 0 && ac_[1] == 100 && ac_[2] == 100; }

  // The request lasts as long as the file stays open.
  void Hold() {
    // Activating again while the request is held keeps the one descriptor instead of leaking it.
    if (fd_ >= 0) return;
    fd_ = open(kQosDevice, O_WRONLY | O_CLOEXEC);
    const int32_t latency = 0;
    // After a failed or short write the file is closed, so a held descriptor means the zero
    // latency was written.
    if (fd_ >= 0 && write(fd_, &latency, sizeof latency) != sizeof latency) Release();
  }
  void Release() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
  }

  std::mutex mutex_;
  // Scaling, demote, promote. Any value other than 0, 100, 100 leaves idle
  // states to the kernel's governor, which is where a system starts.
  uint32_t ac_[3] = {1, 40, 60};
  uint32_t dc_[3] = {1, 40, 60};
  int fd_ = -1;
};

}  // namespace

std::unique_ptr<PowerScheme> BindPowerScheme() {
  // A trial open for write access, closed at once so that no request stays behind.
  const int fd = open(kQosDevice, O_WRONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  close(fd);
  return std::make_unique<PmQosScheme>();
}

bool ParseProcStat(const char* text, SystemTimes* times) {
  unsigned long long user = 0, nice = 0, system = 0, idle = 0, iowait = 0, irq = 0, softirq = 0, steal = 0;
  // Four fields are enough; later ones missing from the line stay 0.
  if (std::sscanf(text, "cpu %llu %llu %llu %llu %llu %llu %llu %llu", &user, &nice, &system, &idle, &iowait, &irq,
                  &softirq, &steal) < 4)
    return false;
  // /proc/stat counts clock ticks; scale to 100-ns units as the callers expect.
  const uint64_t unit = 10000000ull / static_cast<uint64_t>(sysconf(_SC_CLK_TCK));
  // At 100 ticks per second the unit is 100000, so 300 idle and 20 iowait ticks give 32000000, or
  // 3.2 seconds.
  times->idle = (idle + iowait) * unit;
  times->kernel = (system + irq + softirq + steal) * unit + times->idle;
  times->user = (user + nice) * unit;
  return true;
}

bool GetSystemTimes(SystemTimes* times) {
  FILE* f = std::fopen("/proc/stat", "re");
  if (!f) return false;
  char line[512] = {};
  const bool ok = std::fgets(line, sizeof line, f) != nullptr && ParseProcStat(line, times);
  std::fclose(f);
  return ok;
}

void SetIdlePriority() {
  // SCHED_IDLE takes only priority 0, which the zeroed struct supplies. The result is ignored, so
  // on failure the thread keeps its old policy.
  sched_param param{};
  pthread_setschedparam(pthread_self(), SCHED_IDLE, &param);
}

}  // namespace vantrel::host
