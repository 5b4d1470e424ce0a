#include "models/cmos/frame_count_board.h"

#include "device/caps.h"
#include "host/clock.h"
#include "usb/venreq.h"

namespace vantrel {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;

namespace reg {
constexpr uint16_t kFrameCount = FrameCountBoard::kFrameCount;
constexpr uint16_t kFrameSizeLow = 0x5A00, kFrameSizeMid = 0x5C00, kFrameSizeHigh = 0x5E00;  // 4-pixel words
constexpr uint16_t kFrameMemory = 0xB600;  // 1 outside real-time mode
constexpr uint16_t kTailLight = 0xC000;
constexpr uint16_t kChipId = 0xFFFF, kFpgaVersion = 0xFEFF;
}  // namespace reg

// Bit-depth switch of the board: a request without data, value 0 then 1.
constexpr uint8_t kDepthRequest = 0x22;

}  // namespace

FrameCountBoard::FrameCountBoard(const FrameCountBoardDesc& desc, const CamModel* model, Implcfg* cfg,
                                 const char16_t* path)
    : CmosWindowBase(desc.roi, model, cfg, path),
      line_(desc.initialLine),
      width_(static_cast<uint16_t>(desc.roi.fixedWidth)),
      height_(static_cast<uint16_t>(desc.roi.fixedHeight)),
      desc_(desc) {}

uint32_t FrameCountBoard::GetCaps() {  // 3
  // The tail light from FPGA version 0x101 on.
  return BoardCapsOf(*this, {0, devcap::kTailLight, 0x101, false});
}

HRESULT FrameCountBoard::SetSpeed(uint16_t level) {  // 16
  const uint32_t words = uint32_t{static_cast<uint16_t>(width_ / 4)} * height_;
  const RowList<4> size(RegRow{reg::kFrameMemory, static_cast<uint16_t>(Pl().realtime ? 0 : 1)},
                        RegRow{reg::kFrameSizeLow, static_cast<uint16_t>(words & 0x1F)},
                        RegRow{reg::kFrameSizeMid, static_cast<uint16_t>((words >> 5) & 0xFFFF)},
                        RegRow{reg::kFrameSizeHigh, static_cast<uint16_t>(words >> 21)});
  RunProgram(*this, Program(T::kBoard, E::kQuiet, size));
  const LineTable& t = desc_.lines;
  const uint32_t line = level < t.count ? t.bySpeed[level] : t.other;
  line_ = Pl().IsHighBitDepth() ? 2 * line : line;
  return bWriteFPGA(cmosreg::kLineLength, static_cast<uint16_t>(line_));
}

void FrameCountBoard::SetHighBitDepth(bool high) {  // 20
  VenReq({kOut, kDepthRequest, 0, static_cast<uint16_t>(high ? 0 : 1)}, nullptr, 0, nullptr, true);
  host::SleepMs(10);
  VenReq({kOut, kDepthRequest, 1, static_cast<uint16_t>(high ? 1 : 0)}, nullptr, 0, nullptr, true);
  ReapplySpeed();
}

// The new trigger mode is stored already: output re-armed for it.
void FrameCountBoard::SetTriggerMode() {  // 22
  bLegacyInit(0);
  host::SleepMs(10);
  Trigger(triggerMode ? 0 : 0xFFFF);
  DdrFlush();
  bLegacyInit(3);
  bFifoReset();
  host::SleepMs(30);
}

HRESULT FrameCountBoard::Trigger(uint16_t count) {  // 23
  if (count == 0xFFFF) return bWriteFPGA(reg::kFrameCount, 0xFFFF);
  if (count != 0) {
    const HRESULT hr = bWriteFPGA(reg::kFrameCount, 0);
    return hr < 0 ? hr : bWriteFPGA(reg::kFrameCount, count);
  }
  HRESULT hr = bLegacyInit(0);
  if (hr < 0) return hr;
  host::SleepMs(10);
  if ((hr = bWriteFPGA(reg::kFrameCount, 0)) < 0 || (hr = DdrFlush()) < 0 || (hr = bLegacyInit(3)) < 0) return hr;
  host::SleepMs(10);
  return S_OK;
}

HRESULT FrameCountBoard::SetLEDState(uint16_t, uint16_t state, uint16_t) { return TailLight(state); }  // 26

HRESULT FrameCountBoard::DdrFlush() { return FlushFrameMemory(); }  // 49

HRESULT FrameCountBoard::SetRealtime(bool on) {  // 50
  return bWriteFPGA(reg::kFrameMemory, static_cast<uint16_t>((on ? 1 : 0) ^ 1));
}

HRESULT FrameCountBoard::SetTailLight(int32_t mode) { return TailLight(mode); }  // 121

HRESULT FrameCountBoard::GetFpgaVersion(uint16_t* version) {  // 146
  return GetStoredFpgaVersion(*this, version);
}

HRESULT FrameCountBoard::TailLight(int32_t state) {
  if (state == 2) return E_NOTIMPL;
  return bWriteFPGA(reg::kTailLight, state == 1 ? 1 : 0);
}

HRESULT FrameCountBoard::OpenBoard() {
  const IdPoll poll = {desc_.chipId, 30, 2000, 50, 0};
  HRESULT hr = bOpenUSB(false, false);
  if (hr < 0 || (hr = ChipPollAtOpen(*this, reg::kChipId, poll)) < 0) return hr;
  return bReadFPGA(reg::kFpgaVersion, &fpgaVersion);
}

void RotateWideSamples(FrontBuffer* frame, uint32_t width, uint32_t height) {
  if (SampleBits(frame->pixelFormat) <= 8) return;
  const RECT& r = frame->rect;
  const size_t count = frame->roiActive ? size_t(r.right - r.left) * size_t(r.bottom - r.top) : size_t{width} * height;
  auto* s = reinterpret_cast<uint16_t*>(frame->data);
  for (size_t i = 0; i < count; ++i) s[i] = static_cast<uint16_t>(s[i] << 4 | s[i] >> 12);
}

void FrameCountBoard::SendDepthRequest() {
  VenReq({kOut, kDepthRequest, 1, static_cast<uint16_t>(Pl().IsHighBitDepth() ? 1 : 0)}, nullptr, 0, nullptr, true);
}

HRESULT FrameCountBoard::HalfMsGuidePulse(uint32_t direction, uint32_t ms) {
  const uint32_t v = 2 * ms;
  return VenReq({kOut, static_cast<uint8_t>(0x82 + direction), static_cast<uint16_t>(v / 30),
                 static_cast<uint16_t>(v % 30)},
                nullptr, 0, nullptr, true);
}

void FrameCountBoard::SensorStandby(uint16_t standbyRegister, bool standby) {
  const RegRow row = Bridge(standbyRegister, standby ? 1 : 0);
  bWriteFPGA(row.reg, row.value);
}

void FrameCountBoard::StartOutput(uint16_t standbyRegister, bool runAtWake, uint32_t exposureUs) {
  WriteRowWindow();
  SensorStandby(standbyRegister, false);
  if (runAtWake) bWriteFPGA(reg::kFrameCount, 0xFFFF);
  host::SleepMs(30);
  DdrFlush();
  SetExpoTime(exposureUs);
  bWriteFPGA(reg::kFrameCount, 0xFFFF);
  host::SleepMs(600);
  Trigger(0);
  if (!triggerMode) bWriteFPGA(reg::kFrameCount, 0xFFFF);
}

}  // namespace vantrel
