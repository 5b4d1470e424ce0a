/*
 * Runs the triggering, sequencer, cooling and gamma of a Sony sensor board, with the description
 * in d_ choosing the paths: rollingOnly boards go through the directsensor helpers, the others
 * split their trigger count over two registers. Mode switches and re-arms pause the stream, move
 * the frame gate and the sensor trigger with a flush between them, then let the stream go. The
 * burst length is kept in the I/O part's reg03, from which a re-arm programs the count again.
 */
#include "models/board/sensor_294a_reset_board.h"

#include "device/caps.h"
#include "host/clock.h"
#include "models/board/direct_sensor_io.h"
#include "models/board/powered_cooling.h"
#include "models/boards/io_board.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sensor_294a_regs.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_io_board.h"
#include "models/sonycmos/tone_curve.h"
#include "usb/board_registers.h"

namespace vantrel {
namespace {

using namespace reset294aboard;

constexpr double kClockMHz = reg294a::kLineClockMHz;
constexpr double kWideClockMHz = 50.0;
constexpr uint16_t kSoftwareSource = 5;
constexpr UsbModelConsts kConsts = SonyBulkConsts(0x294A, 100.0);
constexpr BoardChipCheck kOpen = {boardreg::kChipId, 0x294A, 100, 0, false, boardreg::kFpgaVersion, false};
constexpr BoardChipCheck kWideOpen = {boardreg::kChipId, 0x492A, 100, 0, false, boardreg::kFpgaVersion, false};

}  // namespace

Sensor294aResetBoard::Sensor294aResetBoard(CSonyCmos& usb, const Reset294aBoardDesc& desc)
    : SteppedBulkListBoard(usb, BulkBoardDescOf(desc.eightModes ? kWideSensor : kSensor), kConsts), d_(desc) {}

HRESULT Sensor294aResetBoard::Open() {
  // eightModes picks this clock, the chip check and the constructor's sensor description, so the
  // three must change together.
  Io().clockScale = d_.eightModes ? kWideClockMHz : kClockMHz;
  return OpenWithChipCheck(Usb(), d_.eightModes ? kWideOpen : kOpen);
}

uint32_t Sensor294aResetBoard::Caps(uint32_t) {
  if (d_.rollingOnly) return BoardCapsOf(Usb(), directsensor::kCaps);
  return CountingIoBoardCaps(Usb()) | devcap::kExpoActiveMode | devcap::kGlobalReset;
}

HRESULT Sensor294aResetBoard::GetFpgaVersion(uint16_t* version) { return GetStoredFpgaVersion(Usb(), version); }

// No step returns early, so the stream is let go even when a write in between fails.
void Sensor294aResetBoard::SwitchTrigger(uint8_t mode) {
  CSonyCmos& usb = Usb();
  usb.Pause(true);
  host::SleepMs(10);
  if (d_.rollingOnly)
    SwitchWithoutSequencer(mode);
  else
    ApplyTriggerModeBy(
        usb, Io(), [this] { Camera().ResendExposure(); },
        [this](int on) {
          // Leaving trigger mode ends the global reset first, while the gate has not yet been
          // released.
          if (!on) EndGlobalReset();
          Gate(on != 0);
        },
        [] {});
  Flush();
  host::SleepMs(50);
  usb.Pause(false);
  host::SleepMs(10);
}

// A count of 0xFFFF goes straight to the registers and bypasses WriteBurst, which keeps it from
// replacing the burst length that a later re-arm restores.
HRESULT Sensor294aResetBoard::Trigger(uint16_t count) {
  CSonyCmos& usb = Usb();
  HRESULT hr;
  const bool globalReset = Camera().GlobalResetOn();
  if (count == 0) return ReArm();
  if (d_.rollingOnly) {
    if ((hr = count == 0xFFFF ? usb.bWriteReg(ioboard::kTriggerCount, count) : WriteBurst(count)) < 0) return hr;
    return SoftwarePulse();
  }
  if (count == 0xFFFF) {
    // With global reset on, the two words make 0x1FFFD, which is 131069 or 2 x 65535 - 1; without
    // it they are 0 and 0xFFFF.
    if ((hr = usb.bWriteReg(kTriggerCountHigh, globalReset ? 1 : 0)) < 0 ||
        (hr = usb.bWriteReg(ioboard::kTriggerCount, globalReset ? 0xFFFD : 0xFFFF)) < 0)
      return hr;
  } else if ((hr = WriteBurst(count)) < 0) {
    return hr;
  }
  // With any other source, outside mixed mode, the count alone is programmed and no pulse is sent.
  if (Io().triggerSource != kSoftwareSource && !Mixed()) return S_OK;
  return SoftwarePulse();
}

bool Sensor294aResetBoard::SetSequencerMode(int32_t on, HRESULT* hr) {
  // False means not handled and leaves *hr untouched, so a caller may read *hr only after true.
  if (d_.rollingOnly) return false;
  *hr = Usb().bWriteReg(ioboard::kSequencer, static_cast<uint16_t>(on & 0xFF));
  if (*hr < 0) return true;
  if (!on) Camera().ResendExposure();
  *hr = S_OK;
  return true;
}

bool Sensor294aResetBoard::SetHeat(uint16_t level, HRESULT* hr) {
  if (!d_.cooled) return false;
  *hr = poweredcooling::SetHeat(Usb(), level);
  return true;
}

HRESULT Sensor294aResetBoard::SetTEC(int32_t on) { return d_.cooled ? cooling_.SetTec(Usb(), on != 0) : E_NOTIMPL; }

HRESULT Sensor294aResetBoard::SetTECTarget(int32_t target) {
  return d_.cooled ? cooling_.SetTecTarget(Usb(), target) : E_NOTIMPL;
}

HRESULT Sensor294aResetBoard::SetFan(int32_t level) { return d_.cooled ? cooling_.SetFan(Usb(), level) : E_NOTIMPL; }

HRESULT Sensor294aResetBoard::GetTemperature(int16_t* tenths) {
  return d_.cooled ? cooling_.Temperature(Usb(), tenths) : E_NOTIMPL;
}

bool Sensor294aResetBoard::SetGamma(const uint16_t* table, uint32_t bits, HRESULT* hr) {
  if (!d_.colour) return false;
  *hr = SendCurveBlocks(Usb(), table, bits);
  return true;
}

HRESULT Sensor294aResetBoard::SetBurstCounter(uint16_t frames) {
  if (d_.rollingOnly) return directsensor::SetTriggerNumber(Usb(), Io(), frames);
  // Zero is refused before reg03 or a register changes.
  if (!frames) return E_INVALIDARG;
  return WriteBurst(frames);
}

void Sensor294aResetBoard::Gate(bool armed) {
  CSonyCmos& usb = Usb();
  if (armed) {
    // Arming closes the gate before the sensor trigger goes on; releasing runs in the opposite
    // order. Each step needs the one before it to succeed, so a failure leaves the later registers
    // as they were.
    if (usb.bWriteReg(kGate, 0) >= 0 && Flush() >= 0) usb.bWriteReg(ioboard::kSensorTrigger, 1);
  } else if (usb.bWriteReg(ioboard::kSensorTrigger, 0) >= 0 && Flush() >= 0) {
    usb.bWriteReg(kGate, 0xFFFF);
  }
}

CIoUsb& Sensor294aResetBoard::Io() { return dynamic_cast<CIoUsb&>(static_cast<vantrel::Cam&>(Usb())); }

bool Sensor294aResetBoard::Mixed() { return Usb().triggerMode == 2 && Usb().triggerParam != 0; }

HRESULT Sensor294aResetBoard::ReArm() {
  CSonyCmos& usb = Usb();
  HRESULT hr = usb.Pause(true);
  // The gate is released in full, then armed again after 10 ms; the first failure skips all
  // remaining steps up to the unpause.
  if (hr >= 0 && (hr = usb.bWriteReg(ioboard::kSensorTrigger, 0)) >= 0 && (hr = Flush()) >= 0 &&
      (hr = usb.bWriteReg(kGate, 0xFFFF)) >= 0) {
    host::SleepMs(10);
    if ((hr = usb.bWriteReg(kGate, 0)) >= 0 && (hr = Flush()) >= 0 &&
        (hr = usb.bWriteReg(ioboard::kSensorTrigger, 1)) >= 0) {
      // The count registers are filled again from the remembered length. The result is not looked
      // at, so a reg03 of 0, refused on boards that are not rollingOnly, does not fail the re-arm.
      SetBurstCounter(Io().reg03);
      hr = Flush();
    }
  }
  // Runs after a failure too, so the stream is not left held; the earlier failure takes precedence
  // in the result.
  const HRESULT off = usb.Pause(false);
  if (hr < 0) return hr;
  if (off < 0) return off;
  host::SleepMs(10);
  return S_OK;
}

HRESULT Sensor294aResetBoard::WriteBurst(uint16_t frames) {
  CSonyCmos& usb = Usb();
  if (d_.rollingOnly) return directsensor::WriteFramesPerTrigger(usb, Io(), frames);
  // Keeps the frames, not the derived edges, so a re-arm works the count out again for the global
  // reset state of that moment.
  Io().reg03 = frames;
  const uint32_t edges = ResetTriggerCount(frames, Camera().GlobalResetOn());
  // An edge count of 70000 (0x11170) is written as high word 1 and low word 0x1170.
  usb.bWriteReg(kTriggerCountHigh, static_cast<uint16_t>(edges >> 16));
  return usb.bWriteReg(ioboard::kTriggerCount, static_cast<uint16_t>(edges & 0xFFFF));
}

HRESULT Sensor294aResetBoard::SoftwarePulse() {
  BulkList pulse(kSensorTarget, false);
  // The leading 0 gives a rising edge whatever level the register held, and the last 0 leaves it
  // ready for the next pulse.
  pulse.B(ioboard::kSoftwarePulse, 0).B(ioboard::kSoftwarePulse, 1).B(ioboard::kSoftwarePulse, 0);
  const HRESULT hr = SendBulk(Usb(), pulse);
  return hr < 0 ? hr : S_OK;
}

// Modes other than 0 and 1 write nothing here.
void Sensor294aResetBoard::SwitchWithoutSequencer(uint8_t mode) {
  if (mode == 0) {
    EndGlobalReset();
    Gate(false);
    Usb().bWriteReg(ioboard::kMixedTrigger, 0);
  } else if (mode == 1) {
    Gate(true);
    Io().SetTriggerSource(kSoftwareSource);
  }
}

void Sensor294aResetBoard::EndGlobalReset() {
  // The sensor and the board each have their own global reset switch, so both are cleared.
  Usb().bWriteSonyI2C(reg294a::kGlobalReset, 0);
  Usb().bWriteReg(reset294aboard::kGlobalReset, 0);
}

}  // namespace vantrel
