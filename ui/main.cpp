#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "frm_zipglow.h"
#include "game.h"
#include "platform/player_language.h"
#include "platform/qt_platform_services.h"
#include "save/save_store.h"

namespace {

// What Qt says while it looks for a window system is held back until one has been found.
std::vector<std::pair<QtMsgType, QString>> heldBack;

// With no display to reach, the platform plugin ends start-up in a fatal error that aborts and may dump
// core; a player who started the game from a terminal gets one plain line and exit status 1 instead.
void startUpMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        heldBack.emplace_back(type, message);
        return;
    }
    std::fputs(
        "zipglow: no display could be reached to open the game window (check DISPLAY or WAYLAND_DISPLAY)\n",
        stderr);
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

// A copy installed for the whole system keeps its save in the player's own folder, even when it is run
// by someone who could write into the system's program folder; any other copy keeps it beside itself.
std::string saveFolder(const zipglow::QtPlatformServices& platform) {
    const std::string programFolder = platform.programFolder();
    return programFolder == ZIPGLOW_INSTALLED_BINDIR ? platform.userDataFolder() : programFolder;
}

}  // namespace

int main(int argc, char* argv[]) {
    const QtMessageHandler qtHandler = qInstallMessageHandler(startUpMessage);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtHandler);
    for (const auto& [type, message] : heldBack) {
        qtHandler(type, QMessageLogContext(), message);
    }
    heldBack.clear();
    QApplication::setApplicationName(QStringLiteral("zipglow"));
    // Lets Wayland desktops match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.mossfen.ZipGlow"));
    const zipglow::PlayerLanguage language(QLocale::system().uiLanguages());

    zipglow::QtPlatformServices platform;
    zipglow::SaveStore store(saveFolder(platform), platform.userDataFolder());
    zipglow::Game game(platform, store);
    zipglow::FrmZipGlow window(game);
    platform.setWindow(&window, [&window] { window.syncFromModel(); });

    // The first board is dealt before the window appears.
    game.startUp();
    window.syncFromModel();
    window.show();
    // Once the menu is up, the sound is made ready on its own thread before anything can pop.
    constexpr int kSoundWarmUpDelayMs = 250;
    QTimer::singleShot(kSoundWarmUpDelayMs, [&] { platform.prepareSound(game.state().popSound); });
    return QApplication::exec();
}
