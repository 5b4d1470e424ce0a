#include "host/sysinfo.h"

#include <sched.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <utility>

namespace vantrel::host {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> FirstLine(const std::string& path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  std::string line;
  std::getline(in, line);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\n')) line.pop_back();
  return line;
}

std::string FileName(const std::string& path) { return fs::path(path).filename().string(); }

std::optional<std::string> ProcessorName() {
  std::ifstream in("/proc/cpuinfo");
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("model name", 0) != 0) continue;
    const size_t colon = line.find(':');
    if (colon != std::string::npos) return line.substr(line.find_first_not_of(' ', colon + 1));
  }
  return std::nullopt;
}

uint32_t PhysicalCores() {
  std::set<std::pair<std::string, std::string>> cores;
  std::error_code ec;
  for (const auto& cpu : fs::directory_iterator("/sys/devices/system/cpu", ec)) {
    const std::string topology = cpu.path().string() + "/topology/";
    auto package = FirstLine(topology + "physical_package_id");
    auto core = FirstLine(topology + "core_id");
    if (package && core) cores.emplace(*package, *core);
  }
  return static_cast<uint32_t>(cores.size());
}

// Installed memory: the online memory blocks, which count what the firmware
// reports rather than what the kernel kept for itself; else MemTotal.
uint64_t MemoryKiB() {
  const auto blockText = FirstLine("/sys/devices/system/memory/block_size_bytes");
  uint64_t total = 0;
  if (blockText) {
    const uint64_t block = std::strtoull(blockText->c_str(), nullptr, 16);
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/sys/devices/system/memory", ec))
      if (entry.path().filename().string().rfind("memory", 0) == 0 &&
          FirstLine(entry.path().string() + "/online") == "1")
        total += block;
  }
  if (total) return total / 1024;
  std::ifstream in("/proc/meminfo");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("MemTotal:", 0) == 0) return std::strtoull(line.c_str() + 9, nullptr, 10);
  return 0;
}

std::string Arch(const char* machine) {
  const std::string m = machine;
  if (m == "x86_64") return "x64";
  if (m == "aarch64") return "arm64";
  return m;
}

}  // namespace

uint32_t ProcessorCount() {
  const long n = sysconf(_SC_NPROCESSORS_ONLN);
  return n > 0 ? static_cast<uint32_t>(n) : 1;
}

uint32_t UsableProcessorCount() {
  // A mask sized for far more processors than any machine has: a kernel
  // with more possible processors than the mask holds fails the call, and
  // the online count stands in.
  constexpr size_t kMaxProcessors = 8192;
  cpu_set_t* set = CPU_ALLOC(kMaxProcessors);
  if (!set) return ProcessorCount();
  const size_t bytes = CPU_ALLOC_SIZE(kMaxProcessors);
  CPU_ZERO_S(bytes, set);
  const int n = sched_getaffinity(0, bytes, set) == 0 ? CPU_COUNT_S(bytes, set) : 0;
  CPU_FREE(set);
  return n > 0 ? static_cast<uint32_t>(n) : ProcessorCount();
}

SystemFacts ReadSystemFacts(const std::string& modulePath) {
  SystemFacts f;
  if (!modulePath.empty()) f.libraryFile = FileName(modulePath);
  std::error_code ec;
  f.programFile = FileName(fs::read_symlink("/proc/self/exe", ec).string());
  f.manufacturer = FirstLine("/sys/class/dmi/id/sys_vendor");
  f.productName = FirstLine("/sys/class/dmi/id/product_name");
  f.family = FirstLine("/sys/class/dmi/id/product_family");
  f.processorName = ProcessorName();
  f.physicalCores = PhysicalCores();
  f.logicalProcessors = ProcessorCount();
  f.memoryKiB = MemoryKiB();
  utsname u{};
  if (uname(&u) == 0) {
    f.osName = "linux";
    std::sscanf(u.release, "%u.%u.%u", &f.osMajor, &f.osMinor, &f.osBuild);
    f.arch = Arch(u.machine);
  }
  return f;
}

}  // namespace vantrel::host
