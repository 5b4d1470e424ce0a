// Interlaced CCD frames sent as two or three fields, each beginning with
// bytes that are not image data: the description of a sensor's fields and
// the block-by-block placement into the destination's rows (no field
// buffer, no second pass). Pure functions, so the placement is tested
// without a device.
#pragma once

#include <cstdint>

namespace vantrel {

// How a sensor sends its fields.
struct CcdFields {
  uint8_t count;        // fields per frame: 2 or 3
  uint8_t firstRow;     // the row the first field begins at
  uint32_t rows;        // rows the fields place in all
  uint32_t frameLines;  // lines the device sends per frame
  // Bytes dropped at the start of every field: skipBytes, plus width x
  // skipHalfLines / 2 where it goes by the width.
  uint32_t skipBytes;
  uint32_t skipHalfLines;
  // The last block of every field places only the field's remainder (the
  // one or two bytes more that the later fields bring are dropped).
  bool dropFieldTail;
};

// The state of one frame read.
struct FieldAssembly {
  uint32_t row;             // output row that receives the next bytes
  uint32_t rowFill;         // bytes already placed in that row
  uint32_t skipBytes;       // bytes dropped at the start of every field
  uint32_t skipped;         // bytes dropped so far in the current field
  uint32_t rows;            // rows of the assembled frame
  uint32_t blocksPerField;  // field bytes / block size + 1
  uint32_t rowBytes;        // bytes per row: the width
  uint32_t frameLines;      // lines the device sends per frame
  uint32_t fields;
  uint32_t firstRow;
  uint32_t blockSize;
  bool dropFieldTail;
  // The destination's room: no byte is placed at or beyond it, whatever
  // rows the geometry names.
  uint64_t room;
};

FieldAssembly StartFieldAssembly(const CcdFields& f, uint32_t width, uint32_t blockSize, uint64_t room);

// The blocks of one frame read.
inline uint32_t FieldFrameBlocks(const FieldAssembly& a) { return a.fields * a.blocksPerField; }

// The length block k (1 for a frame's first) must have: the field's
// remainder for the last block of the first field, one more for the second
// field's, two more for the third's; the block size for every other.
uint32_t FieldBlockLength(const FieldAssembly& a, uint32_t k);
// The bytes of block k that are placed.
uint32_t FieldBlockPlaced(const FieldAssembly& a, uint32_t k);

// Back to the first row of a frame (a block of the wrong length restarts it).
void RestartFieldAssembly(FieldAssembly& a);

// Places the first n bytes of a block: the field's leading bytes dropped,
// then whole rows, every `fields`-th, each field on to the next when its
// rows are full.
void PlaceFieldBytes(FieldAssembly& a, const uint8_t* block, uint32_t n, uint8_t* destination);

}  // namespace vantrel
