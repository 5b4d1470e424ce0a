#include "models/board/ccd_field_assembly.h"

#include <algorithm>
#include <cstring>

namespace vantrel {
namespace {

uint32_t ReadBytes(const FieldAssembly& a) { return a.frameBytes / (a.reads ? a.reads : 1); }
uint32_t ReadRemainder(const FieldAssembly& a) { return a.blockSize ? ReadBytes(a) % a.blockSize : 0; }

}  // namespace

FieldAssembly StartFieldAssembly(const CcdFields& f, uint32_t rowBytes, uint32_t blockSize, uint64_t room) {
  FieldAssembly a{};
  a.row = f.firstRow;
  a.skipBytes = f.skipBytes + rowBytes * f.skipHalfLines / 2;
  a.rows = f.rows;
  a.rowBytes = rowBytes;
  a.frameBytes = f.frameLines * rowBytes;
  a.fields = f.count ? f.count : 1;
  a.firstRow = f.firstRow;
  a.blockSize = blockSize;
  a.fieldEndsRead = f.fieldEndsRead;
  a.reads = f.fieldEndsRead ? a.fields : 1;
  a.blocksPerRead = blockSize ? ReadBytes(a) / blockSize + 1 : 0;
  a.dropFieldTail = f.dropFieldTail;
  a.room = room;
  return a;
}

uint32_t FieldBlockLength(const FieldAssembly& a, uint32_t k) {
  const uint32_t rem = ReadRemainder(a);
  // Field r (from 1) that ends a read brings r - 1 bytes more.
  for (uint32_t r = 1; r <= a.reads; ++r)
    if (k == r * a.blocksPerRead) return rem + (a.fieldEndsRead ? r - 1 : 0);
  return a.blockSize;
}

uint32_t FieldBlockPlaced(const FieldAssembly& a, uint32_t k) {
  if (a.dropFieldTail && a.blocksPerRead && k % a.blocksPerRead == 0) return ReadRemainder(a);
  return FieldBlockLength(a, k);
}

void RestartFieldAssembly(FieldAssembly& a) {
  a.row = a.firstRow;
  a.rowFill = 0;
  a.skipped = 0;
}

void PlaceFieldBytes(FieldAssembly& a, const uint8_t* block, uint32_t n, uint8_t* destination) {
  uint32_t consumed = 0;
  while (consumed < n) {
    if (a.skipped < a.skipBytes) {
      if (a.skipped + (n - consumed) <= a.skipBytes) {
        a.skipped += n - consumed;
        return;
      }
      consumed += a.skipBytes - a.skipped;
      a.skipped = a.skipBytes;
    }
    if (!a.rowBytes) return;
    const uint32_t m = std::min(n - consumed, a.rowBytes - a.rowFill);
    // Rows the geometry places beyond the destination are counted, not written.
    const uint64_t at = uint64_t{a.row} * a.rowBytes + a.rowFill;
    if (at < a.room)
      std::memcpy(destination + at, block + consumed, static_cast<size_t>(std::min<uint64_t>(m, a.room - at)));
    a.rowFill += m;
    consumed += m;
    if (a.rowFill < a.rowBytes) continue;
    a.rowFill = 0;
    a.row += a.fields;
    if (a.row >= a.rows) {
      // The next field in the next slot: of two from row 0, the odd rows
      // after the even ones and back; of three from row 1, rows 1, 4, ...,
      // then 2, 5, ..., then 0, 3, ....
      a.row = (a.row % a.fields + 1) % a.fields;
      a.skipped = 0;
    }
  }
}

}  // namespace vantrel
