// The Sony-sensor cameras that program their sensor through bulk register
// lists (request 0x22): a list is built from records that name the register
// they reach (Sensor(), Board(), BulkPause()) and sent in one request; rows a
// start-up program has in its place but that are not known here
// (BulkUnknown()) are never sent. What the boards' cameras share of them is
// here as free bodies: the frame memory's layouts, the conversion-gain
// sensors' records, the lights and GPS word of the cooled boards, the
// window rules with a sensor's description and the chip poll's constants.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/clock.h"
#include "models/board/bulk_list_board.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk_sensor.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/pl_usb.h"

namespace vantrel {

// A list under construction for one sensor target. `highByteNumbers`: the
// board takes its registers in the list by their high byte alone (single
// writes' 0xB600 is 0xB6 in the list), as some boards number them.
class BulkList {
 public:
  explicit BulkList(uint16_t sensorTarget, bool highByteNumbers = false)
      : target_(sensorTarget), highByte_(highByteNumbers) {}
  BulkList& S(uint16_t reg, uint32_t value) {
    records_.push_back({target_, reg, static_cast<uint16_t>(value)});
    return *this;
  }
  BulkList& B(uint16_t reg, uint32_t value) {
    const bool byHighByte = highByte_ && (reg & 0xFF) == 0;
    return AsNumbered(byHighByte ? static_cast<uint16_t>(reg >> 8) : reg, value);
  }
  // A board record with `reg` as it stands, whatever the list's numbering.
  BulkList& AsNumbered(uint16_t reg, uint32_t value) {
    records_.push_back(Board(reg, static_cast<uint16_t>(value)));
    return *this;
  }
  // A sensor register through the board's bridge: board register 0x1000 +
  // its high byte takes its low byte and the value.
  BulkList& Bridge(uint16_t reg, uint32_t value) {
    return B(0x1000 | reg >> 8, static_cast<uint16_t>((reg & 0xFF) << 8 | (value & 0xFF)));
  }
  BulkList& Pause(uint16_t ms) {
    records_.push_back(BulkPause(ms));
    return *this;
  }
  // Rows written as {register, value} pairs of the sensor, in order.
  template <size_t N>
  BulkList& Sensor(const uint16_t (&pairs)[N][2]) {
    for (const auto& p : pairs) S(p[0], p[1]);
    return *this;
  }
  const std::vector<BulkRecord>& records() const { return records_; }

 private:
  uint16_t target_;
  bool highByte_;
  std::vector<BulkRecord> records_;
};

// Sends the known records in one bulk request; S_OK for a list without any.
HRESULT SendBulk(CSonyCmos& cam, const BulkRecord* records, size_t count);
inline HRESULT SendBulk(CSonyCmos& cam, const BulkList& list) {
  return SendBulk(cam, list.records().data(), list.records().size());
}

// The frame memory for a w x h window in one bulk list (SendDdrFrame of the
// board), in the camera's list form; the slot count.
uint16_t SendDdrFrame(CSonyCmos& cam, uint32_t width, uint32_t height, bool highBitDepth, bool realtime,
                      uint32_t extraWords = 0, bool highByteNumbers = false);
// The frame memory's slots (none in real time), their size and the whole
// memory's in one bulk list (`highByteNumbers` as BulkList's), the slot
// count in `slots`; the layout they came from.
DdrLayout SendDdrMemory(CSonyCmos& cam, uint32_t width, uint32_t height, bool highBitDepth, bool realtime,
                        uint16_t* slots, bool highByteNumbers = false);
// That list, then the packets a row takes (PacketRule::kRowPackets) as two
// single writes, as the cooled boards are told them; the last write's
// result.
HRESULT SendDdrFrameRowPackets(CSonyCmos& cam, uint32_t width, uint32_t height, bool highBitDepth, bool realtime,
                               uint16_t* slots, bool highByteNumbers = false);
// The frame memory's slots (none in real time), their size and the whole
// memory's as one board pair list (request 0xDA), the slot count in
// `slots`; the layout they came from.
DdrLayout SendDdrMemoryPairs(CUsb& usb, uint32_t width, uint32_t height, bool highBitDepth, bool realtime,
                             uint16_t* slots);
// The cooled boards' status and tail light (board 0x2000): 1 on, 2
// refused, else off.
HRESULT WriteStatusLight(CUsb& cam, uint16_t state);
// The cooled boards' GPS unit: its word (traced), 0 when the read fails
// or no unit answers.
uint16_t ReadBoardGps(CUsb& usb);

// Exposure lines of the later sensors: a x ticks per microsecond / line
// length, rounded; at least `least` (2^32 or more counts as 0 first).
uint32_t BulkExposureLines(uint32_t micros, double ticksPerMicro, uint32_t line, uint32_t least);

// The records of the conversion-gain sensors, added to `list`: their frame
// length on the board and the held shutter (lines from the frame's end) in
// 0x3050 to 0x3052; a gain code in the held registers `reg` and `reg` + 1
// (3 bits); their window registers from 0x303C (column, width) and 0x3044
// (row, height) in sensor units with the board's crop of w x h from
// (cropX, cropY).
BulkList& AddCgShutter(BulkList& list, uint32_t shutter, uint32_t frameLines);
BulkList& AddHeldGain(BulkList& list, uint32_t code, uint16_t reg);
BulkList& AddCgWindow(BulkList& list, uint32_t column, uint32_t width, uint32_t row, uint32_t height, uint16_t w,
                      uint16_t h, uint32_t cropX, uint32_t cropY);
// An exposure of `lines` in a frame of `frameLines`: the shutter from the
// frame's end (16 bits) while the lines fit `margin` short of the frame,
// else the frame stretched to the lines + `margin` (at most all ones) with
// `longShutter`.
struct CgShutter {
  uint32_t shutter, frameLines;
};
CgShutter CgShutterOf(uint32_t lines, uint32_t frameLines, uint32_t longShutter, uint32_t margin);
// Their black level in 0x30DC/0x30DD (`hdrLevel` in HDR whatever is asked),
// and with the board's ISP black level beside it (`board`, fixed in HDR).
struct CgBlack {
  uint16_t board, low, high;
};
CgBlack CgBlackOf(uint16_t level, bool hdr, uint16_t hdrLevel, bool highBitDepth);
CgBlack BoardBlackOf(uint16_t level, bool hdr, bool highBitDepth);

// What the board of a sensor's description differs in.
constexpr BulkListBoardDesc BulkBoardDescOf(const SonyBulkSensor& s) {
  return {s.fifoFlush, s.standbyAtStop, s.minWidth, s.minHeight, s.onlyRoundAboveRes0};
}
// The board's window rules with a sensor's description.
inline void NormalizeBulkRoi(RECT* rect, const SonyBulkSensor& s, uint8_t resolution, uint32_t fullWidth,
                             uint32_t fullHeight) {
  NormalizeBulkRoi(rect, BulkBoardDescOf(s), resolution, fullWidth, fullHeight);
}

// The chip poll, 68-byte trailer and on-board processor of these cameras.
constexpr UsbModelConsts SonyBulkConsts(uint16_t chipId, double tickMHz) {
  UsbModelConsts c;
  c.chipId = chipId;
  c.trailerBytes = 68;
  c.ispStages = ispstage::kWb | ispstage::kMatrix;
  c.tickMHz = tickMHz;
  c.legacyStart = true;
  return c;
}

// The same on a cooled board: its chip, trailer clock and processor.
constexpr UsbModelConsts CooledBulkConsts(const CooledBulkBoard& board) {
  UsbModelConsts c = SonyBulkConsts(board.open.id, board.tickMHz);
  if (!board.isp) c.ispStages = 0;
  return c;
}

}  // namespace vantrel
