#include "models/board/af_board_1291_board.h"

#include "base/hresult.h"

namespace vantrel {

const UsbModelConsts& AfBoardConsts() {
  static constexpr UsbModelConsts kConsts = [] {
    UsbModelConsts c = SonyBulkConsts(board1291::kOpen.id, afboard::kTickMHz);
    c.shortFocusTrailer = true;
    return c;
  }();
  return kConsts;
}

uint32_t AfBoard1291Board::Caps(uint32_t) { return BoardCapsOf(Usb(), caps_); }

HRESULT AfBoard1291Board::GetFpgaVersion(uint16_t* version) {
  if (!fpgaVersion_) return BulkListBoard::GetFpgaVersion(version);
  if (!version) return E_POINTER;
  return Usb().bReadReg(fpgaVersion_, version);
}

}  // namespace vantrel
