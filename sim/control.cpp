// The camera's answers to control transfers: vendor requests on the board's
// registers and memories, and the standard device descriptor.
#include <algorithm>
#include <cstring>

#include "accessory.h"
#include "board_cooling.h"
#include "device.h"
#include "host/overlapped.h"
#include "sony_bulk.h"
#include "sony_ccd.h"
#include "usb/mask.h"

namespace vsim {
namespace {

using vantrel::host::kErrorGenFailure;

struct Request {
  bool in;
  uint8_t type, code;
  uint16_t value, index, length;
  uint8_t* data;
};

void PutBig16(uint8_t* out, uint16_t v) {
  out[0] = static_cast<uint8_t>(v >> 8);
  out[1] = static_cast<uint8_t>(v);
}

// Settings are written at 0xECxx and read back at 0xEAxx.
uint16_t ReadRegister(Device& d, uint16_t reg) {
  uint16_t cooled = 0;
  if (CoolingRead(d, reg, &cooled)) return cooled;
  if (LinkTrainingRead(d, reg, &cooled)) return cooled;
  if (MosaicRead(d, reg, &cooled)) return cooled;
  if ((reg & 0xFF00) == 0xEA00) reg = static_cast<uint16_t>(0xEC00 | (reg & 0xFF));
  return d.registers[reg];
}

// A read of the chip register while the sensor is still coming up (chipMissReads).
bool LateChipRead(Device& d, uint16_t reg) {
  const VsimConfig& c = d.config;
  const uint16_t chip = c.chipRegister ? c.chipRegister : 0xFF00;
  if (!c.chipMissReads || (c.chipRead != VSIM_CHIP_BOARD && c.chipRead != VSIM_CHIP_I2C) || reg != chip) return false;
  return d.chipReads++ < c.chipMissReads;
}

// Pairs of little-endian uint16 {register, value}, as the bulk lists carry them.
void WritePairs(Device& d, const Request& q) {
  for (uint32_t i = 0; i + 4 <= q.length; i += 4)
    WriteRegister(d, q.code, static_cast<uint16_t>(q.data[i] | q.data[i + 1] << 8),
                  static_cast<uint16_t>(q.data[i + 2] | q.data[i + 3] << 8));
}

// A pause record of a bulk list: the board takes its milliseconds before the
// next record, on the simulator's clock, so a library on that clock waits
// nothing for it and the transcript's stamps show it.
void BoardPause(Device& d, uint16_t ms) {
  VsimRecord r{};
  r.kind = VSIM_RECORD_PAUSE;
  r.value = ms;
  d.Record(r);
  AdvanceUs(uint64_t{ms} * 1000u);
  d.changed.notify_all();
}

// The board's run flag: 1 runs the stream and begins a frame at once; 0
// stops it at the end of the frame under way (the power-up stream's, or the
// frame a run began, until that one has left; a stream whose frame has left
// stops at once).
void RunFlag(Device& d, bool run) {
  if (run) {
    d.paused = d.holdAfterFrame = false;
    d.runFrameDue = true;
  } else if (!d.paused && d.runFrameDue) {
    d.holdAfterFrame = true;
  } else {
    d.paused = true;
  }
  d.changed.notify_all();
}

// The device's close (request 0x88, or the legacy finish 0x17 after its
// step 0) ends its session, and with it the board's pause and every other
// hold of its stream: a pause belongs to the host's session that set it, so
// the next open streams at its start (the legacy open's step 0 halts the
// board again until that start's step 3, as it did before).
void SessionClosed(Device& d) {
  d.paused = d.holdAfterFrame = false;
  d.changed.notify_all();
}

// Bulk records {target, register, value}, little-endian, in their order, on
// the boards that take bulk lists: a pause record holds the board; the
// board's records are register writes; the board forwards the records of
// its sensor target to the sensor behind its I2C master as the single
// sensor write (request 0x26) does, stored and recorded alike; a bulk-list
// product's records reach its board and sensor; other targets are taken
// and not modelled.
void WriteRecords(Device& d, const Request& q) {
  const bool sony = SonyBulkProduct(d.config.product);
  if (!d.config.bulkBoardTarget && !sony) return;
  ForEachBulkRecord(q.data, q.length, [&](uint16_t target, uint16_t reg, uint16_t value) {
    if (target == kBulkPauseTarget) {
      if (reg == kBulkPauseRegister) BoardPause(d, value);
      return;
    }
    if (d.config.bulkBoardTarget && target == d.config.bulkBoardTarget) WriteRegister(d, q.code, reg, value);
    if (d.config.bulkSensorTarget && target == d.config.bulkSensorTarget) WriteRegister(d, 0x26, reg, value);
    if (sony) SonyBulkRecord(d, target, reg, value);
  });
}

// A sensor register read through the board's I2C master: {data, status}
// (8, done, unless the profile names another status).
uint32_t I2cRead(Device& d, const Request& q, uint32_t* transferred) {
  if (q.length < 2) return kErrorGenFailure;
  // The identifier register reads the identifier whatever was written there
  // (0 while a late sensor is still coming up).
  const bool chip = d.config.chipRead == VSIM_CHIP_I2C && q.index == d.config.chipRegister;
  const bool late = chip && LateChipRead(d, q.index);
  q.data[0] = static_cast<uint8_t>(late ? 0 : chip ? d.config.chipId : d.registers[q.index]);
  q.data[1] = d.config.i2cStatus ? d.config.i2cStatus : 8;
  *transferred = 2;
  return 0;
}

uint32_t Memory(std::vector<uint8_t>& memory, uint32_t address, const Request& q, uint32_t* transferred) {
  if (address >= memory.size()) return kErrorGenFailure;
  const uint32_t n = std::min<uint32_t>(q.length, static_cast<uint32_t>(memory.size() - address));
  if (q.in)
    std::memcpy(q.data, memory.data() + address, n);
  else
    std::memcpy(memory.data() + address, q.data, n);
  *transferred = n;
  return 0;
}

// The CMOS boards' sensor read: request 0x0A with three reply bytes and the
// sensor register plain in the index field; {low byte, high byte, 8 = valid}.
constexpr uint16_t kSensorReadBytes = 3;

bool IsSensorRead(uint8_t code, uint16_t length) { return code == 0x0A && length == kSensorReadBytes; }

uint32_t SensorRead(Device& d, const Request& q, uint32_t* transferred) {
  // The identifier register reads the identifier whatever the camera wrote
  // there; a test that set it by hand reads another chip.
  const bool chip = d.config.chipRead == VSIM_CHIP_SENSOR && q.index == d.config.chipRegister && !d.sensorChipByHand;
  uint16_t v = chip ? d.config.chipId : d.registers[q.index];
  SensorVariableRead(d, q.index, &v);
  const bool high = d.config.sensorReadHighFirst != 0;
  const uint8_t reply[3] = {static_cast<uint8_t>(high ? v >> 8 : v), static_cast<uint8_t>(high ? v : v >> 8), 8};
  std::memcpy(q.data, reply, 3);
  *transferred = 3;
  return 0;
}

uint32_t FpgaRead(Device& d, const Request& q, uint32_t* transferred) {
  // The two-byte form of the CMOS boards: the register, high byte first.
  if (q.length == 2 && !d.config.sonyCcdFamily) {
    PutBig16(q.data, static_cast<uint16_t>(d.fpga[q.index]));
    *transferred = 2;
    return 0;
  }
  if (q.length < 4) return kErrorGenFailure;
  // A Sony CCD board that keeps its version as a word answers it from its
  // registers.
  const bool versionWord = d.config.sonyCcdFamily && d.config.versionRegister == 0xFFF0;
  if (q.index == 0xFFF0 && !versionWord && d.config.fpgaVersion == 0) {
    std::memset(q.data, 0x99, 4);  // no version on this board
  } else if (q.index == 0xFFF0 && !versionWord) {
    const uint8_t v[4] = {0, 0, 0, d.config.fpgaVersion};
    std::memcpy(q.data, v, 4);
  } else if (d.config.sonyCcdFamily) {
    uint32_t v = d.fpga[q.index];
    uint16_t cooled = 0;
    if (CoolingRead(d, q.index, &cooled)) v = cooled;
    SonyCcdRead(d, q.index, &v);
    PutBig16(q.data, static_cast<uint16_t>(v >> 16));
    PutBig16(q.data + 2, static_cast<uint16_t>(v));
  } else {
    PutBig16(q.data, static_cast<uint16_t>(d.fpga[q.index]));
    q.data[2] = 8;  // "valid" marker of the CMOS family
    q.data[3] = 0;
  }
  *transferred = 4;
  return 0;
}

void FpgaWrite(Device& d, const Request& q) {
  uint32_t& reg = d.fpga[q.index];
  if (!d.config.sonyCcdFamily)
    reg = q.value;
  else if (q.code == 0x0D)
    reg = (reg & 0xFFFFu) | static_cast<uint32_t>(q.value) << 16;
  else
    reg = (reg & 0xFFFF0000u) | q.value;
  WriteRegister(d, q.code, q.index, q.value);
  AccessoryFpgaWrite(d, q.index, q.value);
}

// The board flash: a page written at the address its two registers hold,
// sectors erased by the erase trigger with address and length in registers.
constexpr uint16_t kFlashData = 0x3700;
uint32_t Word32(const Device& d, uint16_t low, uint16_t high) {
  return static_cast<uint32_t>(d.registers[high]) << 16 | d.registers[low];
}

// The board's tone curve: 256 16-bit points in one request at index 0x2200.
constexpr uint16_t kCurveData = 0x2200;

uint32_t FlashWrite(Device& d, const Request& q, uint32_t* transferred) {
  // A block of the image processor's tone table (the first also starts the
  // curve below).
  if (!q.in && BoardIspToneBlock(d, q.index, q.data, q.length) && q.index != kCurveData) {
    *transferred = q.length;
    return 0;
  }
  if (q.index == kCurveData && !q.in) {
    const uint32_t n = std::min<uint32_t>(q.length, static_cast<uint32_t>(d.curve.size()));
    std::memcpy(d.curve.data(), q.data, n);
    *transferred = q.length;
    return 0;
  }
  // A gamma table's later blocks of 1024 points, each where its depth puts
  // it (0x2201 on for 16 bits, 0x2400 on in steps of 0x200 for fewer):
  // taken, not kept.
  uint32_t block = 0;
  if (!q.in && ToneBlockAt(q.index, &block)) {
    *transferred = q.length;
    return 0;
  }
  if (q.index != kFlashData) return kErrorGenFailure;
  const uint32_t address = Word32(d, 0x3300, 0x3500);
  std::vector<uint8_t>& flash = BoardFlash(d);
  if (address >= flash.size()) return kErrorGenFailure;
  const uint32_t n = std::min<uint32_t>(q.length, static_cast<uint32_t>(flash.size() - address));
  std::memcpy(flash.data() + address, q.data, n);
  *transferred = q.length;
  return 0;
}

void FlashEraseIfTriggered(Device& d) {
  if (d.registers[0x2300] != 1) return;
  d.registers[0x2300] = 0;
  const uint64_t address = Word32(d, 0x2500, 0x2700), length = Word32(d, 0x2900, 0x2C00);
  std::vector<uint8_t>& flash = BoardFlash(d);
  if (address >= flash.size()) return;
  const uint64_t end = std::min<uint64_t>(address + length, flash.size());
  std::fill(flash.begin() + static_cast<long>(address), flash.begin() + static_cast<long>(end), 0xFF);
}

// The UART keeps what was written for the next reads.
uint32_t Uart(Device& d, const Request& q, uint32_t* transferred) {
  if (!q.in) {
    d.uart.insert(d.uart.end(), q.data, q.data + q.length);
    *transferred = q.length;
    return 0;
  }
  const uint32_t n = std::min<uint32_t>(q.length, static_cast<uint32_t>(d.uart.size()));
  std::copy(d.uart.begin(), d.uart.begin() + n, q.data);
  d.uart.erase(d.uart.begin(), d.uart.begin() + n);
  *transferred = n;
  return 0;
}

// IN replies of fixed content: {request, bytes}.
uint32_t Reply(const Request& q, const uint8_t* bytes, uint32_t size, uint32_t* transferred) {
  const uint32_t n = std::min<uint32_t>(size, q.length);
  std::memcpy(q.data, bytes, n);
  *transferred = n;
  return 0;
}

uint32_t Vendor(Device& d, const Request& q, uint32_t* transferred) {
  // Legacy single writes are IN transfers that return one status byte.
  const uint8_t status[2] = {0, 0};
  const uint8_t boardTemp[2] = {0x19, 0x00};  // 25.0 degrees
  const uint8_t one[1] = {1};
  const uint8_t zero[1] = {0};
  if (Control2630(d, q.in, q.code, q.value, q.index, q.data, q.length, transferred)) return 0;
  if (d.config.sensorWriteRequest && q.code == d.config.sensorWriteRequest) {
    WriteRegister(d, q.code, q.index, q.value);
    if (q.in) return Reply(q, status, 2, transferred);
    *transferred = q.length;
    return 0;
  }
  switch (q.code) {
    case 0x0A: {
      // Without data, the speed request of the boards that take it so: taken,
      // its index kept for the lines that follow the speed (keyed_lines.cpp).
      if (!q.in && q.length == 0) {
        d.speedRequestIndex = q.index;
        break;
      }
      if (q.length == kSensorReadBytes) return SensorRead(d, q, transferred);
      if (q.length < 2) return kErrorGenFailure;
      if (LateChipRead(d, q.index)) {
        PutBig16(q.data, 0);
        *transferred = 2;
        return 0;
      }
      PutBig16(q.data, ReadRegister(d, q.index));
      *transferred = 2;
      return 0;
    }
    case 0x0B:
      WriteRegister(d, q.code, q.index, q.value);
      break;
    case 0x0C:
      if (q.in && q.length == kSensorReadBytes && d.config.sensorReadRequest == q.code)
        return SensorRead(d, q, transferred);
      return FpgaRead(d, q, transferred);
    case 0x0D:
    case 0x0E:
      FpgaWrite(d, q);
      break;
    case 0x10:
      return Reply(q, &d.config.fpgaVersion, 1, transferred);
    case 0x20:
    case 0x21:
      return Memory(DefectMemory(d), static_cast<uint32_t>(q.index) << 16 | q.value, q, transferred);
    case 0xEE:
    case 0xEF:
      return Memory(d.eeprom, q.value, q, transferred);
    case 0xDA:
    case 0xDB:
      WritePairs(d, q);
      FlashEraseIfTriggered(d);
      *transferred = q.length;
      return 0;
    case 0xD9:
      return FlashWrite(d, q, transferred);
    case 0xEB:
    case 0xEC:
      return Uart(d, q, transferred);
    case 0x1E:
      return Reply(q, reinterpret_cast<const uint8_t*>(d.config.fwVersion),
                   static_cast<uint32_t>(strnlen(d.config.fwVersion, sizeof d.config.fwVersion)), transferred);
    case 0x1F:
      return Reply(q, reinterpret_cast<const uint8_t*>(d.config.hwVersion),
                   static_cast<uint32_t>(strnlen(d.config.hwVersion, sizeof d.config.hwVersion)), transferred);
    case 0x28:
      return Reply(q, boardTemp, 2, transferred);
    case 0x2E:
      return Reply(q, d.config.variantClear ? zero : one, 1, transferred);
    case 0x26:
      WriteRegister(d, q.code, q.index, q.value);
      break;
    case 0x27:
      return I2cRead(d, q, transferred);
    case 0x22:
      if (!q.in && q.length == 0 && (q.value == 1 || d.config.bitDepthAnyRun) && d.config.bitDepthRequest == q.code)
        d.wideByRequest = q.index != 0;
      if (!q.in && q.length == 0 && d.config.runFlagRequest == q.code) RunFlag(d, q.value != 0);
      if (!q.in) {
        WriteRecords(d, q);
      }
      break;
    case 0x31:
    case 0x32:
    case 0x33:
    case 0x34:
    case 0x35:
      if (IsUpdateFlashRequest(q.code, q.in, q.value, q.length))
        return HandleUpdateFlash(d, q.code, q.index, q.data, q.length, transferred);
      if (q.code == 0x33) break;
      return HandleFpgaPort(d, q.in, q.code, q.index, q.data, q.length, transferred);
    case 0x81: {  // guiding state: 1 while a guide pulse runs
      const uint8_t guiding = NowUs() < d.guideEndUs ? 1 : 0;
      return Reply(q, &guiding, 1, transferred);
    }
    case 0x82:
    case 0x83:
    case 0x84:
    case 0x85:  // guide pulse of value * 30 + index ms
      d.guideEndUs = NowUs() + (uint64_t{q.value} * 30 + q.index) * 1000;
      break;
    case 0x08:
      CcdAfeWrite(d, q.value, q.index, q.data, q.length);
      break;
    case 0x01:
      // The legacy step 0 at index 15 halts the board's stream, step 3
      // resumes it, on boards that take the steps as a pause (others get
      // step 0 alone, never step 3, and stream on).
      if ((d.config.pauseHoldsFrames || d.config.legacyStepsHoldFrames) && q.index == 15 &&
          (q.value == 0 || q.value == 3))
        d.paused = q.value == 0;
      if (q.index == 15 && q.value == 0) d.sensorStarted = false;
      if (q.index == 15 && q.value == 3) StreamStartRequested(d);
      d.chipReads = 0;
      break;
    case 0x17:  // the legacy finish: that protocol's close, and the board's reset
      SessionClosed(d);
      d.chipReads = 0;
      break;
    case 0x11:
    case 0x25:  // the board's hardware reset: a late sensor comes up late again
      d.chipReads = 0;
      break;
    case 0x2A:  // the FIFO reset, which empties the frame memory
      FifoReset(d);
      break;
    case 0x23:
    case 0x2B:
    case 0x2F:
    case 0x30:
    case 0x36:
      break;
    case 0x87:  // a new open: a late sensor comes up late again
      d.chipReads = 0;
      break;
    // The pause: value 1 holds the frames, 0 releases them. Every board's
    // pause halts its stream: a camera re-arms its trigger inside it,
    // leaving trigger mode for a moment, and no frame of the sensor's free
    // run in that moment may leave before trigger mode is back.
    case 0x89:
      d.paused = q.value != 0;
      if (q.value != 0) d.sensorStarted = false;
      break;
    case 0x8A:  // the stream's start
      StreamStartRequested(d);
      // It begins the stream afresh: a frame a hold let finish from before
      // it is not sent.
      if (d.holdAfterFrame) d.holdAfterFrame = false, d.paused = true;
      break;
    case 0x88:  // the close
      SessionClosed(d);
      break;
    case 0x8B:
    case 0xED:
      break;
    case 0x92:
    case 0x93:
    case 0x94:
    case 0x95:
      break;  // board words and ports: zeros read back
    case 0x91:
      break;      // the sensor interface's start request: taken, nothing modelled
    case 0x90: {  // the board's power reading: 12 bits (1000) in the top of two bytes
      const uint8_t power[2] = {0x3E, 0x80};
      return Reply(q, power, 2, transferred);
    }
    case 0x29:
    case 0xFE:
      break;  // the update steps the programming port leaves
    default:
      return kErrorGenFailure;  // the firmware stalls unknown requests
  }
  if (q.in) return Reply(q, status, 2, transferred);
  *transferred = q.length;
  return 0;
}

uint32_t Standard(Device& d, const Request& q, uint32_t* transferred) {
  if (q.code != 6 || (q.value >> 8) != 1) return kErrorGenFailure;  // GET_DESCRIPTOR, device
  uint8_t descriptor[18];
  DeviceDescriptor(d, descriptor);
  return Reply(q, descriptor, 18, transferred);
}

}  // namespace

uint32_t HandleControl(Device& d, const uint8_t* setup, uint8_t* data, uint32_t* transferred) {
  *transferred = 0;
  Request q{(setup[0] & 0x80) != 0,
            setup[0],
            setup[1],
            static_cast<uint16_t>(setup[2] | setup[3] << 8),
            static_cast<uint16_t>(setup[4] | setup[5] << 8),
            static_cast<uint16_t>(setup[6] | setup[7] << 8),
            data};
  const bool vendor = (q.type & 0x60) == 0x40;
  const bool ownSensorWrite = d.config.sensorWriteRequest && q.code == d.config.sensorWriteRequest;
  const bool speedRequest = q.code == 0x0A && !q.in && q.length == 0;
  const bool masked =
      vendor && (vantrel::IsMaskedRequest(q.code, d.config.ccdFamily || d.config.plainFpgaWrites) || ownSensorWrite) &&
      !IsSensorRead(q.code, q.length) && !speedRequest;
  if (masked) {
    q.value = vantrel::UnmaskField(q.value, d.maskWord);
    q.index = vantrel::UnmaskField(q.index, d.maskWord);
  }
  uint32_t error = kErrorGenFailure;
  if (!d.present) {
    error = kErrorGenFailure;
  } else if (d.faults.controlCount > 0) {
    --d.faults.controlCount;
    error = d.faults.controlError;
  } else if (d.faults.atCount > 0 && q.index == d.faults.atIndex) {
    --d.faults.atCount;
    error = kErrorGenFailure;
  } else if (vendor && KindFaultFails(d, q.in, q.code, q.value, q.index, q.data, q.length)) {
    error = kErrorGenFailure;
  } else {
    error = vendor ? Vendor(d, q, transferred) : Standard(d, q, transferred);
  }
  VsimRecord r{};
  r.kind = VSIM_RECORD_CONTROL;
  r.requestType = q.type;
  r.request = q.code;
  r.masked = masked;
  r.value = q.value;
  r.index = q.index;
  r.length = q.length;
  r.error = static_cast<uint16_t>(error);
  d.Record(r);
  return error;
}

}  // namespace vsim
