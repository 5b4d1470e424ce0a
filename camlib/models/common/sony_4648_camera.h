// The camera of the 4648 x 3506 Sony sensor on the uncooled USB 3 board
// that answers chip 0x1200 (U3CMOS16270KMA, U3CMOS16300KPA): the sensor
// behind the board's bridge, the board timing its lines (0x8000) and frames
// (0x4000/0x5000) on a 59.66 MHz line clock over fixed frame bases, its
// whole frame binned by the resolution's bin mode and readout format. The
// cameras differ only in whether they answer the board's version query.
#pragma once

#include <memory>

#include "base/implcfg.h"

namespace vantrel {
struct CamModel;
struct ICam;
}  // namespace vantrel

namespace vantrel::sony4648 {

// The camera; `readsVersion`: the version query reads board register
// 0xFEFF (else E_NOTIMPL).
ICam* NewSony4648Camera(bool readsVersion, const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

}  // namespace vantrel::sony4648
