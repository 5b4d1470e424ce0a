#pragma once
// What the image file formats can hold.

#include <QString>

// Suffixes (lower case) of the formats whose files can carry the
// measurement layer.
bool isLayerImageSuffix(const QString& suffix);
