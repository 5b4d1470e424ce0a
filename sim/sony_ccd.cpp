#include "sony_ccd.h"

#include "board_cooling.h"
#include "device.h"
#include "models/group05/atr3ccd06050_kma_kpa.h"

namespace vsim {
namespace {

namespace cc = vantrel::cooledccd;
namespace reg = cc::reg;
namespace a06050 = vantrel::group05::atr3ccd06050;

// The board's products, taken from the entries at compile time (so that no
// factory of the library is referred to): identifier and whether the sensor
// is monochrome.
struct SonyCcdProduct {
  uint16_t product;
  bool mono;
};
template <const vantrel::modelrows::Model& kEntry, bool kUsb2>
constexpr SonyCcdProduct ProductOf() {
  constexpr vantrel::ModelSlot kRow = kEntry.Row(kUsb2);
  return {kRow.pid[0], (kRow.model.flag & vantrel::modelflag::kMono) != 0};
}
constexpr SonyCcdProduct kProducts[] = {ProductOf<a06050::kEntryKma, false>(), ProductOf<a06050::kEntryKma, true>(),
                                        ProductOf<a06050::kEntryKpa, false>(), ProductOf<a06050::kEntryKpa, true>()};

const SonyCcdProduct* Find(uint16_t product) {
  for (const SonyCcdProduct& p : kProducts)
    if (p.product == product) return &p;
  return nullptr;
}

}  // namespace

void SonyCcdProfile(uint16_t product, VsimConfig* out) {
  const SonyCcdProduct* p = Find(product);
  if (!p) return;
  ApplyCooling(Cooling::kFirstBoard, *out);
  out->sonyCcdFamily = 1;
  out->frameEndpoint = 1;
  out->chipRead = VSIM_CHIP_FPGA;
  out->chipRegister = cc::kBoardIdRegister;
  out->chipId = cc::kBoardId;
  out->width = cc::kWidth;
  out->height = cc::kFullHeight;
  out->mono = p->mono;
  out->bitDepth = 14;
  // 16-bit samples while the board is told so, frames of the size written.
  out->bitDepthRegister = reg::kHighBitDepth;
  out->bytesPerPixel = 1;
  out->cropWidthRegister = reg::kWidth;
  out->cropHeightRegister = reg::kHeight;
  out->cropWidthUnit = 1;
  out->trailerBytes = 4;
}

bool SonyCcdRead(const Device& d, uint16_t r, uint32_t* value) {
  if (!d.config.sonyCcdFamily) return false;
  if (r == cc::kBoardIdRegister) {
    *value = d.config.chipId;
    return true;
  }
  // The sensor answers its identifier once its low half was written there.
  if (r == cc::kSensorId) {
    const uint32_t selected = d.fpga[r] & 0xFFFF;
    *value = selected == (cc::kSensorChip & 0xFFFF) ? cc::kSensorChip : selected;
    return true;
  }
  return false;
}

}  // namespace vsim
