#include "models/board/large_format_board.h"

#include "host/clock.h"
#include "models/boards/cmos_boards.h"
#include "usb/venreq.h"

namespace vantrel {

namespace largeformat {

HRESULT ReadFpgaVersion(CUsb& usb) {
  HRESULT hr = usb.bLegacyInit(3);
  if (hr < 0) return hr;
  host::SleepMs(30);
  uint8_t reply[2] = {};
  for (int i = 0; i < 2; ++i) {
    if (i) host::SleepMs(1);
    if ((hr = usb.VenReq({kIn, 0x0C, 0, largeformatboard::kFpgaVersion}, reply, 2, nullptr, true)) < 0) return hr;
  }
  usb.fpgaVersion = static_cast<uint16_t>(reply[0] << 8 | reply[1]);
  return S_OK;
}

}  // namespace largeformat

LargeFormatBoard::LargeFormatBoard(CUsb& usb, CmosRequests& requests, uint16_t firstFraming, uint16_t earlierTail,
                                   bool readVersion)
    : CmosLogicBoard(usb, requests, boards::kCmosPortReset),
      firstFraming_(firstFraming),
      earlierTail_(earlierTail),
      readVersion_(readVersion) {}

HRESULT LargeFormatBoard::Open() {
  const HRESULT hr = CmosLogicBoard::Open();
  if (hr < 0) return hr;
  return readVersion_ ? largeformat::ReadFpgaVersion(Usb()) : S_OK;
}

bool LargeFormatBoard::ReadFrame(uint32_t, FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort,
                                 int* got) {
  UsbModelConsts c = CmosBoardConsts();
  c.trailerBytes = Versioned() ? largeformatboard::kFramingTail : earlierTail_;
  c.trailerParsed = false;
  *got = Camera()->ReadFrameWith(c, frame, width, height, abort);
  return true;
}

HRESULT LargeFormatBoard::GetFpgaVersion(uint16_t* version) {
  if (!Versioned()) return E_NOTIMPL;
  if (version) *version = Usb().fpgaVersion;
  return S_OK;
}

}  // namespace vantrel
