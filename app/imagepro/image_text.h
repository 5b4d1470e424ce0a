#pragma once
// Text burnt into the pixels of an image, as saved files carry the overlay.

#include <QImage>
#include <QString>

// Converts an image a painter cannot draw colour into (indexed, mono, grey)
// to one it can, keeping 16-bit depth where the image has it.
void makePaintable(QImage* image);

// Draws text in bold dark green, 20 pixels high, into the lower-right
// corner of an image, ending 20 pixels inside its right and bottom edges;
// nothing for an empty text or a null image.
void burnText(const QString& text, QImage* image);
