// What the cameras of the C2630 family share on their transport: frames on
// endpoint 1 without trailer, fourteen block reads in flight in the family's
// block plan, white balance and colour matrix in the board, the plain open,
// the defect table read at the start, and the board's bridge registers
// written from a program. Compiled once (c2630.cpp); each camera that
// keeps a class of its own (the windowed cameras) derives from it. The
// chip's timing record and window group are written by the generic
// camera's C2630 sensors too (c2630usb::WriteTiming, WriteChipWindow).
#pragma once

#include <cstdint>

#include "base/model_flags.h"
#include "models/c2630/c2630.h"
#include "models/c2630/chip2630_desc.h"
#include "models/core/register_program.h"
#include "usb/pl_usb.h"

namespace vantrel {

namespace c2630usb {
inline constexpr uint8_t kFrameEndpoint = boards::kC2630.cmos.frameEndpoint;
inline constexpr uint32_t kRequestSlots = boards::kC2630.requestSlots;
inline constexpr uint8_t kBlockPlan = 1;

constexpr UsbModelConsts Consts() { return C2630BoardConsts(); }

// The links that take a model's fast values (USB 3 and its later forms).
inline constexpr uint64_t kFastLink = boards::kC2630.fastLink;

inline uint16_t High(uint32_t v) { return static_cast<uint16_t>((v >> 8) & 0xFF); }
inline uint16_t Low(uint32_t v) { return static_cast<uint16_t>(v & 0xFF); }

// The chip's timing record as 27 pairs on `bridge`; `masked`: the high bytes
// of the lengths and the first words cut to the bits the chip holds. A
// failed write ends the list.
void WriteTiming(C2630Protocol& bridge, const Timing2630& t, bool masked);
// The chip's window group alone on `bridge`: its mode, then the corner and
// size (9 pairs). A failed write ends the list.
void WriteChipWindow(C2630Protocol& bridge, uint32_t x, uint32_t y, uint16_t w, uint16_t h);
}  // namespace c2630usb

class C2630UsbCamera : public C2630, public PlUsb<C2630UsbCamera> {
 public:
  static constexpr UsbModelConsts kUsb = c2630usb::Consts();

  HRESULT OpenUSB() override;  // PlBase 1
  // A camera of the block plan reads its defect table at the start rather
  // than at the first open.
  bool DeferDefectInit() override;  // PlBase 6

 protected:
  C2630UsbCamera(const CamModel* model, Implcfg* cfg, const char16_t* path,
                 uint32_t requestSlots = c2630usb::kRequestSlots);

  bool FastLink() const;

  // A program of the board's bridge registers (request 0x51).
  HRESULT WriteBridge(const RegProgram& p);

  // The chip's timing record as 27 pairs; `masked`: the high bytes of the
  // lengths and the first words cut to the bits the chip holds. A failed
  // write ends the list.
  void WriteTiming2630(const Timing2630& t, bool masked);

  // The chip's window group alone: its mode, then the corner and size (9
  // pairs). A failed write ends the list.
  void WriteChipWindow(uint32_t x, uint32_t y, uint16_t w, uint16_t h);
};

}  // namespace vantrel
