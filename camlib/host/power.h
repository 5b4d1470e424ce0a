// Processor power management behind the streaming policy.
//
// The policy reads and writes three processor idle settings of the active
// power scheme for each supply and activates the scheme to make them count.
// On Linux the scheme is ours: while its AC settings disable idle states
// (scaling 0, demote 100, promote 100) and it is active, a PM QoS request of
// zero latency is held on /dev/cpu_dma_latency; otherwise none is.
#pragma once

#include <cstdint>
#include <memory>

#include "host/types.h"

namespace vantrel::host {

enum class Supply { AC, DC };

// The processor-settings sub-group and its three idle settings.
constexpr GUID kProcessorSubgroup = {0x54533251, 0x82BE, 0x4824, {0x96, 0xC1, 0x47, 0xB6, 0x0B, 0x74, 0x0D, 0x00}};
constexpr GUID kIdleScaling = {0x6C2993B0, 0x8F48, 0x481F, {0xBC, 0xC6, 0x00, 0xDD, 0x27, 0x42, 0xAA, 0x06}};
constexpr GUID kIdleDemote = {0x4B92D758, 0x5A24, 0x4851, {0xA4, 0x70, 0x81, 0x5D, 0x78, 0xAE, 0xE1, 0x19}};
constexpr GUID kIdlePromote = {0x7B224883, 0xB3CC, 0x4D79, {0x81, 0x9F, 0x83, 0x74, 0x15, 0x2C, 0xBE, 0x7C}};

class PowerScheme {
 public:
  virtual ~PowerScheme() = default;
  // PowerGetActiveScheme: false when there is none.
  virtual bool GetActiveScheme(GUID* scheme) = 0;
  // PowerSetActiveScheme.
  virtual void SetActiveScheme(const GUID& scheme) = 0;
  // PowerReadACValue / PowerReadDCValue: false when the read fails.
  virtual bool ReadValue(Supply supply, const GUID& scheme, const GUID& subgroup, const GUID& setting, DWORD* type,
                         uint32_t* value, DWORD* size) = 0;
  // PowerWriteACValueIndex / PowerWriteDCValueIndex; results are not used.
  virtual void WriteValueIndex(Supply supply, const GUID& scheme, const GUID& subgroup, const GUID& setting,
                               uint32_t value) = 0;
};

// The system's power functions, or null when they can't be had (the PM QoS
// device can't be opened for writing); the caller then uses the usage thread.
std::unique_ptr<PowerScheme> BindPowerScheme();

// GetSystemTimes in 100-ns units; kernel time includes idle time.
struct SystemTimes {
  uint64_t idle = 0, kernel = 0, user = 0;
};
bool GetSystemTimes(SystemTimes* times);
// Parses the first "cpu" line of /proc/stat text.
bool ParseProcStat(const char* text, SystemTimes* times);

// Lowers the calling thread to idle priority.
void SetIdlePriority();

}  // namespace vantrel::host
