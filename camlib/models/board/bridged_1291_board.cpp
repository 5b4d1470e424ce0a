/*
 * Drives both generations of the 0x1291 cooled boards from one class, with form_ choosing the path
 * in each method where they differ. Sensor rows, single sensor registers and frame sizes all end
 * as requests on the one transport, usb_. FrameMemory leaves the window's slot count in slots_,
 * which SetRealtime later needs to leave real time on the second board. Cooling, heat and light
 * calls go to shared helpers with the registers of the generation at hand.
 */
#include "models/board/bridged_1291_board.h"

#include "base/hresult.h"
#include "device/caps.h"
#include "host/clock.h"
#include "models/board/first_cooled_services.h"
#include "models/board/powered_cooling.h"
#include "models/boards/cooled_bulk_map.h"
#include "models/core/frame_memory.h"
#include "models/core/packet_layout.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_bulk_sensor.h"
#include "models/sonycmos/sony_cmos.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel {
namespace {

constexpr uint16_t kChipId = 0x1291;
// The frame's trailer counts the board's 180 MHz.
constexpr double kTickMHz = 180.0;
// The links faster than USB 2.0 (the plain rows).
constexpr uint64_t kLinkBits = modelflag::kUsb3 | 0x0400000000000000ull | 0x0800000000000000ull;
// The first board's temperature register, woken while the cooler is off.
constexpr uint16_t kFirstTemperature = 0x8800;
// The second board offers its tail light from this version word on.
constexpr uint16_t kTailLightVersion = 1056;
constexpr uint16_t kLight = cooledreg::kLight;  // the second board's status light: 1 on, 0 off

}  // namespace

HRESULT SendSlotMemory(CSonyCmos& cam, uint32_t w, uint32_t h, bool wide, bool realtime, uint16_t* slots) {
  const DdrLayout d = DdrLayoutOf(w, h, wide);
  // The caller gets the window's full count even in real time, where the list itself carries 0, so
  // the slots can be given back later without a new layout.
  if (slots) *slots = d.slots;
  // The product is taken in 32 bits, so the whole memory has to stay below 4 GiB.
  const uint32_t all = uint32_t{d.slots} * d.slotBytes;
  const PacketLayout p = LayoutOf(PacketRule::kKiloPacketsAndRest, w, h, wide ? 2 : 1);
  BulkList list(kBoardTarget);
  // Byte sizes are split over two 16-bit registers, and the low half of the slot size drops its
  // last three bits. A slot of 18,100,224 bytes goes out as 0x3000 and 0x0114.
  list.B(bulkreg::kSlots, realtime ? 0 : d.slots)
      .B(bulkreg::kSlotBytesLow, d.slotBytes & 0xFFF8)
      .B(bulkreg::kSlotBytesHigh, d.slotBytes >> 16)
      .B(bulkreg::kMemoryBytesLow, all & 0xFFFF)
      .B(bulkreg::kMemoryBytesHigh, all >> 16)
      .B(bulkreg::kPacketWords, p.tail)
      .B(bulkreg::kPacketBlocksLow, p.packets & 0xFFFF)
      .B(bulkreg::kPacketBlocksHigh, p.packets >> 16);
  return SendBulk(cam, list);
}

Bridged1291Board::Bridged1291Board(CUsb& usb, const Bridged1291Form& form)
    : PlainChannelBoard(usb),
      usb_(static_cast<CSonyCmos&>(usb)),
      form_(form),
      consts_(SonyBulkConsts(kChipId, kTickMHz)) {}

HRESULT Bridged1291Board::Open() {
  const HRESULT hr = OpenWithChipCheck(usb_, form_.open);
  // An openMode of 0 marks a board with no write after the check. Otherwise the form's pause
  // follows the write, and the chip check alone decides the result.
  if (hr < 0 || form_.openMode == 0) return hr;
  usb_.bWriteReg(form_.openMode, form_.openModeValue);
  host::SleepMs(form_.openSettleMs);
  return S_OK;
}

bool Bridged1291Board::Usb3(uint64_t flags) const { return (flags & kLinkBits) != 0; }

uint32_t Bridged1291Board::Caps(uint32_t) {
  if (form_.second) return BoardCapsOf(usb_, {0, devcap::kTailLight, kTailLightVersion});
  return BoardCapsOf(usb_, {devcap::kReload});
}

void Bridged1291Board::SwitchTrigger(uint8_t mode) {
  // The new count is written first, so the FIFO reset in Settle comes after the mode has changed.
  Trigger(mode ? 0 : 0xFFFF);
  Settle();
}

HRESULT Bridged1291Board::SetHighBitDepth(bool high) { return usb_.bWriteReg(sonyboard::kHighBitDepth, high ? 1 : 0); }

HRESULT Bridged1291Board::SetRealtime(bool on) {
  // slots_ starts at 0 and is filled by FrameMemory, so a window must have been set before leaving
  // real time can restore any slots.
  if (form_.second) return usb_.bWriteReg(bulkreg::kSlots, on ? 0 : slots_);
  return usb_.bWriteReg(sonyreg::kRealtime, on ? 1 : 0);
}

HRESULT Bridged1291Board::GetFpgaVersion(uint16_t* version) {
  if (form_.second) return GetStoredFpgaVersion(usb_, version);
  if (!version) return E_POINTER;
  return usb_.bReadReg(sonyreg::kFpgaVersion, version);
}

HRESULT Bridged1291Board::GetTemperature(int16_t* tenths) {
  if (form_.second) return cooling_.Temperature(usb_, tenths);
  return ReadWokenTemperature(usb_, kFirstTemperature, usb_.powerSwitch != 0, tenths);
}

HRESULT Bridged1291Board::SetTEC(int32_t on) {
  if (form_.second) return cooling_.SetTec(usb_, on != 0);
  return poweredcooling::SetTec(usb_, on != 0, firstcooled::kTec4700);
}

HRESULT Bridged1291Board::SetTECTarget(int32_t target) {
  host::SleepMs(20);
  // The cast keeps the two's complement bits, so a target of -100 is written as 0xFF9C.
  return usb_.bWriteReg(form_.tecTarget, static_cast<uint16_t>(target));
}

HRESULT Bridged1291Board::SetFan(int32_t level) {
  if (form_.second) return cooling_.SetFan(usb_, level);
  return firstcooled::SetFan(usb_, static_cast<uint16_t>(level), firstcooled::kTec4700);
}

// Neither generation reads a TEC voltage of its own.
HRESULT Bridged1291Board::GetTecVoltage(uint32_t* voltage) { return usb_.CSonyCmos::GetTecVoltage(voltage); }

bool Bridged1291Board::SetLight(uint16_t, uint16_t state, HRESULT* hr) {
  // Returning false leaves hr untouched and tells the caller that this board did not take the
  // call.
  if (!form_.second) return false;
  *hr = Light(state);
  return true;
}

bool Bridged1291Board::SetTailLight(int32_t on, HRESULT* hr) {
  // The tail light and the status light are the same register here, so each call overwrites what
  // the other set.
  if (!form_.second) return false;
  *hr = Light(static_cast<uint16_t>(on));
  return true;
}

bool Bridged1291Board::SetHeat(uint16_t level, HRESULT* hr) {
  *hr = poweredcooling::SetHeatAt(usb_, level, form_.heaterLevel, form_.heaterEnable, form_.heaterLevels);
  return true;
}

void Bridged1291Board::Settle() {
  host::SleepMs(20);
  usb_.bFifoReset();
  host::SleepMs(30);
}

HRESULT Bridged1291Board::SendRows(const RegRow* rows, uint16_t count) {
  return form_.second ? SendBulkRows(usb_, rows, count) : SendPairRows(usb_, rows, count);
}

HRESULT Bridged1291Board::WriteEach(const RegRow* rows, uint16_t count) {
  // The walker gets the single write and the sleep as callbacks, so pauses in the rows are waited
  // out on the host between requests.
  return WalkRegRows(
      rows, count, [this](uint16_t r, uint16_t v) { return usb_.bWriteReg(r, v); }, host::SleepMs);
}

HRESULT Bridged1291Board::WriteSensor(uint16_t address, uint8_t value) {
  // Sen turns the sensor address into a row for the bridge; that row goes as a plain single write
  // on both generations, not as a list.
  const RegRow r = Sen(address, value);
  return usb_.bWriteReg(r.reg, r.value);
}

void Bridged1291Board::FrameMemory(uint32_t w, uint32_t h, bool wide, bool realtime) {
  if (form_.second) {
    SendSlotMemory(usb_, w, h, wide, realtime, &slots_);
    return;
  }
  // The first board has no slots to size, and real time plays no part here because SetRealtime
  // switches it through its own register.
  const PacketLayout p = LayoutOf(PacketRule::kRowPackets, w, h, wide ? 2 : 1);
  usb_.bWriteReg(bulkreg::kPacketWords, p.tail);
  // The packet count is split in 16-bit halves: 70,000 packets give 0x1170 low and 1 high.
  usb_.bWriteReg(bulkreg::kPacketBlocksLow, static_cast<uint16_t>(p.packets & 0xFFFF));
  usb_.bWriteReg(bulkreg::kPacketBlocksHigh, static_cast<uint16_t>(p.packets >> 16));
}

HRESULT Bridged1291Board::Light(uint16_t state) {
  // State 2 is refused before anything is written; of the others, 1 lights it and every other
  // value turns it off.
  if (state == 2) return E_NOTIMPL;
  return usb_.bWriteReg(kLight, state == 1 ? 1 : 0);
}

}  // namespace vantrel
