// What the cameras of the C2630 family share on their transport: frames on
// endpoint 1 without trailer, fourteen block reads in flight in the family's
// block plan, white balance and colour matrix in the board, the plain open,
// the defect table read at the start, and the board's bridge registers
// written from a program. Each camera derives from it with its own class.
#pragma once

#include <cstdint>

#include "models/c2630/c2630.h"
#include "models/common/plain_open.h"
#include "models/common/register_program.h"
#include "usb/impl_usb.h"

namespace vantrel {

namespace c2630usb {
inline constexpr uint8_t kFrameEndpoint = 1;
inline constexpr uint32_t kRequestSlots = 14;
inline constexpr uint8_t kBlockPlan = 1;

constexpr UsbModelConsts Consts() {
  UsbModelConsts c;
  c.trailerBytes = 0;
  c.ispStages = ispstage::kWb | ispstage::kMatrix;
  c.legacyStart = false;
  return c;
}

inline uint16_t High(uint32_t v) { return static_cast<uint16_t>((v >> 8) & 0xFF); }
inline uint16_t Low(uint32_t v) { return static_cast<uint16_t>(v & 0xFF); }
}  // namespace c2630usb

template <class Camera>
class C2630UsbCamera : public C2630, public PlUsb<Camera> {
 public:
  static constexpr UsbModelConsts kUsb = c2630usb::Consts();

  HRESULT OpenUSB() override { return PlainOpen(*this); }  // PlBase 1
  // A camera of the block plan reads its defect table at the start rather
  // than at the first open.
  bool DeferDefectInit() override { return blockPlan != 0; }  // PlBase 6

 protected:
  C2630UsbCamera(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : C2630(nullptr, c2630usb::kFrameEndpoint, model, cfg, path, c2630usb::kRequestSlots, c2630usb::kBlockPlan),
        PlUsb<Camera>(model, cfg) {}

  // A program of the board's bridge registers (request 0x51).
  HRESULT WriteBridge(const RegProgram& p) {
    return RunProgramWith(p, [this](ProgramTarget, uint16_t reg, uint16_t value) { return bWrite2630(reg, value); });
  }
};

}  // namespace vantrel
