// The 2630 family's transport for the cameras that still have a class of
// their own: the C2630 board's block protocol (board/c2630_board.h) spoken
// by the camera object itself.
#pragma once

#include <cstdint>

#include "models/board/c2630_board.h"
#include "models/c2630/bridge_window_desc.h"
#include "models/cmos/cmos.h"

namespace vantrel {

class C2630 : public CCmos {
 public:
  // The frame format: two words (a model's width and height).
  HRESULT Set2630Format(uint16_t a, uint16_t b);
  // One of the board's bridge registers.
  HRESULT bWrite2630(uint16_t reg, uint16_t value);
  // 1 when the board's block stream has stopped.
  uint8_t bIsBulkStop();
  // The identifier polled as `w` tells: true when it showed; `last` the
  // identifier its time-out traces. Only a start-up's named wait traces its
  // mismatches and takes any identifier under the global flag 0x80000.
  bool WaitForChipId(const ChipIdWait& w, bool startUp, uint16_t* last);
  // The time-out's trace, naming `caller` (and the expected identifier when
  // the wait is named).
  static void TraceChipTimeout(const ChipIdWait& w, const char* caller, uint16_t last);

  HRESULT NormalizeRoi(RECT* rect) override;  // 25
  HRESULT SetRealtime(bool on) override;      // 50
  // Steps below 2 send nothing; step 4 waits until the block stream stopped.
  HRESULT bLegacyInit(uint8_t step) override;                                // 143
  bool OnGrabPacket(GrabPlan& plan, uint32_t slot, void* context) override;  // 148
  void bLegacyFini() override;                                               // 151

 protected:
  using CCmos::CCmos;
  // The board's block protocol on this transport.
  C2630Protocol Protocol();
};

}  // namespace vantrel
