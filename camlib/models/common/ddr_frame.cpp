/*
 * Sends the board a frame's memory layout, then its packet layout, both worked out from the same
 * width, height and bit depth.
 */
#include "models/common/ddr_frame.h"

#include "models/boards/io_board.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_bulk_sensor.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel::ddrframe {

namespace reg = bulkreg;

HRESULT WriteDdrFrame(CSonyCmos& cam, uint16_t w, uint16_t h, bool high, bool realtime, uint16_t* slots, bool oneList) {
  const DdrLayout d = DdrLayoutOf(w, h, high);
  if (slots) *slots = d.slots;
  const uint32_t all = uint32_t{d.slots} * d.slotBytes;
  BulkList memory(kBoardTarget);
  // Real time zeroes only this register: `slots` and the total in `all` still carry the computed
  // count.
  memory.B(reg::kSlots, realtime ? 0 : d.slots).B(reg::kSlotBytesLow, d.slotBytes & 0xFFF8);
  memory.B(reg::kSlotBytesHigh, d.slotBytes >> 16);
  memory.B(reg::kMemoryBytesLow, all & 0xFFFF).B(reg::kMemoryBytesHigh, all >> 16);
  if (!oneList) SendBulk(cam, memory);
  BulkList separate(kBoardTarget);
  BulkList& packets = oneList ? memory : separate;
  // The word count is split by 64: 1000 words give 15 full packets and 40 words left.
  packets.B(reg::kPacketWords, d.words % 64).B(reg::kPacketBlocksLow, (d.words / 64) & 0xFFFF);
  packets.B(reg::kPacketBlocksHigh, (d.words / 64) >> 16);
  return SendBulk(cam, packets);
}

}  // namespace vantrel::ddrframe
