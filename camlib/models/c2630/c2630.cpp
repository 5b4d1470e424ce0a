// The family's shared bodies, compiled once: the 2630 chip's timing record
// and window group on the board's protocol.
#include "models/c2630/c2630_usb_camera.h"

#include "models/core/register_program.h"

namespace vantrel {

void c2630usb::WriteTiming(C2630Protocol& bridge, const Timing2630& t, bool masked) {
  namespace ch = chip2630;
  // Unmasked, 0xFF lets all eight bits of a byte through; masked, the line, frame and A to C words
  // keep four bits and the blanking words two. Words D and E and the window get no mask in either
  // case.
  const uint16_t four = masked ? 0x0F : 0xFF, two = masked ? 0x03 : 0xFF;
  // The capacity must match the list: 13 two-row quantities and the single mode row make 27.
  const RowList<27> rows(Wide(ch::kLineLength, t.lineLength, 2, four), Wide(ch::kHBlank, t.hBlank, 2, two),
                         Wide(ch::kFrameLength, t.frameLength, 2, four), Wide(ch::kVBlank, t.vBlank, 2, two),
                         Wide(ch::kWordA, t.wordA, 2, four), RegRow{ch::kWindowMode, ch::kWindowModeValue},
                         Wide(ch::kWordB, t.wordB, 2, four), Wide(ch::kWordC, t.wordC, 2, four),
                         Wide(ch::kWordD, t.wordD, 2), Wide(ch::kWordE, t.wordE, 2), Wide(ch::kXStart, t.xStart, 2),
                         Wide(ch::kYStart, t.yStart, 2), Wide(ch::kWidth, t.width, 2), Wide(ch::kHeight, t.height, 2));
  bridge.WriteBridge(Program(ProgramTarget::kBoard, ProgramEnd::kQuiet, rows));
}

// Sends the window group alone, so the line, frame and blanking values stay as last written. As
// with the full record, the write's result is dropped.
void c2630usb::WriteChipWindow(C2630Protocol& bridge, uint32_t x, uint32_t y, uint16_t w, uint16_t h) {
  namespace ch = chip2630;
  const RowList chip(RegRow{ch::kWindowMode, ch::kWindowModeValue}, Wide(ch::kXStart, x, 2), Wide(ch::kYStart, y, 2),
                     Wide(ch::kWidth, w, 2), Wide(ch::kHeight, h, 2));
  bridge.WriteBridge(Program(ProgramTarget::kBoard, ProgramEnd::kQuiet, chip));
}

}  // namespace vantrel
