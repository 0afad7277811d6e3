// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QDate>
#include <QResource>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "board_view.h"
#include "flow/game.h"
#include "frm_zipglow.h"
#include "held_key_guard.h"
#include "platform/application_start.h"
#include "platform/first_frame.h"
#include "platform/memory_release.h"
#include "platform/player_language.h"
#include "platform/player_letter_forms.h"
#include "platform/qt_platform_services.h"
#include "platform/session_end.h"
#include "platform/single_instance.h"
#include "platform/window_system_wait.h"
#include "save/autosaver.h"
#include "save/leaderboard_keeper.h"
#include "save/save_store.h"
#include "save/settings_keeper.h"

int main(int argc, char* argv[]) {
    zipglow::keepAllocatorLean();
    const auto app = zipglow::startApplication(argc, argv, zipglow::FrmZipGlow::kClientSize);
    const zipglow::PlayerLanguage language(QLocale::system().uiLanguages());
    const zipglow::PlayerLetterForms letterForms(language.locale());

    zipglow::QtPlatformServices platform;
    auto store = zipglow::SaveStore::forProgram(platform.programFolder(), platform.userDataFolder());
    zipglow::SingleInstance instance(store.writePath());
    if (!instance.first()) {
        // The box that may tell that the running game does not answer, before the window guards its own.
        const zipglow::HeldKeyGuard heldKeys;
        return instance.handOverToFirst();
    }
    zipglow::Autosaver saves(store, zipglow::waitServingWindowSystemUntil);
    // The best games and the settings live beside the save, in files of their own under the same rules.
    auto scoresFile = zipglow::SaveStore::forProgram(platform.programFolder(), platform.userDataFolder(),
                                                     "leaderboard.dat");
    auto settingsFile =
        zipglow::SaveStore::forProgram(platform.programFolder(), platform.userDataFolder(), "settings.ini");
    zipglow::LeaderboardKeeper bestGames(scoresFile);
    zipglow::SettingsKeeper settings(settingsFile);
    zipglow::Game game(platform, saves);
    game.keepBestGames(bestGames, [] { return QDate::currentDate().toString(Qt::ISODate).toStdString(); });
    zipglow::FrmZipGlow window(game);
    window.keepBestGames(bestGames);
    window.onSoundSwitch([&platform](bool on) { platform.setSoundOn(on); });
    window.keepSettings(settings);
    platform.onSoundTroubleChange(
        [&window, &platform] { window.showSoundTrouble(QString::fromStdString(platform.soundTrouble())); });
    platform.setWindow(&window, [&window] { window.syncFromModel(); });
    instance.onShowRequest([&window] { window.bringToFront(); });
    // The sound machinery is loaded, and the audio device opened, only once the player is at the board; the
    // device is held open while the player stays there.
    window.onBoardActivity([&platform, &game] { platform.keepSoundReady(game.state().popSound); });
    // What is freed and the pictures' compressed pages, once what was decoded from them is drawn: the menu's
    // at the first frame and each time the menu comes back, the board's once it is first drawn.
    const auto givePicturesBack = [] {
        zipglow::giveBackMemory(QResource(QStringLiteral(":/pictures/menu.jpg")).data());
    };
    window.onBoardLeft([&platform, &window, givePicturesBack] {
        platform.letSoundRest();
        zipglow::afterFirstFrame(window, givePicturesBack);
    });
    const zipglow::SessionEnd sessionEnd(
        [&saves, &game] {
            game.saveForSessionEnd();
            saves.flush();
        },
        [&saves, &game, &instance] {
            game.saveForSessionEnd();
            // A stalled disk must not keep the session from ending.
            saves.finishWithin(std::chrono::seconds(2));
            instance.release();
        });

    // The first board is dealt before the window appears.
    game.startUp();
    window.syncFromModel();
    zipglow::afterFirstFrame(window, givePicturesBack);
    zipglow::afterFirstFrame(*window.Pgame(), givePicturesBack);
    window.show();
    // A copy whose window cannot be seen would hold the save, and every later start would hand over to it.
    if (const std::optional<std::string> why = zipglow::whyWindowIsNotShown(window)) {
        std::fprintf(stderr, "zipglow: %s; ending, so that the next start can show the game\n", why->c_str());
        return EXIT_FAILURE;
    }
    return QApplication::exec();
}
