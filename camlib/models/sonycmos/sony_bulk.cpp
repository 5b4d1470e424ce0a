/*
 * Builds register lists for Sony-sensor cameras and computes the values that go into them. The Add
 * functions only append records to the caller's BulkList and return it for chaining; nothing
 * reaches the camera until that list is sent. The functions ending in Of are plain arithmetic
 * whose results the caller turns into records. Nothing is kept here between calls: the form a list
 * is sent in comes from the camera's listsAsPairs.
 */
#include "models/sonycmos/sony_bulk.h"

#include "base/trace.h"
#include "models/core/packet_layout.h"
#include "models/sonycmos/cooled_bulk_board.h"

namespace vantrel {

HRESULT SendBulk(CSonyCmos& cam, const BulkRecord* records, size_t count) {
  return SendBulkRecords(cam, cam.listsAsPairs, records, count);
}

uint16_t SendDdrFrame(CSonyCmos& cam, uint32_t width, uint32_t height, bool highBitDepth, bool realtime,
                      uint32_t extraWords, bool highByteNumbers) {
  return SendDdrFrame(cam, cam.listsAsPairs, width, height, highBitDepth, realtime, extraWords, highByteNumbers);
}

// `slots` receives the layout's count even in real time, when the slot register itself is given 0.
DdrLayout SendDdrMemory(CSonyCmos& cam, uint32_t width, uint32_t height, bool highBitDepth, bool realtime,
                        uint16_t* slots, bool highByteNumbers) {
  const DdrLayout d = DdrLayoutOf(width, height, highBitDepth);
  *slots = d.slots;
  const uint32_t all = uint32_t{d.slots} * d.slotBytes;
  BulkList list(0, highByteNumbers);
  // The slot size goes out in multiples of 8: 0x12345F is sent as 0x3458 and 0x12. The memory
  // total comes from the unmasked size.
  list.B(bulkreg::kSlots, realtime ? 0 : d.slots)
      .B(bulkreg::kSlotBytesLow, d.slotBytes & 0xFFF8)
      .B(bulkreg::kSlotBytesHigh, d.slotBytes >> 16);
  list.B(bulkreg::kMemoryBytesLow, all & 0xFFFF).B(bulkreg::kMemoryBytesHigh, all >> 16);
  SendBulk(cam, list);
  return d;
}

HRESULT SendDdrFrameRowPackets(CSonyCmos& cam, uint32_t width, uint32_t height, bool highBitDepth, bool realtime,
                               uint16_t* slots, bool highByteNumbers) {
  SendDdrMemory(cam, width, height, highBitDepth, realtime, slots, highByteNumbers);
  const PacketLayout p = LayoutOf(PacketRule::kRowPackets, width, height, highBitDepth ? 2 : 1);
  cam.bWriteReg(bulkreg::kPacketWords, p.tail);
  return cam.bWriteReg(bulkreg::kPacketBlocksLow, static_cast<uint16_t>(p.packets));
}

DdrLayout SendDdrMemoryPairs(CUsb& usb, uint32_t width, uint32_t height, bool highBitDepth, bool realtime,
                             uint16_t* slots) {
  const DdrLayout d = DdrLayoutOf(width, height, highBitDepth);
  *slots = d.slots;
  const uint32_t all = uint32_t{d.slots} * d.slotBytes;
  const uint16_t pairs[] = {bulkreg::kSlots,           static_cast<uint16_t>(realtime ? 0 : d.slots),
                            bulkreg::kSlotBytesLow,    static_cast<uint16_t>(d.slotBytes & 0xFFF8),
                            bulkreg::kSlotBytesHigh,   static_cast<uint16_t>(d.slotBytes >> 16),
                            bulkreg::kMemoryBytesLow,  static_cast<uint16_t>(all & 0xFFFF),
                            bulkreg::kMemoryBytesHigh, static_cast<uint16_t>(all >> 16)};
  // The length is in bytes: five pairs of 16-bit words make 20.
  usb.bWriteRegBulk(sizeof pairs, pairs);
  return d;
}

HRESULT WriteStatusLight(CUsb& cam, uint16_t state) {
  if (state == 2) return E_NOTIMPL;
  return cam.bWriteReg(cooledreg::kLight, state == 1 ? 1 : 0);
}

uint16_t ReadBoardGps(CUsb& usb) {
  uint16_t g = 0;
  // A failed read and the absent word both become 0, so callers have one value to test.
  if (usb.bReadReg(cooledreg::kGps, &g) < 0 || g == cooledreg::kGpsAbsent) g = 0;
  LOG_DEBUG("%s: gps = %hu", "InitSensor", g);
  return g;
}

uint32_t BulkExposureLines(uint32_t micros, double ticksPerMicro, uint32_t line, uint32_t least) {
  // For example, 1000 us at 74.25 ticks and a line of 1100 gives 67.5 + 0.5, so 68 lines. A zero
  // line length divides by 1.
  const double lines = micros * ticksPerMicro / (line ? line : 1) + 0.5;
  // Converting a double beyond 32 bits is undefined, hence the test before the cast.
  const uint32_t n = lines >= 4294967296.0 ? 0 : static_cast<uint32_t>(lines);
  return n < least ? least : n;
}

BulkList& AddCgWindow(BulkList& list, uint32_t column, uint32_t width, uint32_t row, uint32_t height, uint16_t w,
                      uint16_t h, uint32_t cropX, uint32_t cropY) {
  using namespace sonyreg;  // NOLINT: the window registers
  list.S(kWindowColumn, column & 0xFF).S(kWindowColumn + 1, (column >> 8) & 0x1F);
  list.S(kWindowWidth, width & 0xFF).S(kWindowWidth + 1, (width >> 8) & 0x1F);
  list.S(kWindowRow, row & 0xFF).S(kWindowRow + 1, (row >> 8) & 0x1F);
  list.S(kWindowHeight, height & 0xFF).S(kWindowHeight + 1, (height >> 8) & 0x1F);
  // The crop width is counted in fours, the height in single rows: 1920 x 1080 is sent as 480 and
  // 1080.
  list.B(bulkreg::kCropWidth, w / 4).B(bulkreg::kCropHeight, h);
  // The crop's top goes by its single-write number in either numbering.
  return list.B(bulkreg::kCropLeft, cropX).AsNumbered(bulkreg::kCropTop, cropY);
}

BulkList& AddCgShutter(BulkList& list, uint32_t shutter, uint32_t frameLines) {
  list.B(bulkreg::kFrameLengthHigh, frameLines >> 16).B(bulkreg::kFrameLengthLow, frameLines & 0xFFFF);
  using namespace sonyreg;  // NOLINT: the held shutter
  // The hold keeps the sensor from using a half-written shutter. The value must fit 16 bits, since
  // the third byte is fixed at 0.
  return list.S(kHold, 1).S(kShutter, shutter & 0xFF).S(kShutter + 1, shutter >> 8).S(kShutter + 2, 0).S(kHold, 0);
}

CgShutter CgShutterOf(uint32_t lines, uint32_t frameLines, uint32_t longShutter, uint32_t margin) {
  // `frameLines` must be at least `margin`, as the subtraction is unsigned. With a frame of 2250
  // and margin 8, 1000 lines give shutter 1250.
  if (lines < frameLines - margin) return {static_cast<uint16_t>(frameLines - lines), frameLines};
  // In that frame 3000 lines stretch it to 3008. The limit is tested before adding, so the sum
  // can't wrap.
  return {longShutter, lines > 0xFFFFFFFFu - margin ? 0xFFFFFFFFu : lines + margin};
}

BulkList& AddHeldGain(BulkList& list, uint32_t c, uint16_t reg) {
  using sonyreg::kHold;
  return list.S(kHold, 1).S(reg, c & 0xFF).S(reg + 1, (c >> 8) & 0x07).S(kHold, 0);
}

CgBlack CgBlackOf(uint16_t level, bool hdr, uint16_t hdrLevel, bool highBitDepth) {
  if (hdr) return {0, hdrLevel, 0};
  // Levels are scaled to ten bits split over two registers: 12800 here and 50 at 8 bits both give
  // 200.
  if (highBitDepth) return {0, static_cast<uint16_t>((level >> 6) & 0xFF), static_cast<uint16_t>(level >> 14)};
  const uint16_t t = static_cast<uint16_t>(level << 2);
  return {0, static_cast<uint16_t>(t & 0xFF), static_cast<uint16_t>((t >> 8) & 0x03)};
}

CgBlack BoardBlackOf(uint16_t v, bool hdr, bool hb) {
  if (hdr)
    return {static_cast<uint16_t>(hb ? 0x200 : 4), static_cast<uint16_t>(hb ? 0x80 : 0),
            static_cast<uint16_t>(hb ? 0 : 1)};
  // The board takes `k` whole. The sensor's bytes hold ten bits, which v >> 6 can't exceed but v
  // << 2 can, hence the mask at 8 bits only.
  const uint16_t k = hb ? static_cast<uint16_t>(v >> 6) : static_cast<uint16_t>(v << 2);
  return {k, static_cast<uint16_t>(k & 0xFF), static_cast<uint16_t>(hb ? k >> 8 : (k >> 8) & 0x03)};
}

}  // namespace vantrel
