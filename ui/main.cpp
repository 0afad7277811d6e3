#include <QApplication>

#include "frm_zipglow.h"
#include "game.h"
#include "platform/application_start.h"
#include "platform/player_language.h"
#include "platform/qt_platform_services.h"
#include "save/save_store.h"

int main(int argc, char* argv[]) {
    const auto app = zipglow::startApplication(argc, argv);
    const zipglow::PlayerLanguage language(QLocale::system().uiLanguages());

    zipglow::QtPlatformServices platform;
    auto store = zipglow::SaveStore::forProgram(platform.programFolder(), platform.userDataFolder());
    zipglow::Game game(platform, store);
    zipglow::FrmZipGlow window(game);
    platform.setWindow(&window, [&window] { window.syncFromModel(); });

    // The first board is dealt before the window appears.
    game.startUp();
    window.syncFromModel();
    window.show();
    platform.prepareSoundOnceShown(game.state().popSound);
    return QApplication::exec();
}
