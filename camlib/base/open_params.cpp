#include "base/open_params.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "base/implcfg.h"
#include "base/trace.h"
#include "host/wtext.h"

namespace vantrel {
namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
    parts.push_back(text.substr(start, at - start));
  parts.push_back(text.substr(start));
  return parts;
}

constexpr const char* kStoreNames[] = {"eeprom", "ini", "json", "registry"};

bool IsStoreName(const std::string& name) {
  for (const char* store : kStoreNames)
    if (name == store) return true;
  return false;
}

// The value read as a decimal floating-point number and truncated, as the
// trace shows it (0 when it has no unsigned 32-bit form).
uint32_t TruncatedForTrace(double value) {
  if (!(value > -2147483649.0 && value < 4294967296.0)) return 0;
  return static_cast<uint32_t>(static_cast<int64_t>(value));
}

template <typename Char>
std::basic_string<Char> Sanitize(std::basic_string_view<Char> text) {
  std::basic_string<Char> out(text);
  for (Char& c : out)
    if (c == Char(';') || c == Char('=')) c = Char('_');
  return out;
}

}  // namespace

std::string NarrowOpenParams(const char16_t* params) {
  std::string text = host::ToUtf8(params);
  if (text.size() < kOpenParamsMax) return text;
  text.resize(kOpenParamsMax - 1);
  const size_t last = text.rfind(';');
  text.resize(last == std::string::npos ? 0 : last);
  return text;
}

int32_t ParamAtoi(const std::string& text) {
  errno = 0;
  const long long value = std::strtoll(text.c_str(), nullptr, 10);
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(value);
}

bool ParamBool(const std::string& text) {
  if (text == "true") return true;
  if (text == "false") return false;
  return ParamAtoi(text) != 0;
}

std::u16string SanitizeParamText(std::u16string_view identifier) { return Sanitize(identifier); }
std::string SanitizeParamText(std::string_view identifier) { return Sanitize(identifier); }

void Implcfg::parse(const char16_t* params) {
  for (const std::string& token : Split(NarrowOpenParams(params), ';')) {
    const std::vector<std::string> parts = Split(token, '=');
    if (parts.size() > 2) continue;
    const std::string& name = parts[0];
    if (IsStoreName(name)) {
      // A later store token replaces the whole earlier choice, its
      // argument included, so "ini=a.ini;registry" never uses a.ini as a key.
      kind_ = name[0];
      argument_ = parts.size() == 2 ? parts[1] : std::string();
      LOG_DEBUG("%s: %c, %s", "parse", kind_, argument_.c_str());
      continue;
    }
    if (parts.size() == 2) ApplyParam(name, parts[1]);
  }
}

void Implcfg::ApplyParam(const std::string& name, const std::string& value) {
  if (name == "wb") {
    if (value == "temptint")
      tempTint = true;
    else if (value == "rgb")
      tempTint = false;
    LOG_DEBUG("%s: temptint = %s", "parse", tempTint ? "true" : "false");
  } else if (name == "ae") {
    autoExposure = ParamBool(value);
  } else if (name == "god") {
    god = true;
  } else if (name == "disableaf") {
    disableAf = true;
  } else if (name == "usbblocksize") {
    const double read = std::trunc(std::strtod(value.c_str(), nullptr));
    if (read >= 10 && read <= 1000) usbBlockSize = static_cast<uint32_t>(read);
    LOG_DEBUG("%s: usbblocksize = %u, %u", "parse", usbBlockSize, TruncatedForTrace(read));
  } else if (name == "cpulatency") {
    cpuLatency = ParamAtoi(value);
    LOG_DEBUG("%s: cpulatency = %d", "parse", cpuLatency);
  } else if (name == "gigebusy") {
    gigeBusy = ParamBool(value);
    LOG_DEBUG("%s: gigebusy = %s", "parse", gigeBusy ? "true" : "false");
  }
}

}  // namespace vantrel
