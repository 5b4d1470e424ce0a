// The cameras a decode times by their model's description, which holds what
// the sensor knows without a register (its clock, its clock factors): each
// model's products, its row and its USB 2.0 row, with the description; the
// description of the paced C2630 board's camera; and the product ids of
// the models a decode times alike.
#pragma once

#include <cstddef>
#include <cstdint>

#include "device.h"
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

// The description in `cameras` of the camera `d` simulates on the C2630
// board, where its frames are paced; nullptr on another board or unpaced.
template <typename Desc, size_t N>
const Desc* Paced2630Description(const Device& d, const DescribedCamera<Desc> (&cameras)[N]) {
  return d.config.unpaced || !d.config.board2630 ? nullptr : DescriptionOf(cameras, d.config.product);
}

// A model's product ids, its row's and its USB 2.0 row's (0 where it has
// none). Taken at compile time: the entry itself names the library's
// factory, which the simulator does not link.
struct ModelProducts {
  uint16_t ids[4];
};
constexpr ModelProducts ProductsOf(const vantrel::modelrows::Model& m) {
  return {{m.Row(false).pid[0], m.Row(false).pid[1], m.Row(true).pid[0], m.Row(true).pid[1]}};
}

// Whether `product` is one of `models`'.
template <size_t N>
bool AmongModels(const ModelProducts (&models)[N], uint16_t product) {
  for (const ModelProducts& m : models)
    for (uint16_t id : m.ids)
      if (product && id == product) return true;
  return false;
}

}  // namespace vsim
