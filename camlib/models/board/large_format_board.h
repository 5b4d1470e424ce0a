// The CMOS board of the large-format USB 3.0 cameras on the generic camera:
// opened without the legacy steps and reset at its port, frames on endpoint
// 1 with a still's second frame kept, the family's real-time switch. It is
// a board of its own because its FPGA's version, read at the open, decides
// whether the FPGA frames the picture, which changes what follows each
// frame (the framing FPGA's tail, or the earlier FPGA's own) and whether
// the board answers its version at all.
#pragma once

#include <cstdint>

#include "models/board/cmos_board.h"
#include "models/boards/large_format_board.h"

namespace vantrel {

namespace largeformat {

inline bool Framing(uint16_t version, uint16_t first) {
  return version >= first && version <= largeformatboard::kLastFramingVersion;
}

// The board's engine stepped to 3, 30 ms, then the FPGA's version word read
// twice (request 0x0C, 2 bytes, high byte first), the second kept in the
// transport; the first failed request is returned.
HRESULT ReadFpgaVersion(CUsb& usb);

}  // namespace largeformat

// The FPGA version the open reads decides whether the FPGA frames the
// picture, what follows each frame and whether the version is answered.
class LargeFormatBoard : public CmosLogicBoard {
 public:
  // `usb` and `requests` are the same transport. `firstFraming` the first
  // FPGA version that frames the picture (0: none does), `earlierTail` the
  // bytes an FPGA that does not sends after each frame; the open reads the
  // version where `readVersion` says so.
  LargeFormatBoard(CUsb& usb, CmosRequests& requests, uint16_t firstFraming, uint16_t earlierTail, bool readVersion);

  HRESULT Open() override;
  bool ReadFrame(uint32_t, FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort, int* got) override;
  HRESULT GetFpgaVersion(uint16_t* version) override;

  // The FPGA frames the picture.
  bool Versioned() { return firstFraming_ != 0 && largeformat::Framing(Usb().fpgaVersion, firstFraming_); }

 private:
  const uint16_t firstFraming_, earlierTail_;
  const bool readVersion_;
};

}  // namespace vantrel
