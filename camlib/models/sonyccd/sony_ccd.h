// The Sony CCD family: the transport of the Sony CCD cameras, whose boards
// (board/sony_ccd_board.h) keep the cooler, the fan, the temperatures and
// the chip polls of their 32-bit registers.
#pragma once

#include <cstdint>

#include "models/board/sony_ccd_board.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel {

class CSonyCcd : public CSony {
 public:
  // The region even (whole without the hardware region).
  HRESULT NormalizeRoi(RECT* rect) override;  // 25

 protected:
  using CSony::CSony;
};

}  // namespace vantrel
