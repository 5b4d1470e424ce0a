/*
 * Sends register lists and sets up frame memory, triggering and flushing for boards that take
 * their settings in bulk. A list is built as target, register and value records, then
 * SendBulkRecords sends it either packed as it stands or cut into pair lists. SetFrameMemorySplit
 * keeps the slot count that SetRealtime writes back when real time ends. Trigger, Flush and
 * SwitchTrigger share the frame counter and the flush strobe, and the board's description d_ picks
 * their order of steps.
 */
#include "models/board/bulk_list_board.h"

#include <vector>

#include "device/caps.h"
#include "device/catalogue.h"
#include "host/clock.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/reg_table.h"
#include "usb/venreq.h"

namespace vantrel {
namespace {

// Catalogue link bits of a registration faster than USB 2.0.
constexpr uint64_t kLinkBits = modelflag::kUsb3 | 0x0400000000000000ull | 0x0800000000000000ull;

// Runs of sensor rows and of board rows, each run one pair list in order;
// the last list's result (a timing list's board half decides it).
HRESULT SendBulkAsPairs(CUsb& usb, const BulkRecord* records, size_t count) {
  HRESULT hr = S_OK;
  std::vector<uint16_t> pairs;
  // Tells where the pairs now waiting are bound. Starting with the sensor is harmless for a list
  // that opens with a board row, since the empty run is not sent.
  bool board = false;
  auto send = [&] {
    if (pairs.empty()) return;
    // Each row is two 16-bit words, so three rows make six words and 12 bytes.
    const auto bytes = static_cast<uint32_t>(pairs.size() * 2);
    hr = board ? usb.bWriteRegBulk(bytes, pairs.data())
               : usb.SendBulkList(0xDB, bytes, pairs.data(), kChunkBytes, "bWriteSonyI2CBulk", 2);
    pairs.clear();
  };
  for (size_t i = 0; i < count; ++i) {
    const BulkRecord& r = records[i];
    if (r.target == kBulkUnknownTarget) continue;
    if (r.target == kBulkPauseTarget) {
      // The waiting rows have to leave before the sleep, or the pause would come ahead of the rows
      // it is meant to follow.
      send();
      host::SleepMs(r.value);
      continue;
    }
    const bool toBoard = r.target == kBoardTarget;
    // A change of target closes the run and so keeps the order: two sensor rows, a board row and a
    // sensor row go out as three lists.
    if (toBoard != board) send();
    board = toBoard;
    pairs.push_back(r.reg);
    pairs.push_back(r.value);
  }
  // No change of target follows the last run, so it is sent here.
  send();
  return hr;
}

}  // namespace

HRESULT SendBulkRecords(CUsb& usb, bool asPairs, const BulkRecord* records, size_t count) {
  if (asPairs) return SendBulkAsPairs(usb, records, count);
  std::vector<uint8_t> bytes;
  bytes.reserve(count * 6);
  for (size_t i = 0; i < count; ++i) {
    const BulkRecord& r = records[i];
    if (r.target == kBulkUnknownTarget) continue;
    // Each record becomes six bytes, low byte first: a register 0x1234 travels as 34 12. Unlike in
    // the pair form, a pause record stays in the list instead of being slept out on the host.
    for (uint16_t w : {r.target, r.reg, r.value}) {
      bytes.push_back(static_cast<uint8_t>(w));
      bytes.push_back(static_cast<uint8_t>(w >> 8));
    }
  }
  if (bytes.empty()) return S_OK;
  // The chunk of 4092 bytes holds exactly 682 six-byte records, so no record is split between two
  // chunks.
  return usb.SendBulkList(0x22, static_cast<uint32_t>(bytes.size()), bytes.data(), 4092, "bWriteHwBulk", 3);
}

namespace {

// A list of board records; a board that numbers its list registers by
// their high byte takes 0xB600 as 0xB6.
class BoardRecords {
 public:
  explicit BoardRecords(bool highByteNumbers) : highByte_(highByteNumbers) {}
  void B(uint16_t reg, uint32_t value) {
    const bool byHighByte = highByte_ && (reg & 0xFF) == 0;
    // Only the low 16 bits of the value are kept, so callers pass a larger number as two halves. A
    // register such as 0xB601 keeps its full number in either numbering.
    list.push_back({kBoardTarget, byHighByte ? static_cast<uint16_t>(reg >> 8) : reg, static_cast<uint16_t>(value)});
  }
  std::vector<BulkRecord> list;

 private:
  bool highByte_;
};

// The frame memory's slots (none in real time), their size and the whole
// memory's.
void AddMemory(BoardRecords& b, const DdrLayout& d, bool realtime) {
  // The product is taken in 64 bits so that it cannot wrap before it is split.
  const uint64_t all = uint64_t{d.slots} * d.slotBytes;
  b.B(bulkboard::kSlots, realtime ? 0 : d.slots);
  b.B(bulkboard::kSlotBytesLow, d.slotBytes & 0xFFF8);
  b.B(bulkboard::kSlotBytesHigh, d.slotBytes >> 16);
  b.B(bulkboard::kMemoryBytesLow, static_cast<uint32_t>(all & 0xFFFF));
  b.B(bulkboard::kMemoryBytesHigh, static_cast<uint32_t>(all >> 16));
}

}  // namespace

uint16_t SendDdrFrame(CUsb& usb, bool asPairs, uint32_t width, uint32_t height, bool highBitDepth, bool realtime,
                      uint32_t extraWords, bool highByteNumbers) {
  DdrLayout d = DdrLayoutOf(width, height, highBitDepth);
  // The extra words are added before the packet split, so the packets cover them, while the slot
  // size stays that of the plain frame.
  d.words += extraWords;
  BoardRecords b(highByteNumbers);
  AddMemory(b, d, realtime);
  // Words are split into blocks of 64 and a rest that sits in the high byte. For 100,000 words the
  // rest is 32, sent as 0x2000, and the 1562 blocks go out as 0x061A and 0.
  b.B(bulkboard::kPacketWords, (d.words % 64) << 8);
  b.B(bulkboard::kPacketBlocksLow, (d.words / 64) & 0xFFFF);
  b.B(bulkboard::kPacketBlocksHigh, (d.words / 64) >> 16);
  SendBulkRecords(usb, asPairs, b.list.data(), b.list.size());
  return d.slots;
}

HRESULT BulkListBoard::SetFrameMemorySplit(uint32_t width, uint32_t height, bool highBitDepth, bool realtime) {
  const DdrLayout d = DdrLayoutOf(width, height, highBitDepth);
  BoardRecords b(false);
  AddMemory(b, d, realtime);
  SendBulkRecords(usb_, asPairs, b.list.data(), b.list.size());
  // Kept in real time too, where the list carried 0, because SetRealtime(false) writes this count
  // back.
  slots = d.slots;
  usb_.bWriteReg(bulkboard::kPacketWords, static_cast<uint16_t>((d.words % 64) << 8));
  usb_.bWriteReg(bulkboard::kPacketBlocksLow, static_cast<uint16_t>((d.words / 64) & 0xFFFF));
  return usb_.bWriteReg(bulkboard::kPacketBlocksHigh, static_cast<uint16_t>((d.words / 64) >> 16));
}

// Edges to 16 columns and 4 rows, then the rule's whole frame and least size.
void NormalizeBulkRoi(RECT* r, const BulkListBoardDesc& s, uint8_t res, uint32_t fullWidth, uint32_t fullHeight) {
  const RoiRule rule{16, 4, s.onlyRoundAboveRes0 ? 1u : kAllResolutions, 0, 0, s.minWidth, s.minHeight, false};
  NormalizeRoiRule(r, rule, res, fullWidth, fullHeight);
}

HRESULT BulkListBoard::Write(uint16_t reg, uint32_t value) { return usb_.bWriteReg(reg, static_cast<uint16_t>(value)); }

HRESULT BulkListBoard::WriteTable(const uint32_t* t, uint32_t n) {
  return WalkRegTable(
      t, n, [this](uint32_t r, uint32_t v) { return Write(static_cast<uint16_t>(r), v); }, host::SleepMs);
}

HRESULT BulkListBoard::Read(uint16_t reg, uint32_t* value) {
  uint16_t v = 0;
  const HRESULT hr = usb_.bReadReg(reg, &v);
  // The caller's value changes only after a successful read, and a null pointer just drops it.
  if (hr >= 0 && value) *value = v;
  return hr;
}

bool BulkListBoard::Usb3(uint64_t flags) const { return (flags & kLinkBits) != 0; }

uint32_t BulkListBoard::Caps(uint32_t) { return BoardCapsOf(usb_, {devcap::kReload}); }

HRESULT BulkListBoard::Trigger(uint16_t count) {
  HRESULT hr;
  if (!d_.fifoFlush) {
    // A count of 0 is the stop, with nothing to count out: the frame count
    // closed alone. The readout's restart would start the sensor again,
    // and the board would let out the frame that start reads.
    if (count == 0) return usb_.bWriteReg(bulkboard::kFrameCounter, 0);
    // The counter stays closed while the sensor is stopped and restarted, and opens only at the
    // end. Every count other than 0 takes this same path.
    usb_.bWriteReg(bulkboard::kFrameCounter, 0);
    usb_.bWriteSonyI2C(bulkboard::kSensorOperate, 0);
    host::SleepMs(5);
    usb_.bWriteSonyI2C(bulkboard::kSensorOperate, 1);
    return usb_.bWriteReg(bulkboard::kFrameCounter, 2);
  }
  // The counter is closed first and the count written last, so counting begins only after the FIFO
  // reset and the strobe pulse. A failed step ends the sequence before the count is written. A
  // count of 0 runs through all the steps as well.
  if ((hr = usb_.bWriteReg(bulkboard::kFrameCounter, 0)) < 0) return hr;
  host::SleepMs(1);
  if ((hr = usb_.bFifoReset()) < 0) return hr;
  host::SleepMs(1);
  if ((hr = usb_.bWriteReg(bulkboard::kFlushStrobe, 1)) < 0) return hr;
  host::SleepMs(1);
  if ((hr = usb_.bWriteReg(bulkboard::kFlushStrobe, 0)) < 0) return hr;
  host::SleepMs(1);
  return usb_.bWriteReg(bulkboard::kFrameCounter, count);
}

HRESULT BulkListBoard::Flush() {
  HRESULT hr = usb_.bWriteReg(bulkboard::kFlushStrobe, 1);
  if (hr < 0) return hr;
  // On these boards the FIFO is reset while the strobe is still raised; the 30 ms hold follows in
  // both cases.
  if (d_.fifoFlush) {
    host::SleepMs(1);
    if ((hr = usb_.bFifoReset()) < 0) return hr;
  }
  host::SleepMs(30);
  if ((hr = usb_.bWriteReg(bulkboard::kFlushStrobe, 0)) < 0) return hr;
  host::SleepMs(1);
  return S_OK;
}

void BulkListBoard::SwitchTrigger(uint8_t mode) {
  Trigger(mode ? 0 : 0xFFFF);
  // The three forms differ in where the flush falls: straight after the count, after 20 ms of
  // settling, or not at all. All of them end in a FIFO reset and 30 ms.
  if (d_.triggerSwitch == BulkTriggerSwitch::kFlushSettle) return FlushAfterSwitch();
  host::SleepMs(20);
  if (d_.triggerSwitch == BulkTriggerSwitch::kSettleFlush) Flush();
  usb_.bFifoReset();
  host::SleepMs(30);
}

void BulkListBoard::FlushAfterSwitch() {
  // A failed step skips the rest of the flush only; the settling time and the second FIFO reset
  // below run regardless.
  if (usb_.bWriteReg(bulkboard::kFlushStrobe, 1) >= 0) {
    host::SleepMs(1);
    if (usb_.bFifoReset() >= 0) {
      host::SleepMs(30);
      if (usb_.bWriteReg(bulkboard::kFlushStrobe, 0) >= 0) host::SleepMs(1);
    }
  }
  host::SleepMs(20);
  usb_.bFifoReset();
  host::SleepMs(30);
}

HRESULT BulkListBoard::SetHighBitDepth(bool high) { return usb_.bWriteReg(bulkboard::kHighBitDepth, high ? 1 : 0); }

HRESULT BulkListBoard::GetTecVoltage(uint32_t* voltage) {
  auto* sony = dynamic_cast<CSonyCmos*>(&usb_);
  // The qualified names call those classes' own versions without virtual dispatch, so an override
  // in a camera class is not entered.
  return sony ? sony->CSonyCmos::GetTecVoltage(voltage) : usb_.Cam::GetTecVoltage(voltage);
}

HRESULT BulkListBoard::SetRealtime(bool on) { return usb_.bWriteReg(bulkboard::kSlots, on ? 0 : slots); }

void BulkListBoard::NormalizeRoi(RECT* rect, uint64_t) { NormalizeBulkRoi(rect, d_, res_, fullWidth_, fullHeight_); }

HRESULT BulkListBoard::GetFpgaVersion(uint16_t* version) {
  if (d_.storedVersion) return GetStoredFpgaVersion(usb_, version);
  if (!version) return E_POINTER;
  return usb_.bReadReg(bulkboard::kFpgaVersion, version);
}

HRESULT BulkListBoard::Stop() {
  // The frame counter is closed before the sensor goes to standby. With standbyAtStop the standby
  // write decides the result, otherwise the counter write does.
  const HRESULT hr = usb_.bWriteReg(bulkboard::kFrameCounter, 0);
  return d_.standbyAtStop ? usb_.bWriteSonyI2C(bulkboard::kSensorStandby, 1) : hr;
}

}  // namespace vantrel
