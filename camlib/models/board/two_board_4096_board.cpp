#include "models/board/two_board_4096_board.h"

#include "models/boards/cmos_boards.h"
#include "usb/venreq.h"

namespace vantrel {
namespace {

// The request whose one byte is not 0 on the variant board.
constexpr uint8_t kVariantRequest = 0x2E;

}  // namespace

TwoBoard4096Board::TwoBoard4096Board(CUsb& usb, CmosRequests& requests)
    : CmosLogicBoard(usb, requests, boards::kCmosUsb2Legacy), transport_(usb) {}

// A failed variant request counts as the other board.
HRESULT TwoBoard4096Board::Open() {
  const HRESULT hr = CmosLogicBoard::Open();
  if (hr < 0) return hr;
  uint8_t variant = 0;
  const bool answered = Usb().VenReq({kIn, kVariantRequest, 0, 0}, &variant, 1, nullptr, true) >= 0;
  Usb().usbWord = answered && variant ? 1 : 0;
  return S_OK;
}

}  // namespace vantrel
