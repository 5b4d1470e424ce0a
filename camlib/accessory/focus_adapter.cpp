#include "accessory/focus_adapter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "base/trace.h"
#include "host/clock.h"

namespace vantrel {
namespace {

enum : uint16_t {
  kTemperatureSource = 0,
  kPosition = 1,
  kRun = 2,
  kSteps = 3,
  kDirection = 4,
  kSetUpA = 5,
  kMoveFlag = 6,
  kMoveParameter = 7,
  kMaxPosition = 8,
  kDigitalSensor = 9,
  kThermistor = 16,
  kReverse = 16,
  kSetPosition = 0xFF00,
  kSetUpB = 0xFF01,
};
constexpr uint32_t kCacheMs = 2000;
constexpr uint32_t kThermistorLimit = 4075;  // readings from here on mean no thermistor
constexpr int32_t kNoTemperature = -2730;

// Resistance (kohm) of the adapter's thermistor from -30 to 80 degC in 1 degC
// steps, falling: measured points, with ln(R) linear in 1/T between them.
std::array<double, 111> MakeThermistorTable() {
  struct Point {
    double celsius, kohm;
  };
  constexpr Point kMeasured[] = {{-30, 175.2876}, {0, 32.7421}, {25, 10.0}, {50, 3.5893}, {80, 1.2471}};
  std::array<double, 111> table{};
  for (int i = 0; i < 111; ++i) {
    const double c = i - 30;
    size_t k = 0;
    while (k + 2 < std::size(kMeasured) && c > kMeasured[k + 1].celsius) ++k;
    const Point& a = kMeasured[k];
    const Point& b = kMeasured[k + 1];
    const auto inverse = [](double celsius) { return 1.0 / (celsius + 273.15); };
    const double f = (inverse(c) - inverse(a.celsius)) / (inverse(b.celsius) - inverse(a.celsius));
    table[static_cast<size_t>(i)] = std::exp(std::log(a.kohm) + f * (std::log(b.kohm) - std::log(a.kohm)));
  }
  return table;
}

const std::array<double, 111>& ThermistorTable() {
  static const std::array<double, 111> table = MakeThermistorTable();
  return table;
}

struct Range {
  int32_t minimum, maximum, fallback;
};

// The parameters hosts may ask the range of, by either of their actions.
bool RangeOf(uint32_t action, Range* r) {
  switch (action) {
    case 5:
    case 6:
    case 7:
    case 8:
    case 13:
    case 14:
      *r = {0, 0, 0};
      return true;
    case 9:
    case 10:
      *r = {0, 1000, 100};
      return true;
    case 11:
    case 12:
      *r = {0, 5000, 1000};
      return true;
    case 15:
    case 16:
      *r = {0, 255, 0};
      return true;
    case 27:
    case 28:
      *r = {0, 65000, 60000};
      return true;
    default:
      return false;
  }
}

}  // namespace

double FocusAdapter::ThermistorCelsius(uint32_t reading) {
  const auto& table = ThermistorTable();
  const double r = reading * 10.0 / (4095.0 - reading);
  if (r > table.front()) return -30;
  if (r < table.back()) return 80;
  for (size_t i = 0; i + 1 < table.size(); ++i)
    if (table[i] >= r && r >= table[i + 1])
      return (table[i] - r) / (table[i] - table[i + 1]) + static_cast<double>(i) - 30;
  return 80;
}

HRESULT FocusAdapter::Open(const uint8_t* config, size_t length, uint32_t version) {
  if (config && length >= sizeof record_ && version > 1) {
    std::memcpy(&record_, config, sizeof record_);
    record_.fixed = 0;
    record_.maxPosition = std::clamp(record_.maxPosition, 0, 65000);
    record_.param8 = std::clamp(record_.param8, 0, 5000);
    record_.param12 = std::clamp(record_.param12, 0, 1000);
    record_.param16 = std::clamp(record_.param16, 0, 255);
    record_.reserved = record_.reserved < 100 ? 100 : 1;
    loaded_ = true;
  }
  stored_ = record_;
  port_.WriteFpga(kSetUpA, 80);
  port_.WriteFpga(kDigitalSensor, 20);
  port_.WriteFpga(kSetUpB, 0);
  port_.WriteFpga(kReverse, record_.reverse);
  port_.WriteFpga(kMaxPosition, static_cast<uint16_t>(record_.maxPosition));
  const HRESULT hr = port_.WriteFpga(kSetPosition, static_cast<uint16_t>(record_.position));
  if (hr < 0) return hr;
  ReadPosition();
  return S_OK;
}

std::vector<uint8_t> FocusAdapter::ChangedRecord() const {
  if (std::memcmp(&record_, &stored_, sizeof record_) == 0) return {};
  const auto* p = reinterpret_cast<const uint8_t*>(&record_);
  return std::vector<uint8_t>(p, p + sizeof record_);
}

HRESULT FocusAdapter::ReadPosition() {
  uint32_t v = 0;
  const HRESULT hr = port_.ReadFpga(kPosition, &v);
  if (hr >= 0) record_.position = static_cast<int32_t>(v);
  return hr;
}

HRESULT FocusAdapter::MoveTo(int32_t target) {
  if (target < 0 || target > record_.maxPosition) {
    LOG_ERROR("%s: target position out of range", "SetNewPosition");
    return E_INVALIDARG;
  }
  ReadPosition();
  if (record_.position == target) return port_.WriteFpga(kRun, 0);
  // The position is the board's word, any 32-bit value: the distance is
  // taken in 64 bits (it always fits the step register's 32).
  const int64_t d = int64_t{target} - record_.position;
  const uint32_t down = (d < 0 ? 1u : 0u) ^ (record_.reverse ? 1u : 0u);
  port_.WriteFpga(kDirection, down);
  port_.WriteFpga(kSteps, static_cast<uint32_t>(d < 0 ? -d : d));
  port_.WriteFpga(kMoveParameter, 100);
  port_.WriteFpga(kMoveFlag, record_.moveFlag);
  return port_.WriteFpga(kRun, 1);
}

HRESULT FocusAdapter::Temperature(int32_t* out) {
  const uint32_t now = host::TickCountMs();
  if (!cached_ || now - cachedAt_ > kCacheMs) {
    uint32_t source = 0, reading = kThermistorLimit;
    port_.ReadFpga(kTemperatureSource, &source);
    if (source) {
      port_.ReadFpga(kThermistor, &reading);
      reading &= 0xFFF;
    }
    double t = 0;
    if (source && reading < kThermistorLimit) {
      t = ThermistorCelsius(reading);
    } else {
      uint32_t v = 0;
      port_.ReadFpga(kDigitalSensor, &v);
      t = (static_cast<int16_t>(static_cast<uint16_t>(v)) >> 5) * 0.125;
    }
    const auto d = static_cast<int32_t>(t * 10);
    if (d > kNoTemperature) {
      cached_ = true;
      cachedAt_ = now;
      cachedTemperature_ = d;
    }
  }
  *out = cachedTemperature_;
  return S_OK;
}

HRESULT FocusAdapter::Command(uint32_t action, uint32_t value, int32_t* out) {
  const auto ivalue = static_cast<int32_t>(value);
  // Setters of a held value: S_FALSE when nothing changes.
  const auto set = [&](auto& field, uint32_t limit, auto stored) -> HRESULT {
    if (value > limit) return E_INVALIDARG;
    if (static_cast<uint32_t>(field) == static_cast<uint32_t>(stored)) return S_FALSE;
    field = static_cast<std::remove_reference_t<decltype(field)>>(stored);
    return S_OK;
  };
  const auto get = [&](int32_t v) -> HRESULT {
    if (!out) return S_FALSE;
    *out = v;
    return S_OK;
  };
  switch (action) {
    case 1:
      return MoveTo(ivalue);
    case 2: {
      if (!out) return S_OK;
      const HRESULT hr = ReadPosition();
      if (hr < 0) return hr;
      *out = record_.position;
      return S_OK;
    }
    case 3: {
      if (ivalue < 0 || ivalue > record_.maxPosition) return E_INVALIDARG;
      const HRESULT hr = port_.WriteFpga(kSetPosition, value);
      if (hr < 0) return hr;
      ReadPosition();
      return S_OK;
    }
    case 5:
      record_.reverse = value != 0;
      return port_.WriteFpga(kReverse, record_.reverse);
    case 6:
      return get(record_.reverse);
    case 7:
      return set(record_.fixed, 0, value);
    case 8:
      return get(record_.fixed);
    case 9:
      return set(record_.param12, 1000, value);
    case 10:
      return get(record_.param12);
    case 11:
      return set(record_.param8, 5000, value);
    case 12:
      return get(record_.param8);
    case 13:
      return set(record_.moveFlag, UINT32_MAX, value != 0 ? 1u : 0u);
    case 14:
      return get(record_.moveFlag);
    case 15:
      return set(record_.param16, 255, value);
    case 16:
      return get(record_.param16);
    case 20:
      if (!out) return S_FALSE;
      return Temperature(out);
    case 22: {
      if (!out) return S_FALSE;
      uint32_t running = 0;
      const HRESULT hr = port_.ReadFpga(kRun, &running);
      if (hr < 0) return hr;
      *out = running ? 1 : 0;
      return S_OK;
    }
    case 23:
      port_.WriteFpga(kSteps, 0);
      return port_.WriteFpga(kRun, 0);
    case 27: {
      const HRESULT hr = set(record_.maxPosition, 65000, value);
      if (hr != S_OK) return hr;
      return port_.WriteFpga(kMaxPosition, static_cast<uint16_t>(value));
    }
    case 28:
      return get(record_.maxPosition);
    case 253:
    case 254:
    case 255: {
      Range r{};
      if (!RangeOf(value, &r)) return E_INVALIDARG;
      return get(action == 253 ? r.minimum : action == 254 ? r.maximum : r.fallback);
    }
    default:
      return E_INVALIDARG;
  }
}

}  // namespace vantrel
