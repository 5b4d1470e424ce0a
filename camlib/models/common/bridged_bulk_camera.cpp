// The camera of the Sony sensors reached only through the cooled bulk-list
// boards' bridge (bridged_bulk_sensor.h): exposure, gain, speed, bit depth,
// window, frame memory, start-up and cooling read from the description.
// Compiled once; a model is its description.
#include <cstdint>

#include "base/trace.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/bridged_bulk_sensor.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/board_cooling.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

namespace br = bridged;

class BridgedBulkCamera : public SonyBulkBoard<BridgedBulkCamera> {
 public:
  // The open, trailer and processor are the description's (usb_), not these.
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(0, 1.0);

  BridgedBulkCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const BridgedBulkSensor& d)
      : SonyBulkBoard(d.bulk, model, cfg, path),
        d_(d),
        usb_(CooledBulkConsts(d.board)),
        cooling_(d.board.bulkCooling ? BoardCooling::Writes::kBulk : BoardCooling::Writes::kSingle,
                 d.tecReportsFailures, d.tecDrivePauseMs),
        frameBase_(d.fullHeight) {
    // The window starts as the whole frame, so that what is written before
    // the first start (the bit depth, the speed's frame memory) is defined.
    winW_ = d.fullWidth;
    winH_ = d.fullHeight;
  }

  HRESULT OpenUSB() override { return OpenWithChipCheck(*this, d_.board.open); }  // PlBase 1
  // PlBase 3: with a GPS unit the frame ends in the long trailer.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    UsbModelConsts c = usb_;
    if (gps_) c.trailerBytes = d_.board.gpsTrailerBytes;
    return UsbReadFrame(*this, *this, c, frame, width, height, abort);
  }
  void IspEnable() override { UsbIspEnable(*this, usb_); }  // PlBase 4

  uint32_t GetCaps() override {  // 3
    return BoardCapsOf(*this, {0, devcap::kTailLight, d_.board.tailLightVersion});
  }

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const BridgedReadout& r = Readout();
    // The sensor adds 5 us.
    uint32_t lines = 1;
    if (micros >= 5 || d_.wrapsShortExposure) lines = LinesHalfUp(micros - 5, d_.clockMHz, static_cast<int32_t>(line_));
    if (lines == 0) lines = 1;
    const uint32_t base = r.frameBase ? r.frameBase : frameBase_ + r.frameAdd;
    uint32_t frame = base, shutter = r.shutterMin;
    if (lines < base - r.shutterMin)
      shutter = base - lines;
    else
      frame = lines >= r.longest ? r.longest : lines + r.shutterMin;
    BulkList list = List();
    list.Bridge(br::kHold, 1).Bridge(br::kShutter, shutter & 0xFF).Bridge(br::kShutter + 1, (shutter >> 8) & 0xFF);
    list.Bridge(br::kShutter + 2, (shutter >> 16) & 0xFF)
        .Bridge(br::kHold, 0)
        .B(bulkreg::kFrameLengthHigh, frame >> 16)
        .B(bulkreg::kFrameLengthLow, frame & 0xFFFF);
    return SendBulk(*this, list);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t code = GainCode(gain, kGainSteps01dB);
    BulkList list = List();
    list.Bridge(br::kHold, 1)
        .Bridge(br::kGain, code & 0xFF)
        .Bridge(br::kGain + 1, (code >> 8) & 1)
        .Bridge(br::kHold, 0);
    return SendBulk(*this, list);
  }

  HRESULT SetSpeed(uint16_t level) override {  // 16
    if (d_.speedWritesFrameMemory) WriteDdrFrame();
    const bool wide = HighBitDepth();
    const BridgedReadout& r = Readout();
    const int link = FastLink() ? 0 : 1;
    line_ = level < 3 ? (wide ? r.wideLines : r.lines)[level][link] : d_.otherLine[wide ? 1 : 0];
    bWriteReg(bulkreg::kLineLength, static_cast<uint16_t>(line_));
    return SetExpoTime(Pl().CurExpoTime());
  }
  using PlBase::SetSpeed;

  void SetHighBitDepth(bool) override {  // 20
    bWriteReg(bulkreg::kHighBitDepth, HighBitDepth() ? 1 : 0);
    if (d_.depthRewritesWindow) SetWindow(winW_, winH_, winX_, winY_);
    ReapplySpeed();
    if (!triggerMode) bWriteReg(bulkreg::kFrameCounter, 0xFFFF);
  }

  void SetTriggerMode() override { SwitchGateSettled(); }  // 22

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    if (rect) NormalizeRoiRule(rect, d_.roi, Resolution(), FullWidth(), FullHeight());
    return S_OK;
  }

  HRESULT SetLEDState(uint16_t, uint16_t state, uint16_t) override { return WriteLight(state); }  // 26

  // A failing switch-off is reported: the heater may still be running.
  HRESULT SetHeat(uint16_t level) override { return cooling_.SetHeat(*this, level); }   // 32
  HRESULT SetTEC(int32_t on) override { return cooling_.SetTec(*this, on != 0); }       // 33
  HRESULT SetTECTarget(int32_t t) override { return cooling_.SetTecTarget(*this, t); }  // 34
  HRESULT SetFan(int32_t level) override { return cooling_.SetFan(*this, level); }      // 35

  HRESULT SetCG(int32_t mode) override {  // 36
    WriteBridged(br::kHighGain, mode ? 1 : 0);
    return Pl().CallExpoProcGain();
  }

  HRESULT SetBlackLevel(uint16_t v) override {  // 37
    const uint16_t k = HighBitDepth() ? v : static_cast<uint16_t>(v << 4);
    WriteBridged(br::kBlackLow, k & 0xFF);
    return WriteBridged(br::kBlackHigh, (k >> 8) & 0x0F);
  }

  HRESULT GetTemperature(int16_t* t) override { return cooling_.Temperature(*this, t); }  // 38

  HRESULT DdrFlush() override {  // 49
    SonyBulkBoardBase::DdrFlush();
    return S_OK;
  }

  HRESULT SetRealtime(bool on) override { return bWriteReg(bulkreg::kRealtime, on ? 1 : 0); }  // 50

  HRESULT SetTailLight(int32_t on) override {  // 121
    return fpgaVersion < d_.board.tailLightVersion ? E_NOTIMPL : WriteLight(static_cast<uint16_t>(on));
  }

  // 131: the line time in nanoseconds.
  uint32_t DeviceQuery() override {
    if (d_.lineTimeClock <= 0.0) return SonyBulkBoard::DeviceQuery();
    return static_cast<uint32_t>(static_cast<int64_t>(line_ * 1000.0 / d_.lineTimeClock));
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    StoreWindow(w, h, x, y);
    BulkList list = List();
    if (Resolution() < d_.readoutCount && !Readout().crop) {
      list.Bridge(br::kWindowMode, 3).Bridge(br::kWindow, x & 0xFF).Bridge(br::kWindow + 1, (x >> 8) & 0x1F);
      list.Bridge(br::kWindow + 2, y & 0xFF).Bridge(br::kWindow + 3, (y >> 8) & 0x0F);
      list.Bridge(br::kWindow + 4, (w + 16) & 0xFF).Bridge(br::kWindow + 5, ((w + 16) >> 8) & 0x1F);
      list.Bridge(br::kWindow + 6, (h + 8) & 0xFF).Bridge(br::kWindow + 7, ((h + 8) >> 8) & 0x0F);
      list.B(bulkreg::kCropWidth, w / 4).B(bulkreg::kCropHeight, h).B(bulkreg::kCropLeft, 2);
      list.B(bulkreg::kCropTop, d_.windowTop);
    } else if (Resolution() < d_.readoutCount) {
      list.Bridge(br::kWindowMode, 0)
          .Bridge(br::kWindowMode + 1, 0)
          .B(bulkreg::kCropWidth, w / 4)
          .B(bulkreg::kCropHeight, h)
          .B(bulkreg::kCropLeft, x / 4 + 1)
          .B(bulkreg::kCropTop, y + 16);
    }
    SendBulk(*this, list);
    frameBase_ = h;
    ReapplySpeed();
    bWriteReg(bulkreg::kFlushStrobe, 1);
    WriteDdrFrame();
    return bWriteReg(bulkreg::kFlushStrobe, 0);
  }

  HRESULT SensorInit(uint32_t) override {  // ICam 194, after the pipeline's first step
    if (d_.board.gps) gps_ = ReadGpsWord();
    HRESULT hr = Send(d_.setUp);
    if (hr < 0 || (hr = Send(d_.clocks)) < 0) return hr;
    bWriteReg(bulkreg::kHighBitDepth, HighBitDepth() ? 1 : 0);
    if ((hr = Send(d_.levels)) < 0) return hr;
    WriteBridged(br::kHighGain, ConversionGainMode());
    WriteModeTable();
    if ((hr = Send(d_.wake)) < 0) return hr;
    bWriteReg(bulkreg::kReadout, Resolution());
    SetExpoTime(1000);
    if (!triggerMode && (hr = Trigger(0xFFFF)) < 0) return hr;
    host::SleepMs(10);
    return bWriteReg(bulkreg::kStream, 1);
  }

  HRESULT Standby() override { return bWriteReg(bulkreg::kFrameCounter, 0); }  // ICam 195

 private:
  const BridgedReadout& Readout() {
    const uint8_t r = Resolution();
    return d_.readouts[r < d_.readoutCount ? r : d_.readoutCount - 1];
  }

  HRESULT Send(const BulkSpan& s) { return SendBulk(*this, s.records, s.count); }

  void WriteModeTable() {
    Send(Readout().mode);
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
    ReapplySpeed();
  }

  // The frame memory: in one list with the packet words (more with a GPS
  // unit), or its size in a list and the packet words one by one.
  HRESULT WriteDdrFrame() {
    if (d_.splitFrameMemory) return SetDdrFrameSplit(winW_, winH_);
    SetDdrFrame(winW_, winH_, gps_ ? d_.board.gpsExtraWords : 0);
    return S_OK;
  }

  const BridgedBulkSensor& d_;
  UsbModelConsts usb_;
  BoardCooling cooling_;
  uint32_t frameBase_;  // the window height the frame length starts from
  uint16_t gps_ = 0;    // the GPS unit's word at the last start; 0 without one
};

}  // namespace

ICam* NewBridgedBulkCamera(const BridgedBulkSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                           const CamModel* model) {
  return MakeUsbCamera<ImplUsb<BridgedBulkCamera>>(path, std::move(cfg), model, sensor);
}

}  // namespace vantrel
