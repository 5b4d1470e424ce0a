/*
 * Drives two boards of one sensor, told apart by Cooled(): the cooled one hands gate, triggers and
 * temperature to shared board and cooling helpers, while the I/O-line one writes and reads its
 * registers here. Open comes first, since it sets the I/O part's clock and, on the I/O-line board,
 * reads the offset that temperatures add. Switching and re-arming pause the stream around Gate, so
 * that triggers are turned on or off while no frames are meant to flow.
 */
#include "models/board/sensor_9701_board.h"

#include <algorithm>

#include "host/clock.h"
#include "models/board/board_io_trigger.h"
#include "models/boards/io_board.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/venreq.h"

namespace vantrel {
namespace {

using namespace board9701;

constexpr UsbModelConsts kConsts = SonyBulkConsts(0x9701, 100.0);
constexpr uint8_t kSoftwareSource = 5;
// The heater off answers success on the cooled board whatever the write said.
constexpr uint16_t kHeaterOff = 0;

// High byte first: 0x01, 0x2C gives 0x012C, which is 300.
uint16_t WordOf(const uint8_t* p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }

}  // namespace

Sensor9701Board::Sensor9701Board(CSonyCmos& usb, const SonyBulkSensor& sensor, const Board9701Desc& desc)
    : SteppedBulkListBoard(usb, BulkBoardDescOf(sensor), kConsts), d_(desc) {}

HRESULT Sensor9701Board::Open() {
  CSonyCmos& usb = Usb();
  Io().clockScale = d_.ioMHz;
  HRESULT hr = OpenWithChipCheck(usb, d_.open);
  // The cooled board is done after the chip check; its temperature offset stays 0.
  if (hr < 0 || Cooled()) return hr;
  // Each record is a 3-byte marker and 6 bytes of data, the second starting where the first ends
  // (75 + 6 = 81). A failed read or another marker skips the record without failing the open.
  uint8_t marker[3] = {}, block[6] = {};
  if (usb.ReadEEPROM(72, marker, 3) >= 0 && marker[0] == 'Q' && marker[1] == 'D' && marker[2] == 'W' &&
      usb.ReadEEPROM(75, block, 6) >= 0)
    Camera().HdrDefaults(WordOf(block), WordOf(block + 2), WordOf(block + 4));
  // Only the first word is used, taken as signed: 0xFFFE is an offset of -2 degrees.
  if (usb.ReadEEPROM(81, marker, 3) >= 0 && marker[0] == 'W' && marker[1] == 'Q' && marker[2] == 'Z' &&
      usb.ReadEEPROM(84, block, 6) >= 0)
    temperatureOffset_ = static_cast<int16_t>(WordOf(block));
  uint8_t byte = 0;
  if (usb.VenReq({kIn, 0x10, 0, 0}, &byte, 1, nullptr, true) < 0) byte = 0;
  usb.boardVersion = byte;
  return usb.bReadReg(kFirmwareVersion, &usb.fpgaVersion);
}

uint32_t Sensor9701Board::Caps(uint32_t) { return BoardCapsOf(Usb(), {d_.caps, 0, 0, true}); }

HRESULT Sensor9701Board::GetFpgaVersion(uint16_t* version) { return GetStoredFpgaVersion(Usb(), version); }

// On false `hr` is not written, so the caller must not rely on it.
bool Sensor9701Board::FlushFrameMemory(HRESULT* hr) {
  if (!Cooled()) return false;
  *hr = Flush();
  return true;
}

// The mode argument is not used: the helper gets the transport, the I/O part and callbacks for the
// exposure and the gate.
void Sensor9701Board::SwitchTrigger(uint8_t) {
  CSonyCmos& usb = Usb();
  usb.Pause(true);
  if (!Cooled()) host::SleepMs(10);
  ApplyTriggerModeBy(
      usb, Io(), [this] { Camera().ResendExposure(); }, [this](int on) { Gate(on != 0); }, [] {});
  if (Cooled()) {
    host::SleepMs(50);
    usb.Pause(false);
    return;
  }
  usb.DdrFlush();
  usb.Pause(false);
  host::SleepMs(10);
}

HRESULT Sensor9701Board::Trigger(uint16_t count) {
  CSonyCmos& usb = Usb();
  if (Cooled()) return boardio::Trigger(usb, Io(), count, boardio::kFrameCounter, true);
  HRESULT hr;
  if (count == 0xFFFF) return (hr = Gate(false)) < 0 ? hr : S_OK;
  if (count == 0) return Rearm();
  if ((hr = Io().SetIoReg03(count)) < 0) return hr;
  if (Io().triggerSource == kSoftwareSource || Mixed()) {
    // Written 0, 1, 0 so that the pulse starts and ends at 0 whatever the register held.
    const BulkRecord pulse[] = {vantrel::Board(ioboard::kSoftwarePulse, 0), vantrel::Board(ioboard::kSoftwarePulse, 1),
                                vantrel::Board(ioboard::kSoftwarePulse, 0)};
    if ((hr = SendBulk(usb, pulse, 3)) < 0) return hr;
  }
  return S_OK;
}

bool Sensor9701Board::SetSequencerMode(int32_t on, HRESULT* hr) {
  const HRESULT r = boardio::SetSequencerMode(Usb(), Camera(), on);
  *hr = r < 0 ? r : S_OK;
  return true;
}

bool Sensor9701Board::SetHeat(uint16_t level, HRESULT* hr) {
  if (!Cooled()) return false;
  const HRESULT r = cooling_.SetHeat(Usb(), level);
  *hr = level == kHeaterOff ? S_OK : r;
  return true;
}

HRESULT Sensor9701Board::SetTEC(int32_t on) { return Cooled() ? cooling_.SetTec(Usb(), on != 0) : E_NOTIMPL; }

HRESULT Sensor9701Board::SetTECTarget(int32_t t) { return Cooled() ? cooling_.SetTecTarget(Usb(), t) : E_NOTIMPL; }

HRESULT Sensor9701Board::SetFan(int32_t level) { return Cooled() ? cooling_.SetFan(Usb(), level) : E_NOTIMPL; }

HRESULT Sensor9701Board::GetTemperature(int16_t* temperature) {
  if (Cooled()) return cooling_.Temperature(Usb(), temperature);
  if (!temperature) return E_POINTER;
  uint16_t high = 0, low = 0;
  const HRESULT readHigh = Usb().bReadReg(kThermometerHigh, &high);
  const HRESULT readLow = Usb().bReadReg(kThermometerLow, &low);
  // A failed read is no temperature (it would read near -287 degC).
  if (d_.reportsFailures && (readHigh < 0 || readLow < 0)) return readHigh < 0 ? readHigh : readLow;
  const uint16_t raw = static_cast<uint16_t>(high * 256 + (low & 0xFF));
  // High 3 and low 0xCC give raw 972, about 25.21 degrees, so 252 tenths; an offset of -2 makes it
  // 232. The clamp is needed because raw 65535 would give about 207,690, beyond int16_t.
  const float tenths = (raw * 0.3213f - 287.09f + temperatureOffset_) * 10.0f;
  *temperature = static_cast<int16_t>(std::clamp(tenths, -32768.0f, 32767.0f));
  return S_OK;
}

HRESULT Sensor9701Board::Gate(bool open) {
  CSonyCmos& usb = Usb();
  if (Cooled()) return boardio::SetBoardTrigger(usb, open ? 1 : 0);
  // The counter is written first; if that fails, the trigger logic is not touched.
  const HRESULT hr = usb.bWriteReg(bulkreg::kFrameCounter, open ? 0 : 0xFFFF);
  return hr < 0 ? hr : usb.bWriteReg(ioboard::kSensorTrigger, open ? 1 : 0);
}

CIoUsb& Sensor9701Board::Io() { return dynamic_cast<CIoUsb&>(static_cast<vantrel::Cam&>(Usb())); }

bool Sensor9701Board::Mixed() { return Usb().triggerMode == 2 && Usb().triggerParam != 0; }

HRESULT Sensor9701Board::Rearm() {
  CSonyCmos& usb = Usb();
  HRESULT hr = usb.Pause(true);
  // `hr` carries the first failure past the remaining steps.
  if (hr >= 0) {
    host::SleepMs(10);
    hr = Gate(false);
  }
  if (hr >= 0) {
    host::SleepMs(1);
    hr = Gate(true);
  }
  if (hr >= 0) {
    host::SleepMs(1);
    hr = usb.DdrFlush();
  }
  if (hr < 0 && !d_.reportsFailures) return hr;
  // After a failed step this runs only on boards that report failures, even if the pause itself
  // failed; that step's failure outranks the resume's.
  const HRESULT resumed = usb.Pause(false);
  if (hr < 0) return hr;
  if (resumed < 0) return resumed;
  host::SleepMs(10);
  return S_OK;
}

}  // namespace vantrel
