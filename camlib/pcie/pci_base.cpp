#include "pcie/pci_base.h"

#include <chrono>
#include <cstring>
#include <vector>

#include "base/hresult.h"
#include "base/trace.h"
#include "host/clock.h"
#include "pcie/pci_wire.h"

namespace vantrel::pcie {

bool DeviceSemaphore::TryAcquire() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (taken_) return false;
  taken_ = true;
  return true;
}

bool DeviceSemaphore::AcquireFor(uint32_t ms) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (!freed_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return !taken_; })) return false;
  taken_ = true;
  return true;
}

void DeviceSemaphore::Release() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    taken_ = false;
  }
  freed_.notify_one();
}

HRESULT HresultFromWin32(DWORD error) {
  const auto code = static_cast<int32_t>(error);
  return code > 0 ? static_cast<HRESULT>(0x80070000u | (error & 0xFFFFu)) : code;
}

PciBase::PciBase(std::string id, std::unique_ptr<host::PcieFile> file, std::string path)
    : id_(std::move(id)), path_(std::move(path)), file_(std::move(file)) {
  LOG_DEBUG("%s: id = %s", "PciBase", id_.c_str());
  char sys[21] = {};
  DWORD done = 0;
  file_->Control(kSystemControlCode, nullptr, 0, sys, 20, &done);  // only traced
  LOG_DEBUG("%s: sys = %s", "PciBase", sys);
}

HRESULT PciBase::WriteRaw(const void* message, uint32_t size) {
  DWORD done = 0;
  const DWORD e = file_->WriteAt(kRequestOffset, message, size, &done);
  if (e) {
    LOG_DEBUG("%s: errno = %u", "writefile", e);
    return HresultFromWin32(e);
  }
  return static_cast<HRESULT>(done);
}

HRESULT PciBase::ReadRaw(void* buffer, uint32_t size, uint64_t offset) {
  DWORD done = 0;
  const DWORD e = file_->ReadAt(offset, buffer, size, &done);
  if (e) {
    LOG_DEBUG("%s: errno = %u", "readfile", e);
    return HresultFromWin32(e);
  }
  return static_cast<HRESULT>(done);
}

HRESULT PciBase::WaitAck(uint16_t id, uint64_t offset, uint32_t timeoutMs) {
  const uint32_t start = host::TickCountMs();
  const auto expected = AckWord(id);
  for (;;) {
    uint8_t word[4] = {};
    const HRESULT r = ReadRaw(word, sizeof word, offset);
    if (r < 0) return r;
    if (r == 4 && std::memcmp(word, expected.data(), 4) == 0) return S_OK;
    host::SleepMs(timeoutMs / 10);
    if (host::TickCountMs() - start >= timeoutMs) return RPC_E_TIMEOUT;
  }
}

HRESULT PciBase::ReadMem(uint32_t address, void* buffer, uint16_t length, uint32_t timeoutMs) {
  if (!buffer && length) return E_POINTER;
  const auto id = static_cast<uint16_t>(++counter_);
  const auto request = ReadRequest(id, address, length);
  HRESULT hr = WriteRaw(request.data(), static_cast<uint32_t>(request.size()));
  if (hr < 0) return hr;
  if ((hr = WaitAck(id, kReadAckOffset, timeoutMs)) < 0) return hr;
  std::vector<uint8_t> reply(ReplySize(length));
  const HRESULT r = ReadRaw(reply.data(), static_cast<uint32_t>(reply.size()), kReplyOffset);
  if (r < 0) return r;
  if ((hr = CheckReadReply(reply.data(), static_cast<size_t>(r), id, length)) < 0) return hr;
  if (length) std::memcpy(buffer, reply.data() + kPrefixAndHeader, length);
  return r;
}

HRESULT PciBase::WriteMem(uint32_t address, const void* data, uint16_t length) {
  if (length > kMaxWriteData) return E_INVALIDARG;
  const auto id = static_cast<uint16_t>(++counter_);
  const auto request = WriteRequest(id, address, data, length);
  const HRESULT hr = WriteRaw(request.data(), static_cast<uint32_t>(request.size()));
  if (hr < 0) return hr;
  return WaitAck(id, kWriteAckOffset, kWriteAckTimeoutMs);
}

HRESULT PciBase::ReadPort(uint32_t address, void* buffer, uint16_t& length, uint32_t timeoutMs) {
  HRESULT hr;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    hr = ReadMem(address, buffer, length, timeoutMs);
  }
  if (hr < 0) LOG_ERROR("%s: hr = 0x%08x", "ReadPort", static_cast<unsigned>(hr));
  return hr;
}

HRESULT PciBase::WriteFPGA(uint8_t command) {
  const auto message = FpgaCommand(command);
  const HRESULT hr = WriteRaw(message.data(), static_cast<uint32_t>(message.size()));
  LOG_DEBUG("%s: cmd = %hhu, hr = %08x", "WriteFPGA", command, static_cast<unsigned>(hr));
  return hr;
}

HRESULT PciBase::WriteMode(uint8_t config, uint8_t bits, uint32_t taps) {
  const auto message = ModeCommand(config, bits, taps);
  return WriteRaw(message.data(), static_cast<uint32_t>(message.size()));
}

std::map<std::string, std::shared_ptr<PciBase>> EnumPcie() {
  std::map<std::string, std::shared_ptr<PciBase>> devices;
  for (const std::string& path : host::PcieInterfaces()) {
    DWORD error = 0;
    auto file = host::PcieFile::Open(path + "\\user", &error);
    if (!file) {
      LOG_ERROR("%s: open, errno = %u", "EnumPcie", error);
      continue;
    }
    std::string id = PciIdFromPath(path);
    if (id.empty() || id.size() > kMaxIdLength) continue;  // the file closes here
    auto device = std::make_shared<PciBase>(id, std::move(file), path);
    devices.emplace(id, std::move(device));  // a second handle of the same identifier is dropped
  }
  return devices;
}

}  // namespace vantrel::pcie
