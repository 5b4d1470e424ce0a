// The factory defect-pixel table a camera keeps in its defect memory, and the
// per-resolution records the pipeline side holds it in.
//
// Defect memory (little-endian): uint32 L (length of the block up to the end
// of the compressed data), the generation byte '2', uint32 U (uncompressed
// length), the bzip2 stream up to L, then the 32-byte serial-number field.
// The uncompressed data is a version character '2'..'4', a uint16 list count
// and one list per defect table of the model (see ParseDefectData).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "device/catalogue.h"
#include "device/serial_number.h"
#include "host/types.h"
#include "pipeline/filters/defect_map.h"

namespace vantrel {

constexpr uint32_t kDefectTables = 32;
constexpr uint32_t kDefectHeader = 9;  // L, generation byte, U
// Results besides S_OK of the readers below.
constexpr HRESULT kDefectCorrupt = static_cast<HRESULT>(0x80070017u);    // compressed data fails its check
constexpr HRESULT kDefectTruncated = static_cast<HRESULT>(0x80070026u);  // data ends inside a field
constexpr HRESULT kDefectInvalid = static_cast<HRESULT>(0x8007000Du);    // a value out of its range

// One defect table: the entries of one resolution (or binning form of it).
struct DefectRecord {
  uint16_t table = 0;  // position in the device's list order
  uint16_t index = 0;  // 0 for table 0; with kBinSkip (table - 1) / 2, else the table
  std::vector<pl::DefectEntry> entries;

  int32_t count() const { return static_cast<int32_t>(entries.size()); }
  // The form the pipeline's correction takes; valid while the record lives.
  pl::DefectList List(bool raw) const;
};
using DefectTables = std::array<DefectRecord, kDefectTables>;

// Drops every entry of every record and zeroes the records.
void ClearDefectTables(DefectTables& tables);

// The number of tables a model stores: SlotOf(model)->defectnum.
uint32_t DefectTableCount(const CamModel& model);

// L when the image starts with a defect block header (L above 8, generation
// byte '2'), else 0.
uint32_t DefectBlockLength(const uint8_t* image, size_t size);

// Parses uncompressed defect data into `tables` (cleared first, and again on
// failure). `consumed` receives the bytes read. S_OK also for empty data.
HRESULT ParseDefectData(const uint8_t* data, size_t size, const CamModel& model, DefectTables& tables,
                        uint32_t* consumed);

// One read of the whole defect memory, as the first open gets it: decompresses
// and parses the table into `tables` and reads the serial number behind it
// (USB models only) into `serial`/`serialLength`, which stay untouched when
// the field is absent. On failure `tables` is empty. Tables are dumped to the
// trace log when kLogDefect and kLogVerbose are set.
HRESULT ReadDefectMemory(const uint8_t* image, size_t size, const CamModel& model, DefectTables& tables,
                         char (&serial)[kSerialField], int32_t& serialLength);

}  // namespace vantrel
