// Device input and output through the camera: EEPROM, UART, pipes, I/O
// lines, flash, vendor requests and keyed values.
#include <cstring>

#include "api/exports.h"

using namespace vantrel;

namespace {

// A flash action is its operation in the low 24 bits and its zone in the
// top 8. A host names only the operation: the export aims it at the user
// zone (zone 2; zone 0 holds the sensor data, zone 1 the defect table), so a
// host never reaches the camera's own records. The library's own form takes
// the whole word.
constexpr uint32_t kFlashActionLimit = 0x1000000;
constexpr uint32_t kFlashUserZone = 2u << 24;

// The limits a host may ask before it has a camera.
struct KeyedLimit {
  const char* key;
  uint32_t value;
};
constexpr KeyedLimit kLimits[] = {{"maxdefectsize", 0x400000}, {"maxdefectpixel", 0xFFFFF}};

}  // namespace

extern "C" {

NERILUX_API HRESULT Nerilux_read_EEPROM(HNerilux h, int32_t address, uint8_t* buffer, uint32_t length) {
  return Slot(h, &ICam::read_EEPROM, address, buffer, length);
}
NERILUX_API HRESULT Nerilux_read_UART(HNerilux h, uint8_t* buffer, uint32_t length) {
  return Slot(h, &ICam::read_UART, buffer, length);
}
NERILUX_API HRESULT Nerilux_read_Pipe(HNerilux h, uint32_t pipe, void* buffer, uint32_t length) {
  return Slot(h, &ICam::read_Pipe, pipe, buffer, length);
}
NERILUX_API HRESULT DllRdEEPROM(HNerilux h, uint32_t address, uint8_t* buffer, uint32_t length) {
  return Slot(h, &ICam::DllRdEEPROM, address, buffer, length);
}
NERILUX_API HRESULT DllWrEEPROM(HNerilux h, uint32_t address, const uint8_t* buffer, uint32_t length) {
  return Slot(h, &ICam::DllWrEEPROM, address, buffer, length);
}
NERILUX_API HRESULT DllResetDefect(HNerilux h) { return Slot(h, &ICam::DllResetDefect); }
NERILUX_API HRESULT DllSetHwEvent(HNerilux h, uint32_t port, int32_t enable, uint32_t value) {
  return Slot(h, &ICam::DllSetHwEvent, port, enable, value);
}

NERILUX_API HRESULT DllVenReq(HNerilux h, uint32_t mask, uint8_t request, uint8_t direction, uint16_t index,
                              uint16_t value, void* data, uint32_t length, uint32_t* transferred) {
  return Slot(h, &ICam::DllVenReq, mask, request, direction, index, value, data, length, transferred);
}

NERILUX_API HRESULT Nerilux_write_EEPROM(HNerilux h, int32_t address, const uint8_t* buffer, uint32_t length) {
  API_TRACE("%p, 0x%04x, %p, %u", h, address, static_cast<const void*>(buffer), length);
  return Slot(h, &ICam::write_EEPROM, address, buffer, length);
}

NERILUX_API HRESULT Nerilux_write_UART(HNerilux h, const uint8_t* buffer, uint32_t length) {
  API_TRACE("%p, %p, %u", h, static_cast<const void*>(buffer), length);
  return Slot(h, &ICam::write_UART, buffer, length);
}

NERILUX_API HRESULT Nerilux_write_Pipe(HNerilux h, uint32_t pipe, const void* buffer, uint32_t length) {
  API_TRACE("%p, %u, %p, %u", h, pipe, buffer, length);
  return Slot(h, &ICam::write_Pipe, pipe, buffer, length);
}

NERILUX_API HRESULT Nerilux_feed_Pipe(HNerilux h, uint32_t pipe) {
  API_TRACE("%p, %u", h, pipe);
  return Slot(h, &ICam::feed_Pipe, pipe);
}

NERILUX_API HRESULT Nerilux_IoControl(HNerilux h, uint32_t line, uint32_t code, int32_t value, int32_t* out) {
  API_TRACE("%p, %u, 0x%08x, %d, %p", h, line, code, value, static_cast<void*>(out));
  return Slot(h, &ICam::IoControl, line, code, value, out);
}

NERILUX_API HRESULT Nerilux_rwc_Flash(HNerilux h, uint32_t action, uint32_t address, uint32_t length, void* data) {
  API_TRACE("%p, 0x%08x, 0x%08x, %u, %p", h, action, address, length, data);
  if (h && action >= kFlashActionLimit) return E_INVALIDARG;
  return Slot(h, &ICam::rwc_Flash, action | kFlashUserZone, address, length, data);
}

NERILUX_API HRESULT DllRwcFlash(HNerilux h, uint32_t action, uint32_t address, uint32_t length, void* data) {
  API_TRACE("%p, 0x%08x, 0x%08x, %u, %p", h, action, address, length, data);
  return Slot(h, &ICam::rwc_Flash, action, address, length, data);
}

// Keyed values through the camera; without one, the library's own limits.
NERILUX_API HRESULT DllReadPtr(HNerilux h, const char* key, uint32_t size, void* value) {
  if (!key || !value) return E_POINTER;
  if (h) return Slot(h, &ICam::query_Name, key, value, static_cast<int32_t>(size));
  for (const KeyedLimit& limit : kLimits) {
    if (std::strcmp(key, limit.key) != 0) continue;
    if (size < sizeof(limit.value)) return E_INVALIDARG;  // never past the caller's buffer
    std::memcpy(value, &limit.value, sizeof(limit.value));
    return S_OK;
  }
  return E_INVALIDARG;
}

NERILUX_API HRESULT DllWritePtr(HNerilux h, const char* key, uint32_t size, const void* value) {
  if (!key || !value) return E_POINTER;
  return Slot(h, &ICam::set_Name, key, value, static_cast<int32_t>(size));
}

}  // extern "C"
