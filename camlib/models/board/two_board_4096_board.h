// The USB 2.0 CMOS board of the 4096 x 3288 sensor's two-board cameras,
// opened with the legacy steps and its interface selected, without a
// real-time switch. It is a board of its own because it comes in two
// variants, told apart at the open (the variant request's answer, kept in
// the transport's word for the sensor to read), and only the variant reads
// a still twice.
#pragma once

#include "models/board/cmos_board.h"

namespace vantrel {

// The open asks the board its variant and keeps the answer for the sensor;
// only the variant reads a still twice.
class TwoBoard4096Board : public CmosLogicBoard {
 public:
  // `usb` and `requests` are the same transport.
  TwoBoard4096Board(CUsb& usb, CmosRequests& requests);

  HRESULT Open() override;
  bool StillSecondFrame() const override { return transport_.usbWord != 0; }

 private:
  const CUsb& transport_;
};

}  // namespace vantrel
