// Construction, opening and loading of the per-camera store.
#include "base/implcfg.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <sstream>
#include <stdexcept>

#include <boost/property_tree/ini_parser.hpp>
#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include "base/dllcfg.h"
#include "base/trace.h"
#include "host/registry.h"
#include "host/wtext.h"

namespace vantrel {
namespace {

using boost::property_tree::ptree;

// A plain pointer, so nothing runs at exit: the name lives until replaced.
std::atomic<char*> g_appName{nullptr};

// A store holds flat keys; a file larger than this is not a store.
constexpr long kMaxStoreFile = 16L << 20;
// The JSON reader recurses once per nesting level; a store needs one level,
// and a hostile file must not exhaust the stack.
constexpr int kMaxJsonDepth = 64;

bool JsonDepthOk(const std::string& text) {
  int depth = 0;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        quoted = false;
    } else if (c == '"') {
      quoted = true;
    } else if (c == '{' || c == '[') {
      if (++depth > kMaxJsonDepth) return false;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return true;
}

void ParseInto(const std::string& text, char kind, ptree& tree) {
  std::istringstream in(text);
  if (kind != 'j') return boost::property_tree::ini_parser::read_ini(in, tree);
  if (!JsonDepthOk(text)) throw std::runtime_error("nesting too deep");
  boost::property_tree::json_parser::read_json(in, tree);
}

std::string DefaultRegistryPath(const char16_t* modelName) {
  const char* app = AppName();
  return std::string("Software\\Corvane\\") + (app ? app : "capi") + "\\" + host::ToUtf8(modelName);
}

}  // namespace

void SetAppName(const char* name) {
  char* copy = name && *name ? strdup(name) : nullptr;
  std::free(g_appName.exchange(copy));
}

const char* AppName() { return g_appName.load(); }

Implcfg::Implcfg(const char16_t* modelName, const char16_t* params)
    : tempTint(Cfg().TempTint),
      gigeBusy(Cfg().GigeBusy),
      processorMode(Cfg().IspEnable),
      cpuLatency(Cfg().CpuLatency),
      modelName_(modelName) {
  try {
    if (params && *params) parse(params);
    if (!LogOn(kFlagBareOpen)) OpenStore();
  } catch (const std::exception& e) {
    // Out of memory while opening: the camera still opens, without a store.
    LOG_ERROR("%s: ex = %s", "Implcfg", e.what());
    tree_.reset();
    regKey_.reset();
  }
}

Implcfg::~Implcfg() = default;

void Implcfg::OpenStore() {
  if (kind_ == 0) return;
  LOG_DEBUG("%s: %c, %s", "Implcfg", kind_, argument_.c_str());
  if (kind_ == 'e') {
    tree_ = std::make_unique<ptree>();
  } else if (kind_ == 'i' || kind_ == 'j') {
    if (argument_.empty()) return;
    tree_ = std::make_unique<ptree>();
    CfgFile(argument_.c_str(), kind_, *tree_);
  } else if (kind_ == 'r') {
    const std::string path = argument_.empty() ? DefaultRegistryPath(modelName_) : argument_;
    if (host::RegKey::Create(host::Hive::CurrentUser, path, &regKey_) == ERROR_SUCCESS)
      tree_ = std::make_unique<ptree>();
  }
}

void CfgStr(const std::string& text, char kind, ptree& tree) {
  if (LogOn(kTraceDebug)) {
    std::string flat = text;
    for (char& c : flat)
      if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    log_print("%s: %s", "CfgStr", flat.c_str());
  }
  if (text.empty()) return;
  try {
    ParseInto(text, kind, tree);
    LOG_DEBUG("%s: ok", "CfgStr");
  } catch (const std::exception& e) {
    LOG_ERROR("%s: ex = %s", "CfgStr", e.what());
    tree.clear();
  }
}

void CfgFile(const char* path, char kind, ptree& tree) {
  FILE* file = std::fopen(path, "rb");
  if (!file) return;
  long size = -1;
  if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
  if (size < 0 || size > kMaxStoreFile) {
    LOG_ERROR("%s: bad file length, %s", "CfgFile", path);
    std::fclose(file);
    return;
  }
  std::string text(static_cast<size_t>(size), '\0');
  std::rewind(file);
  const size_t read = std::fread(text.data(), 1, text.size(), file);
  std::fclose(file);
  if (read == text.size()) CfgStr(text, kind, tree);
}

}  // namespace vantrel
