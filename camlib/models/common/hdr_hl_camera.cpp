// The shared operations of the cooled boards with on-board HDR merging and
// the steps their sensors share (hdr_hl_camera.h).
#include "models/common/hdr_hl_camera.h"

#include "base/trace.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/boards/atr3cmos04190kmb_map.h"
#include "models/boards/io_board.h"
#include "models/boards/io_line_cooler.h"
#include "models/boards/wide_io_map.h"
#include "models/common/hdr_hl_board.h"
#include "models/core/packet_layout.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/board_filters.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/board_checks.h"
#include "usb/cusb.h"
#include "usb/io_usb.h"

namespace vantrel::hdrhl {
namespace {

// Counted in 16-bit words, so 512,000,000 bytes.
constexpr uint32_t kFrameMemoryWords = 256000000;  // 16-bit words
// Added to each frame's words; it also keeps the divisor in SendFrameMemory above zero and the
// slot count within 16 bits: even an empty frame gives 62500 - 1 = 62499.
constexpr uint32_t kFrameOverheadWords = 4096;

}  // namespace

HRESULT CopyCalibration(CUsb& cam) {
  uint8_t marker[sizeof(kMarker)] = {};
  // A failed read and a marker that differs both count as no block, so the board's registers stay
  // untouched and the caller gets S_OK; only a failing register write is reported.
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
  // An 8-bit frame packs two samples a word. For 2048 x 2048 the 16-bit frame takes 4194304 + 4096
  // = 4198400 words, the 8-bit one 2097152 + 4096 = 2101248.
  const uint32_t pixels = w * h, words = (wide ? pixels : pixels / 2) + kFrameOverheadWords;
  // One slot fewer than fit: 60 of the 16-bit full frames fit, giving 59; 121 of the 8-bit ones,
  // giving 120.
  const auto slots = static_cast<uint16_t>(kFrameMemoryWords / words - 1);
  const uint32_t total = slots * words;
  // Real time changes just the slot register; the total and the returned count still come from the
  // computed slots, so the caller can restore them later.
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

HRESULT SetSequencerGain(CUsb& cam, uint32_t index, uint16_t gain) {
  const GainSteps s = GainStepsOf(gain);
  // The index goes first because the two gain writes carry no entry number of their own. Gain 300
  // gives k = 4, steps 8 and 34, so 9 and 34 are written.
  HRESULT hr = cam.bWriteReg(ioboard::kSequencerIndex, static_cast<uint16_t>(index));
  if (hr < 0 || (hr = cam.bWriteReg(wideio::kEntryGain, static_cast<uint16_t>(s.coarse + 1))) < 0) return hr;
  host::SleepMs(1);
  return cam.bWriteReg(wideio::kEntryGainLow, s.fine);
}

}  // namespace vantrel::hdrhl

namespace vantrel {
namespace {

constexpr uint64_t kFastLink = modelflag::kUsb3 | modelflag::kUsb32 | modelflag::kUsb32OverUsb30;

}  // namespace

SonyIoBoardDesc HdrHlBoardDesc(IoGateFailures failures, IoGateAgain again) {
  SonyIoBoardDesc d;
  d.storedVersion = true;
  d.cooler = iolinecooler::kHdrBoard;
  d.trigger = IoTriggerForm::kReleaseGate;
  // A reference into d, so the settings below land in the returned description; the models differ
  // just in `failures` and `again`.
  IoReleaseGate& g = d.releaseGate;
  g.gate = hdrhl::kRelease;
  g.apply = hdrhl::kApply;
  g.freeRunWrites = true;
  g.freeRunAgain = again;
  g.pausedRearm = true;
  g.rearmHoldMs = 0;
  g.rearmFreesFirst = true;
  g.failures = failures;
  g.pulseRecords = true;
  return d;
}

// The board receives this object before the derived model is constructed, so SetWindow,
// LineExtraOf and StartStep must not be called until construction ends. Board and camera are held
// by reference and must outlive the sensor.
HdrHlSensor::HdrHlSensor(SonyIoLineBoard& board) : b_(board), cam_(board.Cam()) { board.TakeSteps(*this); }

bool HdrHlSensor::NormalizeRoi(RECT* rect, const SensorState& s) {
  NormalizeRoiRule(rect, hdrhl::kRoi, s.resolution, cam_.BinnedWidth(), cam_.BinnedHeight());
  return true;
}

bool HdrHlSensor::WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) {
  const RECT r = WholeWindowIfZero(rect, cam_.BinnedWidth(), cam_.BinnedHeight());
  // Compared while still signed: after the casts below, a right edge left of the left one would
  // become a huge width.
  if (r.right <= r.left || r.bottom <= r.top) {
    *hr = E_INVALIDARG;
    // The return value is true even for a refused window; the outcome travels in *hr.
    return true;
  }
  *hr = SetWindow(static_cast<uint32_t>(r.right - r.left), static_cast<uint32_t>(r.bottom - r.top),
                  static_cast<uint32_t>(r.left), static_cast<uint32_t>(r.top), s);
  return true;
}

bool HdrHlSensor::SequencerGain(Board&, uint32_t index, uint16_t gain, const SensorState&, HRESULT* hr) {
  *hr = hdrhl::SetSequencerGain(cam_, index, gain);
  return true;
}

bool HdrHlSensor::DeviceList(ByteList* list) {
  *list = hdrhl::Formats();
  return true;
}

// Reports the last write made: the raise in trigger mode, otherwise the lowering.
bool HdrHlSensor::WriteTriggerReset(Board&, const SensorState& s, HRESULT* out) {
  const HRESULT hr = cam_.bWriteReg(hdrhl::kTriggerReset, 0);
  *out = s.triggerMode ? cam_.bWriteReg(hdrhl::kTriggerReset, 1) : hr;
  return true;
}

bool HdrHlSensor::WriteBurstCount(Board&, uint16_t frames, const SensorState&, HRESULT* hr) {
  *hr = b_.ReleaseGateBurst(frames);
  return true;
}

HRESULT HdrHlSensor::SetSharpen(int32_t strength) { return SendBulkRows(cam_, boardfilters::SharpenRows(strength)); }
HRESULT HdrHlSensor::SetDenoise(int32_t level) {
  int16_t w[64] = {}, k[25] = {};
  // Fills both tables and yields the control word, so it must run before the rows are built; the
  // level is narrowed to 8 bits.
  const int control = CalcDenoiseTable(static_cast<uint8_t>(level), w, k);
  return SendBulkRows(cam_, boardfilters::DenoiseRows(w, k, control));
}
// Rewrites the slot register alone, relying on the count the last SetDdrFrame kept; before any
// such call that count is 0.
bool HdrHlSensor::SetRealtime(bool on, HRESULT* hr) {
  *hr = cam_.bWriteReg(ioboard::kSlots, on ? 0 : slots_);
  return true;
}

bool HdrHlSensor::WriteSpeed(Board&, uint16_t speed, const SensorState& s, HRESULT* hr) {
  // Uses the size kept by the last SendWindow and the state's current sample width, so the slots
  // follow both.
  SetDdrFrame(winW_, winH_, s);
  extra_ = LineExtraOf(speed, s);
  *hr = cam_.bWriteReg(group04::atr3cmos04190kmb::reg::kLineExtra, static_cast<uint16_t>(extra_));
  return true;
}

bool HdrHlSensor::StartStream(Board&, const SensorState& s, HRESULT* out) {
  *out = StartStep(s);
  return true;
}

// False when the camera has no model; otherwise one of the three USB 3 flags is enough.
bool HdrHlSensor::FastLink() const { return cam_.model && (cam_.model->flag & kFastLink) != 0; }

HRESULT HdrHlSensor::SendWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y, uint32_t resolution) {
  // Kept before sending, since WriteSpeed lays out the frame memory from them.
  winW_ = w;
  winH_ = h;
  const uint32_t k = resolution == 1 ? 2 : 1;
  const auto row = [](uint16_t reg, uint32_t v) { return RegRow{reg, static_cast<uint16_t>(v & 0xFFFF)}; };
  // Only vertical values double: 1024 x 1024 from (0, 100) at resolution 1 sends top 101, rows
  // 2048, left 0, width 1024, sensor top 200 and sensor rows 2060.
  const RowList<6> rows(row(hdrhl::kCropTop, y + 1), row(hdrhl::kCropHeight, k * h), row(hdrhl::kCropLeft, x),
                        row(hdrhl::kCropWidth, w), row(hdrhl::kSensorTop, k * y),
                        row(hdrhl::kSensorRows, k * h + hdrhl::kSensorExtraRows));
  return SendBulkRows(cam_, rows);
}

void HdrHlSensor::SetDdrFrame(uint32_t w, uint32_t h, const SensorState& s) {
  slots_ = hdrhl::SendFrameMemory(cam_, s.highBitDepth, s.realtime, w, h);
}

}  // namespace vantrel
