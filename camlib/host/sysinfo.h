// Facts about the machine for the start-up banner and the processor policy:
// the firmware's DMI strings and /proc in place of the BIOS and processor
// registry keys, uname in place of the Windows version.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vantrel::host {

struct SystemFacts {
  std::string libraryFile;                  // name and extension; empty when the path is unknown
  std::string programFile;                  // the host program's name and extension
  std::optional<std::string> manufacturer;  // absent when the firmware gives none
  std::optional<std::string> productName;
  std::optional<std::string> family;
  std::optional<std::string> processorName;
  uint32_t physicalCores = 0;
  uint32_t logicalProcessors = 0;
  uint64_t memoryKiB = 0;
  std::string osName;  // "linux"
  uint32_t osMajor = 0, osMinor = 0, osBuild = 0;
  std::string arch;  // "x64", "arm64", ...
};

SystemFacts ReadSystemFacts(const std::string& modulePath);

// Logical processors of the machine (GetSystemInfo's count).
uint32_t ProcessorCount();
// Logical processors the calling thread may run on: its affinity mask, as
// a host pinned with taskset or a container's cpuset gives it; the machine's
// count when the mask cannot be read.
uint32_t UsableProcessorCount();

}  // namespace vantrel::host
