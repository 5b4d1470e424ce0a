// MTR3CMOS25010KPA: the colour 3536 x 3536 sensor (chip 0x676C) of
// MTR3CMOS12500KPA on its first board, with three readouts: 7072 x 3536
// from a window half as wide (two values a column, read with the dual-gain
// program), the plain 3536 x 3536 and 2 x 2 binned 1760 x 1760; samples up
// to 16 bits and the dual-gain HDR12HL format, a second gain scaled by the
// black-level setting and a 256-point tone curve on the board.
#include <algorithm>
#include <iterator>

#include "device/pl_base.h"
#include "models/common/io_cg_board.h"
#include "models/common/sensor_3536.h"
#include "models/group03/factories.h"
#include "models/sonycmos/tone_curve.h"
#include "pipeline/core/pixel_format.h"

namespace vantrel {
namespace {

using namespace sensor3536;

constexpr uint32_t kMostProduct = 5000;  // the second gain at most 50 times

// A class of its own: its stacked readout (a sensor window half as wide as
// the image), the dual-gain format's program and timing, and the second
// gain scaled by the black level are no rule the family's description
// holds.
class Mtr3cmos25010kpa : public IoCgBoard<Mtr3cmos25010kpa> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(kChipId, 100.0);
  static constexpr double kIoClockScale = 74.25;

  Mtr3cmos25010kpa(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : IoCgBoard(kSensor, kDesc, kOpen, 2250, 310, model, cfg, path) {
    winW_ = 7072;
    winH_ = 3536;
  }

  uint32_t GetCaps() override {  // 3
    // The board's word with HDR K/B; the host applies the tone table to
    // samples beyond 8 bits.
    const uint32_t caps = boardio::Caps(*this) | devcap::kHdrKb;
    return Pl().pixelFormat != pl::kRaw8 ? caps | devcap::kHostLut : caps;
  }

  // The dual-gain readouts keep 12 lines of shutter; the stacked readout's
  // frame from the precise rate counts its lines twice.
  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    boardio::Clocks c = clocks_;
    if (Double()) c.margin = c.longShutter = 12;
    if (Stacked()) c.frameClock10 /= 2;
    return boardio::SendShutterAndTiming(*this, List(),
                                         boardio::TimingOf(micros, line_, minFrame_, Pl().preciseRate, c));
  }

  // The second gain pair from the black level times the gain, then the
  // first from the gain.
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    gain_ = gain;
    WriteSecondGain(Pl().blackLevel);
    return IoCgBoard::SetExpoGain(gain);
  }

  // The sensor programmed again for the new format with the stream held.
  void SetPixelFormat(uint8_t) override {  // 21
    Pause(true);
    host::SleepMs(1);
    bFifoReset();
    host::SleepMs(1);
    InitSensor();
    host::SleepMs(5);
    Pause(false);
  }

  void SetHighBitDepth(bool) override {}  // 20: the format's start-up does it

  HRESULT SetBlackLevel(uint16_t level) override { return WriteSecondGain(level); }  // 37

  // Every 256th point of the 16-bit curve, in one request.
  HRESULT IspSetGamma(const uint16_t* table, uint32_t) override {  // 47
    if (!table) return E_POINTER;
    return SendCurvePoints(*this, table);
  }

  HRESULT SetBandwidth(uint32_t percent, bool apply) override {  // 54
    const unsigned binned = Binned() ? 1 : 0, high = HighBitDepth() ? 1 : 0;
    const uint32_t base = FastLink() ? kDesc.fastLine[binned][high] : kDesc.slowLine[binned] * (high ? 2u : 1u);
    uint32_t minFrame = Binned() ? 3940 : winH_ + 404;
    if (Double()) minFrame = Binned() ? 7880 : 2 * winH_ + 404;
    return ApplyBandwidth(minFrame, base, percent, apply);
  }

  ByteList GetDeviceList() override { return ByteList{{pl::kHdr12HL}, 1}; }  // 110

  // The plain window is mirrored on the sensor: its column counts from the
  // right edge.
  HRESULT WriteRoi(const RECT* rect) override {  // 156
    RECT r = rect ? *rect : RECT{};
    if (!r.left && !r.top && !r.right && !r.bottom)
      r = {0, 0, static_cast<int32_t>(FullWidth()), static_cast<int32_t>(FullHeight())};
    const int32_t x = Mode() == 1 ? kSide - r.right : r.left;
    return SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                     static_cast<uint16_t>(x), static_cast<uint16_t>(r.top));
  }

  // The stacked readout's sensor window is half as wide as its image.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    if (Stacked())
      WriteCroppedWindow(false, w, h, x, y, x >> 1, w >> 1);
    else
      WriteCroppedWindow(Binned(), w, h, x, y, x, w);
    SetDdrFrame(winW_, winH_);
    return SetBandwidth(Pl().bandwidth, true);
  }

  HRESULT SensorInit(uint32_t) override { return InitSensor(); }  // ICam 194

 protected:
  void WriteModeTable() override {
    bWriteReg(ioboard::kBinning, Mode());
    if (Binned())
      SendBulk(*this, kBinnedRows, std::size(kBinnedRows));
    else
      SendBulk(*this, kFullRows, std::size(kFullRows));
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
  }

  uint16_t GainCode(uint16_t gain) override { return IoCgGainCode(gain, kGainPerPercent); }

 private:
  uint32_t Mode() { return Resolution(); }
  bool Stacked() { return Mode() == 0; }
  bool Binned() { return Mode() == 2; }
  bool Hdr() { return Pl().pixelFormat == pl::kHdr12HL; }
  // The readouts of the dual-gain program.
  bool Double() { return Stacked() || Hdr(); }

  // The sensor woken in standby and programmed for the readout and format,
  // its window set, then the board's processor, the merge of the two gains
  // and the stream.
  HRESULT InitSensor() {
    HRESULT hr = WakeAndProgram(Records(kProgram1), Double() ? Records(kProgramH) : Records(kProgramN));
    if (hr < 0) return hr;
    bWriteReg(bulkreg::kGainMode, Hdr() ? 2 : 0);
    bWriteReg(bulkreg::kHighBitDepth, HighBitDepth() ? 1 : 0);
    WriteModeTable();
    BulkList start = List();
    start.S(sonyreg::kStandby, 0x01).S(kStartSwitch, 0x01).S(sonyreg::kBlackLow, 0x00).S(sonyreg::kBlackHigh, 0x41);
    start.S(sonyreg::kLinearMode, Double() ? 0x02 : 0x00).S(sonyreg::kStandby, 0x00).Pause(20);
    if ((hr = SendBulk(*this, start)) < 0) return hr;
    if ((hr = IspSetup(4, 2)) < 0) return hr;
    SetHdrKb(Pl().hdrK, Pl().hdrB);
    SetHdrThreshold(Pl().hdrThreshold);
    return bWriteReg(bulkreg::kStream, 1);
  }

  // The second gain: the black level times the gain, at most 50 times. The
  // product is taken in 32 bits: a 16-bit level times the gain passes 16.
  HRESULT WriteSecondGain(uint16_t level) {
    const uint16_t code = IoCgGainCode(std::min<uint32_t>(uint32_t{level} * gain_, kMostProduct), kGainPerPercent);
    BulkList list = List();
    list.S(sonyreg::kHold, 1).S(kSecondGain, code & 0xFF).S(kSecondGain + 1, (code >> 8) & 0x07).S(sonyreg::kHold, 0);
    return SendBulk(*this, list);
  }

  uint16_t gain_ = 100;  // the gain last set, percent
};

}  // namespace

ICam* CreateMtr3cmos25010kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Mtr3cmos25010kpa>>(path, std::move(cfg), model);
}

}  // namespace vantrel
