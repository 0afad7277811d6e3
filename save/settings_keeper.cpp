// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save/settings_keeper.h"

namespace zipglow {

SettingsKeeper::SettingsKeeper(TextSlot& slot) : slot_(slot) {
    const TextReadResult read =
        slot_.readText([](const std::string& text) { return Settings::looksLikeSettings(text); });
    // For Missing and Unreadable results, settings_ keeps its defaults; the slot has already kept
    // an unreadable file aside.
    if (read.status == TextReadStatus::Read) {
        settings_ = Settings::parse(read.text);
    }
}

void SettingsKeeper::change(const std::function<void(Settings&)>& change) {
    Settings changed = settings_;
    change(changed);
    // Setting a value to what it already was writes nothing. A failed write is passed over, and
    // the choice stays in settings_.
    if (changed != settings_) {
        settings_ = changed;
        slot_.write(settings_.text());
    }
}

}  // namespace zipglow
