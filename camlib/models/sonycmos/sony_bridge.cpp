/*
 * Carries the traffic between the cameras and a sensor behind the board's bridge, and holds some
 * exposure and gain arithmetic. Single sensor reads share one request whose reply is a value and a
 * status byte; the variants differ in what they do when the status is not the acknowledgement.
 * Opening a board builds on those reads by polling its chip identifier before versions are taken.
 * Register lists are packed into 16-bit words and sent in one transfer, each sender with its own
 * layout and its own treatment of pause rows.
 */
#include "models/sonycmos/sony_bridge.h"

#include <cmath>
#include <vector>

#include "base/trace.h"
#include "host/clock.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/venreq.h"

namespace vantrel {
namespace {

constexpr double kTwoTo32 = 4294967296.0;

uint16_t ReadBoard(CUsb& cam, uint16_t reg) {
  uint16_t value = 0;
  cam.bReadReg(reg, &value);
  return value;
}

// The sensor's acknowledgement in the status byte of a read.
constexpr uint8_t kI2cAcknowledged = 8;

HRESULT ReadI2cReply(CUsb& cam, uint16_t reg, uint8_t (&reply)[2]) {
  return cam.VenReq({kIn, 0x27, 0, reg}, reply, 2, nullptr, true);
}

}  // namespace

// A missing acknowledgement is only traced: the byte is still stored and the call succeeds. When
// the transfer itself fails, value is left untouched.
HRESULT ReadSensorI2c(CUsb& cam, uint16_t reg, uint8_t* value) {
  uint8_t reply[2] = {};
  const HRESULT hr = ReadI2cReply(cam, reg, reply);
  if (hr < 0) return hr;
  if (reply[1] != kI2cAcknowledged) LOG_ERROR("%s: err, 0x%02hhx", "bReadSonyI2C", reply[1]);
  *value = reply[0];
  return hr;
}

// Stricter than ReadSensorI2c: without the acknowledgement it returns E_FAIL and leaves value
// untouched.
HRESULT ReadSensorI2cAcknowledged(CUsb& cam, uint16_t reg, uint8_t* value) {
  uint8_t reply[2] = {};
  const HRESULT hr = ReadI2cReply(cam, reg, reply);
  if (hr < 0) return hr;
  if (reply[1] != kI2cAcknowledged) {
    LOG_ERROR("%s: err, 0x%02hhx", "bReadSonyI2C", reply[0]);
    return E_FAIL;
  }
  *value = reply[0];
  return hr;
}

uint16_t ReadSensorI2cByte(CUsb& cam, uint16_t reg) {
  uint8_t reply[2] = {};
  if (ReadI2cReply(cam, reg, reply) < 0) return 0;
  if (reply[1] != kI2cAcknowledged) LOG_ERROR("%s: err, 0x%02hhx", "bReadSonyI2C", reply[0]);
  return reply[0];
}

// A failed transfer reads as 0, so a caller cannot tell it from a register that holds 0.
uint16_t ReadSensorI2c(CUsb& cam, uint16_t reg) {
  uint8_t value = 0;
  return ReadSensorI2c(cam, reg, &value) < 0 ? 0 : value;
}

// Polls in one of two forms. With checkRegister set, a second board register must match in the
// same round as the identifier, and sleepBeforeMs is the only pause. Otherwise the identifier
// alone decides, and each miss is traced and followed by sleepAfterMissMs.
HRESULT ChipCheck(CUsb& cam, const BoardChipCheck& check, const char* where, bool bypass) {
  const uint32_t start = host::TickCountMs();
  uint16_t value = 0;
  for (;;) {
    if (check.sleepBeforeMs) host::SleepMs(check.sleepBeforeMs);
    value = check.overI2c ? ReadSensorI2c(cam, check.reg) : ReadBoard(cam, check.reg);
    // A secondId of 0 means there is none; without that test a failed read, which gives 0, could
    // match it. With bypass and the bare-open flag any value passes, though checkRegister must
    // still match.
    const bool idMatches =
        value == check.id || (check.secondId && value == check.secondId) || (bypass && LogOn(kFlagBareOpen));
    if (check.checkRegister) {
      if (idMatches && ReadBoard(cam, check.checkRegister) == check.checkValue) return S_OK;
      if (host::TickCountMs() - start > (check.timeoutMs ? check.timeoutMs : kChipTimeoutMs)) {
        LOG_ERROR("%s: chipid timeout, chipid = 0x%04hx", where, value);
        return kChipTimeout;
      }
      continue;
    }
    if (idMatches) return S_OK;
    if (host::TickCountMs() - start >= (check.timeoutMs ? check.timeoutMs : kChipTimeoutMs)) break;
    if (check.secondId)
      LOG_DEBUG("%s: chipid mismatch, chipid = 0x%04hx, id = 0x%04hx, 0x%04x", where, value, check.id, check.secondId);
    else
      LOG_DEBUG("%s: chipid mismatch, chipid = 0x%04hx, id = 0x%04hx", where, value, check.id);
    if (check.sleepAfterMissMs) host::SleepMs(check.sleepAfterMissMs);
  }
  if (check.secondId)
    LOG_ERROR("%s: chipid timeout, chipid = 0x%04hx, id = 0x%04hx, 0x%04x", where, value, check.id, check.secondId);
  else
    LOG_ERROR("%s: chipid timeout, chipid = 0x%04hx, id = 0x%04hx", where, value, check.id);
  return kChipTimeout;
}

HRESULT OpenWithChipCheck(CUsb& cam, const BoardChipCheck& check) {
  HRESULT hr = cam.bOpenUSB(true, false);
  if (hr < 0) return hr;
  // Without an identifier register nothing is polled, and the version is read only if
  // versionWithoutPoll asks for it.
  if (!check.reg) return check.versionWithoutPoll ? cam.bReadReg(check.fpgaVersionRegister, &cam.fpgaVersion) : hr;
  // A failed request stores 0 as the board version and does not fail the open.
  const auto askVersion = [&cam] {
    uint8_t byte = 0;
    if (cam.VenReq({kIn, 0x10, 0, 0}, &byte, 1, nullptr, true) < 0) byte = 0;
    cam.boardVersion = byte;
  };
  if (check.askBoardVersion && !check.boardVersionAfter) askVersion();
  if ((hr = ChipCheck(cam, check, "OpenUSB", true)) < 0) return hr;
  // This order reads the version word first, then the version byte, and ignores failures of both;
  // the post-open write below is skipped.
  if (check.versionBeforeByte) {
    cam.bReadReg(check.fpgaVersionRegister, &cam.fpgaVersion);
    askVersion();
    return S_OK;
  }
  if (check.askBoardVersion && check.boardVersionAfter) askVersion();
  if (check.postOpenRegister) {
    cam.bWriteReg(check.postOpenRegister, check.postOpenValue);
    host::SleepMs(check.postOpenMs);
  }
  if (!check.fpgaVersionRegister) return hr;
  const HRESULT read = cam.bReadReg(check.fpgaVersionRegister, &cam.fpgaVersion);
  return check.versionReadIgnored ? S_OK : read;
}

HRESULT WriteSensorRowsSingly(CUsb& cam, const RegRow* rows, uint16_t count) {
  return RunProgramWith({ProgramTarget::kSensor, ProgramEnd::kStops, rows, count},
                        [&cam](ProgramTarget, uint16_t reg, uint16_t value) { return cam.bWriteSonyI2C(reg, value); });
}

// Each row becomes three words: target, register, value. A pause takes 0xFFFF in the first two
// places and keeps its length in the third, so pauses stay in sequence within the one transfer.
// Ten known rows make 30 words, or 60 bytes.
HRESULT SendBulkRows(CSonyCmos& cam, const RegRow* rows, uint16_t count, uint16_t target) {
  std::vector<uint16_t> records;
  records.reserve(size_t{count} * 3);
  for (uint16_t i = 0; i < count; ++i) {
    if (rows[i].reg == kUnknownRegister) continue;  // never sent
    const bool pause = rows[i].reg == kPauseRegister;
    records.push_back(pause ? 0xFFFF : target);
    records.push_back(pause ? 0xFFFF : rows[i].reg);
    records.push_back(rows[i].value);
  }
  return cam.bWriteHwBulk(static_cast<uint32_t>(records.size() * 2), records.data());
}

// Two words a row. Pause rows are not filtered here as they are in SendSensorPairRows: they go out
// as ordinary pairs.
HRESULT SendPairRows(CUsb& cam, const RegRow* rows, uint16_t count) {
  std::vector<uint16_t> pairs;
  pairs.reserve(size_t{count} * 2);
  for (uint16_t i = 0; i < count; ++i) {
    if (rows[i].reg == kUnknownRegister) continue;  // never sent
    pairs.push_back(rows[i].reg);
    pairs.push_back(rows[i].value);
  }
  return cam.bWriteRegBulk(static_cast<uint32_t>(pairs.size() * 2), pairs.data());
}

// Pause rows are dropped, so a list that relies on its delays cannot be sent this way. A list with
// nothing left to send succeeds without a transfer.
HRESULT SendSensorPairRows(CSonyCmos& cam, const RegRow* rows, uint16_t count) {
  std::vector<uint16_t> pairs;
  pairs.reserve(size_t{count} * 2);
  for (uint16_t i = 0; i < count; ++i) {
    if (rows[i].reg == kUnknownRegister || rows[i].reg == kPauseRegister) continue;  // never sent
    pairs.push_back(rows[i].reg);
    pairs.push_back(rows[i].value);
  }
  if (pairs.empty()) return S_OK;
  return cam.bWriteSonyI2CBulk(static_cast<uint32_t>(pairs.size() * 2), pairs.data());
}

HRESULT WritePackets(CUsb& cam, uint16_t layout, uint32_t framePackets) {
  constexpr uint16_t kPacketRow = ioboard::kPacketTail, kPacketsLow = ioboard::kPackets,
                     kPacketsHigh = ioboard::kPacketsHigh;
  // Only the last write's result reaches the caller. A count of 0x12345 goes out as 0x2345, then
  // 1.
  cam.bWriteReg(kPacketRow, layout);
  cam.bWriteReg(kPacketsLow, static_cast<uint16_t>(framePackets & 0xFFFF));
  return cam.bWriteReg(kPacketsHigh, static_cast<uint16_t>(framePackets >> 16));
}

// Rounds to the nearest line: 100 us at 48 MHz is 4800 clocks, and with lines of 1000 clocks (4800
// + 500) / 1000 gives 5. The product is taken in 64 bits; a result beyond 32 bits returns 0, as
// does a line length of 0 or less.
uint32_t LinesHalfUp(uint32_t timeUs, uint32_t clockMHz, int32_t lineLength) {
  if (lineLength <= 0) return 0;
  const uint64_t lines =
      (uint64_t{timeUs} * clockMHz + static_cast<uint64_t>(lineLength / 2)) / static_cast<uint64_t>(lineLength);
  return lines > 0xFFFFFFFFu ? 0 : static_cast<uint32_t>(lines);
}

uint32_t LinesAfterOffset(uint32_t timeUs, uint32_t clockMHz, uint32_t offset, int32_t lineLength) {
  const uint64_t clocks = uint64_t{timeUs} * clockMHz;
  // Exposures shorter than the offset program the least lines the caller allows.
  if (lineLength <= 0 || clocks < offset) return 0;
  // Truncates, unlike LinesHalfUp: 4800 clocks less an offset of 300, over lines of 1000, give 4.
  const uint64_t lines = (clocks - offset) / static_cast<uint64_t>(lineLength);
  return lines > 0xFFFFFFFFu ? 0 : static_cast<uint32_t>(lines);
}

uint16_t ReciprocalGainCode(uint16_t percent) {
  // Gains below 1 % have no code; they are taken as 1 %.
  const int32_t g = percent < 1 ? 1 : percent;
  // 100 % gives 0, 200 % gives 1024 and 1000 % gives 2048 - 204 = 1844. Below 100 % the difference
  // is negative and wraps in 16 bits, so callers keep to 100 % and above.
  return static_cast<uint16_t>(2048 - 204800 / g);
}

uint16_t OffsetGainCode(uint16_t percent) {
  // Tenths of a decibel above an offset, truncated toward zero: 100 % gives 0.46 and so 0, 1000 %
  // gives 200.
  double code = std::trunc((20.0 * std::log10(percent * 0.0142) - 3.0) * 10.0);
  // The negated test also catches a NaN. The bound is the least int32_t, which keeps the cast
  // below defined; its low 16 bits are 0, so gain 0 gets code 0.
  if (!(code >= -kTwoTo32 / 2)) code = -kTwoTo32 / 2;  // gain 0: no logarithm
  return static_cast<uint16_t>(static_cast<int32_t>(code));
}

}  // namespace vantrel
