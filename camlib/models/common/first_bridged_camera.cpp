// The camera of the Sony sensors behind the first cooled board revision's
// bridge (first_bridged_sensor.h). A class of its own on the first-generation
// Sony board: its exposure also writes the board's exposure length, every
// window change rewrites the board's packet layout between flush strobes
// and re-applies line and exposure, and its cooling is the first
// revision's; no description of the family camera holds these. Compiled
// once; a model is its description.
#include <cstdint>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/boards/row_packets_map.h"
#include "models/boards/sony_boards.h"
#include "models/common/bridged_bulk_sensor.h"
#include "models/common/first_bridged_sensor.h"
#include "models/common/first_cooled_board.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_board.h"
#include "models/sonycmos/sony_bridge.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

namespace sen = bridged;
namespace fc = firstcooled;

// The board's registers these cameras write besides the family's.
namespace reg {
constexpr uint16_t kReadout = sonyboard::kReadoutMode;  // the resolution index
constexpr uint16_t kExposureHigh = ioboard::kExposureHigh, kExposureLow = ioboard::kExposureLow;  // (t - 5) x 20
constexpr uint16_t kCropLeft = ioboard::kCropLeft, kCropTop = ioboard::kCropTop;
// The first boards count a frame in rows of packets (a row's rest in 8 bytes
// << 8 | its whole 512-byte blocks, then the frame's packets); the later ones
// as the I/O-line boards do, a line's 1024-byte packets then the frame's.
constexpr uint16_t kPacketRow = rowpackets::kRowPackets, kPackets = rowpackets::kFramePackets;
constexpr uint16_t kLaterPacketRow = ioboard::kPacketTail, kLaterPacketsLow = ioboard::kPackets,
                   kLaterPacketsHigh = ioboard::kPacketsHigh;
constexpr uint16_t kHeaterLevel = fc::reg::kHeaterLevel, kHeater = fc::reg::kHeaterEnable;
constexpr uint16_t kFlushStrobe = ioboard::kFlushStrobe;
constexpr uint16_t kStart = ioboard::kStream;
}  // namespace reg

namespace sensor {
constexpr uint16_t kStandby = 0x0200;  // 1 stopped, 0 running
}  // namespace sensor

constexpr uint32_t kClockMHz = 20;     // line and exposure clocks per microsecond
constexpr uint16_t kOtherLine = 2000;  // the line of another speed or resolution

UsbModelConsts Consts(const FirstBridgedSensor& d) {
  UsbModelConsts c;
  c.chipId = d.board.open.id;
  c.trailerBytes = 68;
  c.ispStages = ispstage::kWb | ispstage::kMatrix;
  c.tickMHz = d.tickMHz;
  c.legacyStart = true;
  return c;
}

class FirstBridgedCamera : public SonyBoard<FirstBridgedCamera> {
 public:
  // The trailer and processor are the description's (usb_), not these.
  static constexpr UsbModelConsts kUsb = SonyBoardConsts(68);

  FirstBridgedCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const FirstBridgedSensor& d)
      : SonyBoard(d.board, model, cfg, path),
        d_(d),
        usb_(Consts(d)),
        tec_{fc::kTec.power, fc::kTec.fan, fc::kTec.drive,          fc::kTec.limit,
             d.limitValue,   fc::kTec.off, fc::kTec.reportsFailures},
        winW_(d.fullWidth),
        winH_(d.fullHeight),
        frameBase_(d.fullHeight) {}

  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {  // PlBase 3
    return UsbReadFrame(*this, *this, usb_, frame, width, height, abort);
  }
  void IspEnable() override { UsbIspEnable(*this, usb_); }  // PlBase 4

  uint32_t GetCaps() override {  // 3
    return d_.reloadCaps ? BoardCapsOf(*this, {0, devcap::kReload, 0x102, true}) : CUsb::GetCaps();
  }

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const FirstBridgedReadout& r = Readout();
    // The sensor adds 5 us: the time after them, in 32 bits.
    const uint32_t t = micros - 5;
    uint32_t lines = lineLength_ ? LinesHalfUp(t, kClockMHz, lineLength_) : 1;
    if (lines == 0) lines = 1;
    const uint32_t longest = 0xFFFFFFFFu - r.shutterMin;
    uint32_t frame = r.frameBase ? r.frameBase : frameBase_ + r.frameAdd, shutter = r.shutterMin;
    if (lines < frame - r.shutterMin)
      shutter = frame - lines;
    else
      frame = lines >= longest ? longest : lines + r.shutterMin;
    const uint32_t length = t * kClockMHz;
    const RegRow rows[] = {Sen(sen::kHold, 1),
                           Sen(sen::kShutter, shutter & 0xFF),
                           Sen(sen::kShutter + 1, (shutter >> 8) & 0xFF),
                           Sen(sen::kShutter + 2, (shutter >> 16) & 0xFF),
                           Sen(sen::kHold, 0),
                           {sonyreg::kFrameLengthHigh, static_cast<uint16_t>(frame >> 16)},
                           {sonyreg::kFrameLengthLow, static_cast<uint16_t>(frame & 0xFFFF)},
                           {reg::kExposureHigh, static_cast<uint16_t>(length >> 16)},
                           {reg::kExposureLow, static_cast<uint16_t>(length & 0xFFFF)}};
    return Write(rows);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t code = GainCode(gain, kGainSteps01dB);
    const RegRow rows[] = {Sen(sen::kHold, 1), Sen(sen::kGain, code & 0xFF), Sen(sen::kGain + 1, (code >> 8) & 1),
                           Sen(sen::kHold, 0)};
    return Write(rows);
  }

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const bool fast = Link(), wide = HighBitDepth();
    int32_t line = kOtherLine;
    if (level < 3 && Resolution() < d_.readoutCount) {
      const FirstBridgedReadout& r = Readout();
      line = fast && wide && !d_.doublesWide ? r.wideFast[level] : r.lines[level][fast ? 0 : 1];
    }
    if (wide && (!fast || d_.doublesWide)) line *= 2;
    lineLength_ = line;
    bWriteReg(sonyreg::kLineLength, static_cast<uint16_t>(line));
    return SetExpoTime(Pl().CurExpoTime());
  }

  void SetHighBitDepth(bool high) override {  // 20
    const RegRow stop[] = {{sonyreg::kGate, 0}, {reg::kFlushStrobe, 1}, vantrel::Pause(1)};
    Write(stop);
    bFifoReset();
    host::SleepMs(1);
    bWriteReg(sonyreg::kHighBitDepth, high ? 1 : 0);
    SetWindow(winW_, winH_, winX_, winY_);
    bWriteReg(reg::kFlushStrobe, 0);
    host::SleepMs(1);
    if (triggerMode) return;
    if (d_.depthTriggers)
      Trigger(0xFFFF);
    else
      bWriteReg(sonyreg::kGate, 0xFFFF);
  }

  void SetTriggerMode() override {  // 22
    if (!Later()) return SonyBoardBase::SetTriggerMode();
    Trigger(triggerMode ? 0 : 0xFFFF);
    host::SleepMs(20);
    Flush();
    bFifoReset();
    host::SleepMs(30);
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    if (rect) NormalizeRoiRule(rect, d_.roi, Resolution(), d_.fullWidth, d_.fullHeight);
    return S_OK;
  }

  // Level 0 the heater off, its write's result; 1 to 4 its power, then on.
  HRESULT SetHeat(uint16_t level) override {  // 32
    if (!d_.heaterOff) return CSonyCmos::SetHeat(level);
    if (level == 0) return bWriteReg(d_.heaterOff, 0);
    return poweredcooling::SetHeatAt(*this, level, reg::kHeaterLevel, reg::kHeater);
  }
  HRESULT SetTEC(int32_t on) override { return poweredcooling::SetTec(*this, on != 0, tec_); }  // 33
  HRESULT SetTECTarget(int32_t t) override { return fc::SetTecTarget(*this, t); }               // 34
  HRESULT SetFan(int32_t level) override { return fc::SetFan(*this, level); }                   // 35

  HRESULT SetCG(int32_t mode) override {  // 36
    bWriteReg(Sen(sen::kHighGain, mode ? 1 : 0));
    return Pl().CallExpoProcGain();
  }

  HRESULT SetBlackLevel(uint16_t v) override {  // 37
    const uint16_t level = HighBitDepth() ? v : static_cast<uint16_t>(v << 4);
    bWriteReg(Sen(sen::kBlackLow, level & 0xFF));
    return bWriteReg(Sen(sen::kBlackHigh, (level >> 8) & 0x0F));
  }

  HRESULT GetTemperature(int16_t* t) override { return fc::Temperature(*this, t); }  // 38

  HRESULT DdrFlush() override {  // 49
    if (!d_.laterBoard) return CSonyCmos::DdrFlush();
    if (Later()) Flush();
    return S_OK;
  }

  HRESULT SetRealtime(bool on) override { return fc::SetRealtime(*this, on ? 1 : 0); }  // 50

  HRESULT GetFpgaVersion(uint16_t* version) override {  // 146
    return d_.readsFpgaVersion ? SonyBoardBase::GetFpgaVersion(version) : GetStoredFpgaVersion(*this, version);
  }

  HRESULT SensorInit(uint32_t) override {  // ICam 194, after the pipeline's first step
    HRESULT hr = Program(d_.setUp);
    if (hr < 0 || (hr = Program(d_.clocks)) < 0) return hr;
    bWriteReg(sonyreg::kHighBitDepth, HighBitDepth() ? 1 : 0);
    if ((hr = Program(d_.levels)) < 0) return hr;
    bWriteReg(Sen(sen::kHighGain, Pl().GetCG()));
    WriteModeTable();
    if ((hr = Program(d_.wake)) < 0) return hr;
    if (d_.afterWake.count) Run(vantrel::Program(ProgramTarget::kBoard, ProgramEnd::kEach, d_.afterWake));
    if (d_.writesReadout) bWriteReg(reg::kReadout, Resolution());
    SetExpoTime(1000);
    if (d_.freeStartMs) {
      if ((hr = Trigger(0xFFFF)) < 0) return hr;
      host::SleepMs(d_.freeStartMs);
      if (triggerMode && (hr = Trigger(0)) < 0) return hr;
    } else if (!triggerMode && (hr = Trigger(0xFFFF)) < 0) {
      return hr;
    }
    host::SleepMs(10);
    return bWriteReg(reg::kStart, 1);
  }

  // A still at the other resolution while the stream runs: the gate shut
  // and the sensor in standby, the readout, its window and line, the
  // exposure again (a quarter of it binned where the description says so),
  // the sensor and the gate running again (even in a trigger mode); USB 2.0
  // gives the board half a second more. A failing table ends only itself.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t still) override {  // ICam 196
    if (!d_.switchesStill) return SonyBoard::StillSwitch(res, entering, still);
    const uint32_t t = Pl().CurExpoTime();
    const uint8_t from = Resolution();
    Pl().resolution = StillTarget(res, entering);
    const RegRow stop[] = {{sonyreg::kGate, 0}, Sen(sensor::kStandby, 1), vantrel::Pause(20)};
    Write(stop);
    WriteModeTable();
    SetSpeed(Pl().speed);
    host::SleepMs(5);
    // In 32 bits, as the sensor's exposure is kept.
    if (d_.stillRescales) SetExpoTime((from ? t * 4 : t) >> (Resolution() ? 2 : 0));
    const RegRow run[] = {Sen(sensor::kStandby, 0), vantrel::Pause(20), {sonyreg::kGate, 0xFFFF}};
    Write(run);
    if (!Link()) host::SleepMs(500);
    return S_OK;
  }

  HRESULT Standby() override {  // ICam 195
    bWriteReg(sonyreg::kGate, 0);
    return SetFan(0);
  }

 private:
  HRESULT bWriteReg(const RegRow& row) { return CUsb::bWriteReg(row.reg, row.value); }
  using CUsb::bWriteReg;

  bool Later() const { return d_.laterBoard && fpgaVersion >= d_.laterBoard; }

  const FirstBridgedReadout& Readout() {
    const uint8_t r = Resolution();
    const FirstBridgedReadout* readouts = Later() && d_.laterReadouts ? d_.laterReadouts : d_.readouts;
    return readouts[r < d_.readoutCount ? r : d_.readoutCount - 1];
  }

  void Flush() { fc::FlushFrameMemory(*this); }

  // The current resolution's readout list (none beyond the described ones),
  // its whole window at 0, 0 and the speed again.
  void WriteModeTable() {
    if (Resolution() < d_.readoutCount) Program(Readout().mode);
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
    ReapplySpeed();
  }

  // The board's packets of a line between the flush strobes: 512 bytes
  // (the rest in 8-byte units, a packet count of 16 bits), or on the later
  // boards 1024 (the rest in 8 or 16-byte units, a packet more only from 4
  // or 8 of them; the count in two words).
  void WritePackets(uint16_t w, uint16_t h) {
    const bool wide = HighBitDepth();
    if (!Later()) {
      const uint32_t blocks = wide ? w >> 8 : w >> 9, rest = wide ? (w >> 2) & 0x3F : (w >> 3) & 0x3F;
      bWriteReg(reg::kPacketRow, static_cast<uint16_t>((rest << 8) + blocks));
      bWriteReg(reg::kPackets, static_cast<uint16_t>(h * (blocks + (rest ? 1 : 0))));
      return;
    }
    const uint32_t blocks = wide ? w >> 9 : w >> 10, rest = wide ? w & 0x1FF : w & 0x3FF;
    const uint32_t unit = wide ? rest >> 3 : rest >> 4;
    const uint32_t packets = uint32_t{h} * (blocks + (rest >= (wide ? 4u : 8u) ? 1 : 0));
    bWriteReg(reg::kLaterPacketRow, static_cast<uint16_t>((unit << 8) | blocks));
    bWriteReg(reg::kLaterPacketsLow, static_cast<uint16_t>(packets & 0xFFFF));
    bWriteReg(reg::kLaterPacketsHigh, static_cast<uint16_t>(packets >> 16));
  }

  HRESULT Program(const RowTable& rows) {
    return Run(vantrel::Program(ProgramTarget::kBoard, ProgramEnd::kStops, rows));
  }
  template <size_t N>
  HRESULT Write(const RegRow (&rows)[N]) {
    return Program(Rows(rows));
  }

  // The window (the sensor's, or the board's crop of a fixed frame), the
  // speed (and so the exposure) again for its frame length, and the board's
  // packets of one line between the flush strobes.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    winW_ = w, winH_ = h, winX_ = x, winY_ = y;
    if (Resolution() < d_.readoutCount && !Readout().crop) {
      const uint16_t width = static_cast<uint16_t>(w + 16), height = static_cast<uint16_t>(h + 8);
      const RegRow rows[] = {Sen(sen::kWindowMode, 3),
                             Sen(sen::kWindow, x & 0xFF),
                             Sen(sen::kWindow + 1, (x >> 8) & 0x1F),
                             Sen(sen::kWindow + 2, y & 0xFF),
                             Sen(sen::kWindow + 3, (y >> 8) & 0x0F),
                             Sen(sen::kWindow + 4, width & 0xFF),
                             Sen(sen::kWindow + 5, (width >> 8) & 0x1F),
                             Sen(sen::kWindow + 6, height & 0xFF),
                             Sen(sen::kWindow + 7, (height >> 8) & 0x0F),
                             {sonyreg::kCropWidth, static_cast<uint16_t>(w >> 2)},
                             {sonyreg::kCropHeight, h},
                             {reg::kCropLeft, Readout().cropLeft},
                             {reg::kCropTop, Readout().cropTop}};
      Write(rows);
    } else if (Resolution() < d_.readoutCount) {
      const RegRow rows[] = {Sen(sen::kWindowMode, 0),
                             Sen(sen::kWindowMode + 1, 0),
                             {sonyreg::kCropWidth, static_cast<uint16_t>(w >> 2)},
                             {sonyreg::kCropHeight, h},
                             {reg::kCropLeft, static_cast<uint16_t>(x / 4 + Readout().cropLeft)},
                             {reg::kCropTop, static_cast<uint16_t>(y + Readout().cropTop)}};
      Run(vantrel::Program(ProgramTarget::kBoard, d_.laterBoard ? ProgramEnd::kEach : ProgramEnd::kStops, rows));
    }
    frameBase_ = h;
    ReapplySpeed();
    bWriteReg(reg::kFlushStrobe, 1);
    WritePackets(w, h);
    return bWriteReg(reg::kFlushStrobe, 0);
  }

  const FirstBridgedSensor& d_;
  UsbModelConsts usb_;
  poweredcooling::TecBlock tec_;  // the first revision's block with the description's limit

  // The window starts as the whole frame: a bit-depth switch before the
  // first start writes it.
  uint16_t winW_, winH_, winX_ = 0, winY_ = 0;
  uint32_t frameBase_;  // the window height the frame length starts from
};

}  // namespace

ICam* NewFirstBridgedCamera(const FirstBridgedSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                            const CamModel* model) {
  return MakeUsbCamera<ImplUsb<FirstBridgedCamera>>(path, std::move(cfg), model, sensor);
}

}  // namespace vantrel
