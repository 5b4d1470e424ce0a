#pragma once
// The shape records as the table and the export see them: whether an edit
// changed a record, and the CSV text of the measurements.

#include <QList>
#include <QString>

#include "measure/measure_vocabulary.h"

struct OxShapeInfo;

// Equal as far as an edit can tell: flags, names, pen, label, texts, points
// (fuzzily) and values (within 1e-6); the row is not compared.
bool sameShapeInfo(const OxShapeInfo& a, const OxShapeInfo& b);
// One CSV field: quoted when it holds a comma, a quote or a line break, and
// with a leading apostrophe when it begins with =, +, -, @, a tab or a
// carriage return, so that a spreadsheet reads it as text, never as a formula.
QString csvField(const QString& text);
// One line of the measurement export, without its line end.
QString shapeInfoCsvRow(const OxShapeInfo& info, LangLookup translate);
// The whole export: the header and one line per visible record, each line
// ended by "\n".
QString measureCsvText(const QList<OxShapeInfo>& records, LangLookup translate);
