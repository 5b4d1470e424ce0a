/*
 * Lets frames out of the board by a fixed order of gate, sensor and flush writes, and hands
 * cooling, heater and curve requests to shared routines with this board's registers. Sen turns a
 * sensor register into a bridge write, so sensor and board steps stand in one list that
 * WriteSingly sends in order. A start runs StartBeforeMode, the sensor's mode program, then
 * StartAfterMode. Attach must come before a single-frame Trigger, which asks the camera for its
 * exposure time.
 */
#include "models/board/gated_1291_board.h"

#include <iterator>

#include "host/clock.h"
#include "models/board/board_cooling.h"
#include "models/board/first_cooled_services.h"
#include "models/board/powered_cooling.h"
#include "models/core/packet_layout.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_cmos.h"
#include "models/sonycmos/sony_sensor.h"
#include "models/sonycmos/tone_curve.h"

namespace vantrel {
namespace {

namespace reg = gatedboard::reg;

// The frame's trailer counts in the board's own ticks.
UsbModelConsts ConstsOf(const GatedBoardDesc& desc) {
  UsbModelConsts c = SonyBulkConsts(gatedboard::kChipId, 180.0);
  c.tickMHz = desc.tickMHz;
  return c;
}

}  // namespace

// The cast to CSonyCmos is unchecked, so `usb` must really be one. `desc` is kept by reference and
// has to outlive the board.
Gated1291Board::Gated1291Board(CUsb& usb, const GatedBoardDesc& desc)
    : PlainChannelBoard(usb), usb_(static_cast<CSonyCmos&>(usb)), d_(desc), consts_(ConstsOf(desc)) {}

HRESULT Gated1291Board::Open() { return OpenWithChipCheck(usb_, d_.open); }

uint32_t Gated1291Board::Caps(uint32_t) { return BoardCapsOf(usb_, {d_.caps}); }

HRESULT Gated1291Board::Trigger(uint16_t n) {
  using namespace gatedboard;  // NOLINT: the drive's and sync's values
  HRESULT hr;
  // The exposure counts for a single frame alone: a count of 2 takes the normal path below however
  // long the exposure is.
  if (n == 1 && Camera().ExposureTime() > kLongExposureUs) {
    const RegRow arm[] = {Sen(d_.drive, kDriveNormal), {reg::kGate, 0},  {reg::kGate, 1},
                          vantrel::Pause(10),          {reg::kGate, 0},  Sen(d_.drive, kDriveLong),
                          {reg::kLongState, 1},        vantrel::Pause(1)};
    // These four rows, the optional pause and the closing kLongState row fill the list's six
    // places exactly, so a further row needs a larger size.
    RowList<6> release(vantrel::Pause(10), RegRow{reg::kGate, 1}, vantrel::Pause(5), Sen(d_.sync, kSyncLong));
    if (d_.releasePause) release.Add(vantrel::Pause(100));
    release.Add(RegRow{reg::kLongState, 1});
    // The flush stands between arming and release, after the gate was shut, so it empties the
    // memory before the new frame is let through.
    if ((hr = WriteSingly(arm, static_cast<uint32_t>(std::size(arm)))) < 0 || (hr = usb_.DdrFlush()) < 0) return hr;
    return WriteSingly(release);
  }
  // The long state is cleared first, so a release that follows a long single frame finds the
  // sensor's normal drive and sync again.
  const RegRow release[] = {
      {reg::kLongState, 0}, Sen(d_.drive, kDriveNormal), Sen(d_.sync, kSyncNormal), {reg::kGate, 0}, vantrel::Pause(1)};
  if ((hr = WriteSingly(release, static_cast<uint32_t>(std::size(release)))) < 0 || (hr = usb_.DdrFlush()) < 0)
    return hr;
  host::SleepMs(10);
  return usb_.bWriteReg(reg::kGate, n);
}

void Gated1291Board::SwitchTrigger(uint8_t mode) {
  // Neither value is 1, so a mode switch takes Trigger's normal path and also ends a long-exposure
  // state left by a single frame.
  Trigger(mode ? 0 : 0xFFFF);
  host::SleepMs(20);
  usb_.bFifoReset();
  host::SleepMs(30);
}

HRESULT Gated1291Board::SetHighBitDepth(bool high) { return usb_.bWriteReg(reg::kHighBitDepth, high ? 1 : 0); }

HRESULT Gated1291Board::SetRealtime(bool on) { return usb_.bWriteReg(sonyreg::kRealtime, on ? 1 : 0); }

HRESULT Gated1291Board::GetFpgaVersion(uint16_t* version) {
  if (!version) return E_POINTER;
  return usb_.bReadReg(sonyreg::kFpgaVersion, version);
}

// The converter sleeps while the cooling block is unpowered.
HRESULT Gated1291Board::GetTemperature(int16_t* tenths) {
  return ReadWokenTemperature(usb_, reg::kTemperature, usb_.powerSwitch != 0, tenths);
}

HRESULT Gated1291Board::SetTEC(int32_t on) { return poweredcooling::SetTec(usb_, on != 0, firstcooled::kTec4700); }

HRESULT Gated1291Board::SetTECTarget(int32_t target) {
  host::SleepMs(20);
  return usb_.bWriteReg(reg::kTarget, static_cast<uint16_t>(target));
}

HRESULT Gated1291Board::SetFan(int32_t level) {
  // The low word alone decides: 0x10000 becomes 0 and powers the block down, while -1 becomes
  // 0xFFFF and runs the fan.
  return firstcooled::SetFan(usb_, static_cast<uint16_t>(level & 0xFFFF), firstcooled::kTec4700);
}

HRESULT Gated1291Board::GetTecVoltage(uint32_t* voltage) {
  return poweredcooling::ReadTecVoltage(usb_, voltage, reg::kTecVoltage);
}

bool Gated1291Board::SetHeat(uint16_t level, HRESULT* hr) {
  *hr = poweredcooling::SetHeatAt(usb_, level, reg::kHeaterLevel, reg::kHeater);
  return true;
}

bool Gated1291Board::SetGamma(const uint16_t* table, uint32_t bits, HRESULT* hr) {
  // False means the board takes no curve; `hr` is then left unwritten.
  if (!d_.curveBlocks) return false;
  *hr = SendCurveBlocks(usb_, table, bits);
  return true;
}

HRESULT Gated1291Board::WriteLayout(uint32_t w, uint32_t h, bool wide) {
  const PacketLayout p = LayoutOf(PacketRule::kRowPackets, w, h, wide ? 2 : 1);
  return WritePackets(usb_, p.tail, p.packets);
}

HRESULT Gated1291Board::SetLine(uint32_t line, bool wide) {
  usb_.bWriteReg(reg::kLine, static_cast<uint16_t>(line));
  return usb_.bWriteReg(reg::kTransfer, d_.transfer[wide ? 1 : 0]);
}

HRESULT Gated1291Board::WriteSensor(uint16_t address, uint8_t value) {
  const RegRow r = Sen(address, value);
  return usb_.bWriteReg(r.reg, r.value);
}

HRESULT Gated1291Board::WriteSingly(const RegRow* rows, uint32_t count) {
  // The row's target is ignored because sensor rows already name a bridge register, so every write
  // goes to the board.
  return RunProgramWith({ProgramTarget::kBoard, ProgramEnd::kStops, rows, static_cast<uint16_t>(count)},
                        [this](ProgramTarget, uint16_t r, uint16_t v) { return usb_.bWriteReg(r, v); });
}

HRESULT Gated1291Board::StartBeforeMode(bool wide) {
  const HRESULT hr = WriteSingly(d_.start);
  return hr < 0 ? hr : usb_.bWriteReg(reg::kHighBitDepth, wide ? 1 : 0);
}

HRESULT Gated1291Board::StartAfterMode(uint8_t triggerMode) {
  HRESULT hr;
  if ((hr = WriteSingly(d_.afterModes)) < 0) return hr;
  if (d_.isp && (hr = usb_.IspSetup(4, 4)) < 0) return hr;
  host::SleepMs(10);
  // In video mode the gate is open before the start is written; in a trigger mode it is left for
  // Trigger to open.
  if (!triggerMode) usb_.bWriteReg(reg::kGate, 0xFFFF);
  return usb_.bWriteReg(reg::kStart, 1);
}

// The gate is shut before the sensor stops. Each step runs whatever the one before it returned,
// and the result is S_OK regardless.
HRESULT Gated1291Board::Standby() {
  usb_.bWriteReg(reg::kGate, 0);
  WriteSensor(gatedboard::kStandby, 1);
  SetFan(0);
  return S_OK;
}

void Gated1291Board::StillStops() {
  usb_.bWriteReg(reg::kGate, 0);
  if (d_.stillPause) host::SleepMs(10);
  WriteSensor(gatedboard::kStandby, 1);
}

void Gated1291Board::StillRuns() {
  // The sensor gets 50 ms out of standby before frames may pass. A refused standby write ends the
  // rows, so the gate is then not opened.
  const RegRow run[] = {Sen(gatedboard::kStandby, 0), vantrel::Pause(50), {reg::kGate, 0xFFFF}};
  WriteSingly(run, static_cast<uint32_t>(std::size(run)));
}

}  // namespace vantrel
