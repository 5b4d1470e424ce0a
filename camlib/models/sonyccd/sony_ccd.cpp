#include "models/sonyccd/sony_ccd.h"

#include <cmath>
#include <iterator>

#include "base/trace.h"
#include "device/catalogue.h"
#include "host/clock.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "usb/reg_table.h"
#include "usb/venreq.h"

namespace vantrel {

HRESULT CSonyCcd::bWriteFPGA32(uint16_t reg, uint32_t value) {
  VenReqSetup s[2];
  Fpga32Writes(reg, value, revision, s);
  return SendMaskedWrites(s, 2);
}

HRESULT CSonyCcd::bWriteFPGA32Table(const uint32_t* t, uint32_t n) {
  return WalkRegTable(
      t, n, [this](uint32_t r, uint32_t v) { return bWriteFPGA32(static_cast<uint16_t>(r), v); }, host::SleepMs);
}

HRESULT CSonyCcd::bReadFPGA32(uint16_t reg, uint32_t* value) {
  uint8_t reply[4] = {};
  const HRESULT hr = VenReq({kIn, 0x0C, 0, reg}, reply, 4, nullptr, true);
  if (hr >= 0 && value) *value = BigEndian32(reply);
  return hr < 0 ? hr : 0;
}

HRESULT CSonyCcd::NormalizeRoi(RECT* rect) {  // 25
  NormalizeRoiEven(rect, Cam::model ? Cam::model->flag : 0);
  return S_OK;
}

HRESULT CSonyCcd::SetRealtime(bool on) { return bWriteReg(sonyccdreg::kRealtime, on ? 1 : 0); }  // 50

HRESULT CSonyCcd::SetTEC(int32_t on) {  // 33
  if (on) {
    static constexpr uint32_t kDrive[] = {sonyccdreg::kRealtime,  0,
                                          kPauseRegister,         10,
                                          sonyccdreg::kTecDriveA, 0,
                                          kPauseRegister,         10,
                                          sonyccdreg::kTecDrive,  sonyccdreg::kTecDriveValue,
                                          kPauseRegister,         20};
    const HRESULT hr = bWriteFPGA32Table(kDrive, static_cast<uint32_t>(std::size(kDrive)));
    if (hr < 0) return hr;
    return bSetTecPower(1);
  }
  const HRESULT hr = bSetTecPower(0);
  if (hr < 0) return hr;
  const HRESULT off = bWriteFPGA32(sonyccdreg::kPowerDownB, 0);
  host::SleepMs(10);
  return off;
}

// A latched register: written with 0 twice, then read.
static HRESULT ReadLatched(CSonyCcd& cam, uint16_t reg, uint32_t* value) {
  HRESULT hr = cam.bWriteFPGA32(reg, 0);
  if (hr >= 0) hr = cam.bWriteFPGA32(reg, 0);
  if (hr >= 0) hr = cam.bReadFPGA32(reg, value);
  return hr;
}

HRESULT CSonyCcd::GetTecVoltage(uint32_t* voltage) {  // 83
  if (!voltage) return E_POINTER;
  uint32_t v = 0;
  *voltage = ReadLatched(*this, sonyccdreg::kTecVoltage, &v) < 0 ? 0xFFFFFFFFu : v;
  return S_OK;
}

float CSonyCcd::ReadTemperature() {
  uint32_t v = 0;
  if (ReadLatched(*this, sonyccdreg::kTemperature, &v) < 0) return kSonyCcdNoTemperature;
  return static_cast<float>(static_cast<int16_t>(v & 0xFFFF)) * 0.1f;
}

HRESULT CSonyCcd::SetTECTarget(int32_t target) {
  return bWriteFPGA32(sonyccdreg::kTecTarget, static_cast<uint16_t>(target));
}

uint16_t SonyCcdFanDuty(int32_t level) {
  switch (level) {
    case 1:
      return 20;
    case 2:
      return 30;
    case 3:
      return 35;
    default:
      return 100;
  }
}

HRESULT CSonyCcd::SetFan(int32_t level) {
  if (level == 0) {
    static constexpr uint32_t kOff[] = {sonyccdreg::kPowerDownA, 0, kPauseRegister, 10,
                                        sonyccdreg::kPowerDownB, 0, kPauseRegister, 10};
    return bWriteFPGA32Table(kOff, 8);
  }
  HRESULT hr = bWriteFPGA32(sonyccdreg::kRealtime, 0);
  if (hr < 0) return hr;
  host::SleepMs(10);
  if ((hr = bWriteFPGA32(sonyccdreg::kFanBeforeDuty, 1000)) < 0) return hr;
  if ((hr = bWriteFPGA32(sonyccdreg::kFanDuty, SonyCcdFanDuty(level))) < 0) return hr;
  host::SleepMs(20);
  return 0;
}

HRESULT CSonyCcd::bSetTecPower(uint16_t on) {
  const HRESULT hr = bWriteFPGA32(sonyccdreg::kTecPower, on & 0xFF);
  host::SleepMs(100);
  return hr;
}

HRESULT PollChipId32(CSonyCcd& cam, const ChipPoll32& poll, uint32_t startMs, const char* where) {
  for (;;) {
    uint32_t value = 0;
    if (cam.bReadFPGA32(poll.reg, &value) < 0) value = 0;
    if (value == poll.id || (poll.openForm && LogOn(kFlagBareOpen))) return S_OK;
    if (poll.second && value == poll.second) return S_FALSE;
    if (host::TickCountMs() - startMs >= poll.limitMs) {
      if (poll.openForm)
        LOG_ERROR("%s: chipid timeout, chipid = 0x%04hx, id = 0x%04hx", where, static_cast<uint16_t>(value),
                  static_cast<uint16_t>(poll.id));
      else
        LOG_ERROR("%s: chipid timeout, chipid = 0x%08x", where, value);
      return kChipTimeout;
    }
    if (poll.openForm)
      LOG_DEBUG("%s: chipid mismatch, chipid = 0x%04hx, id = 0x%04hx", where, static_cast<uint16_t>(value),
                static_cast<uint16_t>(poll.id));
    host::SleepMs(poll.pauseMs);
  }
}

HRESULT OpenSonyCcd(CSonyCcd& cam, uint16_t id, uint32_t pauseMs, bool pauseFirst) {
  const HRESULT hr = cam.bOpenUSB(true, false);
  if (hr < 0) return hr;
  const uint32_t start = host::TickCountMs();
  if (pauseFirst) host::SleepMs(pauseMs);
  return PollChipId32(cam, {sonyccdreg::kChipId, id, kChipTimeoutMs, pauseMs, true, 0}, start, "OpenUSB");
}

uint32_t SonyCcdExposureLines(uint32_t micros, double clockMHz, uint32_t line) {
  const double lines = micros * clockMHz / line + 0.5;
  const uint64_t whole = lines >= 18446744073709551616.0 ? 0 : static_cast<uint64_t>(lines);
  const uint32_t counted = whole >> 32 ? 0 : static_cast<uint32_t>(whole);
  return counted ? counted : 1;
}

uint32_t SonyCcdExposureLinesWhole(uint32_t micros, uint32_t clockMHz, uint32_t line) {
  if (line == 0) return 1;
  const uint64_t lines = (uint64_t{micros} * clockMHz + line / 2) / line;
  return lines == 0 || lines >> 32 ? 1 : static_cast<uint32_t>(lines);
}

HRESULT WriteSonyCcdExposure(CSonyCcd& cam, uint32_t lines, uint32_t frame) {
  const bool inFrame = lines < frame;
  cam.bWriteFPGA32(sonyccdreg::kShutter, (inFrame ? frame - lines : 1u) << sonyccdreg::kShutterShift);
  return cam.bWriteFPGA32(sonyccdreg::kFrame, inFrame ? frame : lines + 1);
}

uint16_t SonyCcdGainCode(uint16_t percent, double k) {
  // 0 % has no logarithm: its code, minus infinity, keeps no low bits.
  if (percent == 0) return 0;
  const double code = (20.0 * std::log10(percent * k) - 5.75) / 0.0358;
  return static_cast<uint16_t>(static_cast<int32_t>(code));
}

void SwitchSonyCcdTrigger(CSonyCcd& cam) {
  if (cam.triggerMode == 0) {
    cam.Trigger(0xFFFF);
  } else if (cam.triggerMode == 1) {
    cam.Trigger(0);
    cam.bWriteFPGA32(sonyccdreg::kTriggerSource, 1);
  } else if (cam.triggerMode == 2) {
    cam.Trigger(0);
    cam.bWriteFPGA32(sonyccdreg::kTriggerSource, 0);
    cam.Trigger(1);
  }
  cam.bFifoReset();
  host::SleepMs(30);
}

uint32_t SonyCcdLineRows(uint32_t* table, uint32_t offset, uint32_t line, uint32_t b, const SonyCcdPositions& p) {
  static constexpr uint16_t kLineCopies[] = {0x04C1, 0x04C2, 0x04E9, 0x04EA, 0x0562};
  uint32_t n = 0;
  const auto put = [&](uint16_t reg, uint32_t value) {
    table[n++] = reg;
    table[n++] = value;
  };
  put(0x1000, offset);
  put(0x2000, line);
  for (uint16_t reg : kLineCopies) put(reg, line);
  const uint32_t a = (b << 13) + p.a0, c = b + p.c0, d = (b << 13) + b + p.d0;
  put(0x003A, a);
  put(0x04D7, a);
  put(0x04D8, c);
  put(0x04FF, a);
  put(0x0500, c);
  put(0x04E2, d);
  put(0x050A, d);
  return n;
}

HRESULT SonyCcdTemperature(CSonyCcd& cam, int16_t* temperature) {
  if (!temperature) return E_POINTER;
  const float degrees = cam.ReadTemperature();
  if (degrees <= -2730.0f) return E_FAIL;
  *temperature = static_cast<int16_t>(static_cast<int32_t>(degrees * 10));
  return S_OK;
}

HRESULT ReadSonyCcdFpgaVersion(CSonyCcd& cam, uint16_t* version, bool anyReading) {
  if (!version) return E_POINTER;
  uint32_t v = 0;
  const HRESULT hr = cam.bReadFPGA32(sonyccdreg::kFpgaVersion, &v);
  if (hr < 0) return hr;
  if (!anyReading && v == 0x99999999u) return E_NOTIMPL;
  *version = static_cast<uint16_t>(v);
  return S_OK;
}

}  // namespace vantrel
