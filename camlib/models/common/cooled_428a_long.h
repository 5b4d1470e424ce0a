// The cooled 3200 x 2200 sensor of chip 0x428A on the 74.25 MHz I/O-line
// board with frame memory, a TEC, fan and window heater, whose exposure list
// carries the sensor's register set for triggered exposures over 5 s (the
// monochrome board; the colour one crops a row higher). The sensor that
// reads it (cooled_428a_long.cpp, on the generic camera) is compiled once.
// Description data only.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/boards/board7425.h"
#include "models/common/itcmos07040kma_desc.h"

namespace vantrel {

namespace cooled428along {

// ITCMOS07040KMA's board description at 74.25 MHz: 640 clocks a line (480
// binned; 1280 and 632 at 16 bits; 6580 and 3568 on USB 2.0, doubled), the
// shortest frame the window and 56 lines (1156 binned), readout the window
// and 60 lines (1200 binned), the sensor's crop at the board's (2, 20), the
// board's own from (1, 16).
inline constexpr IoBoard74Desc kMono = [] {
  IoBoard74Desc d = itcmos07040kma_desc::k07040;
  d.sensor.open.boardVersionAfter = true;
  d.clockMHz = board7425::kClockMHz;
  d.capsFromBoard = true;
  d.packetWordsHigh = true;
  d.pulseAsWrites = false;
  d.applyAsAsked = true;  // the bandwidth re-applies the precise rate only when asked
  d.lineFailureReported = true;
  return d;
}();

// The colour sensor's board: its crop a row higher (19 at full
// resolution, 17 binned), the board's processor set up at the start.
constexpr IoBoard74Desc Colour(IoBoard74Desc d) {
  d.fullCropTop = 19;
  d.binnedCropTop = 17;
  return d;
}

}  // namespace cooled428along

// The generic camera running `board` (defined once, with the sensor).
ICam* NewCooled428aLongCamera(const IoBoard74Desc& board, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                              const CamModel* model);

template <const IoBoard74Desc& kDescription>
inline constexpr auto Cooled428aLongFactory = DescribedModel<NewCooled428aLongCamera, kDescription>;

// The same camera on the later cooled board's series: the sensor holds the
// frame alone (no long-exposure set, no shutter or strobe-delay rows on the
// board; 16 lines of margin, the readout the window's rows and 60 in both
// modes), the capability word the series' (0x40 from FPGA version 1035),
// the start step's source the software one, a burst's pulse not looked at,
// the I/O-line boards' cooling with the TEC's drive read, no sequencer.
ICam* NewCooled428aSeriesCamera(const IoBoard74Desc& board, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                                const CamModel* model);

template <const IoBoard74Desc& kDescription>
inline constexpr auto Cooled428aSeriesFactory = DescribedModel<NewCooled428aSeriesCamera, kDescription>;

}  // namespace vantrel
