/*
 * Brings a stored correction table into the live pipeline from any byte source, be it a file or
 * memory. Under the correction's lock, the import settles how many planes the pixel format needs,
 * checks the 25-byte header against the caller's size and the pipeline's depth, and then reads the
 * samples into scratch memory. The live table changes only after the last sample has passed its
 * range check. The host's notification comes last, once the lock is released.
 */
#include "pipeline/calib/correction_file.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/trace.h"
#include "pipeline/calib/correction_io.h"
#include "pipeline/calib/correction_slot.h"
#include "pipeline/core/pixel_format.h"

namespace vantrel::pl {
namespace {

// Indexed by the kind's value, so the order must match kCorrectionMagic: FFC, DFC, FPNC.
constexpr const char* kImportName[3] = {"PL_FfcImport", "PL_DfcImport", "PL_FpncImport"};

struct Header {
  // Points into the buffer given to ParseHeader and is valid only as long as that buffer.
  const uint8_t* magic;
  int32_t width, height;
  uint8_t bits;
};

Header ParseHeader(const uint8_t* b) { return Header{b, LoadLe<int32_t>(b + 16), LoadLe<int32_t>(b + 20), b[24]}; }

// Kind, size and depth as expected, and a size the table has room for
// (counted in 64 bits, so no product of hostile sizes can wrap).
bool HeaderFits(const Header& h, CorrectionKind kind, int width, int height, uint8_t bits, uint64_t capacity) {
  if (std::memcmp(h.magic, kCorrectionMagic[int(kind)], 16) != 0) return false;
  if (h.width != width || h.height != height || h.bits != bits) return false;
  // The signs are tested before the casts, since a negative size would turn into a huge unsigned
  // one.
  return width > 0 && height > 0 && uint64_t(width) * uint64_t(height) <= capacity;
}

// The whole data is read and checked before the table changes, so a short
// or damaged file leaves the table as it was.
template <typename S>
HRESULT ReadPlanes(ByteSource& source, CorrectionTable<S>& table, uint8_t planes, FrameSize size, size_t capacity,
                   ValueRange range, const char* name) {
  const size_t count = size_t(planes) * size.Pixels();
  std::vector<uint8_t> bytes(count * sizeof(S));
  if (source.Read(bytes.data(), bytes.size()) != bytes.size()) {
    LOG_ERROR("%s: read file failed", name);
    return E_INVALIDARG;
  }
  std::vector<S> values(count);
  for (size_t i = 0; i < count; ++i) {
    values[i] = LoadLe<S>(bytes.data() + i * sizeof(S));
    // At 8 bits, dark values run from 0 to 255, offsets from -255 to 255 and gains from 0 to
    // 16777215. The largest gain times 255 is 4278189825, which still fits 32 bits.
    if (!range.Holds(values[i])) {
      LOG_ERROR("%s: bad file format", name);
      return E_INVALIDARG;
    }
  }
  TablePlanes<S>& into = planes == 1 ? table.one : table.rgb;
  // The vector only grows, and at once to the room for the largest frame. The planes are still
  // packed by the table's own size: in a 4 x 2 table the second plane starts at sample 8, whatever
  // the capacity.
  if (into.data.size() < size_t(planes) * capacity) into.data.resize(size_t(planes) * capacity);
  std::copy(values.begin(), values.end(), into.data.begin());
  into.size = size;
  return S_OK;
}

template <typename T>
HRESULT ImportLocked(Pipeline<T>* p, CorrectionKind kind, ByteSource* source, int width, int height) {
  const char* name = kImportName[int(kind)];
  const uint8_t planes = CorrectionPlanes(p->pixelFormat);
  // Tested before the source, so a pixel format without tables gives E_UNEXPECTED even when the
  // file could not be opened.
  if (planes == 0) return E_UNEXPECTED;
  if (!source) {
    LOG_ERROR("%s: failed to open file", name);
    return E_INVALIDARG;
  }
  uint8_t raw[kCorrectionHeaderSize];
  if (source->Read(raw, sizeof raw) != sizeof raw) {
    LOG_ERROR("%s: bad file format", name);
    return E_INVALIDARG;
  }
  const Header h = ParseHeader(raw);
  const size_t capacity = size_t(p->width) * size_t(p->height);
  if (!HeaderFits(h, kind, width, height, p->bitDepth, capacity)) {
    LOG_ERROR("%s: mismatch, width(%d, %d), height(%d, %d), bitdepth(%hhu, %hhu)", name, h.width, width, h.height,
              height, h.bits, p->bitDepth);
    return E_INVALIDARG;
  }
  // The lambda is generic because the element type depends on the kind: uint32_t gains, T dark
  // values, int32_t offsets.
  return WithTable(p, kind, [&](auto& table, ValueRange range) {
    return ReadPlanes(*source, table, planes, FrameSize{width, height}, capacity, range, name);
  });
}

}  // namespace

uint8_t CorrectionPlanes(uint8_t pixelFormat) {
  const PixelFormatInfo* info = FormatInfo(pixelFormat);
  if (!info) return 0;
  if (info->kind == FormatKind::kYuv || info->kind == FormatKind::kColour) return 3;
  return 1;  // the raw formats and GMCY8, GMCY12
}

size_t MemorySource::Read(void* to, size_t n) {
  const size_t k = std::min(n, left_);
  // An empty source may hold a null pointer, which memcpy must not be given even for 0 bytes. With
  // 30 bytes, a request for 25 and then one for 8 deliver 25 and 5.
  if (k) std::memcpy(to, data_, k);
  data_ += k;
  left_ -= k;
  return k;
}

// Returns S_OK for the first table of a kind and S_FALSE when it replaced one already present.
// Only the first case notifies the host; a failed import changes neither the table nor the present
// flag.
template <typename T>
HRESULT ImportCorrection(Pipeline<T>* p, CorrectionKind kind, ByteSource* source, int width, int height) {
  const CorrectionSlot s = SlotOf(p, kind);
  HRESULT hr = S_OK;
  {
    std::lock_guard<std::mutex> guard(s.lock);
    hr = ImportLocked(p, kind, source, width, height);
    if (hr != S_OK) return hr;
    const char* name = kImportName[int(kind)];
    if (s.present) {
      if (kind == CorrectionKind::kFfc)
        LOG_DEBUG("%s: false", name);
      else
        LOG_DEBUG("%s: sfalse", name);
      hr = S_FALSE;
    } else {
      s.present = true;
      LOG_DEBUG("%s: ok", name);
    }
  }
  // Runs after the block has released the lock: the mutex is not recursive, so a callback that
  // entered this correction again would otherwise deadlock.
  if (hr == S_OK) s.Notify();
  return hr;
}

template HRESULT ImportCorrection<uint8_t>(Pipeline<uint8_t>*, CorrectionKind, ByteSource*, int, int);
template HRESULT ImportCorrection<uint16_t>(Pipeline<uint16_t>*, CorrectionKind, ByteSource*, int, int);

}  // namespace vantrel::pl
