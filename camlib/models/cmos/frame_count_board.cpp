#include "models/cmos/frame_count_board.h"

#include "device/caps.h"
#include "host/clock.h"
#include "models/sonycmos/board_temperature.h"
#include "models/sonycmos/sony_bridge.h"
#include "pipeline/binning/packed.h"
#include "usb/impl_usb.h"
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
  const uint32_t words = uint32_t{static_cast<uint16_t>(width_ / 4)} * height_;
  const RowList<4> size(RegRow{reg::kFrameMemory, static_cast<uint16_t>(Pl().realtime ? 0 : 1)},
                        RegRow{reg::kFrameSizeLow, static_cast<uint16_t>(words & 0x1F)},
                        RegRow{reg::kFrameSizeMid, static_cast<uint16_t>((words >> 5) & 0xFFFF)},
                        RegRow{reg::kFrameSizeHigh, static_cast<uint16_t>(words >> 21)});
  RunProgram(*this, Program(T::kBoard, E::kQuiet, size));
}

HRESULT FrameCountBoard::SetSpeed(uint16_t level) {  // 16
  WriteFrameSize();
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
  if (count == 0xFFFF) return bWriteFPGA(cmosreg::kGate, 0xFFFF);
  if (count != 0) {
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
  if (hr < 0) return hr;
  if (restart < 0) return restart;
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

void Unpack12MsbFrame(FrontBuffer* frame, uint32_t width, uint32_t height) {
  if (SampleBits(frame->pixelFormat) <= 8) return;
  // The board sends the region as the camera normalised it (which may be
  // larger than the host's), and all of it is unpacked.
  const RECT& r = frame->auxRect;
  if (frame->auxRoiActive) {
    width = static_cast<uint32_t>(r.right - r.left);
    height = static_cast<uint32_t>(r.bottom - r.top);
  }
  pl::Unpack12Msb(frame->data, width, height);
}

void FrameCountBoard::SendDepthRequest() {
  VenReq({kOut, kDepthRequest, 1, static_cast<uint16_t>(Pl().IsHighBitDepth() ? 1 : 0)}, nullptr, 0, nullptr, true);
}

HRESULT FrameCountBoard::HalfMsGuidePulse(uint32_t direction, uint32_t ms) {
  const uint32_t v = 2 * ms;
  // clang-format off
  return VenReq({kOut, static_cast<uint8_t>(0x82 + direction), static_cast<uint16_t>(v / 30),
                 static_cast<uint16_t>(v % 30)},
                nullptr, 0, nullptr, true);
  // clang-format on
}

void FrameCountBoard::SensorStandby(uint16_t standbyRegister, bool standby) {
  const RegRow row = Bridge(standbyRegister, standby ? 1 : 0);
  bWriteFPGA(row.reg, row.value);
}

void FrameCountBoard::StartOutput(uint16_t standbyRegister, bool runAtWake, uint32_t exposureUs) {
  WriteRowWindow();
  SensorStandby(standbyRegister, false);
  if (runAtWake) bWriteFPGA(cmosreg::kGate, 0xFFFF);
  host::SleepMs(30);
  DdrFlush();
  SetExpoTime(exposureUs);
  bWriteFPGA(cmosreg::kGate, 0xFFFF);
  host::SleepMs(600);
  Trigger(0);
  if (!triggerMode) bWriteFPGA(cmosreg::kGate, 0xFFFF);
}

uint32_t LinesOf(LineRounding rule, uint32_t timeUs, double clockMHz, int32_t lineLength) {
  if (rule == LineRounding::kHalfUp) return LinesHalfUp(timeUs, static_cast<uint32_t>(clockMHz), lineLength);
  return ExposureLines(timeUs, clockMHz, lineLength);
}

namespace {

// Rows of a sensor's registers through the bridge.
template <size_t N>
void AddBridged(RowList<N>& rows, const WideRows& wide) {
  for (uint8_t i = 0; i < wide.count; ++i) rows.Add(Bridge(wide.row[i].reg, wide.row[i].value));
}

// A camera on these boards, from its sensor's description.
class FrameCountCamera : public FrameCountModel<FrameCountCamera> {
 public:
  FrameCountCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const FrameCountSensor& sensor)
      : FrameCountModel(sensor.board, model, cfg, path), s_(sensor) {}

  // The shutter and the frame length between the hold's 1 and 0.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const uint32_t lines = LinesOf(s_.rounding, time, s_.clockMHz, static_cast<int32_t>(line_));
    const FrameShutter fs = ApplyShutterRule(lines, height_ + s_.frameMargin, s_.shutter);
    RowList<7> rows(Bridge(s_.hold, 1));
    AddBridged(rows, Wide(s_.shutterRegister, fs.shutter, s_.shutterBytes, s_.shutterTopMask));
    rows.Add(RegRow{cmosreg::kFrameLengthHigh, static_cast<uint16_t>(fs.frameLength >> 16)});
    rows.Add(RegRow{cmosreg::kFrameLengthLow, static_cast<uint16_t>(fs.frameLength & 0xFFFF)});
    rows.Add(Bridge(s_.hold, 0));
    return RunProgram(*this, Program(ProgramTarget::kBoard, ProgramEnd::kStops, rows));
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const FrameCountGain& g = s_.gain;
    const uint16_t code = GainCode(gain, g.stepsPerDecade);
    if (g.write == GainWrite::kSingle) return WriteBridged(Bridge(g.reg, code));
    RowList<4> rows(Bridge(s_.hold, 1));
    AddBridged(rows, Wide(g.reg, code, 2, g.topMask));
    if (g.write == GainWrite::kHeld) {
      rows.Add(Bridge(s_.hold, 0));
      return RunProgram(*this, Program(ProgramTarget::kBoard, ProgramEnd::kStops, rows));
    }
    RunProgram(*this, Program(ProgramTarget::kBoard, ProgramEnd::kEach, rows));
    return WriteBridged(Bridge(s_.hold, 0));
  }

  HRESULT SetCG(int32_t mode) override {  // 36
    if (!s_.cgRegister) return FrameCountBoard::SetCG(mode);
    return WriteBridged(Bridge(s_.cgRegister, Pl().GetCG() ? s_.cgHigh : s_.cgLow));
  }

  // The level reaches the sensor at its 12-bit depth.
  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    if (!s_.blackLevelRegister) return FrameCountBoard::SetBlackLevel(level);
    const uint16_t v = Pl().IsHighBitDepth() ? level : static_cast<uint16_t>(level << 4);
    RowList<4> rows(Bridge(s_.hold, 1));
    AddBridged(rows, Wide(s_.blackLevelRegister, v, 2, s_.blackLevelTopMask));
    rows.Add(Bridge(s_.hold, 0));
    return RunProgram(*this, Program(ProgramTarget::kBoard, ProgramEnd::kStops, rows));
  }

  HRESULT GetTemperature(int16_t* temperature) override {  // 38
    const SensorThermometer* t = s_.thermometer;
    if (!t) return FrameCountBoard::GetTemperature(temperature);
    if (!temperature) return E_POINTER;
    const RegRow latch[] = {Bridge(t->latch, 1), Bridge(t->latch, 0)};
    HRESULT hr = RunProgram(*this, Program(ProgramTarget::kBoard, ProgramEnd::kStops, latch));
    uint16_t low = 0, high = 0;
    if (hr < 0 || (hr = bReadFPGA(t->low, &low)) < 0 || (hr = bReadFPGA(t->high, &high)) < 0) return hr;
    *temperature = SensorCountTenths((uint32_t{high} << 8) + (low & 0xFF));
    return S_OK;
  }

  HRESULT ST4PlusGuide(uint32_t direction, uint32_t ms) override {  // 91
    if (!s_.halfMsGuide) return FrameCountBoard::ST4PlusGuide(direction, ms);
    return HalfMsGuidePulse(direction, ms);
  }

  HRESULT SensorInit(uint32_t) override {
    const bool depthFirst = s_.between != BetweenPrograms::kDepthRequest;
    if (depthFirst) SendDepthRequest();
    RunProgram(*this, s_.before);
    HRESULT hr = RunProgram(*this, s_.programA);
    if (hr < 0) return hr;
    if (depthFirst)
      SensorStandby(s_.standbyRegister, true);
    else
      SendDepthRequest();
    if ((hr = RunProgram(*this, s_.programB)) < 0) return hr;
    if (s_.cgRegister) SetCG(0);
    StartOutput(s_.standbyRegister, s_.runAtWake, s_.startExposureUs);
    return S_OK;
  }

  HRESULT Standby() override {
    if (s_.stopOutputAtStandby) Trigger(0);
    RunProgram(*this, s_.standby);
    return S_OK;
  }

 private:
  // The sensor's window rows, the board's crop, then the frame size, line
  // and exposure again, and the frame memory flushed.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    const FrameCountWindow& win = s_.window;
    const auto field = [](const WindowField& f, uint32_t v) { return Wide(f.reg, v + f.add, 2, f.topMask); };
    RowList<9> rows;
    if (win.lead.reg) rows.Add(win.lead);
    if (win.columnsFirst) {
      rows.Add(field(win.left, x));
      rows.Add(field(win.top, y));
      rows.Add(field(win.width, w));
      rows.Add(field(win.height, h));
    } else {
      rows.Add(field(win.top, y));
      rows.Add(field(win.height, h));
      rows.Add(field(win.left, x));
      rows.Add(field(win.width, w));
    }
    return WriteWindow(rows, w, h, win.cropMode);
  }

  HRESULT WriteBridged(const RegRow& row) { return bWriteFPGA(row.reg, row.value); }

  const FrameCountSensor& s_;
};

}  // namespace

ICam* NewFrameCountCamera(const FrameCountSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return MakeUsbCamera<ImplUsb<FrameCountCamera>>(path, std::move(cfg), model, sensor);
}

}  // namespace vantrel
