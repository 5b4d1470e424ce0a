#include "models/board/board_2448_board.h"

#include <iterator>

#include "device/caps.h"
#include "host/clock.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_cmos.h"
#include "models/sonycmos/tone_curve.h"
#include "pipeline/core/pixel_format.h"
#include "usb/io_usb.h"

namespace vantrel {
namespace {

namespace reg = board2448::reg;
constexpr uint8_t kSoftwareSource = 5;
// The open: chip 0x304A polled every 100 ms, then the version byte and word.
constexpr BoardChipCheck kOpen = {0xFF00, 0x304A, 100, 0, true, 0xFE00, false, true};

}  // namespace

Board2448Board::Board2448Board(CUsb& usb, const Board2448Form& form, bool generations)
    // The window rules of the bulk boards: at least 32 x 32, rounded alike
    // at every resolution; the chip poll, the 68-byte trailer with its
    // 100 MHz stamps, the board's white balance and matrix.
    : BulkListBoard(usb, {false, false, 32, 32, false}, SonyBulkConsts(0x304A, 100.0)),
      cam_(static_cast<CSonyCmos&>(usb)),
      form_(form),
      generations_(generations) {}

HRESULT Board2448Board::Open() {
  const HRESULT hr = OpenWithChipCheck(cam_, kOpen);
  if (hr < 0) return hr;
  newBoard_ = generations_ && (cam_.fpgaVersion & 0xFF) >= 100;
  return S_OK;
}

uint32_t Board2448Board::Caps(uint32_t) {
  devcap::CapsRule rule = form_.caps;
  if (form_.hostLutWide) {
    const uint8_t format = camera_->CurrentPixelFormat();
    if (format != pl::kRaw8 && format != pl::kRgb888) rule.always |= devcap::kHostLut;
  }
  return BoardCapsOf(cam_, rule);
}

CIoUsb& Board2448Board::Io() { return dynamic_cast<CIoUsb&>(static_cast<vantrel::Cam&>(cam_)); }

BulkList Board2448Board::List() const { return BulkList(kBoardTarget); }

HRESULT Board2448Board::Send(const BulkList& list) { return SendBulk(cam_, list); }
HRESULT Board2448Board::Send(const BulkRecord* records, size_t count) { return SendBulk(cam_, records, count); }

HRESULT Board2448Board::SoftwarePulse() {
  // The record maker, not the class this one derives from.
  const BulkRecord pulse[] = {vantrel::Board(ioboard::kSoftwarePulse, 0), vantrel::Board(ioboard::kSoftwarePulse, 1),
                              vantrel::Board(ioboard::kSoftwarePulse, 0)};
  return Send(pulse, std::size(pulse));
}

HRESULT Board2448Board::ArmSensor(uint8_t mode) {
  camera_->SensorTrigger(mode);
  return form_.gateWithSensor ? cam_.bWriteReg(reg::kGate, mode) : S_OK;
}

// A board whose sensor switch leaves the gate alone has it opened here too:
// a camera started in trigger mode never passed the trigger-mode switch,
// and would run free.
HRESULT Board2448Board::EnterTrigger() {
  const HRESULT hr = ArmSensor(1);
  if (hr < 0 || form_.gateWithSensor) return hr;
  return cam_.bWriteReg(reg::kGate, 1);
}

// The stream paused around the switch (10 ms after the pause). Video
// flushes the frame memory and lets the stream go before the mixed flag
// and the sequencer clear, sends exposure and gain again and takes the
// sensor out; a trigger mode takes the sensor in, the software source or
// the mixed flag, exposure and gain again and the flush, 10 ms before the
// stream goes on. Codes are dropped.
void Board2448Board::SwitchTrigger(uint8_t mode) {
  cam_.Pause(true);
  host::SleepMs(10);
  if (mode == 0) {
    cam_.DdrFlush();
    cam_.Pause(false);
    cam_.bWriteReg(ioboard::kMixedTrigger, 0);
    cam_.bWriteReg(ioboard::kSequencer, 0);
    camera_->ResendExposure();
    ArmSensor(0);
    if (!form_.gateWithSensor) cam_.bWriteReg(reg::kGate, 0);
    return;
  }
  ArmSensor(1);
  if (mode == 1)
    Io().SetTriggerSource(kSoftwareSource);
  else
    cam_.bWriteReg(ioboard::kMixedTrigger, mode == 2 && cam_.triggerParam ? 1 : 0);
  camera_->ResendExposure();
  cam_.DdrFlush();
  host::SleepMs(10);
  if (!form_.gateWithSensor) cam_.bWriteReg(reg::kGate, 1);
  cam_.Pause(false);
}

// The re-arm: the stream paused, 10 ms, the sensor out, one frame a
// trigger, 1 ms, the sensor in, the flush, the stream let go, 10 ms; the
// first failure ends it.
HRESULT Board2448Board::Trigger(uint16_t count) {
  HRESULT hr;
  if (count == 0) {
    if ((hr = cam_.Pause(true)) < 0) return hr;
    host::SleepMs(10);
    if ((hr = ArmSensor(0)) < 0 || (hr = Io().SetIoReg03(1)) < 0) return hr;
    host::SleepMs(1);
    if ((hr = ArmSensor(1)) < 0 || (hr = cam_.DdrFlush()) < 0 || (hr = cam_.Pause(false)) < 0) return hr;
    host::SleepMs(10);
    return S_OK;
  }
  hr = count == 0xFFFF ? cam_.bWriteReg(reg::kBurst, 0xFFFF) : Io().SetIoReg03(count);
  if (hr < 0) return hr;
  const bool mixed = cam_.triggerMode == 2 && cam_.triggerParam != 0;
  if (Io().triggerSource != kSoftwareSource && !mixed) return S_OK;
  return (hr = SoftwarePulse()) < 0 ? hr : S_OK;
}

HRESULT Board2448Board::SetRealtime(bool on) { return cam_.bWriteReg(reg::kRealtime, on ? 1 : 0); }

HRESULT Board2448Board::GetFpgaVersion(uint16_t* version) { return GetStoredFpgaVersion(cam_, version); }

HRESULT Board2448Board::GetTemperature(int16_t* tenths) {
  return cam_.ReadSensorTemp(tenths, board2448::kTemperatureWords);
}

// Leaving the sequencer sends exposure and gain again.
bool Board2448Board::SetSequencerMode(int32_t mode, HRESULT* hr) {
  *hr = cam_.bWriteReg(ioboard::kSequencer, static_cast<uint16_t>(mode));
  if (*hr >= 0 && mode == 0) camera_->ResendExposure();
  return true;
}

// Every 256th point of the 16-bit curve, in one request.
bool Board2448Board::SetGamma(const uint16_t* table, uint32_t bits, HRESULT* hr) {
  if (!form_.boardCurveAndSharpen) return false;
  if (!table)
    *hr = E_POINTER;
  else if (bits != 16)
    *hr = E_INVALIDARG;  // fewer points than the board samples
  else
    *hr = SendCurvePoints(cam_, table);
  return true;
}

bool Board2448Board::SetSharpen(int32_t value, HRESULT* hr) {
  if (!form_.boardCurveAndSharpen) return false;
  cam_.bWriteReg(reg::kSharpenA, static_cast<uint16_t>(value));
  *hr = cam_.bWriteReg(reg::kSharpenB, static_cast<uint16_t>(value));
  return true;
}

std::unique_ptr<Board2448Board> NewBoard2448Board(CUsb& usb, const Board2448Form& form, bool generations) {
  return std::make_unique<Board2448Board>(usb, form, generations);
}

}  // namespace vantrel
