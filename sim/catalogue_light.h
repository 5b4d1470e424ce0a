// What the catalogue says of a model that lights its picture: its default
// exposure and gain, its default white balance and the order of its colour
// mosaic (catalogue_light.cpp, read from the model groups' entries).
#pragma once

#include <cstddef>
#include <cstdint>

namespace vsim {

struct CatalogueLight {
  uint16_t pid[3];
  uint32_t wbGain[3];  // red, green, blue in 1/256
  uint8_t mosaic;      // the Bayer order's code (0 GBRG, 1 RGGB, 2 BGGR, 3 GRBG, 4 mono)
  bool isp;            // the board balances its own colour
  bool mono;
  uint32_t expoDefUs;
  uint16_t gainDefPercent;
  bool sums;          // the board appends its statistics' sums to each frame
  uint8_t sumsDepth;  // the depth in bits its sums count in (the model's native one)
};

// The row of the catalogue with this product identifier, or none.
const CatalogueLight* FindCatalogueLight(uint16_t product);

}  // namespace vsim

namespace vsim::lights {

// One model group's rows (catalogue_group.inc).
struct GroupRows {
  const CatalogueLight* rows;
  size_t count;
};

}  // namespace vsim::lights

// The model groups whose rows catalogue_light.cpp searches.
#define VSIM_LIGHT_GROUPS \
  VSIM_LIGHT_GROUP(01)    \
  VSIM_LIGHT_GROUP(02)    \
  VSIM_LIGHT_GROUP(03)    \
  VSIM_LIGHT_GROUP(04)    \
  VSIM_LIGHT_GROUP(05)    \
  VSIM_LIGHT_GROUP(06)    \
  VSIM_LIGHT_GROUP(07)    \
  VSIM_LIGHT_GROUP(08)    \
  VSIM_LIGHT_GROUP(09)    \
  VSIM_LIGHT_GROUP(10)    \
  VSIM_LIGHT_GROUP(11)    \
  VSIM_LIGHT_GROUP(12)    \
  VSIM_LIGHT_GROUP(13)    \
  VSIM_LIGHT_GROUP(14)    \
  VSIM_LIGHT_GROUP(15)    \
  VSIM_LIGHT_GROUP(16)    \
  VSIM_LIGHT_GROUP(17)    \
  VSIM_LIGHT_GROUP(18)    \
  VSIM_LIGHT_GROUP(19)    \
  VSIM_LIGHT_GROUP(20)    \
  VSIM_LIGHT_GROUP(21)
