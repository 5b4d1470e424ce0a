/*
 * Drives boards whose gate register counts frames out, with the frame engine stopped by
 * bLegacyInit(0) and started by bLegacyInit(3). width_, height_ and the pipeline's bit depth feed
 * SetSpeed, so they must be current before the speed is reapplied.
 */
#include "models/cmos/frame_count_board.h"

#include "device/caps.h"
#include "host/clock.h"
#include "models/sonycmos/board_temperature.h"
#include "models/sonycmos/sony_bridge.h"
#include "pipeline/binning/packed.h"
#include "usb/venreq.h"

namespace vantrel {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;

namespace reg = framecountreg;
using framecountreg::kDepthRequest;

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

void FrameCountBoard::WriteFrameSize() {
  // The width is cut to whole 4-pixel words: 1000 x 500 gives 250 * 500 = 125000 words, written as
  // low 8, middle 3906, high 0.
  RunProgram(*this, Program(T::kBoard, E::kQuiet, FrameSizeRows(width_, height_, Pl().realtime)));
}

HRESULT FrameCountBoard::SetSpeed(uint16_t level) {  // 16
  WriteFrameSize();
  const LineTable& t = desc_.lines;
  const uint32_t line = level < t.count ? t.bySpeed[level] : t.other;
  // High bit depth doubles the line, 1000 becoming 2000. The register takes 16 bits, so a table
  // entry used at that depth must not exceed 32767.
  line_ = Pl().IsHighBitDepth() ? 2 * line : line;
  return bWriteFPGA(cmosreg::kLineLength, static_cast<uint16_t>(line_));
}

void FrameCountBoard::SetHighBitDepth(bool high) {  // 20
  VenReq({kOut, kDepthRequest, 0, static_cast<uint16_t>(high ? 0 : 1)}, nullptr, 0, nullptr, true);
  host::SleepMs(10);
  VenReq({kOut, kDepthRequest, 1, static_cast<uint16_t>(high ? 1 : 0)}, nullptr, 0, nullptr, true);
  // The line length depends on Pl().IsHighBitDepth(), not on `high`, so the pipeline's format has
  // to be changed before this call.
  ReapplySpeed();
}

// The new trigger mode is stored already: output re-armed for it.
void FrameCountBoard::SetTriggerMode() {  // 22
  bLegacyInit(0);
  host::SleepMs(10);
  // Video opens the gate while the engine is stopped; trigger mode goes through Trigger(0), which
  // does its own stop, flush and start.
  Trigger(triggerMode ? 0 : 0xFFFF);
  DdrFlush();
  bLegacyInit(3);
  bFifoReset();
  host::SleepMs(30);
}

HRESULT FrameCountBoard::Trigger(uint16_t count) {  // 23
  if (count == 0xFFFF) return bWriteFPGA(cmosreg::kGate, 0xFFFF);
  if (count != 0) {
    // The gate is closed before the count is set: Trigger(3) writes 0, then 3. 0xFFFF means free
    // running, so the largest count is 65534.
    const HRESULT hr = bWriteFPGA(cmosreg::kGate, 0);
    return hr < 0 ? hr : bWriteFPGA(cmosreg::kGate, count);
  }
  // The frame engine is started again whatever failed after it stopped:
  // a failed gate write or flush must not leave the board without a stream.
  HRESULT hr = bLegacyInit(0);
  if (hr < 0) return hr;
  host::SleepMs(10);
  hr = bWriteFPGA(cmosreg::kGate, 0);
  if (hr >= 0) hr = DdrFlush();
  const HRESULT restart = bLegacyInit(3);
  // A gate or flush failure is reported ahead of a restart failure.
  if (hr < 0) return hr;
  if (restart < 0) return restart;
  host::SleepMs(10);
  return S_OK;
}

HRESULT FrameCountBoard::SetLEDState(uint16_t, uint16_t state, uint16_t) { return TailLight(state); }  // 26

HRESULT FrameCountBoard::DdrFlush() { return FlushFrameMemory(); }  // 49

HRESULT FrameCountBoard::SetRealtime(bool on) {  // 50
  // On writes 0, off writes 1. WriteFrameSize rewrites this register from Pl().realtime at the
  // next speed change, so the two must agree.
  return bWriteFPGA(reg::kFrameMemory, static_cast<uint16_t>((on ? 1 : 0) ^ 1));
}

HRESULT FrameCountBoard::SetTailLight(int32_t mode) { return TailLight(mode); }  // 121

HRESULT FrameCountBoard::GetFpgaVersion(uint16_t* version) {  // 146
  return GetStoredFpgaVersion(*this, version);
}

HRESULT FrameCountBoard::TailLight(int32_t state) {
  // State 2 is refused; 1 writes 1 and other values write 0.
  if (state == 2) return E_NOTIMPL;
  return bWriteFPGA(reg::kTailLight, state == 1 ? 1 : 0);
}

HRESULT FrameCountBoard::OpenBoard() {
  const IdPoll poll = {desc_.chipId, 30, 2000, 50, 0};
  HRESULT hr = bOpenUSB(false, false);
  if (hr < 0 || (hr = ChipPollAtOpen(*this, reg::kChipId, poll)) < 0) return hr;
  return bReadFPGA(reg::kFpgaVersion, &fpgaVersion);
}

void Unpack12MsbFrame(FrontBuffer* frame, uint32_t width, uint32_t height) {
  if (SampleBits(frame->pixelFormat) <= 8) return;
  // The board sends the region as the camera normalised it (which may be
  // larger than the host's), and all of it is unpacked.
  const RECT& r = frame->auxRect;
  // Right and bottom are exclusive: left 8 and right 1288 give 1280 columns.
  if (frame->auxRoiActive) {
    width = static_cast<uint32_t>(r.right - r.left);
    height = static_cast<uint32_t>(r.bottom - r.top);
  }
  pl::Unpack12Msb(frame->data, width, height);
}

void FrameCountBoard::SendDepthRequest() {
  // Repeats only the second request of SetHighBitDepth, without the wait or the new line length.
  VenReq({kOut, kDepthRequest, 1, static_cast<uint16_t>(Pl().IsHighBitDepth() ? 1 : 0)}, nullptr, 0, nullptr, true);
}

HRESULT FrameCountBoard::HalfMsGuidePulse(uint32_t direction, uint32_t ms) {
  // The half-millisecond count is sent as thirties and remainder: 100 ms gives 200, sent as 6 and
  // 20. The quotient fits 16 bits up to 983039 ms.
  const uint32_t v = 2 * ms;
  // clang-format off
  return VenReq({kOut, static_cast<uint8_t>(0x82 + direction), static_cast<uint16_t>(v / 30),
                 static_cast<uint16_t>(v % 30)},
                nullptr, 0, nullptr, true);
  // clang-format on
}

uint32_t LinesOf(LineRounding rule, uint32_t timeUs, double clockMHz, int32_t lineLength) {
  // The cast drops a fraction of a MHz, so 37.125 counts as 37 under this rule; the other rule
  // keeps it.
  if (rule == LineRounding::kHalfUp) return LinesHalfUp(timeUs, static_cast<uint32_t>(clockMHz), lineLength);
  return ExposureLines(timeUs, clockMHz, lineLength);
}

}  // namespace vantrel
