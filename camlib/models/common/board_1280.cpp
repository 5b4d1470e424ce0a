// The camera of the frame-memory board of the 1280 x 1024 sensor
// (board_1280_desc.h): the frame timed by the board's frame and line
// lengths, the shutter in sensor rows, frames released through the frame
// gate, the frame memory laid out for every window, speed and sample width,
// the sequencer, denoise, sharpening, the sensor's thermometer and the
// power reading. Compiled once; a model is its description.
#include <cstdint>

#include "base/trace.h"
#include "device/caps.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/board_1280_desc.h"
#include "models/common/memory_hold_board.h"
#include "models/common/trained_board_desc.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/board_filters.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/board_checks.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

namespace b = board1280;
namespace mh = memoryhold;

constexpr uint8_t kHdr = 2;

constexpr FrameMemoryRegs kMemory = {b::kSlots, b::kSlotBytesLow, b::kSlotBytesHigh, b::kMemoryBytesLow,
                                     b::kMemoryBytesHigh};

constexpr RegRow Row(uint16_t reg, uint32_t value) { return {reg, static_cast<uint16_t>(value & 0xFFFF)}; }

// The chip check of the board (0x1200 in 0xFF00, then the version word) and
// its windows.
constexpr SonyIoSensor kIo = trainedboard::IoOf(b::kRoi);

class Board1280Camera : public SonyIoBoard<Board1280Camera> {
 public:
  static constexpr UsbModelConsts kUsb = [] {
    UsbModelConsts c = SonyIoBoardConsts();
    c.tickMHz = b::kTrailerMHz;
    return c;
  }();

  // The I/O block counts 50 ticks a microsecond.
  static constexpr double kIoClockScale = b::kClockMHz;

  Board1280Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Board1280Desc& d)
      : SonyIoBoard(kIo, model, cfg, path), d_(d) {
    memoryRegs_ = &kMemory;
  }

  void IspEnable() override { mh::EnableIsp(*this); }  // PlBase 4

  uint32_t GetCaps() override {  // 3
    return BoardCapsOf(*this, {kIoBoardCaps | devcap::kHwUsm | devcap::kDenoise});
  }

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    return WriteExposure(time, b::FrameBase(rows_));
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const b::GainCodes g = b::GainOf(gain, Pl().GetCG() == kHdr);
    return SendPairRows(*this, RowList<2>(Row(b::kGainA, g.a), Row(b::kGainB, g.b)));
  }

  // The frame memory for the stored window, then the level's line length.
  HRESULT SetSpeed(uint16_t level) override {  // 16
    SetDdrFrame(winW_, winH_);
    line_ = b::LineOf(Link() || Resolution() == 1, HighBitDepth(), level);
    return bWriteReg(b::kLineLength, static_cast<uint16_t>(line_));
  }
  using PlBase::SetSpeed;

  // In trigger mode the frame path restarts with one frame released and a
  // short exposure; in either mode the memory is flushed.
  HRESULT StartStep() override {  // 19
    if (triggerMode) {
      HRESULT hr = Restart();
      if (hr < 0) return hr;
      Pl().CallExpoProcBoth();
      if ((hr = bWriteReg(b::kGate, 1)) < 0) return hr;
      SetExpoTime(b::kStartExposureUs);
      host::SleepMs(50);
    }
    return DdrFlush();
  }

  void SetHighBitDepth(bool high) override { memoryhold::SwitchSampleWidth(*this, Pl(), high); }  // 20

  // The stream stopped around the switch: trigger mode restarts the frame
  // path, video mode flushes, lets frames run and stops the sequencer.
  void SetTriggerMode() override {  // 22
    bLegacyInit(0);
    host::SleepMs(10);
    if (triggerMode) {
      if (Restart() >= 0) Pl().CallExpoProcBoth();
    } else {
      if (DdrFlush() >= 0) Gate(0xFFFF);
      if (bWriteReg(ioboard::kSequencer, 0) >= 0) Pl().CallExpoProcBoth();
    }
    host::SleepMs(50);
    bLegacyInit(3);
  }

  // 0xFFFF: frames run free; 0: the frame path restarted with the stream
  // stopped; any other count a burst of that many frames.
  HRESULT Trigger(uint16_t count) override {  // 23
    HRESULT hr;
    if (count == 0xFFFF) return (hr = DdrFlush()) < 0 ? hr : Gate(0xFFFF);
    if (count == 0) {
      // Every step runs; the first failure among those that count is returned.
      HRESULT first = bLegacyInit(0);
      const auto keep = [&first](HRESULT r) {
        if (first >= 0 && r < 0) first = r;
      };
      host::SleepMs(10);
      SetExpoTime(b::kStartExposureUs);
      keep(Gate(0));
      keep(Gate(1));
      keep(DdrFlush());
      Pl().CallExpoProcBoth();
      keep(DdrFlush());
      keep(bLegacyInit(3));
      host::SleepMs(10);
      return first < 0 ? first : S_OK;
    }
    if ((hr = bWriteReg(b::kGate, 0)) < 0) return hr;
    return Gate(count);
  }

  HRESULT SetCG(int32_t mode) override {  // 36
    bWriteReg(b::kCgMode, static_cast<uint16_t>(mode & 0xFF));
    return Pl().CallExpoProcGain();
  }

  // The sensor's thermometer: ((high << 8 | low) x 0.3213 - 287.09) x 10.
  HRESULT GetTemperature(int16_t* temperature) override {  // 38
    if (!temperature) return E_POINTER;
    uint16_t low = 0, high = 0;
    HRESULT hr = bReadReg(b::kThermometerLow, &low);
    if (hr < 0 || (hr = bReadReg(b::kThermometerHigh, &high)) < 0) return hr;
    const uint32_t raw = uint32_t{static_cast<uint8_t>(high)} << 8 | static_cast<uint8_t>(low);
    *temperature = static_cast<int16_t>((raw * 0.3213 - 287.09) * 10.0);
    return S_OK;
  }

  HRESULT DdrFlush() override { return mh::FlushHeld(*this); }  // 49

  HRESULT SetSharpen(int32_t value) override {  // 55
    return bWriteReg(b::kSharpen, static_cast<uint16_t>(static_cast<uint16_t>(value) / 3));
  }

  // Both tables and the control word CalcDenoiseTable returns.
  HRESULT SetDenoise(int32_t strength) override {  // 56
    int16_t weights[64] = {}, kernel[25] = {};
    const int control = CalcDenoiseTable(static_cast<uint8_t>(strength), weights, kernel);
    RowList<boardfilters::kTableRows + 1> rows;
    for (const RegRow& r : boardfilters::DenoiseRowsAt(mh::kDenoise1d, mh::kDenoise2d, weights, kernel)) rows.Add(r);
    rows.Add(Row(b::kDenoiseControl, static_cast<uint32_t>(control)));
    return SendPairRows(*this, rows);
  }

  HRESULT ResetTrigger() override { return mh::ResetTrigger(*this, triggerMode != 0); }  // 57
  HRESULT GetPower(uint32_t* power) override { return mh::ReadPower(*this, power); }     // 65

  // The sequencer's frame base is the window's height and 30 lines.
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override {  // 70
    const b::FrameShutter f =
        b::FrameShutterOf(ExposureLines(time, b::kClockMHz, static_cast<int32_t>(line_)), winH_ + 30);
    return WriteTable(RowList<5>(Row(ioboard::kSequencerIndex, index), Row(b::kSeqShutterHigh, f.shutter >> 16),
                                 Row(b::kSeqShutterLow, f.shutter), Row(b::kSeqFrameLow, f.frame),
                                 Row(b::kSeqFrameHigh, f.frame >> 16)));
  }

  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    const b::GainCodes g = b::GainOf(gain, Pl().GetCG() == kHdr);
    const HRESULT hr = bWriteReg(ioboard::kSequencerIndex, static_cast<uint16_t>(index));
    if (hr < 0) return hr;
    return bWriteReg(b::kSeqGain, static_cast<uint16_t>((g.b << 8) + g.a));
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // 156: the rectangle (all zero: the whole frame of the resolution).
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, RowWidth(), RowHeight());
    return SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                     static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top));
  }

  // The sample width, the resolution's window, readout and conversion gain,
  // the start-up list, the sensor run and frames let through free.
  HRESULT SensorInit(uint32_t res) override {  // ICam 194
    bWriteReg(b::kHighBitDepth, HighBitDepth() ? 1 : 0);
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
    bWriteReg(b::kBinned, static_cast<uint16_t>(res));
    bWriteReg(b::kReadout, 0);
    bWriteReg(b::kCgMode, Pl().GetCG());
    HRESULT hr = SendPairRows(*this, d_.startList, d_.startCount);
    if (hr < 0) return hr;
    host::SleepMs(3);
    if ((hr = bWriteReg(b::kStandby, b::kRunning)) < 0 || (hr = bWriteReg(b::kSensorRun, 1)) < 0 ||
        (hr = Gate(0xFFFF)) < 0)
      return hr;
    bVenReq91();
    return bWriteReg(b::kStream, 1);
  }

  HRESULT Standby() override { return Gate(0); }  // ICam 195

 protected:
  // The trigger switches are this board's own (SetTriggerMode, Trigger).
  HRESULT SetSensorTrigger(uint8_t) override { return S_OK; }
  void AfterTriggerSwitch(bool) override {}

 private:
  HRESULT Gate(uint16_t frames) { return bWriteReg(b::kGate, frames); }

  // The exposure's shutter bytes and the board's frame length in one list.
  HRESULT WriteExposure(uint32_t time, uint32_t base) {
    const b::FrameShutter f = b::FrameShutterOf(ExposureLines(time, b::kClockMHz, static_cast<int32_t>(line_)), base);
    const uint32_t s = f.shutter;
    return SendPairRows(*this,
                        RowList<6>(Row(b::kShutter, s & 0xFF), Row(b::kShutter + 1, (s >> 8) & 0xFF),
                                   Row(b::kShutter + 2, (s >> 16) & 0xFF), Row(b::kShutter + 3, (s >> 24) & 0x0F),
                                   Row(b::kFrameHigh, f.frame >> 16), Row(b::kFrameLow, f.frame)));
  }

  // The frame path restarted: a short exposure, the gate stopped and one
  // frame released, the memory flushed; a failing write or flush ends it.
  HRESULT Restart() {
    SetExpoTime(b::kStartExposureUs);
    HRESULT hr;
    if ((hr = Gate(0)) < 0 || (hr = Gate(1)) < 0) return hr;
    return DdrFlush();
  }

  // The frame memory's slots for frames of w x h and the frame's packets
  // of 512 bytes (the last one's rest in 8-byte units).
  HRESULT SetDdrFrame(uint32_t w, uint32_t h) {
    const bool high = HighBitDepth();
    const uint32_t bytes = w * h * (high ? 2 : 1);
    WriteTable(FrameMemory(bytes + 4104));
    const trainedboard::Packets p = trainedboard::StreamPackets(w, h, high);
    bWriteReg(trainedboard::kPacketTail, p.tail);
    bWriteReg(trainedboard::kPackets, static_cast<uint16_t>(p.count & 0xFFFF));
    return bWriteReg(trainedboard::kPacketsHigh, static_cast<uint16_t>(p.count >> 16));
  }

  // A window of w x h from (x, y): its rows in the board and the sensor,
  // then the speed again (frame memory, line, exposure) and the flush.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    const bool binned = Resolution() == 1;
    winW_ = w;
    winH_ = h;
    rows_ = binned ? 2u * h : h;
    const b::WindowRows r = b::WindowRowsOf(binned, h, x, y);
    WriteTable(RowList<8>(Row(b::kCropTop, r.cropTop), Row(b::kCropHeight, h), Row(b::kCropLeft, r.cropLeft),
                          Row(b::kCropWidth, w >> 2), Row(b::kFrameRows, r.frameRows), Row(b::kWindowStart, r.start),
                          Row(b::kWindowRows, r.rows), Row(b::kWindowRowsHigh, r.rowsHigh)));
    Pl().SetSpeed(Pl().speed, true);
    return DdrFlush();
  }

  const Board1280Desc& d_;
  uint32_t line_ = b::kFirstLine;
  uint32_t winW_ = 1280, winH_ = 1024, rows_ = 1024;
};

}  // namespace

ICam* NewBoard1280Camera(const Board1280Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                         const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Board1280Camera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
