// In-process tests see the catalogue as the library's start-up leaves it: the
// model groups' rows are handed in before the first test runs.
#include <gtest/gtest.h>

#include "api/library.h"

namespace {

class CatalogueStart : public ::testing::Environment {
 public:
  void SetUp() override { vantrel::StartCatalogue(); }
};

[[maybe_unused]] ::testing::Environment* const kCatalogueStart =
    ::testing::AddGlobalTestEnvironment(new CatalogueStart);

}  // namespace
