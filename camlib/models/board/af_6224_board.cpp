#include "models/board/af_6224_board.h"

#include "base/hresult.h"
#include "device/caps.h"
#include "host/clock.h"
#include "models/board/board_io_trigger.h"
#include "models/boards/io_board.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"

namespace vantrel {
namespace {

constexpr uint16_t kGate = ioboard::kGate;  // 0xFFFF runs free, 0 stops or waits for triggers
constexpr uint16_t kPulse = ioboard::kSoftwarePulse;
constexpr uint16_t kStream = ioboard::kStream;
constexpr uint8_t kSoftwareSource = 5;

// The 84-byte trailer with the focus value and luminance, its ticks at
// 104.727 MHz; white balance and matrix on the board. The lensless board's
// trailer is the 68 bytes without them.
constexpr double kTrailerTickMHz = 104.727;
UsbModelConsts ConstsOf(const Af6224BoardDesc& d) {
  UsbModelConsts c = SonyBulkConsts(d.chipId, kTrailerTickMHz);
  if (!d.noLens) c.trailerBytes = 84;
  return c;
}

}  // namespace

Af6224CameraBoard::Af6224CameraBoard(CSonyCmos& usb, const SonyBulkSensor& sensor, const Af6224BoardDesc& desc)
    : SteppedBulkListBoard(usb, BulkBoardDescOf(sensor), ConstsOf(desc)), d_(desc) {}

HRESULT Af6224CameraBoard::Open() {
  Io().clockScale = d_.ioMHz;
  // The chip polled every 100 ms, then the version byte; no version word.
  const BoardChipCheck open = {af6224reg::kChipRegister, d_.chipId, 100, 0, true, 0, false, true};
  return OpenWithChipCheck(Usb(), open);
}

uint32_t Af6224CameraBoard::Caps(uint32_t) {
  const uint32_t lut = d_.hostLut ? devcap::kHostLut : 0;
  return BoardCapsOf(Usb(), {devcap::kReload | lut, 0, 0, true});
}

HRESULT Af6224CameraBoard::StartStep() {
  CSonyCmos& usb = Usb();
  HRESULT hr;
  if (usb.triggerMode) {
    if ((hr = boardio::SetBoardTrigger(usb, 1, kGate)) < 0 || (hr = Io().SetTriggerSource(Io().triggerSource)) < 0)
      return hr;
  } else {
    hr = boardio::SetBoardTrigger(usb, 0, kGate);
    if (hr < 0 && !d_.streamDespiteGate) return hr;
  }
  return usb.bWriteReg(kStream, 1);
}

void Af6224CameraBoard::SwitchTrigger(uint8_t mode) {
  CSonyCmos& usb = Usb();
  usb.bLegacyInit(0);
  host::SleepMs(10);
  if (mode == 0) {
    boardio::SetBoardTrigger(usb, 0, kGate);
  } else {
    boardio::SetBoardTrigger(usb, 1, kGate);
    if (mode == 1) Io().SetTriggerSource(kSoftwareSource);
  }
  usb.DdrFlush();
  usb.bLegacyInit(3);
  host::SleepMs(10);
}

HRESULT Af6224CameraBoard::Trigger(uint16_t count) {
  CSonyCmos& usb = Usb();
  HRESULT hr;
  if (count == 0xFFFF) return (hr = boardio::SetBoardTrigger(usb, 0, kGate)) < 0 ? hr : S_OK;
  // A re-arm always lets the stream go again (a stream left stopped by
  // one refused write would deliver nothing more); its first failure is
  // the result.
  if (count == 0) {
    FirstFailure first(usb.bLegacyInit(0));
    host::SleepMs(10);
    first.Keep(boardio::SetBoardTrigger(usb, 0, kGate));
    host::SleepMs(1);
    first.Keep(boardio::SetBoardTrigger(usb, 1, kGate));
    host::SleepMs(1);
    first.Keep(usb.DdrFlush());
    first.Keep(usb.bLegacyInit(3));
    host::SleepMs(10);
    return first.Result();
  }
  if ((hr = Io().SetIoReg03(count)) < 0) return hr;  // the exposure follows the burst
  if (Io().triggerSource != kSoftwareSource) return S_OK;
  for (uint16_t level : {0, 1, 0})
    if ((hr = usb.bWriteReg(kPulse, level)) < 0) return hr;
  return S_OK;
}

CIoUsb& Af6224CameraBoard::Io() { return dynamic_cast<CIoUsb&>(static_cast<vantrel::Cam&>(Usb())); }

}  // namespace vantrel
