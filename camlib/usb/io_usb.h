// CIoUsb: the I/O lines of a USB camera, in its board logic. Settings are
// written to board registers 0xECxx and read back at 0xEAxx with the same
// low byte; times on the trigger unit are board timer ticks, converted with
// the model's ticks per microsecond. Every access goes through the camera's
// CUsb part. Operations are in slot order; models replace some (most often
// SetIoReg03, and SetIoReg70 where their board has another register).
#pragma once

#include <cstdint>

#include "device/io_lines.h"

namespace vantrel {

class CUsb;

namespace io {
// Line numbers.
constexpr uint32_t kLines = 4;
// Trigger sources 0 to 5; sources 3 and 4 take their delay pair from a selector.
constexpr uint8_t kMaxTriggerSource = 5;
constexpr uint8_t kNoPair = 0xFF;
// Microseconds <-> board ticks: ticks = truncate(us x scale), kept to 32 bits;
// us = ticks / scale rounded half away from zero.
uint32_t TicksOf(double microseconds, double scale);
int32_t MicrosecondsOf(uint32_t ticks, double scale);
// The delay pair (0 A .. 3 D) of a trigger source, kNoPair for none.
uint8_t DelayPairOf(uint8_t source, uint16_t selector3, uint16_t selector4);
}  // namespace io

class CIoUsb : public CIo {
 public:
  CIoUsb(CUsb* owner, double scale) : clockScale(scale), owner_(owner) {}

  HRESULT IoControl(uint32_t line, uint32_t code, int32_t value, int32_t* out) override;  // 0
  HRESULT StoreTriggerSource(uint8_t source) override;                                    // 1
  HRESULT WriteIoBytes(const uint8_t* bytes, uint16_t count) override;                    // 2
  HRESULT ReadIoWord(uint16_t* out) override;                                             // 3
  virtual HRESULT SetIoReg03(uint16_t value);                                             // 4
  virtual HRESULT SetTriggerSource(uint8_t source);                                       // 5
  virtual HRESULT WriteTriggerSource(uint8_t source);                                     // 6
  virtual HRESULT SetIoReg02(uint16_t value);                                             // 7
  virtual HRESULT SetTriggerDelay(uint32_t microseconds);                                 // 8
  virtual HRESULT SetLineDirection(uint32_t line, bool output);                           // 9
  virtual HRESULT SetSource3Selector(uint16_t value);                                     // 10
  virtual HRESULT SetIoReg08(uint16_t value);                                             // 11
  virtual HRESULT SetSource4Selector(uint16_t value);                                     // 12
  virtual HRESULT SetInputFilter(uint32_t line, uint16_t value);                          // 13
  virtual HRESULT SetOutputMode(uint32_t line, uint16_t value);                           // 14
  virtual HRESULT SetDelayPair1C(uint32_t microseconds);                                  // 15
  virtual HRESULT SetAlternateDelay(uint32_t microseconds);                               // 16
  virtual HRESULT SetDelayPair20(uint32_t microseconds);                                  // 17
  virtual HRESULT SetDelayPair1E(uint32_t microseconds);                                  // 18
  virtual HRESULT SetLineInverter(uint32_t line, bool inverted);                          // 19
  virtual HRESULT SetIoReg23(uint16_t value);                                             // 20
  virtual HRESULT ResetCounters();                                                        // 21
  virtual HRESULT SetIoReg70(uint32_t line, bool flag);                                   // 22
  virtual HRESULT SetLineRegP(uint32_t line, uint16_t value);                             // 23
  virtual HRESULT SetLineRegQ(uint32_t line, uint16_t value);                             // 24
  virtual HRESULT SetLineRegR(uint32_t line, uint16_t value);                             // 25

  // Fields, as the data model lists them.
  double clockScale;          // board timer ticks per microsecond
  uint8_t bidirectional = 1;  // lines 2 and 3 can each be input or output
  uint8_t alternateDelay = 0;
  uint8_t triggerSource = 5;
  uint16_t source3Selector = 0;
  uint16_t source4Selector = 0;
  uint16_t inputFilter[3] = {};         // lines 0, 2, 3
  uint32_t delayTicks[4] = {};          // pairs A, B, C, D
  uint16_t outputMode[3] = {};          // lines 1, 2, 3
  uint16_t notInverted[3] = {1, 1, 1};  // lines 1, 2, 3
  uint16_t reg03 = 0;
  uint32_t cacheP[io::kLines] = {};
  uint32_t cacheQ[io::kLines] = {};
  uint32_t cacheR[io::kLines] = {};

 protected:
  ~CIoUsb() = default;

 private:
  HRESULT Write(uint16_t reg, uint32_t value);
  HRESULT WriteTicks(uint16_t high, uint32_t microseconds);
  HRESULT Read(uint16_t reg, uint16_t* value);
  // A delay read back from a pair of registers, high first.
  int32_t ReadDelay(uint16_t high);
  HRESULT ReadCode(uint32_t line, uint32_t code, int32_t* out);
  HRESULT WriteCode(uint32_t line, uint32_t code, int32_t value);

  CUsb* owner_;
};

}  // namespace vantrel
