/*
 * Routes the board's calls by the flags of its description, which is copied at construction and
 * stays fixed. The later board's heater, TEC, target, fan and thermometer share one BoardCooling
 * object; the earlier board uses the powered cooling functions with the block below, and a second
 * BoardCooling for its target alone. Triggers and the sequencer go through the shared I/O helpers,
 * working on the camera's I/O part.
 */
#include "models/board/cooled_5440_io_board.h"

#include "device/caps.h"
#include "host/clock.h"
#include "models/board/board_io_trigger.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/powered_cooling.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"

namespace vantrel {
namespace {

namespace cool = poweredcooling::reg;

constexpr uint16_t kGate = bulkreg::kFrameCounter;  // 0 output held, 0xFFFF running

// The cooler's block: its drive and the limit of the catalogue's voltage,
// a failing write reported and the block left unpowered; its power
// register written without settling pauses, and a power-down that goes on
// past a failing write.
constexpr poweredcooling::TecBlock kTec = {cool::kPower,  cool::kFan, cool::kTecDrive, cool::kTecLimit, 11,
                                           cool::kTecOff, true,       cool::kFanOff,   false,           true};

// The colour model's offset list: two zeros.
constexpr uint16_t kOffsets[2] = {0, 0};

}  // namespace

Cooled5440IoBoard::Cooled5440IoBoard(CSonyCmos& usb, const SonyBulkSensor& sensor, const UsbModelConsts& consts,
                                     double ioMHz, const Cooled5440IoBoardDesc& desc)
    : SteppedBulkListBoard(usb, BulkBoardDescOf(sensor), consts),
      ioMHz_(ioMHz),
      d_(desc),
      target_(BoardCooling::Writes::kSettled),
      later_(BoardCooling::Writes::kSingle, true) {}

HRESULT Cooled5440IoBoard::Open() {
  // The scale is set before the chip check, so it is in place even when the open fails.
  Io().clockScale = ioMHz_;
  return OpenWithChipCheck(Usb(), cooled5440io::kOpen);
}

uint32_t Cooled5440IoBoard::Caps(uint32_t) {
  return d_.fourthRevision ? boardio::Caps(Usb(), devcap::kReload) : boardio::Caps(Usb());
}

HRESULT Cooled5440IoBoard::GetFpgaVersion(uint16_t* version) {
  return d_.laterBoard ? SteppedBulkListBoard::GetFpgaVersion(version) : GetStoredFpgaVersion(Usb(), version);
}

void Cooled5440IoBoard::SwitchTrigger(uint8_t) { boardio::SwitchTriggerMode(Usb(), Io(), Camera()); }

HRESULT Cooled5440IoBoard::Trigger(uint16_t count) {
  return boardio::Trigger(Usb(), Io(), count, kGate, true, !d_.pulseAsRecords, d_.laterBoard);
}

bool Cooled5440IoBoard::SetSequencerMode(int32_t mode, HRESULT* hr) {
  // False leaves *hr untouched; true means only that the call was handled, and a failure is then
  // in *hr.
  if (d_.fourthRevision) return false;
  *hr = boardio::SetSequencerMode(Usb(), Camera(), static_cast<uint8_t>(mode));
  return true;
}

bool Cooled5440IoBoard::SetHeat(uint16_t level, HRESULT* hr) {
  if (!d_.laterBoard) return false;
  *hr = later_.SetHeat(Usb(), level);
  return true;
}

HRESULT Cooled5440IoBoard::SetTEC(int32_t on) {
  return d_.laterBoard ? later_.SetTec(Usb(), on != 0) : poweredcooling::SetTec(Usb(), on != 0, kTec);
}

HRESULT Cooled5440IoBoard::SetTECTarget(int32_t target) {
  // Both arms are members of one type, so the conditional yields the object itself and not a copy;
  // anything it keeps lasts between calls.
  return (d_.laterBoard ? later_ : target_).SetTecTarget(Usb(), target);
}

HRESULT Cooled5440IoBoard::SetFan(int32_t level) {
  if (d_.laterBoard) return later_.SetFan(Usb(), static_cast<uint16_t>(level));
  // Only the low 16 bits count, so 0x10000 also powers the block down. Any other level writes the
  // same 0 to the fan register: levels 1 and 5 have the same effect.
  if (static_cast<uint16_t>(level) == 0) return poweredcooling::PowerDown(Usb(), kTec);
  host::SleepMs(20);
  return Usb().bWriteReg(cool::kFan, 0);
}

HRESULT Cooled5440IoBoard::GetTemperature(int16_t* tenths) {
  if (d_.laterBoard) return later_.Temperature(Usb(), tenths);
  return ReadWokenTemperature(Usb(), cool::kTemperature, Usb().powerSwitch != 0, tenths, true);
}

HRESULT Cooled5440IoBoard::GetTecVoltage(uint32_t* voltage) {
  return d_.fourthRevision ? E_NOTIMPL : poweredcooling::ReadTecVoltage(Usb(), voltage);
}

bool Cooled5440IoBoard::GetWordList(WordList* list) {
  if (!d_.colour || d_.laterBoard) return false;
  *list = {kOffsets, 2};
  // The offsets have static storage, so a list that points at them stays valid after the return.
  return true;
}

// The cast goes up to the common base and then across to the I/O part; a camera object without one
// makes the reference cast throw std::bad_cast.
CIoUsb& Cooled5440IoBoard::Io() { return dynamic_cast<CIoUsb&>(static_cast<vantrel::Cam&>(Usb())); }

}  // namespace vantrel
