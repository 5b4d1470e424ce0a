/*
 * Turns a back end's C function table into C++ values: a list of path strings and a file object
 * that owns its handle. The table is looked up afresh for each listing and each open, but an open
 * file keeps the table it was opened with, so a later SetPcieOps doesn't redirect it. That table
 * must therefore outlive the file. The transfer calls zero the count, forward to the table, then
 * cap the count at the caller's buffer size, so `done` must not be null.
 */
#include "host/pcie_file.h"

#include <atomic>

#include "host/usb_backends.h"

namespace vantrel::host {
namespace {

std::atomic<const VantrelPcieOps*> g_ops{nullptr};

constexpr DWORD kErrorFileNotFound = 2;
constexpr DWORD kErrorInvalidParameter = 87;

// The installed back end, else the loaded simulator's (VANTREL_SIM set).
const VantrelPcieOps* CurrentOps() {
  if (const VantrelPcieOps* ops = g_ops.load()) return ops;
  auto entry = reinterpret_cast<VantrelSimPcieOpsFn>(SimSymbol(VANTREL_SIM_PCIE_OPS));
  return entry ? entry() : nullptr;
}

}  // namespace

void SetPcieOps(const VantrelPcieOps* ops) { g_ops.store(ops); }

std::vector<std::string> PcieInterfaces() {
  std::vector<std::string> paths;
  const VantrelPcieOps* ops = CurrentOps();
  if (!ops) return paths;
  // With no room given, the first call only learns the size to allocate.
  std::string buffer(ops->list(nullptr, 0), '\0');
  // The list can grow between the two calls: only what fits and ends in '\0' counts.
  const uint32_t needed = ops->list(buffer.data(), static_cast<uint32_t>(buffer.size()));
  if (needed < buffer.size()) buffer.resize(needed);
  size_t start = 0;
  // For "a\0bc\0" the searches stop at 1 and 4 and give "a" and "bc". A tail without '\0' is
  // dropped, and an empty entry is skipped.
  for (size_t end = buffer.find('\0'); end != std::string::npos; end = buffer.find('\0', start)) {
    if (end > start) paths.push_back(buffer.substr(start, end - start));
    start = end + 1;
  }
  return paths;
}

std::unique_ptr<PcieFile> PcieFile::Open(const std::string& path, DWORD* error) {
  const VantrelPcieOps* ops = CurrentOps();
  void* file = nullptr;
  const DWORD e = ops ? ops->open(path.c_str(), &file) : kErrorFileNotFound;
  if (error) *error = e;
  // Success without a handle becomes error 2, so a null result never comes with error 0.
  if (e != 0 || !file) {
    if (error && e == 0) *error = kErrorFileNotFound;
    return nullptr;
  }
  return std::unique_ptr<PcieFile>(new PcieFile(ops, file));
}

PcieFile::~PcieFile() { ops_->close(file_); }

DWORD PcieFile::ReadAt(uint64_t offset, void* buffer, DWORD size, DWORD* done) {
  *done = 0;
  if (!buffer && size) return kErrorInvalidParameter;
  const DWORD e = ops_->pread(file_, offset, static_cast<uint8_t*>(buffer), size, done);
  if (*done > size) *done = size;  // a back end never reports more than it was given room for
  return e;
}

DWORD PcieFile::WriteAt(uint64_t offset, const void* data, DWORD size, DWORD* done) {
  *done = 0;
  if (!data && size) return kErrorInvalidParameter;
  const DWORD e = ops_->pwrite(file_, offset, static_cast<const uint8_t*>(data), size, done);
  if (*done > size) *done = size;
  return e;
}

DWORD PcieFile::Control(DWORD code, const void* in, DWORD inSize, void* out, DWORD outSize, DWORD* done) {
  *done = 0;
  const DWORD e = ops_->ioctl(file_, code, in, inSize, out, outSize, done);
  if (*done > outSize) *done = outSize;
  return e;
}

DWORD PcieFile::Read(void* buffer, DWORD size, DWORD* done) {
  *done = 0;
  if (!buffer && size) return kErrorInvalidParameter;
  const DWORD e = ops_->read(file_, static_cast<uint8_t*>(buffer), size, done);
  if (*done > size) *done = size;
  return e;
}

void PcieFile::Cancel() { ops_->cancel(file_); }

}  // namespace vantrel::host
