// The text forms of the per-camera store's tree. Both throw the writer's
// exception when the tree has no such form (levels, mixed data).
#pragma once

#include <cstdint>
#include <string>

#include <boost/property_tree/ptree_fwd.hpp>

namespace vantrel {

std::string IniText(const boost::property_tree::ptree& tree);
std::string JsonText(const boost::property_tree::ptree& tree);

// A stored value read as a number the way the tree converts it (a decimal
// stream read with blanks around); false when the text is not one number.
bool TextToNumber(const std::string& text, uint32_t* out);
bool TextToNumber(const std::string& text, int32_t* out);

}  // namespace vantrel
