// A preset table from the camera's store: any bytes either load as a table
// that writes back and reloads unchanged, or are refused; no read goes past
// the blob (the fuzzer's buffer ends exactly at it).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "device/preset_blob.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<vantrel::PresetRecord> table;
  if (vantrel::ReadPresetBlob(data, size, u"Cam", &table) != vantrel::kPresetOk) return 0;
  const std::vector<uint8_t> blob = vantrel::BuildPresetBlob(u"Cam", table);
  std::vector<vantrel::PresetRecord> again;
  if (vantrel::ReadPresetBlob(blob.data(), blob.size(), u"Cam", &again) != vantrel::kPresetOk) std::abort();
  if (again.size() != table.size()) std::abort();
  if (!table.empty() && std::memcmp(again.data(), table.data(), table.size() * sizeof table[0]) != 0) std::abort();
  return 0;
}
