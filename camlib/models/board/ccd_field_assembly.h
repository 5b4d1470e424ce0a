// Interlaced CCD frames sent field by field: the block-by-block placement of
// a sensor's fields (CcdFields) into the destination's rows, with no field
// buffer and no second pass. Pure functions, so the placement is tested
// without a device.
#pragma once

#include <cstdint>

#include "models/boards/ccd_boards.h"

namespace vantrel {

// The state of one frame read.
struct FieldAssembly {
  uint32_t row;         // output row that receives the next bytes
  uint32_t rowFill;     // bytes already placed in that row
  uint32_t skipBytes;   // bytes dropped at the start of every field
  uint32_t skipped;     // bytes dropped so far in the current field
  uint32_t rows;        // rows of the assembled frame
  uint32_t rowBytes;    // bytes per row
  uint32_t frameBytes;  // bytes the device sends per frame
  uint32_t fields;
  uint32_t firstRow;
  uint32_t blockSize;
  uint32_t reads;          // reads of a frame: one per field, or one
  uint32_t blocksPerRead;  // the read's bytes / block size + 1
  bool fieldEndsRead;
  bool dropFieldTail;
  // The destination's room: no byte is placed at or beyond it, whatever
  // rows the geometry names.
  uint64_t room;
};

// A frame of `f` in rows of `rowBytes`, read in blocks of `blockSize`.
FieldAssembly StartFieldAssembly(const CcdFields& f, uint32_t rowBytes, uint32_t blockSize, uint64_t room);

// The blocks of one frame read.
inline uint32_t FieldFrameBlocks(const FieldAssembly& a) { return a.reads * a.blocksPerRead; }

// The length block k (1 for a frame's first) must have. Fields that end a
// read: the field's remainder for the last block of the first field, one
// more for the second field's, two more for the third's. Blocks that run
// across the fields: the frame's remainder for the last block. The block
// size for every other.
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
