// The fifth board of the 2448 x 2048 sensor and its camera, compiled once.
#include "models/group03/board_10030.h"

#include <cmath>

#include "device/catalogue.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/tone_curve.h"
#include "pipeline/core/pixel_format.h"

namespace vantrel {
namespace {

using board2448::reg::kRgbOutput;
using board2448::reg::kSensorGainMode;
using board2448::reg::kSensorMode;
constexpr uint16_t kMostSecondGain = 2510;  // 25.1 times: code 279

uint16_t DefaultMultiplier(const CamModel* model) {
  const ModelSlot* slot = SlotOf(model);
  return slot && slot->defblacklevel ? slot->defblacklevel : 4;
}

// A class, not a model: the camera that runs the 10030 description on its
// board's bodies (Board10030).
class Board10030Camera : public Board2448Model<Board10030Camera, Board10030> {
 public:
  Board10030Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Board2448Desc& desc)
      : Board2448Model(desc, model, cfg, path) {}
};

}  // namespace

Board10030::Board10030(const Board2448Desc& desc, const CamModel* model, Implcfg* cfg, const char16_t* path)
    : Board2448(desc, model, cfg, path), multiplier_(DefaultMultiplier(model)) {}

bool Board10030::Hdr() { return Format(pl::kHdr12HL); }

// The host's tone table with samples wider than 8 bits; sharpening on the
// board from FPGA version 0x500 on.
uint32_t Board10030::GetCaps() {  // 3
  const uint32_t hostLut = Format(pl::kRaw8) || Format(pl::kRgb888) ? 0 : devcap::kHostLut;
  // clang-format off
  return BoardCapsOf(*this, {kIoBoardCaps | devcap::kLoopTrigger | devcap::kHdrKb | hostLut, devcap::kHwUsm, 0x500,
                             true});
  // clang-format on
}

// The product is taken in 32 bits: a multiplier of 27 would pass 16 bits
// at the highest gain.
HRESULT Board10030::WriteSecondGain(uint16_t multiplier) {
  const uint32_t product = uint32_t{gain_} * multiplier;
  const uint16_t code = GainCode(
      static_cast<uint16_t>(std::min<uint32_t>(std::max<uint32_t>(product, 100), kMostSecondGain)), kGainSteps01dB);
  BulkList list = List();
  namespace sen = board2448::sensor;
  list.Bridge(sen::kHold, 1).Bridge(sen::kSecondGain, code & 0xFF).Bridge(sen::kSecondGain + 1, (code >> 8) & 0x01);
  list.Bridge(sen::kHold, 0);
  return SendBulk(*this, list);
}

HRESULT Board10030::SetExpoGain(uint16_t gain) {  // 14
  gain_ = gain;
  WriteSecondGain(multiplier_);
  return Board2448::SetExpoGain(gain);
}

HRESULT Board10030::SetBlackLevel(uint16_t level) {  // 37
  multiplier_ = level;
  return WriteSecondGain(level);
}

void Board10030::WriteHdrRegisters() {
  const bool hdr = Hdr();
  bWriteReg(kSensorMode, hdr ? 0x2101 : 0x2100);
  bWriteReg(kSensorGainMode, hdr ? 0x0041 : 0x0001);
  bWriteReg(board2448::reg::kOutputForm, hdr ? 2 : 0);
  if (Stacked()) {
    bWriteReg(kSensorMode, 0x2101);
    bWriteReg(kSensorGainMode, 0x0041);
  }
}

void Board10030::SetPixelFormat(uint8_t) {  // 21
  bWriteReg(kFlushHold, 1);
  host::SleepMs(20);
  bFifoReset();
  host::SleepMs(1);
  bWriteReg(kSensorMode, 0x0001);
  bWriteReg(ioboard::kHighBitDepth, Format(pl::kRaw8) || Format(pl::kRgb888) ? 0 : 1);
  bWriteReg(kRgbOutput, Format(pl::kRgb888) ? 1 : 0);
  WriteHdrRegisters();
  SetBandwidth(Pl().bandwidth, true);
  bWriteReg(kSensorMode, 0x0000);
  bWriteReg(kSensorMode, 0x0A00);
  bWriteReg(kFlushHold, 0);
}

// Every 256th point of the 16-bit curve, in one request.
HRESULT Board10030::IspSetGamma(const uint16_t* table, uint32_t bits) {  // 47
  if (!table) return E_POINTER;
  if (bits != 16) return E_INVALIDARG;  // fewer points than the board samples
  return SendCurvePoints(*this, table);
}

HRESULT Board10030::SetSharpen(int32_t value) {  // 55
  bWriteReg(board2448::reg::kSharpenA, static_cast<uint16_t>(value));
  return bWriteReg(board2448::reg::kSharpenB, static_cast<uint16_t>(value));
}

uint32_t Board10030::LineBase() {
  const bool eight = Format(pl::kRaw8) || Format(pl::kRgb888);
  uint32_t base = Binned() ? (eight ? 396 : 496) : (eight ? 498 : 996);
  if (!FastLink()) base *= Format(pl::kRaw8) ? 10 : 20;
  if (Format(pl::kRgb888)) base *= 3;
  return base;
}

void Board10030::WriteModeTable() {
  if (Binned()) {
    SendModeRows(1, 0x00, 0x11);
  } else if (Stacked()) {
    bWriteReg(kSensorMode, 0x2101);
    bWriteReg(kSensorGainMode, 0x0041);
    SendModeRows(2, 0x03, 0x00);
  } else {
    SendModeRows(0, 0x03, 0x00);
  }
}

HRESULT Board10030::InitSensor() {
  HRESULT hr;
  if ((hr = LoadProgram()) < 0 || (hr = SendSetup(!Format(pl::kRaw8) && !Format(pl::kRgb888), 0x01)) < 0) return hr;
  WriteModeTable();
  WriteHdrRegisters();
  bWriteReg(kRgbOutput, Format(pl::kRgb888) ? 1 : 0);
  bWriteReg(kSensorMode, 0x0000);
  host::SleepMs(25);
  bWriteReg(kSensorMode, 0x0A00);
  SetHdrKb(Pl().hdrK, Pl().hdrB);
  SetHdrThreshold(Pl().hdrThreshold);
  return IspSetup(4, 2);
}

ICam* NewBoard10030Camera(const Board2448Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Board10030Camera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
