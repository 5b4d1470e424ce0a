// Decompressing and parsing the factory defect table. Every count the device
// gives is checked against the bytes that remain before anything is sized
// by it, so a corrupt table fails cleanly instead of allocating on its word.
#include "device/defect_table.h"

#include <cstring>

#include "base/bzip_buffer.h"
#include "base/trace.h"

namespace vantrel {
namespace {

constexpr uint32_t kMaxListPart = 0xFFFFF;  // entries of each part of a list
constexpr uint32_t kV3Entry = 13;
constexpr uint32_t kV4Entry = 7;
constexpr uint8_t kV4KindBase = 6;
constexpr uint32_t kExpansionLimit = 32;  // uncompressed bytes per byte of memory

// Assembling the value byte by byte works at any alignment and on any host byte order.
uint32_t Le32(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// The 14 bytes of an entry: x, y, a, b (uint16), c (uint32), kind, pad.
pl::DefectEntry Entry(uint16_t x, uint16_t y, uint16_t a, uint16_t b, uint32_t c, uint8_t kind) {
  // The zero fill also defines the pad byte, which no copy below sets.
  uint8_t raw[sizeof(pl::DefectEntry)] = {};
  std::memcpy(raw, &x, 2);
  std::memcpy(raw + 2, &y, 2);
  std::memcpy(raw + 4, &a, 2);
  std::memcpy(raw + 6, &b, 2);
  std::memcpy(raw + 8, &c, 4);
  raw[12] = kind;
  pl::DefectEntry e;
  std::memcpy(&e, raw, sizeof e);
  return e;
}

// A forward reader over borrowed bytes. Take does no check of its own, so each call needs a Has,
// or a count already checked by Count, before it; that keeps at <= size and left() from wrapping.
struct Cursor {
  const uint8_t* data;
  size_t size;
  size_t at = 0;

  size_t left() const { return size - at; }
  bool Has(uint64_t n) const { return n <= left(); }
  const uint8_t* Take(size_t n) {
    const uint8_t* p = data + at;
    at += n;
    return p;
  }
};

// Reads a uint32 count of entries of `bytes` each. kDefectTruncated when the
// field is cut, or when a count within the limit needs more than remains.
HRESULT Count(Cursor& c, uint32_t bytes, uint32_t* count) {
  // The caller's count stays at its initial 0 here, so the caller's limit test passes and it goes
  // on to report truncation.
  if (!c.Has(4)) return kDefectTruncated;
  *count = Le32(c.Take(4));
  // A count above the limit returns S_OK on purpose: callers test the limit first and report an
  // invalid value rather than a truncated one. The 64-bit product cannot overflow.
  return *count <= kMaxListPart && !c.Has(uint64_t{*count} * bytes) ? kDefectTruncated : S_OK;
}

HRESULT Truncated() {
  LOG_ERROR("%s: bad defect, truncated", "PlbOnReadDefectV2");
  return kDefectTruncated;
}

// The version-2 part: groups sharing their high coordinate bytes.
HRESULT ParseGroups(Cursor& c, std::vector<pl::DefectEntry>& out) {
  uint32_t n = 0;
  // Two bytes is the least an entry can take, one low byte for each coordinate. Group headers come
  // on top and are checked as the loop meets them.
  const HRESULT hr = Count(c, 2, &n);
  if (n > kMaxListPart) {
    LOG_ERROR("%s: bad defect, %d", "PlbOnReadDefectV2", static_cast<int>(n));
    return kDefectInvalid;
  }
  if (hr < 0) return Truncated();
  out.reserve(n);
  // An empty group adds no entry but still uses up four bytes, so a run of them ends at the Has
  // test instead of looping forever.
  while (out.size() < n) {
    if (!c.Has(4)) return Truncated();
    const uint8_t* g = c.Take(4);
    const uint16_t k = Le16(g + 2);
    // Tested before anything is added, so the list never grows past the n reserved above.
    if (out.size() + k > n) {
      LOG_ERROR("%s: bad defect, overflow", "PlbOnReadDefectV2");
      return kDefectInvalid;
    }
    if (!c.Has(2u * k)) return Truncated();
    // All y low bytes of the group come before its x low bytes, while the header has the x high
    // byte first. With header bytes 1 and 2, xLow 10 and yLow 5 give x = 255 + 10 = 265 and y =
    // 510 + 5 = 515. The largest result, 65280, still fits 16 bits.
    const uint8_t* yLow = c.Take(k);
    const uint8_t* xLow = c.Take(k);
    // The device packs coordinates in base 255, not 256.
    for (uint16_t j = 0; j < k; ++j)
      out.push_back(
          Entry(static_cast<uint16_t>(g[0] * 255 + xLow[j]), static_cast<uint16_t>(g[1] * 255 + yLow[j]), 0, 0, 0, 0));
  }
  return S_OK;
}

// A counted part of fixed-size entries (versions '3' and '4'); `name` is
// the count's name in the trace.
template <typename Decode>
HRESULT ParseCounted(Cursor& c, uint32_t bytes, const char* name, std::vector<pl::DefectEntry>& out, Decode decode) {
  uint32_t n = 0;
  const HRESULT hr = Count(c, bytes, &n);
  if (n > kMaxListPart) {
    LOG_ERROR("%s: bad defect, %s = %u", "PlbOnReadDefectV2", name, n);
    return kDefectInvalid;
  }
  if (hr < 0) return Truncated();
  out.reserve(out.size() + n);
  // Count has already checked n * bytes against what remains, so these reads need no test of their
  // own. Entries are appended behind those of the earlier parts.
  for (uint32_t j = 0; j < n; ++j) out.push_back(decode(c.Take(bytes)));
  return S_OK;
}

pl::DefectEntry DecodeV3(const uint8_t* e) {
  return Entry(Le16(e), Le16(e + 2), Le16(e + 4), Le16(e + 6), Le32(e + 8), e[12]);
}

// The 7-byte form puts a first, then x and y, and has no b or c, which become 0. Its kind byte is
// shifted up by kV4KindBase, so a stored 1 becomes 7.
pl::DefectEntry DecodeV4(const uint8_t* e) {
  return Entry(Le16(e + 2), Le16(e + 4), Le16(e), 0, 0, static_cast<uint8_t>(e[6] + kV4KindBase));
}

// Versions are cumulative: '2' has only the groups, '3' adds the 13-byte part, and '4' adds the
// 7-byte part after that. The order is fixed because each part starts where the cursor left off.
HRESULT ParseList(Cursor& c, char version, std::vector<pl::DefectEntry>& out) {
  HRESULT hr = ParseGroups(c, out);
  if (hr >= 0 && version >= '3') hr = ParseCounted(c, kV3Entry, "v3size", out, DecodeV3);
  if (hr >= 0 && version >= '4') hr = ParseCounted(c, kV4Entry, "v4size", out, DecodeV4);
  return hr;
}

// With pairs, tables 1 and 2 give 0 and tables 3 and 4 give 1; without, the table number is kept.
uint16_t SecondIndex(uint32_t table, bool pairs) {
  return static_cast<uint16_t>(pairs && table > 0 ? (table - 1) / 2 : table);
}

void DumpTables(const DefectTables& tables, const CamModel& model, uint32_t count) {
  if (!LogOn(kLogDefect) || !LogOn(kLogVerbose)) return;
  const bool pairs = (model.flag & modelflag::kBinSkip) != 0;
  for (uint32_t i = 0; i < count; ++i) {
    const DefectRecord& r = tables[i];
    if (r.entries.empty()) continue;
    // With pairs, table 0 is resolution 0, tables 1 and 2 are resolution 1, and table 5 is
    // resolution 3. A result beyond the model's array is logged with an empty size.
    const uint32_t res = pairs && i > 0 ? (i - 1) / 2 + 1 : i;
    const Resolution size = res < kMaxResolutions ? model.res[res] : Resolution{};
    if (pairs && i > 0)
      log_print("%s: defect, %d, %u x %u, %s", "PlbOnReadDefect", r.count(), size.width, size.height, "Bin");
    else
      log_print("%s: defect, %d, %u x %u", "PlbOnReadDefect", r.count(), size.width, size.height);
    for (const pl::DefectEntry& e : r.entries) log_print("%s: xy = %hd, %hd", "PlbOnReadDefect", e.x, e.y);
  }
}

// USB is inferred from the absence of the other bus flags, so a model flag for a further bus type
// has to be added to this mask.
bool UsbModel(const CamModel& model) {
  return (model.flag & (modelflag::kGige | modelflag::kPcie | modelflag::kGrabber)) == 0;
}

// Decompression and parsing of the block at the start of `image` (L bytes).
HRESULT DecodeBlock(const uint8_t* image, uint32_t length, size_t memory, const CamModel& model, DefectTables& tables) {
  // Relies on the caller having checked that kDefectHeader <= length <= memory; otherwise this
  // read, or the subtraction of the header size below, would go out of range.
  const uint32_t orgLength = Le32(image + 5);
  LOG_DEBUG("%s: bytelength = %u, eepromlength = %u", "PlbOnReadDefectV2", length, static_cast<uint32_t>(memory));
  // Checked before the length reaches Bunzip. A memory of 1000 bytes allows at most 32000
  // uncompressed bytes.
  if (uint64_t{orgLength} > kExpansionLimit * uint64_t{memory}) {
    LOG_ERROR("%s: bad, orglength = %u, eepromlength = %u", "PlbOnReadDefectV2", orgLength,
              static_cast<uint32_t>(memory));
    return kDefectInvalid;
  }
  std::vector<uint8_t> data;
  const HRESULT hr = Bunzip(image + kDefectHeader, length - kDefectHeader, orgLength, data);
  if (hr < 0) {
    LOG_ERROR("%s: decompress failed", "PlbOnReadDefectV2");
    // Output beyond the declared length means the header's length field is wrong, so it becomes
    // kDefectInvalid; other failures pass through unchanged.
    return hr == kBzipTooLong ? kDefectInvalid : hr;
  }
  if (data.size() != orgLength) {
    LOG_ERROR("%s: bad, bzlength = %u, orglength = %u", "PlbOnReadDefectV2", static_cast<uint32_t>(data.size()),
              orgLength);
    return kDefectTruncated;
  }
  uint32_t consumed = 0;
  const HRESULT parsed = ParseDefectData(data.data(), data.size(), model, tables, &consumed);
  if (parsed >= 0 && orgLength)
    LOG_DEBUG("%s: ok, ret = %d, orglength = %u", "PlbOnReadDefectV2", static_cast<int>(consumed), orgLength);
  return parsed;
}

}  // namespace

// The list borrows the vector's storage, so clearing or parsing the tables again also invalidates
// entries.
pl::DefectList DefectRecord::List(bool raw) const {
  pl::DefectList list;
  list.index = table;
  list.resolution = index;
  list.count = count();
  list.raw = raw ? 1 : 0;
  list.entries = entries.empty() ? nullptr : entries.data();
  return list;
}

void ClearDefectTables(DefectTables& tables) {
  for (DefectRecord& r : tables) r = DefectRecord{};
}

uint32_t DefectTableCount(const CamModel& model) { return SlotOf(&model)->defectnum; }

// The result comes from the device and may exceed size; ReadDefectMemory compares the two before
// it decodes.
uint32_t DefectBlockLength(const uint8_t* image, size_t size) {
  if (!image || size < kDefectHeader) return 0;
  const uint32_t length = Le32(image);
  return length >= kDefectHeader && image[4] == '2' ? length : 0;
}

HRESULT ParseDefectData(const uint8_t* data, size_t size, const CamModel& model, DefectTables& tables,
                        uint32_t* consumed) {
  ClearDefectTables(tables);
  if (consumed) *consumed = 0;
  if (size == 0) return S_OK;
  const char version = static_cast<char>(data[0]);
  if (version < '2' || version > '4') {
    LOG_ERROR("%s: bad ver, %c", "PlbOnReadDefectV2", version);
    return kDefectInvalid;
  }
  // Starts at 1, just past the version character.
  Cursor c{data, size, 1};
  const uint32_t want = DefectTableCount(model);
  uint16_t lists = 0;
  if (c.Has(2)) {
    lists = Le16(c.Take(2));
    // Beyond the records the pipeline side has no place for another table.
    if (lists != want || lists > kDefectTables) {
      LOG_ERROR("%s: bad number, %hu, %u", "PlbOnReadDefectV2", lists, want);
      return kDefectInvalid;
    }
  }
  const bool pairs = (model.flag & modelflag::kBinSkip) != 0;
  for (uint16_t i = 0; i < lists; ++i) {
    tables[i].table = i;
    tables[i].index = SecondIndex(i, pairs);
    const HRESULT hr = ParseList(c, version, tables[i].entries);
    if (hr < 0) {
      // Lists parsed before the failing one are already filled, so all are dropped to avoid
      // leaving a partial table.
      ClearDefectTables(tables);
      return hr;
    }
  }
  // Bytes left after the last list are not an error; they show only as consumed being less than
  // size.
  if (consumed) *consumed = static_cast<uint32_t>(c.at);
  return S_OK;
}

HRESULT ReadDefectMemory(const uint8_t* image, size_t size, const CamModel& model, DefectTables& tables,
                         char (&serial)[kSerialField], int32_t& serialLength) {
  ClearDefectTables(tables);
  const uint32_t length = DefectBlockLength(image, size);
  if (!length) {
    LOG_ERROR("%s: bad header, length = %u", "PlbOnReadDefect", static_cast<uint32_t>(size));
    return kDefectInvalid;
  }
  // The serial is read before the table is decoded, so a table that fails to decompress or parse
  // still yields it. The sum is made in 64 bits so that a length near the 32-bit maximum cannot
  // wrap and pass the test.
  if (UsbModel(model) && uint64_t{length} + kSerialField <= size) {
    // Reading into a local buffer keeps the caller's serial intact unless a serial is found.
    char sn[kSerialField] = {};
    serialLength = SerialFromDefectMemory(image, size, sn);
    if (serialLength > 0) {
      std::memcpy(serial, sn, kSerialField);
      LOG_DEBUG("%s: sn = %s", "PlbOnReadDefect", serial);
    }
  }
  // The block cannot reach past what was read.
  if (length > size) {
    LOG_ERROR("%s: bad, bytelength = %u, eepromlength = %u", "PlbOnReadDefect", length, static_cast<uint32_t>(size));
    return kDefectTruncated;
  }
  const HRESULT hr = DecodeBlock(image, length, size, model, tables);
  if (hr < 0) {
    ClearDefectTables(tables);
    return hr;
  }
  DumpTables(tables, model, DefectTableCount(model));
  return S_OK;
}

}  // namespace vantrel
