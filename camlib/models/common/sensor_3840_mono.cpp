#include "models/common/sensor_3840_mono.h"

#include <cmath>

#include "base/trace.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

using sensor3840mono::kModes;
using sensor3840mono::kProgramA;
using sensor3840mono::kProgramB;

using sensor3840mono::kLineClockMHz;
constexpr uint32_t kBinnedFrame = 2250;

// Line time on a fast link by speed 0, 1, 2: full resolution at high bit
// depth, at 8 bits; binned. Other speeds 2000.
constexpr uint16_t kLineTimes[3][3] = {{1800, 900, 600}, {900, 450, 300}, {450, 235, 150}};
constexpr uint16_t kOtherLineTime = 2000;

template <size_t N>
HRESULT Send(CSonyCmos& cam, const BulkRecord (&records)[N]) {
  return SendBulk(cam, records, N);
}

}  // namespace

// 0.3 dB steps in 0x3090/0x3091, held by 0x3001.
HRESULT Sensor3840MonoBoard::SetExpoGain(uint16_t gain) {  // 14
  const double code = std::log10(gain * 0.01) * 66.666666666666667;
  const uint32_t c = code <= 0 ? 0 : static_cast<uint32_t>(code);
  BulkList list = List();
  using sensor3840mono::kGain;
  list.S(sonyreg::kHold, 1).S(kGain, c & 0xFF).S(kGain + 1, (c >> 8) & 0x01).S(sonyreg::kHold, 0);
  return SendBulk(*this, list);
}

void Sensor3840MonoBoard::SetHighBitDepth(bool) {  // 20
  bWriteReg(bulkreg::kHighBitDepth, HighBitDepth() ? 1 : 0);
  LOG_DEBUG("%s", "CallExpoProcTime");
  Pl().ExpoProcTime(true);
  Respeed();
}

HRESULT Sensor3840MonoBoard::SetBlackLevel(uint16_t level) {  // 37
  const uint16_t v = HighBitDepth() ? level : static_cast<uint16_t>(level << 2);
  BulkList list = List();
  list.S(sensor3840mono::kBlackLevel, v & 0xFF).S(sensor3840mono::kBlackLevel + 1, (v >> 8) & 0x01);
  return SendBulk(*this, list);
}

HRESULT Sensor3840MonoBoard::SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  WriteWindow(w, h, x, y);
  return Respeed();
}

void Sensor3840MonoBoard::WriteWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  winW_ = w;
  winH_ = h;
  BulkList list = List();
  if (Resolution() != 0) {
    list.B(bulkreg::kCropWidth, w >> 2).B(bulkreg::kCropHeight, h);
    list.B(bulkreg::kCropLeft, (x + 4) >> 2).B(bulkreg::kCropTop, y + 20);
  } else {
    // The sensor counts rows in pairs; its sums are 16 bits wide.
    const auto width = static_cast<uint16_t>(w + 24), top = static_cast<uint16_t>(2 * y);
    const auto height = static_cast<uint16_t>(2 * h + 64);
    using namespace sensor3840mono;  // NOLINT: the window's registers
    list.S(kFirstColumn, x & 0xFF).S(kFirstColumn + 1, (x >> 8) & 0x1F);
    list.S(kColumns, width & 0xFF).S(kColumns + 1, (width >> 8) & 0x1F);
    list.S(kFirstRow, top & 0xFF).S(kFirstRow + 1, (top >> 8) & 0x1F);
    list.S(kRows, height & 0xFF).S(kRows + 1, (height >> 8) & 0x1F);
    list.B(bulkreg::kCropWidth, w >> 2).B(bulkreg::kCropHeight, h).B(bulkreg::kCropLeft, 4).B(bulkreg::kCropTop, 42);
  }
  SendBulk(*this, list);
}

void Sensor3840MonoBoard::WriteModeTable() {
  const uint8_t mode = Resolution() == 0 ? 0 : 1;
  BulkList list = List();
  list.B(bulkreg::kReadout, mode).Sensor(kModes[mode]);
  SendBulk(*this, list);
  SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
}

HRESULT Sensor3840MonoBoard::StartUp(const BulkRecord* programC, size_t count) {
  host::SleepMs(50);
  HRESULT hr = BeginStartUp();
  if (hr < 0 || (hr = Send(*this, kProgramA)) < 0) return hr;
  Send(*this, kProgramB);
  SendBulk(*this, programC, count);
  WriteModeTable();
  bWriteSonyI2C(sonyreg::kStandby, 0);
  host::SleepMs(10);
  return EndStartUp();
}

HRESULT Sensor3840MonoBoard::WriteWindowFrameExposure(uint32_t micros) {
  const uint32_t lines = ExposureLines(micros, kLineClockMHz, 1);
  const uint32_t v0 = Resolution() == 0 ? winH_ + 90 : kBinnedFrame;
  uint32_t frame = v0, shutter = 8;
  if (lines < v0 - 4)
    shutter = static_cast<uint16_t>(v0 - lines);
  else
    frame = lines > 0xFFFFFFFFu - 4 ? 0xFFFFFFFFu : lines + 4;
  BulkList list = List();
  using namespace sonyreg;  // NOLINT: the held shutter
  list.S(kHold, 1).S(kShutter, shutter & 0xFF).S(kShutter + 1, shutter >> 8).S(kShutter + 2, 0x00).S(kHold, 0);
  list.B(bulkreg::kFrameLengthHigh, frame >> 16).B(bulkreg::kFrameLengthLow, frame & 0xFFFF);
  return SendBulk(*this, list);
}

HRESULT Sensor3840MonoBoard::WriteSpeedLine(uint16_t level) {
  SetDdrFrame(winW_, winH_);
  const unsigned column = Resolution() != 0 ? 2 : HighBitDepth() ? 0 : 1;
  return WriteLineLength(level < 3 ? kLineTimes[level][column] : kOtherLineTime);
}

ICam* NewSensor3840Camera(const Sensor3840Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor3840MonoCamera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
