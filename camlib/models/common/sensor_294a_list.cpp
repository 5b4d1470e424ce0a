// The camera of the uncooled colour 3704 x 2808 camera of chip 0x294A
// (sensor_294a_list_desc.h): every sensor list one Sony I2C list request,
// the sensor's rules of sensor_294a_rules.h at a 54 MHz line clock. On the
// first revision the sensor times the frame; on the second the board does,
// gates the stream and takes the row's packets. Compiled once; a model is
// its description.
#include <algorithm>
#include <cstdint>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/sensor_294a_list_desc.h"
#include "models/common/sensor_294a_rules.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/board_temperature.h"
#include "models/sonycmos/sony_board.h"
#include "models/sonycmos/sony_bridge.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

namespace s294 = sensor294a;
namespace br = sensor294a::firstreg;
namespace sr = sensor294a::sensorreg;

constexpr uint32_t kLineClockMHz = 54;
constexpr uint16_t kSettleFastMs = 300;
constexpr uint16_t kDemosaic = 4;
constexpr uint16_t kUnlimited = 0xFFFF;
constexpr uint32_t kShutterMargin = 8;
constexpr uint32_t kBinnedFrame = 1200;

// The sensor's window forms of the full-frame readouts: mode 0 (and mode 5
// at twice its window), mode 2 further in, the 4096 x 2160 readout.
constexpr s294::WindowForm kFullForm = {true, 48, 136, 4, 0, 2808, 0x10, 62, 46, 4, 0, 0, false};
constexpr s294::WindowForm kInnerForm = {true, 528, 616, 4, 88, 2808, 0x10, 62, 46, 4, 0, 0, false};
constexpr s294::WindowForm k2160Form = {true, 48, 128, 4, 0, 2160, 0x08, 24, 16, 4, 0, 0, false};
constexpr uint32_t kFullModes = 0x27;  // modes 0, 1, 2 and 5 take a sensor window

UsbModelConsts Consts(const Sensor294aListDesc& d) {
  UsbModelConsts c = SonyBoardConsts(s294::kOldTrailerBytes);
  c.chipId = s294::kChipId;
  c.tickMHz = d.tickMHz;
  return c;
}

class Sensor294aListCamera : public SonyBoard<Sensor294aListCamera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBoardConsts(s294::kOldTrailerBytes);

  Sensor294aListCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Sensor294aListDesc& d)
      : SonyBoard(d.board, model, cfg, path), d_(d), usb_(Consts(d)) {}

  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {  // PlBase 3
    UsbModelConsts c = usb_;
    // Older and newer boards than the range send the short trailer without
    // frame number or time stamp.
    if (NewBoard()) c.trailerBytes = d_.newTrailerBytes;
    c.trailerParsed = NewBoard();
    return UsbReadFrame(*this, *this, c, frame, width, height, abort);
  }
  void IspEnable() override { UsbIspEnable(*this, usb_); }  // PlBase 4

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const uint32_t lines = std::max(LinesHalfUp(micros, kLineClockMHz, lineLength_), 1u);
    const uint32_t frame = FrameBase();
    if (!d_.boardTimed) return Sensor(s294::ExposureRows(s294::ExposureOfLines(lines, {frame, kShutterMargin})));
    uint32_t shutter = kShutterMargin;
    uint32_t total = lines >= 0xFFFFFFFFu - kShutterMargin ? 0xFFFFFFFFu : lines + kShutterMargin;
    if (lines < frame - kShutterMargin) shutter = frame - lines, total = frame;
    bWriteReg(sonyreg::kFrameLengthHigh, static_cast<uint16_t>(total >> 16));
    bWriteReg(sonyreg::kFrameLengthLow, static_cast<uint16_t>(total & 0xFFFF));
    return Sensor(s294::HeldShutterRows(shutter));
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    return Sensor(s294::GainRows(s294::GainOf(gain, false, true), true));
  }

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const uint8_t row = LineRow();
    const uint32_t line =
        level > 2 && d_.otherLevelLine ? d_.otherLevelLine : s294::LineOf(level, row, Link(), HighBitDepth(), false);
    if (!d_.boardTimed) {
      lineLength_ = static_cast<int32_t>(line);
      return Sensor(s294::LineRows(line));
    }
    SetPacketLayout(width_, height_);
    lineLength_ = static_cast<int32_t>(line);
    bWriteReg(sonyreg::kLineLength, static_cast<uint16_t>(line));
    // The sensor runs at the mode's shortest line; the board stretches it.
    return Sensor(s294::LineRows(s294::LineOf(2, row, true, HighBitDepth(), false)));
  }

  void SetHighBitDepth(bool) override {  // 20
    bWriteReg(br::kHighBitDepth, HighBitDepth() ? 1 : 0);
    ReapplySpeed();
  }

  void SetTriggerMode() override {  // 22
    if (!d_.boardTimed) return CSonyCmos::SetTriggerMode();
    Trigger(triggerMode ? 0 : kUnlimited);
    host::SleepMs(20);
    bFifoReset();
    DdrFlush();
    host::SleepMs(30);
  }

  HRESULT Trigger(uint16_t n) override {  // 23
    if (!d_.boardTimed) return CSonyCmos::Trigger(n);
    if (n == kUnlimited) return bWriteReg(sonyreg::kGate, kUnlimited);
    if (n != 0) return Gate(n);
    HRESULT hr = bLegacyInit(0);
    if (hr < 0) return hr;
    host::SleepMs(10);
    if ((hr = bWriteReg(sonyreg::kGate, 0)) < 0) return hr;
    if ((hr = bLegacyInit(3)) < 0) return hr;
    host::SleepMs(10);
    return S_OK;
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    if (!rect) return S_OK;
    const uint8_t mode = Resolution();
    const RoiRule rule = {
        d_.alignX[std::min<uint8_t>(mode, 5)], 4, kFullModes, 0, 0, d_.minWidth, mode == 1 ? 1080 : 1392, false};
    NormalizeRoiRule(rect, rule, mode, RowWidth(), RowHeight());
    return S_OK;
  }

  HRESULT GetTemperature(int16_t* t) override { return ReadFamilyBoardTemperature(*this, t); }  // 38

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  HRESULT SensorInit(uint32_t) override { return InitSensor(); }  // ICam 194, after the pipeline's first step

  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {  // ICam 196
    Pl().resolution = StillTarget(res, entering);
    if (!d_.boardTimed) {
      bWriteSonyI2C(sr::kMaster, sr::kMasterStopped);
      return InitSensor();
    }
    // The gate closed and the frame memory emptied around the new mode.
    bWriteReg(sonyreg::kGate, 0);
    DdrFlush();
    bWriteSonyI2C(sr::kStandby, 1);
    WriteModeTable();
    Pl().CallExpoProcGain();
    bWriteSonyI2C(sr::kStandby, 0);
    host::SleepMs(50);
    return bWriteReg(sonyreg::kGate, kUnlimited);
  }

  HRESULT Standby() override { return bWriteSonyI2C(sr::kMaster, sr::kMasterStopped); }  // ICam 195

 private:
  bool NewBoard() const { return fpgaVersion >= s294::kNewBoardFrom && fpgaVersion <= s294::kNewBoardTo; }

  // The line-length table's column: the full-frame readouts share one.
  uint8_t LineRow() {
    static constexpr uint8_t kRows[6] = {0, 1, 0, 2, 3, 0};
    return kRows[std::min<uint8_t>(Resolution(), 5)];
  }

  uint32_t FrameBase() {
    const uint8_t mode = Resolution();
    if (mode == 3 || mode == 4) return kBinnedFrame;
    return mode == 5 ? uint32_t{height_} + 100 : uint32_t{height_} / 2 + 100;
  }

  template <size_t N>
  HRESULT Sensor(const RowList<N>& rows) {
    return SendSensorPairRows(*this, rows);
  }

  HRESULT InitSensor() {
    const uint8_t mode = Resolution();
    const uint16_t wide = HighBitDepth() ? 1 : 0;
    const RegRow board[] = {
        vantrel::Pause(50), {br::kMode, mode}, vantrel::Pause(10), {br::kHighBitDepth, wide}, vantrel::Pause(50)};
    HRESULT hr = Run(Program(ProgramTarget::kBoard, ProgramEnd::kStops, board));
    if (hr < 0) return hr;
    if ((hr = SendSensorPairRows(*this, s294::kListedReset)) < 0) return hr;
    if ((hr = SendSensorPairRows(*this, s294::kClocks)) < 0) return hr;
    host::SleepMs(10);
    bWriteSonyI2C(sr::kStandby, sr::kStandbyPowerUp);
    bWriteSonyI2C(sr::kStandbyA, 0);
    bWriteSonyI2C(sr::kStandbyB, 0);
    if ((hr = SendSensorPairRows(*this, d_.configuration.rows, d_.configuration.count)) < 0) return hr;
    WriteModeTable();
    SetExpoTime(100);
    Pl().CallExpoProcGain();
    if ((hr = Run(Program(ProgramTarget::kSensor, ProgramEnd::kStops, s294::kListedWake))) < 0) return hr;
    const RegRow outputs[] = {{sr::kMaster, d_.master}, {s294::kSyncOut, d_.syncOut}};
    if ((hr = Run(Program(ProgramTarget::kSensor, ProgramEnd::kStops, outputs))) < 0) return hr;
    if ((hr = IspSetup(d_.bayer, kDemosaic)) < 0) return hr;
    host::SleepMs(100);
    Pl().CallExpoProcTime();
    host::SleepMs(SettleMs());
    if (d_.boardTimed && (hr = OpenGate()) < 0) return hr;
    if (NewBoard()) bWriteReg(br::kStart, 1);
    return S_OK;
  }

  // The board's frame gate at the end of a start: in a trigger mode the
  // stream stopped around a closed gate, else frames without limit.
  HRESULT OpenGate() {
    if (!triggerMode) return bWriteReg(sonyreg::kGate, kUnlimited);
    HRESULT hr = bLegacyInit(0);
    if (hr < 0 || (hr = bWriteReg(sonyreg::kGate, kUnlimited)) < 0) return hr;
    host::SleepMs(200);
    Trigger(0);
    host::SleepMs(20);
    bFifoReset();
    DdrFlush();
    host::SleepMs(30);
    return bLegacyInit(3);
  }

  uint16_t SettleMs() {
    if (Link()) return kSettleFastMs;
    static constexpr uint8_t kSettleRows[6] = {0, 1, 3, 2, 3, 3};
    return s294::Usb2SettleMs(kSettleRows[std::min<uint8_t>(Resolution(), 5)], Pl().speed, HighBitDepth());
  }

  // The mode's list, then its whole frame as the window.
  void WriteModeTable() {
    const uint8_t mode = Resolution();
    const uint16_t halved = mode == 5 ? s294::kHalved : 0;
    if (d_.boardTimed) {
      bWriteReg(s294::kHalveRows, halved);
      bWriteReg(s294::kHalveColumns, halved);
      bWriteReg(br::kMode, mode);
    }
    if (mode == 1)
      SendSensorPairRows(*this, s294::kListed2160);
    else if (mode == 3)
      SendSensorPairRows(*this, s294::kListedBin2);
    else if (mode == 4)
      SendSensorPairRows(*this, s294::kListedBin3);
    else
      SendSensorPairRows(*this, s294::kListedFull);
    if (!d_.boardTimed && mode == 5) {
      bWriteReg(s294::kHalveRows, halved);
      bWriteReg(s294::kHalveColumns, halved);
    }
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
  }

  // The sensor's window (none in the binned modes, whose lists fix it),
  // the board's, then the speed again and so line, frame and shutter.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    height_ = h;
    width_ = w;
    const uint8_t mode = Resolution();
    const bool late = fpgaVersion >= d_.late.from && fpgaVersion <= d_.late.to;
    const uint16_t* setUp = late && (mode == 0 || mode == 2) ? d_.late.full : d_.setUpFull;
    uint16_t left = 0, top = 0;
    if (mode == 3 || mode == 4) {
      if (d_.boardTimed) SendSensorPairRows(*this, s294::kListedBinnedWindow);
      setUp = late ? d_.late.binned : d_.setUpBinned;
      left = static_cast<uint16_t>(x / 4), top = y;
    } else if (mode == 5) {
      // The board halves the full readout: the sensor's window is twice
      // the frame's, its first row counted in 6 bits.
      s294::Window win = s294::WindowOf(kFullForm, static_cast<uint16_t>(2 * w), static_cast<uint16_t>(2 * h),
                                        static_cast<uint16_t>(2 * x), static_cast<uint16_t>(2 * y));
      for (RegRow& r : win.sensor)
        if (r.reg == s294::kFirstRowHigh) r.value &= 0x3F;
      Sensor(win.sensor);
      setUp = d_.setUpHalved;
    } else {
      s294::WindowForm form = mode == 1 ? k2160Form : mode == 2 ? kInnerForm : kFullForm;
      if (mode != 1) form.full = d_.sensorRows;
      Sensor(s294::WindowOf(form, w, h, x, y).sensor);
    }
    bWriteReg(sonyreg::kCropWidth, static_cast<uint16_t>(w / 4));
    bWriteReg(sonyreg::kCropHeight, h);
    const bool topFirst = d_.binnedTopFirst && (mode == 3 || mode == 4);
    if (topFirst) bWriteReg(sonyreg::kCropTop, static_cast<uint16_t>(top + setUp[1]));
    bWriteReg(sonyreg::kCropLeft, static_cast<uint16_t>(left + setUp[0]));
    if (!topFirst) bWriteReg(sonyreg::kCropTop, static_cast<uint16_t>(top + setUp[1]));
    return ReapplySpeed();
  }

  // The board-timed revision's row in packets of 1024 bytes and the
  // frame's packets in two words.
  HRESULT SetPacketLayout(uint16_t w, uint16_t h) {
    const s294::Packets p = s294::PacketsOf(w, HighBitDepth(), true);
    return WritePackets(*this, p.layout, p.perRow * h);
  }

  const Sensor294aListDesc& d_;
  UsbModelConsts usb_;
  uint16_t width_ = 3712, height_ = 2808;  // the current window
};

}  // namespace

ICam* NewSensor294aListCamera(const Sensor294aListDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                              const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor294aListCamera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
