// The camera of the 8176 x 5616 Sony sensor's line on the first board
// revision (sensor_294a_desc.h): single sensor registers through the
// board's I2C master, the long lists as board pair lists, the sensor's
// rules of sensor_294a_rules.h. Every trigger re-runs the whole start under
// a flag and the frame read stops the stream again after the frame, so a
// software trigger yields one frame. The cooled boards and the uncooled
// fan board (Sensor294aFanBoard) differ only in their fan, thermometer,
// real-time switch and a few start-up details. Compiled once; a model is
// its description.
#include <algorithm>
#include <cstdint>

#include "device/frame_trailer.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/first_cooled_board.h"
#include "models/common/sensor_294a_desc.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/board_temperature.h"
#include "models/sonycmos/sony_board.h"
#include "models/sonycmos/sony_bridge.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

namespace fc = firstcooled;
namespace s294 = sensor294a;
namespace br = sensor294a::firstreg;
namespace sr = sensor294a::sensorreg;

constexpr double kTickMHz = 100.0;                        // the trailer's time stamp clock
constexpr uint16_t kLaterTrailer = 68, kOldTrailer = 12;  // bytes after a frame
constexpr int32_t kMinWidth = 120;

UsbModelConsts Consts() {
  UsbModelConsts c = SonyBoardConsts(kOldTrailer);
  c.chipId = s294::kChipId;
  c.tickMHz = kTickMHz;
  return c;
}

constexpr uint16_t kSettleFastMs = 300;

class Sensor294aCamera : public SonyBoard<Sensor294aCamera> {
 public:
  // The trailer is read by the board's version (ReadFrame), not these.
  static constexpr UsbModelConsts kUsb = SonyBoardConsts(kOldTrailer);

  Sensor294aCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Sensor294aDesc& d)
      : SonyBoard(d.board, model, cfg, path), d_(d), usb_(Consts()), frameHeight_(d.startHeight) {}

  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {  // PlBase 3
    UsbModelConsts c = usb_;
    c.trailerBytes = Later() ? kLaterTrailer : kOldTrailer;
    c.trailerRecorded = d_.everyRow;
    c.trailerParsed = d_.everyRow;
    if (d_.columns8184 && c.trailerBytes == kOldTrailer) c.trailerForm = &kShortTrailer12;
    const int result = UsbReadFrame(*this, *this, c, frame, width, height, abort);
    // In trigger mode the stream stops after each frame; the next trigger
    // starts it again.
    if ((result == 1 || d_.columns8184) && triggerMode) StopStream();
    return result;
  }
  void IspEnable() override { UsbIspEnable(*this, usb_); }  // PlBase 4

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const s294::Exposure e = s294::ExposureOf(micros, lineLength_, d_.everyRow ? 4 : 1,
                                              s294::FrameBaseOf(Resolution(), frameHeight_, d_.everyRow));
    return Sensor(s294::ExposureRows(e));
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const bool doubled = d_.doublesInCg && Pl().GetCG() != 0;
    s294::Gain g{};
    if (d_.columns8184) {
      const double x = gain * (Resolution() == 0 ? 0.04 : 0.01) * (doubled ? 2 : 1);
      g = s294::GainOfFactor(x, d_.coarseGain, false);
    } else {
      g = s294::GainOf(gain, doubled, d_.coarseGain);
    }
    return Sensor(s294::GainRows(g, d_.coarseGain));
  }

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const uint32_t line = d_.fanBoard && level > 2 ? d_.fanBoard->lineBeyondTop
                          : d_.lines ? s294::LineOf(*d_.lines, level, Resolution(), Link(), HighBitDepth())
                                     : s294::LineOf(level, Resolution(), Link(), HighBitDepth(), d_.everyRow);
    lineLength_ = static_cast<int32_t>(line);
    return Sensor(s294::LineRows(line));
  }

  void SetHighBitDepth(bool) override {  // 20
    // The start reads the new format itself.
    if (!triggerMode) Restart();
  }

  void SetTriggerMode() override {  // 22
    StopStream(20);
    host::SleepMs(30);
    // A trigger starts the stream again.
    if (!triggerMode) Restart(false);
  }

  // Each call yields one frame: the sensor started anew under the flag,
  // which stays set after a failure so that a later start programs it.
  HRESULT Trigger(uint16_t) override {  // 23
    if (d_.columns8184) return RestartForTrigger();
    reinitialising_ = true;
    HRESULT hr = bLegacyInit(0);
    if (hr < 0 || (hr = DdrFlush()) < 0 || (hr = InitSensor()) < 0) return hr;
    RewriteRoi();
    host::SleepMs(10);
    if ((hr = DdrFlush()) < 0 || (hr = bLegacyInit(3)) < 0) return hr;
    reinitialising_ = false;
    return S_OK;
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    if (!rect) return S_OK;
    const uint8_t res = Resolution();
    *rect = s294::NormalizeRect(*rect, res, triggerMode != 0, static_cast<int32_t>(RowWidth()),
                                static_cast<int32_t>(RowHeight()), kMinWidth, d_.minHeight[res ? 1 : 0]);
    return S_OK;
  }

  HRESULT SetHeat(uint16_t level) override {  // 32
    return d_.heater ? fc::SetSplitHeat(*this, level) : CSonyCmos::SetHeat(level);
  }
  HRESULT SetTEC(int32_t on) override {  // 33
    return d_.fanBoard ? CSonyCmos::SetTEC(on) : poweredcooling::SetTec(*this, on != 0, fc::kTec);
  }
  HRESULT SetTECTarget(int32_t t) override {  // 34
    return d_.fanBoard ? CSonyCmos::SetTECTarget(t) : fc::SetTecTarget(*this, t);
  }
  HRESULT SetFan(int32_t level) override {  // 35
    return d_.fanBoard ? bWriteReg(br::kFan, FanWord(level)) : fc::SetFan(*this, level);
  }

  HRESULT SetCG(int32_t mode) override {  // 36
    bWriteSonyI2C(sr::kHighGain, mode ? 1 : 0);
    return Pl().CallExpoProcGain();
  }

  HRESULT SetBlackLevel(uint16_t v) override {  // 37
    return bWriteSonyI2C(s294::kBlackLevelRegister, s294::BlackLevelByte(v, HighBitDepth()));
  }

  HRESULT GetTemperature(int16_t* t) override {  // 38
    return d_.fanBoard ? ReadFamilyBoardTemperature(*this, t) : fc::Temperature(*this, t);
  }

  HRESULT DdrFlush() override {  // 49
    if (!d_.everyRow || d_.columns8184) return CUsb::DdrFlush();
    // Older boards of the 8176-column camera have nothing to flush.
    if (Later()) fc::FlushFrameMemory(*this);
    return S_OK;
  }

  HRESULT SetRealtime(bool on) override {  // 50
    return d_.fanBoard ? SonyBoardBase::SetRealtime(on) : fc::SetRealtime(*this, on ? 1 : 0);
  }

  HRESULT GetFpgaVersion(uint16_t* version) override {  // 146
    // The board that reports no version at the open is asked each time.
    return Versioned() ? GetStoredFpgaVersion(*this, version) : SonyBoardBase::GetFpgaVersion(version);
  }

  HRESULT SensorInit(uint32_t) override { return InitSensor(); }  // ICam 194, after the pipeline's first step

  // A still of another resolution than the preview's is read at its own
  // size: the sensor started in the still's resolution (its whole frame) on
  // the way in, in the preview's with its window again on the way out.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {  // ICam 196
    const uint8_t target = StillTarget(res, entering);
    if (target == Resolution()) return S_OK;
    Pl().resolution = target;
    const bool wasReinitialising = reinitialising_;
    reinitialising_ = true;
    bLegacyInit(0);
    HRESULT hr = InitSensor();
    if (!entering) RewriteRoi();
    host::SleepMs(10);
    DdrFlush();
    if (hr >= 0) hr = bLegacyInit(3);
    reinitialising_ = wasReinitialising;
    return hr;
  }

  HRESULT Standby() override {  // ICam 195
    bWriteReg(br::kFan, 0);
    return bWriteSonyI2C(sr::kMaster, sr::kMasterStopped);
  }

 private:
  bool Versioned() const { return d_.board.open.fpgaVersionRegister != 0; }
  // The fan board's fan register: on at its own value.
  static uint16_t FanWord(int32_t level) { return level ? kFanBoardOn : 0; }
  bool Later() const { return Versioned() && fpgaVersion >= s294::kLaterBoard; }

  template <size_t N>
  HRESULT Sensor(const RowList<N>& rows, ProgramEnd end = ProgramEnd::kStops) {
    return Run(Program(ProgramTarget::kSensor, end, rows));
  }
  template <size_t N>
  HRESULT Sensor(const RegRow (&rows)[N], ProgramEnd end = ProgramEnd::kStops) {
    return Run(Program(ProgramTarget::kSensor, end, rows));
  }

  // The depth register the other way from the start's, the stream stopped,
  // `pauseMs` on either side of the stop, the FIFO reset.
  void StopStream(uint32_t pauseMs = 0) {
    bWriteReg(br::kHighBitDepth, HighBitDepth() ? 0 : 1);
    if (pauseMs) host::SleepMs(pauseMs);
    bLegacyInit(0);
    if (pauseMs) host::SleepMs(pauseMs);
    bFifoReset();
  }

  // A trigger's restart that runs through: stopped, flushed, the whole
  // start under the flag, the window again, flushed and started; the flag
  // cleared and the start's failure reported, the stream started whatever
  // it gave.
  HRESULT RestartForTrigger() {
    reinitialising_ = true;
    bLegacyInit(0);
    DdrFlush();
    const HRESULT hr = InitSensor();
    RewriteRoi();
    host::SleepMs(10);
    DdrFlush();
    bLegacyInit(3);
    reinitialising_ = false;
    return hr < 0 ? hr : S_OK;
  }

  // The sensor started again: the stream stopped first unless it is.
  void Restart(bool stop = true) {
    if (stop) bLegacyInit(0);
    InitSensor();
    RewriteRoi();
    host::SleepMs(10);
    DdrFlush();
    bLegacyInit(3);
  }

  // The board's readout and sample width, then the sensor's reset.
  HRESULT SetUpBoard() {
    const uint8_t r = Resolution();
    const uint16_t wide = HighBitDepth() ? 1 : 0;
    if (d_.setUpTable) {
      // The fan board of the 3704-column camera has no set-up word.
      const bool setUp = !d_.fanBoard || d_.fanBoard->setUp;
      RowList<6> rows;
      rows.Add(vantrel::Pause(50));
      if (setUp) rows.Add(RegRow{br::kSetUp, br::kSetUpValue});
      rows.Add(RegRow{br::kMode, r});
      rows.Add(vantrel::Pause(10));
      rows.Add(RegRow{br::kHighBitDepth, wide});
      if (d_.heldReset) rows.Add(vantrel::Pause(50));
      const HRESULT hr = Run(Program(ProgramTarget::kBoard, ProgramEnd::kStops, rows));
      if (hr < 0) return hr;
      // The held reset is the start's sensor table (InitSensor).
      if (!d_.heldReset) Sensor(s294::kReset, d_.fanBoard ? d_.fanBoard->resetEnd : ProgramEnd::kEach);
      return S_OK;
    }
    host::SleepMs(50);
    HRESULT hr = S_OK;
    if (d_.everyRow) {
      // Its first two readouts are numbered the other way round.
      if ((hr = bWriteReg(br::kMode, r < 2 ? 1 - r : r)) < 0) return hr;
    } else {
      if (!Later() && (hr = bWriteReg(br::kSetUp, br::kSetUpValue)) < 0) return hr;
      bWriteReg(br::kMode, r);
    }
    host::SleepMs(10);
    bWriteReg(br::kHighBitDepth, wide);
    // The 8184-column camera's reset is the start's sensor table (InitSensor).
    if (d_.columns8184) return S_OK;
    // On the 8176-column camera a failing reset row ends the list only.
    hr = Sensor(s294::kReset, d_.everyRow ? ProgramEnd::kQuiet : ProgramEnd::kStops);
    return hr < 0 ? hr : S_OK;
  }

  uint16_t SettleMs() {
    if (Link()) return d_.fanBoard ? d_.fanBoard->settleFastMs : kSettleFastMs;
    const uint8_t r = Resolution();
    if (r > 3) return kSettleFastMs;
    const uint8_t row = r == 1 && d_.everyRow ? 0 : r;
    // Settle rows: the first readout (on the 8176-column camera its second
    // too), the colour cameras' second, then the binned ones.
    return s294::Usb2SettleMs(row, Pl().speed, HighBitDepth());
  }

  HRESULT InitSensor() {
    // In software-trigger mode (any trigger mode on the held-reset
    // cameras) only a trigger programs the sensor.
    const bool waits = d_.heldReset ? triggerMode != 0 : triggerMode == 1;
    if (waits && !reinitialising_) return S_OK;
    HRESULT hr = SetUpBoard();
    if (hr < 0) return hr;
    const uint16_t highGain = Pl().GetCG() ? 1 : 0;
    if (d_.heldReset || d_.columns8184) {
      // The 8184-column line gives the sensor 50 ms before its reset.
      RowList<8> reset;
      if (d_.columns8184) reset.Add(vantrel::Pause(50));
      const RowList<7> held = s294::HeldResetRows(highGain);
      for (uint16_t k = 0; k < held.size(); ++k) reset.Add(held.data()[k]);
      if ((hr = Sensor(reset)) < 0) return hr;
    } else {
      Pl().ApplyBlackLevel();
      bWriteSonyI2C(sr::kHighGain, highGain);
      bWriteSonyI2C(sr::kMaster, sr::kMasterStopped);
      bWriteSonyI2C(sr::kClockSelect, 1);
    }
    if ((hr = SendPairRows(*this, s294::kClocks)) < 0) return hr;
    if (!d_.setUpTable || d_.fanBoard || d_.heldReset) host::SleepMs(10);
    bWriteSonyI2C(sr::kStandby, sr::kStandbyPowerUp);
    bWriteSonyI2C(sr::kStandbyA, 0);
    bWriteSonyI2C(sr::kStandbyB, 0);
    if ((hr = SendPairRows(*this, d_.start.rows, d_.start.count)) < 0) return hr;
    WriteModeTable();
    SetExpoTime(100);
    Pl().CallExpoProcGain();
    if ((hr = Sensor(s294::kWake)) < 0) return hr;
    if (Later()) bWriteReg(br::kStart, 1);
    Pl().CallExpoProcTime();
    host::SleepMs(SettleMs());
    return bWriteReg(br::kFan, d_.fanBoard ? FanWord(Pl().fan) : Pl().fan);
  }

  // The resolution's list, then its whole frame as the window.
  void WriteModeTable() {
    const uint8_t r = Resolution();
    if (r < 4) {
      const RowTable& list = d_.modes[r][HighBitDepth() ? 1 : 0];
      if (list.count) SendPairRows(*this, list.rows, list.count);
    }
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
  }

  // The sensor's window list and the board's window of the resolution's
  // form, the packet layout, then the speed again (and so the exposure).
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    frameHeight_ = h;
    const uint8_t r = Resolution();
    if (r < 4) {
      const s294::Window win = s294::WindowOf(Later() ? *d_.forms[r] : *d_.oldForms[r], w, h, x, y);
      if (win.sensor.size()) Sensor(win.sensor);
      for (int i = 0; i < 4; ++i) bWriteReg(br::kWindow[i], win.board[i]);
      WritePackets(win.packetWidth, win.packetHeight);
    }
    return Pl().SetSpeed(Pl().speed, true);
  }

  // A row in packets of 1024 bytes on the later boards, else 512; the
  // packets of the frame in two words where the layout word has its own
  // register, else in one beside it.
  HRESULT WritePackets(uint32_t w, uint32_t h) {
    const bool later = Later();
    const s294::Packets p = s294::PacketsOf(static_cast<uint16_t>(w), HighBitDepth(), later);
    const uint32_t packets = h * p.perRow;
    if (!later && !d_.everyRow) {
      bWriteReg(br::kPacketsLow, p.layout);
      return bWriteReg(br::kPacketsHigh, static_cast<uint16_t>(packets & 0xFFFF));
    }
    bWriteReg(br::kPacketRow, p.layout);
    bWriteReg(br::kPacketsLow, static_cast<uint16_t>(packets & 0xFFFF));
    return bWriteReg(br::kPacketsHigh, static_cast<uint16_t>(packets >> 16));
  }

  const Sensor294aDesc& d_;
  UsbModelConsts usb_;
  uint16_t frameHeight_;         // the last window height, the frame's base
  bool reinitialising_ = false;  // a trigger restarts the sensor in trigger mode
};

}  // namespace

ICam* NewSensor294aCamera(const Sensor294aDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor294aCamera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
