// Building a register map from a GenICam description (see genicam_xml.h).
#include "gentl/genicam_xml.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

#include "base/trace.h"

namespace vantrel::gentl {

namespace {

using Tree = boost::property_tree::ptree;

// clang-format off
constexpr const char* kNodeTags[] = {"StringReg", "String",      "Integer", "IntReg", "Float",
                                     "FloatReg",  "Command", "Enumeration", "Boolean"};
// clang-format on

bool IsNodeTag(const std::string& tag) {
  for (const char* t : kNodeTags)
    if (tag == t) return true;
  return false;
}

// Whether an element of this tag may carry a feature of kind k.
bool TagFits(TLNodeKind k, const std::string& tag) {
  switch (k) {
    case TLNodeKind::String:
      return tag == "StringReg" || tag == "String";
    case TLNodeKind::Integer:
      return tag == "Integer" || tag == "IntReg";
    case TLNodeKind::Float:
      return tag == "Float" || tag == "FloatReg";
    case TLNodeKind::Command:
      return tag == "Command";
    case TLNodeKind::Enumeration:
      return tag == "Enumeration";
    case TLNodeKind::Boolean:
      return tag == "Boolean";
  }
  return false;
}

// The first child of that tag in document order.
const std::string* ChildText(const Tree& element, const char* tag) {
  for (const auto& [key, child] : element)
    if (key == tag) return &child.data();
  return nullptr;
}

const std::string* NameOf(const Tree& element) {
  for (const auto& [key, attrs] : element)
    if (key == "<xmlattr>") return ChildText(attrs, "Name");
  return nullptr;
}

// ---------------------------------------------------------------------------
// The shape of the text, measured before the XML reader (which recurses per
// level) sees it. The count errs on the high side: anything skipped here is
// skipped by the reader too.

size_t SkipPast(const std::string& s, size_t from, const char* end) {
  const size_t at = s.find(end, from);
  return at == std::string::npos ? s.size() : at + std::strlen(end);
}

void CheckShape(const std::string& s) {
  if (s.size() > kMaxDescriptionBytes) throw std::runtime_error("description too large");
  unsigned depth = 0;
  size_t items = 0;
  for (size_t i = s.find('<'); i < s.size(); i = s.find('<', i)) {
    if (s.compare(i, 4, "<!--") == 0) {
      i = SkipPast(s, i + 4, "-->");
      continue;
    }
    if (s.compare(i, 9, "<![CDATA[") == 0) {
      i = SkipPast(s, i + 9, "]]>");
      continue;
    }
    if (s.compare(i, 2, "<?") == 0) {
      i = SkipPast(s, i + 2, "?>");
      continue;
    }
    if (s.compare(i, 2, "<!") == 0) {
      i = SkipPast(s, i + 2, ">");
      continue;
    }
    if (s.compare(i, 2, "</") == 0) {
      if (depth) --depth;
      i = SkipPast(s, i + 2, ">");
      continue;
    }
    // An opening tag: find its end outside quoted attribute values.
    char quote = 0;
    size_t j = i + 1;
    for (; j < s.size(); ++j) {
      const char c = s[j];
      if (quote) {
        if (c == quote) quote = 0;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == '=') {
        ++items;
      } else if (c == '>') {
        break;
      }
    }
    ++items;
    if (j >= s.size() || s[j - 1] != '/') ++depth;
    if (depth > kMaxDescriptionDepth) throw std::runtime_error("description nested too deeply");
    if (items > kMaxDescriptionElements) throw std::runtime_error("description has too many elements");
    i = j;
  }
}

// ---------------------------------------------------------------------------
// Number texts.

float FloatOf(const std::string& text) { return static_cast<float>(std::strtod(text.c_str(), nullptr)); }

float FloatValueOf(const std::string& text) {
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  float v = 0;
  in >> v;
  if (!in.fail() && !in.eof()) in >> std::ws;  // trailing white space only
  if (in.fail() || !in.eof()) throw std::runtime_error("conversion of data to type \"float\" failed");
  return v;
}

// The first element in document order that a search by name finds: node
// elements are leaves (a node inside a node is not seen), every other element
// is searched. Built in one pass, so each look-up is a hash probe rather than
// a walk of the whole document.
struct NameIndex {
  std::unordered_map<std::string, const Tree*> node;
  std::unordered_map<std::string, const std::string*> value;  // first such node with a "Value"

  void Add(const Tree& element, unsigned depth) {
    if (depth > kMaxDescriptionDepth + 2) throw std::runtime_error("description nested too deeply");
    for (const auto& [tag, child] : element) {
      if (!IsNodeTag(tag)) {
        Add(child, depth + 1);
        continue;
      }
      const std::string* name = NameOf(child);
      if (!name) continue;
      node.emplace(*name, &child);
      if (const std::string* v = ChildText(child, "Value")) value.emplace(*name, v);
    }
  }
  const std::string* ValueOf(const std::string& name) const {
    auto it = value.find(name);
    return it == value.end() ? nullptr : it->second;
  }
};

bool HasLength(TLNodeKind k) { return k != TLNodeKind::Float; }
bool HasByteOrder(TLNodeKind k) { return k != TLNodeKind::Float && k != TLNodeKind::String; }

// Address, length, byte order and sign of an element, added to (address) or
// replacing (the others) what the node holds.
void ReadRegister(const Tree& e, TLNode& n, const NameIndex& index) {
  for (const auto& [tag, child] : e)
    if (tag == "Address") n.address += DescU64(child.data());
  if (const std::string* p = ChildText(e, "pAddress"))
    if (const std::string* v = index.ValueOf(*p)) n.address += DescU64(*v);
  if (!HasLength(n.kind)) return;
  if (const std::string* len = ChildText(e, "Length")) n.length = DescU32(*len);
  if (!HasByteOrder(n.kind)) return;
  if (const std::string* order = ChildText(e, "Endianess")) {
    if (*order == "BigEndian")
      n.littleEndian = 0;
    else if (*order == "LittleEndian")
      n.littleEndian = 1;
  }
  if (const std::string* sign = ChildText(e, "Sign")) n.isUnsigned = *sign != "Signed";
}

uint32_t U32Child(const Tree& e, const char* tag) {
  const std::string* t = ChildText(e, tag);
  return t ? DescU32(*t) : 0;
}

void ReadEntries(const Tree& e, TLNode& n, const NameIndex& index) {
  TLEnumData& d = n.enumeration;
  for (const auto& [tag, child] : e) {
    if (tag != "EnumEntry") continue;
    const std::string* name = NameOf(child);
    const std::string* value = ChildText(child, "Value");
    if (!name || !value) continue;
    d.names.push_back(*name);
    d.values.push_back(DescU32(*value));
  }
  if (d.values.empty()) return;
  const std::string* def = index.ValueOf(n.name + "Def");
  d.def = def ? DescU32(*def) : d.values.front();
  d.value = U32Child(e, "Value");
}

void ReadKindData(const Tree& e, TLNode& n, const NameIndex& index) {
  const std::string* def = index.ValueOf(n.name + "Def");
  switch (n.kind) {
    case TLNodeKind::Integer:
      n.integer = {U32Child(e, "Max"), U32Child(e, "Min"), def ? DescU32(*def) : 0, U32Child(e, "Inc"),
                   U32Child(e, "Value")};
      break;
    case TLNodeKind::Float: {
      const std::string* v = ChildText(e, "Value");
      const std::string* mx = ChildText(e, "Max");
      const std::string* mn = ChildText(e, "Min");
      n.real = {mx ? FloatOf(*mx) : 0, mn ? FloatOf(*mn) : 0, def ? FloatOf(*def) : 0, v ? FloatValueOf(*v) : 0};
      break;
    }
    case TLNodeKind::Command:
      n.commandValue = U32Child(e, "CommandValue");
      break;
    case TLNodeKind::Enumeration:
      ReadEntries(e, n, index);
      break;
    case TLNodeKind::Boolean:
      n.boolean.on = static_cast<uint8_t>(ChildText(e, "OnValue") ? U32Child(e, "OnValue") : 1);
      n.boolean.off = static_cast<uint8_t>(U32Child(e, "OffValue"));
      n.boolean.def = static_cast<uint8_t>(def ? DescU32(*def) : 0);
      break;
    case TLNodeKind::String:
      break;
  }
}

TLNode BuildNode(const Tree& e, const std::string& name, TLNodeKind k, const NameIndex& index) {
  TLNode n;
  n.name = name;
  n.kind = k;
  const bool integral = k != TLNodeKind::String && k != TLNodeKind::Float;
  n.isUnsigned = integral ? 1 : 0;
  n.littleEndian = integral ? 1 : 0;
  ReadRegister(e, n, index);
  ReadKindData(e, n, index);
  if (const std::string* target = ChildText(e, "pValue")) {
    auto it = index.node.find(*target);
    if (it != index.node.end()) ReadRegister(*it->second, n, index);
  }
  return n;
}

// Whether a built node may enter the map; traces why not.
bool checkNode(TLNode& n) {
  static constexpr const char* kTag = "checkNode";
  switch (n.kind) {
    case TLNodeKind::String:
      if (n.length == 0) {
        LOG_DEBUG("%s: %s, zero length", kTag, n.name.c_str());
        return false;
      }
      // Readers size their buffers from this length.
      if (n.length > kMaxStringRegister) {
        LOG_DEBUG("%s: %s, bad length", kTag, n.name.c_str());
        return false;
      }
      return true;
    case TLNodeKind::Float:
      return true;
    default:
      break;
  }
  if (n.length == 0) n.length = 4;
  if (n.length != 1 && n.length != 2 && n.length != 4 && n.length != 8) {
    LOG_DEBUG("%s: %s, bad length", kTag, n.name.c_str());
    return false;
  }
  if (n.kind == TLNodeKind::Enumeration && n.enumeration.values.empty()) {
    LOG_DEBUG("%s: %s, enum empty", kTag, n.name.c_str());
    return false;
  }
  return true;
}

struct Walk {
  const TLNameTable& table;
  const NameIndex& index;
  std::map<std::string, TLNode>& nodes;

  void Element(const Tree& element, unsigned depth) {
    if (depth > kMaxDescriptionDepth + 2) throw std::runtime_error("description nested too deeply");
    for (const auto& [tag, child] : element) {
      if (IsNodeTag(tag))
        Feature(tag, child);
      else
        Element(child, depth + 1);
    }
  }
  void Feature(const std::string& tag, const Tree& e) {
    const std::string* name = NameOf(e);
    if (!name) return;
    auto known = table.find(*name);
    if (known == table.end()) return;
    if (!TagFits(known->second, tag)) {
      LOG_DEBUG("%s: type mismatch, %s", "parse", name->c_str());
      return;
    }
    TLNode n = BuildNode(e, *name, known->second, index);
    if (checkNode(n)) nodes.emplace(n.name, std::move(n));
  }
};

}  // namespace

uint32_t DescU32(const std::string& text) {
  const char* p = text.c_str();
  while (std::isspace(static_cast<unsigned char>(*p))) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  if (!std::isdigit(static_cast<unsigned char>(*p))) return 0;
  errno = 0;
  const unsigned long long m = std::strtoull(p, nullptr, 0);
  if (errno == ERANGE || m > 0xFFFFFFFFull) return 0xFFFFFFFFu;
  const uint32_t v = static_cast<uint32_t>(m);
  return negative ? 0u - v : v;
}

uint64_t DescU64(const std::string& text) {
  const char* start = text.c_str();
  char* end = nullptr;
  errno = 0;
  const unsigned long long v = std::strtoull(start, &end, 0);
  if (end == start) throw std::invalid_argument("invalid stoull argument");
  if (errno == ERANGE) throw std::out_of_range("stoull argument out of range");
  return v;
}

TLXml::TLXml(const std::string& xml, const TLNameTable& table) : table_(table) {
  static constexpr const char* kTag = "TLXml";
  try {
    CheckShape(xml);
    Tree doc;
    std::istringstream in(xml);
    boost::property_tree::read_xml(in, doc, boost::property_tree::xml_parser::no_comments);
    LOG_DEBUG("%s: read xml ok", kTag);
    auto root = doc.get_child_optional("RegisterDescription");
    if (!root) return;
    NameIndex index;
    index.Add(*root, 0);
    Walk{table_, index, nodes_}.Element(*root, 0);
    LOG_DEBUG("%s: parse ok, %u", kTag, static_cast<unsigned>(nodes_.size()));
    status_ = S_OK;
  } catch (const std::exception& e) {
    LOG_DEBUG("%s: ex = %s", kTag, e.what());
  }
}

const TLNode* TLXml::find(const std::string& name) const {
  auto it = nodes_.find(name);
  return it == nodes_.end() ? nullptr : &it->second;
}

std::optional<std::string> TLXml::findLike(const std::string& name) const {
  if (has(name)) return name;
  for (const auto& [key, node] : nodes_)
    if (key.find(name) != std::string::npos) return key;
  return std::nullopt;
}

}  // namespace vantrel::gentl
