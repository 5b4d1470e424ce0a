#include "models/ccd/ccd_camera.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/trace.h"
#include "device/front_buffer.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/ccd/ccd_field_assembly.h"
#include "models/core/sensor_rules.h"
#include "usb/impl_usb.h"
#include "usb/pl_usb.h"
#include "usb/reg_table.h"

namespace vantrel {
namespace {

constexpr uint16_t kPause = static_cast<uint16_t>(kPauseRegister);

uint32_t ToLines(double v) { return v <= 0 ? 0 : v >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<uint32_t>(v); }

}  // namespace

uint16_t CcdGainCode(uint16_t percent, uint16_t outOfRange, uint16_t k) {
  const uint16_t q = static_cast<uint16_t>((uint32_t{percent} * k + 50) / 100);
  if (q < k || q > 5u * k) return outOfRange;
  return static_cast<uint16_t>((20.0 * std::log10(q / 100.0) - 6.0) * 28.5);
}

CcdShutter CcdExposureOf(const CcdSensor& s, const CcdTiming& t, uint32_t micros, uint16_t speed) {
  const double f = speed ? s.fastClockMHz : s.slowClockMHz;
  const uint32_t line = s.exposureLine ? s.exposureLine : t.ll;
  const uint32_t ll = line ? line : 1;
  CcdShutter r{0, 0, 0};
  switch (s.exposure) {
    case CcdExposure::kLineTime:
      r.lines = ToLines(micros / (ll / f));
      break;
    case CcdExposure::kClockCount:
      r.lines = ToLines(micros * f / ll);
      break;
    case CcdExposure::kClocks: {
      // An exposure shorter than the offset counts as none rather than wrapping.
      const uint32_t x = ToLines(micros * f - s.exposureOffset);
      r.lines = x / ll;
      r.tail = ll - (x - ll * r.lines);
      if (r.tail < s.shortestTail) r.tail = s.tailReplacement;
      break;
    }
    case CcdExposure::kSplit:  // frames, not lines: CcdSplitOf
      break;
  }
  r.frame = r.lines < t.fl ? t.fl : (r.lines == 0xFFFFFFFFu ? r.lines : r.lines + 1);
  return r;
}

CcdSplitShutter CcdSplitOf(const CcdSensor& s, const CcdSplit& split, uint32_t micros, uint16_t speed) {
  if (!split.frameClocks) {
    // No frames: the exposure is a shutter line of this frame, or line 0.
    const uint32_t line = split.line * (speed ? 1u : 2u);
    const uint32_t lines = line ? std::min(ToLines(micros * s.fastClockMHz / line), split.lastLine) : 0;
    return {0, split.lastLine - lines, false};
  }
  // The short period at speed index 1, twice that at the others; the pixel
  // clock is the fast one at every index but 0.
  const double period = split.frameClocks / (speed == 1 ? s.fastClockMHz : s.slowClockMHz);
  const double f = speed ? s.fastClockMHz : s.slowClockMHz;
  const uint32_t frames = period > 0 ? ToLines(micros / period) : 0;
  const uint32_t whole = ToLines(frames * period);
  const uint32_t rest = micros > whole ? micros - whole : 0;
  const uint32_t clocks = std::max(ToLines(rest * f), split.minClocks ? split.minClocks : split.offset + 1);
  const uint32_t lines = split.line && clocks > split.offset ? (clocks - split.offset) / split.line : 0;
  // The remainder is shorter than a frame, so the line stays inside it.
  return {frames, split.lastLine > lines ? split.lastLine - lines : 0};
}

CcdSplitShutter CcdModeExposureOf(const CcdModesSensor& s, const CcdMode& mode, bool alternate, uint32_t micros,
                                  uint16_t speed) {
  const uint32_t frameLines = mode.lines[alternate ? 1 : 0], line = s.lineClocks[alternate ? 1 : 0];
  const double lineUs = line / s.board.slowClockMHz / (speed == 1 ? 2 : 1);
  const double period = frameLines * lineUs;
  const uint32_t frames = period > 0 ? ToLines(micros / period) : 0;
  const uint32_t rest = micros - std::min(micros, ToLines(frames * period));
  const uint32_t clocks = line * (speed ? 1u : 2u);
  // Taken to 16 bits; the rest is shorter than a frame, so the line stays inside it.
  const uint32_t lines = clocks ? static_cast<uint16_t>(ToLines(rest * s.board.fastClockMHz / clocks)) : 0;
  return {frames, frameLines > lines ? frameLines - lines - 1 : 0};
}

uint32_t WholeLineBlockSize(uint32_t blockSize, uint32_t lineBytes) {
  if (!lineBytes) return blockSize;
  return std::max(lineBytes, blockSize / lineBytes * lineBytes);
}

CcdBoard::CcdBoard(const CcdSensor& sensor, const CamModel* model, Implcfg* cfg, const char16_t* path)
    : CCcd(nullptr, 2, model, cfg, path, 4, 0), sensor_(sensor), timing_(sensor.timing) {
  altAfe = sensor.afeForm == CcdAfeForm::kAlternate ? 1 : 0;
  if (sensor.frame != CcdFrame::kFields) return;
  // A block holds whole lines (two bytes a sample where the model has them)
  // whatever size was asked for.
  const uint32_t line = sensor.lineBytes * (sensor.speeds ? 2u : 1u);
  const uint32_t whole = WholeLineBlockSize(blockSize, line);
  if (whole != blockSize) {
    LOG_DEBUG("%s: usbblocksize = %u, whole lines = %u", "ctor", blockSize, whole);
    blockSize = whole;
  }
}

uint8_t CcdBoard::Resolution() { return Pl().resolution.load(); }
uint16_t CcdBoard::Speed() { return Pl().speed; }
uint32_t CcdBoard::CurrentExposure() { return Pl().CurExpoTime(); }
uint16_t CcdBoard::LastGain() { return Pl().lastGain.load(); }
HRESULT CcdBoard::ReapplyExposureAndGain() { return Pl().CallExpoProcBoth(); }

HRESULT CcdBoard::OpenBoard() {
  const HRESULT hr = bOpenUSB(sensor_.legacyOpenSteps, sensor_.selectInterface);
  const bool asked = sensor_.afeForm == CcdAfeForm::kAsked || sensor_.afeForm == CcdAfeForm::kAskedForm;
  if (hr < 0 || !asked) return hr;
  // The board tells its front end's form (and on some boards the sensor's
  // mosaic with it); a failed query leaves the setup-field form.
  uint8_t byte = 0;
  if (VenReq({kIn, 0x10, 0, 0}, &byte, 1, nullptr, true) < 0) byte = 0;
  altAfe = byte == 1 ? 1 : 0;
  if (sensor_.afeForm == CcdAfeForm::kAskedForm) return 0;
  PlBase& pl = Pl();
  const uint8_t mosaic = sensor_.askedMosaic[altAfe ? 1 : 0];
  if (pl.bayerPattern != mosaic) {
    pl.bayerPattern = mosaic;
    pl.PlbInit(pl.pixelFormat, false);
  }
  return 0;
}

HRESULT CcdBoard::RunFpga(const uint16_t* pairs, uint16_t count, bool stops) {
  const HRESULT hr = bWriteFPGATable(pairs, count);
  return stops ? hr : 0;
}

HRESULT CcdBoard::FrameLength(uint32_t lines) {
  // clang-format off
  const uint16_t table[] = {ccdreg::kFrameLow, static_cast<uint16_t>(lines & 0xFFFF),
                            ccdreg::kFrameHigh, static_cast<uint16_t>(lines >> 16),
                            ccdreg::kStrobe, 1, kPause, 10, ccdreg::kStrobe, 0};
  // clang-format on
  return bWriteFPGATable(table, sizeof table / sizeof table[0]);
}

HRESULT CcdBoard::WriteSplit(const CcdSplitShutter& s) {
  const bool alternate = altAfe != 0;
  if (s.withFrames && alternate) bWriteAfeV2(ccdreg::kAfeFrames, s.frames + ccdreg::kAfeFramesOffset);
  if (s.withFrames && !alternate) bWriteAfe(ccdreg::kAfeFramesStandard, s.frames);
  return bWriteAfe(alternate ? ccdreg::kAfeSweep : ccdreg::kAfeShutterStandard, s.shutter << 12);
}

HRESULT CcdBoard::SetExpoTime(uint32_t time) {  // 13
  if (sensor_.exposure == CcdExposure::kSplit)
    return WriteSplit(CcdSplitOf(sensor_, sensor_.split[altAfe ? 1 : 0], time, Pl().speed));
  return WriteExposure(time, timing_);
}

HRESULT CcdBoard::WriteExposure(uint32_t time, const CcdTiming& timing) {
  if (sensor_.exposureMax) time = std::clamp(time, sensor_.exposureMin, sensor_.exposureMax);
  const CcdShutter s = CcdExposureOf(sensor_, timing, time, Pl().speed);
  bWriteAfeV2(ccdreg::kAfeSweep, (s.frame - s.lines) << 12);
  if (sensor_.exposure == CcdExposure::kClocks) bWriteAfeV2(ccdreg::kAfeTail, s.tail * 8193 - 18);
  return FrameLength(s.frame);
}

HRESULT CcdBoard::SetExpoGain(uint16_t gain) {  // 14
  const uint16_t code = CcdGainCode(gain, sensor_.gainOutOfRange, sensor_.gainK);
  return altAfe ? bWriteAfeV2(ccdreg::kAfeGain, code) : bWriteAfe(ccdreg::kAfeGainStandard, code);
}

// The window is cut in software; a colour mosaic keeps its phase.
HRESULT CcdBoard::NormalizeRoi(RECT* rect) {  // 25
  NormalizeRoiEven(rect, Cam::model ? Cam::model->flag : 0);
  return S_OK;
}

HRESULT CcdBoard::Trigger(uint16_t count) {  // 23
  if (sensor_.trigger == CcdTrigger::kNone) return CCcd::Trigger(count);
  const HRESULT hr = WriteFpga(sensor_.gate, 0);
  if (hr < 0) return hr;
  host::SleepMs(10);
  if (count == 0 && sensor_.trigger == CcdTrigger::kGateOrHold) return 0;
  const HRESULT opened = WriteFpga(sensor_.gate, count);
  return sensor_.trigger == CcdTrigger::kGateOrHold && opened >= 0 ? 0 : opened;
}

void CcdBoard::SetTriggerMode() {  // 22
  if (sensor_.trigger == CcdTrigger::kNone) return;
  Trigger(triggerMode ? 0 : ccdreg::kGateOpen);
  host::SleepMs(20);
  bFifoReset();
  host::SleepMs(30);
}

void CcdBoard::SetHighBitDepth(bool) {  // 20
  if (!sensor_.speeds) return;
  ProgramSpeed(Pl().speed, true);
  bFifoReset();
  host::SleepMs(30);
}

AfeChoices CcdBoard::FrontEndChoices() {
  AfeChoices choices = sensor_.afeRows;
  if (sensor_.speedRowZeroAt >= 0) {
    const bool fast = Pl().speed == sensor_.speedRowZeroAt;
    choices.speedRow = fast ? 0 : 1;
    choices.fastSpeed = fast ? 1 : 0;
  }
  return choices;
}

// The program of the board's front-end form alone.
HRESULT CcdBoard::InitFrontEnd() {
  const AfeProgram* program = altAfe ? sensor_.afe : sensor_.afeStandard;
  if (!program) return E_NOTIMPL;
  return WriteFrontEnd(*program, FrontEndChoices());
}

// In the form's writer (the five-byte form where the flag says so).
HRESULT CcdBoard::WriteFrontEnd(const AfeProgram& program, const AfeChoices& choices) {
  for (const AfeRow& row : ExpandAfe(program, timing_, choices)) {
    if (row.reg == kAfePause) {
      host::SleepMs(row.value);
      continue;
    }
    const HRESULT hr = bWriteAfe(row.reg, row.value);
    if (hr < 0) return hr;
  }
  return 0;
}

// The AFE program for the current timing, then the board's timing table.
HRESULT CcdBoard::InitSensor() {
  if (!sensor_.fpgaTiming) return InitFrontEnd();
  return ProgramTimed(*sensor_.afe, timing_);
}

HRESULT CcdBoard::ProgramTimed(const AfeProgram& afe, const CcdTiming& t) {
  // Some boards take the program whether or not the readout stopped.
  HRESULT hr = WriteFpga(ccdreg::kRun, 0);
  if (hr < 0 && sensor_.stopWriteEnds) return hr;
  const AfeChoices choices = FrontEndChoices();
  const bool fixed = sensor_.start == CcdStart::kFixed;
  for (const AfeRow& row : ExpandAfe(afe, t, choices)) {
    if (row.reg == kAfePause) {
      host::SleepMs(row.value);
      continue;
    }
    if ((hr = bWriteAfeV2(row.reg, row.value)) < 0) return fixed ? hr : 0;
  }
  const auto u16 = [](uint32_t v) { return static_cast<uint16_t>(v); };
  // clang-format off
  const uint16_t timing[] = {ccdreg::kFrameLow, u16(t.fl), ccdreg::kFrameHigh, 0, ccdreg::kBlank, u16(t.hb),
                             ccdreg::kLine, u16(t.ll), ccdreg::kVBlank, u16(t.vb), ccdreg::kShortest, u16(t.fl),
                             ccdreg::kBlank2, u16(t.hb), ccdreg::kLine2, u16(t.ll), ccdreg::kStrobe, 1,
                             kPause, 10, ccdreg::kStrobe, 0};
  // clang-format on
  if ((hr = bWriteFPGATable(timing, sizeof timing / sizeof timing[0])) < 0) return fixed ? hr : 0;
  if (!fixed && (hr = WriteFpga(ccdreg::kHighBitDepth, Pl().IsHighBitDepth() ? 1 : 0)) < 0) return 0;
  hr = WriteFpga(ccdreg::kRun, sensor_.runMode);
  return fixed ? std::min<HRESULT>(hr, 0) : 0;
}

HRESULT CcdBoard::ProgramSpeed(uint16_t speed, bool force) {
  PlBase& pl = Pl();
  if (sensor_.unchangedSpeedIsNoop && !force && speed == pl.speed) return S_FALSE;
  pl.speed = speed;
  timing_ = TimingAt(*sensor_.speeds, timing_, speed, pl.IsHighBitDepth());
  Trigger(0);
  host::SleepMs(5);
  InitSensor();
  pl.CallExpoProcBoth();
  if (!triggerMode) Trigger(ccdreg::kGateOpen);
  return 0;
}

HRESULT CcdBoard::BringUp() {  // ICam 194, after the pipeline's first step
  if (sensor_.speeds) {
    ProgramSpeed(Pl().speed, true);
  } else {
    const HRESULT hr = InitSensor();
    if (hr < 0) return hr;
    if (sensor_.trigger != CcdTrigger::kNone && !triggerMode) Trigger(ccdreg::kGateOpen);
  }
  host::SleepMs(50);
  return bLegacyInit(3);
}

HRESULT CcdBoard::StopSensor() {  // ICam 195
  if (sensor_.trigger != CcdTrigger::kNone) Trigger(0);
  // In the board's form (the five-byte form on every board that has no other).
  return bWriteAfe(ccdreg::kAfeMode, ccdreg::kAfeStandby);
}

int CcdBoard::ReadCcdFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) {
  if (!frame || !frame->data || !frame->buffer || frame->data < frame->buffer) return -1;
  frame->trailerBytes = 0;
  if (sensor_.frame == CcdFrame::kFields) return ReadFields(frame, width, height, abort);
  const uint32_t sampleBytes = SampleBits(frame->pixelFormat) > 8 ? 2 : 1;
  uint64_t bytes = 0;
  switch (sensor_.frame) {
    case CcdFrame::kPerSample:
      bytes = uint64_t{width} * height * sampleBytes;
      break;
    case CcdFrame::kFixed:
    case CcdFrame::kFields:  // read above
      bytes = uint64_t{sensor_.frameBytes} * sampleBytes;
      break;
  }
  const size_t room = frame->size - std::min<size_t>(frame->size, static_cast<size_t>(frame->data - frame->buffer));
  if (bytes == 0 || bytes > room || !blockSize) {
    LOG_ERROR("%s: framesize = %llu, room = %zu", "ReadFrame", static_cast<unsigned long long>(bytes), room);
    return -1;
  }
  const uint32_t timeout = UsbFrameTimeoutMs(*this, Pl().expoMax);
  return UsbGrabFrame(frame->data, abort, static_cast<uint32_t>(bytes), timeout, 0, nullptr);
}

// The fields of one frame placed block by block into the rows of the frame
// record, no further than its room (a record too small for the image asked
// for is refused).
int CcdBoard::ReadFields(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) {
  const uint32_t sampleBytes = SampleBits(frame->pixelFormat) > 8 ? 2 : 1;
  const uint32_t rowBytes = sensor_.lineBytes * sampleBytes;
  const size_t room = frame->size - std::min<size_t>(frame->size, static_cast<size_t>(frame->data - frame->buffer));
  const uint64_t image = uint64_t{width} * height * sampleBytes;
  if (!rowBytes || !blockSize || image == 0 || image > room) {
    LOG_ERROR("%s: framesize = %llu, room = %zu", "ReadFrame", static_cast<unsigned long long>(image), room);
    return -1;
  }
  FieldAssembly fields = StartFieldAssembly(sensor_.fields, rowBytes, blockSize, room);
  // Some boards count a frame's blocks from the window asked for.
  if (sensor_.blocksFromWindow && !fields.fieldEndsRead)
    fields.blocksPerRead = static_cast<uint32_t>(uint64_t{width} * height / blockSize + 1);
  const uint32_t timeout = UsbFrameTimeoutMs(*this, Pl().expoMax);
  return UsbGrabFrame(frame->data, abort, 0, timeout, FieldFrameBlocks(fields), &fields);
}

int CcdBoard::ReadModeFrame(const CcdMode& m, FrontBuffer* frame, Event* abort, std::vector<uint8_t>& transfer) {
  if (!frame || !frame->data || !frame->buffer || frame->data < frame->buffer) return -1;
  frame->trailerBytes = 0;
  const uint32_t bytes = uint32_t{m.width} * m.transferRows;
  const uint32_t image = uint32_t{m.width} * m.height;
  const size_t room = frame->size - std::min<size_t>(frame->size, static_cast<size_t>(frame->data - frame->buffer));
  const bool compact = m.rowStep > 1 || m.firstRow;
  if (room < image || (room < bytes && !compact)) {
    LOG_ERROR("%s: framesize = %u, room = %zu", "ReadFrame", bytes, room);
    return -1;
  }
  const uint32_t timeout = UsbFrameTimeoutMs(*this, Pl().expoMax);
  uint8_t* target = frame->data;
  if (room < bytes) {
    transfer.resize(bytes);
    target = transfer.data();
  }
  const int hr = UsbGrabFrame(target, abort, bytes, timeout, 0, nullptr);
  if (hr != 1 || !compact) return hr;
  // Row i comes from a later row of the transfer, so rows move in rising order.
  for (uint32_t i = 0; i < m.height; ++i)
    std::memmove(frame->data + size_t{m.width} * i, target + (size_t{m.firstRow} + size_t{m.rowStep} * i) * m.width,
                 m.width);
  return hr;
}

// A block of the length expected of it is placed (the copy reads only the
// bytes received and writes only inside the frame); a block of another
// length starts the fields again from the first row, so that a frame read
// again has its lines in the same rows.
bool CcdBoard::OnGrabPacket(GrabPlan& plan, uint32_t slot, void* context) {  // 148
  if (sensor_.frame != CcdFrame::kFields || !context) return CCcd::OnGrabPacket(plan, slot, context);
  auto& fields = *static_cast<FieldAssembly*>(context);
  const uint32_t k = plan.done.load() + 1;
  const uint32_t expected = FieldBlockLength(fields, k), n = plan.read[slot];
  if (n != expected) {
    LOG_ERROR("%s: bad, read = %u, length = %u, return = %u", "OnGrabPacket", n, expected, 0u);
    RestartFieldAssembly(fields);
    return false;
  }
  PlaceFieldBytes(fields, requestBuffer[slot], FieldBlockPlaced(fields, k), plan.frame);
  plan.done.fetch_add(1);
  return true;
}

namespace {

// The USB side of every CCD-board camera: no trailer after a frame, white
// balance and colour matrix in the host's pipeline, the legacy start.
constexpr UsbModelConsts kCcdBoardUsb = [] {
  UsbModelConsts c;
  c.trailerBytes = 0;
  c.ispStages = ispstage::kWb | ispstage::kMatrix;
  c.legacyStart = true;
  return c;
}();

// The camera of every model on these boards: the board of its description,
// and the rules of a board with two sensor modes where it has them.
class CcdCamera : public CcdBoard, public PlUsb<CcdCamera> {
 public:
  static constexpr UsbModelConsts kUsb = kCcdBoardUsb;
  CcdCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const CcdSensor& sensor,
            const MakeCcdModeRules& rules)
      : CcdBoard(sensor, model, cfg, path),
        PlUsb<CcdCamera>(model, cfg),
        speedProgrammed_(sensor.speeds),
        rules_(rules ? rules(*this) : nullptr) {}

  HRESULT OpenUSB() override { return OpenBoard(); }
  HRESULT SensorInit(uint32_t) override { return rules_ ? rules_->SensorInit() : BringUp(); }
  HRESULT Standby() override { return StopSensor(); }
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t raw) override {
    return rules_ ? rules_->StillSwitch(res, entering) : PlUsb<CcdCamera>::StillSwitch(res, entering, raw);
  }
  // The speed index programs the line timing of the models that have one.
  HRESULT SetSpeed(uint16_t level, bool force) override {
    if (!speedProgrammed_) return PlBase::SetSpeed(level, force);
    return ProgramSpeed(level, force);
  }
  using CcdBoard::SetSpeed;
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    return rules_ ? rules_->SetExpoTime(time) : CcdBoard::SetExpoTime(time);
  }
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    return rules_ ? rules_->ReadFrame(frame, width, abort) : ReadCcdFrame(frame, width, height, abort);
  }
  // Only a board that exposes a still on its own has a lead; the others
  // wait none.
  // Only a board that exposes a still on its own has a lead; the others
  // wait none.
  uint32_t StillLeadMs() const { return rules_ ? rules_->StillLeadMs(PlBase::speed) : 0; }
  PlBase& Pl() override { return *this; }

 private:
  bool speedProgrammed_;
  std::unique_ptr<CcdModeRules> rules_;
};

}  // namespace

ICam* NewCcdBoardCamera(const CcdSensor& sensor, const MakeCcdModeRules& rules, const char16_t* path,
                        std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<CcdCamera>>(path, std::move(cfg), model, sensor, rules);
}

ICam* NewCcdCamera(const CcdSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewCcdBoardCamera(sensor, {}, path, std::move(cfg), model);
}

}  // namespace vantrel
