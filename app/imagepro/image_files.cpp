#include "imagepro/image_files.h"

#include <QStringList>

bool isLayerImageSuffix(const QString& suffix) {
  static const QStringList kLayerSuffixes = {"jpg", "jpeg", "png", "tiff", "tif"};
  return kLayerSuffixes.contains(suffix);
}
