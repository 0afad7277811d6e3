#include <QApplication>

#include "frm_zipglow.h"
#include "game.h"
#include "platform/qt_platform_services.h"
#include "save/save_store.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zipglow"));

    zipglow::QtPlatformServices platform;
    zipglow::SaveStore store(platform.programFolder(), platform.userDataFolder());
    zipglow::Game game(platform, store);
    zipglow::FrmZipGlow window(game);
    platform.setWindow(&window, [&window] { window.syncFromModel(); });

    // The first board is dealt before the window appears.
    game.startUp();
    window.syncFromModel();
    window.show();
    return QApplication::exec();
}
