#include <QApplication>

#include "frm_zipglow.h"
#include "game.h"
#include "platform/qt_platform_services.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zipglow"));

    zipglow::QtPlatformServices platform;
    zipglow::Game game(platform);
    zipglow::FrmZipGlow window(game);
    platform.setWindow(&window, [&window] { window.syncFromModel(); });

    // The first board is dealt before the window appears.
    game.startUp();
    window.syncFromModel();
    window.show();
    return QApplication::exec();
}
