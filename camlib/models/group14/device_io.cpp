/*
 * Opens a camera with the chip check of its DeviceIo row, then reads each frame by that row's
 * form; the open comes first, as the tagged and register-footer reads use the board and FPGA
 * versions it reads.
 */
#include "models/group14/device_io.h"

#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "models/sonycmos/tagged_frame.h"

namespace vantrel::group14 {

HRESULT OpenDevice(CUsb& cam, const DeviceIo& io) { return OpenWithChipCheck(cam, io.open); }

int ReadFrame(CSonyCmos& cam, PlBase& pl, const DeviceIo& io, const std::atomic<bool>* longExposure, FrontBuffer* frame,
              uint32_t width, uint32_t height, Event* abort) {
  switch (io.form) {
    case FrameForm::kTagged:
      return ReadTaggedFrame(cam, pl.expoMax, cam.boardVersion >= 1, frame, width, height, abort);
    case FrameForm::kFooterInFrame:
    case FrameForm::kFooterInRegister: {
      FooterRead read;
      read.resolution = pl.resolution;
      read.highBitDepth = pl.IsHighBitDepth();
      read.armedNow = longExposure;
      read.expoMax = pl.expoMax;
      // With trailerFromVersion 0x300, version 0x2FF gives the row's 20 extra bytes and 0x300
      // gives 68; 0 keeps extraBytes whatever the version.
      read.tail = io.trailerFromVersion && cam.fpgaVersion >= io.trailerFromVersion ? 68 : io.extraBytes;
      read.tickMHz = io.tickMHz;
      const FooterForm& form = io.form == FrameForm::kFooterInFrame ? kFooterInFrame : kFooterInRegister;
      return ReadFooterFrame(cam, form, read, frame, width, height, abort);
    }
    // UsbConstsOf tells these two apart by io.form.
    case FrameForm::kPlain:
    case FrameForm::kTrailer:
      break;
  }
  return UsbReadFrame(pl, cam, UsbConstsOf(io), frame, width, height, abort);
}

}  // namespace vantrel::group14
