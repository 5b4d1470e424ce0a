// The first-generation Sony board whose word list announces raw stills with
// two zero words on some logic versions; everything else is that board's.
#pragma once

#include <cstdint>
#include <memory>

#include "models/board/sony_first_board.h"

namespace vantrel {

// The logic versions that announce raw stills (inclusive).
struct RawStillVersions {
  uint16_t from = 0, to = 0;
};

std::unique_ptr<SonyFirstBoard> NewRawStillBoard(CUsb& usb, const SonyBoardSensor& desc, const SonyFirstBoardForm& form,
                                                 RawStillVersions raw);

}  // namespace vantrel
