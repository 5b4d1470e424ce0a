// The camera of the first-revision board of the 2048 x 2046 sensor
// (first_revision_board_desc.h): the sensor's identifier awaited and the
// link trained at every start, the window and the packets of the stored
// window, exposure in lines with the board's blanking, the sensor's gain
// words by the model's code, and frames read with their 20 bytes. No I/O
// lines, no commit register. Compiled once; a model is its description.
#include <cstdint>

#include "base/trace.h"
#include "device/caps.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/board_training.h"
#include "models/common/board_version_read.h"
#include "models/common/first_revision_board_desc.h"
#include "models/common/long_exposure_board.h"
#include "models/common/memory_hold_board.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/board_filters.h"
#include "models/sonycmos/sony_board.h"
#include "models/sonycmos/sony_bridge.h"
#include "usb/board_checks.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

namespace fr = firstrevision;
namespace tb = trainedboard;

constexpr uint8_t kHdr = 2;

constexpr RegRow Row(uint16_t reg, uint32_t value) { return {reg, static_cast<uint16_t>(value & 0xFFFF)}; }

// The denoise tables' registers: the second revision's, the first weight
// at 0xB000.
struct DenoiseRegs {
  uint16_t r[std::size(memoryhold::kDenoise1d)];
};
constexpr DenoiseRegs kDenoise1d = [] {
  DenoiseRegs d{};
  for (size_t i = 0; i < std::size(d.r); ++i) d.r[i] = memoryhold::kDenoise1d[i];
  d.r[0] = fr::kDenoiseFirst;
  return d;
}();

constexpr SonyBoardSensor kNoSensorDesc{};

class FirstRevisionBoardCamera : public SonyBoard<FirstRevisionBoardCamera> {
 public:
  // 20 bytes read after every frame, neither kept in its record nor read.
  static constexpr UsbModelConsts kUsb = [] {
    UsbModelConsts c = SonyBoardConsts(fr::kTailBytes);
    c.trailerRecorded = false;
    c.trailerParsed = false;
    return c;
  }();

  FirstRevisionBoardCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const FirstRevisionBoardDesc& d)
      : SonyBoard(kNoSensorDesc, model, cfg, path), d_(d) {}

  // The chip check, then the version word where the model reads it at the
  // open; from version 512 the conversion gain has its second register.
  HRESULT OpenUSB() override {  // PlBase 1
    const HRESULT hr = OpenWithChipCheck(*this, fr::Open(d_.versionAtOpen));
    if (hr < 0) return hr;
    secondCg_ = d_.versionAtOpen && fpgaVersion >= fr::kSecondCgFrom;
    return S_OK;
  }
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {  // PlBase 3
    return UsbReadFrame(*this, *this, kUsb, frame, width, height, abort);
  }
  void IspEnable() override { memoryhold::EnableIsp(*this); }  // PlBase 4

  // Denoise from version 768 on the boards that read their version at open.
  uint32_t GetCaps() override {  // 3
    return BoardCapsOf(*this, {0, d_.versionAtOpen ? devcap::kDenoise : 0u, fr::kDenoiseFrom});
  }

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const uint32_t n = fr::ExposureLines(time, d_.lines);
    if (d_.blankingWithExposure) {
      const RowList<3> rows(Row(fr::kBlanking, fr::BlankingBeside(n, blanking_)), Row(fr::kLinesHigh, n >> 16),
                            Row(fr::kLinesLow, n));
      return Run(Program(ProgramTarget::kBoard, ProgramEnd::kStops, rows));
    }
    bWriteReg(fr::kLinesHigh, static_cast<uint16_t>(n >> 16));
    return bWriteReg(fr::kLinesLow, static_cast<uint16_t>(n & 0xFFFF));
  }

  // Single writes; HDR keeps the words fixed. The last write's result.
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const bool hdr = Pl().GetCG() == kHdr;
    if (d_.gain == fr::GainForm::kCodeTable) {
      const uint8_t k = gaincodes::GainCode(gain);
      bWriteReg(fr::kTableGainHigh, hdr ? fr::kTableHdrHigh : fr::TableGainHighWord(k));
      return bWriteReg(fr::kTableGainLow, hdr ? fr::kTableHdrLow : fr::TableGainLowWord(k));
    }
    const uint16_t k = fr::FiveBitCode(gain);
    bWriteReg(fr::kFiveBitCode, hdr ? fr::kFiveBitHdrCode : tb::GainCodeWord(k));
    bWriteReg(fr::kFiveBitHigh, hdr ? fr::kFiveBitHdrHigh : tb::GainHighWord(k));
    return bWriteReg(fr::kFiveBitLow, hdr ? fr::kFiveBitHdrLow : tb::GainLowWord(k));
  }

  // The packets of the stored window, then the blanking of the level: kept
  // for the next exposure write, or written here.
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const bool high = HighBitDepth();
    const tb::Packets p = tb::RowPackets(winW_, winH_, high);
    bWriteReg(tb::kPacketTail, p.tail);
    bWriteReg(tb::kPackets, static_cast<uint16_t>(p.count & 0xFFFF));
    bWriteReg(tb::kPacketsHigh, static_cast<uint16_t>(p.count >> 16));
    const uint16_t value = fr::BlankingOf(*d_.blankings, Link(), Resolution(), high, level);
    if (d_.blankingWithExposure) {
      blanking_ = value;
      return S_OK;
    }
    return bWriteReg(fr::kBlanking, value);
  }
  using PlBase::SetSpeed;

  // The sample width, the speed again; the boards with a readout enable
  // switch it with the frame memory held.
  void SetHighBitDepth(bool high) override {  // 20
    if (d_.streamSwitch) {
      bWriteReg(fr::kHighBitDepth, high ? 1 : 0);
      ReapplySpeed();
      return;
    }
    bWriteReg(fr::kReadoutEnable, 0);
    host::SleepMs(1);
    bWriteReg(fr::kMemoryHold, 0);
    bWriteReg(fr::kHighBitDepth, high ? 1 : 0);
    ReapplySpeed();
    host::SleepMs(1);
    bWriteReg(fr::kMemoryHold, 1);
    host::SleepMs(1);
    bWriteReg(fr::kReadoutEnable, 1);
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    if (!d_.regions) {
      NormalizeRoiEven(rect, Cam::model ? Cam::model->flag : 0);
      return S_OK;
    }
    NormalizeRoiRule(rect, fr::RoiOf(Resolution()), Resolution(), RowWidth(), RowHeight());
    return S_OK;
  }

  HRESULT SetCG(int32_t mode) override {  // 36
    const auto m = static_cast<uint16_t>(mode & 0xFF);
    bWriteReg(fr::kCgMode, m);
    if (secondCg_) bWriteReg(fr::kCgModeSecond, m);
    return Pl().CallExpoProcGain();
  }

  // The board stopped (and emptied), or the memory flushed while held.
  HRESULT DdrFlush() override {  // 49
    return d_.streamSwitch ? bWriteReg(fr::kStream, 0) : memoryhold::FlushHeld(*this, 0);
  }

  HRESULT SetRealtime(bool on) override {  // 50
    return d_.streamSwitch ? bWriteReg(fr::kRealtime, on ? 1 : 0) : SetRealtimeEA00(*this, on);
  }

  HRESULT SetDenoise(int32_t strength) override {  // 56
    int16_t weights[64] = {}, kernel[25] = {};
    CalcDenoiseTable(static_cast<uint8_t>(strength), weights, kernel);
    return SendPairRows(*this, boardfilters::DenoiseRowsAt(kDenoise1d.r, memoryhold::kDenoise2d, weights, kernel));
  }

  HRESULT GetFpgaVersion(uint16_t* version) override {  // 146
    return d_.versionAtOpen ? GetStoredFpgaVersion(*this, version) : ReadBoardVersion(*this, version);
  }

  // 156: the rectangle (all zero: the whole frame of the resolution), then
  // exposure and gain again.
  HRESULT WriteRoi(const RECT* rect) override {
    if (!d_.regions) return S_OK;
    SonyBoardBase::WriteRoi(rect);
    host::SleepMs(50);
    Pl().CallExpoProcBoth();
    return S_OK;
  }

  // The sensor awaited, the board's start writes or the readout held, the
  // sensor's rows, the link trained, the resolution's window, readout and
  // conversion gain; the board run last.
  HRESULT SensorInit(uint32_t res) override {  // ICam 194
    const uint16_t high = HighBitDepth() ? 1 : 0;
    HRESULT hr = AwaitSensor(high);
    if (hr < 0) return hr;
    if (d_.streamSwitch) {
      bWriteReg(fr::kStream, 0);
      bWriteReg(fr::kRealtime, 0);
      bWriteReg(fr::kSensorPower, 1);
    } else {
      bWriteReg(fr::kReadoutEnable, 0);
    }
    for (uint8_t i = 0; i < d_.startRowCount; ++i)
      if ((hr = bWriteReg(d_.startRows[i].reg, d_.startRows[i].value)) < 0) return hr;
    if ((hr = tb::TrainLink(*this, d_.training, d_.strobeIsBitDepth ? high : 1)) < 0) return hr;
    bWriteReg(fr::kTrainedDepth, high);
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
    bWriteReg(fr::kBinned, static_cast<uint16_t>(res));
    bWriteReg(fr::kReadout, 0);
    SetCgRegisters(Pl().GetCG());
    if (d_.streamSwitch) return bWriteReg(fr::kStream, 1);
    host::SleepMs(100);
    bWriteReg(fr::kReadoutEnable, 1);
    return bWriteReg(memoryhold::kIspMatrix, 0);
  }

  HRESULT Standby() override {  // ICam 195
    if (!d_.streamSwitch) return bWriteReg(fr::kGate, 0);
    bWriteReg(fr::kSensorStandby, 0);
    bWriteReg(fr::kGate, 0);
    return bWriteReg(fr::kStream, 0);
  }

 protected:
  // A window of w x h from (x, y), every value doubled in the binned mode
  // and the frame 2 rows beyond; then the speed again.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    winW_ = w;
    winH_ = h;
    const uint32_t f = Resolution() ? 2 : 1;
    const RowList<6> rows(Row(fr::kCropTop, f * y), Row(fr::kCropHeight, f * h), Row(fr::kCropLeft, f * x),
                          Row(fr::kCropWidth, f * w), Row(fr::kRowStart, f * y), Row(fr::kFrameRows, f * h + 2));
    Run(Program(ProgramTarget::kBoard, ProgramEnd::kQuiet, rows));
    ReapplySpeed();
    return S_OK;
  }

 private:
  void SetCgRegisters(uint8_t mode) {
    bWriteReg(fr::kCgMode, mode);
    if (secondCg_) bWriteReg(fr::kCgModeSecond, mode);
  }

  // 0x1201 in 0xFF40, the sample width written before every read.
  HRESULT AwaitSensor(uint16_t high) {
    uint16_t last = 0;
    const auto read = [this, high](uint16_t* value) {
      bWriteReg(fr::kHighBitDepth, high);
      bReadReg(fr::kSensorChipRegister, value);
    };
    if (PollForId(fr::kSensorPoll, read, &last)) return S_OK;
    LOG_ERROR("%s: chipid timeout, chipid = 0x%04hx", "InitSensor", last);
    return kChipTimeout;
  }

  const FirstRevisionBoardDesc& d_;
  bool secondCg_ = false;
  uint32_t blanking_ = 0;  // the blanking base of the last speed
  uint16_t winW_ = 2048, winH_ = 2046;
};

}  // namespace

ICam* NewFirstRevisionBoardCamera(const FirstRevisionBoardDesc& desc, const char16_t* path,
                                  std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<FirstRevisionBoardCamera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
