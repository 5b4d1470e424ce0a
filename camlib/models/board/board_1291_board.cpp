/*
 * Trigger and capability calls go to the shared I/O-line functions with the camera's forms as
 * arguments, while the window rule relies on the resolution and size that FrameIs stored last.
 */
#include "models/board/board_1291_board.h"

#include "models/board/board_io_trigger.h"

namespace vantrel {

uint32_t Board1291Board::Caps(uint32_t) { return boardio::Caps(Usb(), kIoBoardCaps | forms_.caps); }

HRESULT Board1291Board::Trigger(uint16_t count) {
  return boardio::Trigger(Usb(), Io(), count, boardio::kFrameCounter, forms_.pulseFailureReported, false,
                          forms_.releases);
}

HRESULT Board1291Board::GetFpgaVersion(uint16_t* version) {
  return forms_.storedVersion ? BoardTimedBulkBoard::GetFpgaVersion(version) : BulkListBoard::GetFpgaVersion(version);
}

void Board1291Board::SwitchTrigger(uint8_t) {
  boardio::SwitchTriggerMode(Usb(), Io(), Camera(), boardio::kFrameCounter, forms_.reapplyInVideo);
}

void Board1291Board::NormalizeRoi(RECT* rect, uint64_t) {
  RoiRule rule = roi_;
  // With mask 0b100, index 2 takes the other alignment and index 1 keeps the rule's. The range
  // test comes first because shifting 32 bits by 32 or more is undefined.
  if (res_ < 32 && (forms_.otherAlignMask >> res_) & 1) rule.alignY = forms_.otherAlignY;
  NormalizeRoiRule(rect, rule, res_, width_, height_);
}

HRESULT Board1291Board::SetRealtime(bool on) { return Write(board1291::reg::kRealtime, on ? 1 : 0); }

}  // namespace vantrel
