// The family camera of the cooled 3008 x 3008 sensor on its two board
// revisions (sensor_3008_desc.h): the first board takes its lists as
// register pair lists and frames in row packets; the later one takes record
// lists, keeps the frame memory's slots and reports its version word. The
// window, the line length and the exposure follow each other: every window
// applies the speed again, and the speed the exposure.
#include "models/common/sensor_3008_desc.h"

#include <algorithm>

#include "base/hresult.h"
#include "device/caps.h"
#include "device/catalogue.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/board_cooling.h"
#include "models/common/bridge_switches.h"
#include "models/common/packet_layout.h"
#include "models/common/powered_cooling.h"
#include "models/common/sensor_rules.h"
#include "models/common/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_sensor.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

namespace reg = sensor3008::reg;
namespace sen = sensor3008::sensor;

// Windows: top and bottom to 12 rows, left and right to 16 columns, at
// least 96 x 24, in every resolution.
constexpr RoiRule kRoi = {16, 12, kAllResolutions, 0, 0, sensor3008::kMinWidth, sensor3008::kMinHeight, false};
// The later board offers its tail light from this version word on.
constexpr uint16_t kTailLightVersion = 1056;
// The first board's post-open mode and its settling time.
constexpr uint16_t kFirstOpenModeValue = 2;
constexpr uint32_t kFirstOpenSettleMs = 100;
// The first board's temperature register, woken while the cooler is off.
constexpr uint16_t kFirstTemperature = 0x8800;
constexpr uint16_t kLight = 0x2000;  // the later board's status light: 1 on, 0 off
// The links faster than USB 2.0 (the plain rows).
constexpr uint64_t kLinkBits = modelflag::kUsb3 | 0x0400000000000000ull | 0x0800000000000000ull;

class Sensor3008Camera : public CSonyCmos, public PlUsb<Sensor3008Camera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(sensor3008::kChipId, sensor3008::kTickMHz);

  Sensor3008Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Sensor3008Desc& desc)
      : CSonyCmos(nullptr, 1, model, cfg, path, 4, 0),
        PlUsb<Sensor3008Camera>(model, cfg),
        d_(desc),
        map_(desc.later ? sensor3008::kLaterBoard : sensor3008::kFirstBoard) {}

  // PlBase 1: the chip, then the first board's mode write (its result not
  // looked at) or the later board's version word.
  HRESULT OpenUSB() override {
    if (d_.later) return OpenWithChipCheck(*this, sensor3008::kLaterOpen);
    const HRESULT hr = OpenWithChipCheck(*this, sensor3008::kFirstOpen);
    if (hr < 0) return hr;
    bWriteReg(reg::kFirstOpenMode, kFirstOpenModeValue);
    host::SleepMs(kFirstOpenSettleMs);
    return S_OK;
  }

  uint32_t GetCaps() override {  // 3
    if (d_.later) return BoardCapsOf(*this, {0, devcap::kTailLight, kTailLightVersion});
    return BoardCapsOf(*this, {devcap::kReload});
  }

  // Lines of 72 clocks a microsecond, at least one; the frame the window's
  // height and 48 more unless the exposure needs a longer one.
  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    uint32_t lines = LinesHalfUp(micros, sensor3008::kLineClockMHz, static_cast<int32_t>(line_));
    if (lines == 0) lines = 1;
    const uint8_t res = Resolution();
    const uint32_t base = winH_ + 48;
    uint32_t vmax = base, shs = 3;
    if (res <= 2) {
      if (lines < base - 3) {
        shs = base - lines;
        // Counted in pairs of lines, except at full resolution in low noise
        // and in the 2 x 2 mode.
        if ((res == 0 && !Pl().GetLowNoise()) || res == 2) shs >>= 1;
      } else {
        vmax = lines >= 0xFFFFFFF9u ? 0xFFFFFFFCu : lines + 3;
      }
    }
    const uint64_t f = uint64_t{line_} * vmax - sensor3008::kFrameTimeBase;
    RowList<7> rows;
    rows.Add(Sen(sen::kShutter, shs & 0xFF));
    rows.Add(Sen(sen::kShutter + 1, (shs >> 8) & 0x7F));
    rows.Add(RegRow{map_.frameHigh, static_cast<uint16_t>(vmax >> 16)});
    rows.Add(RegRow{map_.frameLow, static_cast<uint16_t>(vmax & 0xFFFF)});
    for (int i = 0; i < 3; ++i) rows.Add(RegRow{map_.frameTime[i], static_cast<uint16_t>(f >> (32 - 16 * i))});
    return SendRows(rows.data(), rows.size());
  }

  // Code 4095 - 409500 / g in 12 bits.
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const auto code = static_cast<uint16_t>(4095 - 409500 / std::max<uint16_t>(gain, 1));
    const RegRow rows[] = {Sen(sen::kGain, code & 0xFF), Sen(sen::kGain + 1, (code >> 8) & 0x0F)};
    return SendRows(rows, 2);
  }

  using PlBase::SetSpeed;
  // The frame memory for the window, then the line length of the speed.
  HRESULT SetSpeed(uint16_t level) override {  // 16
    FrameMemory(winW_, winH_);
    line_ = LineOf(level);
    return bWriteReg(map_.line, static_cast<uint16_t>(line_));
  }

  // The new sample width: at full resolution its mode program and the
  // whole window first; the frame memory and the speed again.
  void SetHighBitDepth(bool) override {  // 20
    if (Resolution() == 0) WriteModeTable();
    bWriteReg(reg::kHighBitDepth, HighBitDepth() ? 1 : 0);
    FrameMemory(winW_, winH_);
    ReapplySpeed();
  }

  void SetTriggerMode() override {  // 22
    Trigger(triggerMode == 0 ? 0xFFFF : 0);
    host::SleepMs(20);
    bFifoReset();
    host::SleepMs(30);
  }

  // n frames (0xFFFF video); a single frame longer than 5 s is read out in
  // the sensor's long-exposure mode, armed around a flush.
  HRESULT Trigger(uint16_t n) override {  // 23
    HRESULT hr;
    if (n == 1 && EffectiveExposure() > sensor3008::kLongExposureUs) {
      const RegRow arm[] = {
          Sen(sen::kDrive, sen::kDriveNormal), {map_.count, 0}, {map_.count, 1},  vantrel::Pause(10), {map_.count, 0},
          Sen(sen::kDrive, sen::kDriveLong),   {map_.gate, 1},  vantrel::Pause(1)};
      if ((hr = WriteEach(arm, 8)) < 0 || (hr = DdrFlush()) < 0) return hr;
      const RegRow release[] = {vantrel::Pause(10),  {map_.count, 1},
                                vantrel::Pause(5),   Sen(sen::kReadout, sen::kReadoutLong),
                                vantrel::Pause(100), {map_.gate, 1}};
      const RegRow releaseNoPause[] = {vantrel::Pause(10),
                                       {map_.count, 1},
                                       vantrel::Pause(5),
                                       Sen(sen::kReadout, sen::kReadoutLong),
                                       {map_.gate, 1}};
      hr = d_.longPause ? WriteEach(release, 6) : WriteEach(releaseNoPause, 5);
      return hr < 0 ? hr : S_OK;
    }
    const uint8_t drive = sen::kDriveNormal + (d_.singleCounted && n == 1 ? 1 : 0);
    const RegRow normal[] = {{map_.gate, 0},
                             Sen(sen::kDrive, drive),
                             Sen(sen::kReadout, sen::kReadoutNormal),
                             {map_.count, 0},
                             vantrel::Pause(1)};
    if ((hr = WriteEach(normal, 5)) < 0 || (hr = DdrFlush()) < 0) return hr;
    host::SleepMs(10);
    return bWriteReg(map_.count, n);
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiRule(rect, kRoi, Resolution(), FullWidth(), FullHeight());
    return S_OK;
  }

  HRESULT SetLEDState(uint16_t led, uint16_t state, uint16_t period) override {  // 26
    return d_.later ? WriteLight(state) : CSonyCmos::SetLEDState(led, state, period);
  }

  HRESULT SetHeat(uint16_t level) override {  // 32
    return poweredcooling::SetHeatAt(*this, level, map_.heaterLevel, map_.heaterEnable);
  }

  HRESULT SetTEC(int32_t on) override {  // 33
    if (d_.later) return cooling_.SetTec(*this, on != 0);
    return poweredcooling::SetTecOf(*this, on != 0, poweredcooling::kFirstSensorBlock, true);
  }

  HRESULT SetTECTarget(int32_t target) override {  // 34
    host::SleepMs(20);
    return bWriteReg(map_.tecTarget, static_cast<uint16_t>(target));
  }

  HRESULT SetFan(int32_t level) override {  // 35
    if (d_.later) return cooling_.SetFan(*this, level);
    if (static_cast<uint16_t>(level) == 0) return poweredcooling::PowerDownOf(*this, poweredcooling::kFirstSensorBlock);
    host::SleepMs(20);
    return bWriteReg(poweredcooling::kFirstSensorBlock.fan, 0);
  }

  HRESULT SetCG(int32_t mode) override { return bridgeswitch::SetConversionGain(*this, mode); }  // 36

  // 14 bits, twice; at 8 bits the level counts in 64ths with 32 added.
  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    const auto r = static_cast<uint16_t>(HighBitDepth() ? level : (level << 6) + 0x20);
    const RegRow rows[] = {Sen(sen::kBlack, r & 0xFF), Sen(sen::kBlack + 1, (r >> 8) & 0x3F),
                           Sen(sen::kBlack + 2, r & 0xFF), Sen(sen::kBlack + 3, (r >> 8) & 0x3F)};
    return SendRows(rows, 4);
  }

  HRESULT GetTemperature(int16_t* tenths) override {  // 38
    if (d_.later) return cooling_.Temperature(*this, tenths);
    return poweredcooling::WokenTemperature(*this, kFirstTemperature, tenths);
  }

  // Only full resolution has a low-noise program: it, its row start, then
  // the speed again (the list's result not looked at).
  HRESULT SetLowNoise(int32_t) override {  // 39
    if (Resolution() != 0) return S_OK;
    SendFullList();
    bWriteReg(map_.crop[3], RowStart());
    ReapplySpeed();
    return S_OK;
  }

  HRESULT SetHighFullwell(int32_t) override {  // 40
    return bridgeswitch::SetHighFullwell(*this, Pl().highFullwell != 0);
  }

  // 50: the first board's switch; the later board lets go of its slots in
  // real time and takes the window's back after.
  HRESULT SetRealtime(bool on) override {
    if (d_.later) return bWriteReg(bulkreg::kSlots, on ? 0 : slots_);
    return bWriteReg(sonyreg::kRealtime, on ? 1 : 0);
  }

  HRESULT SetTailLight(int32_t on) override {  // 121
    return d_.later ? WriteLight(static_cast<uint16_t>(on)) : CSonyCmos::SetTailLight(on);
  }

  HRESULT GetFpgaVersion(uint16_t* version) override {  // 146
    if (d_.later) return GetStoredFpgaVersion(*this, version);
    if (!version) return E_POINTER;
    return bReadReg(sonyreg::kFpgaVersion, version);
  }

  HRESULT WriteRoi(const RECT* rect) override {  // 156
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, FullWidth(), FullHeight());
    return SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                     static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top));
  }

  // ICam 194, after the pipeline's first step: the base list, the sample
  // width (either failure ends it), the full well, the mode program and its
  // window, then the stream opened outside trigger mode and the start.
  HRESULT SensorInit(uint32_t) override {
    HRESULT hr;
    if (!d_.later) {
      hr = WriteEach(sensor3008::kBaseFirst, static_cast<uint16_t>(std::size(sensor3008::kBaseFirst)));
    } else {
      host::SleepMs(50);
      hr = bWriteReg(sensor3008::kLaterWake, 2);
      host::SleepMs(306);
      if (hr >= 0) hr = SendBulkRows(*this, sensor3008::kBaseLater);
    }
    if (hr < 0 || (hr = bWriteReg(reg::kHighBitDepth, HighBitDepth() ? 1 : 0)) < 0) return hr;
    bridgeswitch::SetHighFullwell(*this, Pl().highFullwell != 0);
    WriteModeTable();
    WriteSen(sen::kAfterMode, 0);
    WriteSen(sen::kReadoutEnd, 0);
    host::SleepMs(10);
    if (!triggerMode) bWriteReg(map_.count, 0xFFFF);
    return bWriteReg(reg::kStart, 1);
  }

  // ICam 195: no more frames, the sensor in standby, the cooling block
  // powered down.
  HRESULT Standby() override {
    bWriteReg(map_.count, 0);
    WriteSen(sen::kStandby, 1);
    if (d_.later) return cooling_.SetFan(*this, 0);
    return poweredcooling::PowerDownOf(*this, poweredcooling::kFirstSensorBlock);
  }

 private:
  PlBase& Pl() { return *this; }
  uint8_t Resolution() { return Pl().resolution; }
  bool HighBitDepth() { return Pl().IsHighBitDepth(); }
  bool FastLink() const { return Cam::model && (Cam::model->flag & kLinkBits); }
  uint32_t FullWidth() {
    const ResolutionRow* row = ResolutionRowOf(Cam::model, Resolution());
    return row ? row->width : 0;
  }
  uint32_t FullHeight() {
    const ResolutionRow* row = ResolutionRowOf(Cam::model, Resolution());
    return row ? row->height : 0;
  }
  uint16_t RowStart() { return Pl().GetLowNoise() ? 17 : 19; }

  // The exposure the pipeline really uses; the one last sent without a
  // pipeline.
  uint32_t EffectiveExposure() { return Pl().HasPipeline() ? Pl().CurExpoTime() : Pl().lastExpoTime.load(); }

  HRESULT ReapplySpeed() { return Pl().SetSpeed(Pl().speed, true); }

  HRESULT WriteSen(uint16_t address, uint8_t value) {
    const RegRow r = Sen(address, value);
    return bWriteReg(r.reg, r.value);
  }
  // Rows one write at a time with their pauses; the first failure ends them.
  HRESULT WriteEach(const RegRow* rows, uint16_t count) {
    return WalkRegRows(
        rows, count, [this](uint16_t r, uint16_t v) { return bWriteReg(r, v); }, host::SleepMs);
  }
  // One list: a pair list on the first board, a record list on the later.
  HRESULT SendRows(const RegRow* rows, uint16_t count) {
    return d_.later ? SendBulkRows(*this, rows, count) : SendPairRows(*this, rows, count);
  }
  template <size_t N>
  HRESULT SendRows(const RegRow (&rows)[N]) {
    return SendRows(rows, static_cast<uint16_t>(N));
  }
  HRESULT WriteLight(uint16_t state) {
    if (state == 2) return E_NOTIMPL;
    return bWriteReg(kLight, state == 1 ? 1 : 0);
  }

  // The line length of `level` at the resolution, link, depth and noise in
  // force.
  uint32_t LineOf(uint16_t level) {
    const sensor3008::LineTables& t = sensor3008::kLines;
    const unsigned s = std::min<unsigned>(level, 2), r = std::min<unsigned>(Resolution(), 2);
    const bool wide = HighBitDepth();
    if (!FastLink()) return t.slow[s][r][wide ? 0 : 1];
    if (r > 0) return t.binnedFast[s][r - 1];
    const bool low = Pl().GetLowNoise();
    return t.fullFast[s][wide ? (low ? 0 : 1) : (low ? 2 : 3)];
  }

  // The full-resolution program of the sample width and noise in force.
  HRESULT SendFullList() {
    const bool low = Pl().GetLowNoise();
    if (HighBitDepth()) return low ? SendRows(sensor3008::kFullWideLowNoise) : SendRows(sensor3008::kFullWide);
    return low ? SendRows(sensor3008::kFull8LowNoise) : SendRows(sensor3008::kFull8);
  }

  // The mode program of the current resolution, then its whole window.
  void WriteModeTable() {
    const uint8_t res = Resolution();
    if (d_.binModeFirst) bWriteReg(map_.binMode, res);
    if (res == 1 || res == 2) {
      if (!d_.binModeFirst) bWriteReg(map_.binMode, res);
      if (res == 1) {
        SendRows(sensor3008::kMode1);
      } else {
        SendRows(sensor3008::kMode2);
      }
    } else {
      WriteSen(sen::kFullMode, 0);
      if (d_.later && !d_.binModeFirst) bWriteReg(map_.binMode, 0);
      bWriteReg(map_.sampleWidth, HighBitDepth() ? 2 : 1);
      SendFullList();
    }
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
  }

  // The first board's row packets, or the later board's frame memory: the
  // slots of the frame's bytes and 4096 more that 512,000,000 bytes hold
  // less one (none in real time), then the frame in 1024-byte packets.
  void FrameMemory(uint32_t w, uint32_t h) {
    const uint32_t bytesPerPixel = HighBitDepth() ? 2 : 1;
    if (!d_.later) {
      const PacketLayout p = LayoutOf(PacketRule::kRowPackets, w, h, bytesPerPixel);
      bWriteReg(bulkreg::kPacketWords, p.tail);
      bWriteReg(bulkreg::kPacketBlocksLow, static_cast<uint16_t>(p.packets & 0xFFFF));
      bWriteReg(bulkreg::kPacketBlocksHigh, static_cast<uint16_t>(p.packets >> 16));
      return;
    }
    const DdrLayout d = DdrLayoutOf(w, h, bytesPerPixel == 2);
    slots_ = d.slots;
    const uint32_t all = uint32_t{d.slots} * d.slotBytes;
    const PacketLayout p = LayoutOf(PacketRule::kKiloPacketsAndRest, w, h, bytesPerPixel);
    BulkList list(kBoardTarget);
    list.B(bulkreg::kSlots, Pl().realtime ? 0 : d.slots)
        .B(bulkreg::kSlotBytesLow, d.slotBytes & 0xFFF8)
        .B(bulkreg::kSlotBytesHigh, d.slotBytes >> 16)
        .B(bulkreg::kMemoryBytesLow, all & 0xFFFF)
        .B(bulkreg::kMemoryBytesHigh, all >> 16)
        .B(bulkreg::kPacketWords, p.tail)
        .B(bulkreg::kPacketBlocksLow, p.packets & 0xFFFF)
        .B(bulkreg::kPacketBlocksHigh, p.packets >> 16);
    SendBulk(*this, list);
  }

  // The window of w x h at x, y: the frame memory, the sensor's rows and
  // columns and the board's crop in one list (its result not looked at),
  // then the speed again.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    FrameMemory(w, h);
    winW_ = w;
    winH_ = h;
    const uint8_t res = Resolution();
    RowList<15> rows;
    rows.Add(Sen(sen::kWindowOn, 1));
    if (res == 0) {
      const uint32_t columns = w + 40u, first = y + 15u, count = h + 11u;
      rows.Add(Sen(sen::kFullColumns, 1));
      rows.Add(Sen(sen::kColumnMode, 4));
      rows.Add(Sen(sen::kColumnStart, (x >> 4) & 0xFF));
      rows.Add(Sen(sen::kColumnStart + 1, (x >> 12) & 0x01));
      rows.Add(Sen(sen::kColumnCount, columns & 0xFF));
      rows.Add(Sen(sen::kColumnCount + 1, (columns >> 8) & 0x7F));
      AddRows(rows, first, count);
      AddCrop(rows, w, h, 1, RowStart());
    } else {
      const bool thirds = res >= 2;
      const uint32_t first = (thirds ? 3u : 2u) * y + 15u, count = h + (thirds ? 25u : 11u);
      rows.Add(Sen(sen::kFullColumns, 0));
      rows.Add(Sen(sen::kColumnMode, 0));
      AddRows(rows, first, count);
      AddCrop(rows, w, h, static_cast<uint16_t>((x + 4) / 4), thirds ? 13 : 11);
    }
    SendRows(rows.data(), rows.size());
    return ReapplySpeed();
  }
  void AddRows(RowList<15>& rows, uint32_t first, uint32_t count) {
    rows.Add(Sen(sen::kRowStart, first & 0xFF));
    rows.Add(Sen(sen::kRowStart + 1, (first >> 8) & 0x3F));
    rows.Add(Sen(sen::kRowCount, count & 0xFF));
    rows.Add(Sen(sen::kRowCount + 1, (count >> 8) & 0x3F));
  }
  void AddCrop(RowList<15>& rows, uint16_t w, uint16_t h, uint16_t x, uint16_t rowStart) {
    rows.Add(RegRow{map_.crop[0], static_cast<uint16_t>(w / 4)});
    rows.Add(RegRow{map_.crop[1], h});
    rows.Add(RegRow{map_.crop[2], x});
    rows.Add(RegRow{map_.crop[3], rowStart});
  }

  const Sensor3008Desc& d_;
  const sensor3008::BoardMap& map_;
  BoardCooling cooling_;
  uint32_t line_ = 1000;                // clocks a line
  uint32_t winW_ = 3008, winH_ = 3008;  // the window, the whole frame before the first start
  uint16_t slots_ = 0;                  // the later board's frame-memory slots of the window
};

}  // namespace

ICam* NewSensor3008Camera(const Sensor3008Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor3008Camera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
