// CUsb board services every USB board answers: single-register settings,
// a few requests of their own, and the named device information.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <thread>

#include "base/hresult.h"
#include "base/implcfg.h"
#include "base/model_flags.h"
#include "base/trace.h"
#include "device/caps.h"
#include "device/catalogue.h"
#include "usb/cusb.h"

namespace vantrel {
namespace {

constexpr uint16_t kNoValue = 0x9999;  // a board register the board does not have
constexpr size_t kVersionBytes = 16;

uint64_t FlagsOf(const CamModel* model) { return model ? model->flag : 0; }

}  // namespace

HRESULT CUsb::ResetTrigger() {
  if (triggerMode == 0) return bWriteReg(0xB400, 0);
  const uint16_t table[] = {0xB400, 0, 0xB400, 1};
  return bWriteRegTable(table, 4);
}

HRESULT CUsb::GetSequencerMode(int32_t* mode) {
  uint16_t word = 0;
  const HRESULT hr = bReadReg(0xEA50, &word);
  if (hr < 0) return hr;
  if (mode) *mode = word & 1;
  return 0;
}

HRESULT CUsb::SetSequencerNumber(uint32_t number) { return bWriteReg(0xEC51, static_cast<uint16_t>(number - 1)); }
HRESULT CUsb::SetTestPattern(int32_t pattern) { return bWriteReg(0x1C00, static_cast<uint16_t>(pattern)); }

HRESULT CUsb::SetHdrKb(uint32_t k, uint32_t b) {
  const double scaled = std::trunc(k * 1.28);
  const uint16_t pairs[] = {0x1F0C, static_cast<uint16_t>(scaled < 65536.0 ? scaled : 65535.0), 0x1F0D,
                            static_cast<uint16_t>(b)};
  return bWriteRegBulk(sizeof pairs, pairs);
}

HRESULT CUsb::SetHdrThreshold(uint32_t threshold) { return bWriteReg(0x1F0E, static_cast<uint16_t>(threshold)); }
HRESULT CUsb::WriteRegister(uint32_t reg, uint16_t value) { return bWriteReg(static_cast<uint16_t>(reg), value); }
HRESULT CUsb::ReadRegister(uint32_t reg, uint16_t* value) { return bReadReg(static_cast<uint16_t>(reg), value); }
HRESULT CUsb::SetReadoutMode(int32_t mode) { return bWriteReg(0x2F03, static_cast<uint8_t>(mode)); }

HRESULT CUsb::GetWord93(uint16_t* word) {
  uint8_t reply[2] = {};
  const HRESULT hr = VenReq({kIn, 0x93, 0, 0}, reply, 2, nullptr, true);
  if (hr < 0) return hr;
  if (word) *word = static_cast<uint16_t>(reply[0] * 256 + reply[1]);
  return 0;
}

HRESULT CUsb::SetWord92(uint16_t word) { return VenReq({kOut, 0x92, word, 0}, nullptr, 0, nullptr, true); }

HRESULT CUsb::GetHwEvent(uint32_t* state) {
  if (!state) return E_POINTER;
  uint8_t byte = 0;
  const HRESULT hr = VenReq(Masked({kIn, 0x95, 0, static_cast<uint16_t>(*state)}, maskWord), &byte, 1, nullptr, true);
  if (hr < 0) return hr;
  *state = byte != 0;
  return 0;
}

HRESULT CUsb::SetPortByte(uint32_t port, uint8_t enable, uint32_t) {
  return VenReq(Masked({kOut, 0x94, enable, static_cast<uint16_t>(port)}, maskWord), nullptr, 0, nullptr, true);
}

// "fwversion" and "hwversion": up to 16 bytes of text. The text is always
// terminated inside the caller's buffer: a caller that says its buffer holds
// more than 16 bytes gets all 16 and a terminator, any other caller at most
// 15 characters.
static HRESULT ReadVersion(CUsb& usb, uint8_t request, char* out, int32_t size) {
  char text[kVersionBytes] = {};
  uint32_t got = 0;
  const HRESULT hr = usb.VenReq({kIn, request, 0, 0}, text, kVersionBytes, &got, true);
  if (hr < 0) return hr;
  if (got == 0) return E_FAIL;
  const size_t room = size > static_cast<int32_t>(kVersionBytes) ? kVersionBytes : kVersionBytes - 1;
  const size_t n = strnlen(text, got < room ? got : room);
  std::memcpy(out, text, n);
  out[n] = 0;
  return 0;
}

HRESULT CUsb::GetNamedInfo(const char* name, void* out, int32_t arg) {
  if (!name) return E_NOTIMPL;
  const std::string_view key(name);
  if (key == "revision") return revision;
  if (!out) return E_POINTER;
  if (key == "pid" || key == "vid") {
    const uint16_t id = key == "pid" ? pid : vid;
    std::memcpy(out, &id, sizeof id);
    return 0;
  }
  if (key == "name") return ReadName(static_cast<char*>(out));
  if (key == "fwversion") return ReadVersion(*this, 0x1E, static_cast<char*>(out), arg);
  if (key == "hwversion") return ReadVersion(*this, 0x1F, static_cast<char*>(out), arg);
  if (key == "oemid") {
    if (!(GetCaps() & devcap::kOemId)) return E_NOTIMPL;
    uint16_t high = 0, low = 0;
    HRESULT hr = bReadReg(0xF700, &high);
    if (hr >= 0) hr = bReadReg(0xF500, &low);
    if (hr < 0) return hr;
    if (high == kNoValue && low == kNoValue) return E_NOTIMPL;
    const uint32_t id = uint32_t{high} << 16 | low;
    std::memcpy(out, &id, sizeof id);
    return 0;
  }
  if (key == "mcuversion") {
    if (!(FlagsOf(model) & (modelflag::kFan | modelflag::kTecOnOff)) || revision < kCurrentRevision) return E_NOTIMPL;
    HRESULT hr = bWriteReg(0x4F00, 1);
    if (hr < 0) return hr;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    uint16_t a = 0, b = 0, c = 0;
    if ((hr = bReadReg(0xFD00, &a)) < 0 || (hr = bReadReg(0xFB00, &b)) < 0 || (hr = bReadReg(0xF900, &c)) < 0)
      return hr;
    if (a == kNoValue && b == kNoValue && c == kNoValue) return E_NOTIMPL;
    // Callers pass at least 32 bytes for this text.
    std::snprintf(static_cast<char*>(out), 32, "%d.%d.%d.%04d%02d%02d", a & 0xFF, a >> 8, b & 0xFF, (b >> 8) + 2000,
                  c & 0xFF, c >> 8);
    return 0;
  }
  return E_NOTIMPL;
}

// The on-board image processor at a model's start-up: on or off as the
// store's processor setting says (automatic: on unless raw output was
// asked for), its gamma on, and the Bayer order and demosaic method.
bool CUsb::IspSetupOn() const {
  const int32_t mode = cfg ? cfg->processorMode : 0;
  return mode == 1 || (mode != -1 && !(cfg && cfg->rawMode));
}

HRESULT CUsb::IspSetup(uint16_t bayer, uint16_t demosaic) { return IspSetupAs(IspSetupOn(), bayer, demosaic); }

HRESULT CUsb::IspSetupAs(bool on, uint16_t bayer, uint16_t demosaic) {
  LOG_DEBUG("%s = %s", "IspEn", on ? "true" : "false");
  HRESULT hr = bWriteReg(0xF200, on ? 1 : 0);
  if (hr < 0) return hr;
  LOG_DEBUG("%s = %s", "IspEnGamma", "true");
  if ((hr = bWriteReg(0xFA00, 1)) < 0) return hr;
  LOG_DEBUG("%s = %d", "IspSetBayer", bayer);
  if ((hr = bWriteReg(0xF400, bayer)) < 0) return hr;
  LOG_DEBUG("%s = %d", "IspSetDebayer", demosaic);
  return bWriteReg(0xF600, demosaic);
}

HRESULT CUsb::PutNamedInfo(const char* name, const void* data, int32_t) {
  if (name && std::strcmp(name, "name") == 0) return PutName(static_cast<const char*>(data));
  return E_NOTIMPL;
}

}  // namespace vantrel
