// BaseImpl: raw device access for hosts: the status LED, flash, EEPROM,
// bulk pipes, UART, I/O lines, hardware-event ports, free vendor requests
// and the export of the per-camera store. Arguments are checked before the
// device is touched; the device's first open is made sure of after that.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/hresult.h"
#include "base/implcfg.h"
#include "base/trace.h"
#include "camera/base_impl.h"
#include "camera/cam_eeprom.h"
#include "camera/io_ranges.h"
#include "device/cam.h"
#include "device/catalogue.h"
#include "device/io_lines.h"
#include "device/pl_base.h"

namespace vantrel {
namespace {

// The first bytes of a USB camera's EEPROM belong to the library: the name
// record and the store's block. Hosts address the EEPROM behind them; the
// Dll EEPROM operations reach the window from byte 72 to byte 191.
constexpr uint32_t kReservedEeprom = 192;
constexpr uint32_t kDllEepromBase = 72;
constexpr uint32_t kRawEepromBit = 0x80000000u;

// Flash operations a host may ask for (the low 24 bits of the action).
constexpr uint32_t kFlashOpMask = 0xFFFFFF;
constexpr uint32_t kFlashLastOp = 6;
constexpr uint32_t kFlashRead = 4, kFlashWrite = 5, kFlashErase = 6;

// Codes of IoControl that need a capability of the device.
bool IoCodeAllowed(uint32_t code, uint32_t caps) {
  if (code >= 41 && code <= 46) return (caps & devcap::kUart) != 0;
  if (code >= 47 && code <= 54) return (caps & devcap::kExpoActiveMode) != 0;
  return true;
}

void TraceIoRead(uint32_t code, uint32_t line, HRESULT hr, int32_t value) {
  const char* what = code == 67 ? "external trigger" : code == 69 ? "number after debounce" : "effective number";
  if (hr >= 0)
    log_print("%s: %s, ioLine = %u, val = %d", "IoControl", what, line, value);
  else
    log_print("%s: %s, ioLine = %u, hr = 0x%08x", "IoControl", what, line, static_cast<unsigned>(hr));
}

}  // namespace

HRESULT BaseImpl::put_LEDState(uint16_t led, uint16_t state, uint16_t period) {
  const HRESULT hr = EnsureOpen();
  if (hr < 0) return hr;
  return device->SetLEDState(led, state, period);
}

HRESULT BaseImpl::rwc_Flash(uint32_t action, uint32_t address, uint32_t length, void* data) {
  const uint32_t op = action & kFlashOpMask;
  if (op > kFlashLastOp) return E_INVALIDARG;
  if ((op == kFlashRead || op == kFlashWrite) && (!data || length == 0)) return E_INVALIDARG;
  if (op == kFlashErase && length == 0) return E_INVALIDARG;
  const HRESULT hr = EnsureOpen();
  if (hr < 0) return hr;
  return device->RwcFlash(action, address, length, data);
}

HRESULT BaseImpl::DeviceEeprom(bool write, uint32_t at, uint8_t* buffer, uint32_t length) {
  if (!buffer) return E_POINTER;
  if (length == 0) return E_INVALIDARG;
  const HRESULT hr = EnsureOpen();
  if (hr < 0) return hr;
  return write ? device->WriteEEPROM(at, buffer, length) : device->ReadEEPROM(at, buffer, length);
}

// The window checks add in 64 bits: a 32-bit sum could wrap below 192.
HRESULT BaseImpl::DllEeprom(bool write, uint32_t address, uint8_t* buffer, uint32_t length) {
  if (buffer && length && usb && uint64_t{address} + length + kDllEepromBase > kReservedEeprom) return E_INVALIDARG;
  return DeviceEeprom(write, usb ? address + kDllEepromBase : address, buffer, length);
}

HRESULT BaseImpl::DllRdEEPROM(uint32_t address, uint8_t* buffer, uint32_t length) {
  return DllEeprom(false, address, buffer, length);
}

HRESULT BaseImpl::DllWrEEPROM(uint32_t address, const uint8_t* buffer, uint32_t length) {
  return DllEeprom(true, address, const_cast<uint8_t*>(buffer), length);
}

// An address with bit 31 is a raw device address; others lie behind the
// library's area on USB cameras.
HRESULT BaseImpl::HostEeprom(bool write, int32_t address, uint8_t* buffer, uint32_t length) {
  uint32_t at = static_cast<uint32_t>(address);
  if (at & kRawEepromBit)
    at &= ~kRawEepromBit;
  else if (usb)
    at += kReservedEeprom;
  const HRESULT hr = DeviceEeprom(write, at, buffer, length);
  if (buffer && length && LogOn(kTraceDebug))
    log_print("%s: addr = 0x%04x, bufferlen = %u, hr = %d", write ? "write_EEPROM" : "read_EEPROM", at, length, hr);
  return hr;
}

HRESULT BaseImpl::read_EEPROM(int32_t address, uint8_t* buffer, uint32_t length) {
  return HostEeprom(false, address, buffer, length);
}

HRESULT BaseImpl::write_EEPROM(int32_t address, const uint8_t* buffer, uint32_t length) {
  return HostEeprom(true, address, const_cast<uint8_t*>(buffer), length);
}

// The EEPROM's size as hosts see it: without the library's area.
HRESULT BaseImpl::get_EepromSize(uint16_t* size) {
  if (!device) return E_UNEXPECTED;
  uint16_t word = 0;
  const HRESULT hr = device->GetWord2B(&word);
  if (hr < 0) return hr;
  if (usb) word = word > kReservedEeprom ? static_cast<uint16_t>(word - kReservedEeprom) : 0;
  if (size) *size = word;
  return word;
}

HRESULT BaseImpl::read_Pipe(uint32_t pipe, void* buffer, uint32_t length) {
  if (!buffer) return E_POINTER;
  if (length == 0) return E_INVALIDARG;
  const HRESULT hr = EnsureOpen();
  if (hr < 0) return hr;
  return device->ReadPipe(pipe, buffer, length, grabInterruptEvent.get());
}

HRESULT BaseImpl::write_Pipe(uint32_t pipe, const void* buffer, uint32_t length) {
  if (!buffer) return E_POINTER;
  if (length == 0) return E_INVALIDARG;
  const HRESULT hr = EnsureOpen();
  if (hr < 0) return hr;
  return device->WritePipe(pipe, buffer, length);
}

HRESULT BaseImpl::feed_Pipe(uint32_t pipe) {
  if (model && (model->flag & modelflag::kNetwork)) return E_NOTIMPL;
  const HRESULT hr = EnsureOpen();
  if (hr < 0) return hr;
  return device->FeedPipe(pipe);
}

// Models with I/O lines carry their UART in the I/O unit, when the device
// has one; the others have a plain UART request.
HRESULT BaseImpl::Uart(bool write, uint8_t* buffer, uint32_t length) {
  if (!buffer) return E_POINTER;
  const HRESULT hr = EnsureOpen();
  if (hr < 0) return hr;
  const uint16_t n = static_cast<uint16_t>(length);
  if (!model || model->ioctrol == 0) return write ? device->WriteUART(buffer, n) : device->ReadUART(buffer, n);
  if (!(device->GetCaps() & devcap::kUart) || !io) return E_NOTIMPL;
  if (write) return io->WriteIoBytes(buffer, n);
  // The I/O unit reads one word at a time: its two bytes, high first.
  if (n < 2) return E_INVALIDARG;
  uint16_t word = 0;
  const HRESULT got = io->ReadIoWord(&word);
  if (got < 0) return got;
  buffer[0] = static_cast<uint8_t>(word >> 8);
  buffer[1] = static_cast<uint8_t>(word);
  return got;
}

HRESULT BaseImpl::read_UART(uint8_t* buffer, uint32_t length) { return Uart(false, buffer, length); }

HRESULT BaseImpl::write_UART(const uint8_t* buffer, uint32_t length) {
  return Uart(true, const_cast<uint8_t*>(buffer), length);
}

HRESULT BaseImpl::IoControl(uint32_t line, uint32_t code, int32_t value, int32_t* out) {
  if (!model || model->ioctrol == 0 || !io || !device) return E_NOTIMPL;
  if (!IoCodeAllowed(code, device->GetCaps())) return E_NOTIMPL;
  const bool delayOfLine4 = line == 4 && (code == 15 || code == 16);
  if (line >= model->ioctrol && !delayOfLine4) {
    LOG_ERROR("%s: bad, ioLine = %u", "IoControl", line);
    return E_INVALIDARG;
  }
  if (CameraWide(code)) line = 0;
  const bool set = (code & 1) == 0;
  if (set) {
    if (HRESULT hr = CheckIoValue(line, code, value); hr < 0) return hr;
    LOG_DEBUG("%s: ioLine = %u, nType = %u, outVal = %d", "IoControl", line, code, value);
  } else if (!out) {
    return E_POINTER;
  }
  const HRESULT hr = io->IoControl(line, code, value, out);
  const IoRange* range = IoRangeOf(code);
  if (set && hr >= 0 && range && range->persisted && cfg && cfg->active()) {
    char key[32];
    std::snprintf(key, sizeof key, "Io%ux%u", line, code);
    cfg->PutUInt(key, static_cast<uint32_t>(value));
  }
  if ((code == 67 || code == 69 || code == 71) && LogOn(kTraceDebug)) TraceIoRead(code, line, hr, out ? *out : 0);
  return hr;
}

HRESULT BaseImpl::CheckIoValue(uint32_t line, uint32_t code, int32_t value) {
  const IoRange* range = IoRangeOf(code);
  if (range && (int64_t{value} < range->min || int64_t{value} > range->max)) {
    LOG_ERROR("%s: out of range, ioLine = %u, nType = %u, outVal = %d, range = [%d, %d]", "IoControl", line, code,
              value, static_cast<int32_t>(range->min), static_cast<int32_t>(range->max));
    return E_INVALIDARG;
  }
  // A negative source would reach the board as its low byte: it is as bad as one above 5.
  if (code == 14 && static_cast<uint32_t>(value) > 5) {
    LOG_ERROR("%s: bad trigger source, ioLine = %u, nType = %u, outVal = %d", "IoControl", line, code, value);
    return E_INVALIDARG;
  }
  const uint32_t expoMax = pl ? pl->expoMax : 0;
  if ((code == 16 || code == 36 || code == 38) && pl && int64_t{value} > int64_t{expoMax}) {
    LOG_ERROR("%s: max exposure time, ioLine = %u, nType = %u, outVal = %d > %d", "IoControl", line, code, value,
              static_cast<int32_t>(expoMax));
    return E_INVALIDARG;
  }
  return 0;
}

HRESULT BaseImpl::DllVenReq(uint32_t mask, uint8_t request, uint8_t direction, uint16_t index, uint16_t value,
                            void* data, uint32_t length, uint32_t* transferred) {
  if (!usb) return E_NOTIMPL;
  return UsbVenReq((mask & 0xFF) != 0, request, direction, index, value, data, length, transferred);
}

HRESULT BaseImpl::export_Cfg(const char* text) {
  if (!cfg || !cfg->active()) return E_NOTIMPL;
  if (!text) return E_POINTER;
  if (!*text) return E_INVALIDARG;
  saveResolutionCfg();
  CamEeprom eeprom(*this);
  if (std::strcmp(text, "*") == 0) return cfg->dump_to_eeprom(&eeprom, -1);
  if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    const auto address = static_cast<int32_t>(std::strtoul(text + 2, nullptr, 16));
    return cfg->dump_to_eeprom(&eeprom, address);
  }
  return cfg->dump_to_file(text);
}

HRESULT BaseImpl::DllSetHwEvent(uint32_t port, int32_t enable, uint32_t value) {
  if (!device) return E_UNEXPECTED;
  return device->SetPortByte(port, enable ? 1 : 0, value);
}

}  // namespace vantrel
