#include "models/common/long_exposure_board.h"

#include <algorithm>
#include <iterator>

#include "base/trace.h"
#include "device/frame_trailer.h"
#include "device/front_buffer.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/first_cooled_board.h"
#include "models/common/footer_frame.h"
#include "models/sonycmos/powered_cooling.h"
#include "usb/pl_usb.h"
#include "usb/reg_table.h"

namespace vantrel {
namespace {

constexpr uint16_t kTemperature = firstcooled::reg::kTemperature;
constexpr uint16_t kPacketTail = ioboard::kPacketTail, kPackets = ioboard::kPackets,
                   kPacketsHigh = ioboard::kPacketsHigh;
constexpr uint16_t kRealtimeEA00 = 0xEA00;
constexpr uint16_t kTrailer = 68, kShortTail = 20;
constexpr float kNoReading = -2732.0f, kAbsoluteZero = -2730.0f;

}  // namespace

HRESULT LongExposureBoard::SetTEC(int32_t on) {  // 33
  return poweredcooling::SetTec(*this, on != 0, firstcooled::kTec);
}

HRESULT LongExposureBoard::SetTECTarget(int32_t target) { return firstcooled::SetTecTarget(*this, target); }  // 34

HRESULT LongExposureBoard::SetFan(int32_t level) { return firstcooled::SetFan(*this, level); }  // 35

// While the TEC is unpowered the converter is woken by two writes first;
// unlike the first revision's reading (firstcooled::Temperature), a failing
// wake counts as no reading here.
HRESULT LongExposureBoard::GetTemperature(int16_t* tenths) {  // 38
  if (!tenths) return E_POINTER;
  float degrees = kNoReading;
  bool woken = true;
  if (powerSwitch == 0) {
    static constexpr uint16_t kWake[] = {kTemperature, 0, kPauseRegister, 1, kTemperature, 0, kPauseRegister, 1};
    woken = bWriteRegTable(kWake, static_cast<uint16_t>(std::size(kWake))) >= 0;
  }
  uint16_t word = 0;
  if (woken && bReadReg(kTemperature, &word) >= 0) degrees = static_cast<float>(static_cast<int16_t>(word)) * 0.1f;
  if (degrees <= kAbsoluteZero) return E_FAIL;
  *tenths = static_cast<int16_t>(degrees * 10.0f);
  return S_OK;
}

uint32_t LongExposureBoard::EffectiveExposure() { return Pl().CurExpoTime(); }

void LongExposureBoard::StopForWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  StoreWindow(w, h, x, y);
  Trigger(0);
  host::SleepMs(1);
  bFifoReset();
  host::SleepMs(1);
}

HRESULT LongExposureBoard::WritePacketLayout(uint32_t w, uint32_t rows, bool highFirst) {
  const bool wide = HighBitDepth();
  const uint32_t rest = (w >> (wide ? 2 : 3)) & 0x3F, full = w >> (wide ? 8 : 9);
  const uint32_t packets = (full + (rest ? 1 : 0)) * rows;
  bWriteReg(kPacketTail, static_cast<uint16_t>(rest << 8 | full));
  if (highFirst) {
    bWriteReg(kPacketsHigh, static_cast<uint16_t>(packets >> 16));
    return bWriteReg(kPackets, static_cast<uint16_t>(packets & 0xFFFF));
  }
  bWriteReg(kPackets, static_cast<uint16_t>(packets & 0xFFFF));
  return bWriteReg(kPacketsHigh, static_cast<uint16_t>(packets >> 16));
}

bool LongExposureBoard::FrameOk(const FrontBuffer* frame) {
  return frame && frame->data && frame->buffer && frame->data >= frame->buffer;
}

void LongExposureBoard::FrameWindow(const FrontBuffer& frame, uint32_t* w, uint32_t* h) {
  if (!frame.auxRoiActive) return;
  *w = static_cast<uint32_t>(frame.auxRect.right - frame.auxRect.left);
  *h = static_cast<uint32_t>(frame.auxRect.bottom - frame.auxRect.top);
}

int LongExposureBoard::GrabInto(FrontBuffer* frame, uint32_t bytes, uint16_t tail, Event* abort) {
  return GrabFrameInto(*this, Pl().expoMax, frame, bytes, tail, abort);
}

int LongExposureBoard::ReadTrailedFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort, bool trailer,
                                        double tickMHz) {
  if (!FrameOk(frame)) return -1;
  uint32_t w = width, h = height;
  FrameWindow(*frame, &w, &h);
  uint32_t bytes = w * h;
  if (SampleBits(frame->pixelFormat) > 8) bytes *= 2;
  const uint16_t tail = trailer ? kTrailer : kShortTail;
  const int result = GrabInto(frame, bytes, tail, abort);
  if (result != 1) return result;
  if (trailer) ParseTrailer(frame->data + bytes + tail, kTrailer, tickMHz, frame->info);
  return 1;
}

void LongExposureBoard::SkipLeadingRows(FrontBuffer* frame, uint32_t rows, uint32_t rowBytes) {
  frame->data += size_t{rows} * rowBytes;
}

HRESULT SetRealtimeEA00(CUsb& cam, bool on) { return cam.bWriteReg(kRealtimeEA00, on ? 1 : 0); }

}  // namespace vantrel
