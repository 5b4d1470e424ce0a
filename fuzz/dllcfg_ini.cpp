// The library configuration file: any text must give a clear outcome
// (a rejected file or applied, clamped values), never a crash.
#include <boost/property_tree/ini_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <cstddef>
#include <cstdint>
#include <sstream>

#include "base/dllcfg.h"
#include "base/trace.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vantrel::MutableCfg() = vantrel::DllCfg{};
  vantrel::g_logFlags.store(vantrel::kTraceDebug);  // format every setting trace too
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  boost::property_tree::ptree tree;
  try {
    boost::property_tree::ini_parser::read_ini(in, tree);
  } catch (const boost::property_tree::ini_parser_error&) {
    return 0;
  }
  vantrel::DllCfgReadAccessCodes(&tree, nullptr);
  vantrel::DllCfgApplyIni(tree);
  const vantrel::DllCfg& c = vantrel::Cfg();
  if (c.FrontEnd < 2 || c.FrontEnd > 1024 || c.BackEnd < 2 || c.BackEnd > 1024 || c.CpuPolicy > 2 || c.IspEnable < -1 ||
      c.IspEnable > 1 || c.GvcpTimeout > 75 || c.GvspWaitPercent > 100)
    __builtin_trap();  // a value escaped its range
  return 0;
}
