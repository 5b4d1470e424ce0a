// bzip2 buffer to buffer, streaming so output memory follows the real data.
#include "base/bzip_buffer.h"

#include <bzlib.h>

#include <algorithm>
#include <new>

namespace vantrel {
namespace {

constexpr size_t kFirstPiece = 4096;
constexpr int kBlockSize = 9;
constexpr int kWorkFactor = 30;

HRESULT FromBz(int rc) {
  switch (rc) {
    case BZ_STREAM_END:
    case BZ_OK:
      return S_OK;
    case BZ_DATA_ERROR:
    case BZ_DATA_ERROR_MAGIC:
      return kBzipCorrupt;
    case BZ_UNEXPECTED_EOF:
      return kBzipTruncated;
    case BZ_OUTBUFF_FULL:
      return kBzipTooLong;
    case BZ_MEM_ERROR:
      return E_OUTOFMEMORY;
    default:
      return E_FAIL;
  }
}

// One decompression pass; the stream object is released by the caller.
int Inflate(bz_stream& s, uint32_t limit, std::vector<uint8_t>& out) {
  size_t produced = 0;
  for (;;) {
    // One byte beyond the limit tells a stream that would produce more.
    const size_t cap = size_t{limit} + 1;
    if (produced == out.size()) out.resize(std::min(cap, std::max(kFirstPiece, out.size() * 2)));
    s.next_out = reinterpret_cast<char*>(out.data() + produced);
    s.avail_out = static_cast<unsigned int>(out.size() - produced);
    const int rc = BZ2_bzDecompress(&s);
    produced = out.size() - s.avail_out;
    if (produced > limit) return BZ_OUTBUFF_FULL;
    if (rc == BZ_STREAM_END) {
      out.resize(produced);
      return BZ_OK;
    }
    if (rc != BZ_OK) return rc;
    if (s.avail_in == 0 && s.avail_out != 0) return BZ_UNEXPECTED_EOF;
  }
}

}  // namespace

HRESULT Bunzip(const uint8_t* data, size_t size, uint32_t limit, std::vector<uint8_t>& out) {
  out.clear();
  bz_stream s{};
  if (BZ2_bzDecompressInit(&s, 0, 0) != BZ_OK) return E_OUTOFMEMORY;
  s.next_in = const_cast<char*>(reinterpret_cast<const char*>(data));
  s.avail_in = static_cast<unsigned int>(std::min<size_t>(size, 0xFFFFFFFFu));
  int rc = BZ_MEM_ERROR;
  try {
    rc = Inflate(s, limit, out);
  } catch (const std::bad_alloc&) {
  }
  BZ2_bzDecompressEnd(&s);
  if (rc != BZ_OK) out.clear();
  return FromBz(rc);
}

HRESULT Bzip(const uint8_t* data, uint32_t size, uint32_t limit, std::vector<uint8_t>& out) {
  out.clear();
  try {
    // bzip2's worst case is 1% plus 600 bytes over the input.
    unsigned int n = std::min<uint32_t>(limit, size + size / 100 + 600);
    out.resize(n);
    char none = 0;  // the library refuses a null source even when empty
    char* source = data ? const_cast<char*>(reinterpret_cast<const char*>(data)) : &none;
    const int rc =
        BZ2_bzBuffToBuffCompress(reinterpret_cast<char*>(out.data()), &n, source, size, kBlockSize, 0, kWorkFactor);
    if (rc != BZ_OK) {
      out.clear();
      return FromBz(rc);
    }
    out.resize(n);
    return S_OK;
  } catch (const std::bad_alloc&) {
    out.clear();
    return E_OUTOFMEMORY;
  }
}

}  // namespace vantrel
