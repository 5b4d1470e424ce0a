/*
 * Drives trigger, sequencer, cooling and temperature through register writes on the camera's
 * transport. A trigger switch or a re-arm holds the stream, changes the gate and the trigger
 * logic, then lets the stream go. The burst count and trigger source live in the I/O part: a
 * trigger checks the source to decide on a software pulse, and a re-arm sends the stored count
 * again. Which steps run, and which failures end them, depends on the board record and the two
 * constructor flags.
 */
#include "models/board/sensor_492a_board.h"

#include <cmath>

#include "device/caps.h"
#include "host/clock.h"
#include "models/board/board_io_trigger.h"
#include "models/board/powered_cooling.h"
#include "models/boards/io_board.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sensor_294a_regs.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"

namespace vantrel {
namespace {

constexpr uint8_t kSoftwareSource = 5;
constexpr uint32_t kCaps =
    devcap::kUart | devcap::kSequencer | devcap::kLoopTrigger | devcap::kMixedTrigger | devcap::kReload;
constexpr UsbModelConsts kConsts = SonyBulkConsts(0x492A, 100.0);

// The cooled board's TEC block: its power switch remembered and written
// without settling pauses, the drive's limit 0x10; a failed set-up leaves
// the TEC unpowered and is the switch's result.
constexpr poweredcooling::TecBlock kTec = {poweredcooling::reg::kPower,
                                           poweredcooling::reg::kFan,
                                           poweredcooling::reg::kTecDrive,
                                           poweredcooling::reg::kTecLimit,
                                           0x10,
                                           poweredcooling::reg::kTecOff,
                                           true,
                                           poweredcooling::reg::kFanOff,
                                           false};

}  // namespace

// `board` is kept by reference and must outlive this object.
Sensor492aCameraBoard::Sensor492aCameraBoard(CSonyCmos& usb, const SonyBulkSensor& sensor, const Sensor492aBoard& board,
                                             bool pausesStream, bool cooled)
    : SteppedBulkListBoard(usb, BulkBoardDescOf(sensor), kConsts),
      b_(board),
      pausesStream_(pausesStream),
      cooled_(cooled) {}

HRESULT Sensor492aCameraBoard::Open() {
  Io().clockScale = b_.ioMHz;
  return OpenWithChipCheck(Usb(), b_.open);
}

uint32_t Sensor492aCameraBoard::Caps(uint32_t) { return boardio::Caps(Usb(), kCaps); }

HRESULT Sensor492aCameraBoard::GetFpgaVersion(uint16_t* version) { return GetStoredFpgaVersion(Usb(), version); }

void Sensor492aCameraBoard::SwitchTrigger(uint8_t mode) {
  CSonyCmos& usb = Usb();
  Hold(true);
  host::SleepMs(10);
  if (mode == 0) {
    usb.bWriteSonyI2C(reg294a::kGlobalReset, 0);
    // The gate goes to 0xFFFF only once the trigger logic is off and the memory flushed; a failure
    // skips that write, yet the ones below still run.
    if (usb.bWriteReg(ioboard::kSensorTrigger, 0) >= 0 && Flush() >= 0) usb.bWriteReg(b_.gate, 0xFFFF);
    usb.bWriteReg(b_.mixed, 0);
    HRESULT hr = usb.bWriteReg(ioboard::kSequencer, 0);
    if (!pausesStream_) hr = usb.bWriteReg(ioboard::kSequencer, 0);
    if (hr >= 0) Camera().ResendExposure();
  } else if (mode == 1 || mode == 2) {
    CloseGate();
    // Mixed() reads the transport's stored mode and parameter, not `mode`, so both must be set
    // before this call for mode 2 to write 1.
    if (mode == 1)
      Io().SetTriggerSource(kSoftwareSource);
    else
      usb.bWriteReg(b_.mixed, Mixed() ? 1 : 0);
  }
  Flush();
  host::SleepMs(50);
  Hold(false);
  host::SleepMs(10);
}

HRESULT Sensor492aCameraBoard::Trigger(uint16_t count) {
  CSonyCmos& usb = Usb();
  HRESULT hr;
  if (count == 0) return Rearm();
  // 0xFFFF goes straight to the count register, bypassing SetIoReg03, which bursts use; both then
  // reach the pulse test below.
  if ((hr = count == 0xFFFF ? usb.bWriteReg(ioboard::kTriggerCount, 0xFFFF) : Io().SetIoReg03(count)) < 0) return hr;
  if (Io().triggerSource != kSoftwareSource && !Mixed()) return S_OK;
  // Here each pulse row is its own write and the first failure ends the pulse; the other boards
  // send the rows through SendPairRows.
  if (b_.pulseAlone) {
    for (const RegRow& r : ioboard::kPulseRows)
      if ((hr = usb.bWriteReg(r.reg, r.value)) < 0) return hr;
    return S_OK;
  }
  return (hr = SendPairRows(usb, ioboard::kPulseRows)) < 0 ? hr : S_OK;
}

bool Sensor492aCameraBoard::SetSequencerMode(int32_t on, HRESULT* hr) {
  const HRESULT r = Usb().bWriteReg(ioboard::kSequencer, static_cast<uint16_t>(on));
  if (r >= 0 && on == 0) Camera().ResendExposure();
  *hr = r < 0 ? r : S_OK;
  return true;
}

HRESULT Sensor492aCameraBoard::SetRealtime(bool on) {
  return b_.realtimeFlag ? Usb().bWriteReg(bulkreg::kSlots, on ? 1 : 0) : SteppedBulkListBoard::SetRealtime(on);
}

HRESULT Sensor492aCameraBoard::SetTEC(int32_t on) {
  return cooled_ ? poweredcooling::SetTec(Usb(), on != 0, kTec) : E_NOTIMPL;
}

HRESULT Sensor492aCameraBoard::SetTECTarget(int32_t target) {
  return cooled_ ? cooling_.SetTecTarget(Usb(), target) : E_NOTIMPL;
}

// Any level but 0 does the same: 1 and 5 both wait 20 ms and write 0 to the fan register.
HRESULT Sensor492aCameraBoard::SetFan(int32_t level) {
  if (!cooled_) return E_NOTIMPL;
  if (!level) return poweredcooling::PowerDown(Usb(), kTec);
  host::SleepMs(20);
  return Usb().bWriteReg(kTec.fan, 0);
}

HRESULT Sensor492aCameraBoard::GetTemperature(int16_t* temperature) {
  if (!temperature) return E_POINTER;
  if (cooled_) return cooling_.Temperature(Usb(), temperature);
  // The reading becomes tenths cut toward zero: 25.37 gives 253, -3.19 gives -31.
  const float t = Usb().GetBoardTemp();
  if (t <= -2730.0f) return E_FAIL;
  *temperature = static_cast<int16_t>(std::trunc(t * 10.0f));
  return S_OK;
}

HRESULT Sensor492aCameraBoard::GetTecVoltage(uint32_t* voltage) {
  return cooled_ ? poweredcooling::ReadTecVoltage(Usb(), voltage) : E_NOTIMPL;
}

void Sensor492aCameraBoard::CloseGate() {
  CSonyCmos& usb = Usb();
  if (usb.bWriteReg(b_.gate, 0) >= 0 && Flush() >= 0) usb.bWriteReg(ioboard::kSensorTrigger, 1);
}

// The cast goes up to Cam, then across at run time; a camera object without the I/O part throws
// std::bad_cast.
CIoUsb& Sensor492aCameraBoard::Io() { return dynamic_cast<CIoUsb&>(static_cast<vantrel::Cam&>(Usb())); }

bool Sensor492aCameraBoard::Mixed() { return Usb().triggerMode == 2 && Usb().triggerParam != 0; }

HRESULT Sensor492aCameraBoard::Hold(bool on) { return pausesStream_ ? Usb().Pause(on) : Usb().bLegacyInit(on ? 0 : 3); }

HRESULT Sensor492aCameraBoard::Rearm() {
  CSonyCmos& usb = Usb();
  HRESULT hr;
  // The trigger logic goes off before the gate is put at 0xFFFF for 10 ms, and comes back on only
  // after the gate is 0 and the memory flushed.
  if ((hr = Hold(true)) < 0 || (hr = usb.bWriteReg(ioboard::kSensorTrigger, 0)) < 0 || (hr = Flush()) < 0 ||
      (hr = usb.bWriteReg(b_.gate, 0xFFFF)) < 0)
    return Released(hr);
  host::SleepMs(10);
  if ((hr = usb.bWriteReg(b_.gate, 0)) < 0 || (hr = Flush()) < 0 ||
      (hr = usb.bWriteReg(ioboard::kSensorTrigger, 1)) < 0)
    return Released(hr);
  Io().SetIoReg03(Io().reg03);
  const HRESULT flushed = Flush();
  // With `checkedRestart` a failed flush still lets the stream go; a pausing board without it
  // returns still paused; legacy steps without it ignore failures of both flush and release.
  if (b_.checkedRestart && flushed < 0) return Released(flushed);
  if (pausesStream_ && flushed < 0) return flushed;
  const HRESULT resumed = Hold(false);
  if ((pausesStream_ || b_.checkedRestart) && resumed < 0) return resumed;
  host::SleepMs(10);
  return S_OK;
}

// The release's own result is dropped so that the caller sees the step that failed first.
HRESULT Sensor492aCameraBoard::Released(HRESULT failure) {
  if (b_.checkedRestart) Hold(false);
  return failure;
}

}  // namespace vantrel
