// The cameras of the chip-0x4040 board that times its sensor itself
// (board_4040.h): the generic USB camera holding the board
// (board/board4040_board.h) and the sensor it times. A sensor of its own:
// the host writes none of the sensor's registers, only what the board
// times it by (the exposure in microseconds with the precise rate, the
// gain, the format's width and merge, the window and the frame-rate limit
// it moves), so no described rule, which returns sensor rows, holds it.
#include "models/common/board_4040.h"

#include <memory>

#include "models/board/board4040_board.h"
#include "models/common/usb_camera.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/own_list_sensor.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_cmos.h"
#include "pipeline/core/pixel_format.h"
#include "usb/io_usb.h"

namespace vantrel {
namespace {

namespace reg = board4040::reg;
// The bulk records' Board() hides the class's name here.
using AnyBoard = class Board;

bool Hdr(const SensorState& s) { return s.pixelFormat >= pl::kHdr8HL && s.pixelFormat <= pl::kHdr14HL; }
uint16_t SampleBits(const SensorState& s) {
  return s.pixelFormat == pl::kRaw8 ? 8 : s.pixelFormat == pl::kRaw12 ? 12 : 16;
}

// The speed levels are not the board's: the speed writes nothing.
class Board4040Sensor : public BandwidthLineSensor {
 public:
  explicit Board4040Sensor(const Board4040Desc& desc) : d_(desc) {}

  bool WriteExposure(AnyBoard& board, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    BulkList list(kBoardTarget);
    list.B(reg::kExposureHigh, micros >> 16).B(reg::kExposureLow, micros & 0xFFFF);
    list.B(reg::kFrameRate, s.preciseRate & 0xFFFF);
    *hr = SendBulk(Of(board).Cam(), list);
    return true;
  }

  // Without the board's gain register the gain is the family's, which the
  // board does not take.
  bool WriteGain(AnyBoard& board, uint16_t gain, const SensorState&, HRESULT* hr) override {
    *hr = d_.takesGain ? board.Write(reg::kGain, gain) : E_NOTIMPL;
    return true;
  }

  // The sample width is the format's (SwitchOutput): the switch writes nothing.
  bool SwitchDepth(AnyBoard&, const SensorState&) override { return true; }

  // In trigger mode the trigger unit armed (its failure ends the step), the
  // count of frames a trigger releases, the source and the mixed trigger;
  // then the frame memory flushed.
  bool StartStream(AnyBoard& board, const SensorState& s, HRESULT* hr) override {
    Board4040Board& b = Of(board);
    if (s.triggerMode) {
      if ((*hr = b.ArmTrigger(true)) < 0) return true;
      const uint16_t count = b.Io().reg03;
      if (count && board.Write(reg::kBurst, count) >= 0) board.Write(reg::kTriggerFrames, count);
      b.Io().SetTriggerSource(b.Io().triggerSource);
      board.Write(reg::kMixedTrigger, b.Mixed() ? 1 : 0);
    }
    *hr = b.Cam().DdrFlush();
    return true;
  }

  // The new format's width, merge and frame-rate limit with the stream
  // paused.
  bool SwitchOutput(AnyBoard& board, uint8_t, const SensorState& s) override {
    CSonyCmos& cam = Of(board).Cam();
    cam.Pause(true);
    board.Write(reg::kSampleBits, SampleBits(s));
    if (Hdr(s)) {
      HdrKb(cam, s.hdrK, s.hdrB, s.resolution);
      board.Write(reg::kConversionGain, board4040::kHdrMerge);
    } else {
      board.Write(reg::kConversionGain, s.conversionGain);
    }
    bandwidth_ = s.bandwidth;
    Of(board).Camera().ApplyPreciseRate();
    cam.Pause(false);
    return true;
  }

  bool WriteConversionGain(AnyBoard& board, int32_t mode, const SensorState& s, HRESULT* hr) override {
    *hr = board.Write(reg::kConversionGain, Hdr(s) ? board4040::kHdrMerge : static_cast<uint8_t>(mode));
    return true;
  }

  bool MaxFrameRate(const SensorState& s, uint32_t* rate) override {
    const uint8_t res = s.resolution != 0 ? 1 : 0;
    const uint32_t factor = d_.rateFactor[res][s.pixelFormat == pl::kRaw8 ? 1 : 0];
    *rate = board4040::MaxFrameRate(s.rowHeight, window_, factor, res == 1 && d_.halvedAtIndex1, bandwidth_);
    return true;
  }
  bool MinFrameRate(const SensorState&, uint32_t* rate) override {
    *rate = board4040::kMinFrameRate;
    return true;
  }

  bool Bandwidth(AnyBoard& board, uint32_t percent, bool apply, const SensorState&, HRESULT* hr) override {
    bandwidth_ = percent & 0xFF;
    if (apply) Of(board).Camera().ApplyPreciseRate();
    *hr = S_OK;
    return true;
  }

  bool GlobalReset(AnyBoard& board, int32_t on, HRESULT* hr) override {
    *hr = board.Write(reg::kGlobalReset, on ? 1 : 0);
    return true;
  }

  bool WriteHdrKb(AnyBoard& board, uint32_t k, uint32_t b, HRESULT* hr) override {
    uint32_t width = 0, height = 0;
    const uint32_t res = Of(board).Camera().CurrentResolution(&width, &height);
    *hr = HdrKb(Of(board).Cam(), k, b, res);
    return true;
  }

  bool DeviceList(ByteList* list) override {
    *list = ByteList{{pl::kHdr12HL}, 1};
    return true;
  }

  // The window (all zero: the whole frame) in one list whose result is not
  // looked at, then the frame-rate limit it moves.
  bool WriteWindow(AnyBoard& board, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    window_ = static_cast<uint16_t>(r.bottom - r.top);
    BulkList list(kBoardTarget);
    list.B(reg::kCropTop, static_cast<uint32_t>(r.top)).B(reg::kCropHeight, static_cast<uint32_t>(r.bottom - r.top));
    list.B(reg::kCropLeft, static_cast<uint32_t>(r.left)).B(reg::kCropWidth, static_cast<uint32_t>(r.right - r.left));
    list.B(reg::kWindowTake, 1);
    SendBulk(Of(board).Cam(), list);
    bandwidth_ = s.bandwidth;
    Of(board).Camera().ApplyPreciseRate();
    *hr = S_OK;
    return true;
  }

  // None is refused; the count stored and, in trigger mode, on the trigger
  // unit too.
  bool WriteBurstCount(AnyBoard& board, uint16_t frames, const SensorState& s, HRESULT* hr) override {
    if (frames == 0) {
      *hr = E_INVALIDARG;
      return true;
    }
    if ((*hr = board.Write(reg::kBurst, frames)) < 0) return true;
    Of(board).Io().reg03 = frames;
    if (s.triggerMode && (*hr = board.Write(reg::kTriggerFrames, frames)) < 0) return true;
    *hr = S_OK;
    return true;
  }

  // The location receiver asked on its rows, the sample width, denoise off,
  // the merge, the resolution; only the HDR factors' result counts.
  bool Start(AnyBoard& board, uint32_t, const SensorState& s, HRESULT* hr) override {
    Of(board).AskLocation();
    board.Write(reg::kSampleBits, SampleBits(s));
    board.Write(reg::kDenoiseOff, board4040::kDenoiseOffValue);
    board.Write(reg::kConversionGain, Hdr(s) ? board4040::kHdrMerge : s.conversionGain);
    window_ = static_cast<uint16_t>(s.rowHeight);
    board.Write(reg::kResolution, s.resolution);
    *hr = HdrKb(Of(board).Cam(), s.hdrK, s.hdrB, s.resolution);
    return true;
  }
  // Nothing to stop.
  HRESULT Stop(AnyBoard&) override { return S_OK; }

 private:
  static Board4040Board& Of(AnyBoard& board) { return static_cast<Board4040Board&>(board); }

  // The merge's factors as the family writes them; the binned readout's
  // with its offsets.
  HRESULT HdrKb(CSonyCmos& cam, uint32_t k, uint32_t b, uint32_t resolution) {
    if (resolution == 0) return cam.CSonyCmos::SetHdrKb(k, b);
    return cam.CSonyCmos::SetHdrKb(k + d_.hdrOffsetAt1[0], (b + d_.hdrOffsetAt1[1]) & 0xFFFF);
  }

  const Board4040Desc& d_;
  uint32_t bandwidth_ = 100;  // percent, of which the frame-rate limit takes its share
  uint16_t window_ = 4096;    // the window's height in rows
};

}  // namespace

ICam* NewBoard4040Camera(const Board4040Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                         const CamModel* model) {
  return NewUsbCamera(path, std::move(cfg), model,
                      {[&desc](CUsb& usb) { return NewBoard4040Board(usb, desc); },
                       [&desc] { return std::make_unique<Board4040Sensor>(desc); }});
}

}  // namespace vantrel
