#pragma once
// The per-user settings store: QSettings in the native format, which on Linux
// is ~/.config/VESPRAN/Mirovex.conf.
#include <QSettings>
#include <memory>

std::unique_ptr<QSettings> openSettingsStore();
