// The board of the record-bus colour sensors that demosaics, balances and
// colours the image itself: it programs its sensor from record lists
// (request 0x22), switches the real-time mode and the sample width, crops
// and starts the sensor's window, keeps the logic version its open read
// and ends each frame in a trailer whose frame number stands 20 bytes and
// whose ticks stand 12 bytes before its end. No frame memory, cooler, fan
// or thermometer of its own.
#pragma once

#include <cstdint>
#include <memory>

#include "models/board/short_trailer_board.h"
#include "usb/cusb.h"

namespace vantrel {

// What the models on the board differ in: the chip in its identifier
// register, the trailer's size and its tick clock.
struct RecordIspBoardForm {
  uint16_t chipId = 0;
  uint16_t trailerBytes = 0;
  double tickMHz = 0;
};

// The board over `usb`, which is the generic camera's Sony CMOS transport;
// its sensor reaches the transport and the camera's steps as the
// short-trailer boards' sensors do.
std::unique_ptr<ShortTrailerBoard> NewRecordIspBoard(CUsb& usb, const RecordIspBoardForm& form);

}  // namespace vantrel
