/*
 * Drives the fan, reads the temperature and sets up frame transfer for a cooled camera.
 * WriteFrameMemory sizes the frame queue, then finishes with the packet layout. The depth it hands
 * back is the value SetRealtime needs to leave realtime again.
 */
#include "models/common/cooled_8800.h"

#include "host/clock.h"
#include "models/common/board_cooling.h"
#include "models/common/packet_layout.h"
#include "models/common/sony_bridge.h"
#include "usb/reg_table.h"

namespace vantrel::cooled8800 {

HRESULT SetFan(CSony& cam, int32_t level) {
  constexpr uint16_t kSpeeds[] = {450, 300, 150, 0};
  const auto l = static_cast<uint16_t>(level);
  if (l == 0) {
    poweredcooling::PowerDown(cam, kTec);
    return S_OK;
  }
  host::SleepMs(20);
  cam.bWriteReg(reg::kFan, 0);
  // Level 1 writes 450 and level 4 writes 0; above 4 the value is 150, also for -1, which the cast
  // turns into 65535.
  return cam.bWriteReg(reg::kFanSpeed, l <= 4 ? kSpeeds[l - 1] : kSpeeds[2]);
}

HRESULT Temperature(CSony& cam, int16_t* tenths) {
  return ReadLatchedTemperature(cam, reg::kTemperature, cam.powerSwitch != 0, tenths);
}

HRESULT WritePacketLayout(CUsb& cam, uint32_t w, uint32_t h, bool high) {
  const PacketLayout p = LayoutOf(PacketRule::kKiloPacketsAndRest, w, h, high ? 2 : 1);
  cam.bWriteReg(ioboard::kPacketTail, p.tail);
  cam.bWriteReg(ioboard::kPackets, LowWord(p.packets));
  return cam.bWriteReg(ioboard::kPacketsHigh, LowWord(p.packets >> 16));
}

HRESULT WriteFrameMemory(CUsb& cam, uint32_t w, uint32_t h, bool high, bool memory, bool realtime, uint16_t* depth) {
  if (memory) {
    // 8000 x 6000 at two bytes gives 96004096, which fits five times into 512000000, so the depth
    // is 4.
    const uint32_t bytes = w * h * (high ? 2 : 1) + 4096;
    *depth = static_cast<uint16_t>(512000000u / bytes - 1);
    const uint32_t all = uint32_t{*depth} * bytes;
    // Realtime sends depth 0, but the caller still gets the computed depth and the memory total
    // still follows it.
    const RowList<5> rows(
        RegRow{reg::kDepth, realtime ? uint16_t{0} : *depth}, RegRow{reg::kFrameBytesLow, LowWord(bytes & 0xFFF8)},
        RegRow{reg::kFrameBytesHigh, LowWord(bytes >> 16)}, RegRow{reg::kMemoryBytesLow, LowWord(all)},
        RegRow{reg::kMemoryBytesHigh, LowWord(all >> 16)});
    SendPairRows(cam, rows);
  }
  return WritePacketLayout(cam, w, h, high);
}

HRESULT SetRealtime(CUsb& cam, bool on, bool memory, uint16_t depth) {
  if (!memory) return cam.bWriteReg(reg::kRealtime, 1);
  return cam.bWriteReg(reg::kDepth, on ? 0 : depth);
}

}  // namespace vantrel::cooled8800
