#include "models/board/half_row_board.h"

#include "device/caps.h"
#include "host/clock.h"
#include "models/boards/half_row_map.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_cmos.h"
#include "pipeline/core/pixel_format.h"
#include "usb/io_usb.h"

namespace vantrel {
namespace {

namespace reg = halfrowboard;

// Catalogue bits 6, 58 and 59: a registration on a link faster than USB 2.0.
constexpr uint64_t kFastLink = modelflag::kUsb3 | modelflag::kUsb32 | modelflag::kUsb32OverUsb30;
// Reload, mixed trigger, the sequencer and the UART.
constexpr uint32_t kCaps = devcap::kReload | devcap::kMixedTrigger | devcap::kSequencer | devcap::kUart;
constexpr uint8_t kSoftwareSource = 5;
constexpr uint16_t kContinuous = 0xFFFF;
constexpr uint16_t kHeldStep = 0, kGoStep = 3;  // the legacy initialisation's steps around a trigger switch
constexpr uint32_t kFanPauseMs = 20;
constexpr double kIoMHz = 50.0;  // the I/O unit's clock

}  // namespace

// Its continuous trigger in trigger mode turns free run off (as trigger
// mode keeps it) and the trigger logic off: the sensor could only stop, so
// the camera loops by a trigger per frame.
HalfRowBoard::HalfRowBoard(CUsb& usb, const BoardChipCheck& open, const UsbModelConsts& consts)
    : PlainChannelBoard(usb), usb_(static_cast<CSonyCmos&>(usb)), open_(open), consts_(consts) {
  usb.loopByFrames = true;
}

HRESULT HalfRowBoard::Open() { return OpenWithChipCheck(usb_, open_); }
bool HalfRowBoard::Usb3(uint64_t flags) const { return (flags & kFastLink) != 0; }
uint32_t HalfRowBoard::Caps(uint32_t) { return BoardCapsOf(usb_, {kCaps, 0, 0, true}); }

// 0xFFFF runs free, 0 re-arms the trigger, any other count is a burst
// released at once where software triggers are taken.
HRESULT HalfRowBoard::Trigger(uint16_t count) {
  HRESULT hr;
  if (count == kContinuous) {
    if ((hr = FreeRunForMode()) < 0) return hr;
    host::SleepMs(kFreeRunPauseMs);
    return (hr = usb_.bWriteReg(ioboard::kSensorTrigger, 0)) < 0 ? hr : S_OK;
  }
  if (count != 0) {
    if ((hr = Io().SetIoReg03(count)) < 0) return hr;
    if (Io().triggerSource != kSoftwareSource && !Mixed()) return S_OK;
    BulkList list(kBoardTarget);
    list.B(ioboard::kSoftwarePulse, 0).B(ioboard::kSoftwarePulse, 1).B(ioboard::kSoftwarePulse, 0);
    return (hr = SendBulk(usb_, list)) < 0 ? hr : S_OK;
  }
  // Re-armed: held, the trigger logic off and on again around free run,
  // the frame memory flushed, let go; the first failure is returned.
  HRESULT first = S_OK;
  const auto keep = [&first](HRESULT h) {
    if (first >= 0 && h < 0) first = h;
  };
  keep(usb_.bLegacyInit(kHeldStep));
  host::SleepMs(kFreeRunPauseMs);
  for (const uint16_t on : {0, 1}) {
    keep(FreeRunForMode());
    host::SleepMs(kFreeRunPauseMs);
    keep(usb_.bWriteReg(ioboard::kSensorTrigger, on));
    host::SleepMs(1);
  }
  keep(usb_.DdrFlush());
  keep(usb_.bLegacyInit(kGoStep));
  host::SleepMs(kFreeRunPauseMs);
  return first < 0 ? first : S_OK;
}

void HalfRowBoard::SwitchTrigger(uint8_t mode) {
  usb_.bLegacyInit(kHeldStep);
  host::SleepMs(kFreeRunPauseMs);
  FreeRunForMode();
  host::SleepMs(kFreeRunPauseMs);
  if (mode == 0) {
    usb_.bWriteReg(ioboard::kSensorTrigger, 0);
    usb_.bWriteReg(ioboard::kMixedTrigger, 0);
    usb_.bWriteReg(ioboard::kSequencer, 0);
    camera_->ResendExposure();
  } else {
    usb_.bWriteReg(ioboard::kSensorTrigger, 1);
    if (mode == 1)
      Io().SetTriggerSource(kSoftwareSource);
    else
      usb_.bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0);
  }
  usb_.DdrFlush();
  usb_.bLegacyInit(kGoStep);
  host::SleepMs(kFreeRunPauseMs);
}

// The sample width with the frame memory held.
HRESULT HalfRowBoard::SetHighBitDepth(bool high) {
  usb_.bWriteReg(ioboard::kFlushStrobe, 1);
  host::SleepMs(1);
  usb_.bFifoReset();
  host::SleepMs(1);
  usb_.bWriteReg(reg::kSampleBits, high ? 1 : 0);
  usb_.bWriteReg(ioboard::kFlushStrobe, 0);
  return S_OK;
}

// The board never keeps frames of its own: no slots either way.
HRESULT HalfRowBoard::SetRealtime(bool) { return usb_.bWriteReg(ioboard::kSlots, 0); }

HRESULT HalfRowBoard::GetFpgaVersion(uint16_t* version) { return GetStoredFpgaVersion(usb_, version); }
HRESULT HalfRowBoard::GetTemperature(int16_t* tenths) { return cooling_.Temperature(usb_, tenths); }
HRESULT HalfRowBoard::SetTEC(int32_t on) { return cooling_.SetTec(usb_, on != 0); }
HRESULT HalfRowBoard::SetTECTarget(int32_t target) {
  host::SleepMs(kFanPauseMs);
  host::SleepMs(kFanPauseMs);
  return usb_.bWriteReg(reg::kTecTarget, static_cast<uint16_t>(target));
}
// A level runs the fan; 0 powers the TEC, its drive and the fan down
// (their results not looked at).
HRESULT HalfRowBoard::SetFan(int32_t level) {
  if (level != 0) return usb_.bWriteReg(reg::kFan, 0);
  usb_.powerSwitch = 0;
  usb_.bWriteReg(reg::kTecSwitch, 0);
  usb_.bWriteReg(reg::kFanPower, 0);
  usb_.bWriteReg(reg::kTecDrive, 0);
  return S_OK;
}
HRESULT HalfRowBoard::GetTecVoltage(uint32_t* voltage) {
  if (!voltage) return E_POINTER;
  *voltage = usb_.bReadRegLatched(reg::kTecVoltage);
  return S_OK;
}
bool HalfRowBoard::SetHeat(uint16_t level, HRESULT* hr) {
  *hr = cooling_.SetHeat(usb_, level);
  return true;
}

bool HalfRowBoard::SetSequencerMode(int32_t on, HRESULT* hr) {
  *hr = usb_.bWriteReg(ioboard::kSequencer, static_cast<uint16_t>(on));
  if (*hr < 0) return true;
  if (!on) camera_->ResendExposure();
  *hr = S_OK;
  return true;
}
bool HalfRowBoard::SetSequencerExpoTime(uint32_t index, uint32_t us, HRESULT* hr) {
  const auto c = static_cast<uint32_t>((static_cast<double>(us) - 5) * kIoMHz);
  const RowList<3> rows(RegRow{ioboard::kSequencerIndex, static_cast<uint16_t>(index)},
                        RegRow{reg::kSequencerExposureHigh, static_cast<uint16_t>(c >> 16)},
                        RegRow{reg::kSequencerExposureLow, static_cast<uint16_t>(c & 0xFFFF)});
  *hr = SendPairRows(usb_, rows);
  return true;
}
// The sequencer's gains are not the board's: nothing written.
bool HalfRowBoard::SetSequencerGain(uint32_t, uint16_t, HRESULT* hr) {
  *hr = S_OK;
  return true;
}
// The formats wider than the sensor's 8 bits are not offered at any
// resolution.
bool HalfRowBoard::PixelFormats(uint32_t, ByteList* formats) {
  *formats = ByteList{{pl::kRaw10, pl::kRaw12, pl::kRaw14, pl::kRaw16}, 4};
  return true;
}

HRESULT HalfRowBoard::WriteController(uint16_t address, uint32_t value) {
  usb_.bWriteReg(reg::kCtrlAddress, address);
  usb_.bWriteReg(reg::kCtrlHigh, static_cast<uint16_t>(value >> 16));
  return usb_.bWriteReg(reg::kCtrlLow, static_cast<uint16_t>(value & 0xFFFF));
}
uint32_t HalfRowBoard::ReadController(uint16_t address) {
  uint16_t high = 0, low = 0;
  usb_.bWriteReg(reg::kCtrlReadAddress, address);
  usb_.bReadReg(reg::kCtrlReadHigh, &high);
  usb_.bReadReg(reg::kCtrlReadLow, &low);
  return uint32_t{high} << 16 | low;
}
HRESULT HalfRowBoard::FreeRun(bool on) {
  const HRESULT hr = usb_.bWriteReg(reg::kFreeRun, on ? 1 : 0);
  host::SleepMs(kFreeRunPauseMs);
  return hr;
}

CIoUsb& HalfRowBoard::Io() { return dynamic_cast<CIoUsb&>(static_cast<vantrel::Cam&>(usb_)); }
bool HalfRowBoard::Mixed() const { return usb_.triggerMode == 2 && usb_.triggerParam != 0; }
HRESULT HalfRowBoard::FreeRunForMode() { return usb_.bWriteReg(reg::kFreeRun, usb_.triggerMode == 0 ? 1 : 0); }

}  // namespace vantrel
