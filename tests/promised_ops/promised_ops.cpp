/*
 * Turns the model catalogue into the list of products to test and works out which operations each
 * one's record promises. The catalogue is walked once and cached; the promises are derived afresh
 * from a product's flags and counts at each call. The smaller test list combines the two, keeping
 * one product for each pair of camera class and promise set. Once an operation has been asked, its
 * verdict is looked up in the table of accepted exceptions. The camera class name, cut out of the
 * factory's linker symbol, ties these together, so its spelling must match the names in that
 * table.
 */
#include "promised_ops/promised_ops.h"

#include <cxxabi.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>

#include "device/catalogue.h"
#include "models/registry.h"
#include "nerilux.h"
#include "usb/discovery.h"

namespace vantrel::test::promised_ops {
namespace {

struct OpInfo {
  const char* name;
  bool setter;
};
// Indexed by the value of Op, so the rows must stand in the enum's order. The setter flag decides
// whether an answer without a write counts as silent.
constexpr OpInfo kOps[] = {
    {"temperature", false},
    {"fan", true},
    {"tec", true},
    {"tec target", true},
    {"tec voltage", false},
    {"tec voltage max", true},
    {"heat", true},
    {"light source", true},
    {"black level", true},
    {"cg", true},
    {"low noise", true},
    {"full well", true},
    {"precise frame rate", true},
    {"focus", true},
    {"software trigger", true},
    {"external trigger", true},
    {"bin/skip", true},
    {"speed", true},
    {"io lines", true},
    {"lens info", false},
    {"lens state", false},
    {"real time", true},
    {"led", true},
    {"temp/tint", true},
    {"fw version", false},
    {"hw version", false},
    {"fpga version", false},
    {"revision", false},
};
// The array takes its size from its rows, so a forgotten row stops the build. Two swapped rows
// still pass this check.
static_assert(sizeof(kOps) / sizeof(kOps[0]) == static_cast<size_t>(Op::kCount), "a name for every operation");

// Keeps the low byte of each character, so only ASCII names come through unchanged. Null gives an
// empty string.
std::string Narrow(const char16_t* text) {
  std::string narrow;
  for (; text && *text; ++text) narrow += static_cast<char>(*text);
  return narrow;
}

// The camera a factory builds, from its symbol: the family camera of a
// DescribedModel<&NewXCamera, description>, else the factory itself (a
// model's class of its own).
std::string CameraOf(ModelFactory factory) {
  Dl_info info{};
  // dladdr can succeed and still leave dli_sname null, when no symbol matches the address.
  if (!dladdr(reinterpret_cast<void*>(factory), &info) || !info.dli_sname) return "(unnamed)";
  int status = 0;
  // The demangled text is allocated with malloc, so it is copied into symbol before the free. On
  // failure it is null: the mangled name is used instead, and free(nullptr) does nothing.
  char* demangled = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
  std::string symbol = demangled ? demangled : info.dli_sname;
  std::free(demangled);
  // For example, "R* vantrel::DescribedModel<&vantrel::NewXCamera, d>(A)" loses "(A)" here, then
  // "R* ", then everything around the first template argument, and last the namespace, which
  // leaves "NewXCamera".
  const size_t args = symbol.find('(');
  if (args != std::string::npos) symbol.erase(args);
  // Searching backwards from the first '<' keeps the spaces between template arguments out of it.
  // Without a '<' the search starts at the end of the string.
  const size_t space = symbol.rfind(' ', symbol.find('<'));  // past the return type
  if (space != std::string::npos) symbol.erase(0, space + 1);
  const std::string kDescribed = "vantrel::DescribedModel<&";
  if (symbol.compare(0, kDescribed.size(), kDescribed) == 0) {
    // If the cut at '(' has already taken the comma away, find gives npos and substr takes the
    // rest of the string.
    symbol = symbol.substr(kDescribed.size(), symbol.find(',', kDescribed.size()) - kDescribed.size());
  }
  for (size_t at; (at = symbol.find("vantrel::")) != std::string::npos;) symbol.erase(at, 9);
  return symbol;
}

// True if at least one of the bits is set, not only when all are.
bool Has(const Product& p, uint64_t bits) { return (p.flag & bits) != 0; }

}  // namespace

// Neither lookup checks its index, so Op::kCount must not be passed.
const char* Name(Op op) { return kOps[static_cast<size_t>(op)].name; }
bool IsSetter(Op op) { return kOps[static_cast<size_t>(op)].setter; }

const char* Name(Verdict verdict) {
  switch (verdict) {
    case Verdict::kAnswered:
      return "answered";
    case Verdict::kNotImpl:
      return "E_NOTIMPL";
    case Verdict::kSilent:
      return "silent";
    case Verdict::kRefused:
      return "refused";
  }
  return "?";
}

void PrintTo(const Product& p, std::ostream* out) {
  char id[8];
  std::snprintf(id, sizeof id, "%04X", p.id);
  *out << p.model << " (0x" << id << ", " << p.camera << ")";
}

const std::vector<Product>& AllProducts() {
  // Built at the first call and kept until the program ends, so references to its products stay
  // valid.
  static const std::vector<Product> all = [] {
    std::vector<Product> products;
    std::set<uint16_t> seen;
    size_t count = 0;
    const ModelGroup* groups = CatalogueGroups(&count);
    for (size_t g = 0; g < count; ++g) {
      // rfind from position 0 can match only at the start, which makes this a prefix test.
      if (std::string(groups[g].name).rfind("group ", 0) != 0) continue;  // the accessories are no cameras
      for (const ModelSlot& row : groups[g].rows) {
        // Skipped before its identifiers are noted, so a later row with a real factory can still
        // claim them.
        if (!row.factory || row.factory == NoCameraObjectYet) continue;
        for (uint16_t id : row.pid) {
          // Zero entries in pid are passed over. insert reports false for an identifier already
          // taken, so the first row in catalogue order wins, across groups too.
          if (!id || !seen.insert(id).second) continue;
          products.push_back({id, Narrow(row.model.name), CameraOf(row.factory), row.model.flag, row.model.maxspeed,
                              row.model.maxfanspeed, row.model.ioctrol});
        }
      }
    }
    return products;
  }();
  return all;
}

std::vector<Product> ClassProducts() {
  std::vector<Product> picked;
  // The promises are part of the key: two models of one class are both picked if, say, only one
  // has a fan. Comparing the vectors works because Promised lists operations in a fixed order.
  std::set<std::pair<std::string, std::vector<Op>>> seen;
  for (const Product& p : AllProducts()) {
    if (seen.insert({p.camera, Promised(p)}).second) picked.push_back(p);
  }
  return picked;
}

// A record with no flags and zero counts still promises six operations: the LED, temp/tint and the
// four versions. With only the mono flag set, five remain.
std::vector<Op> Promised(const Product& p) {
  std::vector<Op> ops;
  const auto add = [&](bool promised, Op op) {
    if (promised) ops.push_back(op);
  };
  add(Has(p, NX_MODEL_FLAG_GETTEMPERATURE), Op::kTemperature);
  add(Has(p, NX_MODEL_FLAG_FAN), Op::kFan);
  // One flag stands for the whole cooler, so it promises four operations.
  add(Has(p, NX_MODEL_FLAG_TEC_ONOFF), Op::kTec);
  add(Has(p, NX_MODEL_FLAG_TEC_ONOFF), Op::kTecTarget);
  add(Has(p, NX_MODEL_FLAG_TEC_ONOFF), Op::kTecVoltage);
  add(Has(p, NX_MODEL_FLAG_TEC_ONOFF), Op::kTecVoltageMax);
  add(Has(p, NX_MODEL_FLAG_HEAT), Op::kHeat);
  add(Has(p, NX_MODEL_FLAG_LIGHTSOURCE), Op::kLightSource);
  add(Has(p, NX_MODEL_FLAG_BLACKLEVEL), Op::kBlackLevel);
  add(Has(p, NX_MODEL_FLAG_CG), Op::kCg);
  add(Has(p, NX_MODEL_FLAG_LOW_NOISE), Op::kLowNoise);
  add(Has(p, NX_MODEL_FLAG_HIGH_FULLWELL), Op::kFullWell);
  add(Has(p, NX_MODEL_FLAG_PRECISE_FRAMERATE), Op::kPreciseFrameRate);
  add(Has(p, NX_MODEL_FLAG_FOCUSMOTOR), Op::kFocus);
  add(Has(p, NX_MODEL_FLAG_TRIGGER_SOFTWARE), Op::kTriggerSoftware);
  add(Has(p, NX_MODEL_FLAG_TRIGGER_EXTERNAL), Op::kTriggerExternal);
  add(Has(p, NX_MODEL_FLAG_BINSKIP), Op::kBinSkip);
  add(p.maxspeed > 0, Op::kSpeed);
  add(p.ioctrol > 0, Op::kIoLines);
  add(Has(p, NX_MODEL_FLAG_AUTOFOCUS), Op::kLensInfo);
  add(Has(p, NX_MODEL_FLAG_AUTOFOCUS), Op::kLensState);
  add(Has(p, NX_MODEL_FLAG_DDR), Op::kRealTime);
  add(true, Op::kLed);  // every USB camera has the LED request
  add(!Has(p, NX_MODEL_FLAG_MONO), Op::kTempTint);
  // The versions every camera reports. (The serial number and production
  // date are factory data a camera may lack: E_NOTIMPL when there is none.)
  for (Op op : {Op::kFwVersion, Op::kHwVersion, Op::kFpgaVersion, Op::kRevision}) ops.push_back(op);
  return ops;
}

const Unsupported* UnsupportedRow(const Product& p, Op op, Verdict verdict) {
  for (const Unsupported& row : UnsupportedRows()) {
    // The verdict must match too: a row that accepts silence does not excuse E_NOTIMPL for the
    // same operation.
    if (row.op != op || row.verdict != verdict) continue;
    // Either the class name or the product identifier is enough. The first matching row is
    // returned as a pointer into the table, which the caller does not own.
    if (std::find(row.cameras.begin(), row.cameras.end(), p.camera) != row.cameras.end() ||
        std::find(row.products.begin(), row.products.end(), p.id) != row.products.end())
      return &row;
  }
  return nullptr;
}

}  // namespace vantrel::test::promised_ops
