// CUsb device memory: the name record in the EEPROM and the board flash in
// 1024-byte pages and 0x10000-byte sectors.
#include <cstring>

#include "base/hresult.h"
#include "base/trace.h"
#include "usb/cusb.h"
#include "usb/name_record.h"
#include "usb/usb_name.h"
#include "usb/usb_probe.h"

namespace vantrel {
namespace {

// The Windows error 23 (a data error, CRC) as an HRESULT; PutName returns it when the record read
// back differs from the one sent.
constexpr HRESULT kDataError = static_cast<HRESULT>(0x80070017u);

// The operation word: bits 0 to 23 the operation, 24 to 31 the zone.
constexpr uint32_t kSector = 0x10000;
constexpr uint32_t kPage = 1024;
constexpr uint32_t kFlashTimeoutMs = 3000;
enum FlashOp : uint32_t {
  kZoneSize = 0,
  kSectorSize = 1,
  kPageSize = 2,
  kBusy = 3,
  kRead = 4,
  kWrite = 5,
  kErase = 6,
  kTimeout = 84
};

uint16_t Low(uint32_t v) { return static_cast<uint16_t>(v); }
uint16_t High(uint32_t v) { return static_cast<uint16_t>(v >> 16); }

// A page read or write: a whole page of a zone that has the address. The
// sums are 64-bit, so no address near 4 GiB wraps into the zone.
bool PageFits(uint32_t address, uint32_t length, uint32_t size) {
  // The end may touch the zone's end: in a zone of 0x10000 bytes, address 0xFC00 with length 1024
  // passes. A length of 0 passes too, while a zone of size 0 refuses every address.
  return address % kPage == 0 && length <= kPage && length % kPage == 0 && address < size && length <= size &&
         uint64_t{address} + length <= size;
}

bool SectorsFit(uint32_t address, uint32_t length, uint32_t size) {
  return address % kSector == 0 && length % kSector == 0 && address < size && length <= size &&
         uint64_t{address} + length <= size;
}

}  // namespace

// Builds the whole record first, so a name that Build refuses never reaches the device. After the
// write the record is read back and compared byte for byte, because a successful transfer alone
// does not show what was stored.
HRESULT CUsb::PutName(const char* name) {
  uint8_t record[namerec::kRecordBytes];
  HRESULT hr = namerec::Build(name, record);
  if (hr < 0) return hr;
  uint32_t done = 0;
  hr = VenReq({kOut, EepromWriteRequest(), 0, 0}, record, sizeof record, &done, false);
  if (hr < 0) return hr;
  LOG_DEBUG("%s: ok, %u", "WriteEEPROM", done);
  // Zeroed, so a short read leaves zeros behind rather than stray stack bytes for the comparison.
  uint8_t back[namerec::kRecordBytes] = {};
  hr = VenReq({kIn, EepromReadRequest(), 0, 0}, back, sizeof back, &done, false);
  if (hr < 0) return hr;
  LOG_DEBUG("%s: ok, %u", "ReadEEPROM", done);
  return std::memcmp(record, back, sizeof record) == 0 ? 0 : kDataError;
}

HRESULT CUsb::ReadName(char* out) {
  uint8_t record[namerec::kRecordBytes] = {};
  const HRESULT hr = ReadEEPROM(0, record, sizeof record);
  if (hr < 0) return hr;
  // ReadEEPROM returns the number of bytes as a positive result, so a partly read record shows up
  // here and is not parsed.
  if (hr != static_cast<HRESULT>(sizeof record)) return E_NOTIMPL;
  return namerec::Parse(record, sizeof record, out);
}

// One entry for queries and operations: the result is a size, a time in milliseconds, a status or
// a failure, depending on the operation. An action of 0x01000004, for instance, is a read (4) in
// zone 1.
HRESULT CUsb::RwcFlash(uint32_t action, uint32_t address, uint32_t length, void* data) {
  const uint32_t zone = action >> 24;
  switch (action & 0xFFFFFF) {
    case kZoneSize:
      return static_cast<HRESULT>(FlashZoneSize(zone));
    case kSectorSize:
      return kSector;
    case kPageSize:
      return kPage;
    case kBusy:
      return IsFlashBusy() ? E_PENDING : 0;
    case kTimeout:
      return kFlashTimeoutMs;
    case kRead:
    case kWrite: {
      if (!data || !PageFits(address, length, FlashZoneSize(zone))) return E_INVALIDARG;
      // The caller's address counts from the start of the zone; the device address comes back in
      // 64 bits so that a negative value can mean that there is none.
      const int64_t at = FlashDeviceAddress(zone, address);
      if (at < 0) return E_INVALIDARG;
      if ((action & 0xFFFFFF) == kRead) return FlashRead(static_cast<uint32_t>(at), data, length);
      return FlashWrite(static_cast<uint32_t>(at), data, length);
    }
    case kErase: {
      if (!SectorsFit(address, length, FlashZoneSize(zone))) return E_INVALIDARG;
      const int64_t at = FlashDeviceAddress(zone, address);
      if (at < 0) return E_INVALIDARG;
      return FlashErase(static_cast<uint32_t>(at), length);
    }
    default:
      return E_INVALIDARG;
  }
}

// A read that fails counts as not busy.
bool CUsb::IsFlashBusy() {
  uint16_t busy = 0;
  return bReadReg(0x2E00, &busy) >= 0 && busy != 0;
}

// The two address halves go first, then the data, and the 1 to register 0x2100 last. Each step
// runs only if the one before succeeded, so a failed data transfer is never followed by that last
// write. The method does not wait on the busy register; a caller asks for that with kBusy.
HRESULT CUsb::FlashWrite(uint32_t address, const void* data, uint32_t length) {
  HRESULT hr = bWriteReg(0x3300, Low(address));
  if (hr >= 0) hr = bWriteReg(0x3500, High(address));
  if (hr >= 0) hr = VenReq({kOut, 0xD9, 0, 0x3700}, const_cast<void*>(data), length, nullptr, true);
  if (hr >= 0) hr = bWriteReg(0x2100, 1);
  return hr < 0 ? hr : 0;
}

// Sends the address, the length and then the 1 to 0x2300 as one list, with that register last so
// that the others are set before it. Erasing 0x20000 bytes at 0x120000 sends 0 and 0x12 for the
// address and 0 and 2 for the length.
HRESULT CUsb::FlashErase(uint32_t address, uint32_t length) {
  // clang-format off
  const uint16_t pairs[] = {0x2500, Low(address), 0x2700, High(address), 0x2900, Low(length),
                            0x2C00, High(length), 0x2300, 1};
  // clang-format on
  return bWriteRegBulk(sizeof pairs, pairs);
}

namespace {

// Runs one operation on a temporary device object. If NewHandle fails, the operation is skipped
// and that failure is returned; Destroy is called on either path, so an operation that returns
// normally must not end the object itself.
template <typename Read>
HRESULT Probe(const char16_t* path, Read read) {
  UsbProbe* probe = new UsbProbe(path);
  HRESULT hr = probe->NewHandle();
  if (hr >= 0) hr = read(*probe);
  probe->Destroy();
  return hr;
}

}  // namespace

HRESULT ReadUsbName(const char16_t* path, char (&out)[kUsbNameBytes]) {
  return Probe(path, [&](CUsb& usb) { return usb.ReadName(out); });
}

HRESULT ReadUsbSerialNumber(const char16_t* path, char (&out)[kUsbNameBytes]) {
  return Probe(path, [&](CUsb& usb) { return usb.ReadSN(out); });
}

HRESULT WriteUsbName(const char16_t* path, const char* name) {
  return Probe(path, [&](CUsb& usb) { return usb.PutName(name); });
}

}  // namespace vantrel
