// The shared operations of the cooled boards with on-board HDR merging
// (hdr_hl_camera.h).
#include "models/common/hdr_hl_camera.h"

#include "base/trace.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/boards/io_board.h"
#include "models/boards/wide_io_map.h"
#include "models/common/hdr_hl_board.h"
#include "models/core/packet_layout.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/cusb.h"
#include "usb/io_usb.h"

namespace vantrel::hdrhl {
namespace {

constexpr uint32_t kFrameMemoryWords = 256000000;  // 16-bit words
constexpr uint32_t kFrameOverheadWords = 4096;

}  // namespace

HRESULT CopyCalibration(CUsb& cam) {
  uint8_t marker[sizeof(kMarker)] = {};
  if (cam.ReadEEPROM(kMarkerAddress, marker, sizeof(marker)) < 0) return S_OK;
  for (size_t i = 0; i < sizeof(kMarker); ++i)
    if (marker[i] != kMarker[i]) return S_OK;
  uint8_t bytes[kCalibrationBytes] = {};
  if (cam.ReadEEPROM(kCalibrationAddress, bytes, sizeof(bytes)) < 0) return S_OK;
  for (uint16_t i = 0; i < kCalibrationBytes; ++i) {
    const HRESULT hr = cam.bWriteReg(static_cast<uint16_t>(kCalibrationRegister + i), bytes[i]);
    if (hr < 0) return hr;
  }
  return S_OK;
}

uint16_t SendFrameMemory(CSonyCmos& cam, bool wide, bool realtime, uint32_t w, uint32_t h) {
  const uint32_t pixels = w * h, words = (wide ? pixels : pixels / 2) + kFrameOverheadWords;
  const auto slots = static_cast<uint16_t>(kFrameMemoryWords / words - 1);
  const uint32_t total = slots * words;
  const RowList<5> rows(Pair(ioboard::kSlots, realtime ? 0 : slots), Pair(ioboard::kSlotBytesLow, words & 0xFFF8),
                        Pair(ioboard::kSlotBytesHigh, words >> 16), Pair(ioboard::kMemoryBytesLow, total),
                        Pair(ioboard::kMemoryBytesHigh, total >> 16));
  SendBulkRows(cam, rows);
  const PacketLayout p = LayoutOf(PacketRule::kPacketsAndRest, w, h, wide ? 2 : 1);
  cam.bWriteReg(ioboard::kPacketTail, p.tail);
  cam.bWriteReg(ioboard::kPackets, static_cast<uint16_t>(p.packets & 0xFFFF));
  cam.bWriteReg(ioboard::kPacketsHigh, static_cast<uint16_t>(p.packets >> 16));
  return slots;
}

HRESULT Arm(CUsb& cam) {
  HRESULT hr = cam.bWriteReg(kRelease, 0);
  if (hr < 0) return hr;
  host::SleepMs(1);
  if ((hr = cam.DdrFlush()) < 0) return hr;
  return cam.bWriteReg(ioboard::kSensorTrigger, 1);
}

HRESULT Release(CUsb& cam) {
  HRESULT hr;
  if ((hr = cam.bWriteReg(ioboard::kSensorTrigger, 0)) < 0 || (hr = cam.DdrFlush()) < 0 ||
      (hr = cam.bWriteReg(kRelease, 0)) < 0 || (hr = cam.bWriteReg(kRelease, 0xFFFF)) < 0)
    return hr;
  return cam.bWriteReg(kApply, 1);
}

HRESULT SetBurstCounter(CUsb& cam, CIoUsb& io, uint16_t frames, const std::function<HRESULT()>& exposeAgain) {
  if (!frames) return E_INVALIDARG;
  HRESULT hr = cam.bWriteReg(ioboard::kTriggerCount, frames);
  if (hr < 0) return hr;
  io.reg03 = frames;
  if (cam.triggerMode && (hr = cam.bWriteReg(kRelease, frames)) < 0) return hr;
  return exposeAgain();
}

HRESULT SetSequencerGain(CUsb& cam, uint32_t index, uint16_t gain) {
  const GainSteps s = GainStepsOf(gain);
  HRESULT hr = cam.bWriteReg(ioboard::kSequencerIndex, static_cast<uint16_t>(index));
  if (hr < 0 || (hr = cam.bWriteReg(wideio::kEntryGain, static_cast<uint16_t>(s.coarse + 1))) < 0) return hr;
  host::SleepMs(1);
  return cam.bWriteReg(wideio::kEntryGainLow, s.fine);
}

}  // namespace vantrel::hdrhl
