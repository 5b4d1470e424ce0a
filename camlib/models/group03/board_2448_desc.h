// The description of a model on an I/O-line board of the colour 2448 x 2048
// Sony sensor (chip 0x304A): where the boards' window and bring-up differ.
// The fourth board's camera (Board2448Camera, board_2448.cpp) and the fifth
// board's (Board10030Camera, board_10030.cpp) are compiled once and run it.
// Description data only.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/common/catalogue_model.h"
#include "models/common/model_entry.h"

namespace vantrel {

namespace board2448 {
// The colour data of the sensor and its 2048 x 1536 kin.
inline constexpr modelrows::ColourData kColour = {
    {456, 256, 493}, {1.23785, -0.25444, 0.016588, -0.284764, 1.44, -0.155237, 0.109099, -0.611869, 1.50277}};
}  // namespace board2448

struct Board2448Desc {
  uint16_t binnedLeftBias;  // the binned crop's left: (x + bias) / 4
  uint16_t binnedTop;       // the binned crop's top: y + this
  uint16_t fullTop;         // the full readout's board top
  uint8_t setup0454;        // sensor 0x0454 of the bring-up
  bool generations;         // boards from version 100 on take a newer path
};

// The family cameras running `desc` (defined once, each with its camera).
ICam* NewBoard2448Camera(const Board2448Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                         const CamModel* model);
ICam* NewBoard10030Camera(const Board2448Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model);

// The catalogue factories of a model that is its description: on the fourth
// board, on the fifth.
template <const Board2448Desc& kDescription>
constexpr auto Board2448Factory = DescribedModel<NewBoard2448Camera, kDescription>;
template <const Board2448Desc& kDescription>
constexpr auto Board10030Factory = DescribedModel<NewBoard10030Camera, kDescription>;

}  // namespace vantrel
