// Wide (UTF-16) texts of the interface and UTF-8 texts of the host. Wide
// texts printed with "%ls" in trace formats go through ToUtf8 first.
#pragma once

#include <string>
#include <string_view>

namespace vantrel::host {

// Converts UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);
// Null-safe form for interface pointers: a null pointer gives an empty text.
std::string ToUtf8(const char16_t* text);
// Converts UTF-8 to UTF-16; a malformed sequence becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);

}  // namespace vantrel::host
