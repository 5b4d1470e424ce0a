// The description of a model on the 6224 x 4168 sensor's board of the older
// register map (the family camera in af_6224_board.cpp, compiled once): what
// the monochrome and the colour camera on it write otherwise. Data only.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/common/model_entry.h"

namespace vantrel {

struct Af6224Desc {
  bool singleWrites;       // readout programs and window one register at a time, not as pair lists
  bool boardIsp;           // the board's processor set up at every start, the host LUT offered
  bool streamDespiteGate;  // the start switches the stream on whatever the gate said
};

// The family camera running `desc` (defined once, with the camera).
ICam* NewAf6224Camera(const Af6224Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                      const CamModel* model);

// The catalogue factory of a model that is its description.
template <const Af6224Desc& kDescription>
constexpr auto Af6224Factory = DescribedModel<NewAf6224Camera, kDescription>;

}  // namespace vantrel
