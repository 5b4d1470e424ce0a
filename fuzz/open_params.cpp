// The open-parameter text: any text gives switches within their ranges and
// a known store kind, never a crash. The store itself is not opened (bare
// open), so no path or registry key from the input is touched.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/implcfg.h"
#include "base/open_params.h"
#include "base/trace.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vantrel::g_logFlags.store(vantrel::kTraceDebug | vantrel::kFlagBareOpen);
  std::u16string text(size / 2, u'\0');
  for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
  vantrel::Implcfg cfg(u"Model", text.c_str());
  const char kind = cfg.kind();
  if (cfg.usbBlockSize < 10 || cfg.usbBlockSize > 1000 || cfg.active() ||
      (kind != 0 && kind != 'e' && kind != 'i' && kind != 'j' && kind != 'r'))
    __builtin_trap();
  for (char16_t c : vantrel::SanitizeParamText(text))
    if (c == u';' || c == u'=') __builtin_trap();
  return 0;
}
