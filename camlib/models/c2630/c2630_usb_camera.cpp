/*
 * Carries register programs to the bridge chip for the family's camera classes. Both window
 * writers build a row list on the stack and pass it through WriteBridge, which sends the rows by
 * bWrite2630. Neither hands a result back to its caller.
 */
#include "models/c2630/c2630_usb_camera.h"

#include "models/core/plain_open.h"

namespace vantrel {

C2630UsbCamera::C2630UsbCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, uint32_t requestSlots)
    : C2630(nullptr, c2630usb::kFrameEndpoint, model, cfg, path, requestSlots, c2630usb::kBlockPlan),
      PlUsb<C2630UsbCamera>(model, cfg) {}

HRESULT C2630UsbCamera::OpenUSB() { return PlainOpen(*this); }

bool C2630UsbCamera::DeferDefectInit() { return blockPlan != 0; }

// A null model counts as the slower link, so callers then pick their second entry.
bool C2630UsbCamera::FastLink() const { return Cam::model && (Cam::model->flag & c2630usb::kFastLink) != 0; }

// The lambda ignores the row's target, so the program's register writes go to the bridge whatever
// target it names.
HRESULT C2630UsbCamera::WriteBridge(const RegProgram& p) {
  return RunProgramWith(p, [this](ProgramTarget, uint16_t reg, uint16_t value) { return bWrite2630(reg, value); });
}

void C2630UsbCamera::WriteTiming2630(const Timing2630& t, bool masked) {
  namespace ch = chip2630;
  // Masks for the high byte: 0x0F leaves 12 bits of a value, 0x03 leaves 10, so a blank of 0x0512
  // goes out as 0x0112.
  const uint16_t four = masked ? 0x0F : 0xFF, two = masked ? 0x03 : 0xFF;
  // Thirteen two-byte values and the mode row make 27.
  const RowList<27> rows(Wide(ch::kLineLength, t.lineLength, 2, four), Wide(ch::kHBlank, t.hBlank, 2, two),
                         Wide(ch::kFrameLength, t.frameLength, 2, four), Wide(ch::kVBlank, t.vBlank, 2, two),
                         Wide(ch::kWordA, t.wordA, 2, four), RegRow{ch::kWindowMode, ch::kWindowModeValue},
                         Wide(ch::kWordB, t.wordB, 2, four), Wide(ch::kWordC, t.wordC, 2, four),
                         Wide(ch::kWordD, t.wordD, 2), Wide(ch::kWordE, t.wordE, 2), Wide(ch::kXStart, t.xStart, 2),
                         Wide(ch::kYStart, t.yStart, 2), Wide(ch::kWidth, t.width, 2), Wide(ch::kHeight, t.height, 2));
  WriteBridge(Program(ProgramTarget::kBoard, ProgramEnd::kQuiet, rows));
}

// Leaves the line and frame lengths untouched, unlike WriteTiming2630.
void C2630UsbCamera::WriteChipWindow(uint32_t x, uint32_t y, uint16_t w, uint16_t h) {
  namespace ch = chip2630;
  const RowList chip(RegRow{ch::kWindowMode, ch::kWindowModeValue}, Wide(ch::kXStart, x, 2), Wide(ch::kYStart, y, 2),
                     Wide(ch::kWidth, w, 2), Wide(ch::kHeight, h, 2));
  WriteBridge(Program(ProgramTarget::kBoard, ProgramEnd::kQuiet, chip));
}

}  // namespace vantrel
