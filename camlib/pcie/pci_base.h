// A PCIe camera board's device handle: the register file with its
// request/acknowledge protocol and board commands, the mutex that keeps one
// register request at a time on the board, and the semaphore that an open
// camera holds so the manager's probe leaves the board alone.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "host/pcie_file.h"
#include "host/types.h"

namespace vantrel::pcie {

// A counting semaphore of maximum and initial count 1.
class DeviceSemaphore {
 public:
  bool TryAcquire();
  bool AcquireFor(uint32_t ms);
  void Release();

 private:
  std::mutex mutex_;
  std::condition_variable freed_;
  bool taken_ = false;
};

class PciBase {
 public:
  PciBase(std::string id, std::unique_ptr<host::PcieFile> file, std::string path);
  PciBase(const PciBase&) = delete;
  PciBase& operator=(const PciBase&) = delete;

  const std::string& id() const { return id_; }
  const std::string& path() const { return path_; }
  host::PcieFile& file() { return *file_; }
  std::mutex& mutex() { return mutex_; }
  DeviceSemaphore& semaphore() { return semaphore_; }

  // ReadMem under the device mutex; `length` is reported back unchanged.
  // The reply's byte count, or an HRESULT.
  HRESULT ReadPort(uint32_t address, void* buffer, uint16_t& length, uint32_t timeoutMs);
  // One register request each; the caller holds the device mutex. ReadMem
  // copies the data only out of a reply whose checksums and header hold.
  HRESULT ReadMem(uint32_t address, void* buffer, uint16_t length, uint32_t timeoutMs);
  HRESULT WriteMem(uint32_t address, const void* data, uint16_t length);

  HRESULT WriteRaw(const void* message, uint32_t size);
  HRESULT ReadRaw(void* buffer, uint32_t size, uint64_t offset);
  // 0 when the acknowledge word of `id` shows at `offset` within the time-out.
  HRESULT WaitAck(uint16_t id, uint64_t offset, uint32_t timeoutMs);

  HRESULT WriteFPGA(uint8_t command);
  HRESULT WriteMode(uint8_t config, uint8_t bits, uint32_t taps);

 private:
  std::string id_;
  std::string path_;
  std::unique_ptr<host::PcieFile> file_;
  uint32_t counter_ = 0;
  std::mutex mutex_;
  DeviceSemaphore semaphore_;
};

HRESULT HresultFromWin32(DWORD error);

constexpr uint32_t kWriteAckTimeoutMs = 50;
constexpr uint32_t kSystemControlCode = 0x220004;

// The boards present now, by device identifier (byte-wise order); the first
// interface of an identifier keeps it.
std::map<std::string, std::shared_ptr<PciBase>> EnumPcie();

}  // namespace vantrel::pcie
