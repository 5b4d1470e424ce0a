/*
 * Any non-zero mode writes count 0, mode 0 writes 0xFFFF, and 30 ms follow the reset.
 */
#include "models/board/cooled_bulk_list_board.h"

#include "host/clock.h"

namespace vantrel {

void CooledBulkListBoard::SwitchTrigger(uint8_t mode) {
  Trigger(mode ? 0 : 0xFFFF);
  host::SleepMs(20);
  Usb().bFifoReset();
  host::SleepMs(30);
}

}  // namespace vantrel
