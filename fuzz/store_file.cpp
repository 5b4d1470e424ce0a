// The store loader: any file text, read as ini or JSON, gives a tree or an
// empty tree, and every getter and writer copes with what it holds.
#include <boost/property_tree/ptree.hpp>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "base/hexblob.h"
#include "base/implcfg.h"
#include "base/implcfg_text.h"
#include "base/trace.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  vantrel::g_logFlags.store(vantrel::kTraceDebug);
  const char kind = (data[0] & 1) ? 'j' : 'i';
  boost::property_tree::ptree tree;
  vantrel::CfgStr(std::string(reinterpret_cast<const char*>(data + 1), size - 1), kind, tree);
  for (const auto& [name, child] : tree) {
    uint32_t u;
    int32_t s;
    vantrel::TextToNumber(child.data(), &u);
    vantrel::TextToNumber(child.data(), &s);
    vantrel::DecodeHexBlob(child.data());
  }
  try {
    boost::property_tree::ptree again;
    vantrel::CfgStr(kind == 'j' ? vantrel::JsonText(tree) : vantrel::IniText(tree), kind, again);
  } catch (const std::exception&) {
    // A tree without this form (levels, mixed data) is refused by the writer.
  }
  return 0;
}
