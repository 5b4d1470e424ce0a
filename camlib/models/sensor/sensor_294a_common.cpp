/*
 * Carries out each operation by writing to the board at once, mixing single register writes with
 * lists that the derived sensor sends through its virtual methods. An operation returns true once
 * it has run, even when it failed; the outcome travels through the HRESULT pointer. The window
 * size kept in Window feeds the frame memory, so it must be current before FrameMemory or a speed
 * runs.
 */
#include "models/sensor/sensor_294a_common.h"

#include <cstdint>

#include "models/sonycmos/sensor_294a_regs.h"
#include "models/sonycmos/sony_bulk.h"

namespace vantrel {
namespace {

// The sensor held in reset through its start, its timing running from the
// start to the stop.
constexpr uint16_t kStandbyReset = 0x13;
constexpr uint16_t kMasterRunning = 0x10, kMasterStopped = 0x30;
constexpr uint16_t kClockSelected = 1;

// The records' Board() hides the class's name here.
using AnyBoard = class Board;

// A start that ends early with `hr`.
bool Ends(HRESULT hr, HRESULT* result) {
  *result = hr;
  return true;
}

}  // namespace

bool Sensor294aCommon::WriteConversionGain(AnyBoard& board, int32_t mode, const SensorState&, HRESULT* hr) {
  SteppedBulkListBoard& b = Of(board);
  // Any nonzero mode becomes 1. The gain follows because a sensor's gain rows can depend on the
  // conversion gain.
  b.Usb().bWriteSonyI2C(reg294a::kHighGain, mode ? 1 : 0);
  *hr = b.Camera().GainAgain();
  return true;
}

bool Sensor294aCommon::WriteBlackLevel(AnyBoard& board, uint16_t level, const SensorState& s, HRESULT* hr) {
  *hr = Of(board).Usb().bWriteSonyI2C(reg294a::kBlack, blackLevelByte_(level, s.highBitDepth));
  return true;
}

bool Sensor294aCommon::WriteWindow(AnyBoard& board, const RECT& rect, const SensorState& s, const SpeedAgain& speed,
                                   HRESULT* hr) {
  Window(Of(board), WindowBoxOf(rect, s.rowWidth, s.rowHeight), s);
  *hr = speed();
  return true;
}

bool Sensor294aCommon::Start(AnyBoard& board, uint32_t, const SensorState& s, HRESULT* result) {
  SteppedBulkListBoard& b = Of(board);
  CSonyCmos& usb = b.Usb();
  HRESULT hr = ResetToReadout(usb, s);
  // A failed reset stops here, before any sensor register is written.
  if (hr < 0) return Ends(hr, result);
  usb.bWriteSonyI2C(reg294a::kStandby, kStandbyReset);
  usb.bWriteSonyI2C(reg294a::kMaster, kMasterRunning);
  usb.bWriteSonyI2C(reg294a::kClockSelect, kClockSelected);
  if ((hr = SendStartList(usb, StartList::kClocks)) < 0 || (hr = SendStartList(usb, StartList::kStandby)) < 0) {
    return Ends(hr, result);
  }
  // This puts the window back to the whole frame, so a smaller window set earlier does not survive
  // a start.
  WriteReadout(b, s);
  SendStartList(usb, StartList::kCommon);
  if ((hr = SendStartList(usb, StartList::kWake)) < 0) return Ends(hr, result);
  // In trigger modes the counter is left as it is; Stop sets it to 0 in either case.
  if (!s.triggerMode) usb.bWriteReg(bulkreg::kFrameCounter, 0xFFFF);
  *result = usb.bWriteReg(bulkreg::kStream, 1);
  return true;
}

HRESULT Sensor294aCommon::Stop(AnyBoard& board) {
  CSonyCmos& usb = Of(board).Usb();
  usb.bWriteReg(bulkreg::kFrameCounter, 0);
  return usb.bWriteSonyI2C(reg294a::kMaster, kMasterStopped);
}

bool Sensor294aCommon::SwitchDepth(AnyBoard& board, const SensorState& s) {
  SteppedBulkListBoard& b = Of(board);
  b.SwitchDepthHeld(boardDepth_ == BoardDepth::kAsked ? s.askedHighBitDepth : s.highBitDepth, [&] {
    WriteReadout(b, s);
    FrameMemory(b, s);
    b.Camera().ReapplySpeed();
  });
  return true;
}

void Sensor294aCommon::Window(SteppedBulkListBoard& b, const WindowBox& box, const SensorState& s) {
  // Kept before the records go out, since FrameMemory below reads these members and not the box.
  winW_ = box.w;
  winH_ = box.h;
  SendWindow(b, box, s);
  FrameMemory(b, s);
}

void Sensor294aCommon::WriteReadout(SteppedBulkListBoard& b, const SensorState& s) {
  SendReadout(b, s);
  Window(b, WindowBoxOf(RECT{}, s.rowWidth, s.rowHeight), s);
  b.Camera().ReapplySpeed();
}

}  // namespace vantrel
