#include "models_stream/catalogue_cases.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <set>

#include "device/catalogue.h"
#include "models/registry.h"
#include "usb/discovery.h"

namespace vantrel::test::catalogue_cases {
namespace {

// The rows that do not stream as every other row does, and why.
struct Exception {
  const char* why;
  uint32_t windowRows;       // 0 with wholeResolution 0: not streamed here
  uint32_t wholeResolution;  // streamed whole beside the window
  std::vector<uint16_t> products;
};

// clang-format off
const Exception kExceptions[] = {
    {"the 557-megapixel sensor (ATR3CMOS557060KMA, both rows): a window of 128 rows of its full width; its "
     "whole frame has a test of its own", 128, 0, {0x15B6, 0x15B7}},
    {"sensors of 10 megapixels and more, too large to stream whole here: a window of 32 rows of their full "
     "width on the first row of each (ATR3CMOS101830KMA, ATR3CMOS101830KPA, ATR3CMOS150830KMA, ATR3CMOS60520KMA, "
     "U3CMOS09850KMA, U3CMOS18100KPA, UCMOS16160KPA) or on both (ATR3CMOS45960KMA, U3CMOS42930KMA); their other "
     "rows take their smallest size", 32, 0,
     {0x1507, 0x1594, 0x1515, 0x12D1, 0x12D2, 0x138C, 0x122D, 0x122E, 0x1148, 0x1142, 0x1189}},
    {"the ITCMOS20210 rows (KMA, KMB, KPA, KPB and their twins): a window of 32 rows of the 20-megapixel "
     "frame, and resolution 2 whole: the 4 x 4 window the board halves into the frame the library programs", 32, 2,
     {0x1351, 0x1352, 0x1491, 0x1492, 0x1353, 0x1354, 0x1493, 0x1494}},
    {"the USB 2.0 rows of ATR3CMOS08980KMA/KMB/KPA/KPB, "
     "ATR3CMOS20880KPA and ATR3CMOS25940KMC/KMD/KPA/KPC: a window of 240 rows of their full width, the region these "
     "rows have always streamed; their USB 3.0 rows stream the frame", 240, 0,
     {0x1417, 0x1415, 0x1472, 0x1413, 0x1411, 0x141F, 0x141D, 0x13DF, 0x13DD}},
    {"EXCCD00430KPE has only complementary-colour formats, no RAW8: its frames are tested with its model", 0, 0,
     {0x8046}},
};
// clang-format on

const Exception* ExceptionOf(uint16_t product) {
  for (const Exception& e : kExceptions) {
    if (std::find(e.products.begin(), e.products.end(), product) != e.products.end()) return &e;
  }
  return nullptr;
}

// A name gtest takes: letters and digits, every other run one '_'
// ("X(USB2.0)" and "X USB2" both "X_USB2").
std::string CaseName(const std::string& text) {
  std::string name;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, ".0") == 0 && i >= 4 && text.compare(i - 4, 3, "USB") == 0) {
      ++i;  // "USB2.0" is "USB2"
      continue;
    }
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (std::isalnum(c)) {
      name += static_cast<char>(std::toupper(c));
    } else if (!name.empty() && name.back() != '_') {
      name += '_';
    }
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name;
}

std::string Narrow(const char16_t* text) {
  std::string narrow;
  for (; text && *text; ++text) narrow += static_cast<char>(*text);
  return narrow;
}

std::string Hex(uint16_t product) {
  char text[8];
  std::snprintf(text, sizeof text, "%04X", product);
  return text;
}

bool HasCameraObject(const ModelSlot& row) { return row.factory && row.factory != NoCameraObjectYet; }

}  // namespace

// Each row is named by its display name. Rows of one group under one
// display name take their internal names instead, with what the display
// name adds after the model (ATR3CMOS01760KMA_R2_USB2); a name still taken,
// and a row's second and third product identifiers, add the identifier
// (ATR3CMOS16780KMA_159A).
std::vector<ModelCase> CasesOfGroup(const char* group) {
  size_t count = 0;
  const ModelGroup* groups = CatalogueGroups(&count);
  const ModelGroup* found =
      std::find_if(groups, groups + count, [&](const ModelGroup& g) { return std::string(g.name) == group; });
  if (found == groups + count) return {};
  std::map<std::string, std::set<std::string>> internalNamesOf;  // display name -> internal names
  for (const ModelSlot& row : found->rows) {
    if (HasCameraObject(row)) internalNamesOf[CaseName(Narrow(row.model.name))].insert(row.internalName);
  }
  std::vector<ModelCase> cases;
  std::set<std::string> taken;
  for (const ModelSlot& row : found->rows) {
    if (!HasCameraObject(row)) continue;
    std::string name = CaseName(Narrow(row.model.name));
    if (internalNamesOf[name].size() > 1) {
      const size_t model = name.find('_');
      name = CaseName(row.internalName) + (model == std::string::npos ? "" : name.substr(model));
    }
    if (!taken.insert(name).second) name += "_" + Hex(row.pid[0]);
    taken.insert(name);
    for (int k = 0; k < 3; ++k) {
      const uint16_t product = row.pid[k];
      if (!product) continue;
      const Exception* e = ExceptionOf(product);
      if (e && !e->windowRows) continue;
      cases.push_back(
          {k == 0 ? name : name + "_" + Hex(product), product, e ? e->windowRows : 0, e ? e->wholeResolution : 0});
    }
  }
  return cases;
}

const std::vector<ModelCase>& AllCases() {
  static const std::vector<ModelCase> all = [] {
    std::vector<ModelCase> cases;
    size_t count = 0;
    const ModelGroup* groups = CatalogueGroups(&count);
    for (size_t i = 0; i < count; ++i) {
      if (std::string(groups[i].name).rfind("group ", 0) != 0) continue;  // the accessories are no cameras
      const std::vector<ModelCase> group = CasesOfGroup(groups[i].name);
      cases.insert(cases.end(), group.begin(), group.end());
    }
    return cases;
  }();
  return all;
}

std::vector<uint16_t> ExceptionsWithoutARow() {
  std::vector<uint16_t> missing;
  for (const Exception& e : kExceptions) {
    for (uint16_t product : e.products) {
      bool listed = false;
      size_t count = 0;
      const ModelGroup* groups = CatalogueGroups(&count);
      for (size_t i = 0; i < count && !listed; ++i) {
        for (const ModelSlot& row : groups[i].rows) listed = listed || (HasCameraObject(row) && row.HasPid(product));
      }
      if (!listed) missing.push_back(product);
    }
  }
  return missing;
}

}  // namespace vantrel::test::catalogue_cases
