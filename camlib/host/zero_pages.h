// Memory taken from the system in whole pages. It reads as zero and holds no
// physical memory until it is written, so a buffer a stream may need but
// seldom fills costs only the pages a frame has been written into.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vantrel::host {

class ZeroPages {
 public:
  ZeroPages() = default;
  // `bytes` (rounded up to whole pages, at least one); empty() when the
  // system refused the mapping.
  explicit ZeroPages(size_t bytes);
  ~ZeroPages();
  ZeroPages(ZeroPages&& other) noexcept;
  ZeroPages& operator=(ZeroPages&& other) noexcept;
  ZeroPages(const ZeroPages&) = delete;
  ZeroPages& operator=(const ZeroPages&) = delete;

  // Page-aligned (at least 4096 bytes), or null when empty.
  uint8_t* data() const { return static_cast<uint8_t*>(base_); }
  size_t size() const { return bytes_; }
  bool empty() const { return base_ == nullptr; }
  // Backs the pages of the first `bytes` now (every page by default), as
  // writing them would: for a buffer about to be written that far, so that
  // the write does not stop at each page.
  void Populate(size_t bytes = SIZE_MAX);

 private:
  void Release();

  void* base_ = nullptr;
  size_t bytes_ = 0;
};

}  // namespace vantrel::host
