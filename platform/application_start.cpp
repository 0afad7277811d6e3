// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application_start.h"

#include <QDir>
#include <QFile>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "files/program_folder.h"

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

// Qt also looks for plugins in the program's folder, and takes one there over an installed plugin that
// claims an older Qt version: anyone who could write to that folder could run code as the player. The
// game ships no plugins, so Qt keeps to its installed ones. Qt adds the folder while the application is
// built unless it was on the list before and was taken off, so it is put there through QT_PLUGIN_PATH
// for that moment. Returns the folder as Qt names it.
QString keepPluginsOutOfProgramFolder() {
#ifdef _WIN32
    // The folder comes as UTF-8, whatever the machine's code page.
    QString folder = QDir(QString::fromStdString(programFolderOf())).canonicalPath();
#else
    QString folder = QDir(QFile::decodeName(QByteArray::fromStdString(programFolderOf()))).canonicalPath();
#endif
    // A folder whose name is not valid in the locale's encoding (GBK bytes under UTF-8) cannot be named by
    // Qt; it then adds the current folder in its place, which may just as well be shared with others.
    if (folder.isEmpty()) {
        folder = QDir::current().canonicalPath();
    }
    if (folder.isEmpty()) {
        return folder;
    }
    const bool wasSet = qEnvironmentVariableIsSet("QT_PLUGIN_PATH");
    const QByteArray pluginPath = qgetenv("QT_PLUGIN_PATH");
    qputenv("QT_PLUGIN_PATH", QFile::encodeName(folder));
    QStringList paths = QCoreApplication::libraryPaths();
    paths.removeAll(folder);
    QCoreApplication::setLibraryPaths(paths);
    if (wasSet) {
        qputenv("QT_PLUGIN_PATH", pluginPath);
    } else {
        qunsetenv("QT_PLUGIN_PATH");
    }
    return folder;
}

// The frame and title bar a window manager adds around the window, in device pixels, taken generously.
constexpr int kFrameAllowance = 64;

// A positive number, or nothing for text that is not one.
std::optional<double> positiveNumber(const char* text) {
    char* end = nullptr;
    const double value = text && *text ? std::strtod(text, &end) : 0;
    return text && *text && *end == '\0' && std::isfinite(value) && value > 0 ? std::optional(value)
                                                                              : std::nullopt;
}

// Qt takes these from the environment as they stand: a negative factor crashed it, and zero or "nan"
// left a window no one could see while the game held its save.
void dropScaleSettingsThatAreNoNumbers() {
    for (const char* name : {"QT_SCALE_FACTOR", "QT_FONT_DPI"}) {
        const char* value = std::getenv(name);
        if (value && !positiveNumber(value)) {
            std::fprintf(stderr, "zipglow: ignoring %s=%s, which is not a positive number\n", name, value);
            qunsetenv(name);
        }
    }
}

// The scale factor, to be set in QT_SCALE_FACTOR, at which a window of `size` and its frame fit the
// primary screen; nothing when it fits already.
std::optional<double> scaleThatFits(const QSize& size) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || size.isEmpty()) {
        return std::nullopt;
    }
    const double ratio = screen->devicePixelRatio();
    const QSizeF available = QSizeF(screen->availableGeometry().size()) * ratio;
    const double fits = std::min((available.width() - kFrameAllowance) / size.width(),
                                 (available.height() - kFrameAllowance) / size.height());
    if (fits >= ratio || fits <= 0) {
        return std::nullopt;
    }
    // The screen's own factor (from its DPI) stays; QT_SCALE_FACTOR multiplies it.
    const double own = positiveNumber(std::getenv("QT_SCALE_FACTOR")).value_or(1.0);
    return std::floor(own * fits / ratio * 100) / 100;
}

std::unique_ptr<QApplication> makeApplication(int& argc, char** argv) {
    const QString programFolder = keepPluginsOutOfProgramFolder();
    const QtMessageHandler qtHandler = qInstallMessageHandler(startUpMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    // For whatever is loaded from here on, should a Qt version have put the folder back after all.
    if (!programFolder.isEmpty()) {
        QCoreApplication::removeLibraryPath(programFolder);
    }
    qInstallMessageHandler(qtHandler);
    HeldMessages held = std::exchange(heldBack(), {});
    for (const auto& [type, message] : held) {
        qtHandler(type, QMessageLogContext(), message);
    }
    return app;
}

}  // namespace

std::unique_ptr<QApplication> startApplication(int& argc, char** argv, const QSize& windowSize) {
    dropScaleSettingsThatAreNoNumbers();
    auto app = makeApplication(argc, argv);
    // The scale is fixed once the application is built, so a window too large for the screen at the scale
    // asked for is shown from an application built anew at the largest scale at which it fits.
    if (const std::optional<double> scale = scaleThatFits(windowSize)) {
        std::fprintf(stderr,
                     "zipglow: the window does not fit the screen at this scale; scaling by %.2f instead\n",
                     *scale);
        app.reset();
        qputenv("QT_SCALE_FACTOR", QByteArray::number(*scale, 'f', 2));
        app = makeApplication(argc, argv);
    }
    QApplication::setApplicationName(QStringLiteral("zipglow"));
    // Lets Wayland desktops match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.mossfen.ZipGlow"));
    return app;
}

}  // namespace zipglow
