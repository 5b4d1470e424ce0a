/*
 * Sets the tone table fields and an existing pipeline's pointer under one settings lock; null
 * leaves the pipeline unchanged.
 */
#include "models/common/default_lut.h"

#include "device/pl_pipeline.h"

namespace vantrel {

void InstallDefaultLut(PlBase& pl, const uint8_t* table) {
  const SettingsLock settings(pl);
  pl.linearTable8 = table;
  pl.linearTable16 = nullptr;
  if (pl.pipeline8 && table) {
    pl.pipeline8->rawTable8 = table;
    ++pl.pipeline8->rawVersion;
  }
}

}  // namespace vantrel
