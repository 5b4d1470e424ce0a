// Asks one promised operation of a streaming camera through the library's
// exports, with a new value for each setter, and tells what it answered
// and whether the device received a write. The device side (how its
// writes are counted, how a frame is waited for) is the test's.
#pragma once

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

#include "nerilux.h"
#include "promised_ops/promised_ops.h"
#include "support/library_copy.h"

namespace vantrel::test::promised_ops {

struct Outcome {
  Op op;
  HRESULT hr;
  uint32_t writes;
  Verdict verdict;
};

inline std::string Hex(HRESULT hr) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(hr));
  return text;
}

// The device under a camera: its writes since the last clear, and a wait
// for its next frame.
struct DeviceSide {
  std::function<uint32_t()> writes;
  std::function<void()> clear;
  std::function<void()> settle;
};

class Asker {
 public:
  HRESULT PutOption(HNerilux h, uint32_t option, int32_t value) {
    return L<HRESULT(HNerilux, uint32_t, int32_t)>("Nerilux_put_Option")(h, option, value);
  }

  Asker(const LibraryCopy& lib, DeviceSide device) : lib_(lib), device_(std::move(device)) {}

  int32_t GetOption(HNerilux h, uint32_t option, HRESULT* hr = nullptr) {
    int32_t value = 0;
    const HRESULT r = L<HRESULT(HNerilux, uint32_t, int32_t*)>("Nerilux_get_Option")(h, option, &value);
    if (hr) *hr = r;
    return value;
  }

  // Asks one promised operation of the streaming camera `h`.
  Outcome Ask(HNerilux h, const Product& p, Op op) {
    device_.clear();
    noted_ = 0;
    askedOnly_ = false;
    const HRESULT hr = Call(h, p, op);
    uint32_t writes = device_.writes() + noted_;
    // A setting some boards write before the next frame (with the region
    // it changes) counts when that frame has come.
    if (!writes && promised_ops::IsSetter(op)) {
      device_.settle();
      device_.settle();
      writes = device_.writes();
    }
    Verdict verdict = Verdict::kAnswered;
    if (hr == NX_E_NOTIMPL)
      verdict = Verdict::kNotImpl;
    else if (hr < 0)
      verdict = Verdict::kRefused;
    else if (promised_ops::IsSetter(op) && !askedOnly_ && writes == 0 && SetterWrites(p, op))
      verdict = Verdict::kSilent;
    return {op, hr, writes, verdict};
  }

  // Whether the setter's change goes to the device: white balance reaches
  // the board only where it has an image processor of its own; elsewhere
  // the pipeline applies it.
  static bool SetterWrites(const Product& p, Op op) { return op != Op::kTempTint || (p.flag & NX_MODEL_FLAG_ISP); }

  // A new value for each setter, different from the current one (an
  // unchanged value answers S_FALSE without a write).
  HRESULT Call(HNerilux h, const Product& p, Op op) {
    char text[128] = {};
    switch (op) {
      case Op::kTemperature: {
        int16_t t = 0;
        return L<HRESULT(HNerilux, int16_t*)>("Nerilux_get_Temperature")(h, &t);
      }
      case Op::kFan: {
        const int32_t level = GetOption(h, NX_OPTION_FAN);
        const int32_t max = static_cast<int32_t>(std::max<uint32_t>(p.maxfanspeed, 1));
        return PutOption(h, NX_OPTION_FAN, level < max ? level + 1 : level - 1);
      }
      case Op::kTec:
        return PutOption(h, NX_OPTION_TEC, GetOption(h, NX_OPTION_TEC) ? 0 : 1);
      case Op::kTecTarget: {
        const int32_t target = GetOption(h, NX_OPTION_TECTARGET);
        return L<HRESULT(HNerilux, int16_t)>("Nerilux_put_Temperature")(h, target == -100 ? -150 : -100);
      }
      case Op::kTecVoltage: {
        HRESULT hr = 0;
        GetOption(h, NX_OPTION_TEC_VOLTAGE, &hr);
        return hr;
      }
      case Op::kTecVoltageMax: {
        HRESULT hr = 0;
        const uint32_t range = static_cast<uint32_t>(GetOption(h, NX_OPTION_TEC_VOLTAGE_MAX_RANGE, &hr));
        if (hr < 0) return hr;
        const int32_t low = static_cast<int32_t>(range & 0xFFFF), high = static_cast<int32_t>(range >> 16);
        const int32_t now = GetOption(h, NX_OPTION_TEC_VOLTAGE_MAX, &hr);
        // A range of one value leaves nothing to change: the limit is read.
        askedOnly_ = low == high;
        if (askedOnly_) return hr;
        return PutOption(h, NX_OPTION_TEC_VOLTAGE_MAX, now == high ? low : high);
      }
      case Op::kHeat: {
        const int32_t max = GetOption(h, NX_OPTION_HEAT_MAX), level = GetOption(h, NX_OPTION_HEAT);
        return PutOption(h, NX_OPTION_HEAT, level < max ? level + 1 : level - 1);
      }
      case Op::kLightSource: {
        const int32_t max = GetOption(h, NX_OPTION_LIGHTSOURCE_MAX), level = GetOption(h, NX_OPTION_LIGHTSOURCE);
        return PutOption(h, NX_OPTION_LIGHTSOURCE, level < max ? level + 1 : level - 1);
      }
      case Op::kBlackLevel:
        return PutOption(h, NX_OPTION_BLACKLEVEL, GetOption(h, NX_OPTION_BLACKLEVEL) == 10 ? 11 : 10);
      case Op::kCg:
        return PutOption(h, NX_OPTION_CG, GetOption(h, NX_OPTION_CG) ? 0 : 1);
      case Op::kLowNoise:
        return PutOption(h, NX_OPTION_LOW_NOISE, GetOption(h, NX_OPTION_LOW_NOISE) ? 0 : 1);
      case Op::kFullWell:
        return PutOption(h, NX_OPTION_HIGH_FULLWELL, GetOption(h, NX_OPTION_HIGH_FULLWELL) ? 0 : 1);
      case Op::kPreciseFrameRate: {
        HRESULT hr = 0;
        const int32_t max = GetOption(h, NX_OPTION_MAX_PRECISE_FRAMERATE, &hr);
        if (hr < 0) return hr;
        const int32_t now = GetOption(h, NX_OPTION_PRECISE_FRAMERATE);
        return PutOption(h, NX_OPTION_PRECISE_FRAMERATE, now == max ? max / 2 : max);
      }
      case Op::kFocus:
        return PutOption(h, NX_OPTION_FOCUSPOS, GetOption(h, NX_OPTION_FOCUSPOS) + 10);
      case Op::kTriggerSoftware:
      case Op::kTriggerExternal: {
        const HRESULT hr = PutOption(h, NX_OPTION_TRIGGER, op == Op::kTriggerSoftware ? 1 : 2);
        // The writes up to here are the trigger's; those of the way back to
        // video mode are not.
        noted_ = device_.writes();
        PutOption(h, NX_OPTION_TRIGGER, 0);
        device_.settle();
        device_.clear();
        return hr;
      }
      case Op::kBinSkip: {
        int32_t skip = 0;
        L<HRESULT(HNerilux, int32_t*)>("Nerilux_get_Mode")(h, &skip);
        const HRESULT hr = L<HRESULT(HNerilux, int32_t)>("Nerilux_put_Mode")(h, skip ? 0 : 1);
        device_.settle();
        return hr;
      }
      case Op::kSpeed: {
        uint16_t level = 0;
        L<HRESULT(HNerilux, uint16_t*)>("Nerilux_get_Speed")(h, &level);
        return L<HRESULT(HNerilux, uint16_t)>("Nerilux_put_Speed")(h, level ? level - 1 : 1);
      }
      case Op::kIoLines: {
        auto io = L<HRESULT(HNerilux, uint32_t, uint32_t, int32_t, int32_t*)>("Nerilux_IoControl");
        int32_t source = 0;
        io(h, 0, 13, 0, &source);  // the trigger source
        const HRESULT hr = io(h, 0, 14, source == 1 ? 2 : 1, nullptr);
        // A camera whose lines are pulse outputs only: the first output's frequency.
        return hr == NX_E_NOTIMPL ? io(h, 0, 26, 1000, nullptr) : hr;
      }
      case Op::kLensInfo: {
        alignas(8) uint8_t info[256] = {};
        return L<HRESULT(HNerilux, void*)>("Nerilux_get_LensInfo")(h, info);
      }
      case Op::kLensState: {
        HRESULT hr = 0;
        GetOption(h, NX_OPTION_LENS_VALUE, &hr);
        return hr;
      }
      case Op::kRealTime: {
        int32_t mode = 0;
        L<HRESULT(HNerilux, int32_t*)>("Nerilux_get_RealTime")(h, &mode);
        return L<HRESULT(HNerilux, int32_t)>("Nerilux_put_RealTime")(h, mode == 1 ? 0 : 1);
      }
      case Op::kLed:
        return L<HRESULT(HNerilux, uint16_t, uint16_t, uint16_t)>("Nerilux_put_LEDState")(h, 0, 1, 0);
      case Op::kTempTint: {
        int32_t temp = 0, tint = 0;
        L<HRESULT(HNerilux, int32_t*, int32_t*)>("Nerilux_get_TempTint")(h, &temp, &tint);
        return L<HRESULT(HNerilux, int32_t, int32_t)>("Nerilux_put_TempTint")(h, temp == 5000 ? 4000 : 5000, tint);
      }
      case Op::kFwVersion:
        return L<HRESULT(HNerilux, char*)>("Nerilux_get_FwVersion")(h, text);
      case Op::kHwVersion:
        return L<HRESULT(HNerilux, char*)>("Nerilux_get_HwVersion")(h, text);
      case Op::kFpgaVersion:
        return L<HRESULT(HNerilux, char*)>("Nerilux_get_FpgaVersion")(h, text);
      case Op::kRevision: {
        uint16_t revision = 0;
        return L<HRESULT(HNerilux, uint16_t*)>("Nerilux_get_Revision")(h, &revision);
      }
      case Op::kCount:
        break;
    }
    return NX_E_INVALIDARG;
  }

 private:
  template <typename Fn>
  Fn* L(const char* name) {
    return lib_.Bind<Fn>(name);
  }

  const LibraryCopy& lib_;
  DeviceSide device_;
  uint32_t noted_ = 0;      // writes an operation's call counted before it cleared the transcript
  bool askedOnly_ = false;  // the setter had no other value to take: it was only asked
};

}  // namespace vantrel::test::promised_ops
