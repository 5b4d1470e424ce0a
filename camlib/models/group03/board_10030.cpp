// The fifth board's sensor of the 2448 x 2048 sensor and its camera, compiled once.
#include "models/group03/board_10030.h"

#include <algorithm>
#include <memory>

#include "device/catalogue.h"
#include "host/clock.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_cmos.h"
#include "pipeline/core/pixel_format.h"

namespace vantrel {
namespace {

using board2448::reg::kFlushHold;
using board2448::reg::kRgbOutput;
using board2448::reg::kSensorGainMode;
using board2448::reg::kSensorMode;
constexpr uint16_t kMostSecondGain = 2510;  // 25.1 times: code 279

// Takes the slot's default black level as the first multiplier and falls back to 4 when the model
// has no slot or the slot holds 0. At the initial gain of 100 percent that gives a second gain of
// 400 percent, about 12 dB.
uint16_t DefaultMultiplier(const CamModel* model) {
  const ModelSlot* slot = SlotOf(model);
  return slot && slot->defblacklevel ? slot->defblacklevel : 4;
}

}  // namespace

bool Sensor10030::Hdr(const SensorState& s) { return Format(s, pl::kHdr12HL); }

// The product is taken in 32 bits: a multiplier of 27 would pass 16 bits
// at the highest gain.
HRESULT Sensor10030::WriteSecondGain(uint16_t multiplier) {
  const uint32_t product = uint32_t{gain_} * multiplier;
  // The clamp keeps the product between unity and 25.1 times: a multiplier of 0 still gives 100,
  // and a gain of 1000 times 4 is cut from 4000 to 2510. It also makes the narrowing to 16 bits
  // lossless.
  const uint16_t code = GainCode(
      static_cast<uint16_t>(std::min<uint32_t>(std::max<uint32_t>(product, 100), kMostSecondGain)), kGainSteps01dB);
  BulkList list = b_.List();
  namespace sen = board2448::sensor;
  // The code has nine bits, so its top bit goes to the next register: 279 is 0x117, sent as 0x17
  // and 0x01. The hold around both keeps the sensor from using half a code.
  list.Bridge(sen::kHold, 1).Bridge(sen::kSecondGain, code & 0xFF).Bridge(sen::kSecondGain + 1, (code >> 8) & 0x01);
  list.Bridge(sen::kHold, 0);
  return b_.Send(list);
}

bool Sensor10030::WriteGain(AnyBoard&, uint16_t gain, const SensorState&, HRESULT* hr) {
  // Stored first, because WriteSecondGain multiplies gain_; the second gain therefore moves with
  // every change of the first.
  gain_ = gain;
  WriteSecondGain(multiplier_);
  *hr = SetGain(gain);
  return true;
}

bool Sensor10030::WriteBlackLevel(AnyBoard&, uint16_t level, const SensorState&, HRESULT* hr) {
  // Kept so that a later WriteGain derives the second gain from the same multiplier. No black
  // level register is written here.
  multiplier_ = level;
  *hr = WriteSecondGain(level);
  return true;
}

void Sensor10030::WriteHdrRegisters(const SensorState& s) {
  CSonyCmos& cam = b_.Cam();
  const bool hdr = Hdr(s);
  cam.bWriteReg(kSensorMode, hdr ? 0x2101 : 0x2100);
  cam.bWriteReg(kSensorGainMode, hdr ? 0x0041 : 0x0001);
  cam.bWriteReg(board2448::reg::kOutputForm, hdr ? 2 : 0);
  // A stacked frame needs the dual-gain values of these two registers even without HDR12HL, so
  // they are written over the plain ones; the output form stays as the format chose it.
  if (Stacked(s)) {
    cam.bWriteReg(kSensorMode, 0x2101);
    cam.bWriteReg(kSensorGainMode, 0x0041);
  }
}

bool Sensor10030::SwitchOutput(AnyBoard&, uint8_t, const SensorState& s) {
  CSonyCmos& cam = b_.Cam();
  cam.bWriteReg(kFlushHold, 1);
  host::SleepMs(20);
  cam.bFifoReset();
  host::SleepMs(1);
  // Unlike the fourth board's switch, this one puts the sensor in standby while the format
  // registers change and restarts it below with 0x0000, then 0x0A00, before the flush hold is
  // released.
  cam.bWriteReg(kSensorMode, 0x0001);
  cam.bWriteReg(ioboard::kHighBitDepth, Format(s, pl::kRaw8) || Format(s, pl::kRgb888) ? 0 : 1);
  cam.bWriteReg(kRgbOutput, Format(s, pl::kRgb888) ? 1 : 0);
  WriteHdrRegisters(s);
  SetBandwidth(s.bandwidth, true, s);
  cam.bWriteReg(kSensorMode, 0x0000);
  cam.bWriteReg(kSensorMode, 0x0A00);
  cam.bWriteReg(kFlushHold, 0);
  return true;
}

uint32_t Sensor10030::LineBase(const SensorState& s) {
  const bool eight = Format(s, pl::kRaw8) || Format(s, pl::kRgb888);
  // At full resolution over USB 3, RAW8 gives 498 and RGB888 three times that, 1494. Without USB
  // 3, RAW8 gives 4980 and RGB888 498 * 20 * 3 = 29880.
  uint32_t base = Binned(s) ? (eight ? 396 : 496) : (eight ? 498 : 996);
  if (!s.usb3) base *= Format(s, pl::kRaw8) ? 10 : 20;
  if (Format(s, pl::kRgb888)) base *= 3;
  return base;
}

void Sensor10030::WriteModeTable(const SensorState& s) {
  if (Binned(s)) {
    SendModeRows(1, 0x00, 0x11, s);
  } else if (Stacked(s)) {
    b_.Cam().bWriteReg(kSensorMode, 0x2101);
    b_.Cam().bWriteReg(kSensorGainMode, 0x0041);
    SendModeRows(2, 0x03, 0x00, s);
  } else {
    SendModeRows(0, 0x03, 0x00, s);
  }
}

HRESULT Sensor10030::InitSensor(const SensorState& s) {
  HRESULT hr;
  const bool eight = Format(s, pl::kRaw8) || Format(s, pl::kRgb888);
  if ((hr = LoadProgram()) < 0 || (hr = SendSetup(!eight, 0x01)) < 0) return hr;
  // Must follow SendSetup, whose rows clear the binning register that the mode rows set.
  WriteModeTable(s);
  WriteHdrRegisters(s);
  CSonyCmos& cam = b_.Cam();
  cam.bWriteReg(kRgbOutput, Format(s, pl::kRgb888) ? 1 : 0);
  cam.bWriteReg(kSensorMode, 0x0000);
  host::SleepMs(25);
  cam.bWriteReg(kSensorMode, 0x0A00);
  b_.Camera().HdrKbAgain();
  b_.Camera().HdrThresholdAgain();
  return cam.IspSetup(4, 2);
}

ICam* NewBoard10030Camera(const Board2448Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return NewUsbCamera(
      path, std::move(cfg), model,
      BoardThenSensor([&desc](CUsb& usb) { return NewBoard2448Board(usb, kFifthBoard2448, desc.generations); },
                      [&desc, model](Board2448Board& board) {
                        // The multiplier is read from the model once, when the sensor is built;
                        // later values come through WriteBlackLevel.
                        return std::make_unique<Sensor10030>(desc, board, DefaultMultiplier(model));
                      }));
}

}  // namespace vantrel
