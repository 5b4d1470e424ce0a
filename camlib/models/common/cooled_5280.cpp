#include "models/common/cooled_5280_desc.h"

// The sensor interface before the bulk boards' record maker, whose name
// (Board) it would otherwise find in place of the board's class.
#include "models/common/usb_camera.h"
#include "models/sensor/long_readout_sensor.h"

#include <iterator>
#include <memory>

#include "device/caps.h"
#include "host/clock.h"
#include "models/board/board_io_trigger.h"
#include "models/board/long_readout_board.h"
#include "models/board/memory_held_depth.h"
#include "models/board/sony_board_consts.h"
#include "models/boards/board5280_map.h"
#include "models/boards/bulk_list_board.h"
#include "models/boards/long_readout_map.h"
#include "models/boards/sony_boards.h"
#include "models/boards/wide_io_map.h"
#include "models/common/cooled_5280_opens.h"
#include "models/common/cooled_5280_rules.h"
#include "models/common/fan_level.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/reg_table.h"

namespace vantrel {
namespace {

using cooled5280::kReadouts;

// A sensor register behind the bridge (a board row: Sen of io_board.h) as
// a pair of a register table.
constexpr uint16_t SR(uint16_t a) { return static_cast<uint16_t>(0x1000 + (a >> 8)); }
constexpr uint16_t SV(uint16_t a, uint8_t v) { return static_cast<uint16_t>((a & 0xFF) << 8 | v); }
#define SENSOR(a, v) SR(a), SV(a, v)

// The sensor's registers the operations write.
namespace sensor {
constexpr uint16_t kStandby = 0x0000;                            // through the bridge's page 0: 1 stops, 4 runs
constexpr uint16_t kMode = 0x0200;                               // 1 standby, 4 streaming, 6 the long readout
constexpr uint16_t kReadout = 0x0202;                            // 0xA1, 0xA5 in the long readout
constexpr uint16_t kShutter = 0x0207;                            // 2 bytes
constexpr uint16_t kWindowStart = 0x020E, kWindowRows = 0x0210;  // 12 bits each
constexpr uint16_t kBlackLevel = 0x024A;                         // 11 bits
constexpr uint16_t kGain = 0x0275, kGainB = 0x0277;              // 12 bits each, the same code
}  // namespace sensor

// Registers of the first board.
namespace first {
constexpr uint16_t kGate = ioboard::kGate;  // 0 stop, 0xFFFF continuous, n frames
constexpr uint16_t kLineLength = ioboard::kLineLength, kFrameHigh = ioboard::kFrameLengthHigh,
                   kFrameLow = ioboard::kFrameLengthLow;
constexpr uint16_t kReadoutMode = sonyboard::kReadoutMode, kHighBitDepth = sonyboard::kHighBitDepth;
using board5280::first::kCg, board5280::first::kSensorPower;
constexpr uint16_t kWinWidth = ioboard::kCropWidth, kWinHeight = ioboard::kCropHeight, kWinLeft = ioboard::kCropLeft;
using board5280::first::kFlush;  // pulsed around a restart and the packets
using board5280::first::kWinMode;
constexpr uint16_t kLongReadout = longreadout::kLongReadout;
using board5280::first::kLongArm, board5280::first::kReArm;
constexpr uint16_t kStartDone = ioboard::kStream;
}  // namespace first

// Registers of the later board.
namespace later {
constexpr uint16_t kGate = bulkboard::kFrameCounter;
constexpr uint16_t kReadoutIndex = bulkboard::kReadout;
constexpr uint16_t kFrameHigh = bulkboard::kFrameLengthHigh, kFrameLow = bulkboard::kFrameLengthLow,
                   kLineLength = bulkboard::kLineLength;
constexpr uint16_t kWinWidth = bulkboard::kCropWidth, kWinHeight = bulkboard::kCropHeight,
                   kWinLeft = bulkboard::kCropLeft;
using board5280::later::kWinMode;
constexpr uint16_t kHighBitDepth = sonyboard::kHighBitDepth;
using board5280::later::kLongReadout;
constexpr uint16_t kSlots = ioboard::kSlots, kSlotBytes = ioboard::kSlotBytesLow,
                   kSlotBytesHigh = ioboard::kSlotBytesHigh;
constexpr uint16_t kMemory = ioboard::kMemoryBytesLow, kMemoryHigh = ioboard::kMemoryBytesHigh;
constexpr uint16_t kPacketTail = ioboard::kPacketTail, kPackets = ioboard::kPackets;
constexpr uint16_t kStartDone = ioboard::kStream;
}  // namespace later

constexpr uint16_t kTrailer = 68;
constexpr double kTickMHz = 100.0;
constexpr UsbModelConsts Frames() {
  UsbModelConsts c = SonyBoardConsts(kTrailer);
  c.tickMHz = kTickMHz;
  return c;
}
constexpr UsbModelConsts kFrames = Frames();

// The exposure of the fan board's single frame at the start in trigger mode.
constexpr uint32_t kFanStartFrameUs = 100;

// The first board's start: the sensor's set-up (table A, sensor register
// and value pairs), its analogue and readout set-up (table B, which the
// later board sends too).
constexpr uint16_t kTableA[] = {0x0216, 0x00,   0x0218, 0x00,   0x0219, 0x00,   0x021B, 0x00,   0x021C, 0x00,   0x021D,
                                0x00,   0x021E, 0x00,   0x0220, 0x00,   0x0221, 0x00,   0x0232, 0x00,   0x0236, 0x00,
                                0x0237, 0x00,   0x0239, 0x00,   0x023A, 0x00,   0x024F, 0x02,   0x0251, 0xF2,   0x0252,
                                0x04,   0x0255, 0x00,   0x02EE, 0x0F,   0x02B0, 0x40,   0x02EC, 0x95};
static_assert(std::size(kTableA) == 42, "table A has 21 pairs");
constexpr RegRow kTableB[] = {Sen(0x024A, 0x00), Sen(0x024B, 0x00), Sen(0x0209, 0x08),
                              Sen(0x0202, 0xA1), Sen(0x0212, 0x00), Sen(0x028E, 0x12),
                              Sen(0x0293, 0x70), Sen(0x02A2, 0x00), Sen(0x0458, 0x12)};

// The conversion-gain tables, high and low.
constexpr RegRow kCg[2][8] = {{Sen(0x03DE, 0x84), Sen(0x03DF, 0x01), Sen(0x0500, 0x00), Sen(0x0502, 0x00),
                               Sen(0x050A, 0x00), Sen(0x050B, 0x00), Sen(0x050C, 0x00), Sen(0x050D, 0x00)},
                              {Sen(0x03DE, 0xDA), Sen(0x03DF, 0x00), Sen(0x0500, 0x4D), Sen(0x0502, 0xAD),
                               Sen(0x050A, 0x86), Sen(0x050B, 0x10), Sen(0x050C, 0x0E), Sen(0x050D, 0x11)}};

// The readout tables: the full and cropped readouts and the 2 x 2 binned
// one (55 rows), binned by 3 and by 9 (51 rows each). Only their heads and
// the low conversion gain they end in are known; the rows between are
// unknown and never sent, so the places of 0x03DE and 0x03DF among them
// do not change what is sent.
constexpr RegRow kMode0[] = {
    Sen(0x0201, 0x01), Sen(0x0234, 0xF9), Sen(0x023B, 0x10), Sen(0x023C, 0x03), Sen(0x0256, 0x00), Sen(0x0257, 0x00),
    Sen(0x0258, 0x00), Sen(0x025A, 0x42), Sen(0x0260, 0x0A), Unknown(38),       Sen(0x03DE, 0x84), Sen(0x03DF, 0x01),
    Sen(0x0500, 0x00), Sen(0x0502, 0x00), Sen(0x050A, 0x00), Sen(0x050B, 0x00), Sen(0x050C, 0x00), Sen(0x050D, 0x00)};
constexpr RegRow kMode3[] = {Sen(0x0201, 0x0B), Sen(0x0234, 0xF3), Sen(0x023C, 0x00), Sen(0x0256, 0x05),
                             Sen(0x0257, 0x01), Sen(0x0258, 0x15), Sen(0x025A, 0x12), Unknown(36),
                             Sen(0x03DE, 0x81), Sen(0x03DF, 0x01), Sen(0x0500, 0x00), Sen(0x0502, 0x00),
                             Sen(0x050A, 0x00), Sen(0x050B, 0x00), Sen(0x050C, 0x00), Sen(0x050D, 0x00)};
constexpr RegRow kMode4[] = {Sen(0x0201, 0x0F), Sen(0x0234, 0xF3), Sen(0x023C, 0x00), Sen(0x0256, 0x05),
                             Sen(0x0257, 0x01), Sen(0x0258, 0x15), Sen(0x025A, 0x12), Unknown(36),
                             Sen(0x03DE, 0x81), Sen(0x03DF, 0x01), Sen(0x0500, 0x00), Sen(0x0502, 0x00),
                             Sen(0x050A, 0x00), Sen(0x050B, 0x00), Sen(0x050C, 0x00), Sen(0x050D, 0x00)};

constexpr uint16_t RowCount(const RegRow* rows, size_t n) {
  uint16_t count = 0;
  for (size_t i = 0; i < n; ++i)
    count = static_cast<uint16_t>(count + (rows[i].reg == kUnknownRegister ? rows[i].value : 1));
  return count;
}
static_assert(RowCount(kMode0, std::size(kMode0)) == 55, "the full readout's table has 55 rows");
static_assert(RowCount(kMode3, std::size(kMode3)) == 51, "the binned readouts' tables have 51 rows");
static_assert(RowCount(kMode4, std::size(kMode4)) == 51, "the binned readouts' tables have 51 rows");

// The I/O-line unit's binned readouts by 3 and by 9: 53 sensor rows, of
// which only the first (the binning) is known.
constexpr RegRow kIoMode3[] = {Sen(0x0201, 0x0B), Unknown(52)};
constexpr RegRow kIoMode4[] = {Sen(0x0201, 0x0F), Unknown(52)};
static_assert(RowCount(kIoMode3, std::size(kIoMode3)) == 53, "the binned readouts' lists have 53 sensor rows");

// The same readouts as the fan board's start sends them, every row known:
// the full, cropped and 2 x 2 list (55 rows) and the binned lists (51).
// clang-format off
constexpr RegRow kModeFull0[] = {
    Sen(0x0201, 0x01), Sen(0x0234, 0xF9), Sen(0x023B, 0x10), Sen(0x023C, 0x03), Sen(0x0256, 0x00), Sen(0x0257, 0x00),
    Sen(0x0258, 0x00), Sen(0x025A, 0x42), Sen(0x0260, 0x0A), Sen(0x0262, 0x00), Sen(0x0263, 0x04), Sen(0x0266, 0x02),
    Sen(0x02A4, 0x04), Sen(0x02A6, 0x08), Sen(0x02AC, 0x0F), Sen(0x02EF, 0x72), Sen(0x02F0, 0x0B), Sen(0x02F1, 0x0B),
    Sen(0x02F3, 0x44), Sen(0x033D, 0x74), Sen(0x03C2, 0x10), Sen(0x03C6, 0x10), Sen(0x03C8, 0x3F), Sen(0x03CA, 0x3F),
    Sen(0x03CE, 0x0A), Sen(0x03D2, 0x59), Sen(0x03D6, 0x11), Sen(0x03DA, 0x35), Sen(0x03DE, 0x84), Sen(0x03DF, 0x01),
    Sen(0x03F4, 0x5C), Sen(0x03F8, 0xBB), Sen(0x0435, 0x5D), Sen(0x0439, 0xBC), Sen(0x0470, 0x3F), Sen(0x0472, 0x1E),
    Sen(0x0476, 0x0E), Sen(0x0478, 0x5F), Sen(0x047A, 0x05), Sen(0x047E, 0x1E), Sen(0x0482, 0x0E), Sen(0x0484, 0xBF),
    Sen(0x0486, 0x31), Sen(0x04A0, 0x01), Sen(0x04A1, 0x0F), Sen(0x04A2, 0xFF), Sen(0x04A3, 0x07), Sen(0x04A9, 0x05),
    Sen(0x04AB, 0x11), Sen(0x0500, 0x00), Sen(0x0502, 0x00), Sen(0x050A, 0x00), Sen(0x050B, 0x00), Sen(0x050C, 0x00),
    Sen(0x050D, 0x00)};
// The binned lists in three parts, between which the I/O-line unit timed
// by speed levels sends 0x023B = 0x00 and 0x0266 = 0x00 too.
#define VANTREL_5280_BINNED_A Sen(0x0234, 0xF3)
#define VANTREL_5280_BINNED_B \
    Sen(0x023C, 0x00), Sen(0x0256, 0x05), Sen(0x0257, 0x01), Sen(0x0258, 0x15), Sen(0x025A, 0x12), Sen(0x0260, 0x04), \
    Sen(0x0262, 0x00), Sen(0x0263, 0x00)
#define VANTREL_5280_BINNED_C \
    Sen(0x02AC, 0x0F), Sen(0x02EF, 0x73), Sen(0x02F0, 0x09), Sen(0x02F1, 0x09), Sen(0x02F3, 0x44), Sen(0x033D, 0x74), \
    Sen(0x03C2, 0x10), Sen(0x03C6, 0x10), Sen(0x03C8, 0x3F), \
    Sen(0x03CA, 0x1E), Sen(0x03CE, 0x19), Sen(0x03D2, 0x55), Sen(0x03D6, 0x1E), Sen(0x03DA, 0x19), Sen(0x03DE, 0x81), \
    Sen(0x03DF, 0x01), Sen(0x03F4, 0x63), Sen(0x03F8, 0xC2), Sen(0x0435, 0x64), Sen(0x0439, 0xC3), Sen(0x0470, 0x3F), \
    Sen(0x0472, 0x34), Sen(0x0476, 0x0A), Sen(0x0478, 0x69), Sen(0x047A, 0x10), Sen(0x047E, 0x11), Sen(0x0482, 0x4E), \
    Sen(0x0484, 0xC9), Sen(0x0486, 0x3B), Sen(0x04A0, 0x01), Sen(0x04A1, 0x0E), Sen(0x04A2, 0xFF), Sen(0x04A3, 0x07), \
    Sen(0x04A9, 0x0C), Sen(0x04AB, 0x11), Sen(0x0500, 0x00), Sen(0x0502, 0x00), Sen(0x050A, 0x00), Sen(0x050B, 0x00), \
    Sen(0x050C, 0x00), Sen(0x050D, 0x00)
#define VANTREL_5280_BINNED VANTREL_5280_BINNED_A, VANTREL_5280_BINNED_B, VANTREL_5280_BINNED_C
constexpr RegRow kModeFull3[] = {Sen(0x0201, 0x0B), VANTREL_5280_BINNED};
constexpr RegRow kModeFull4[] = {Sen(0x0201, 0x0F), VANTREL_5280_BINNED};
#define VANTREL_5280_BINNED_WIDE \
    VANTREL_5280_BINNED_A, Sen(0x023B, 0x00), VANTREL_5280_BINNED_B, Sen(0x0266, 0x00), VANTREL_5280_BINNED_C
constexpr RegRow kModeSpeeds3[] = {Sen(0x0201, 0x0B), VANTREL_5280_BINNED_WIDE};
constexpr RegRow kModeSpeeds4[] = {Sen(0x0201, 0x0F), VANTREL_5280_BINNED_WIDE};
#undef VANTREL_5280_BINNED_WIDE
#undef VANTREL_5280_BINNED
#undef VANTREL_5280_BINNED_C
#undef VANTREL_5280_BINNED_B
#undef VANTREL_5280_BINNED_A
// clang-format on
static_assert(std::size(kModeFull0) == 55 && std::size(kModeFull3) == 51 && std::size(kModeFull4) == 51);
static_assert(std::size(kModeSpeeds3) == 53 && std::size(kModeSpeeds4) == 53);

// The readout list of resolution `res`, every row known when `full`.
RowTable ReadoutRows(uint8_t res, bool full = false) {
  if (res == 3) return full ? Rows(kModeFull3) : Rows(kMode3);
  if (res >= 4) return full ? Rows(kModeFull4) : Rows(kMode4);
  return full ? Rows(kModeFull0) : Rows(kMode0);
}

// The longest readout list the later board sends, in entries.
constexpr size_t kReadoutRowsMax = std::size(kModeFull0);
static_assert(std::size(kMode0) <= kReadoutRowsMax && std::size(kModeSpeeds3) <= kReadoutRowsMax);

// The first board's readout word by resolution.
constexpr uint16_t kFirstReadout[kReadouts] = {0, 0, 2, 3, 4};

// The first board's trigger lists: into the long readout for one frame
// around the FIFO's reset (the sensor's readout to 0xA1 and the arm; 1 ms,
// 0xA5, the flush and one frame, the sensor's long mode between pauses of
// 10 ms, the switch on), out of it (the switch off, the sensor's readout
// to 0xA1 and its mode to 4, no frames), and the flush pulse of every
// restart.
// clang-format off
constexpr uint16_t kL1[] = {SENSOR(sensor::kReadout, 0xA1),
                            first::kLongArm, 0, first::kGate, 0, first::kGate, 1, kPauseRegister, 10,
                            first::kGate, 0, kPauseRegister, 1, first::kLongArm, 1};
constexpr uint16_t kL2[] = {kPauseRegister, 1, SENSOR(sensor::kReadout, 0xA5),
                            first::kLongReadout, 1, first::kFlush, 1, kPauseRegister, 1, first::kFlush, 0,
                            kPauseRegister, 1, first::kGate, 1, kPauseRegister, 10,
                            SENSOR(sensor::kMode, 6), kPauseRegister, 10, first::kLongReadout, 1};
constexpr uint16_t kFirstOut[] = {first::kLongReadout, 0, SENSOR(sensor::kReadout, 0xA1), SENSOR(sensor::kMode, 4),
                                  first::kGate, 0};
// clang-format on
// The slow first board's end of the long readout, which every stop
// repeats: the switch off, the sensor's readout to 0xA1 and its mode to 4.
constexpr uint16_t kSlowEnd[] = {first::kLongReadout, 0, SENSOR(sensor::kReadout, 0xA1), SENSOR(sensor::kMode, 4)};
constexpr uint16_t kS[] = {kPauseRegister, 1, first::kFlush, 1, kPauseRegister, 1, first::kFlush, 0, kPauseRegister, 1};
// The later board's: into the long readout around the frame memory's
// flush, and out of it.
constexpr uint16_t kP1[] = {SENSOR(sensor::kReadout, 0xA1),
                            SENSOR(sensor::kMode, 4),
                            later::kGate,
                            0,
                            later::kGate,
                            1,
                            kPauseRegister,
                            10,
                            later::kGate,
                            0,
                            SENSOR(sensor::kReadout, 0xA5),
                            later::kLongReadout,
                            1,
                            kPauseRegister,
                            1};
constexpr uint16_t kP2[] = {kPauseRegister, 10, later::kGate,        1, kPauseRegister, 1, SENSOR(sensor::kMode, 6),
                            kPauseRegister, 10, later::kLongReadout, 1};
constexpr uint16_t kP3[] = {
    later::kLongReadout, 0, SENSOR(sensor::kReadout, 0xA1), SENSOR(sensor::kMode, 4), later::kGate, 0,
    kPauseRegister,      1};

// The I/O-line unit's: out of trigger mode (its list), into a single long
// frame and after its count, a burst's start.
constexpr RegRow kIoTriggerOff[] = {{later::kLongReadout, 0}, Sen(sensor::kReadout, 0xA1), Sen(sensor::kMode, 4)};
constexpr uint16_t kIoLongIn[] = {SENSOR(sensor::kReadout, 0xA1),
                                  SENSOR(sensor::kMode, 4),
                                  kPauseRegister,
                                  10,
                                  SENSOR(sensor::kReadout, 0xA5),
                                  later::kLongReadout,
                                  1,
                                  kPauseRegister,
                                  1};
constexpr uint16_t kIoLongRun[] = {kPauseRegister,
                                   10,
                                   ioboard::kSoftwarePulse,
                                   0,
                                   ioboard::kSoftwarePulse,
                                   1,
                                   ioboard::kSoftwarePulse,
                                   0,
                                   kPauseRegister,
                                   1,
                                   SENSOR(sensor::kMode, 6),
                                   kPauseRegister,
                                   10,
                                   later::kLongReadout,
                                   1};
constexpr uint16_t kIoBurst[] = {later::kLongReadout, 0, SENSOR(sensor::kReadout, 0xA1), SENSOR(sensor::kMode, 4),
                                 kPauseRegister,      1};

#undef SENSOR

template <size_t N>
HRESULT List(CUsb& cam, const uint16_t (&pairs)[N]) {
  return cam.bWriteRegTable(pairs, static_cast<uint16_t>(N));
}

// Rows written one request each, unknown ones left out; the first failing
// write ends them and is returned.
HRESULT Singly(CUsb& cam, const RegRow* rows, uint16_t count) {
  for (uint16_t i = 0; i < count; ++i) {
    if (rows[i].reg == kUnknownRegister) continue;
    const HRESULT hr = cam.bWriteReg(rows[i].reg, rows[i].value);
    if (hr < 0) return hr;
  }
  return S_OK;
}

// ---- the later board's lists

// The sensor's shutter and the board's frame of exposure `e` as one list.
HRESULT SendLaterExposure(CSonyCmos& cam, const cooled5280::ExposureLines& e) {
  const RegRow rows[] = {Sen(sensor::kShutter, static_cast<uint8_t>(e.shutter & 0xFF)),
                         Sen(sensor::kShutter + 1, static_cast<uint8_t>((e.shutter >> 8) & 0xFF)),
                         {later::kFrameHigh, static_cast<uint16_t>(e.frame >> 16)},
                         {later::kFrameLow, static_cast<uint16_t>(e.frame & 0xFFFF)}};
  return SendBulkRows(cam, rows);
}

// Both gain pairs of the code of `gain` as one list.
HRESULT SendLaterGain(CSonyCmos& cam, uint16_t gain) {
  const uint16_t code = cooled5280::GainCode(gain, true);
  const auto low = static_cast<uint8_t>(code & 0xFF), high = static_cast<uint8_t>((code >> 8) & 0x0F);
  const RegRow rows[] = {Sen(sensor::kGain, low), Sen(sensor::kGain + 1, high), Sen(sensor::kGainB, low),
                         Sen(sensor::kGainB + 1, high)};
  return SendBulkRows(cam, rows);
}

// The frame memory's records for w x h (no slots while in real time), then
// the frame's packets; the slots it sized in `slots`, the last write's
// result.
HRESULT SendLaterFrameMemory(CSonyCmos& cam, uint32_t w, uint32_t h, bool wide, bool realtime, uint16_t* slots) {
  const cooled5280::FrameSlots s = cooled5280::Slots(w, h, wide);
  *slots = s.count;
  const uint32_t memory = uint32_t{s.count} * s.bytes;
  const RegRow rows[] = {{later::kSlots, static_cast<uint16_t>(realtime ? 0 : s.count)},
                         {later::kSlotBytes, static_cast<uint16_t>(s.bytes & 0xFFF8)},
                         {later::kSlotBytesHigh, static_cast<uint16_t>(s.bytes >> 16)},
                         {later::kMemory, static_cast<uint16_t>(memory & 0xFFFF)},
                         {later::kMemoryHigh, static_cast<uint16_t>(memory >> 16)}};
  SendBulkRows(cam, rows);
  const cooled5280::Packets p = cooled5280::LaterPackets(w, h, wide);
  cam.bWriteReg(later::kPacketTail, p.tail);
  return cam.bWriteReg(later::kPackets, static_cast<uint16_t>(p.packets & 0xFFFF));
}

// The sensor's window rows and the board's crop of w x h at x, y as one
// list.
void SendLaterWindow(CSonyCmos& cam, uint8_t res, uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  const cooled5280::WindowRows r = cooled5280::Window(res, h, y, true);
  const RegRow rows[] = {Sen(sensor::kWindowStart, static_cast<uint8_t>(r.start & 0xFF)),
                         Sen(sensor::kWindowStart + 1, static_cast<uint8_t>((r.start >> 8) & 0x0F)),
                         Sen(sensor::kWindowRows, static_cast<uint8_t>(r.height & 0xFF)),
                         Sen(sensor::kWindowRows + 1, static_cast<uint8_t>((r.height >> 8) & 0x0F)),
                         {later::kWinWidth, static_cast<uint16_t>(w >> 2)},
                         {later::kWinHeight, h},
                         {later::kWinLeft, static_cast<uint16_t>((x + r.columnOffset) >> 2)},
                         {later::kWinMode, r.mode}};
  SendBulkRows(cam, rows);
}

// The readout's list of `t` (unknown rows never sent) closed by the
// board's readout index.
void SendReadoutList(CSonyCmos& cam, const RowTable& t, uint8_t res) {
  RowList<kReadoutRowsMax + 1> rows;
  for (uint16_t i = 0; i < t.count && i < kReadoutRowsMax; ++i) rows.Add(t.rows[i]);
  rows.Add(RegRow{later::kReadoutIndex, res});
  SendBulkRows(cam, rows);
}

// The black level in the sensor's 11 bits: wide samples take it as it is,
// 8-bit ones 16 times over with 8 more; the second write's result.
HRESULT WriteBlackLevelOf(CSonyCmos& cam, uint16_t level, bool wide) {
  const uint16_t b = wide ? level : static_cast<uint16_t>(level * 16 + 8);
  cam.bWriteSensor8(sensor::kBlackLevel, static_cast<uint8_t>(b & 0xFF));
  return cam.bWriteSensor8(sensor::kBlackLevel + 1, static_cast<uint8_t>((b >> 8) & 0x07));
}

// The conversion-gain table of `high` as one list.
HRESULT SendLaterCg(CSonyCmos& cam, bool high) { return SendBulkRows(cam, kCg[high ? 1 : 0]); }

// The still switch's restart: the sensor out of standby, 10 ms, the stream
// run.
HRESULT RunAfterStill(CSonyCmos& cam) {
  static constexpr uint16_t kRun[] = {
      SR(sensor::kStandby), SV(sensor::kStandby, 4), kPauseRegister, 10, later::kGate, 0xFFFF};
  return List(cam, kRun);
}

}  // namespace

// ---- the first board generation

namespace {

// The first boards: chip 0x1258, the 68-byte trailer, the real-time switch
// at 0xEA00, the frame memory flushed by a pulse of its flush register; the
// fan board without a cooler runs its fan at a level and reads the
// family's thermometer, the others read the first revision's (the slow one
// the long-exposure boards'). The slow board's gate is the long readout's
// trigger on the sensor's lists; the others' switches the sensor's readout
// and mode into and out of the long readout around the FIFO's reset (kL1,
// kL2, kFirstOut, the flush pulse kS) and keeps the re-arm a single frame
// leaves pending.
LongReadoutBoardForm FirstBoardForm(const Cooled5280Desc& desc) {
  LongReadoutBoardForm f;
  f.open = cooled5280::kOpenChip1258;
  f.realtimeRegister = longreadout::kRealtime;
  f.consts = &kFrames;
  f.flush = {first::kFlush, 1, 0};
  if (desc.slowBoard) {
    f.gate = LongGate::kLongReadout;
  } else {
    f.gate = LongGate::kReadoutAroundFifoReset;
    f.readout.in = kL1;
    f.readout.inEntries = static_cast<uint16_t>(std::size(kL1));
    f.readout.run = kL2;
    f.readout.runEntries = static_cast<uint16_t>(std::size(kL2));
    f.readout.out = kFirstOut;
    f.readout.outEntries = static_cast<uint16_t>(std::size(kFirstOut));
    f.readout.gate = first::kGate;
    f.readout.restart = kS;
    f.readout.restartEntries = static_cast<uint16_t>(std::size(kS));
    f.readout.reArm = first::kReArm;
  }
  if (desc.fanBoard) {
    f.fanLevelRegister = kFanLevelRegister;
    f.familyThermometer = true;
    f.noCooler = true;
  } else {
    f.firstRevisionThermometer = !desc.slowBoard;
  }
  return f;
}

// What the sensor keeps alike on both generations: the rectangle rule of
// its generation and the black level.
class Cooled5280Sensor : public LongReadoutSensor {
 public:
  bool NormalizeRoi(RECT* rect, const SensorState& s) override {  // 25
    NormalizeRoiRule(rect, cooled5280::Rectangle(later_), Res(s), s.rowWidth, s.rowHeight);
    return true;
  }

  bool WriteBlackLevel(class Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {  // 37
    *hr = WriteBlackLevelOf(Cam(), level, s.highBitDepth);
    return true;
  }

 protected:
  // The whole frame is 5280 x `height` until the start writes a window.
  Cooled5280Sensor(LongReadoutBoard& board, uint16_t height, int32_t line, bool later)
      : LongReadoutSensor(board, 5280, height, line), later_(later) {}

  static uint8_t Res(const SensorState& s) { return static_cast<uint8_t>(s.resolution); }

 private:
  const bool later_;
};

// The first board's sensor: every write one request, the fan board's start
// through a short gated frame, the slow board's own line table and trigger
// lists; no named rule holds these.
class Cooled5280FirstSensor : public Cooled5280Sensor, public LongReadoutLists {
 public:
  Cooled5280FirstSensor(LongReadoutBoard& board, const Cooled5280Desc& desc)
      : Cooled5280Sensor(board, 3956, 1000, false),
        fanBoard_(desc.fanBoard),
        slow_(desc.slowBoard),
        allRows_(desc.fanBoard || desc.slowBoard) {}

  bool WriteExposure(class Board& board, uint32_t micros, const SensorState& s, HRESULT* hr) override {  // 13
    const cooled5280::ExposureLines e = cooled5280::Exposure(micros, static_cast<uint32_t>(lineLength_), winH_, Res(s),
                                                             fanBoard_ ? 1 : cooled5280::kLeastLines);
    CSonyCmos& cam = Cam();
    cam.bWriteSensor8(sensor::kShutter, static_cast<uint8_t>(e.shutter & 0xFF));
    cam.bWriteSensor8(sensor::kShutter + 1, static_cast<uint8_t>((e.shutter >> 8) & 0x0F));
    board.Write(first::kFrameHigh, static_cast<uint16_t>(e.frame >> 16));
    *hr = board.Write(first::kFrameLow, static_cast<uint16_t>(e.frame & 0xFFFF));
    return true;
  }

  bool WriteGain(class Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {  // 14
    const uint16_t code = cooled5280::GainCode(gain, false);
    const auto low = static_cast<uint8_t>(code & 0xFF), high = static_cast<uint8_t>((code >> 8) & 0x0F);
    CSonyCmos& cam = Cam();
    cam.bWriteSensor8(sensor::kGain, low);
    cam.bWriteSensor8(sensor::kGain + 1, high);
    cam.bWriteSensor8(sensor::kGainB, low);
    *hr = cam.bWriteSensor8(sensor::kGainB + 1, high);
    return true;
  }

  // The slow board's own table, doubled for wider samples on USB 2.0.
  bool WriteSpeed(class Board& board, uint16_t level, const SensorState& s, HRESULT* hr) override {  // 16
    const uint32_t line = slow_ ? cooled5280::SlowBoardLineLength(level, Res(s), s.usb3, s.highBitDepth)
                                : cooled5280::LineLength(level, Res(s), s.usb3, false, s.highBitDepth);
    lineLength_ = static_cast<int32_t>(line);
    *hr = board.Write(first::kLineLength, static_cast<uint16_t>(line));
    return true;
  }

  // The fan board: one frame of 100 us through the gate in trigger mode.
  bool StartStream(class Board& board, const SensorState& s, HRESULT* hr) override {  // 19
    if (!fanBoard_) return false;
    *hr = StartWithShortFrame(board, s);
    return true;
  }

  bool SwitchDepth(class Board& board, const SensorState& s) override {  // 20
    board.Trigger(0);
    board.Write(first::kHighBitDepth, s.askedHighBitDepth ? 1 : 0);
    SetWindow(winW_, winH_, winX_, winY_, s);
    if (!s.triggerMode) board.Trigger(0xFFFF);
    return true;
  }

  // The slow board's gate is its form's, the long readout's trigger on the
  // lists below.
  LongReadoutLists* Lists() override { return this; }

  // The slow board reports the first failing write.
  bool WriteConversionGain(class Board& board, int32_t mode, const SensorState& s, HRESULT* result) override {  // 36
    const auto high = static_cast<uint8_t>(mode);
    HRESULT hr = board.Write(first::kCg, high);
    if ((hr >= 0 || !slow_) && Res(s) <= 2) {
      const HRESULT rows = WriteCgSingly(high != 0);
      if (hr >= 0) hr = rows;
    }
    *result = slow_ && hr < 0 ? hr : S_OK;
    return true;
  }

  HRESULT Stop(class Board& board) override {  // ICam 195
    board.Write(first::kGate, 0);
    Cam().bWriteSensor8(sensor::kMode, 1);
    return board.SetFan(0);
  }

  // The still is read at the streaming resolution.
  bool StillBegins(class Board&, bool, const SensorState&) override { return true; }
  StillResolution StillTakes() const override { return StillResolution::kKept; }

  // The slow board's trigger lists (LongReadoutTrigger).
  HRESULT StopPart(uint16_t n) override {
    CSonyCmos& cam = Cam();
    HRESULT hr = S_OK;
    if ((hr = EndLong()) < 0 || (hr = board_.Write(first::kGate, 0)) < 0) return hr;
    host::SleepMs(1);
    if ((hr = cam.bFifoReset()) < 0 || (hr = List(cam, kS)) < 0) return hr;
    if (n == 0xFFFF && (hr = board_.Write(first::kGate, 0xFFFF)) < 0) return hr;
    return PulseReArmAfterLong();
  }
  HRESULT StartLong() override { return StartLongReadout(); }
  HRESULT EndLong() override { return List(Cam(), kSlowEnd); }
  // The flush pulse's failure only ends its list here.
  HRESULT ReArm(uint16_t n) override {
    HRESULT hr = board_.Write(first::kGate, 0);
    if (hr < 0) return hr;
    host::SleepMs(1);
    if ((hr = Cam().bFifoReset()) < 0) return hr;
    List(Cam(), kS);
    if ((hr = board_.Write(first::kGate, n)) < 0) return hr;
    return PulseReArmAfterLong();
  }

 protected:
  // The window of w x h pixels at x, y: the sensor's rows, the board's
  // crop and packets between the flush pulse, the stream run outside
  // trigger mode, the speed again (its result).
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) override {
    StoreWindow(w, h, x, y);
    const cooled5280::WindowRows r = cooled5280::Window(Res(s), h, y, false);
    CSonyCmos& cam = Cam();
    cam.bWriteSensor8(sensor::kWindowStart, static_cast<uint8_t>(r.start & 0xFF));
    cam.bWriteSensor8(sensor::kWindowStart + 1, static_cast<uint8_t>((r.start >> 8) & 0x0F));
    cam.bWriteSensor8(sensor::kWindowRows, static_cast<uint8_t>(r.height & 0xFF));
    cam.bWriteSensor8(sensor::kWindowRows + 1, static_cast<uint8_t>((r.height >> 8) & 0x0F));
    board_.Write(first::kWinWidth, static_cast<uint16_t>(w >> 2));
    board_.Write(first::kWinHeight, h);
    board_.Write(first::kWinLeft, static_cast<uint16_t>((x + r.columnOffset) >> 2));
    board_.Write(first::kWinMode, r.mode);
    board_.Write(first::kFlush, 1);
    board_.WritePacketLayout(w, h, s.highBitDepth, false);
    board_.Write(first::kFlush, 0);
    if (!s.triggerMode) board_.Trigger(0xFFFF);
    return Camera().ReapplySpeed();
  }

  HRESULT StartUp(class Board& board, const SensorState& s) override {  // ICam 194
    CSonyCmos& cam = Cam();
    HRESULT hr = cam.bWriteSensor8Table(kTableA, static_cast<uint16_t>(std::size(kTableA)));
    if (hr < 0 || (hr = Singly(cam, kTableB, static_cast<uint16_t>(std::size(kTableB)))) < 0) return hr;
    WriteModeTable(s);
    board.Write(first::kHighBitDepth, s.highBitDepth ? 1 : 0);
    const bool high = Camera().ConversionGain() != 0;
    board.Write(first::kCg, high ? 1 : 0);
    if (Res(s) <= 2 && (hr = WriteCgSingly(high)) < 0) return hr;
    board.Write(first::kSensorPower, 0);
    cam.bWriteSensor8(sensor::kMode, 4);
    board.Write(first::kStartDone, 1);
    host::SleepMs(10);
    return s.triggerMode ? S_OK : board.Trigger(0xFFFF);
  }

 private:
  void WriteModeTable(const SensorState& s) {
    const uint8_t res = Res(s);
    board_.Write(first::kReadoutMode, kFirstReadout[res < kReadouts ? res : kReadouts - 1]);
    const RowTable t = ReadoutRows(res, allRows_);
    Singly(Cam(), t.rows, t.count);
    SetWindow(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
  }

  // The conversion-gain table of `high` one write each, stopping at a
  // failure.
  HRESULT WriteCgSingly(bool high) {
    return Singly(Cam(), kCg[high ? 1 : 0], static_cast<uint16_t>(std::size(kCg[0])));
  }

  // Into the long readout for one frame around the FIFO's reset (kL1,
  // kL2); the first failure ends it.
  HRESULT StartLongReadout() {
    CSonyCmos& cam = Cam();
    HRESULT hr = S_OK;
    if ((hr = List(cam, kL1)) < 0 || (hr = cam.bFifoReset()) < 0) return hr;
    return List(cam, kL2);
  }

  // After a long frame the slow board's re-arm is pulsed (0xB800 up and
  // down).
  HRESULT PulseReArmAfterLong() {
    if (!board_.LongExposure()) return S_OK;
    const HRESULT hr = board_.Write(first::kReArm, 1);
    return hr < 0 ? hr : board_.Write(first::kReArm, 0);
  }

  // In trigger mode an exposure of 100 us, the gate opened for that frame
  // and closed again, the exposure and gain sent again, 5 ms, the frame
  // memory flushed (only its failure ends it); in video mode the gate
  // opened without limit (its failure ends it). Then the stream's start.
  HRESULT StartWithShortFrame(class Board& board, const SensorState& s) {
    HRESULT hr = S_OK;
    if (s.triggerMode) {
      Camera().Expose(kFanStartFrameUs);
      for (const uint16_t gate : {0, 1, 0}) board.Write(first::kGate, gate);
      Camera().ResendExposure();
      host::SleepMs(5);
      if ((hr = Cam().DdrFlush()) < 0) return hr;
    } else if ((hr = board.Write(first::kGate, 0xFFFF)) < 0) {
      return hr;
    }
    return board.Write(first::kStartDone, 1);
  }

  const bool fanBoard_;  // the board without a cooler (Cooled5280Desc::fanBoard)
  const bool slow_;      // the slow first board (Cooled5280Desc::slowBoard)
  const bool allRows_;   // every row of the readout lists sent
};

}  // namespace

// ---- the later board on the 50 MHz I/O-line unit

namespace {
namespace ioline {
constexpr double kClockMHz = 50.0;
constexpr uint32_t kClocks10s = 500000000;  // clocks in 10 s: rates in 0.1 frames a second
constexpr uint32_t kLongestFrame = 65520;   // the slowest rate's lines
constexpr uint32_t kLeastLines = 2, kLeastShutter = 2;
constexpr uint32_t kFrameMargin = 34, kBinned2Margin = 40;
constexpr uint16_t kFrameHigh = bulkboard::kFrameLengthHigh, kFrameLow = bulkboard::kFrameLengthLow,
                   kLineLength = bulkboard::kLineLength;
constexpr uint16_t kExposureTop = wideio::kExposureTop, kExposureHigh = wideio::kExposureMid,
                   kExposureLow = wideio::kExposureLow;
constexpr uint16_t kHeldHigh = ioboard::kShutterHigh, kHeldLow = ioboard::kShutterLow;  // the line x shutter clocks
constexpr uint16_t kShortestTop = wideio::kReadoutTop, kShortestHigh = wideio::kReadoutMid,
                   kShortestLow = wideio::kReadoutLow;
constexpr uint16_t kLinesHigh = 0xEC62, kLinesLow = 0xEC63, kReadRows = 0xEC66;
constexpr uint16_t kSeqExposureHigh = 0xEC44, kSeqExposureLow = 0xEC46, kSeqShutterHigh = 0xEC47;
constexpr uint16_t kSeqShutterLow = 0xEC48, kSeqFrameHigh = 0xEC49, kSeqFrameLow = 0xEC4A;
constexpr uint16_t kSeqHeldHigh = wideio::kEntryShutterHigh, kSeqHeldLow = wideio::kEntryShutterLow,
                   kSeqGainHigh = wideio::kEntryGain, kSeqGain = wideio::kEntryGainLow;
constexpr uint8_t kSoftwareSource = 5;
// The line at full bandwidth is the fastest speed level's.
constexpr uint16_t kFullBandwidthSpeed = 3;

// An exposure's clocks, lines, frame and shutter.
struct Timing {
  uint64_t clocks;
  uint32_t lines, frame, shutter;
};

}  // namespace ioline
}  // namespace

// ---- the later board's sensor on the generic camera

namespace {

// The I/O unit's ticks per microsecond on the later board without I/O
// lines of its own timing.
constexpr double kLaterIoClockScale = 49.005;

// The I/O-line units' capabilities: the sequencer, its rate rule, the mixed
// trigger, the serial line and the reload on the unit whose speed levels
// are bandwidth steps, only the reload on the one timed by speed levels;
// the boards' common bits beside them.
constexpr devcap::CapsRule kIoCaps = {
    devcap::kSequencer | devcap::kUart | devcap::kSeqFollowsRate | devcap::kMixedTrigger | devcap::kReload, 0, 0, true};
constexpr devcap::CapsRule kSpeedLevelCaps = {devcap::kReload, 0, 0, true};

// The later boards: chip 0x269A, the 68-byte trailer, the reload bit, the
// gate switching the sensor's readout and mode into and out of the long
// readout around the frame memory's flush (kP1, kP2, kP3), their cooling
// with the real-time switch on the frame memory's slots (the unit timed by
// speed levels the I/O-line boards' cooling).
LongReadoutBoardForm LaterBoardForm(const Cooled5280Desc& desc) {
  LongReadoutBoardForm f;
  f.open = cooled5280::kOpenChip269A;
  f.consts = &kFrames;
  f.capsFromVersion = devcap::kReload;
  f.gate = LongGate::kReadoutAroundFlush;
  f.readout = {kP1, static_cast<uint16_t>(std::size(kP1)), kP2,         static_cast<uint16_t>(std::size(kP2)),
               kP3, static_cast<uint16_t>(std::size(kP3)), later::kGate};
  f.slotCooling = true;
  f.ioLineCooling = desc.speedLevels;
  if (desc.ioLines)
    f.caps = desc.speedLevels ? &kSpeedLevelCaps : &kIoCaps;
  else
    f.ioClockScale = kLaterIoClockScale;
  return f;
}

// The later board's sensor: every operation one list of records, the
// frame memory sized again with each speed, the still switch of its own.
class Cooled5280LaterSensor : public Cooled5280Sensor {
 public:
  explicit Cooled5280LaterSensor(LongReadoutBoard& board) : Cooled5280Sensor(board, 3954, kLaterStartLine, true) {}

  bool WriteExposure(class Board&, uint32_t micros, const SensorState& s, HRESULT* hr) override {  // 13
    *hr = SendLaterExposure(Cam(), cooled5280::Exposure(micros, static_cast<uint32_t>(lineLength_), winH_, Res(s)));
    return true;
  }

  bool WriteGain(class Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {  // 14
    *hr = SendLaterGain(Cam(), gain);
    return true;
  }

  // The frame memory for the window first, then the line of the speed.
  bool WriteSpeed(class Board& board, uint16_t level, const SensorState& s, HRESULT* hr) override {  // 16
    SizeFrameMemory(s);
    const uint32_t line = SpeedLine(level, s);
    lineLength_ = static_cast<int32_t>(line);
    *hr = board.Write(later::kLineLength, static_cast<uint16_t>(line));
    return true;
  }

  // The gate shut in trigger mode, open in video mode, then the start.
  bool StartStream(class Board& board, const SensorState& s, HRESULT* hr) override {  // 19
    *hr = board.Write(later::kGate, s.triggerMode ? 0 : 0xFFFF);
    if (*hr >= 0) *hr = board.Write(later::kStartDone, 1);
    return true;
  }

  // The width follows the pixel format, not the host's request.
  bool SwitchDepth(class Board&, const SensorState& s) override {  // 20
    SwitchDepthMemoryHeld(Cam(), s.highBitDepth, [this] { Camera().ReapplySpeed(); });
    return true;
  }

  // The binned readouts by 3 and 9 have no conversion-gain table.
  bool WriteConversionGain(class Board&, int32_t mode, const SensorState& s, HRESULT* result) override {  // 36
    const HRESULT hr = Res(s) <= 2 ? SendLaterCg(Cam(), static_cast<uint8_t>(mode) != 0) : S_OK;
    *result = hr < 0 ? hr : S_OK;
    return true;
  }

  HRESULT Stop(class Board& board) override {  // ICam 195
    board.Write(later::kGate, 0);
    host::SleepMs(10);
    return S_OK;
  }

  // The still resolution and the preview's again, switched alike: the
  // stream and sensor stopped, the readout's list, the gain again, the
  // restart.
  bool StillBegins(class Board&, bool, const SensorState&) override { return true; }
  HRESULT StillSteps(class Board& board, const SensorState& s) override {
    board.Write(later::kGate, 0);
    Cam().bWriteSensor8(sensor::kStandby, 1);
    WriteModeTable(s);
    Camera().GainAgain();
    if (Res(s) <= 2) SendCg();
    RunAfterStill(Cam());
    return S_OK;
  }

 protected:
  // The window as one list of the sensor's rows and the board's crop, the
  // speed again (its result); the frame memory follows from the speed.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) override {
    SendLaterWindow(Cam(), Res(s), w, h, x, y);
    StoreWindow(w, h, x, y);
    return Camera().ReapplySpeed();
  }

  HRESULT StartUp(class Board& board, const SensorState& s) override {  // ICam 194
    SendBulkRows(Cam(), kTableB);
    board.Write(later::kHighBitDepth, s.highBitDepth ? 1 : 0);
    WriteModeTable(s);
    if (Res(s) <= 2) SendCg();
    return Cam().bWriteSensor8(sensor::kMode, 4);
  }

  // The readout's rows of resolution `res` (unknown ones never sent).
  virtual RowTable ModeRows(uint8_t res) const { return ReadoutRows(res); }
  // The line of speed `level` at the state's readout, link and width.
  virtual uint32_t SpeedLine(uint16_t level, const SensorState& s) {
    return cooled5280::LineLength(level, Res(s), s.usb3, true, s.highBitDepth);
  }
  // What a board does between the readout's window and the exposure.
  virtual void AfterModeWindow(const SensorState&) {}

  // The frame memory for the window, its slots told to the board.
  void SizeFrameMemory(const SensorState& s) {
    uint16_t slots = 0;
    SendLaterFrameMemory(Cam(), winW_, winH_, s.highBitDepth, board_.Realtime(), &slots);
    board_.SlotsAre(slots);
  }

 private:
  static constexpr int32_t kLaterStartLine = 690;

  // The readout's list, its whole window, then exposure and gain again.
  void WriteModeTable(const SensorState& s) {
    SendReadoutList(Cam(), ModeRows(Res(s)), Res(s));
    SetWindow(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
    AfterModeWindow(s);
    Camera().ResendExposure();
  }
  HRESULT SendCg() { return SendLaterCg(Cam(), Camera().ConversionGain() != 0); }
};

// The same sensor and board on the I/O-line unit of one 50 MHz clock: the
// exposure also in the unit's ticks, the trigger modes with the stream
// paused and a single long frame started by the board's count, the colour
// processor at the start. The unit whose speed levels are bandwidth steps
// takes its lines from the bandwidth share, a frame from the precise rate
// and has the board's sequencer; the one timed by four speed levels
// (Cooled5280Desc::speedLevels) has its own line table, the window's frame,
// every readout row known and no external trigger.
class Cooled5280IoSensor : public Cooled5280LaterSensor {
 public:
  Cooled5280IoSensor(LongReadoutBoard& board, const Cooled5280Desc& desc)
      : Cooled5280LaterSensor(board), speedLevels_(desc.speedLevels) {}

  bool WriteExposure(class Board&, uint32_t micros, const SensorState& s, HRESULT* hr) override {  // 13
    const ioline::Timing t = TimingOf(micros, s);
    const auto line = static_cast<uint32_t>(lineLength_);
    const uint32_t held = line * t.shutter;
    const uint64_t shortest = uint64_t{ShortestFrame(s)} * line;
    const uint32_t rows = WindowFrame(s);
    const RowList<15> list(
        Sen(sensor::kShutter, static_cast<uint8_t>(t.shutter & 0xFF)),
        Sen(sensor::kShutter + 1, static_cast<uint8_t>((t.shutter >> 8) & 0xFF)),
        RegRow{ioline::kFrameHigh, LowWord(t.frame >> 16)}, RegRow{ioline::kFrameLow, LowWord(t.frame)},
        RegRow{ioline::kExposureTop, LowWord(t.clocks >> 32)}, RegRow{ioline::kExposureHigh, LowWord(t.clocks >> 16)},
        RegRow{ioline::kExposureLow, LowWord(t.clocks)}, RegRow{ioline::kHeldHigh, LowWord(held >> 16)},
        RegRow{ioline::kHeldLow, LowWord(held)}, RegRow{ioline::kShortestTop, LowWord(shortest >> 32)},
        RegRow{ioline::kShortestHigh, LowWord(shortest >> 16)}, RegRow{ioline::kShortestLow, LowWord(shortest)},
        RegRow{ioline::kLinesHigh, LowWord((uint64_t{t.lines} + 1) >> 16)},
        RegRow{ioline::kLinesLow, LowWord(uint64_t{t.lines} + 1)}, RegRow{ioline::kReadRows, LowWord(rows)});
    *hr = SendBulkRows(Cam(), list);
    return true;
  }

  // A start in a trigger mode arms the unit as a switch into the mode does
  // (the gate shut, the frame memory flushed, the unit on): a mode put
  // before the start reaches the board only here, and a count as the first
  // trigger finds the unit waiting. Video mode opens the gate. Then the
  // start.
  bool StartStream(class Board& board, const SensorState& s, HRESULT* hr) override {  // 19
    if (!s.triggerMode) return Cooled5280LaterSensor::StartStream(board, s, hr);
    *hr = SwitchTrigger(1);
    if (*hr >= 0) *hr = board.Write(later::kStartDone, 1);
    return true;
  }

  // The stored mode with the stream paused, flushed before it goes on; the
  // unit without the external trigger leaves that mode as it is.
  bool SwitchTriggerMode(class Board&, const SensorState& s) override {  // 22
    CSonyCmos& cam = Cam();
    cam.Pause(true);
    host::SleepMs(10);
    if (s.triggerMode != 2 || !speedLevels_)
      ApplyTriggerModeBy(
          cam, Io(), [this] { Camera().ResendExposure(); }, [this](uint8_t on) { return SwitchTrigger(on); }, [] {});
    cam.DdrFlush();
    cam.Pause(false);
    host::SleepMs(10);
    return true;
  }

  // 0xFFFF leaves trigger mode; 0 re-arms it with the stream paused, which
  // a failing step lets go too before its failure is returned; a single
  // frame past 5 s goes through the sensor's long readout; any other count
  // is a burst the software pulse releases when software triggers are
  // taken.
  bool WriteTrigger(class Board&, uint16_t n, const SensorState& s, HRESULT* result) override {  // 23
    *result = IoTrigger(n, s);
    return true;
  }

  bool MaxFrameRate(const SensorState&, uint32_t* rate) override {  // 51
    if (speedLevels_) return false;
    const uint32_t clocks = vmaxMin_ * static_cast<uint32_t>(lineLength_);
    *rate = clocks ? ioline::kClocks10s / clocks : 0;
    return true;
  }
  bool MinFrameRate(const SensorState&, uint32_t* rate) override {  // 52
    if (speedLevels_) return false;
    *rate = ioline::kClocks10s / (lineBase_ * ioline::kLongestFrame) + 1;
    return true;
  }

  // The window's shortest frame and memory, the line at `percent` of the
  // readout's full-bandwidth line, then the precise rate again when asked.
  bool Bandwidth(class Board& board, uint32_t percent, bool apply, const SensorState& s, HRESULT* hr) override {  // 54
    if (speedLevels_) return false;
    vmaxMin_ = WindowFrame(s);
    SizeFrameMemory(s);
    lineBase_ = cooled5280::IoLineLength(ioline::kFullBandwidthSpeed, Res(s), s.usb3, s.highBitDepth);
    lineLength_ = static_cast<int32_t>(LineAtBandwidth(lineBase_, percent));
    board.Write(ioline::kLineLength, static_cast<uint16_t>(lineLength_));
    if (apply) Camera().ApplyPreciseRate();
    *hr = S_OK;
    return true;
  }

  bool SetSequencerMode(int32_t on, HRESULT* result) override {  // 68
    if (speedLevels_) return false;
    const HRESULT hr = boardio::SetSequencerMode(Cam(), Camera(), on);
    *result = hr < 0 ? hr : S_OK;
    return true;
  }

  bool SequencerExpoTime(class Board&, uint32_t index, uint32_t time, const SensorState& s,
                         HRESULT* hr) override {  // 70
    if (speedLevels_) return false;
    const ioline::Timing t = TimingOf(time, s);
    const uint32_t held = static_cast<uint32_t>(lineLength_) * t.shutter;
    const RowList<9> list(
        RegRow{ioboard::kSequencerIndex, LowWord(index)}, RegRow{ioline::kSeqExposureHigh, LowWord(t.clocks >> 16)},
        RegRow{ioline::kSeqExposureLow, LowWord(t.clocks)}, RegRow{ioline::kSeqShutterHigh, 0},
        RegRow{ioline::kSeqShutterLow, LowWord(t.shutter)}, RegRow{ioline::kSeqFrameHigh, LowWord(t.frame >> 16)},
        RegRow{ioline::kSeqFrameLow, LowWord(t.frame)}, RegRow{ioline::kSeqHeldHigh, LowWord(held >> 16)},
        RegRow{ioline::kSeqHeldLow, LowWord(held)});
    *hr = SendBulkRows(Cam(), list);
    return true;
  }

  // The sequencer takes the gain code one above the live gain's.
  bool SequencerGain(class Board&, uint32_t index, uint16_t gain, const SensorState&, HRESULT* hr) override {  // 71
    if (speedLevels_) return false;
    const auto code = static_cast<uint16_t>(cooled5280::GainCode(gain, true) + 1);
    const RowList<3> list(RegRow{ioboard::kSequencerIndex, LowWord(index)}, RegRow{ioline::kSeqGainHigh, code},
                          RegRow{ioline::kSeqGain, code});
    *hr = SendBulkRows(Cam(), list);
    return true;
  }

  // 156: the window, then (bandwidth steps) the bandwidth again.
  bool WriteWindow(class Board& board, const RECT& rect, const SensorState& s, const SpeedAgain& speed,
                   HRESULT* hr) override {
    Cooled5280LaterSensor::WriteWindow(board, rect, s, speed, hr);
    if (!speedLevels_) Bandwidth(board, s.bandwidth, true, s, hr);
    return true;
  }

 protected:
  // The later board's start, then the colour processor.
  HRESULT StartUp(class Board& board, const SensorState& s) override {
    constexpr uint16_t kBayer = 4, kDemosaic = 1;
    HRESULT hr = Cooled5280LaterSensor::StartUp(board, s);
    if (hr < 0 || (hr = Cam().IspSetup(kBayer, kDemosaic)) < 0) return hr;
    return S_OK;
  }

  RowTable ModeRows(uint8_t res) const override {
    if (res == 3) return speedLevels_ ? Rows(kModeSpeeds3) : Rows(kIoMode3);
    if (res == 4) return speedLevels_ ? Rows(kModeSpeeds4) : Rows(kIoMode4);
    return ReadoutRows(res, speedLevels_);
  }
  uint32_t SpeedLine(uint16_t level, const SensorState& s) override {
    if (!speedLevels_) return Cooled5280LaterSensor::SpeedLine(level, s);
    return cooled5280::IoLineLength(level, Res(s), s.usb3, s.highBitDepth);
  }
  void AfterModeWindow(const SensorState& s) override {
    HRESULT hr = S_OK;
    Bandwidth(board_, s.bandwidth, false, s, &hr);
  }

 private:
  CIoUsb& Io() { return dynamic_cast<CIoUsb&>(static_cast<vantrel::Cam&>(Cam())); }

  // The window's height + 34 lines, twice the height + 40 binned by 2.
  uint32_t WindowFrame(const SensorState& s) const {
    return Res(s) == 2 ? 2 * winH_ + ioline::kBinned2Margin : winH_ + ioline::kFrameMargin;
  }
  // The shortest frame the board keeps the clocks of: the bandwidth's, or
  // the window's on the unit timed by speed levels.
  uint32_t ShortestFrame(const SensorState& s) const { return speedLevels_ ? WindowFrame(s) : vmaxMin_; }
  // The frame the precise rate asks for at `line` (none before a rate is
  // set, nor on the unit timed by speed levels).
  uint32_t RatedFrame(uint32_t line, const SensorState& s) const {
    if (speedLevels_) return 0;
    const uint32_t perFrame = line * s.preciseRate;
    return perFrame ? ioline::kClocks10s / perFrame : 0;
  }

  // The exposure in 50 MHz clocks and in lines (rounded), the shortest
  // frame or the longer one its rate asks for, stretched behind a longer
  // exposure.
  ioline::Timing TimingOf(uint32_t micros, const SensorState& s) const {
    const auto line = static_cast<uint32_t>(lineLength_);
    const auto clocks = static_cast<uint64_t>(micros * ioline::kClockMHz);
    uint32_t lines = 0;
    if (line) {
      const uint64_t q = (uint64_t{micros} * static_cast<uint32_t>(ioline::kClockMHz) + line / 2) / line;
      if (q <= 0xFFFFFFFFull) lines = static_cast<uint32_t>(q);
    }
    uint32_t frame = ShortestFrame(s);
    const uint32_t rated = RatedFrame(line, s);
    if (rated > frame) frame = rated;
    if (lines < ioline::kLeastLines) lines = ioline::kLeastLines;
    if (lines < frame - ioline::kLeastShutter) return {clocks, lines, frame, frame - lines};
    frame = lines >= 0xFFFFFFFDu ? 0xFFFFFFFFu : lines + ioline::kLeastShutter;
    return {clocks, lines, frame, ioline::kLeastShutter};
  }

  // Into (on) or out of trigger mode; the first failure ends it.
  HRESULT SwitchTrigger(uint16_t on) {
    CSonyCmos& cam = Cam();
    HRESULT hr;
    if (on) {
      if ((hr = cam.bWriteReg(later::kGate, 0)) < 0 || (hr = cam.DdrFlush()) < 0) return hr;
      return cam.bWriteReg(ioboard::kSensorTrigger, on);
    }
    // The unit timed by speed levels ends its switch-off at a failed list;
    // the other goes on after it.
    if ((hr = SendBulkRows(cam, kIoTriggerOff)) < 0 && speedLevels_) return hr;
    if ((hr = cam.DdrFlush()) < 0 || (hr = cam.bWriteReg(later::kGate, 0xFFFF)) < 0) return hr;
    return cam.bWriteReg(ioboard::kSensorTrigger, 0);
  }

  // The re-arm's steps between the stream's pause and its release.
  HRESULT ReArm() {
    HRESULT hr;
    host::SleepMs(10);
    if ((hr = SwitchTrigger(0)) < 0) return hr;
    host::SleepMs(1);
    if ((hr = SwitchTrigger(1)) < 0) return hr;
    host::SleepMs(1);
    return Cam().DdrFlush();
  }

  HRESULT IoTrigger(uint16_t n, const SensorState& s) {
    CSonyCmos& cam = Cam();
    HRESULT hr;
    if (n == 0xFFFF) return (hr = SwitchTrigger(0)) < 0 ? hr : S_OK;
    if (n == 0) {
      if ((hr = cam.Pause(true)) < 0) return hr;
      hr = ReArm();
      const HRESULT resumed = cam.Pause(false);
      host::SleepMs(10);
      if (hr < 0) return hr;
      return resumed < 0 ? resumed : S_OK;
    }
    if (n == 1 && EffectiveExposure() > kLongReadoutAboveUs) {
      if ((hr = List(cam, kIoLongIn)) < 0 || (hr = cam.DdrFlush()) < 0 ||
          (hr = cam.bWriteReg(ioboard::kTriggerCount, 1)) < 0 || (hr = List(cam, kIoLongRun)) < 0)
        return hr;
      return S_OK;
    }
    if ((hr = List(cam, kIoBurst)) < 0 || (hr = cam.DdrFlush()) < 0) return hr;
    host::SleepMs(10);
    if ((hr = cam.bWriteReg(ioboard::kTriggerCount, n)) < 0) return hr;
    const bool software = Io().triggerSource == ioline::kSoftwareSource;
    if ((software || s.triggerParam) && (hr = SendBulkRows(cam, ioboard::kPulseRows)) < 0) return hr;
    return S_OK;
  }

  const bool speedLevels_;
  uint32_t vmaxMin_ = 3988;
  uint32_t lineBase_ = 690;
};

}  // namespace

ICam* NewCooled5280Camera(const Cooled5280Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  if (desc.later)
    return NewUsbCamera(
        path, std::move(cfg), model,
        BoardThenSensor([form = LaterBoardForm(desc)](CUsb& usb) { return NewLongReadoutBoard(usb, form); },
                        [&desc](LongReadoutBoard& board) -> std::unique_ptr<Cooled5280LaterSensor> {
                          if (desc.ioLines) return std::make_unique<Cooled5280IoSensor>(board, desc);
                          return std::make_unique<Cooled5280LaterSensor>(board);
                        }));
  return NewUsbCamera(
      path, std::move(cfg), model,
      BoardThenSensor(
          [form = FirstBoardForm(desc)](CUsb& usb) { return NewLongReadoutBoard(usb, form); },
          [&desc](LongReadoutBoard& board) { return std::make_unique<Cooled5280FirstSensor>(board, desc); }));
}

}  // namespace vantrel
