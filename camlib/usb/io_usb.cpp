// CIoUsb: the I/O-line control codes mapped onto board registers.
#include "usb/io_usb.h"

#include <cmath>
#include <limits>
#include <thread>

#include "usb/cusb.h"

namespace vantrel {
namespace io {

uint32_t TicksOf(double microseconds, double scale) {
  const double ticks = std::trunc(microseconds * scale);
  if (!(ticks > 0)) return 0;
  if (ticks >= 4294967296.0) return std::numeric_limits<uint32_t>::max();
  return static_cast<uint32_t>(ticks);
}

int32_t MicrosecondsOf(uint32_t ticks, double scale) {
  if (!(scale > 0)) return 0;
  const double us = std::round(ticks / scale);  // half away from zero
  if (us >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(us);
}

uint8_t DelayPairOf(uint8_t source, uint16_t selector3, uint16_t selector4) {
  switch (source) {
    case 0:
    case 1:
    case 2:
      return source;
    case 3:
      return selector3 <= 2 ? static_cast<uint8_t>(selector3) : kNoPair;
    case 4:
      return selector4 <= 2 ? static_cast<uint8_t>(selector4) : kNoPair;
    case 5:
      return 3;
    default:
      return kNoPair;
  }
}

}  // namespace io

namespace {

constexpr uint16_t kNone = 0;

// Registers of the settings that every line has its own of, by line 0 to 3.
struct PerLine {
  uint32_t code;
  uint16_t reg[io::kLines];
};
// clang-format off
constexpr PerLine kLineReads[] = {
    {11, {0xEA0B, kNone, 0xEA0D, 0xEA0F}},  // input filter
    {31, {kNone, 0xEA19, 0xEA1A, 0xEA1B}},  // output mode
    {67, {0xEA80, 0xEA82, 0xEA81, 0xEA82}},  // external trigger count
    {69, {0xEA83, kNone, 0xEA84, 0xEA85}},  // count after the input filter
};
// clang-format on

// Plain reads of one register; `failing` ones return the read's error.
struct PlainRead {
  uint32_t code;
  uint16_t reg;
  bool failing;
};
// clang-format off
constexpr PlainRead kPlainReads[] = {
    {9, 0xEA02, false},  {13, 0xEA01, false}, {17, 0xEA03, false}, {19, 0xEA07, false},
    {21, 0xEA08, false}, {29, 0xEA09, false}, {41, 0xEA56, true},  {43, 0xEA55, true},
    {45, 0xEA57, true},  {47, 0xEA61, true},  {49, 0xEA67, true},  {51, 0xEA68, true},
    {53, 0xEA77, true},  {71, 0xEA86, false},
};
// clang-format on

// Plain writes of one register; `flag` ones write (value != 0).
struct PlainWrite {
  uint32_t code;
  uint16_t reg;
  bool flag;
};
constexpr PlainWrite kPlainWrites[] = {
    {44, 0xEC55, false}, {48, 0xEC61, true}, {50, 0xEC67, false},
    {52, 0xEC68, false}, {54, 0xEC77, true}, {56, 0xEC37, false},
};

// The delay pairs' registers, high half first: A, B, C, D.
constexpr uint16_t kPairWrite[4] = {0xEC11, 0xEC13, 0xEC15, 0xEC17};
constexpr uint16_t kPairRead[4] = {0xEA11, 0xEA13, 0xEA15, 0xEA17};

// Index of line 1, 2, 3 in the per-line fields of those lines; -1 for others.
int LineIndex123(uint32_t line) { return line >= 1 && line <= 3 ? static_cast<int>(line) - 1 : -1; }
// Index of line 0, 2, 3 in the input filters; -1 for others.
int FilterIndex(uint32_t line) { return line == 0 ? 0 : line == 2 ? 1 : line == 3 ? 2 : -1; }

uint16_t High16(uint32_t v) { return static_cast<uint16_t>(v >> 16); }
uint16_t Low16(uint32_t v) { return static_cast<uint16_t>(v); }
uint32_t U(int32_t v) { return static_cast<uint32_t>(v); }

}  // namespace

HRESULT CIoUsb::Write(uint16_t reg, uint32_t value) { return owner_->bWriteReg(reg, static_cast<uint16_t>(value)); }

HRESULT CIoUsb::Read(uint16_t reg, uint16_t* value) {
  *value = 0;
  return owner_->bReadReg(reg, value);
}

HRESULT CIoUsb::WriteTicks(uint16_t high, uint32_t microseconds) {
  const uint32_t ticks = io::TicksOf(microseconds, clockScale);
  const HRESULT hr = Write(high, High16(ticks));
  if (hr < 0) return hr;
  return Write(static_cast<uint16_t>(high + 1), Low16(ticks));
}

int32_t CIoUsb::ReadDelay(uint16_t high) {
  uint16_t h = 0, l = 0;
  Read(high, &h);
  Read(static_cast<uint16_t>(high + 1), &l);
  return io::MicrosecondsOf(static_cast<uint32_t>(h) << 16 | l, clockScale);
}

// Slots 1 to 25.

HRESULT CIoUsb::StoreTriggerSource(uint8_t source) {
  triggerSource = source;
  return 0;
}

HRESULT CIoUsb::WriteIoBytes(const uint8_t* bytes, uint16_t count) {
  for (uint16_t i = 0; i < count; ++i) {
    const HRESULT hr = Write(0xEC58, bytes[i]);
    if (hr < 0) return hr;
    std::this_thread::yield();
  }
  return count;
}

HRESULT CIoUsb::ReadIoWord(uint16_t* out) {
  const HRESULT hr = owner_->bReadReg(0xEA60, out);
  return hr < 0 ? hr : 2;
}

HRESULT CIoUsb::SetIoReg03(uint16_t value) {
  if (value == 0) return E_INVALIDARG;
  const HRESULT hr = Write(0xEC03, value);
  if (hr >= 0) reg03 = value;
  return hr;
}

HRESULT CIoUsb::SetTriggerSource(uint8_t source) {
  triggerSource = source;
  return WriteTriggerSource(source);
}

HRESULT CIoUsb::WriteTriggerSource(uint8_t source) { return Write(0xEC01, source); }
HRESULT CIoUsb::SetIoReg02(uint16_t value) { return Write(0xEC02, value); }

// The current source's pair takes the new ticks; all four pairs are then
// written again as one table, so the board never holds a half-updated set.
HRESULT CIoUsb::SetTriggerDelay(uint32_t microseconds) {
  const uint8_t pair = io::DelayPairOf(triggerSource, source3Selector, source4Selector);
  if (pair != io::kNoPair) delayTicks[pair] = io::TicksOf(microseconds, clockScale);
  uint16_t table[16];
  for (int p = 0; p < 4; ++p) {
    table[p * 4 + 0] = kPairWrite[p];
    table[p * 4 + 1] = High16(delayTicks[p]);
    table[p * 4 + 2] = static_cast<uint16_t>(kPairWrite[p] + 1);
    table[p * 4 + 3] = Low16(delayTicks[p]);
  }
  return owner_->bWriteRegTable(table, 16);
}

HRESULT CIoUsb::SetLineDirection(uint32_t line, bool output) {
  uint16_t read = 0;
  Read(0xEA04, &read);
  if (line == 2) return Write(0xEC04, (read & 2u) + (output ? 1u : 0u));
  if (line == 3) return Write(0xEC04, (output ? 2u : 0u) + (read & 1u));
  return 1;
}

HRESULT CIoUsb::SetSource3Selector(uint16_t value) {
  source3Selector = value;
  return Write(0xEC07, value);
}

HRESULT CIoUsb::SetIoReg08(uint16_t value) {
  if (value == 0) return E_INVALIDARG;
  return Write(0xEC08, value);
}

HRESULT CIoUsb::SetSource4Selector(uint16_t value) {
  source4Selector = value;
  return Write(0xEC09, value);
}

HRESULT CIoUsb::SetInputFilter(uint32_t line, uint16_t value) {
  const int i = FilterIndex(line);
  if (i >= 0) inputFilter[i] = value;
  const uint16_t table[] = {0xEC0B, inputFilter[0], 0xEC0D, inputFilter[1], 0xEC0F, inputFilter[2]};
  return owner_->bWriteRegTable(table, 6);
}

HRESULT CIoUsb::SetOutputMode(uint32_t line, uint16_t value) {
  const int i = LineIndex123(line);
  if (i < 0) return E_INVALIDARG;
  outputMode[i] = value;
  return Write(static_cast<uint16_t>(0xEC19 + i), value);
}

HRESULT CIoUsb::SetDelayPair1C(uint32_t microseconds) { return WriteTicks(0xEC1C, microseconds); }

HRESULT CIoUsb::SetAlternateDelay(uint32_t microseconds) {
  if (alternateDelay) {
    SetDelayPair20(microseconds);
    return SetDelayPair1C(0);
  }
  SetDelayPair20(0);
  return SetDelayPair1C(microseconds);
}

HRESULT CIoUsb::SetDelayPair20(uint32_t microseconds) { return WriteTicks(0xEC20, microseconds); }
HRESULT CIoUsb::SetDelayPair1E(uint32_t microseconds) { return WriteTicks(0xEC1E, microseconds); }

HRESULT CIoUsb::SetLineInverter(uint32_t line, bool inverted) {
  const int i = LineIndex123(line);
  if (i >= 0) notInverted[i] = inverted ? 0 : 1;
  return Write(0xEC22, notInverted[0] + notInverted[1] * 2u + notInverted[2] * 4u);
}

HRESULT CIoUsb::SetIoReg23(uint16_t value) { return Write(0xEC23, value); }

HRESULT CIoUsb::ResetCounters() {
  const uint16_t pulse[] = {0xEC27, 0, 0xEC27, 1, 0xEC27, 0};
  return owner_->bWriteRegTable(pulse, 6);
}

HRESULT CIoUsb::SetIoReg70(uint32_t, bool flag) { return Write(0xEC70, flag ? 1 : 0); }

HRESULT CIoUsb::SetLineRegP(uint32_t line, uint16_t value) {
  const int i = LineIndex123(line);
  return i < 0 ? E_INVALIDARG : Write(static_cast<uint16_t>(0xEC75 + 3 * i), value);
}

HRESULT CIoUsb::SetLineRegQ(uint32_t line, uint16_t value) {
  const int i = LineIndex123(line);
  return i < 0 ? E_INVALIDARG : Write(static_cast<uint16_t>(0xEC76 + 3 * i), value);
}

HRESULT CIoUsb::SetLineRegR(uint32_t line, uint16_t value) {
  const int i = LineIndex123(line);
  return i < 0 ? E_INVALIDARG : Write(static_cast<uint16_t>(0xEC77 + 3 * i), value);
}

// Slot 0: odd codes read, even codes write.
HRESULT CIoUsb::IoControl(uint32_t line, uint32_t code, int32_t value, int32_t* out) {
  if (code == 0 || code > 71) return E_NOTIMPL;
  return (code & 1) ? ReadCode(line, code, out) : WriteCode(line, code, value);
}

HRESULT CIoUsb::ReadCode(uint32_t line, uint32_t code, int32_t* out) {
  int32_t result = 0;
  uint16_t reg = 0;
  for (const PlainRead& r : kPlainReads) {
    if (r.code != code) continue;
    const HRESULT hr = Read(r.reg, &reg);
    if (r.failing && hr < 0) return hr;
    if (out) *out = reg;
    return 0;
  }
  for (const PerLine& r : kLineReads) {
    if (r.code != code) continue;
    if (line < io::kLines && r.reg[line] != kNone) Read(r.reg[line], &reg);
    if (out) *out = reg;
    return 0;
  }
  const bool lines23 = bidirectional != 0;
  switch (code) {
    case 1:  // supported modes: 1 input, 2 output
      result = line == 0 ? 1 : line == 1 ? 2 : line == 2 ? (lines23 ? 3 : 1) : line == 3 ? (lines23 ? 3 : 2) : 1;
      break;
    case 3:  // direction: 1 output
      if (line == 1) {
        result = 1;
      } else if (line == 2 || line == 3) {
        if (!lines23) {
          result = line == 3 ? 1 : 0;
        } else {
          Read(0xEA04, &reg);
          result = line == 2 ? (reg & 1) : (reg >> 1 & 1);
        }
      }
      break;
    case 5:
      result = line <= 1 ? 5 : line <= 3 ? 2 : 0;
      break;
    case 7: {
      const int i = LineIndex123(line);
      if (i >= 0) {
        Read(0xEA22, &reg);
        result = (reg >> i & 1) ? 0 : 1;
      }
      break;
    }
    case 15: {
      const uint8_t pair = io::DelayPairOf(triggerSource, source3Selector, source4Selector);
      result = pair == io::kNoPair ? 0 : ReadDelay(kPairRead[pair]);
      break;
    }
    case 33:
      result = alternateDelay;
      break;
    case 35:
      result = ReadDelay(alternateDelay ? 0xEA20 : 0xEA1C);
      break;
    case 37:
      result = ReadDelay(0xEA1E);
      break;
    case 39:
      Read(0xEA23, &reg);
      result = reg & 7;
      break;
    case 55: {  // the register value itself is the answer
      Read(0xEA37, &reg);
      return reg;
    }
    case 59: {
      if (line > 3 || line == 1) return E_INVALIDARG;
      const HRESULT hr = Read(0xEA4B, &reg);
      if (hr < 0) return hr;
      result = reg >> (line == 0 ? 0 : line - 1) & 1;
      break;
    }
    case 61:
    case 63:
    case 65: {
      if (line >= io::kLines) return E_INVALIDARG;
      const uint32_t* cache = code == 61 ? cacheP : code == 63 ? cacheQ : cacheR;
      result = static_cast<int32_t>(cache[line]);
      break;
    }
    default:
      return E_NOTIMPL;  // 23, 25, 27, 57
  }
  if (out) *out = result;
  return 0;
}

HRESULT CIoUsb::WriteCode(uint32_t line, uint32_t code, int32_t value) {
  for (const PlainWrite& w : kPlainWrites)
    if (w.code == code) return Write(w.reg, w.flag ? (value != 0) : U(value));
  const uint16_t v16 = static_cast<uint16_t>(value);
  switch (code) {
    case 4:
      return SetLineDirection(line, value != 0);
    case 8:
      return SetLineInverter(line, value != 0);
    case 10:
      return SetIoReg02(v16);
    case 12:
      return SetInputFilter(line, v16);
    case 14:
      return SetTriggerSource(static_cast<uint8_t>(value));
    case 16:
      return SetTriggerDelay(U(value));
    case 18:
      return SetIoReg03(v16);
    case 20:
      return SetSource3Selector(v16);
    case 22:
      return SetIoReg08(v16);
    case 24:
      return ResetCounters();
    case 30:
      return SetSource4Selector(v16);
    case 32:
      return SetOutputMode(line, v16);
    case 34:
      alternateDelay = value != 0;
      return 0;
    case 36:
      return SetAlternateDelay(U(value));
    case 38:
      return SetDelayPair1E(U(value));
    case 40:
      return SetIoReg23(v16);
    case 42: {
      const HRESULT hr = Write(0xEC04, 0);
      return hr < 0 ? hr : Write(0xEC56, U(value));
    }
    case 46: {
      const HRESULT hr = Write(0xEC57, value != 0);
      return hr < 0 ? hr : Write(0xEC59, value == 0);
    }
    case 58:
      return SetIoReg70(line, value != 0);
    case 62:
    case 64:
    case 66: {
      if (line >= io::kLines) return E_INVALIDARG;
      const HRESULT hr = code == 62   ? SetLineRegP(line, v16)
                         : code == 64 ? SetLineRegQ(line, v16)
                                      : SetLineRegR(line, v16);
      uint32_t* cache = code == 62 ? cacheP : code == 64 ? cacheQ : cacheR;
      if (hr >= 0) cache[line] = U(value);
      return hr;
    }
    default:
      return E_NOTIMPL;  // 2, 6, 26, 28, 60, 68, 70
  }
}

}  // namespace vantrel
