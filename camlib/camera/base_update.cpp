// BaseImpl: IUpdate, the device side of firmware updates. A USB camera's
// controller takes plain vendor requests; other cameras reach their flash
// through the device's flash operations, the zone in the top 8 bits.
#include <chrono>
#include <thread>

#include "base/hresult.h"
#include "base/trace.h"
#include "camera/base_impl.h"
#include "device/cam.h"
#include "host/clock.h"

namespace vantrel {
namespace {

constexpr uint8_t kIn = 1, kOut = 0;
constexpr uint32_t kChunk = 64;
constexpr uint32_t kFlashSector = 1, kFlashBusy = 3, kFlashRead = 4, kFlashWrite = 5, kFlashErase = 6,
                   kFlashTimeout = 84;
// Erase takes these two zones in one operation, without asking for a sector size.
constexpr uint32_t kZoneAll = 255, kZoneWhole = 3;

// The zone fills the top 8 bits and the operation the bits below: zone 3 with kFlashErase (6)
// gives 0x03000006.
uint32_t Action(uint32_t zone, uint32_t op) { return zone << 24 | op; }
void SleepMs(uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace

HRESULT BaseImpl::UpdateRequest(uint8_t direction, uint8_t request, uint16_t value, uint16_t index, void* data,
                                uint32_t length, uint32_t* transferred) {
  // UsbVenReq takes index before value, the reverse of this method's parameters, so the two are
  // swapped here and callers need not care.
  return UsbVenReq(false, request, direction, index, value, data, length, transferred);
}

HRESULT BaseImpl::WriteBlock(uint32_t zone, const void* data, uint32_t length, uint32_t address) {
  if (!device) return E_UNEXPECTED;
  if (!usb) return device->RwcFlash(Action(zone, kFlashWrite), address, length, const_cast<void*>(data));
  // Over USB the zone plays no part and the address travels as the 16-bit index. The cast is there
  // because one request path serves both directions and takes a non-const pointer.
  return UpdateRequest(kOut, 0x31, 0, static_cast<uint16_t>(address), const_cast<void*>(data), length, nullptr);
}

HRESULT BaseImpl::IsBusy(uint32_t zone) {
  if (!device) return E_UNEXPECTED;
  if (!usb) return device->RwcFlash(Action(zone, kFlashBusy), 0, 0, nullptr);
  uint8_t busy = 0;
  const HRESULT hr = UpdateRequest(kIn, 0x34, 0, 0, &busy, 1, nullptr);
  if (hr < 0) return hr;
  // Busy is reported as E_PENDING, a negative code like a failed request, so a caller that polls
  // must tell the two apart by value.
  return busy ? E_PENDING : S_OK;
}

HRESULT BaseImpl::SetProgramMode(uint32_t mode) {
  if (!usb) return E_NOTIMPL;
  return UpdateRequest(kOut, 0x35, 0, static_cast<uint16_t>(mode), nullptr, 0, nullptr);
}

HRESULT BaseImpl::ResetDevice() { return device ? device->DeviceReset() : E_UNEXPECTED; }

HRESULT BaseImpl::Restart() {
  if (!usb) return E_NOTIMPL;
  SleepMs(30);
  return UpdateRequest(kOut, 0xFE, 0, 0, nullptr, 0, nullptr);
}

// A block is the device's answer when it fits the buffer; anything else
// counts as nothing read.
HRESULT BaseImpl::ReadBlock(uint32_t zone, void* buffer, uint32_t length, uint32_t address) {
  if (!device) return E_UNEXPECTED;
  if (!usb) return device->RwcFlash(Action(zone, kFlashRead), address, length, buffer);
  uint32_t got = 0;
  const HRESULT hr = UpdateRequest(kIn, 0x32, 0, static_cast<uint16_t>(address), buffer, length, &got);
  // On success the result is the byte count, not S_OK. A failed USB request gives 0 here, while on
  // the flash path above the result of RwcFlash is returned as it is.
  return hr >= 0 && got <= length ? static_cast<HRESULT>(got) : 0;
}

HRESULT BaseImpl::Erase(uint32_t zone, uint32_t sector) {
  if (!device) return E_UNEXPECTED;
  if (usb) {
    uint8_t status = 0;
    // The USB path returns once the request has completed, without WaitFlash. The sector goes out
    // as one byte and the zone is not used.
    return UpdateRequest(kIn, 0x33, 0, static_cast<uint8_t>(sector), &status, 1, nullptr);
  }
  HRESULT hr;
  if (zone == kZoneAll || zone == kZoneWhole) {
    hr = device->RwcFlash(Action(zone, kFlashErase), 0, 0, nullptr);
  } else {
    // The flash is erased by byte address, so the sector size is asked for first. With a size of
    // 4096, sector 3 becomes address 12288 and length 4096.
    const HRESULT size = device->RwcFlash(Action(zone, kFlashSector), 0, 0, nullptr);
    if (size < 0) return size;
    hr = device->RwcFlash(Action(zone, kFlashErase), sector * static_cast<uint32_t>(size), static_cast<uint32_t>(size),
                          nullptr);
  }
  if (hr < 0) return hr;
  // A successful erase request does not end the call; the result is that of the wait, which may
  // still be RPC_E_TIMEOUT.
  return WaitFlash(zone);
}

// Polls the zone every 100 ms until it is no longer busy; a device that
// keeps answering RPC_E_TIMEOUT for longer than its time-out gives up.
HRESULT BaseImpl::WaitFlash(uint32_t zone) {
  uint32_t firstTimeout = 0;
  bool timingOut = false;
  for (;;) {
    // The limit is read again on each round. If it is zero or negative, time-out answers never end
    // the loop.
    const HRESULT timeout = device->RwcFlash(Action(zone, kFlashTimeout), 0, 0, nullptr);
    const HRESULT busy = device->RwcFlash(Action(zone, kFlashBusy), 0, 0, nullptr);
    if (busy == 0) return S_OK;
    if (busy == RPC_E_TIMEOUT) {
      // The unsigned difference stays right when the millisecond counter wraps: from 0xFFFFFFF0 to
      // 0x10 is 32 ms.
      const uint32_t now = host::TickCountMs();
      if (!timingOut) {
        timingOut = true;
        firstTimeout = now;
      } else if (timeout > 0 && now - firstTimeout > static_cast<uint32_t>(timeout)) {
        return RPC_E_TIMEOUT;
      }
    }
    SleepMs(100);
  }
}

HRESULT BaseImpl::bFWWrite(uint32_t length, const void* data) {
  if (!usb) return E_NOTIMPL;
  LOG_DEBUG("%s: %u", "bFWWrite", length);
  const auto* bytes = static_cast<const uint8_t*>(data);
  for (uint32_t at = 0; at < length; at += kChunk) {
    // The last piece may be shorter: a length of 150 goes out as 64, 64 and 22 bytes. A length of
    // 0 sends nothing and returns 0.
    const uint32_t n = length - at < kChunk ? length - at : kChunk;
    const HRESULT hr =
        UpdateRequest(kOut, 0x29, static_cast<uint16_t>(at), 0, const_cast<uint8_t*>(bytes + at), n, nullptr);
    // Pieces already sent stay written when a later one fails, and the caller gets the error code,
    // not how far the write came.
    if (hr < 0) return hr;
  }
  return static_cast<HRESULT>(length);
}

HRESULT BaseImpl::bFWRead(uint32_t length, void* buffer) {
  if (!usb) return E_NOTIMPL;
  LOG_DEBUG("%s: %u", "bFWRead", length);
  auto* bytes = static_cast<uint8_t*>(buffer);
  for (uint32_t at = 0; at < length; at += kChunk) {
    // The offset is split over two 16-bit fields, low half in value and high half in index:
    // 0x12340 is sent as 0x2340 and 1.
    const uint32_t n = length - at < kChunk ? length - at : kChunk;
    const HRESULT hr =
        UpdateRequest(kIn, 0x28, static_cast<uint16_t>(at), static_cast<uint16_t>(at >> 16), bytes + at, n, nullptr);
    if (hr < 0) return hr;
  }
  return static_cast<HRESULT>(length);
}

// The firmware image goes to the board's flash FPGA through the USB
// controller's programming port.
HRESULT BaseImpl::WriteFirmwareImage(const void* file, uint32_t length, ProgressCallback fn, void* ctx) {
  if (!usb) return E_NOTIMPL;
  if (!file || !length) return E_INVALIDARG;
  return UsbWriteFirmwareImage(static_cast<const uint8_t*>(file), length, fn, ctx);
}

}  // namespace vantrel
