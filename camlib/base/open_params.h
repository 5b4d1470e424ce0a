// The open-parameter text of a camera: ";"-separated tokens, each a name or
// a "name=value" pair, read into the camera's store (Implcfg::parse).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vantrel {

// The parameter buffer's size: a text converts to at most this many bytes
// less one.
constexpr size_t kOpenParamsMax = 4096;

// The UTF-8 form of a wide parameter text. A text too long for the buffer
// loses its last, cut token, so no value arrives shortened (a file path cut
// short would name another file).
std::string NarrowOpenParams(const char16_t* params);

// C atoi without its undefined overflow: out-of-range values saturate.
int32_t ParamAtoi(const std::string& text);
// "true" is true, "false" is false, any other text is its leading number != 0.
bool ParamBool(const std::string& text);

// An identifier that comes from a device (a stored name, a serial number)
// with every ';' and '=' replaced by '_', so that it can be placed into an
// open text without being read as a separator.
std::u16string SanitizeParamText(std::u16string_view identifier);
std::string SanitizeParamText(std::string_view identifier);

}  // namespace vantrel
