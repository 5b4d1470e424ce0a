// The bodies that every USB model shares through PlUsb<CModel>, taking the
// model's constants as data.
#include "usb/pl_usb.h"

#include <algorithm>

#include "base/frame_info.h"
#include "base/hresult.h"
#include "base/trace.h"
#include "device/frame_trailer.h"
#include "device/front_buffer.h"
#include "device/pl_pipeline.h"
#include "host/clock.h"
#include "pipeline/core/pipeline.h"
#include "usb/board_registers.h"

namespace vantrel {
namespace {

constexpr uint32_t kChipPollMs = 100;
constexpr uint32_t kChipTimeoutMs = 2000;
constexpr uint32_t kFrameTimeoutMarginMs = 3000;
constexpr uint32_t kInfinite = 0xFFFFFFFF;

// An alternative of 0 stands for none and is skipped; otherwise a register reading 0 would match
// every model without a second identifier.
bool ChipMatches(uint16_t value, const UsbModelConsts& c) {
  return value == c.chipId || (c.chipIdAlt != 0 && value == c.chipIdAlt);
}

}  // namespace

HRESULT UsbOpenWithChipId(CUsb& usb, const UsbModelConsts& consts) {
  const HRESULT hr = usb.bOpenUSB(consts.legacyStart, consts.selectInterface);
  if (hr < 0) return hr;
  // The clock starts once the transport is open, so the time bOpenUSB takes does not count against
  // the polling.
  const uint32_t start = host::TickCountMs();
  uint16_t value = 0;
  for (;;) {
    host::SleepMs(kChipPollMs);
    // Cleared each round because the read's result is not checked: a failed read must not be
    // judged by the previous round's identifier.
    value = 0;
    usb.bReadReg(boardreg::kChipId, &value);
    if (ChipMatches(value, consts) || LogOn(kFlagBareOpen)) return S_OK;
    // The unsigned difference stays right when the tick counter wraps. More than 1999 means 2000
    // ms or later, and the test follows the read, so the register is read at least once however
    // long the sleep took.
    if (host::TickCountMs() - start > kChipTimeoutMs - 1) break;
    LOG_DEBUG("%s: chipid mismatch, chipid = 0x%04hx, id = 0x%04hx", "OpenUSB", value, consts.chipId);
  }
  LOG_ERROR("%s: chipid timeout, chipid = 0x%04hx, id = 0x%04hx", "OpenUSB", value, consts.chipId);
  return E_DEVICE_GONE;
}

void UsbIspEnable(CUsb& usb, const UsbModelConsts& consts) {
  struct Stage {
    uint8_t bit;
    const char* name;
  };
  static constexpr Stage kStages[] = {
      {ispstage::kWb, "IspEnWB"}, {ispstage::kMatrix, "IspEnMatrix"}, {ispstage::kGamma, "IspEnGamma"}};
  for (const Stage& s : kStages) {
    // A stage the model lacks is left untouched; no 0 is written to its register.
    if (!(consts.ispStages & s.bit)) continue;
    const uint16_t reg = s.bit == ispstage::kWb       ? boardreg::kIspWbEnable
                         : s.bit == ispstage::kMatrix ? boardreg::kIspMatrixEnable
                                                      : consts.gammaReg;
    LOG_DEBUG("%s = %s", s.name, "true");
    usb.bWriteReg(reg, 1);
  }
}

// An expoMax of 500000 gives 500 + 3000 = 3500 ms. In trigger mode the exposure does not tell when
// a frame is due, so no deadline is set.
uint32_t UsbFrameTimeoutMs(const Cam& device, uint32_t expoMax) {
  return device.triggerMode != 0 ? kInfinite : expoMax / 1000 + kFrameTimeoutMarginMs;
}

int UsbReadFrame(PlBase& pl, CUsb& usb, const UsbModelConsts& consts, FrontBuffer* frame, uint32_t width,
                 uint32_t height, Event* abort) {
  if (!frame || !frame->data || !frame->buffer || frame->data < frame->buffer) return -1;
  // A trailer that is not recorded is read with the frame all the same.
  frame->trailerBytes = consts.trailerRecorded ? consts.trailerBytes : 0;
  const uint32_t bytes = CalcFrameBytes(*frame, width, height) + (consts.trailerRecorded ? 0 : consts.trailerBytes);
  // The read must fit behind the frame's start in its allocation.
  const size_t room = frame->size - std::min<size_t>(frame->size, static_cast<size_t>(frame->data - frame->buffer));
  // A frame starting 200 bytes into a 1000-byte allocation has 800 left. A start past the end
  // clamps room to 0 instead of wrapping, so the read is refused.
  if (bytes == 0 || bytes < consts.trailerBytes || bytes > room) {
    LOG_ERROR("%s: framesize = %u, room = %zu", "ReadFrame", bytes, room);
    return -1;
  }
  // The board keeps its fields where the form puts them whether or not
  // they are decoded; its sums can only lie before them.
  const TrailerForm* form = consts.shortFocusTrailer ? &kShortFocusTrailer
                            : consts.trailerForm     ? consts.trailerForm
                                                     : FindTrailerForm(consts.trailerBytes);
  frame->sumsBytes = TrailerFreeBytes(frame->trailerBytes, form);
  const int result = usb.UsbGrabFrame(frame->data, abort, bytes, UsbFrameTimeoutMs(usb, pl.expoMax), 0, nullptr);
  if (result != 1 || !consts.trailerParsed) return result;
  // The pointer handed over is the end of the bytes read, not the start of the trailer. Without a
  // form the frame still counts as read, only undecoded.
  if (form) ParseTrailerForm(frame->data + bytes, *form, consts.tickMHz, frame->info);
  return result;
}

int UsbReadFrameStillSecond(PlBase& pl, CUsb& usb, const UsbModelConsts& consts, FrontBuffer* frame, uint32_t width,
                            uint32_t height, Event* abort) {
  // Taken before the first read, because decoding that read's trailer is handed frame->info and
  // may change the flag.
  const bool still = frame && (frame->info.flag & kInfoStreamStill);
  const int first = UsbReadFrame(pl, usb, consts, frame, width, height, abort);
  if (!still || first <= 0) return first;
  // Reads into the same buffer, so the second frame replaces the first, and waits with a full
  // time-out of its own.
  return UsbReadFrame(pl, usb, consts, frame, width, height, abort);
}

// The lead's slices: a stop within it is seen this soon.
constexpr uint32_t kLeadSliceMs = 10;

bool WaitStillLead(Event* stop, uint32_t ms) {
  const uint32_t start = host::TickCountMs();
  // Elapsed time comes from the clock rather than from adding slices, so sleeps that overrun do
  // not stretch the lead. With exact sleeps, 25 ms is cut into 10, 10 and 5.
  for (uint32_t passed = 0; passed < ms; passed = host::TickCountMs() - start) {
    if (stop && stop->Wait(0)) return true;
    host::SleepMs(std::min(kLeadSliceMs, ms - passed));
  }
  return false;
}

}  // namespace vantrel
