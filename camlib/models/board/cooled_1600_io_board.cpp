#include "models/board/cooled_1600_io_board.h"

#include "device/caps.h"
#include "host/clock.h"
#include "models/board/board_io_trigger.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"

namespace vantrel {
namespace {

namespace cool = poweredcooling::reg;

constexpr uint16_t kBurst = ioboard::kTriggerCount, kPulse = ioboard::kSoftwarePulse;
constexpr uint8_t kSoftwareSource = 5;
// The start step's dummy exposure and the frames one pulse gives.
constexpr uint32_t kStartStepMicros = 50;
constexpr uint16_t kStartStepFrames = 2;

// The cooler's block: fan, drive and the description's limit 20 ms apart
// before it is powered; a failing write is reported and leaves it off. Its
// power-down goes on past a failing write.
constexpr poweredcooling::TecBlock Block(uint16_t limit) {
  return {cool::kPower, cool::kFan, cool::kTecDrive, cool::kTecLimit, limit, cool::kTecOff, true, cool::kFanOff,
          true,         true};
}

// The colour model's offset list: two words of all ones.
constexpr uint16_t kOffsets[2] = {0xFFFF, 0xFFFF};

}  // namespace

Cooled1600IoBoard::Cooled1600IoBoard(CSonyCmos& usb, const SonyBulkSensor& sensor, const UsbModelConsts& consts,
                                     double ioMHz, const Cooled1600IoBoardDesc& desc)
    : SteppedBulkListBoard(usb, BulkBoardDescOf(sensor), consts),
      ioMHz_(ioMHz),
      d_(desc),
      tec_(Block(desc.tecLimit)),
      target_(BoardCooling::Writes::kSettled) {}

HRESULT Cooled1600IoBoard::Open() {
  Io().clockScale = ioMHz_;
  return OpenWithChipCheck(Usb(), cooled1600io::kOpen);
}

uint32_t Cooled1600IoBoard::Caps(uint32_t) {
  return boardio::Caps(
      Usb(), devcap::kSequencer | devcap::kUart | devcap::kLoopTrigger | devcap::kMixedTrigger | devcap::kReload);
}

HRESULT Cooled1600IoBoard::GetFpgaVersion(uint16_t* version) { return GetStoredFpgaVersion(Usb(), version); }

bool Cooled1600IoBoard::LoopTrigger() { return (Caps(0) & devcap::kLoopTrigger) != 0; }

HRESULT Cooled1600IoBoard::StartStep() {
  CSonyCmos& usb = Usb();
  if (usb.triggerMode) {
    HRESULT hr = Camera().SensorTrigger(1);
    if (hr < 0) return hr;
    Io().WriteTriggerSource(kSoftwareSource);
    Camera().Expose(kStartStepMicros);
    BulkList pulse(kBoardTarget);
    pulse.B(kBurst, kStartStepFrames).B(kPulse, 0).B(kPulse, 1).B(kPulse, 0);
    if ((hr = SendBulk(usb, pulse)) < 0) return hr;
    host::SleepMs(20);
    usb.bWriteReg(kBurst, Io().reg03);
    Camera().ResendExposure();
    if ((hr = Io().SetTriggerSource(Io().triggerSource)) < 0) return hr;
  }
  return Flush();
}

void Cooled1600IoBoard::SwitchTrigger(uint8_t) {
  boardio::SwitchSensorTriggerMode(
      Usb(), Io(), Camera(), [this](uint8_t on) { Camera().SensorTrigger(on); }, true);
}

HRESULT Cooled1600IoBoard::Trigger(uint16_t count) {
  CameraSide& camera = Camera();
  HRESULT hr;
  if (count == 0xFFFF) {
    if (!LoopTrigger()) return camera.SensorTrigger(0);
    if ((hr = Usb().bWriteReg(kBurst, 0xFFFF)) < 0) return hr;
    return SoftwarePulse();
  }
  if (count == 0) {
    // Stopped and re-armed; the first failure is the result.
    HRESULT first = Usb().Pause(true);
    host::SleepMs(10);
    const auto keep = [&first](HRESULT r) {
      if (first >= 0 && r < 0) first = r;
    };
    keep(camera.SensorTrigger(0));
    keep(Io().SetIoReg03(1));
    host::SleepMs(1);
    keep(camera.SensorTrigger(1));
    host::SleepMs(1);
    keep(Flush());
    keep(Usb().Pause(false));
    host::SleepMs(10);
    return first < 0 ? first : S_OK;
  }
  if ((hr = Io().SetIoReg03(count)) < 0) return hr;
  return SoftwarePulse();
}

bool Cooled1600IoBoard::SetSequencerMode(int32_t mode, HRESULT* hr) {
  *hr = boardio::SetSequencerMode(Usb(), Camera(), static_cast<uint8_t>(mode));
  return true;
}

HRESULT Cooled1600IoBoard::SetTEC(int32_t on) { return poweredcooling::SetTec(Usb(), on != 0, tec_); }

HRESULT Cooled1600IoBoard::SetTECTarget(int32_t target) { return target_.SetTecTarget(Usb(), target); }

HRESULT Cooled1600IoBoard::SetFan(int32_t level) {
  if (static_cast<uint16_t>(level) == 0) return poweredcooling::PowerDown(Usb(), tec_);
  host::SleepMs(20);
  return Usb().bWriteReg(cool::kFan, 0);
}

HRESULT Cooled1600IoBoard::GetTemperature(int16_t* tenths) {
  return ReadWokenTemperature(Usb(), cool::kTemperature, Usb().powerSwitch != 0, tenths, true);
}

HRESULT Cooled1600IoBoard::GetTecVoltage(uint32_t* voltage) { return poweredcooling::ReadTecVoltage(Usb(), voltage); }

bool Cooled1600IoBoard::GetWordList(WordList* list) {
  if (!d_.colour) return false;
  *list = {kOffsets, static_cast<uint16_t>(Usb().fpgaVersion < d_.offsetsVersion ? 0 : 2)};
  return true;
}

CIoUsb& Cooled1600IoBoard::Io() { return dynamic_cast<CIoUsb&>(static_cast<vantrel::Cam&>(Usb())); }

HRESULT Cooled1600IoBoard::SoftwarePulse() {
  if (Io().triggerSource != kSoftwareSource && !(Usb().triggerMode == 2 && Usb().triggerParam)) return S_OK;
  BulkList list(kBoardTarget);
  list.B(kPulse, 0).B(kPulse, 1).B(kPulse, 0);
  return SendBulk(Usb(), list);
}

}  // namespace vantrel
