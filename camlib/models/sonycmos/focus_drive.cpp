#include "models/sonycmos/focus_drive.h"

#include "usb/cusb.h"

namespace vantrel {

HRESULT MoveFocus(CUsb& usb, const FocusDrive& drive, int32_t position) {
  uint16_t word = 0;
  HRESULT hr = usb.bReadReg(drive.position, &word);
  if (hr < 0) return hr;
  const int32_t current = word >> drive.shift;
  const bool down = current > position;
  // The position register holds no more than the drive's travel, so no
  // distance beyond it is ever asked of the motor.
  const int32_t travel = 0xFFFF >> drive.shift;
  int32_t left = down ? current - position : position - current;
  if (left > travel) left = travel;
  usb.bWriteReg(drive.enable, 0);
  usb.bWriteReg(drive.direction, 0);
  // A polarity read that failed says nothing of the direction line.
  uint16_t polarity = 0;
  hr = usb.bReadReg(drive.polarity, &polarity);
  if (hr < 0) return hr;
  if ((polarity == 1 && !down) || (polarity == 2 && down)) usb.bWriteReg(drive.direction, 1);
  // A longer distance would run into the direction bit: one command per
  // `mostSteps` at most.
  do {
    const int32_t steps = left < drive.mostSteps ? left : drive.mostSteps;
    left -= steps;
    const auto move = static_cast<uint16_t>((steps << drive.shift) + (down ? 0 : drive.upward));
    usb.bWriteReg(drive.move, move);
    usb.bWriteReg(drive.start, 0);
    usb.bWriteReg(drive.start, 1);
  } while (left > 0);
  return usb.bWriteReg(drive.target, static_cast<uint16_t>(position << drive.shift));
}

HRESULT ReadFocus(CUsb& usb, const FocusDrive& drive, int32_t* position) {
  if (!position) return E_POINTER;
  uint16_t word = 0;
  const HRESULT hr = usb.bReadReg(drive.position, &word);
  if (hr < 0) return hr;
  *position = (word >> drive.shift) & (0xFFFF >> drive.shift);
  return S_OK;
}

HRESULT SetBoardLight(CUsb& usb, const BoardLight& light, int32_t level) {
  if (level == 0) return usb.bWriteReg(light.on, 0);
  usb.bWriteReg(light.level, static_cast<uint16_t>(level * light.times));
  return usb.bWriteReg(light.on, 1);
}

}  // namespace vantrel
