// The names a group's model entries and catalogue rows are written with:
// the model-flag bits, the I/O-line boards' share of them, the mosaic codes,
// colour data, the entry itself and its place in the catalogue. A group
// takes them all with `using namespace entrynames;`. Description data only.
#pragma once

#include "models/core/catalogue_model.h"

namespace vantrel::entrynames {

namespace f = modelflag;
using modelrows::ColourData;
using modelrows::ExposureRange;
using modelrows::kBGGR;
using modelrows::kGBRG;
using modelrows::kGRBG;
using modelrows::kIoLineBoard;
using modelrows::kMono;
using modelrows::kNeutral;
using modelrows::kRGGB;
using modelrows::Model;
using modelrows::Placed;

}  // namespace vantrel::entrynames
