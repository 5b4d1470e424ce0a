/*
 * Gives the large-format cameras their shared steps as free functions that keep no state between
 * calls. Some talk to the board through the CCmos they are given: the wait for the sensor's word,
 * the picture's size for the FPGA, the exposure and the standby. The 4096-wide mode functions only
 * compute values and rows, which the caller has to send.
 */
#include "models/cmos/large_format_camera.h"

#include <algorithm>

#include "base/trace.h"
#include "host/clock.h"
#include "usb/venreq.h"

namespace vantrel::largeformat {

namespace {

constexpr uint32_t kSensorWaitMs = 3000, kSensorPauseMs = 50;
constexpr HRESULT kSensorTimeout = static_cast<HRESULT>(0x8007001Fu);

}  // namespace

// The clock is checked after a read, so at least one read is made however slow the bus is. A
// failed read counts as not ready yet and is retried, without `accept` being asked.
HRESULT WaitSensorWord(CCmos& cam, bool (*accept)(uint16_t word)) {
  const uint32_t start = host::TickCountMs();
  for (;;) {
    uint8_t reply[3] = {};
    const HRESULT hr = cam.VenReq({kIn, cam.GetRegReadRequest(), 0, 0}, reply, 3, nullptr, true);
    const uint16_t id = hr >= 0 ? static_cast<uint16_t>(reply[0] << 8 | reply[1]) : 0xFFFF;
    if (hr >= 0 && accept(id)) return S_OK;
    // The unsigned difference stays right when the millisecond counter wraps.
    if (host::TickCountMs() - start > kSensorWaitMs) {
      LOG_ERROR("%s: chipid timeout, chipid = 0x%04hx", "InitSensor", id);
      return kSensorTimeout;
    }
    host::SleepMs(kSensorPauseMs);
  }
}

void TellPicture(CCmos& cam, uint32_t w, uint32_t h, uint16_t top) {
  cam.bWriteFPGA(largeformatboard::kPictureWidth, static_cast<uint16_t>(w / 4));
  cam.bWriteFPGA(largeformatboard::kPictureHeight, static_cast<uint16_t>(h));
  cam.bWriteFPGA(largeformatboard::kPictureLeft, 1);
  cam.bWriteFPGA(largeformatboard::kPictureTop, top);
}

// 100000 lines of 5000 become 50000 of 10000, the same exposure; halving an odd count drops half a
// line.
Stretched Stretch(uint64_t lines, uint32_t line) {
  while (lines > 0xFFFF) {
    lines /= 2;
    line *= 2;
  }
  return {static_cast<uint32_t>(lines), line};
}

HRESULT WriteStretched(CCmos& cam, uint64_t lines, uint32_t line, uint32_t* written) {
  const Stretched s = Stretch(lines, line);
  // After a long exposure `*written` holds the doubled line, so the next short one differs from it
  // and puts the normal line back.
  if (s.line != *written) {
    *written = s.line;
    cam.bWriteSensor(kLineLength, static_cast<uint16_t>(s.line));
  }
  return cam.bWriteSensor(kLines, static_cast<uint16_t>(s.lines));
}

HRESULT Standby(CCmos& cam) {
  cam.bLegacyInit(0);
  host::SleepMs(10);
  cam.bWriteSensor(kStream, 0);
  host::SleepMs(20);
  return S_OK;
}

uint16_t ReadMode4096(uint32_t res, bool binned) {
  const Window4096& m = kWindows4096[std::min<uint32_t>(res, 2)];
  // Resolution 1 has k = 3, so 0x200 + 195 = 0x2C3, or 0x6C3 binned; resolution 0 ignores
  // `binned`.
  return static_cast<uint16_t>(0x200 + 65u * m.k + (res != 0 && binned ? 0x400 : 0));
}

RowList<13> ModeRows4096(uint32_t res, uint16_t x0, uint16_t extra, bool binned, bool streamOff) {
  const Window4096& m = kWindows4096[std::min<uint32_t>(res, 2)];
  const RegRow mode[] = {{kHold, 0x0100},
                         {0x0344, x0},
                         {0x0348, static_cast<uint16_t>(m.span + x0 + extra)},
                         {0x0346, kFirstRow4096},
                         {0x034A, m.yEnd},
                         {0x0400, 0},
                         {0x0404, 0x0010},
                         {0x034C, static_cast<uint16_t>(m.width + extra)},
                         {0x034E, m.height},
                         {0x3040, ReadMode4096(res, binned)},
                         {0x300A, m.frame},
                         {kHold, 0}};
  // Room for the twelve mode rows and the optional stream-off row; no row turns the stream on
  // again.
  RowList<13> rows;
  if (streamOff) rows.Add(RegRow{kStream, 0});
  for (const RegRow& row : mode) rows.Add(row);
  return rows;
}

}  // namespace vantrel::largeformat
