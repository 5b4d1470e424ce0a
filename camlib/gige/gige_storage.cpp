// The GigE camera's non-volatile data: its EEPROM (the size it announces,
// read and written in 1024-byte chunks), its flash zones (pages of 1024
// bytes, erased by erase units) and the defect table kept in flash zone 1
// or at the start of the EEPROM.
#include <algorithm>
#include <cstring>

#include "base/trace.h"
#include "gige/gcam.h"
#include "gige/gige_device.h"

namespace vantrel::gige {
namespace {

// One EEPROM command carries at most this many bytes; longer transfers are split by Chunks and
// ChunkLength.
constexpr uint32_t kChunk = 1024;
constexpr uint32_t kPage = 1024;
// Bounds the buffer ReadDefect allocates, because the table's length comes from the camera's own
// storage.
constexpr uint32_t kMaxDefect = 0x400000;
// These two zones take the raw path in RwcFlash: their command codes carry no zone number and no
// zone size is checked.
constexpr uint32_t kZoneRaw = 255, kZoneBoot = 3;

// Decides where the defect table lives: with a nonzero size listed for zone 1 it is in flash,
// otherwise in the EEPROM.
bool ZoneOneUsable(const GDesc& d) { return d.flash.size() >= 2 && d.flash[1] != 0; }

// Rounds up: 2500 bytes give (2500 + 1023) / 1024 = 3 chunks, and 0 bytes give none.
uint32_t Chunks(uint32_t length) { return (length + kChunk - 1) / kChunk; }
// For 2500 bytes the chunks are 1024, 1024 and 452. The index must stay below Chunks(length), or
// the subtraction wraps.
uint32_t ChunkLength(uint32_t length, uint32_t i) { return std::min(kChunk, length - i * kChunk); }

}  // namespace

HRESULT GDevice::ReadEEPROM(uint32_t address, uint8_t* buffer, uint32_t length) {
  const uint32_t size = Desc().eepromSize;
  if (size == 0) {
    LOG_DEBUG("%s: zero, eeprom = %u", "ReadEEPROM", size);
    return E_NOTIMPL;
  }
  if (address >= size) {
    LOG_DEBUG("%s: out of range, addr = %u, eeprom = %u", "ReadEEPROM", address, size);
    return E_INVALIDARG;
  }
  // A read past the end is shortened, not refused: 2000 bytes at 3072 of a 4096-byte EEPROM become
  // 1024. Comparing with size - address avoids a sum that could wrap.
  if (length >= size - address) length = size - address;
  if (!cam_ || !cam_->isOpen()) return E_UNEXPECTED;
  for (uint32_t i = 0, n = Chunks(length); i < n; ++i) {
    const uint32_t c = ChunkLength(length, i);
    HRESULT hr = E_INVALIDARG;
    if (buffer && c) {
      const uint32_t values[4] = {c, address + kChunk * i, 0, 0};
      std::vector<uint8_t> block;
      // The last argument grows with the chunk: 80 for 1024 bytes, 57 for 452.
      hr = cam_->get(0x4010, values, &block, 0xFFFF, static_cast<uint16_t>(c * 40 / 1024 + 40));
      if (hr >= 0) {
        // The reply decides its own size, so the copy is limited to what this chunk has room for.
        const size_t got = std::min<size_t>(block.size(), c);
        std::memcpy(buffer + size_t{kChunk} * i, block.data(), got);
        hr = static_cast<HRESULT>(got);
      }
    }
    // A short chunk ends the read and returns that chunk's count, not the total. That count is
    // below the chunk's length, so it can't be mistaken for a complete read.
    if (hr != static_cast<HRESULT>(c)) {
      LOG_ERROR("%s, hr = 0x%08x", "ReadEEPROM", static_cast<unsigned>(hr));
      return hr;
    }
  }
  LOG_DEBUG("%s: ok, %u", "ReadEEPROM", length);
  return static_cast<HRESULT>(length);
}

HRESULT GDevice::WriteEEPROM(uint32_t address, const uint8_t* data, uint32_t length) {
  const uint32_t size = Desc().eepromSize;
  if (size == 0) {
    LOG_DEBUG("%s: zero, eeprom = %u", "WriteEEPROM", size);
    return E_NOTIMPL;
  }
  // Unlike a read, a write that would cross the end is refused whole, before anything is sent. The
  // 64-bit sum keeps a huge length from wrapping back into range.
  if (address >= size || uint64_t{address} + length > size) {
    LOG_DEBUG("%s: out of range, addr = %u, bufferlen = %u, eeprom = %u", "WriteEEPROM", address, length, size);
    return E_INVALIDARG;
  }
  // An empty write needs no open camera: the loop has no chunks and the result is 0.
  if (length && (!cam_ || !cam_->isOpen())) return E_UNEXPECTED;
  for (uint32_t i = 0, n = Chunks(length); i < n; ++i) {
    const uint32_t c = ChunkLength(length, i);
    HRESULT hr = E_INVALIDARG;
    if (data) {
      auto cmd = make_gcmd(0x4011);
      cmd->values[0] = c;
      cmd->values[1] = address + kChunk * i;
      cmd->data.assign(data + size_t{kChunk} * i, data + size_t{kChunk} * i + c);
      hr = cam_->put(cmd, true, static_cast<uint16_t>(c * 80 / 1024 + 40));
    }
    // Chunks before the failing one have already been sent, so an error can leave the range partly
    // rewritten.
    if (hr < 0) {
      LOG_ERROR("%s, hr = 0x%08x", "WriteEEPROM", static_cast<unsigned>(hr));
      return hr;
    }
  }
  LOG_DEBUG("%s: ok, %u", "WriteEEPROM", length);
  return static_cast<HRESULT>(length);
}

HRESULT GDevice::GetWord2B(uint16_t* word) {
  // The EEPROM size; the word carries what 16 bits can.
  if (word) *word = static_cast<uint16_t>(Desc().eepromSize);
  // A size of 65536 leaves 0 in the word, while the return value still carries it in full.
  return static_cast<HRESULT>(Desc().eepromSize);
}

// The top byte of action is the zone and the low 24 bits the operation: 0x01000004 reads zone 1.
HRESULT GDevice::RwcFlash(uint32_t action, uint32_t address, uint32_t length, void* data) {
  const GDesc& d = Desc();
  const uint32_t op = action & 0xFFFFFF, zone = action >> 24;
  const bool raw = zone == kZoneRaw || zone == kZoneBoot;
  const bool listed = zone < d.flash.size();
  const uint32_t zoneSize = listed ? d.flash[zone] : 0;
  auto badZone = [zone] {
    LOG_ERROR("%s: bad, zone = %u", "RwcFlash", zone);
    return E_INVALIDARG;
  };
  auto inRange = [&] {
    // The address must lie inside the zone even for length 0. In a 65536-byte zone, 1024 bytes at
    // 64512 just fit.
    if (address < zoneSize && length <= zoneSize && address + length <= zoneSize) return true;
    LOG_ERROR("%s: out of range, addr = %u, len = %u, size = %u", "RwcFlash", address, length, zoneSize);
    return false;
  };
  switch (op) {
    case 0:
      // A raw zone reports no size, even if the camera lists one under that number.
      return raw || !listed ? E_INVALIDARG : static_cast<HRESULT>(zoneSize);
    case 1:
      return static_cast<HRESULT>(d.flashErase);
    case 2:
      return static_cast<HRESULT>(kPage);
    case 84:
      return 3000;
    case 3: {
      if (!raw && !listed) return E_INVALIDARG;
      uint32_t v = 0;
      // The busy answer, E_PENDING, is negative, so a caller testing for hr < 0 must tell it apart
      // from a real failure.
      const HRESULT hr = Read(raw ? 7 : 16391, &v);
      if (hr < 0) return hr;
      return v ? static_cast<HRESULT>(0x8000000A) : S_OK;  // busy: pending
    }
    case 4:
    case 5: {
      // One call moves at most one page and starts on a page boundary; longer transfers are the
      // caller's loop, as in ReadDefect.
      if (!data || address % kPage || length > kPage) {
        LOG_ERROR("%s: bad, addr = %u, len = %u, p = %p", "RwcFlash", address, length, data);
        return E_INVALIDARG;
      }
      if (!raw) {
        if (!listed) return badZone();
        // With length already capped at one page, this lets just 0 and 1024 through; raw zones may
        // use shorter lengths.
        if (length % kPage) {
          LOG_ERROR("%s: bad, addr = %u, len = %u", "RwcFlash", address, length);
          return E_INVALIDARG;
        }
        if (!inRange()) return E_INVALIDARG;
      } else if (op == 4 && length == 0) {
        return E_INVALIDARG;
      }
      if (!cam_ || !cam_->isOpen()) return E_UNEXPECTED;
      // A listed zone goes into the upper 16 bits: reading zone 1 is 0x14004, writing it 0x14005.
      const uint32_t code = raw ? op : (op == 4 ? 0x4004 : 0x4005) + zone * 65536;
      if (op == 4) {
        const uint32_t values[4] = {address, 0, 0, 0};
        std::vector<uint8_t> block;
        const HRESULT hr = cam_->get(code, values, &block, 0xFFFF, static_cast<uint16_t>(length * 5 / 1024));
        if (hr < 0) return hr;
        // The copy stops at length, but the return value is the size of the reply, so callers must
        // compare it with the exact count they asked for.
        std::memcpy(data, block.data(), std::min<size_t>(block.size(), length));
        return static_cast<HRESULT>(block.size());
      }
      auto cmd = make_gcmd(code);
      cmd->values[0] = address;
      const uint8_t* bytes = static_cast<const uint8_t*>(data);
      cmd->data.assign(bytes, bytes + length);
      return cam_->put(cmd, true, 0);
    }
    case 6: {
      // Address and length are ignored for a raw zone; the last argument tells the two raw zones
      // apart.
      if (raw) return Put(6, 0, 0, zone == kZoneBoot ? 1 : 0);
      if (!listed) return badZone();
      // The zero test must come first, since the remainders divide by the erase unit.
      if (d.flashErase == 0 || address % d.flashErase || length % d.flashErase) {
        LOG_ERROR("%s: bad, addr = %u, len = %u", "RwcFlash", address, length);
        return E_INVALIDARG;
      }
      if (!inRange()) return E_INVALIDARG;
      return Put(0x4006 + zone * 65536, address, length);
    }
    default:
      return E_INVALIDARG;
  }
}

HRESULT GDevice::ReadDefect(uint32_t count, void* buffer) {
  if (ZoneOneUsable(Desc())) return E_NOTIMPL;
  return ReadEEPROM(0, static_cast<uint8_t*>(buffer), count);
}

HRESULT GDevice::WriteDefect(uint32_t length, const void* data) {
  if (ZoneOneUsable(Desc())) return E_NOTIMPL;
  return WriteEEPROM(0, static_cast<const uint8_t*>(data), length);
}

HRESULT GDevice::ReadDefect(std::vector<uint8_t>& record) {
  if (!cam_) return 0;
  // A block held by the camera object wins, and then nothing is read from the device.
  std::vector<uint8_t> kept = cam_->defectBlock();
  if (!kept.empty()) {
    record = std::move(kept);
    return static_cast<HRESULT>(record.size());
  }
  const GDesc& d = Desc();
  std::vector<uint8_t> first(kChunk);
  const bool flash = ZoneOneUsable(d);
  if (!flash && d.eepromSize == 0) {
    LOG_ERROR("%s: zero, eeprom = %u", "ReadDefect", d.eepromSize);
    return E_NOTIMPL;
  }
  const HRESULT got = flash ? RwcFlash((1u << 24) | 4, 0, kChunk, first.data()) : ReadEEPROM(0, first.data(), kChunk);
  if (got != static_cast<HRESULT>(kChunk)) return 0;
  // The first four bytes give the length of the whole table, counted from byte 0 and so including
  // themselves.
  uint32_t want = 0;
  std::memcpy(&want, first.data(), 4);
  // Besides 0, this rejects the 0xFFFFFFFF that erased flash reads as.
  if (want < 1 || want > kMaxDefect || (!flash && want > d.eepromSize)) {
    LOG_DEBUG("%s: bad, want = %u, eeprom = %u", "ReadDefect", want, d.eepromSize);
    return 0;
  }
  if (want <= kChunk) {
    record.assign(first.begin(), first.begin() + want);
    return static_cast<HRESULT>(want);
  }
  // Rounded up because flash is read in whole pages: a table of 2500 bytes gets 3072 here and is
  // cut back to 2500 after the last read.
  std::vector<uint8_t> table((want + kChunk - 1) / kChunk * kChunk);
  std::memcpy(table.data(), first.data(), kChunk);
  // Flash needs one call per page, while ReadEEPROM splits the remainder itself and is asked for
  // the exact byte count.
  if (flash) {
    for (uint32_t at = kChunk; at < table.size(); at += kChunk)
      if (RwcFlash((1u << 24) | 4, at, kChunk, table.data() + at) != static_cast<HRESULT>(kChunk)) return 0;
  } else if (ReadEEPROM(kChunk, table.data() + kChunk, want - kChunk) != static_cast<HRESULT>(want - kChunk)) {
    return 0;
  }
  table.resize(want);
  // The caller's record is replaced once everything has been read, so a failed read leaves it as
  // it was.
  record = std::move(table);
  return static_cast<HRESULT>(want);
}

// A null pointer or a zero length clears the held block.
void GDevice::StoreDefectBlock(const uint8_t* data, uint32_t length) {
  if (!cam_) return;
  cam_->setDefectBlock(data && length ? std::vector<uint8_t>(data, data + length) : std::vector<uint8_t>{});
}

}  // namespace vantrel::gige
