// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application_start.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>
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
    QString folder = QDir(QFile::decodeName(QByteArray::fromStdString(programFolderOf()))).canonicalPath();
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

}  // namespace

std::unique_ptr<QApplication> startApplication(int& argc, char** argv) {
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
    QApplication::setApplicationName(QStringLiteral("zipglow"));
    // Lets Wayland desktops match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.mossfen.ZipGlow"));
    return app;
}

}  // namespace zipglow
