// The preset table as one byte string: a 16-byte layout magic, the table's
// name, the records and a CRC-32 of everything before it. Fourteen older
// layouts are still read and converted; only the current one is written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "device/preset_record.h"

namespace vantrel {

// Results of reading a table.
constexpr int kPresetOk = 0;
constexpr int kPresetMissing = -1;
constexpr int kPresetDamaged = -5;      // size, magic or CRC wrong
constexpr int kPresetOtherName = -6;    // written for another model
constexpr int kPresetOtherBus = -7;     // the same model on another USB speed
constexpr int kPresetOtherWbMode = -8;  // the same model in the other white-balance mode

// Table names hold at most this many units, the NUL included.
constexpr size_t kPresetTableNameUnits = 64;
// Current layout: magic, name, records, CRC.
constexpr size_t kPresetHeaderBytes = 16 + 2 * kPresetTableNameUnits;
constexpr size_t kPresetEmptyBlobBytes = kPresetHeaderBytes + 4;

// Reads a table written under `tableName`. On success `out` holds the
// records (converted to the current layout); on failure it is left alone.
int ReadPresetBlob(const uint8_t* data, size_t size, const std::u16string& tableName, std::vector<PresetRecord>* out);

// The current layout of `records` under `tableName` (cut to 63 units).
std::vector<uint8_t> BuildPresetBlob(const std::u16string& tableName, const std::vector<PresetRecord>& records);

// How a stored table name relates to ours: kPresetOk when equal, else one of
// the name results above.
int ComparePresetTableName(std::u16string stored, std::u16string ours);

}  // namespace vantrel
