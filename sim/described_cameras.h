// The cameras a decode times by their model's description, which holds what
// the sensor knows without a register (its clock, its clock factors): each
// model's products, its row and its USB 2.0 row, with the description.
#pragma once

#include <cstddef>
#include <cstdint>

#include "models/core/catalogue_model.h"

namespace vsim {

template <typename Desc>
struct DescribedCamera {
  uint16_t products[2];  // 0 for a row the model has not
  const Desc* desc;
};

template <typename Desc>
constexpr DescribedCamera<Desc> DescribedBy(const vantrel::modelrows::Model& entry, const Desc& desc) {
  return {{entry.Row(false).pid[0], entry.Row(true).pid[0]}, &desc};
}

// The description of `product`'s camera in `cameras`; nullptr for another's.
template <typename Desc, size_t N>
const Desc* DescriptionOf(const DescribedCamera<Desc> (&cameras)[N], uint16_t product) {
  for (const DescribedCamera<Desc>& c : cameras)
    if (product && (c.products[0] == product || c.products[1] == product)) return c.desc;
  return nullptr;
}

}  // namespace vsim
