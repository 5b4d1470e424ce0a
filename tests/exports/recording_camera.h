// A camera object for export tests: every slot an export can reach writes
// down what it received and answers with a result the test chose. Slots it
// does not override answer as any camera lacking them does (ImplBase).
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "base/frame_info.h"
#include "base/hresult.h"
#include "camera/impl_base.h"
#include "camera/interfaces.h"
#include "nerilux.h"

namespace vantrel::test {

// One slot call as the camera saw it. Integers keep their sign, pointers
// (data and functions) are their addresses.
struct SlotCall {
  std::string slot;
  std::vector<int64_t> args;

  bool operator==(const SlotCall& other) const { return slot == other.slot && args == other.args; }
};

inline void PrintTo(const SlotCall& call, std::ostream* os) {
  *os << call.slot << "(";
  for (size_t i = 0; i < call.args.size(); ++i) *os << (i ? ", " : "") << call.args[i];
  *os << ")";
}

template <typename T>
int64_t Arg(T value) {
  if constexpr (std::is_pointer_v<T>) {
    return static_cast<int64_t>(reinterpret_cast<intptr_t>(value));
  } else {
    static_assert(std::is_integral_v<T>, "integers and pointers only");
    return static_cast<int64_t>(value);
  }
}

// Names the cases of a table by their `name`.
struct CaseName {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return info.param.name;
  }
};

// The calls of one camera, in order, and the answer each slot gives.
class CallLog {
 public:
  template <typename... A>
  HRESULT Take(const std::string& slot, A... args) {
    calls.push_back({slot, {Arg(args)...}});
    const auto found = results.find(slot);
    return found == results.end() ? S_OK : found->second;
  }

  std::vector<SlotCall> calls;
  std::map<std::string, HRESULT> results;  // S_OK for a slot not listed
};

// What the pull slots write into the record they are given: byte i is
// i + 1, so every copied byte shows where it came from.
inline FrameInfo PatternRecord() {
  FrameInfo info;
  auto* bytes = reinterpret_cast<uint8_t*>(&info);
  for (size_t i = 0; i < sizeof info; ++i) bytes[i] = static_cast<uint8_t>(i + 1);
  return info;
}

// The secondary interfaces, each an object of its own writing into the
// camera's log. Reference counting is logged too: the exports must not use it.
template <typename I>
class RecordingInterface : public I {
 public:
  explicit RecordingInterface(CallLog& log) : log_(log) {}
  HRESULT QueryInterface(const GUID&, void** out) override {
    *out = nullptr;
    return E_NOINTERFACE;
  }
  uint32_t AddRef() override { return static_cast<uint32_t>(log_.Take("AddRef")); }
  uint32_t Release() override { return static_cast<uint32_t>(log_.Take("Release")); }

 protected:
  CallLog& log_;
};

class RecordingVersion final : public RecordingInterface<IVersion> {
 public:
  using RecordingInterface::RecordingInterface;
  HRESULT get_FwVersion(char* out) override { return log_.Take("IVersion::get_FwVersion", out); }
  HRESULT get_HwVersion(char* out) override { return log_.Take("IVersion::get_HwVersion", out); }
  HRESULT get_ProductionDate(char* out) override { return log_.Take("IVersion::get_ProductionDate", out); }
  HRESULT get_FpgaVersion(char* out) override { return log_.Take("IVersion::get_FpgaVersion", out); }
  HRESULT get_Revision(uint16_t* out) override { return log_.Take("IVersion::get_Revision", out); }
};

class RecordingSt4 final : public RecordingInterface<IST4> {
 public:
  using RecordingInterface::RecordingInterface;
  HRESULT ST4PlusGuide(uint32_t direction, uint32_t duration) override {
    return log_.Take("IST4::ST4PlusGuide", direction, duration);
  }
  HRESULT ST4PlusGuideState() override { return log_.Take("IST4::ST4PlusGuideState"); }
};

class RecordingStill final : public RecordingInterface<IStillImage> {
 public:
  using RecordingInterface::RecordingInterface;
  HRESULT put_StillSize(uint32_t w, uint32_t h) override { return log_.Take("IStillImage::put_StillSize", w, h); }
  HRESULT get_StillSize(int32_t* w, int32_t* h) override { return log_.Take("IStillImage::get_StillSize", w, h); }
  HRESULT put_eStillSize(uint32_t i) override { return log_.Take("IStillImage::put_eStillSize", i); }
  HRESULT get_eStillSize(uint32_t* i) override { return log_.Take("IStillImage::get_eStillSize", i); }
  HRESULT get_StillResolutionNumber() override { return log_.Take("IStillImage::get_StillResolutionNumber"); }
  HRESULT get_StillResolution(uint32_t i, int32_t* w, int32_t* h) override {
    return log_.Take("IStillImage::get_StillResolution", i, w, h);
  }
};

class RecordingSerial final : public RecordingInterface<ISerialNumber> {
 public:
  using RecordingInterface::RecordingInterface;
  HRESULT get_SerialNumber(char* out) override { return log_.Take("ISerialNumber::get_SerialNumber", out); }
  HRESULT get_ModelName(char* out) override { return log_.Take("ISerialNumber::get_ModelName", out); }
};

class RecordingCamera final : public ImplBase {
 public:
  RecordingCamera() = default;
  RecordingCamera(const RecordingCamera&) = delete;
  RecordingCamera& operator=(const RecordingCamera&) = delete;
  ~RecordingCamera() = default;

  HNerilux handle() { return reinterpret_cast<HNerilux>(static_cast<ICam*>(this)); }

  // Makes QueryInterface hand out the interface with this identifier.
  void Offer(const GUID& iid) { offered_.push_back(iid); }

  // IUnknown: only the offered interfaces, no reference counts.
  HRESULT QueryInterface(const GUID& iid, void** out) override {
    *out = nullptr;
    if (!IsOffered(iid)) return E_NOINTERFACE;
    if (iid == IID_IVersion) *out = static_cast<IVersion*>(&version_);
    if (iid == IID_IST4) *out = static_cast<IST4*>(&st4_);
    if (iid == IID_IStillImage) *out = static_cast<IStillImage*>(&still_);
    if (iid == IID_ISerialNumber) *out = static_cast<ISerialNumber*>(&serial_);
    return *out ? S_OK : E_NOINTERFACE;
  }
  uint32_t AddRef() override { return static_cast<uint32_t>(log.Take("AddRef")); }
  uint32_t Release() override { return static_cast<uint32_t>(log.Take("Release")); }

  // Streaming.
  HRESULT Start(DataCallbackV1 dataV1, DataCallbackV2 dataV2, DataCallbackV4 dataV4, DataCallbackExt dataExt,
                BufferCallback buffer, void* dataCtx, EventCallback event, EventCallbackExt eventExt, void* eventCtx,
                void* hwnd, uint32_t message) override {
    return log.Take("Start", dataV1, dataV2, dataV4, dataExt, buffer, dataCtx, event, eventExt, eventCtx, hwnd,
                    message);
  }
  void Stop() override { log.Take("Stop"); }
  void Close() override { log.Take("Close"); }
  HRESULT Snap(uint32_t res, uint32_t count, uint32_t flag, uint64_t ctx) override {
    return log.Take("Snap", res, count, flag, ctx);
  }
  HRESULT Pause(uint8_t pause) override { return log.Take("Pause", pause); }
  HRESULT Trigger(uint16_t count) override { return log.Take("Trigger", count); }
  HRESULT Flush() override { return log.Take("Flush"); }

  // Pulls: the record pointer is kept aside (the export's own record has an
  // address no test can know), and whether it arrived zeroed.
  HRESULT PullImage(uint32_t wait, void* buffer, int32_t bits, int32_t rowPitch, FrameInfo* info) override {
    return Pull("PullImage", wait, buffer, bits, rowPitch, info);
  }
  HRESULT PullStillImage(uint32_t wait, void* buffer, int32_t bits, int32_t rowPitch, FrameInfo* info) override {
    return Pull("PullStillImage", wait, buffer, bits, rowPitch, info);
  }
  HRESULT TriggerSync(uint32_t wait, void* buffer, int32_t bits, int32_t rowPitch, FrameInfo* info) override {
    return Pull("TriggerSync", wait, buffer, bits, rowPitch, info);
  }

  // Settings written.
  HRESULT put_Size(uint32_t w, uint32_t h) override { return log.Take("put_Size", w, h); }
  HRESULT put_eSize(uint32_t res) override { return log.Take("put_eSize", res); }
  HRESULT put_AutoExpoEnable(int32_t mode) override { return log.Take("put_AutoExpoEnable", mode); }
  HRESULT put_AutoExpoTarget(int32_t target) override { return log.Take("put_AutoExpoTarget", target); }
  HRESULT put_ExpoAGain(uint16_t gain) override { return log.Take("put_ExpoAGain", gain); }
  HRESULT put_Speed(uint16_t level) override { return log.Take("put_Speed", level); }
  HRESULT put_Hue(int32_t hue) override { return log.Take("put_Hue", hue); }
  HRESULT put_TempTint(int32_t temp, int32_t tint) override { return log.Take("put_TempTint", temp, tint); }
  HRESULT put_LevelRangeV2(uint16_t mode, const RECT* roi, const uint16_t* low, const uint16_t* high) override {
    return log.Take("put_LevelRangeV2", mode, roi, low, high);
  }
  HRESULT put_MaxAutoExpoTimeAGain(uint32_t time, uint16_t gain) override {
    return log.Take("put_MaxAutoExpoTimeAGain", time, gain);
  }
  HRESULT put_MinAutoExpoTimeAGain(uint32_t time, uint16_t gain) override {
    return log.Take("put_MinAutoExpoTimeAGain", time, gain);
  }
  HRESULT put_AutoExpoRange(uint32_t maxTime, uint32_t minTime, uint16_t maxGain, uint16_t minGain) override {
    return log.Take("put_AutoExpoRange", maxTime, minTime, maxGain, minGain);
  }
  HRESULT put_Temperature(int16_t temperature) override { return log.Take("put_Temperature", temperature); }
  HRESULT put_XY(int32_t x, int32_t y, int32_t z) override { return log.Take("put_XY", x, y, z); }
  HRESULT put_Roi(uint32_t x, uint32_t y, uint32_t w, uint32_t h) override { return log.Take("put_Roi", x, y, w, h); }
  HRESULT put_RoiMode(int32_t mode, uint32_t a, uint32_t b) override { return log.Take("put_RoiMode", mode, a, b); }
  HRESULT put_SelfTrigger(const SelfTriggerRecord* record) override { return log.Take("put_SelfTrigger", record); }
  HRESULT put_Demosaic(DemosaicCallback fn, void* ctx) override { return log.Take("put_Demosaic", fn, ctx); }
  HRESULT put_Process(ProcessCallback fn, void* ctx) override { return log.Take("put_Process", fn, ctx); }
  HRESULT put_Option(uint32_t option, int32_t value) override { return log.Take("put_Option", option, value); }
  HRESULT put_LEDState(uint16_t led, uint16_t state, uint16_t period) override {
    return log.Take("put_LEDState", led, state, period);
  }
  HRESULT put_AFMode(uint32_t mode, int32_t fixed, uint32_t nearLimit, uint32_t farLimit) override {
    return log.Take("put_AFMode", mode, fixed, nearLimit, farLimit);
  }
  HRESULT AAF(int32_t action, int32_t value, void* data) override { return log.Take("AAF", action, value, data); }
  HRESULT set_Name(const char* key, const void* data, int32_t arg) override {
    return log.Take(std::string("set_Name ") + key, data, arg);
  }
  HRESULT rwc_Flash(uint32_t action, uint32_t address, uint32_t length, void* data) override {
    return log.Take("rwc_Flash", action, address, length, data);
  }
  HRESULT write_EEPROM(int32_t address, const uint8_t* buffer, uint32_t length) override {
    return log.Take("write_EEPROM", address, buffer, length);
  }
  HRESULT IoControl(uint32_t line, uint32_t code, int32_t value, int32_t* out) override {
    return log.Take("IoControl", line, code, value, out);
  }

  // One-push operations.
  HRESULT AwbOnce(TempTintCallback fn, void* ctx) override { return log.Take("AwbOnce", fn, ctx); }
  HRESULT AbbOnce(BlackBalanceCallback fn, void* ctx) override { return log.Take("AbbOnce", fn, ctx); }
  HRESULT FfcOnce() override { return log.Take("FfcOnce"); }
  HRESULT DfcOnce() override { return log.Take("DfcOnce"); }

  // Settings read.
  HRESULT get_Size(int32_t* w, int32_t* h) override { return log.Take("get_Size", w, h); }
  HRESULT get_MaxSpeed() override { return log.Take("get_MaxSpeed"); }
  HRESULT get_Resolution(uint32_t i, int32_t* w, int32_t* h) override { return log.Take("get_Resolution", i, w, h); }
  HRESULT get_ExpTimeRange(uint32_t* mn, uint32_t* mx, uint32_t* def) override {
    return log.Take("get_ExpTimeRange", mn, mx, def);
  }
  HRESULT get_AutoExpoRange(uint32_t* maxT, uint32_t* minT, uint16_t* maxG, uint16_t* minG) override {
    return log.Take("get_AutoExpoRange", maxT, minT, maxG, minG);
  }
  HRESULT get_LevelRangeV2(uint16_t* mode, RECT* roi, uint16_t* low, uint16_t* high) override {
    return log.Take("get_LevelRangeV2", mode, roi, low, high);
  }
  HRESULT get_PixelFormatSupport(int8_t index, int32_t* format) override {
    return log.Take("get_PixelFormatSupport", index, format);
  }
  HRESULT get_Option(uint32_t option, int32_t* value) override { return log.Take("get_Option", option, value); }
  HRESULT get_RawFormat(uint32_t* fourCC, uint32_t* bits) override { return log.Take("get_RawFormat", fourCC, bits); }
  HRESULT get_SelfTrigger(SelfTriggerRecord* record) override { return log.Take("get_SelfTrigger", record); }
  HRESULT query_Name(const char* key, void* out, int32_t arg) override {
    return log.Take(std::string("query_Name ") + key, out, arg);
  }
  HRESULT read_EEPROM(int32_t address, uint8_t* buffer, uint32_t length) override {
    return log.Take("read_EEPROM", address, buffer, length);
  }
  HRESULT DllVenReq(uint32_t mask, uint8_t request, uint8_t direction, uint16_t index, uint16_t value, void* data,
                    uint32_t length, uint32_t* transferred) override {
    return log.Take("DllVenReq", mask, request, direction, index, value, data, length, transferred);
  }
  const CamModel* query_Model() override {
    log.Take("query_Model");
    return model;
  }

  CallLog log;
  const CamModel* model = nullptr;  // what query_Model answers
  FrameInfo* lastRecord = nullptr;  // the record the last pull slot received
  bool recordArrivedZeroed = false;

 private:
  HRESULT Pull(const char* slot, uint32_t wait, void* buffer, int32_t bits, int32_t rowPitch, FrameInfo* info) {
    lastRecord = info;
    if (info) {
      const FrameInfo zero{};
      recordArrivedZeroed = std::memcmp(info, &zero, sizeof zero) == 0;
      *info = PatternRecord();
    }
    return log.Take(slot, wait, buffer, bits, rowPitch);
  }

  bool IsOffered(const GUID& iid) const {
    for (const GUID& g : offered_)
      if (g == iid) return true;
    return false;
  }

  std::vector<GUID> offered_;
  RecordingVersion version_{log};
  RecordingSt4 st4_{log};
  RecordingStill still_{log};
  RecordingSerial serial_{log};
};

// A row of a dispatch table: an export called with a handle, and the one
// slot call it must make (none for a row that must be refused).
struct Dispatch {
  const char* name;
  std::function<HRESULT(HNerilux)> call;
  SlotCall reaches;
};
inline void PrintTo(const Dispatch& row, std::ostream* os) { *os << row.name; }

// The export reaches its slot with these arguments and answers as the slot.
class Dispatched : public ::testing::TestWithParam<Dispatch> {};
// The export refuses its arguments before the camera sees them.
class Refused : public ::testing::TestWithParam<Dispatch> {};

}  // namespace vantrel::test
