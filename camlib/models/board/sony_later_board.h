// The later board of the 5440 x 3648 Sony sensor (boards/sony_later_board.h):
// its own registers one at a time (PlainChannelBoard) and bulk lists of
// board and sensor-page records,
// the chip check and the stored FPGA version at the open, the board's
// thermometer, the fan by its registers, the real-time switch, and the
// frame gate whose trigger arms the long-exposure program for exposures
// above 5 s and undoes it before the next short one.
#pragma once

#include <cstdint>
#include <memory>

#include "models/board/plain_channel_board.h"
#include "models/core/register_program.h"
#include "usb/cusb.h"

namespace vantrel {

class CSonyCmos;

class SonyLaterBoard : public PlainChannelBoard {
 public:
  // Rows as one bulk list of records (S_OK for a list without any).
  virtual HRESULT SendRows(const RegRow* rows, uint16_t count) = 0;
  HRESULT SendRows(const RowTable& rows) { return SendRows(rows.rows, rows.count); }
  template <size_t N>
  HRESULT SendRows(const RegRow (&rows)[N]) {
    return SendRows(rows, static_cast<uint16_t>(N));
  }
  template <size_t N>
  HRESULT SendRows(const RowList<N>& rows) {
    return SendRows(rows.data(), rows.size());
  }
  // The real-time setting last switched (the frame memory's slots follow
  // it), the camera's transport and its own steps inside a sequence.
  virtual bool Realtime() const = 0;
  virtual CSonyCmos& Cam() = 0;
  virtual CameraSide& Camera() = 0;

 protected:
  explicit SonyLaterBoard(CUsb& usb) : PlainChannelBoard(usb) {}
};

// The board over `usb`, which is the generic camera's Sony CMOS transport.
std::unique_ptr<SonyLaterBoard> NewSonyLaterBoard(CUsb& usb);

}  // namespace vantrel
