// The names a model entry of group 3 is written with: the model-flag bits,
// the board's share of them, the mosaic codes and the entry itself.
// Description data only.
#pragma once

#include "models/common/catalogue_model.h"

namespace vantrel::group03 {

namespace f = modelflag;
using modelrows::ColourData;
using modelrows::kGBRG;
using modelrows::kIoLineBoard;
using modelrows::kMono;
using modelrows::kRGGB;
using modelrows::Model;

}  // namespace vantrel::group03
