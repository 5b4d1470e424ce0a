// ATR3SWIR00330KMB: the cooled 640 x 512 short-wave-infrared camera on the
// board that runs its sensor itself (swir_board.h): its I/O unit at 42 MHz,
// the fan on or off, the limit of an eighth of the window's width per line
// (capped).
#pragma once

#include "models/common/swir_board.h"
#include "models/group04/model_names.h"

namespace vantrel::group04::atr3swir00330kmb {

inline constexpr SwirBoardDesc kBoard = [] {
  SwirBoardDesc d;
  d.ioMHz = 42.0;
  d.rate = swirboard::kRateEighthCapped;
  return d;
}();

inline constexpr Model kEntry =
    SwirCamera(Model(u"ATR3SWIR00330KMB", "atr3swir00330kmb").Usb3(0x155A, 0x155B, u"ATR3SWIR00330KMB(USB2.0)"))
        .Flags(kSwirBoard)
        .Resolutions(kRes640x512at724)
        .Fan(1)
        .Tec(true, 40)
        .TecTargetMin(-700)
        .ConversionGain(2)
        .Cds(50)
        .MaxGain(100)
        .Factory(SwirBoardFactory<kBoard>);

}  // namespace vantrel::group04::atr3swir00330kmb
