#include "sony_ccd.h"

#include "device.h"
#include "models/group05/atr3ccd06050_kma_kpa.h"

namespace vsim {
namespace {

namespace cc = vantrel::cooledccd;
namespace reg = cc::reg;
namespace a06050 = vantrel::group05::atr3ccd06050;

const vantrel::modelrows::Model* const kProducts[] = {&a06050::kEntryKma, &a06050::kEntryKpa};

// The row of `product`, when it is one of the board's.
bool Find(uint16_t product, vantrel::ModelSlot* row) {
  for (const vantrel::modelrows::Model* entry : kProducts) {
    for (const bool usb2 : {false, true}) {
      *row = entry->Row(usb2);
      if (row->pid[0] == product) return true;
    }
  }
  return false;
}

}  // namespace

void SonyCcdProfile(uint16_t product, VsimConfig* out) {
  vantrel::ModelSlot row{};
  if (!Find(product, &row)) return;
  out->sonyCcdFamily = 1;
  out->frameEndpoint = 1;
  out->chipRead = VSIM_CHIP_FPGA;
  out->chipRegister = cc::kBoardIdRegister;
  out->chipId = cc::kBoardId;
  out->width = cc::kWidth;
  out->height = cc::kFullHeight;
  out->mono = (row.model.flag & vantrel::modelflag::kMono) != 0;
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
