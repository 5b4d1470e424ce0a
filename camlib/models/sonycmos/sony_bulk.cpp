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
namespace {

// Catalogue link bits of a registration faster than USB 2.0.
constexpr uint64_t kLinkBits = modelflag::kUsb3 | 0x0400000000000000ull | 0x0800000000000000ull;
constexpr uint32_t kSlotHeader = 4096;

int32_t Down(int32_t v, int32_t m) { return v - v % m; }
int32_t Up(int32_t v, int32_t m) { return v % m ? v + (m - v % m) : v; }

// Runs of sensor rows and of board rows, each run one pair list in order;
// the last list's result (a timing list's board half decides it).
HRESULT SendBulkAsPairs(CSonyCmos& cam, const BulkRecord* records, size_t count) {
  HRESULT hr = S_OK;
  std::vector<uint16_t> pairs;
  bool board = false;
  auto send = [&] {
    if (pairs.empty()) return;
    const auto bytes = static_cast<uint32_t>(pairs.size() * 2);
    hr = board ? cam.bWriteRegBulk(bytes, pairs.data()) : cam.bWriteSonyI2CBulk(bytes, pairs.data());
    pairs.clear();
  };
  for (size_t i = 0; i < count; ++i) {
    const BulkRecord& r = records[i];
    if (r.target == kBulkUnknownTarget) continue;
    if (r.target == kBulkPauseTarget) {
      send();
      host::SleepMs(r.value);
      continue;
    }
    const bool toBoard = r.target == kBoardTarget;
    if (toBoard != board) send();
    board = toBoard;
    pairs.push_back(r.reg);
    pairs.push_back(r.value);
  }
  send();
  return hr;
}

}  // namespace

HRESULT SendBulk(CSonyCmos& cam, const BulkRecord* records, size_t count) {
  if (cam.listsAsPairs) return SendBulkAsPairs(cam, records, count);
  std::vector<uint8_t> bytes;
  bytes.reserve(count * 6);
  for (size_t i = 0; i < count; ++i) {
    const BulkRecord& r = records[i];
    if (r.target == kBulkUnknownTarget) continue;
    for (uint16_t w : {r.target, r.reg, r.value}) {
      bytes.push_back(static_cast<uint8_t>(w));
      bytes.push_back(static_cast<uint8_t>(w >> 8));
    }
  }
  if (bytes.empty()) return S_OK;
  return cam.bWriteHwBulk(static_cast<uint32_t>(bytes.size()), bytes.data());
}

DdrLayout DdrLayoutOf(uint32_t width, uint32_t height, bool highBitDepth) {
  const uint32_t pixels = width * height;
  DdrLayout d;
  d.slotBytes = (highBitDepth ? pixels * 2 : pixels) + kSlotHeader;
  d.slots = FrameSlotsOf(d.slotBytes);
  d.words = (highBitDepth ? pixels / 8 : pixels / 16) + 4;
  return d;
}

void NormalizeBulkRoi(RECT* r, const SonyBulkSensor& s, uint8_t res, uint32_t fullWidth, uint32_t fullHeight) {
  if (!r) return;
  r->top = Down(r->top, 4);
  r->bottom = Up(r->bottom, 4);
  r->left = Down(r->left, 16);
  r->right = Up(r->right, 16);
  if (s.onlyRoundAboveRes0 && res != 0) return;
  const int32_t w = static_cast<int32_t>(fullWidth), h = static_cast<int32_t>(fullHeight);
  if (!r->left && !r->top && !r->right && !r->bottom) {
    r->right = w;
    r->bottom = h;
    return;
  }
  if ((!r->left && !r->right) || r->right - r->left < s.minWidth) {
    if (w - r->right > r->left)
      r->right = r->left + s.minWidth;
    else
      r->left = r->right - s.minWidth;
  }
  if (r->bottom - r->top < s.minHeight) {
    if (h - r->bottom > r->top)
      r->bottom = r->top + s.minHeight;
    else
      r->top = r->bottom - s.minHeight;
  }
}

SonyBulkBoardBase::SonyBulkBoardBase(const SonyBulkSensor& sensor, const CamModel* model, Implcfg* cfg,
                                     const char16_t* path)
    : CSonyCmos(nullptr, 1, model, cfg, path, 4, 0),
      sensor_(sensor),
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
bool SonyBulkBoardBase::FastLink() const { return Cam::model && (Cam::model->flag & kLinkBits); }

uint32_t SonyBulkBoardBase::GetCaps() { return BoardCapsOf(*this, {devcap::kReload}); }  // 3

HRESULT SonyBulkBoardBase::NormalizeRoi(RECT* rect) {  // 25
  NormalizeBulkRoi(rect, sensor_, Resolution(), FullWidth(), FullHeight());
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

HRESULT SonyBulkBoardBase::SetRealtime(bool on) { return bWriteReg(bulkreg::kSlots, on ? 0 : slots_); }  // 50

HRESULT SonyBulkBoardBase::GetFpgaVersion(uint16_t* version) {  // 146
  if (!version) return E_POINTER;
  return bReadReg(bulkreg::kFpgaVersion, version);
}

HRESULT SonyBulkBoardBase::Trigger(uint16_t count) {  // 23
  HRESULT hr;
  if (!sensor_.fifoFlush) {
    bWriteReg(bulkreg::kFrameCounter, 0);
    bWriteSonyI2C(sonyreg::kOperate, 0);
    host::SleepMs(5);
    bWriteSonyI2C(sonyreg::kOperate, 1);
    return bWriteReg(bulkreg::kFrameCounter, 2);
  }
  if ((hr = bWriteReg(bulkreg::kFrameCounter, 0)) < 0) return hr;
  host::SleepMs(1);
  if ((hr = bFifoReset()) < 0) return hr;
  host::SleepMs(1);
  if ((hr = bWriteReg(bulkreg::kFlushStrobe, 1)) < 0) return hr;
  host::SleepMs(1);
  if ((hr = bWriteReg(bulkreg::kFlushStrobe, 0)) < 0) return hr;
  host::SleepMs(1);
  return bWriteReg(bulkreg::kFrameCounter, count);
}

HRESULT SonyBulkBoardBase::DdrFlush() {  // 49
  HRESULT hr = bWriteReg(bulkreg::kFlushStrobe, 1);
  if (hr < 0) return hr;
  if (sensor_.fifoFlush) {
    host::SleepMs(1);
    if ((hr = bFifoReset()) < 0) return hr;
  }
  host::SleepMs(30);
  if ((hr = bWriteReg(bulkreg::kFlushStrobe, 0)) < 0) return hr;
  host::SleepMs(1);
  return S_OK;
}

uint16_t SendDdrFrame(CSonyCmos& cam, uint32_t width, uint32_t height, bool highBitDepth, bool realtime,
                      uint32_t extraWords, bool highByteNumbers) {
  DdrLayout d = DdrLayoutOf(width, height, highBitDepth);
  d.words += extraWords;
  const uint64_t all = uint64_t{d.slots} * d.slotBytes;
  BulkList list(kBoardTarget, highByteNumbers);
  list.B(bulkreg::kSlots, realtime ? 0 : d.slots)
      .B(bulkreg::kSlotBytesLow, d.slotBytes & 0xFFF8)
      .B(bulkreg::kSlotBytesHigh, d.slotBytes >> 16)
      .B(bulkreg::kMemoryBytesLow, static_cast<uint32_t>(all & 0xFFFF))
      .B(bulkreg::kMemoryBytesHigh, static_cast<uint32_t>(all >> 16))
      .B(bulkreg::kPacketWords, (d.words % 64) << 8)
      .B(bulkreg::kPacketBlocksLow, (d.words / 64) & 0xFFFF)
      .B(bulkreg::kPacketBlocksHigh, (d.words / 64) >> 16);
  SendBulk(cam, list);
  return d.slots;
}

void SonyBulkBoardBase::SetDdrFrame(uint32_t width, uint32_t height, uint32_t extraWords) {
  slots_ = SendDdrFrame(*this, width, height, HighBitDepth(), Pl().realtime != 0, extraWords, highByteNumbers_);
}

DdrLayout SonyBulkBoardBase::SendDdrMemory(uint32_t width, uint32_t height) {
  const DdrLayout d = DdrLayoutOf(width, height, HighBitDepth());
  slots_ = d.slots;
  const uint32_t all = uint32_t{d.slots} * d.slotBytes;
  BulkList list = List();
  list.B(bulkreg::kSlots, Pl().realtime ? 0 : d.slots)
      .B(bulkreg::kSlotBytesLow, d.slotBytes & 0xFFF8)
      .B(bulkreg::kSlotBytesHigh, d.slotBytes >> 16);
  list.B(bulkreg::kMemoryBytesLow, all & 0xFFFF).B(bulkreg::kMemoryBytesHigh, all >> 16);
  SendBulk(*this, list);
  return d;
}

HRESULT SonyBulkBoardBase::SetDdrFrameRowPackets(uint32_t width, uint32_t height) {
  SendDdrMemory(width, height);
  const PacketLayout p = LayoutOf(PacketRule::kRowPackets, width, height, HighBitDepth() ? 2 : 1);
  bWriteReg(bulkreg::kPacketWords, p.tail);
  return bWriteReg(bulkreg::kPacketBlocksLow, static_cast<uint16_t>(p.packets));
}

HRESULT SonyBulkBoardBase::SetDdrFrameSplit(uint32_t width, uint32_t height) {
  const DdrLayout d = SendDdrMemory(width, height);
  bWriteReg(bulkreg::kPacketWords, static_cast<uint16_t>((d.words % 64) << 8));
  bWriteReg(bulkreg::kPacketBlocksLow, static_cast<uint16_t>((d.words / 64) & 0xFFFF));
  return bWriteReg(bulkreg::kPacketBlocksHigh, static_cast<uint16_t>((d.words / 64) >> 16));
}

DdrLayout SonyBulkBoardBase::SendDdrMemoryPairs(uint32_t width, uint32_t height) {
  const DdrLayout d = DdrLayoutOf(width, height, HighBitDepth());
  slots_ = d.slots;
  const uint32_t all = uint32_t{d.slots} * d.slotBytes;
  const uint16_t pairs[] = {bulkreg::kSlots,           static_cast<uint16_t>(Pl().realtime ? 0 : d.slots),
                            bulkreg::kSlotBytesLow,    static_cast<uint16_t>(d.slotBytes & 0xFFF8),
                            bulkreg::kSlotBytesHigh,   static_cast<uint16_t>(d.slotBytes >> 16),
                            bulkreg::kMemoryBytesLow,  static_cast<uint16_t>(all & 0xFFFF),
                            bulkreg::kMemoryBytesHigh, static_cast<uint16_t>(all >> 16)};
  bWriteRegBulk(sizeof pairs, pairs);
  return d;
}

HRESULT SonyBulkBoardBase::SetDdrFramePairs(uint32_t width, uint32_t height) {
  const DdrLayout d = SendDdrMemoryPairs(width, height);
  bWriteReg(bulkreg::kPacketWords, static_cast<uint16_t>((d.words % 64) << 8));
  bWriteReg(bulkreg::kPacketBlocksLow, static_cast<uint16_t>((d.words / 64) & 0xFFFF));
  return bWriteReg(bulkreg::kPacketBlocksHigh, static_cast<uint16_t>((d.words / 64) >> 16));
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

HRESULT SonyBulkBoardBase::StopBoard() {  // ICam 195
  const HRESULT hr = bWriteReg(bulkreg::kFrameCounter, 0);
  return sensor_.standbyAtStop ? bWriteSonyI2C(sonyreg::kStandby, 1) : hr;
}

void SonyBulkBoardBase::SwitchGate() {
  Trigger(triggerMode ? 0 : 0xFFFF);
  if (bWriteReg(bulkreg::kFlushStrobe, 1) >= 0) {
    host::SleepMs(1);
    if (bFifoReset() >= 0) {
      host::SleepMs(30);
      if (bWriteReg(bulkreg::kFlushStrobe, 0) >= 0) host::SleepMs(1);
    }
  }
  host::SleepMs(20);
  bFifoReset();
  host::SleepMs(30);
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

uint16_t SonyBulkBoardBase::ReadGpsWord() {
  uint16_t g = 0;
  if (bReadReg(cooledreg::kGps, &g) < 0 || g == cooledreg::kGpsAbsent) g = 0;
  LOG_DEBUG("%s: gps = %hu", "InitSensor", g);
  return g;
}

uint32_t SonyBulkBoardBase::ExposureLines(uint32_t micros, double ticksPerMicro, uint32_t least) {
  const double lines = micros * ticksPerMicro / (line_ ? line_ : 1) + 0.5;
  const uint32_t n = lines >= 4294967296.0 ? 0 : static_cast<uint32_t>(lines);
  return n < least ? least : n;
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
  using namespace sonyreg;  // NOLINT: the window registers
  list.S(kWindowColumn, column & 0xFF).S(kWindowColumn + 1, (column >> 8) & 0x1F);
  list.S(kWindowWidth, width & 0xFF).S(kWindowWidth + 1, (width >> 8) & 0x1F);
  list.S(kWindowRow, row & 0xFF).S(kWindowRow + 1, (row >> 8) & 0x1F);
  list.S(kWindowHeight, height & 0xFF).S(kWindowHeight + 1, (height >> 8) & 0x1F);
  list.B(bulkreg::kCropWidth, w / 4).B(bulkreg::kCropHeight, h);
  // The crop's top goes by its single-write number in either numbering.
  list.B(bulkreg::kCropLeft, cropX).AsNumbered(bulkreg::kCropTop, cropY);
  SendBulk(*this, list);
}

HRESULT SonyBulkBoardBase::WriteCgShutter(uint32_t shutter, uint32_t frameLines) {
  BulkList list = List();
  list.B(bulkreg::kFrameLengthHigh, frameLines >> 16).B(bulkreg::kFrameLengthLow, frameLines & 0xFFFF);
  using namespace sonyreg;  // NOLINT: the held shutter
  list.S(kHold, 1).S(kShutter, shutter & 0xFF).S(kShutter + 1, shutter >> 8).S(kShutter + 2, 0).S(kHold, 0);
  return SendBulk(*this, list);
}

HRESULT SonyBulkBoardBase::WriteCgLines(uint32_t lines, uint32_t frameLines, uint32_t longShutter, uint32_t margin) {
  if (lines < frameLines - margin) return WriteCgShutter(static_cast<uint16_t>(frameLines - lines), frameLines);
  return WriteCgShutter(longShutter, lines > 0xFFFFFFFFu - margin ? 0xFFFFFFFFu : lines + margin);
}

uint16_t SonyBulkBoardBase::CgGainCode(uint16_t gain) { return CgModeGainCode(gain, ConversionGainMode() == 1); }

HRESULT SonyBulkBoardBase::WriteHeldGain(uint32_t c, uint16_t reg) {
  BulkList list = List();
  using sonyreg::kHold;
  list.S(kHold, 1).S(reg, c & 0xFF).S(reg + 1, (c >> 8) & 0x07).S(kHold, 0);
  return SendBulk(*this, list);
}

HRESULT SonyBulkBoardBase::WriteCgBlackLevel(uint16_t level, uint16_t hdrLevel) {
  if (Hdr()) {
    bWriteSonyI2C(sonyreg::kBlackLow, hdrLevel);
    return bWriteSonyI2C(sonyreg::kBlackHigh, 0);
  }
  if (HighBitDepth()) {
    bWriteSonyI2C(sonyreg::kBlackLow, (level >> 6) & 0xFF);
    return bWriteSonyI2C(sonyreg::kBlackHigh, level >> 14);
  }
  const uint16_t t = static_cast<uint16_t>(level << 2);
  bWriteSonyI2C(sonyreg::kBlackLow, t & 0xFF);
  return bWriteSonyI2C(sonyreg::kBlackHigh, (t >> 8) & 0x03);
}

HRESULT SonyBulkBoardBase::WriteBoardBlackLevel(uint16_t v) {
  const bool hb = HighBitDepth();
  uint16_t board, low, high;
  if (Hdr()) {
    board = hb ? 0x200 : 4;
    low = hb ? 0x80 : 0;
    high = hb ? 0 : 1;
  } else {
    const uint16_t k = hb ? static_cast<uint16_t>(v >> 6) : static_cast<uint16_t>(v << 2);
    board = k;
    low = k & 0xFF;
    high = hb ? k >> 8 : (k >> 8) & 0x03;
  }
  bWriteReg(bulkreg::kIspBlack, board);
  bWriteSonyI2C(sonyreg::kBlackLow, low);
  return bWriteSonyI2C(sonyreg::kBlackHigh, high);
}

HRESULT SonyBulkBoardBase::ReapplyGain() {
  uint16_t gain = 0;
  if (!WithPipeline(Pl(), [&](auto* p) { gain = p->settings.ExposureAGain; })) return E_UNEXPECTED;
  LOG_DEBUG("%s", "CallExpoProcGain");
  return Pl().ExpoProcGain(gain, true);
}

}  // namespace vantrel
