#pragma once
// The settings file's format: Qt's INI text, byte for byte, read without
// letting the file build any stored type it names.
//
// Qt's own INI reader builds an "@Variant(...)" value of any type with
// QDataStream, which takes the counts in the file as they stand: a damaged
// or hand-edited value can make it reserve gigabytes for a list, or decode a
// picture, before the application sees a thing. This format keeps Qt's
// reader for the text (sections, keys, escapes, lists) but has it take every
// value as a string, and builds the stored types itself: the colours the
// application stores, byte arrays and Qt's rectangle, size and point forms.
// A value of any other stored type reads as missing, so its key's default
// is used.
#include <QSettings>
#include <QVariant>

QSettings::Format settingsFileFormat();

// One value of the file as Qt's INI reader unescapes it (a string that may
// begin with '@'), built as the format builds it.
QVariant storedSettingsValue(const QString& text);
