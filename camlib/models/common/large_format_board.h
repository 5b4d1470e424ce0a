// The CMOS board of the large-format USB 3.0 cameras on the generic camera:
// opened without the legacy steps and reset at its port, frames on endpoint
// 1 with a still's second frame kept, the family's real-time switch. It is
// a board of its own because its FPGA's version, read at the open, decides
// whether the FPGA frames the picture, which changes what follows each
// frame (the framing FPGA's 52-byte tail, or the earlier FPGA's own) and
// whether the board answers its version at all.
#pragma once

#include <cstdint>

#include "models/board/cmos_board.h"
#include "models/boards/cmos_boards.h"
#include "models/cmos/cmos.h"
#include "models/cmos/large_format_camera.h"

namespace vantrel {

class LargeFormatBoard : public CmosLogicBoard {
 public:
  // `firstFraming` the first FPGA version that frames the picture (0: none
  // does), `earlierTail` the bytes an FPGA that does not sends after each
  // frame; the open reads the version where `readVersion` says so.
  LargeFormatBoard(CCmos& cmos, uint16_t firstFraming, uint16_t earlierTail, bool readVersion)
      : CmosLogicBoard(cmos, cmos, boards::kCmosPortReset),
        cmos_(cmos),
        firstFraming_(firstFraming),
        earlierTail_(earlierTail),
        readVersion_(readVersion) {}

  HRESULT Open() override {
    const HRESULT hr = CmosLogicBoard::Open();
    if (hr < 0) return hr;
    return readVersion_ ? largeformat::ReadFpgaVersion(cmos_) : S_OK;
  }
  bool ReadFrame(uint32_t, FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort, int* got) override {
    UsbModelConsts c = CmosBoardConsts();
    c.trailerBytes = Versioned() ? largeformat::kFramingTail : earlierTail_;
    c.trailerParsed = false;
    *got = Camera()->ReadFrameWith(c, frame, width, height, abort);
    return true;
  }
  HRESULT GetFpgaVersion(uint16_t* version) override {
    if (!Versioned()) return E_NOTIMPL;
    if (version) *version = cmos_.fpgaVersion;
    return S_OK;
  }

  // The FPGA frames the picture.
  bool Versioned() const { return firstFraming_ != 0 && largeformat::Framing(cmos_.fpgaVersion, firstFraming_); }

 protected:
  CCmos& cmos_;

 private:
  const uint16_t firstFraming_, earlierTail_;
  const bool readVersion_;
};

}  // namespace vantrel
