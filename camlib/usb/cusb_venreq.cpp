// CUsb vendor requests: the one sending routine, board registers, device
// memory and the small single requests.
#include <chrono>
#include <cstring>
#include <thread>

#include "base/event_codes.h"
#include "base/hresult.h"
#include "base/implcfg.h"
#include "base/trace.h"
#include "host/clock.h"
#include "host/usb_driver.h"
#include "usb/board_registers.h"
#include "usb/cusb.h"
#include "usb/handle_table.h"
#include "usb/reg_table.h"

namespace vantrel {
namespace {

// The board's settle times are device waits: they run on the device clock
// (host/clock.h), which a test on a simulated board makes virtual.
using host::SleepMs;

constexpr uint32_t kTraceRequests = kLogRegister;  // with the debug level
// Both log switches must be on. VenReq then traces each request it sends and its result; otherwise
// it logs failures alone.
bool TraceRequests() { return LogOn(kTraceDebug) && LogOn(kTraceRequests); }

}  // namespace

// Every request in this file ends here, through the kernel driver or through WinUSB, and the
// system error becomes an HRESULT at the end. A missing handle returns E_UNEXPECTED before
// anything is sent, and `transferred` stays untouched then.
HRESULT CUsb::VenReq(const VenReqSetup& s, void* buffer, uint32_t length, uint32_t* transferred, bool raiseEvent) {
  if (device == host::INVALID_HANDLE_VALUE) return E_UNEXPECTED;
  if (TraceRequests())
    log_print("%s: %s, 0x%02hhx, 0x%04hx, 0x%04hx, %u", "VenReq", s.direction ? "IN" : "OUT", s.request, s.index,
              s.value, length);
  DWORD got = 0;
  DWORD error = 0;
  if (kernelDriver) {
    // The setup record travels as the input buffer of the control call and the caller's data as
    // its output buffer, for both directions.
    host::NeriluxVendorRequest record = DriverVendorRecord(s);
    if (!host::DeviceIoControl(device, host::IOCTL_NERILUX_VENDOR_REQUEST, &record, sizeof(record), buffer, length,
                               &got, nullptr))
      error = host::GetLastError();
  } else {
    if (!winusb) return E_UNEXPECTED;
    const host::WINUSB_SETUP_PACKET packet = ControlSetupPacket(s, length);
    auto* data = static_cast<uint8_t*>(buffer);
    if (!WinUsb().ControlTransfer(winusb, packet, data, length, &got, nullptr)) {
      error = host::GetLastError();
      // A request without data is not repeated. The retry sends the same setup packet, so the
      // board may see a request with data twice.
      if (buffer) {
        // One more try from a copy of the caller's data (at least 1 byte, rounded up to 16).
        std::vector<uint8_t> copy((length + 16) & ~15u);
        // The size formula always leaves spare room: 2 bytes get a buffer of 16 and 16 bytes one
        // of 32. The copy carries the outgoing bytes; for a read, the reply is copied back,
        // limited to the caller's length.
        std::memcpy(copy.data(), buffer, length);
        // Cleared so that the first failure is not reported when the second try succeeds.
        error = 0;
        if (!WinUsb().ControlTransfer(winusb, packet, copy.data(), length, &got, nullptr))
          error = host::GetLastError();
        else if (s.direction == kIn)
          std::memcpy(buffer, copy.data(), got < length ? got : length);
      }
    }
  }
  // Written after a failed transfer too, so callers look at the result before they use the count.
  if (transferred) *transferred = got;
  if (TraceRequests())
    log_print("%s: 0x%02hhx, errno = %u", "VenReq", s.request, error);
  else if (error)
    LOG_ERROR("%s: 0x%02hhx, errno = %u", "VenReq", s.request, error);
  const HRESULT hr = VenReqResult(error);
  // The host hears of a lost device only if the caller allowed it and the configuration has `god`
  // set. The EEPROM requests and GetWord2B pass false, so their failures come back as a result
  // alone.
  if (hr == E_DEVICE_GONE && raiseEvent && cfg && cfg->god) EvtCallback(evt::kDeviceFailed);
  return hr;
}

// The board revision decides whether the write has a status byte. When the length is 0, a null
// buffer is passed, which also keeps VenReq from trying twice. The status value is not examined;
// success rests on the transfer.
HRESULT CUsb::SendWrite(uint8_t request, uint16_t value, uint16_t index, bool masked) {
  VenReqSetup s = SingleWrite(request, value, index, revision);
  if (masked) s = Masked(s, maskWord);
  uint8_t status = 0;
  return VenReq(s, SingleWriteLength(revision) ? &status : nullptr, SingleWriteLength(revision), nullptr, true);
}

// Asks twice, 1 ms apart, and uses the second reply; the first one is overwritten. Either failure
// ends the read and leaves `value` as it was.
HRESULT CUsb::bReadReg(uint16_t reg, uint16_t* value) {
  uint8_t reply[2] = {};
  const VenReqSetup s = Masked({kIn, 0x0A, 0, reg}, maskWord);
  HRESULT hr = VenReq(s, reply, 2, nullptr, true);
  if (hr < 0) return hr;
  SleepMs(1);
  hr = VenReq(Masked({kIn, 0x0A, 0, reg}, maskWord), reply, 2, nullptr, true);
  if (hr < 0) return hr;
  // The board sends the high byte first: 0x12, 0x34 reads as 0x1234.
  if (value) *value = BigEndian16(reply);
  return 0;
}

HRESULT CUsb::bWriteReg(uint16_t reg, uint16_t value) { return SendWrite(0x0B, value, reg, true); }

// Each entry goes out as a separate bWriteReg, and the walker is given the device-clock sleep, so
// waits in a table become virtual on a simulated board as well.
HRESULT CUsb::bWriteRegTable(const uint16_t* table, uint16_t entries) {
  return WalkRegTable(
      table, entries, [this](uint16_t r, uint16_t v) { return bWriteReg(r, v); }, SleepMs);
}

// Sends a list in pieces of at most `piece` bytes and stops at the first failure; the pieces sent
// before it have already reached the board. The split goes by bytes, so `piece` should be a
// multiple of the record size to keep records whole.
HRESULT CUsb::SendBulkList(uint8_t request, uint32_t length, const void* data, uint32_t piece, const char* tag,
                           uint32_t recordWords) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  if (length && TraceRequests()) {
    // For the trace alone. A record may have at most three words, the size of `w`, and an
    // incomplete record at the end is not printed.
    for (uint32_t i = 0; i + recordWords * 2 <= length; i += recordWords * 2) {
      uint16_t w[3] = {};
      std::memcpy(w, bytes + i, recordWords * 2);
      if (recordWords == 3)
        log_print("%s: 0x%04x, 0x%04x, 0x%04x", tag, w[0], w[1], w[2]);
      else
        log_print("%s: 0x%04x, 0x%04x", tag, w[0], w[1]);
    }
  }
  const uint32_t n = ChunkCount(length, piece);
  for (uint32_t i = 0; i < n; ++i) {
    const HRESULT hr = VenReq({kOut, request, 0, 0}, const_cast<uint8_t*>(bytes + i * piece),
                              ChunkLength(length, piece, i), nullptr, true);
    if (hr < 0) return hr;
  }
  return 0;
}

// The length is in bytes, not pairs: a register and its value take 4, so the 17 pairs of the level
// range are 68.
HRESULT CUsb::bWriteRegBulk(uint32_t length, const void* pairs) {
  return SendBulkList(0xDA, length, pairs, kChunkBytes, "bWriteRegBulk", 2);
}

HRESULT CUsb::bWriteSonyI2C(uint16_t reg, uint16_t value) { return SendWrite(0x26, value, reg, true); }

HRESULT CUsb::bWriteSensor16(uint16_t address, uint16_t value) {
  VenReqSetup s[2];
  Sensor16Writes(address, value, revision, s);
  return SendMaskedWrites(s, 2);
}

// Stops at the first failure without undoing the writes before it, so a 16-bit sensor value can be
// left half written.
HRESULT CUsb::SendMaskedWrites(const VenReqSetup* writes, uint32_t count) {
  for (uint32_t i = 0; i < count; ++i) {
    const HRESULT hr = SendWrite(writes[i].request, writes[i].value, writes[i].index, true);
    if (hr < 0) return hr;
  }
  return 0;
}

// Goes out without the mask word, unlike the register writes.
HRESULT CUsb::bFifoReset() { return SendWrite(0x2A, 0, 0, false); }

HRESULT CUsb::ResetHW() {
  LOG_DEBUG("%s", "ResetHW");
  return VenReq({kOut, 0x25, 0, 0}, nullptr, 0, nullptr, true);
}

HRESULT CUsb::DeviceReset() { return VenReq({kOut, 0x30, 0, 0}, nullptr, 0, nullptr, true); }

HRESULT CUsb::FeedPipe(uint32_t count) {
  LOG_DEBUG("%s: %u", "FeedPipe", count);
  return VenReq({kOut, 0x36, static_cast<uint16_t>(count), 0}, nullptr, 0, nullptr, true);
}

// The LED number takes the high byte and the state the low one: LED 2 with state 1 gives 0x0201. A
// state above 0xFF would change the LED number.
HRESULT CUsb::SetLEDState(uint16_t led, uint16_t state, uint16_t period) {
  return VenReq({kOut, 0xED, period, static_cast<uint16_t>(led << 8 | state)}, nullptr, 0, nullptr, true);
}

// Returns the number of bytes transferred, which may be less than asked. The length is cut to 16
// bits, so one call should carry no more than 65535 bytes.
HRESULT CUsb::WriteUART(const uint8_t* data, uint32_t length) {
  uint32_t done = 0;
  const HRESULT hr = VenReq({kOut, 0xEC, 0, 0}, const_cast<uint8_t*>(data), length & 0xFFFF, &done, true);
  return hr < 0 ? hr : static_cast<HRESULT>(done);
}

HRESULT CUsb::ReadUART(uint8_t* buffer, uint32_t length) {
  uint32_t done = 0;
  const HRESULT hr = VenReq({kIn, 0xEB, 0, 0}, buffer, length & 0xFFFF, &done, true);
  return hr < 0 ? hr : static_cast<HRESULT>(done);
}

// Returns the word itself as a result from 0 to 65535, so success is any value that is not
// negative, not just 0.
HRESULT CUsb::GetWord2B(uint16_t* word) {
  uint8_t reply[2] = {};
  const HRESULT hr = VenReq({kIn, 0x2B, 0, 0}, reply, 2, nullptr, false);
  if (hr < 0) return hr;
  const uint16_t w = BigEndian16(reply);
  if (word) *word = w;
  return w;
}

// The direction selects the request from 0x82 up; 7 would reach 0x89, which Pause uses. The
// duration is split into units of 30 and a rest: 1000 goes out as 33 and 10.
HRESULT CUsb::ST4PlusGuide(uint32_t direction, uint32_t duration) {
  const VenReqSetup s{kOut, static_cast<uint8_t>(0x82 + direction), static_cast<uint16_t>(duration / 30),
                      static_cast<uint16_t>(duration % 30)};
  return VenReq(s, nullptr, 0, nullptr, true);
}

HRESULT CUsb::ST4PlusGuideState() {
  uint8_t b = 0;
  const HRESULT hr = VenReq({kIn, 0x81, 0, 0}, &b, 1, nullptr, true);
  // A failed read gives 0, the same as a zero status byte.
  return hr >= 0 && b ? 1 : 0;
}

HRESULT CUsb::Pause(bool pause) {
  LOG_DEBUG("%s: %d", "Pause", pause ? 1 : 0);
  // Earlier revisions are not sent the request; the 1 is a success code that differs from the 0 of
  // a request carried out.
  if (revision < kCurrentRevision) return 1;
  return VenReq({kOut, 0x89, pause, pause}, nullptr, 0, nullptr, true);
}

HRESULT CUsb::IspEn(bool on) {
  LOG_DEBUG("%s = %s", "IspEn", on ? "true" : "false");
  return bWriteReg(boardreg::kIspEnable, on ? 1 : 0);
}

// Holds the flush register at 1 while the FIFO is reset, then sets it back to 0. The waits let
// each step settle before the next, so a full run blocks the caller for at least 32 ms of device
// time.
HRESULT CUsb::DdrFlush() {
  LOG_DEBUG("%s", "DdrFlush");
  HRESULT hr = bWriteReg(boardreg::kDdrFlush, 1);
  if (hr < 0) return hr;
  SleepMs(1);
  if ((hr = bFifoReset()) < 0) return hr;
  SleepMs(30);
  if ((hr = bWriteReg(boardreg::kDdrFlush, 0)) < 0) return hr;
  SleepMs(1);
  return 0;
}

// Moves any length in pieces, with EepromChunk working out each setup from the base address and
// the piece number. The result is the sum of the bytes moved, so a caller must compare it with the
// length to notice a short transfer.
HRESULT CUsb::ChunkedEeprom(uint8_t request, uint8_t direction, uint32_t address, uint8_t* buffer, uint32_t length,
                            const char* tag) {
  uint32_t total = 0;
  const uint32_t n = ChunkCount(length, kChunkBytes);
  for (uint32_t i = 0; i < n; ++i) {
    uint32_t done = 0;
    const HRESULT hr = VenReq(EepromChunk(request, direction, address, i), buffer + i * kChunkBytes,
                              ChunkLength(length, kChunkBytes, i), &done, false);
    if (hr < 0) return hr;
    total += done;
  }
  LOG_DEBUG("%s: ok, %u", tag, total);
  return static_cast<HRESULT>(total);
}

HRESULT CUsb::ReadEEPROM(uint32_t address, uint8_t* buffer, uint32_t length) {
  return ChunkedEeprom(EepromReadRequest(), kIn, address, buffer, length, "ReadEEPROM");
}

HRESULT CUsb::WriteEEPROM(uint32_t address, const uint8_t* data, uint32_t length) {
  return ChunkedEeprom(EepromWriteRequest(), kOut, address, const_cast<uint8_t*>(data), length, "WriteEEPROM");
}

}  // namespace vantrel
