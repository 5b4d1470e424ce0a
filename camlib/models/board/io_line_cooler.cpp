/*
 * Routes each cooling request to the register sequence that the descriptor selects. Boards
 * answering First() use block_, those answering Own() use a block put together on each call, and
 * the rest go to cooling_ or to the fan speed writes here. The own block is built late because its
 * power register can depend on the camera's fpgaVersion. The camera's powerSwitch links the calls:
 * switching the TEC at once updates it, and the temperature reads use it to tell whether the
 * converter needs waking.
 */
#include "models/board/io_line_cooler.h"

#include "host/clock.h"
#include "models/board/first_cooled_services.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel {
namespace {

constexpr uint16_t kLaterGeneration = 0x400;  // the board version word of the later generation

}  // namespace

// The form fixes how cooling_ writes for the object's whole life: kIoLine for kLater and
// kSpeedFan, kSettled for kSettledSpeedFan, kSingle for the others.
IoLineCooler::IoLineCooler(const IoLineCoolerDesc& desc)
    : d_(desc),
      block_{poweredcooling::reg::kPower,
             poweredcooling::reg::kFan,
             poweredcooling::reg::kTecDrive,
             poweredcooling::reg::kTecLimit,
             desc.tecLimit,
             poweredcooling::reg::kTecOff,
             true},
      cooling_(desc.form == IoCoolerForm::kLater || desc.form == IoCoolerForm::kSpeedFan ? BoardCooling::Writes::kIoLine
               : desc.form == IoCoolerForm::kSettledSpeedFan ? BoardCooling::Writes::kSettled
                                                             : BoardCooling::Writes::kSingle) {}

HRESULT IoLineCooler::SetTec(CSonyCmos& cam, bool on) {
  if (Own()) {
    if (d_.block.tec == IoCoolerTec::kAtOnce) return SwitchTecAtOnce(cam, on);
    // The block is asked for with switchingOff false even when `on` is false, so the older power
    // register is used here only if the block has generations.
    return poweredcooling::SetTec(cam, on, OwnBlock(cam, false));
  }
  return First() ? poweredcooling::SetTec(cam, on, block_) : cooling_.SetTec(cam, on);
}

HRESULT IoLineCooler::SetTecTarget(CSonyCmos& cam, int32_t tenths) {
  if (d_.targetPauseMs) host::SleepMs(d_.targetPauseMs);
  // The settled boards' target goes as given, not through a degree.
  if (d_.form == IoCoolerForm::kSettledSpeedFan) return BoardCooling().SetTecTarget(cam, tenths);
  if (Own()) {
    // This wait comes on top of targetPauseMs: a descriptor pause of 20 makes 40 ms before the
    // write.
    host::SleepMs(20);
    return cam.bWriteReg(d_.block.target, static_cast<uint16_t>(tenths));
  }
  return cooling_.SetTecTarget(cam, tenths);
}

HRESULT IoLineCooler::SetFan(CSonyCmos& cam, int32_t level) {
  if (First()) return firstcooled::SetFan(cam, level, block_);
  if (Own()) {
    // The qualified calls name one class's fan switch directly, so an override in a derived camera
    // is passed over.
    if (d_.block.fan == IoCoolerFan::kNone) return cam.vantrel::Cam::SetFan(level);
    if (d_.block.fan == IoCoolerFan::kFamily) return cam.CSonyCmos::SetFan(level);
    if (d_.block.fan == IoCoolerFan::kSwitched) return firstcooled::SetFan(cam, level, OwnBlock(cam, true));
    if (d_.block.fan == IoCoolerFan::kOnOff) {
      if (level == 0) return poweredcooling::PowerDown(cam, OwnBlock(cam, true));
      host::SleepMs(20);
      return cam.bWriteReg(d_.block.enable, 0);
    }
    // 0x10002 is handed on as level 2, and 0x10000 as level 0.
    if (d_.block.fan == IoCoolerFan::kLevelsLowWord) level &= 0xFFFF;
    // Level 0 must not reach RunFanChecked, which indexes its table with level - 1; it goes to
    // RunFanAt instead.
    if (d_.block.fan == IoCoolerFan::kLevelsChecked && level != 0) return RunFanChecked(cam, level);
    return poweredcooling::RunFanAt(cam, level, OwnBlock(cam, true), d_.block.fanLevel);
  }
  if (d_.form == IoCoolerForm::kSettledSpeedFan) return cooling_.SetFanSpeed(cam, level, d_.fanSpeeds, d_.fanSpeeds[2]);
  if (d_.form != IoCoolerForm::kSpeedFan) return cooling_.SetFan(cam, level);
  host::SleepMs(20);
  if (level == 0) {
    // Own boards have returned above, so this ends in cooling_.SetFan at level 0; its result is
    // dropped.
    PowerDown(cam);
    return S_OK;
  }
  cam.bWriteReg(poweredcooling::reg::kFan, 0);
  // Level 2 picks fanSpeeds[1]; a level outside 1 to 4, such as 7 or -1, picks the third speed.
  return cam.bWriteReg(poweredcooling::reg::kFanSpeed,
                       level >= 1 && level <= 4 ? d_.fanSpeeds[level - 1] : d_.fanSpeeds[2]);
}

HRESULT IoLineCooler::PowerDown(CSonyCmos& cam) {
  return Own() ? poweredcooling::PowerDown(cam, OwnBlock(cam, true)) : cooling_.SetFan(cam, 0);
}

bool IoLineCooler::SetHeat(CSonyCmos& cam, uint16_t level, HRESULT* hr) {
  if (First()) return false;
  if (Own()) {
    const IoCoolerBlock& b = d_.block;
    // A zero enable register marks a block without a heater; the request is declined and `hr`
    // stays unwritten.
    if (!b.heaterEnable) return false;
    *hr = poweredcooling::SetHeatAt(cam, level, b.heaterLevel,
                                    OlderGeneration(cam) ? b.olderHeaterEnable : b.heaterEnable);
    return true;
  }
  *hr = d_.heaterOffReported ? cooling_.SetHeat(cam, level) : poweredcooling::SetHeat(cam, level);
  return true;
}

HRESULT IoLineCooler::Temperature(CSonyCmos& cam, int16_t* tenths) {
  // A temporary with settled writes does the reading, so the write style chosen for cooling_ has
  // no effect here.
  if (First()) return BoardCooling(BoardCooling::Writes::kSettled).Temperature(cam, tenths);
  if (Own() && d_.block.thermometer == IoCoolerThermometer::kAnyValue) return ReadAnyValue(cam, tenths);
  if (Own() && d_.block.thermometer == IoCoolerThermometer::kWoken)
    return ReadWokenTemperature(cam, d_.block.temperature, cam.powerSwitch != 0, tenths);
  if (Own()) return ReadLatchedTemperature(cam, d_.block.temperature, cam.powerSwitch != 0, tenths);
  if (d_.form == IoCoolerForm::kSpeedFan)
    return ReadWokenTemperature(cam, poweredcooling::reg::kTemperature, cam.powerSwitch != 0, tenths);
  return cooling_.Temperature(cam, tenths);
}

bool IoLineCooler::TecVoltage(CSonyCmos& cam, uint32_t* voltage, HRESULT* hr) {
  if (!d_.voltage) return false;
  *hr = poweredcooling::ReadTecVoltage(cam, voltage, cam.revision < d_.voltageFrom ? d_.olderVoltage : d_.voltage);
  return true;
}

bool IoLineCooler::OlderGeneration(const CSonyCmos& cam) const {
  return d_.block.generations && cam.fpgaVersion < kLaterGeneration;
}

// The older power register needs a nonzero olderPower and a version below 0x400. At version 0x3FF
// a block without generations gives `power` when switchingOff is false and `olderPower` when it is
// true; with generations both give `olderPower`. At 0x400 the answer is `power` either way.
poweredcooling::TecBlock IoLineCooler::OwnBlock(const CSonyCmos& cam, bool switchingOff) const {
  const IoCoolerBlock& b = d_.block;
  const bool older = (switchingOff || b.generations) && b.olderPower && cam.fpgaVersion < kLaterGeneration;
  poweredcooling::TecBlock t = {
      older ? b.olderPower : b.power, b.enable, b.stage, b.setting, b.limit, b.off, b.checked, b.fanOff};
  t.powerDownGoesOn = b.powerDownGoesOn;
  return t;
}

HRESULT IoLineCooler::RunFanChecked(CSonyCmos& cam, int32_t level) {
  const IoCoolerBlock& b = d_.block;
  host::SleepMs(20);
  const HRESULT hr = cam.bWriteReg(b.enable, 0);
  if (hr < 0) return hr;
  // As unsigned, a negative level becomes a huge value and takes the same entry as levels above 4,
  // kFanLevels[2], which is also level 3's.
  const auto v = static_cast<uint32_t>(level);
  return cam.bWriteReg(b.fanLevel, v <= 4 ? poweredcooling::kFanLevels[v - 1] : poweredcooling::kFanLevels[2]);
}

// Hands back the register's word with no range check, read as signed: 0xFFF6 gives -10. While the
// TEC is unpowered, two writes 1 ms apart go first; a failed write or read returns E_FAIL and
// leaves `tenths` as it was.
HRESULT IoLineCooler::ReadAnyValue(CSonyCmos& cam, int16_t* tenths) {
  const uint16_t reg = d_.block.temperature;
  if (!tenths) return E_POINTER;
  if (cam.powerSwitch == 0) {
    for (int i = 0; i < 2; ++i) {
      if (cam.bWriteReg(reg, 0) < 0) return E_FAIL;
      host::SleepMs(1);
    }
  }
  uint16_t raw = 0;
  if (cam.bReadReg(reg, &raw) < 0) return E_FAIL;
  *tenths = static_cast<int16_t>(raw);
  return S_OK;
}

HRESULT IoLineCooler::SwitchTecAtOnce(CSonyCmos& cam, bool on) {
  const IoCoolerBlock& b = d_.block;
  // The flag drops before any write and rises only after the power write has succeeded, so a
  // switch-on that fails midway leaves the TEC recorded as unpowered. Power is cut first even when
  // switching on, and comes back last, after enable and stage.
  cam.powerSwitch = 0;
  cam.bWriteReg(b.power, 0);
  if (!on) {
    cam.bWriteReg(b.off, 0);
    return S_OK;
  }
  HRESULT hr = cam.bWriteReg(b.enable, 0);
  if (hr < 0 || (hr = cam.bWriteReg(b.stage, 0)) < 0 || (hr = cam.bWriteReg(b.power, 1)) < 0) return hr;
  cam.powerSwitch = 1;
  return S_OK;
}

}  // namespace vantrel
