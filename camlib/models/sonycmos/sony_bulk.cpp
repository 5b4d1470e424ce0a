#include "models/sonycmos/sony_bulk.h"

#include <cmath>

#include "base/trace.h"
#include "device/catalogue.h"
#include "device/pl_base.h"
#include "device/pl_pipeline.h"
#include "host/clock.h"
#include "models/core/cg_gain_rule.h"
#include "models/core/packet_layout.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/cooled_bulk_board.h"
#include "pipeline/core/pipeline.h"

namespace vantrel {

HRESULT SendBulk(CSonyCmos& cam, const BulkRecord* records, size_t count) {
  return SendBulkRecords(cam, cam.listsAsPairs, records, count);
}

SonyBulkBoardBase::SonyBulkBoardBase(const SonyBulkSensor& sensor, const CamModel* model, Implcfg* cfg,
                                     const char16_t* path)
    : CSonyCmos(nullptr, 1, model, cfg, path, 4, 0),
      sensor_(sensor),
      // The camera opens itself: the board's consts are not read here.
      bulkBoard_(*this, BulkBoardDescOf(sensor), UsbModelConsts{}),
      line_(sensor.initialLine),
      winH_(sensor.initialHeight) {}

uint8_t SonyBulkBoardBase::Resolution() { return Pl().resolution; }

uint32_t SonyBulkBoardBase::FullWidth() {
  const ModelSlot* slot = SlotOf(Cam::model);
  const uint8_t res = Resolution();
  return slot && slot->resTable && res < Cam::model->preview ? slot->resTable[res].width : 0;
}
uint32_t SonyBulkBoardBase::FullHeight() {
  const ModelSlot* slot = SlotOf(Cam::model);
  const uint8_t res = Resolution();
  return slot && slot->resTable && res < Cam::model->preview ? slot->resTable[res].height : 0;
}

bool SonyBulkBoardBase::HighBitDepth() { return Pl().IsHighBitDepth(); }
bool SonyBulkBoardBase::FastLink() const { return Cam::model && bulkBoard_.Usb3(Cam::model->flag); }

uint32_t SonyBulkBoardBase::GetCaps() { return bulkBoard_.Caps(0); }  // 3

HRESULT SonyBulkBoardBase::NormalizeRoi(RECT* rect) {  // 25
  bulkBoard_.FrameIs(Resolution(), FullWidth(), FullHeight());
  bulkBoard_.NormalizeRoi(rect, Cam::model ? Cam::model->flag : 0);
  return S_OK;
}

HRESULT SonyBulkBoardBase::WriteRoi(const RECT* rect) {  // 156
  RECT r = rect ? *rect : RECT{};
  if (!r.left && !r.top && !r.right && !r.bottom)
    r = {0, 0, static_cast<int32_t>(FullWidth()), static_cast<int32_t>(FullHeight())};
  return SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                   static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top));
}

HRESULT SonyBulkBoardBase::WriteRoiWithBandwidth(const RECT* rect) {
  const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, FullWidth(), FullHeight());
  SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
            static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top));
  SetBandwidth(Pl().bandwidth, true);
  return S_OK;
}

HRESULT SonyBulkBoardBase::SetRealtime(bool on) { return bulkBoard_.SetRealtime(on); }  // 50

HRESULT SonyBulkBoardBase::GetFpgaVersion(uint16_t* version) { return bulkBoard_.GetFpgaVersion(version); }  // 146

HRESULT SonyBulkBoardBase::Trigger(uint16_t count) { return bulkBoard_.Trigger(count); }  // 23

HRESULT SonyBulkBoardBase::DdrFlush() { return bulkBoard_.Flush(); }  // 49

uint16_t SendDdrFrame(CSonyCmos& cam, uint32_t width, uint32_t height, bool highBitDepth, bool realtime,
                      uint32_t extraWords, bool highByteNumbers) {
  return SendDdrFrame(cam, cam.listsAsPairs, width, height, highBitDepth, realtime, extraWords, highByteNumbers);
}

void SonyBulkBoardBase::SetDdrFrame(uint32_t width, uint32_t height, uint32_t extraWords) {
  slots_ = SendDdrFrame(*this, width, height, HighBitDepth(), Pl().realtime != 0, extraWords, highByteNumbers_);
}

DdrLayout SendDdrMemory(CSonyCmos& cam, uint32_t width, uint32_t height, bool highBitDepth, bool realtime,
                        uint16_t* slots, bool highByteNumbers) {
  const DdrLayout d = DdrLayoutOf(width, height, highBitDepth);
  *slots = d.slots;
  const uint32_t all = uint32_t{d.slots} * d.slotBytes;
  BulkList list(0, highByteNumbers);
  list.B(bulkreg::kSlots, realtime ? 0 : d.slots)
      .B(bulkreg::kSlotBytesLow, d.slotBytes & 0xFFF8)
      .B(bulkreg::kSlotBytesHigh, d.slotBytes >> 16);
  list.B(bulkreg::kMemoryBytesLow, all & 0xFFFF).B(bulkreg::kMemoryBytesHigh, all >> 16);
  SendBulk(cam, list);
  return d;
}

DdrLayout SonyBulkBoardBase::SendDdrMemory(uint32_t width, uint32_t height) {
  return vantrel::SendDdrMemory(*this, width, height, HighBitDepth(), Pl().realtime != 0, &slots_, highByteNumbers_);
}

HRESULT SendDdrFrameRowPackets(CSonyCmos& cam, uint32_t width, uint32_t height, bool highBitDepth, bool realtime,
                               uint16_t* slots, bool highByteNumbers) {
  SendDdrMemory(cam, width, height, highBitDepth, realtime, slots, highByteNumbers);
  const PacketLayout p = LayoutOf(PacketRule::kRowPackets, width, height, highBitDepth ? 2 : 1);
  cam.bWriteReg(bulkreg::kPacketWords, p.tail);
  return cam.bWriteReg(bulkreg::kPacketBlocksLow, static_cast<uint16_t>(p.packets));
}

HRESULT SonyBulkBoardBase::SetDdrFrameRowPackets(uint32_t width, uint32_t height) {
  return vantrel::SendDdrFrameRowPackets(*this, width, height, HighBitDepth(), Pl().realtime != 0, &slots_,
                                         highByteNumbers_);
}

HRESULT SonyBulkBoardBase::SetDdrFrameSplit(uint32_t width, uint32_t height) {
  const DdrLayout d = SendDdrMemory(width, height);
  bWriteReg(bulkreg::kPacketWords, static_cast<uint16_t>((d.words % 64) << 8));
  bWriteReg(bulkreg::kPacketBlocksLow, static_cast<uint16_t>((d.words / 64) & 0xFFFF));
  return bWriteReg(bulkreg::kPacketBlocksHigh, static_cast<uint16_t>((d.words / 64) >> 16));
}

DdrLayout SendDdrMemoryPairs(CUsb& usb, uint32_t width, uint32_t height, bool highBitDepth, bool realtime,
                             uint16_t* slots) {
  const DdrLayout d = DdrLayoutOf(width, height, highBitDepth);
  *slots = d.slots;
  const uint32_t all = uint32_t{d.slots} * d.slotBytes;
  const uint16_t pairs[] = {bulkreg::kSlots,           static_cast<uint16_t>(realtime ? 0 : d.slots),
                            bulkreg::kSlotBytesLow,    static_cast<uint16_t>(d.slotBytes & 0xFFF8),
                            bulkreg::kSlotBytesHigh,   static_cast<uint16_t>(d.slotBytes >> 16),
                            bulkreg::kMemoryBytesLow,  static_cast<uint16_t>(all & 0xFFFF),
                            bulkreg::kMemoryBytesHigh, static_cast<uint16_t>(all >> 16)};
  usb.bWriteRegBulk(sizeof pairs, pairs);
  return d;
}

DdrLayout SonyBulkBoardBase::SendDdrMemoryPairs(uint32_t width, uint32_t height) {
  return vantrel::SendDdrMemoryPairs(*this, width, height, HighBitDepth(), Pl().realtime != 0, &slots_);
}

HRESULT SonyBulkBoardBase::WriteLineLength(uint32_t base) {
  line_ = FastLink() ? base : base * sensor_.usb2LineFactor;
  return bWriteReg(bulkreg::kLineLength, static_cast<uint16_t>(line_));
}

void SonyBulkBoardBase::StoreWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  winW_ = w;
  winH_ = h;
  winX_ = x;
  winY_ = y;
}

HRESULT SonyBulkBoardBase::ReapplySpeed() {
  PlBase& pl = Pl();
  return pl.SetSpeed(pl.speed, true);
}

HRESULT SonyBulkBoardBase::StopBoard() { return bulkBoard_.Stop(); }  // ICam 195

void SonyBulkBoardBase::SwitchGate() {
  Trigger(triggerMode ? 0 : 0xFFFF);
  bulkBoard_.FlushAfterSwitch();
}

void SonyBulkBoardBase::SwitchGateSettled() {
  Trigger(triggerMode ? 0 : 0xFFFF);
  host::SleepMs(20);
  DdrFlush();
  bFifoReset();
  host::SleepMs(30);
}

void SonyBulkBoardBase::SwitchGateReset() {
  Trigger(triggerMode ? 0 : 0xFFFF);
  host::SleepMs(20);
  bFifoReset();
  host::SleepMs(30);
}

HRESULT WriteStatusLight(CUsb& cam, uint16_t state) {
  if (state == 2) return E_NOTIMPL;
  return cam.bWriteReg(cooledreg::kLight, state == 1 ? 1 : 0);
}

HRESULT SonyBulkBoardBase::WriteLight(uint16_t state) { return WriteStatusLight(*this, state); }

uint8_t SonyBulkBoardBase::ConversionGainMode() { return Pl().GetCG(); }

uint16_t ReadBoardGps(CUsb& usb) {
  uint16_t g = 0;
  if (usb.bReadReg(cooledreg::kGps, &g) < 0 || g == cooledreg::kGpsAbsent) g = 0;
  LOG_DEBUG("%s: gps = %hu", "InitSensor", g);
  return g;
}

uint16_t SonyBulkBoardBase::ReadGpsWord() { return ReadBoardGps(*this); }

uint32_t BulkExposureLines(uint32_t micros, double ticksPerMicro, uint32_t line, uint32_t least) {
  const double lines = micros * ticksPerMicro / (line ? line : 1) + 0.5;
  const uint32_t n = lines >= 4294967296.0 ? 0 : static_cast<uint32_t>(lines);
  return n < least ? least : n;
}

uint32_t SonyBulkBoardBase::ExposureLines(uint32_t micros, double ticksPerMicro, uint32_t least) {
  return BulkExposureLines(micros, ticksPerMicro, line_, least);
}

HRESULT SonyBulkBoardBase::BeginStartUp() {
  bWriteReg(bulkreg::kFrameCounter, 0);
  bWriteSonyI2C(sonyreg::kStandby, 1);
  return bWriteReg(bulkreg::kHighBitDepth, HighBitDepth() ? 1 : 0);
}

HRESULT SonyBulkBoardBase::EndStartUp() {
  if (!triggerMode) bWriteReg(bulkreg::kFrameCounter, 0xFFFF);
  return bWriteReg(bulkreg::kStream, 1);
}

HRESULT SonyBulkBoardBase::SendCgWindow(uint32_t column, uint32_t width, uint32_t row, uint32_t height, uint16_t w,
                                        uint16_t h, uint32_t cropX, uint32_t cropY) {
  WriteCgWindow(column, width, row, height, w, h, cropX, cropY);
  return ReapplySpeed();
}

void SonyBulkBoardBase::WriteCgWindow(uint32_t column, uint32_t width, uint32_t row, uint32_t height, uint16_t w,
                                      uint16_t h, uint32_t cropX, uint32_t cropY) {
  winW_ = w;
  winH_ = h;
  BulkList list = List();
  SendBulk(*this, AddCgWindow(list, column, width, row, height, w, h, cropX, cropY));
}

BulkList& AddCgWindow(BulkList& list, uint32_t column, uint32_t width, uint32_t row, uint32_t height, uint16_t w,
                      uint16_t h, uint32_t cropX, uint32_t cropY) {
  using namespace sonyreg;  // NOLINT: the window registers
  list.S(kWindowColumn, column & 0xFF).S(kWindowColumn + 1, (column >> 8) & 0x1F);
  list.S(kWindowWidth, width & 0xFF).S(kWindowWidth + 1, (width >> 8) & 0x1F);
  list.S(kWindowRow, row & 0xFF).S(kWindowRow + 1, (row >> 8) & 0x1F);
  list.S(kWindowHeight, height & 0xFF).S(kWindowHeight + 1, (height >> 8) & 0x1F);
  list.B(bulkreg::kCropWidth, w / 4).B(bulkreg::kCropHeight, h);
  // The crop's top goes by its single-write number in either numbering.
  return list.B(bulkreg::kCropLeft, cropX).AsNumbered(bulkreg::kCropTop, cropY);
}

BulkList& AddCgShutter(BulkList& list, uint32_t shutter, uint32_t frameLines) {
  list.B(bulkreg::kFrameLengthHigh, frameLines >> 16).B(bulkreg::kFrameLengthLow, frameLines & 0xFFFF);
  using namespace sonyreg;  // NOLINT: the held shutter
  return list.S(kHold, 1).S(kShutter, shutter & 0xFF).S(kShutter + 1, shutter >> 8).S(kShutter + 2, 0).S(kHold, 0);
}

CgShutter CgShutterOf(uint32_t lines, uint32_t frameLines, uint32_t longShutter, uint32_t margin) {
  if (lines < frameLines - margin) return {static_cast<uint16_t>(frameLines - lines), frameLines};
  return {longShutter, lines > 0xFFFFFFFFu - margin ? 0xFFFFFFFFu : lines + margin};
}

HRESULT SonyBulkBoardBase::WriteCgShutter(uint32_t shutter, uint32_t frameLines) {
  BulkList list = List();
  return SendBulk(*this, AddCgShutter(list, shutter, frameLines));
}

HRESULT SonyBulkBoardBase::WriteCgLines(uint32_t lines, uint32_t frameLines, uint32_t longShutter, uint32_t margin) {
  const CgShutter c = CgShutterOf(lines, frameLines, longShutter, margin);
  return WriteCgShutter(c.shutter, c.frameLines);
}

uint16_t SonyBulkBoardBase::CgGainCode(uint16_t gain) { return CgModeGainCode(gain, ConversionGainMode() == 1); }

BulkList& AddHeldGain(BulkList& list, uint32_t c, uint16_t reg) {
  using sonyreg::kHold;
  return list.S(kHold, 1).S(reg, c & 0xFF).S(reg + 1, (c >> 8) & 0x07).S(kHold, 0);
}

HRESULT SonyBulkBoardBase::WriteHeldGain(uint32_t c, uint16_t reg) {
  BulkList list = List();
  return SendBulk(*this, AddHeldGain(list, c, reg));
}

CgBlack CgBlackOf(uint16_t level, bool hdr, uint16_t hdrLevel, bool highBitDepth) {
  if (hdr) return {0, hdrLevel, 0};
  if (highBitDepth) return {0, static_cast<uint16_t>((level >> 6) & 0xFF), static_cast<uint16_t>(level >> 14)};
  const uint16_t t = static_cast<uint16_t>(level << 2);
  return {0, static_cast<uint16_t>(t & 0xFF), static_cast<uint16_t>((t >> 8) & 0x03)};
}

HRESULT SonyBulkBoardBase::WriteCgBlackLevel(uint16_t level, uint16_t hdrLevel) {
  const CgBlack k = CgBlackOf(level, Hdr(), hdrLevel, HighBitDepth());
  bWriteSonyI2C(sonyreg::kBlackLow, k.low);
  return bWriteSonyI2C(sonyreg::kBlackHigh, k.high);
}

CgBlack BoardBlackOf(uint16_t v, bool hdr, bool hb) {
  if (hdr)
    return {static_cast<uint16_t>(hb ? 0x200 : 4), static_cast<uint16_t>(hb ? 0x80 : 0),
            static_cast<uint16_t>(hb ? 0 : 1)};
  const uint16_t k = hb ? static_cast<uint16_t>(v >> 6) : static_cast<uint16_t>(v << 2);
  return {k, static_cast<uint16_t>(k & 0xFF), static_cast<uint16_t>(hb ? k >> 8 : (k >> 8) & 0x03)};
}

HRESULT SonyBulkBoardBase::WriteBoardBlackLevel(uint16_t v) {
  const CgBlack k = BoardBlackOf(v, Hdr(), HighBitDepth());
  bWriteReg(bulkreg::kIspBlack, k.board);
  bWriteSonyI2C(sonyreg::kBlackLow, k.low);
  return bWriteSonyI2C(sonyreg::kBlackHigh, k.high);
}

HRESULT SonyBulkBoardBase::ReapplyGain() {
  uint16_t gain = 0;
  if (!WithPipeline(Pl(), [&](auto* p) { gain = p->settings.ExposureAGain; })) return E_UNEXPECTED;
  LOG_DEBUG("%s", "CallExpoProcGain");
  return Pl().ExpoProcGain(gain, true);
}

}  // namespace vantrel
