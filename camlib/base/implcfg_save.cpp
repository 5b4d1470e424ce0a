// Writing the per-camera store back: to a file (ini or JSON), to the
// registry key, or (implcfg_eeprom.cpp) to the camera's EEPROM.
#include <strings.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <locale>
#include <sstream>

#include <boost/property_tree/ini_parser.hpp>
#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include "base/hexblob.h"
#include "base/implcfg.h"
#include "base/implcfg_text.h"
#include "base/trace.h"
#include "host/registry.h"

namespace vantrel {
namespace {

using boost::property_tree::ptree;

// Writes the whole text or reports failure; the text is complete before the
// file is touched, so a writer error never leaves a truncated file.
bool WriteTextFile(const char* path, const std::string& text) {
  FILE* file = std::fopen(path, "wb");
  if (!file) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  return std::fclose(file) == 0 && written;
}

bool IsJsonName(const char* name) {
  const char* dot = std::strrchr(name, '.');
  return dot && strcasecmp(dot, ".json") == 0;
}

// Throws when the tree has no such form or the file can't be written.
void WriteStore(const char* path, const ptree& tree, bool json) {
  if (!WriteTextFile(path, json ? JsonText(tree) : IniText(tree)))
    throw std::runtime_error(std::string("cannot write ") + path);
}

HRESULT FromWin32(LONG error) { return static_cast<HRESULT>(0x80070000u | (static_cast<uint32_t>(error) & 0xFFFF)); }

template <typename T>
bool StreamNumber(const std::string& text, T* out) {
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  T value{};
  in >> value;
  if (!in.eof()) in >> std::ws;
  if (in.fail() || in.bad() || in.get() != std::char_traits<char>::eof()) return false;
  *out = value;
  return true;
}

}  // namespace

bool TextToNumber(const std::string& text, uint32_t* out) { return StreamNumber(text, out); }
bool TextToNumber(const std::string& text, int32_t* out) { return StreamNumber(text, out); }

std::string IniText(const ptree& tree) {
  std::ostringstream out;
  boost::property_tree::ini_parser::write_ini(out, tree);
  return out.str();
}

std::string JsonText(const ptree& tree) {
  std::ostringstream out;
  boost::property_tree::json_parser::write_json(out, tree, true);
  return out.str();
}

HRESULT Implcfg::dump(ImplcfgEeprom* cam) {
  LOG_DEBUG("%s: %c, %s", "dump", kind_ ? kind_ : ' ', argument_.c_str());
  if (!tree_) return E_INVALIDARG;
  if (kind_ == 'e') return dump_to_eeprom(cam, -1);
  if (regKey_) return DumpToRegistry();
  if (argument_.empty() || (kind_ != 'i' && kind_ != 'j')) return E_INVALIDARG;
  try {
    WriteStore(argument_.c_str(), *tree_, kind_ == 'j');
    return S_OK;
  } catch (const std::exception& e) {
    LOG_ERROR("%s: ex = %s", "dump", e.what());
    return E_INVALIDARG;
  }
}

HRESULT Implcfg::DumpToRegistry() {
  if (!tree_ || !regKey_) return E_INVALIDARG;
  LONG firstError = ERROR_SUCCESS;
  for (const auto& [name, child] : *tree_) {
    const std::string& value = child.data();
    if (name.empty() || value.empty()) continue;
    LONG error = ERROR_SUCCESS;
    if (value[0] == 'x') {
      const std::vector<uint8_t> bytes = DecodeHexBlob(value);
      error = regKey_->SetValue(name.c_str(), REG_BINARY, bytes.data(), static_cast<DWORD>(bytes.size()));
    } else if (DWORD dword = 0; TextToNumber(value, &dword)) {
      error = regKey_->SetValue(name.c_str(), REG_DWORD, &dword, sizeof dword);
    }
    // Every value is tried; the first failure is the result.
    if (error != ERROR_SUCCESS && firstError == ERROR_SUCCESS) firstError = error;
  }
  if (firstError == ERROR_SUCCESS) return S_OK;
  LOG_ERROR("%s: err = %d", "DumpToRegistry", static_cast<int>(firstError));
  return FromWin32(firstError);
}

HRESULT Implcfg::dump_to_file(const char* fileName) {
  if (!fileName) return E_POINTER;
  LOG_DEBUG("%s: %s", "dump_to_file", fileName);
  if (!tree_) return E_INVALIDARG;
  try {
    WriteStore(fileName, *tree_, IsJsonName(fileName));
    return S_OK;
  } catch (const std::exception& e) {
    LOG_ERROR("%s: ex = %s", "dump_to_file", e.what());
    return E_FAIL;
  }
}

}  // namespace vantrel
