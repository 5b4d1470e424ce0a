/*
 * Drives a cooled board's trigger, cooling and version services by picking a path from its
 * description on each call. The cooling calls split on Later(): one BoardCooling object serves the
 * later form, while the other form uses the powered TEC block and a second object for the target.
 * Trigger, capability and sequencer calls go to shared helpers, which get the transport and, where
 * needed, the I/O part or the camera. The transport's power switch is shared state that the
 * temperature read depends on.
 */
#include "models/board/cooled_io_board.h"

#include "device/caps.h"
#include "host/clock.h"
#include "models/board/board_io_trigger.h"
#include "models/board/memory_held_depth.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"

namespace vantrel {
namespace {

namespace cool = poweredcooling::reg;

constexpr uint16_t kGate = bulkreg::kFrameCounter;  // 0 output held, 0xFFFF running

// The powered cooler's block: fan, drive and the description's limit before
// it is powered; a failing write is reported and leaves it off. Its
// power-down goes on past a failing write.
constexpr poweredcooling::TecBlock TecBlockOf(const CooledIoBoardDesc& d) {
  poweredcooling::TecBlock block = {cool::kPower,  cool::kFan, cool::kTecDrive, cool::kTecLimit, d.tecLimit,
                                    cool::kTecOff, true};
  block.settles = d.powerSettles;
  block.powerDownGoesOn = true;
  return block;
}

}  // namespace

// The description is copied, but the chip check and offsets it points to are not, so those must
// outlive the board.
CooledIoBoard::CooledIoBoard(CSonyCmos& usb, const SonyBulkSensor& sensor, const UsbModelConsts& consts, double ioMHz,
                             const CooledIoBoardDesc& desc)
    : SteppedBulkListBoard(usb, BulkBoardDescOf(sensor), consts),
      ioMHz_(ioMHz),
      d_(desc),
      tec_(TecBlockOf(desc)),
      target_(BoardCooling::Writes::kSettled),
      later_(BoardCooling::Writes::kSingle, true, 0, true) {}

HRESULT CooledIoBoard::Open() {
  // Set ahead of the chip check, so the I/O part has its tick rate even when the check fails.
  Io().clockScale = ioMHz_;
  return OpenWithChipCheck(Usb(), *d_.open);
}

uint32_t CooledIoBoard::Caps(uint32_t) { return boardio::Caps(Usb(), d_.caps); }

HRESULT CooledIoBoard::GetFpgaVersion(uint16_t* version) {
  return d_.versionAsked ? SteppedBulkListBoard::GetFpgaVersion(version) : GetStoredFpgaVersion(Usb(), version);
}

void CooledIoBoard::SwitchTrigger(uint8_t) { boardio::SwitchTriggerMode(Usb(), Io(), Camera()); }

HRESULT CooledIoBoard::Trigger(uint16_t count) {
  return boardio::Trigger(Usb(), Io(), count, kGate, true, d_.pulseAsPairs, d_.releases);
}

bool CooledIoBoard::SetSequencerMode(int32_t mode, HRESULT* hr) {
  // False leaves hr untouched; true means handled, with any failure in hr.
  if (!d_.sequencer) return false;
  *hr = boardio::SetSequencerMode(Usb(), Camera(), static_cast<uint8_t>(mode));
  return true;
}

void CooledIoBoard::SwitchDepth(bool high, const std::function<void()>& follow) {
  SwitchDepthMemoryHeld(Usb(), high, follow);
}

bool CooledIoBoard::SetHeat(uint16_t level, HRESULT* hr) {
  if (!Later()) return false;
  *hr = later_.SetHeat(Usb(), level);
  return true;
}

HRESULT CooledIoBoard::SetTEC(int32_t on) {
  return Later() ? later_.SetTec(Usb(), on != 0) : poweredcooling::SetTec(Usb(), on != 0, tec_);
}

HRESULT CooledIoBoard::SetTECTarget(int32_t target) { return (Later() ? later_ : target_).SetTecTarget(Usb(), target); }

HRESULT CooledIoBoard::SetFan(int32_t level) {
  if (Later()) return later_.SetFan(Usb(), static_cast<uint16_t>(level));
  // Only the low 16 bits count: 0x10000 powers down like 0, while 1 and 5 both write the same 0 to
  // the fan register.
  if (static_cast<uint16_t>(level) == 0) return poweredcooling::PowerDown(Usb(), tec_);
  host::SleepMs(20);
  return Usb().bWriteReg(cool::kFan, 0);
}

HRESULT CooledIoBoard::GetTemperature(int16_t* tenths) {
  if (Later()) return later_.Temperature(Usb(), tenths);
  return ReadWokenTemperature(Usb(), cool::kTemperature, Usb().powerSwitch != 0, tenths, true);
}

HRESULT CooledIoBoard::GetTecVoltage(uint32_t* voltage) {
  // The qualified call skips virtual dispatch and runs the transport class's own version.
  return d_.tecVoltage ? poweredcooling::ReadTecVoltage(Usb(), voltage) : Usb().CSonyCmos::GetTecVoltage(voltage);
}

bool CooledIoBoard::GetWordList(WordList* list) {
  // With offsetsVersion 10, a stored version of 9 gives 0 and 10 gives 2, so fpgaVersion must be
  // filled in first.
  if (!d_.offsets) return false;
  *list = {d_.offsets, static_cast<uint16_t>(Usb().fpgaVersion < d_.offsetsVersion ? 0 : 2)};
  return true;
}

// The cast crosses between sibling bases of one object and throws std::bad_cast if that object has
// no I/O part.
CIoUsb& CooledIoBoard::Io() { return dynamic_cast<CIoUsb&>(static_cast<vantrel::Cam&>(Usb())); }

}  // namespace vantrel
