#include "device/preset_blob.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "device/preset_layouts.h"

namespace vantrel {
namespace {

namespace pls = preset_layout;

constexpr size_t kMagicBytes = 16;
constexpr size_t kCrcBytes = 4;
// The shortest blob any layout can have: the 64-byte name and no records.
constexpr size_t kShortestBlob = kMagicBytes + 64 + kCrcBytes;

uint32_t Crc32(const uint8_t* data, size_t size) {
  return static_cast<uint32_t>(crc32_z(crc32_z(0, nullptr, 0), data, size));
}

uint32_t ReadU32(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

const pls::Layout* FindLayout(const uint8_t* magic) {
  for (const pls::Layout& row : pls::kLayouts) {
    if (std::memcmp(row.magic, magic, kMagicBytes) == 0) return &row;
  }
  return nullptr;
}

// A UTF-16 name field up to its first NUL; never past the field.
std::u16string ReadName(const uint8_t* field, size_t bytes) {
  std::u16string name;
  for (size_t i = 0; i + 1 < bytes; i += 2) {
    const char16_t unit = static_cast<char16_t>(field[i] | field[i + 1] << 8);
    if (unit == 0) break;
    name.push_back(unit);
  }
  return name;
}

bool CutSuffix(std::u16string& text, const std::u16string& suffix) {
  if (text.size() < suffix.size() || text.compare(text.size() - suffix.size(), suffix.size(), suffix) != 0) {
    return false;
  }
  text.resize(text.size() - suffix.size());
  return true;
}

void CutBusSuffixes(std::u16string& text) {
  CutSuffix(text, u"(USB2.0)");
  CutSuffix(text, u"(USB3.0)");
}

void SetDefaults(pls::Defaults defaults, PresetRecord& rec) {
  if (defaults == pls::Defaults::kNone) return;
  rec.settings.AePolicy = 1;
  rec.settings.AeThreshold = 5;
  rec.settings.AeThldTrigger = 5;
  if (defaults != pls::Defaults::kPolicyThresholdsAeLimits) return;
  rec.aeMaxTime = 350000;
  rec.aeMaxGain = 500;
  rec.binning = 1;
}

PresetRecord Convert(const pls::Layout& layout, const uint8_t* old) {
  uint8_t bytes[kPresetRecordBytes] = {};
  for (uint8_t i = 0; i < layout.spanCount; ++i) {
    const pls::Span& s = layout.spans[i];
    std::memcpy(bytes + s.at, old + s.from, s.to - s.from + 1u);
  }
  PresetRecord rec;
  std::memcpy(&rec, bytes, sizeof rec);
  SetDefaults(layout.defaults, rec);
  if (&layout == &pls::kCurrent) {
    // Damping above 1000 was never valid; tables from before the check hold it.
    if (rec.settings.ExpoTimeDamp > 1000) rec.settings.ExpoTimeDamp = 0;
    if (rec.settings.ExpoGainDamp > 1000) rec.settings.ExpoGainDamp = 0;
  }
  // Hosts read names up to their NUL; a stored name without one would run on
  // into the settings.
  rec.name[kPresetNameUnits - 1] = 0;
  return rec;
}

}  // namespace

int ComparePresetTableName(std::u16string stored, std::u16string ours) {
  if (stored == ours) return kPresetOk;
  CutSuffix(stored, u"@WBRGB");
  CutSuffix(ours, u"@WBRGB");
  if (stored == ours) return kPresetOtherWbMode;
  CutBusSuffixes(stored);
  CutBusSuffixes(ours);
  return stored == ours ? kPresetOtherBus : kPresetOtherName;
}

int ReadPresetBlob(const uint8_t* data, size_t size, const std::u16string& tableName, std::vector<PresetRecord>* out) {
  if (!data || size < kShortestBlob) return kPresetDamaged;
  const pls::Layout* layout = FindLayout(data);
  if (!layout) return kPresetDamaged;
  // Layouts with the long name field have a longer fixed part than the
  // shortest blob: check it before the name is read.
  const size_t fixed = kMagicBytes + layout->nameBytes + kCrcBytes;
  if (size < fixed) return kPresetDamaged;
  const int name = ComparePresetTableName(ReadName(data + kMagicBytes, layout->nameBytes), tableName);
  if (name != kPresetOk) return name;
  if ((size - fixed) % layout->recordBytes != 0) return kPresetDamaged;
  if (Crc32(data, size - kCrcBytes) != ReadU32(data + size - kCrcBytes)) return kPresetDamaged;
  const size_t count = (size - fixed) / layout->recordBytes;
  const uint8_t* record = data + kMagicBytes + layout->nameBytes;
  std::vector<PresetRecord> table;
  table.reserve(count);
  for (size_t i = 0; i < count; ++i, record += layout->recordBytes) table.push_back(Convert(*layout, record));
  out->swap(table);
  return kPresetOk;
}

std::vector<uint8_t> BuildPresetBlob(const std::u16string& tableName, const std::vector<PresetRecord>& records) {
  std::vector<uint8_t> blob(kPresetEmptyBlobBytes + kPresetRecordBytes * records.size());
  std::memcpy(blob.data(), pls::kCurrent.magic, kMagicBytes);
  const size_t units = std::min(tableName.size(), kPresetTableNameUnits - 1);
  for (size_t i = 0; i < units; ++i) {
    blob[kMagicBytes + 2 * i] = static_cast<uint8_t>(tableName[i]);
    blob[kMagicBytes + 2 * i + 1] = static_cast<uint8_t>(tableName[i] >> 8);
  }
  if (!records.empty())
    std::memcpy(blob.data() + kPresetHeaderBytes, records.data(), kPresetRecordBytes * records.size());
  const size_t body = blob.size() - kCrcBytes;
  const uint32_t crc = Crc32(blob.data(), body);
  for (size_t i = 0; i < kCrcBytes; ++i) blob[body + i] = static_cast<uint8_t>(crc >> (8 * i));
  return blob;
}

}  // namespace vantrel
