// The family camera of the record-bus colour sensor with the board's image
// processor (record_isp_camera.h). A class of its own: no rule of the Sony
// family camera holds its exposure, which keeps two line lengths (the
// speed's and the current one a long exposure stretched) and writes the
// line with the lines only when it changes, nor its lists, whose records
// reach the sensor's 16-bit and 8-bit registers over the board's record bus.
#include "models/common/record_isp_camera.h"

#include <cmath>

#include "base/trace.h"
#include "device/frame_trailer.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_cmos.h"
#include "models/sonycmos/sony_usb3_pattern.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

using namespace recordisp;

// A fast-link row: any of flag bits 6, 58 and 59.
constexpr uint64_t kFastLinkBits = 0x0C00000000000040ull;
// The frame number and the ticks, in bytes before the frame's end.
constexpr TrailerForm TrailerOf(uint16_t bytes) { return {bytes, 20, 12, false}; }

class RecordIspCamera : public CSonyCmos, public PlUsb<RecordIspCamera> {
 public:
  // The ISP enable hook (PlBase 4) switches the board's white balance and
  // colour matrix on.
  static constexpr UsbModelConsts kUsb = [] {
    UsbModelConsts c;
    c.ispStages = ispstage::kWb | ispstage::kMatrix;
    return c;
  }();

  RecordIspCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const RecordIspSensor& sensor)
      : CSonyCmos(nullptr, 1, model, cfg, path, 4, 0), PlUsb(model, cfg), s_(sensor), frameBase_(sensor.frameBase[0]) {}

  // PlBase 1: the chip in 0xFF00, then the version byte and the board's
  // version word, whose read is the open's result.
  HRESULT OpenUSB() override {
    BoardChipCheck check = ChipOpen(0xFF00, s_.chipId, IdRhythm::kWaitFirst, OpenFollowUp::kFeatureAndVersion);
    check.fpgaVersionRegister = kBoardVersionWord;
    return OpenWithChipCheck(*this, check);
  }

  // PlBase 3: the trailer's frame number and ticks.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    UsbModelConsts consts;
    consts.trailerBytes = s_.trailerBytes;
    consts.trailerParsed = false;
    const int result = UsbReadFrame(*this, *this, consts, frame, width, height, abort);
    if (result != 1) return result;
    ParseTrailerForm(frame->data + CalcFrameBytes(*frame, width, height), TrailerOf(s_.trailerBytes), s_.tickMHz,
                     frame->info);
    return result;
  }

  HRESULT SensorInit(uint32_t) override {  // ICam 194, after the pipeline's first step
    host::SleepMs(10);
    bWriteSonyI2C(sensor::kStreaming, 0);
    HRESULT hr = Send(s_.clocks[FastLink() ? 1 : 0]);
    if (hr < 0) return hr;
    if ((hr = Send(s_.program)) < 0) return hr;
    bWriteReg(kSampleWidth, HighBitDepth() ? 1 : 0);
    SetMode();
    Send(s_.middle);
    bWriteSonyI2C(sensor::kStreaming, 0);
    Send(s_.start);
    bWriteSonyI2C(sensor::kStreaming, 1);
    if ((hr = IspSetup(s_.ispBayer, s_.ispDemosaic)) < 0) return hr;
    return bWriteReg(kBoardStart, 1);
  }

  HRESULT Standby() override { return S_OK; }  // ICam 195: the sensor keeps streaming

  // ICam 196: the whole start-up at the still's resolution (the preview's
  // on the way out), then the gain.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    resolution = still_.Target(resolution, res, entering);
    SensorInit(resolution);
    return CallExpoProcGain();
  }

  using PlBase::SetSpeed;

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const uint64_t clocks = uint64_t{ClocksPerUs()} * time;
    const StretchedExposure e = StretchLine(clocks, speedLine_, static_cast<uint32_t>(currentLine_));
    if (e.line != static_cast<uint32_t>(currentLine_)) {
      const BulkRecord line[] = {kHoldOn, W(sensor::kLineLength, static_cast<uint16_t>(e.line)), kHoldOff};
      SendBulk(*this, line, 3);
      currentLine_ = static_cast<int32_t>(e.line);
    }
    const uint32_t frame = s_.frameExtra[Binned()] + frameBase_;
    const BulkRecord rows[] = {kHoldOn, W(sensor::kFrameLength, static_cast<uint16_t>(frame)),
                               W(sensor::kLines, static_cast<uint16_t>(e.lines)), kHoldOff};
    return SendBulk(*this, rows, 4);
  }

  // 14: a gain of 0 is coded as 1 %, whose logarithm exists.
  HRESULT SetExpoGain(uint16_t gain) override {
    const auto code = static_cast<int32_t>(std::log10((gain ? gain : 1) * 0.01) * 160.0 / 3.0);
    const BulkRecord rows[] = {kHoldOn, W(sensor::kGain, static_cast<uint16_t>(code)), kHoldOff};
    return SendBulk(*this, rows, 3);
  }

  HRESULT SetSpeed(uint16_t level) override {  // 16
    const uint16_t line = level < s_.speedCount
                              ? s_.lines[level].line[FastLink() ? 1 : 0][Binned()][HighBitDepth() ? 1 : 0]
                              : s_.otherLine;
    currentLine_ = line;
    speedLine_ = line;
    const BulkRecord rows[] = {kHoldOn, W(sensor::kLineLength, line), kHoldOff};
    return SendBulk(*this, rows, 3);
  }

  void SetHighBitDepth(bool high) override {  // 20: the line table follows the width
    bWriteReg(kSampleWidth, high ? 1 : 0);
    ReapplySpeed();
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiRule(rect, s_.roi, resolution, RowWidth(), RowHeight());
    return S_OK;
  }

  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    const auto v = static_cast<uint16_t>(HighBitDepth() ? level : level * 16);
    const BulkRecord rows[] = {W(sensor::kBlackGate, sensor::kBlackGateOpen), W(sensor::kBlackLevel, v),
                               W(sensor::kBlackGate, sensor::kBlackGateClosed)};
    return SendBulk(*this, rows, 3);
  }

  // 50: the family's real-time switch.
  HRESULT SetRealtime(bool on) override { return bWriteReg(bulkreg::kRealtime, on ? 1 : 0); }

  HRESULT GetFpgaVersion(uint16_t* version) override {  // 146: the board's word read at open
    if (version) *version = fpgaVersion;
    return S_OK;
  }

  // 156: the horizontal start counted from the sensor's right edge.
  HRESULT WriteRoi(const RECT* rect) override {
    if (!rect) return S_OK;
    const auto w = static_cast<int32_t>(RowWidth());
    RECT r = *rect;
    if (!r.left && !r.top && !r.right && !r.bottom) {
      r.right = w;
      r.bottom = static_cast<int32_t>(RowHeight());
    }
    return SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                     static_cast<uint16_t>(w - r.right), static_cast<uint16_t>(r.top));
  }

 private:
  bool FastLink() const { return Cam::model && (Cam::model->flag & kFastLinkBits); }
  bool HighBitDepth() { return IsHighBitDepth(); }
  uint8_t Binned() const { return resolution == 0 ? 0 : 1; }
  uint32_t ClocksPerUs() const { return s_.clocksPerUs[FastLink() ? 1 : 0]; }
  uint32_t RowWidth() const {
    const ResolutionRow* row = ResolutionRowOf(Cam::model, resolution);
    return row ? row->width : 0;
  }
  uint32_t RowHeight() const {
    const ResolutionRow* row = ResolutionRowOf(Cam::model, resolution);
    return row ? row->height : 0;
  }
  HRESULT Send(const RecordList& list) { return SendBulk(*this, list.rows, list.count); }
  HRESULT ReapplySpeed() { return PlBase::SetSpeed(speed, true); }

  // The readout of the current resolution, then its whole window.
  void SetMode() {
    bWriteReg(kReadout, resolution);
    Send(s_.modes[Binned()]);
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
  }

  // A w x h window at x, y: the sensor's 4 columns and 8 rows larger
  // (binned, in the sensor's unbinned units), the board's crop w x h; then
  // the speed again, which returns to the speed's line and re-applies the
  // exposure. Resolutions beyond the binned one write nothing.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    uint32_t xs = x, xe = uint32_t{x} + w + 3, ys = y, ye = uint32_t{y} + h + 7;
    if (resolution == 1) {
      xs = 2u * x;
      xe = 2u * (w + 4u) + 2u * x - 3u;
      ys = 2u * y;
      ye = 2u * (h + 8u) + 2u * y - 3u;
    }
    if (resolution <= 1) {
      frameBase_ = s_.frameBase[Binned()];
      const BulkRecord rows[] = {kHoldOn,
                                 W(sensor::kXStart, static_cast<uint16_t>(xs)),
                                 W(sensor::kXEnd, static_cast<uint16_t>(xe)),
                                 W(sensor::kYStart, static_cast<uint16_t>(ys)),
                                 W(sensor::kYEnd, static_cast<uint16_t>(ye)),
                                 W(sensor::kOutWidth, static_cast<uint16_t>(w + 4)),
                                 W(sensor::kOutHeight, static_cast<uint16_t>(h + 8)),
                                 kHoldOff,
                                 Board(kCropWidth, static_cast<uint16_t>(w / 4)),
                                 Board(kCropHeight, h),
                                 Board(kCropLeft, 1),
                                 Board(kCropTop, 1)};
      SendBulk(*this, rows, 12);
    }
    return ReapplySpeed();
  }

  const RecordIspSensor& s_;
  // The line last written and the speed's (until the first speed, the
  // construction's), the frame's rows of the current resolution.
  int32_t currentLine_ = 1000;
  uint16_t speedLine_ = 2000;
  uint32_t frameBase_;
  StillReturn still_;
};

}  // namespace

ICam* NewRecordIspCamera(const RecordIspSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                         const CamModel* model) {
  return MakeUsbCamera<ImplUsb<RecordIspCamera>>(path, std::move(cfg), model, sensor);
}

}  // namespace vantrel
