/*
 * Sequences the triggers of a bulk-list board whose sensor is switched through the camera:
 * StartStep() re-arms it, SwitchTrigger() changes the mode and Trigger() turns a count into
 * register writes. They work from state kept in the camera object, `triggerMode` and
 * `triggerParam` in the transport, `reg03` and `triggerSource` in its I/O part. From it Releases()
 * decides whether Trigger() also sends a software pulse.
 */
#include "models/board/mtr3cmos12580kma_board.h"

#include <iterator>

#include "host/clock.h"
#include "models/board/board_io_trigger.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_io_board.h"

namespace vantrel {
namespace {

constexpr uint8_t kSoftwareSource = 5;

}  // namespace

Mtr3cmos12580kmaBoard::Mtr3cmos12580kmaBoard(CSonyCmos& usb, const SonyBulkSensor& sensor, const UsbModelConsts& consts,
                                             const BoardChipCheck& open)
    : SteppedBulkListBoard(usb, BulkBoardDescOf(sensor), consts), open_(open) {}

HRESULT Mtr3cmos12580kmaBoard::Open() { return OpenWithChipCheck(Usb(), open_); }

uint32_t Mtr3cmos12580kmaBoard::Caps(uint32_t) { return CountingIoBoardCaps(Usb()); }

HRESULT Mtr3cmos12580kmaBoard::GetFpgaVersion(uint16_t* version) { return GetStoredFpgaVersion(Usb(), version); }

HRESULT Mtr3cmos12580kmaBoard::StartStep() {
  CSonyCmos& usb = Usb();
  if (usb.triggerMode) {
    Camera().SensorTrigger(0);
    host::SleepMs(10);
    Camera().SensorTrigger(1);
    // A temporary source for the dummy exposure. `triggerSource` has to keep the chosen one
    // meanwhile, since that is what gets written back below.
    Io().WriteTriggerSource(kSoftwareSource);
    Camera().Expose(80);
    // Low, high, low gives one full pulse whatever level the register was left at.
    const BulkRecord release[] = {vantrel::Board(ioboard::kTriggerCount, 0), vantrel::Board(ioboard::kSoftwarePulse, 0),
                                  vantrel::Board(ioboard::kSoftwarePulse, 1),
                                  vantrel::Board(ioboard::kSoftwarePulse, 0), BulkPause(20)};
    HRESULT hr = SendBulk(usb, release, std::size(release));
    if (hr < 0) return hr;
    Io().SetIoReg03(Io().reg03);
    Camera().ResendExposure();
    if ((hr = Io().SetTriggerSource(Io().triggerSource)) < 0) return hr;
  }
  return usb.DdrFlush();
}

void Mtr3cmos12580kmaBoard::SwitchTrigger(uint8_t) {
  boardio::SwitchSensorTriggerMode(Usb(), Io(), Camera(), [this](uint8_t on) { Camera().SensorTrigger(on); });
}

HRESULT Mtr3cmos12580kmaBoard::Trigger(uint16_t count) {
  CSonyCmos& usb = Usb();
  CameraSide& camera = Camera();
  HRESULT hr;
  if (count == 0xFFFF) {
    if ((hr = usb.bWriteReg(ioboard::kTriggerCount, 0xFFFF)) < 0) return hr;
    if (!Releases()) return S_OK;
    const BulkRecord pulse[] = {vantrel::Board(ioboard::kSoftwarePulse, 0), vantrel::Board(ioboard::kSoftwarePulse, 1),
                                vantrel::Board(ioboard::kSoftwarePulse, 0)};
    return (hr = SendBulk(usb, pulse, std::size(pulse))) < 0 ? hr : S_OK;
  }
  if (count == 0) {
    if ((hr = usb.Pause(true)) < 0) return hr;
    host::SleepMs(10);
    if ((hr = camera.SensorTrigger(0)) < 0 || (hr = Io().SetIoReg03(1)) < 0) return hr;
    host::SleepMs(1);
    if ((hr = camera.SensorTrigger(1)) < 0 || (hr = camera.ResendExposure()) < 0) return hr;
    host::SleepMs(1);
    // The flush comes before the pause ends, so that frames held from before the restart are not
    // sent on.
    if ((hr = usb.DdrFlush()) < 0 || (hr = usb.Pause(false)) < 0) return hr;
    host::SleepMs(10);
    return S_OK;
  }
  if ((hr = Io().SetIoReg03(count)) < 0) return hr;
  if (!Releases()) return S_OK;
  using ioboard::kSoftwarePulse;
  // Pairs of register and value; `sizeof` passes 12, the size in bytes, where SendBulk() takes the
  // number of records.
  const uint16_t pulse[] = {kSoftwarePulse, 0, kSoftwarePulse, 1, kSoftwarePulse, 0};
  return (hr = usb.bWriteRegBulk(sizeof pulse, pulse)) < 0 ? hr : S_OK;
}

bool Mtr3cmos12580kmaBoard::SetSequencerMode(int32_t mode, HRESULT* hr) {
  const HRESULT r = boardio::SetSequencerMode(Usb(), Camera(), mode);
  *hr = r < 0 ? r : S_OK;
  return true;
}

// Cast up to Cam first, then across to the sibling. As a cast to a reference it throws
// std::bad_cast, not a null result, if the camera has no I/O part.
CIoUsb& Mtr3cmos12580kmaBoard::Io() { return dynamic_cast<CIoUsb&>(static_cast<vantrel::Cam&>(Usb())); }

// Mode 2 with a non-zero parameter releases whatever the source; with parameter 0 it takes source
// 5.
bool Mtr3cmos12580kmaBoard::Releases() { return Io().triggerSource == kSoftwareSource || Mixed(); }

bool Mtr3cmos12580kmaBoard::Mixed() { return Usb().triggerMode == 2 && Usb().triggerParam != 0; }

}  // namespace vantrel
