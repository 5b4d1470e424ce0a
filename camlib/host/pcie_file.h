// PCIe camera boards: the interface list and the device files below an
// interface path, as the board driver offers them on Windows (SetupAPI list,
// CreateFileW, positioned ReadFile/WriteFile, DeviceIoControl). The calls go
// to the installed back end (pcie_backend.h), else to the simulator's when
// VANTREL_SIM is set; with neither there is no board.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/pcie_backend.h"
#include "host/types.h"

namespace vantrel::host {

// Installs the back end (a simulated board); null removes it.
void SetPcieOps(const VantrelPcieOps* ops);

// Interface paths of the present boards, in the back end's order.
std::vector<std::string> PcieInterfaces();

// One open device file, closed by the destructor. Every call returns a Win32
// error number (0 = success).
class PcieFile {
 public:
  // Opens `path` (interface path and file name); null and the error on failure.
  static std::unique_ptr<PcieFile> Open(const std::string& path, DWORD* error);
  ~PcieFile();
  PcieFile(const PcieFile&) = delete;
  PcieFile& operator=(const PcieFile&) = delete;

  DWORD ReadAt(uint64_t offset, void* buffer, DWORD size, DWORD* done);
  DWORD WriteAt(uint64_t offset, const void* data, DWORD size, DWORD* done);
  DWORD Control(DWORD code, const void* in, DWORD inSize, void* out, DWORD outSize, DWORD* done);
  DWORD Read(void* buffer, DWORD size, DWORD* done);
  // Ends a Read in progress on another thread.
  void Cancel();

 private:
  PcieFile(const VantrelPcieOps* ops, void* file) : ops_(ops), file_(file) {}
  const VantrelPcieOps* ops_;
  void* file_;
};

}  // namespace vantrel::host
