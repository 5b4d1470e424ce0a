#pragma once
// The per-user settings store, ~/.config/VESPRAN/Mirovex.conf: QSettings in
// the INI format of settings_format.h, which is the native one on Linux.
#include <QSettings>
#include <memory>

std::unique_ptr<QSettings> openSettingsStore();
