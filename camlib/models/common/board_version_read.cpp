// The board's version word read at every query (board_version_read.h).
#include "models/common/board_version_read.h"

#include "usb/cusb.h"

namespace vantrel {

HRESULT ReadBoardVersion(CUsb& cam, uint16_t* version) {
  if (!version) return E_POINTER;
  return cam.bReadReg(kBoardVersionRegister, version);
}

}  // namespace vantrel
