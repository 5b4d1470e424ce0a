// The description of a model of the cooled colour 5280 x 3956 Sony sensor
// (chip 0x1258 on the first board generation, 0x269A on the later one):
// read in full, in a 3952 x 3952 crop, or binned by 2, 3 or 9, its 8-bit
// registers behind the board's bridge. The first board takes one request a
// register; the later one lists of records, keeps its frame memory's slots
// itself, has I/O lines, a heater and a still resolution of its own. A
// single-frame trigger longer than 5 s switches the sensor to its long
// readout. The generic USB camera holding the long-readout board and the
// line's sensor (cooled_5280.cpp, compiled once) runs it.
// Description data only.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/core/model_entry.h"

namespace vantrel {

struct CamModel;
struct ICam;

struct Cooled5280Desc {
  bool later = false;    // the later board generation
  bool ioLines = false;  // the later board on the 50 MHz I/O-line unit
  // The first board without a cooler: a fan run at its level (0x0C00), the
  // family's board thermometer, the start step's single short frame in
  // trigger mode, every row of the readout lists known and an exposure of
  // at least one line.
  bool fanBoard = false;
  // The slow first board (ATR3CMOS20890KPB's, 5 full frames a second): its
  // own line lengths, every row of the readout lists known, a trigger that
  // stops the stream before each count and re-arms after a long frame on
  // its next gate operation, and the long-exposure boards' thermometer.
  bool slowBoard = false;
  // The later board on the I/O-line unit timed by four speed levels
  // (ATR3CMOS20890KPB's fourth revision): lines of its own speed table, the
  // window's frame without a precise rate, no bandwidth or sequencer, every
  // row of the readout lists known, software triggers only, a TEC whose
  // failing set-up write is its switch's result, and a trigger switch-off
  // that a failed list ends.
  bool speedLevels = false;
};

// The camera running `desc` (defined once, with its sensors).
ICam* NewCooled5280Camera(const Cooled5280Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model);

// The catalogue factory of a model that is its description.
template <const Cooled5280Desc& kDescription>
inline constexpr auto Cooled5280Factory = DescribedModel<NewCooled5280Camera, kDescription>;

}  // namespace vantrel
