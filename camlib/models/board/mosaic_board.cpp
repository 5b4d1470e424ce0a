#include "models/board/mosaic_board.h"

#include "base/trace.h"
#include "device/caps.h"
#include "device/date_time.h"
#include "host/clock.h"
#include "models/board/powered_cooling.h"
#include "models/board/trigger_path_restart.h"
#include "models/boards/mosaic_board_map.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/io_usb.h"

namespace vantrel {
namespace {

namespace reg = mosaicboard;
namespace cool = poweredcooling::reg;

// Reload, mixed trigger, the loop trigger, the anti-shutter, the sequencer's
// exposures following the rate, HDR K and B, the sequencer and the UART;
// the timed trigger with a GPS receiver.
constexpr uint32_t kCaps = devcap::kReload | devcap::kMixedTrigger | devcap::kLoopTrigger | devcap::kAntiShutter |
                           devcap::kSeqFollowsRate | devcap::kHdrKb | devcap::kSequencer | devcap::kUart;
// The TEC block behind the power switch, written without the switch's
// settling pauses; its power-down goes on past a failing write.
constexpr poweredcooling::TecBlock kTec = {cool::kPower,  cool::kFan, cool::kTecDrive, cool::kTecLimit, 48,
                                           cool::kTecOff, false,      cool::kFanOff,   false,           true};
// The catalogue bits of a link faster than USB 2.0.
constexpr uint64_t kLinkBits = modelflag::kUsb3 | 0x0C00000000000000ull;

constexpr RegRow BoardRow(uint16_t r, uint64_t value) { return {r, static_cast<uint16_t>(value & 0xFFFF)}; }

}  // namespace

MosaicBoard::MosaicBoard(CUsb& usb, const BoardChipCheck& open, const UsbModelConsts& consts)
    : PlainChannelBoard(usb), usb_(static_cast<CSonyCmos&>(usb)), open_(open), consts_(consts) {}

HRESULT MosaicBoard::Open() { return OpenWithChipCheck(usb_, open_); }
HRESULT MosaicBoard::Trigger(uint16_t count) {
  const bool mixed = usb_.triggerMode == 2 && usb_.triggerParam != 0;
  return TriggerRestartingPath(usb_, Io(), mixed, count, triggerpath::kPlain);
}
bool MosaicBoard::Usb3(uint64_t flags) const { return (flags & kLinkBits) != 0; }
uint32_t MosaicBoard::Caps(uint32_t) {
  return BoardCapsOf(usb_, {kCaps | (gps_ ? devcap::kTimedTrigger : 0u), 0, 0, true});
}

HRESULT MosaicBoard::SetRealtime(bool on) {
  const HRESULT hr = usb_.bWriteReg(reg::kRealtime, on ? 1 : 0);
  if (hr < 0) return hr;
  return usb_.DdrFlush();
}
void MosaicBoard::NormalizeRoi(RECT* rect, uint64_t flags) { NormalizeRoiEven(rect, flags); }
HRESULT MosaicBoard::GetFpgaVersion(uint16_t* version) { return GetStoredFpgaVersion(usb_, version); }

HRESULT MosaicBoard::GetTemperature(int16_t* tenths) { return cooling_.Temperature(usb_, tenths); }
HRESULT MosaicBoard::SetTEC(int32_t on) { return cooling_.SetTec(usb_, on != 0); }
HRESULT MosaicBoard::SetTECTarget(int32_t target) {
  host::SleepMs(20);
  return usb_.bWriteReg(cool::kTarget, static_cast<uint16_t>(target));
}
// 0 powers the TEC and the fan down; another level runs the fan at its
// speed.
HRESULT MosaicBoard::SetFan(int32_t level) {
  if (level == 0) {
    poweredcooling::PowerDown(usb_, kTec);
    return S_OK;
  }
  host::SleepMs(20);
  usb_.bWriteReg(cool::kFan, 0);
  const uint16_t speed = level >= 1 && level <= 4 ? reg::kFanSpeeds[level - 1] : reg::kFanOtherSpeed;
  return usb_.bWriteReg(reg::kFanSpeed, speed);
}
HRESULT MosaicBoard::GetTecVoltage(uint32_t* voltage) {
  if (!voltage) return E_POINTER;
  *voltage = usb_.bReadRegLatched(reg::kTecVoltage);
  return S_OK;
}
bool MosaicBoard::SetHeat(uint16_t level, HRESULT* hr) {
  *hr = poweredcooling::SetHeatAt(usb_, level, reg::kHeaterLevel, reg::kHeater, reg::kHeatLevels);
  return true;
}

// The mode's low byte; off sends exposure and gain again.
bool MosaicBoard::SetSequencerMode(int32_t mode, HRESULT* hr) {
  *hr = usb_.bWriteReg(reg::kSequencer, static_cast<uint16_t>(mode & 0xFF));
  if (*hr < 0) return true;
  if (mode == 0) camera_->ResendExposure();
  *hr = S_OK;
  return true;
}

// The count of timed triggers and their switch.
bool MosaicBoard::Option(uint32_t option, int32_t value, HRESULT* hr) {
  if (option != NX_OPTION_TIMED_TRIGGER_NUM) return false;
  const auto n = static_cast<uint16_t>(value);
  usb_.bWriteReg(reg::kTimedOn, n ? 1 : 0);
  *hr = usb_.bWriteReg(reg::kTimedCount, n);
  return true;
}
// Entry `index`'s date to the microsecond, its year counted from 2000
// already.
bool MosaicBoard::SetTimedTrigger(uint32_t index, const DateTime* date, HRESULT* hr) {
  if (!date) {
    *hr = E_POINTER;
    return true;
  }
  const RowList<9> rows(BoardRow(reg::kTimedIndex, index), BoardRow(reg::kTimedYear, date->year),
                        BoardRow(reg::kTimedMonth, date->month), BoardRow(reg::kTimedDay, date->day),
                        BoardRow(reg::kTimedHour, date->hour), BoardRow(reg::kTimedMinute, date->minute),
                        BoardRow(reg::kTimedSecond, date->second), BoardRow(reg::kTimedMilli, date->millisecond),
                        BoardRow(reg::kTimedMicro, date->microsecond));
  *hr = SendBulkRows(usb_, rows);
  return true;
}

CIoUsb& MosaicBoard::Io() { return dynamic_cast<CIoUsb&>(static_cast<vantrel::Cam&>(usb_)); }

void MosaicBoard::ReadGps() {
  uint16_t word = 0;
  if (usb_.bReadReg(reg::kGps, &word) < 0 || word == reg::kNoGps) word = 0;
  gps_ = word;
  LOG_DEBUG("%s: gps = %hu", "InitSensor", gps_);
}

}  // namespace vantrel
