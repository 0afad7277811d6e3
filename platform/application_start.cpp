#include "application_start.h"

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace zipglow {
namespace {

using HeldMessages = std::vector<std::pair<QtMsgType, QString>>;

// Qt's message handler is a bare function with no room for context, so the messages held back while the
// application is built wait here; they are handed on and cleared before startApplication returns.
HeldMessages& heldBack() {
    static HeldMessages messages;
    return messages;
}

// With no display to reach, the platform plugin ends start-up in a fatal error that aborts and may dump
// core; a player who started the game from a terminal gets one plain line and exit status 1 instead.
void startUpMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        heldBack().emplace_back(type, message);
        return;
    }
    std::fputs(
        "zipglow: no display could be reached to open the game window (check DISPLAY or WAYLAND_DISPLAY)\n",
        stderr);
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

std::unique_ptr<QApplication> startApplication(int& argc, char** argv) {
    const QtMessageHandler qtHandler = qInstallMessageHandler(startUpMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(qtHandler);
    HeldMessages held = std::exchange(heldBack(), {});
    for (const auto& [type, message] : held) {
        qtHandler(type, QMessageLogContext(), message);
    }
    QApplication::setApplicationName(QStringLiteral("zipglow"));
    // Lets Wayland desktops match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.mossfen.ZipGlow"));
    return app;
}

}  // namespace zipglow
