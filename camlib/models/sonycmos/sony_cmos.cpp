/*
 * Carries register writes to the sensor and board as control requests, bulk lists or walked
 * tables, and reads temperature and cooler voltage back. The table writers hand one walker their
 * single-register write, along with the host's sleep for pauses. Power state links the rest:
 * bWritePowerReg stores the switch byte, and bReadRegLatched consults it to decide on latch
 * writes. SetFan(0) clears that byte, so a later GetTecVoltage goes through the latch writes until
 * the power register is written non-zero.
 */
#include "models/sonycmos/sony_cmos.h"

#include <iterator>

#include "host/clock.h"
#include "models/boards/sony_family_cooling.h"
#include "models/sonycmos/board_temperature.h"
#include "usb/reg_table.h"
#include "usb/venreq.h"

namespace vantrel {

HRESULT CSonyCmos::bWriteSonyI2CTable(const uint16_t* t, uint16_t n) {
  return WalkRegTable(
      t, n, [this](uint16_t r, uint16_t v) { return bWriteSonyI2C(r, v); }, host::SleepMs);
}

HRESULT CSonyCmos::bWriteSonyI2CBulk(uint32_t length, const void* pairs) {
  return SendBulkList(0xDB, length, pairs, kChunkBytes, "bWriteSonyI2CBulk", 2);
}

HRESULT CSonyCmos::bWriteHwBulk(uint32_t length, const void* records) {
  return SendBulkList(0x22, length, records, 4092, "bWriteHwBulk", 3);
}

HRESULT CSonyCmos::bWriteSensor8(uint16_t address, uint8_t value) {
  const VenReqSetup s = Sensor8Write(address, value, revision);
  return SendWrite(s.request, s.value, s.index, true);
}

HRESULT CSonyCmos::bWriteSensor8Table(const uint16_t* t, uint16_t n) {
  // Table values are 16 bits wide but the sensor register takes 8: 0x0123 goes out as 0x23.
  return WalkRegTable(
      t, n, [this](uint16_t a, uint16_t v) { return bWriteSensor8(a, static_cast<uint8_t>(v)); }, host::SleepMs);
}

HRESULT CSonyCmos::bWriteSensor16Table(const uint16_t* t, uint16_t n) {
  return WalkRegTable(
      t, n, [this](uint16_t a, uint16_t v) { return bWriteSensor16(a, v); }, host::SleepMs);
}

HRESULT CSonyCmos::bWriteSensorDirect(uint16_t n, uint16_t value) {
  return SendWrite(0x0B, value, static_cast<uint16_t>(0x1000 | n), true);
}

HRESULT CSony::bWritePowerReg(uint16_t value, uint16_t reg) {
  host::SleepMs(20);
  // Stored before the write, so it stays changed even when the write fails. Just the low byte
  // counts: 0x0100 is remembered as 0.
  powerSwitch = static_cast<uint8_t>(value);
  const HRESULT hr = bWriteReg(reg, value & 0xFF);
  host::SleepMs(100);
  return hr;
}

uint32_t CSony::bReadRegLatched(uint16_t reg) {
  if (powerSwitch == 0) {
    if (bWriteReg(reg, 0) < 0) return 0xFFFFFFFFu;
    host::SleepMs(1);
    if (bWriteReg(reg, 0) < 0) return 0xFFFFFFFFu;
  }
  uint16_t v = 0;
  // A register holds at most 0xFFFF, so all ones cannot be mistaken for a reading.
  return bReadReg(reg, &v) < 0 ? 0xFFFFFFFFu : v;
}

float CSonyCmos::GetBoardTemp() {
  uint8_t reply[2] = {};
  if (VenReq({kIn, 0x28, 0, 0}, reply, 2, nullptr, true) < 0) return -2732.0f;
  return BoardTempFromReply(reply);
}

HRESULT CSonyCmos::ReadSensorTemp(int16_t* temperature, const uint16_t (&regs)[6]) {
  if (!temperature) return E_POINTER;
  HRESULT hr = bWriteReg(regs[0], regs[1]);
  if (hr < 0 || (hr = bWriteReg(regs[2], regs[3])) < 0) return hr;
  uint16_t low = 0, high = 0;
  if ((hr = bReadReg(regs[4], &low)) < 0 || (hr = bReadReg(regs[5], &high)) < 0) return hr;
  // The low register gives its low byte alone: high 0x01 and low 0xAB34 make 0x0134.
  const auto raw = static_cast<uint16_t>((high << 8) + (low & 0xFF));
  *temperature = SensorCountTenths(raw);
  return hr;
}

HRESULT CSonyCmos::SetFan(int32_t level) {
  namespace reg = sonyfamilycooling;
  host::SleepMs(20);
  if (level != 0) return bWriteReg(reg::kFanRun, 0);
  const HRESULT hr = bWritePowerReg(0, reg::kPower);
  if (hr < 0) return hr;
  // The size passed counts 16-bit words, 8 here, not the four pairs.
  const uint16_t steps[] = {kPauseRegister, 20, reg::kPowerDownFirst, 0, kPauseRegister, 20, reg::kPowerDownLast, 0};
  return bWriteRegTable(steps, static_cast<uint16_t>(std::size(steps)));
}

HRESULT CSonyCmos::GetTecVoltage(uint32_t* voltage) {
  if (!voltage) return E_POINTER;
  namespace reg = sonyfamilycooling;
  *voltage = bReadRegLatched(revision < kCurrentRevision ? reg::kTecVoltageBefore256 : reg::kTecVoltage);
  // A failed read still returns S_OK; the caller must test the output for 0xFFFFFFFF.
  return S_OK;
}

}  // namespace vantrel
