#pragma once
// Shapes painted into the pixels of an image, for images saved without a
// measurement layer.

#include <QImage>
#include <QList>

#include "measure/shape.h"

// Paints every shape except calibration lines into the image at its image
// coordinates, without handles: each shape's selection is cleared. `env`
// gives the units and texts of the labels; its zoom and drawing offset are
// not used (sizes are in image pixels). An indexed, grey or other image a
// painter cannot colour is converted first. Nothing for an empty list or a
// null image.
void burnShapes(const QList<OxShape*>& shapes, QImage* image, ShapeEnv env);
