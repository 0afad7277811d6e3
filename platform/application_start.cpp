// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application_start.h"

#include <QDir>
#include <QFile>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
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

// The scale factors the game takes: beyond them the window is either too small to read or far larger
// than any screen, and Qt's own arithmetic loses its way (a factor of 1e9 left no window at all).
constexpr double kSmallestScale = 0.5;
constexpr double kLargestScale = 8;

// A positive number, or nothing for text that is not one.
std::optional<double> positiveNumber(const char* text) {
    char* end = nullptr;
    const double value = text && *text ? std::strtod(text, &end) : 0;
    return text && *text && *end == '\0' && std::isfinite(value) && value > 0 ? std::optional(value)
                                                                              : std::nullopt;
}

bool isSaneScale(const char* text) {
    const std::optional<double> value = positiveNumber(text);
    return value && *value >= kSmallestScale && *value <= kLargestScale;
}

// QT_SCREEN_SCALE_FACTORS is a list, separated by ';', of factors, each alone or after a screen's name
// and '='.
bool areSaneScreenScales(const char* text) {
    const std::string list = text;
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t end = std::min(list.find(';', start), list.size());
        const std::string item = list.substr(start, end - start);
        const std::size_t equals = item.rfind('=');
        if (!item.empty() &&
            !isSaneScale(item.substr(equals == std::string::npos ? 0 : equals + 1).c_str())) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

// Qt takes these from the environment as they stand: a negative factor crashed it, zero, "nan" or 1e9 left
// a window no one could see while the game held its save, "inf" among the screens' factors gave a scale
// that is not a number, and 2000 a window of 32767 x 32767 pixels. Each is dropped with one line.
void dropScaleSettingsThatAreNoNumbers() {
    if (const char* value = std::getenv("QT_SCALE_FACTOR"); value && !isSaneScale(value)) {
        std::fprintf(stderr,
                     "zipglow: ignoring QT_SCALE_FACTOR=%s, which is not a number from %.1f to %.0f\n", value,
                     kSmallestScale, kLargestScale);
        qunsetenv("QT_SCALE_FACTOR");
    }
    if (const char* value = std::getenv("QT_SCREEN_SCALE_FACTORS"); value && !areSaneScreenScales(value)) {
        std::fprintf(
            stderr,
            "zipglow: ignoring QT_SCREEN_SCALE_FACTORS=%s, whose factors are not all numbers from %.1f "
            "to %.0f\n",
            value, kSmallestScale, kLargestScale);
        qunsetenv("QT_SCREEN_SCALE_FACTORS");
    }
    if (const char* value = std::getenv("QT_FONT_DPI"); value && !positiveNumber(value)) {
        std::fprintf(stderr, "zipglow: ignoring QT_FONT_DPI=%s, which is not a positive number\n", value);
        qunsetenv("QT_FONT_DPI");
    }
}

// A scale at which the window fits the screen: the factor to set in QT_SCALE_FACTOR, and the scale the
// window is then drawn at, which is what a player asked for a scale would recognise.
struct FittingScale {
    double qtScaleFactor;
    double windowScale;
};

// The scale at which a window of `size` and its frame fit the primary screen; nothing when it fits already.
std::optional<FittingScale> scaleThatFits(const QSize& size) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || size.isEmpty()) {
        return std::nullopt;
    }
    const double ratio = screen->devicePixelRatio();
    const QSizeF available = QSizeF(screen->availableGeometry().size()) * ratio;
    const double fits = std::min((available.width() - kFrameAllowance) / size.width(),
                                 (available.height() - kFrameAllowance) / size.height());
    if (!std::isfinite(ratio) || ratio <= 0 || !std::isfinite(fits) || fits >= ratio || fits <= 0) {
        return std::nullopt;
    }
    // The screen's own factor (from its DPI) stays; QT_SCALE_FACTOR multiplies it.
    const double own = positiveNumber(std::getenv("QT_SCALE_FACTOR")).value_or(1.0);
    const double scale = std::floor(own * fits / ratio * 100) / 100;
    if (!std::isfinite(scale) || scale <= 0) {
        return std::nullopt;
    }
    return FittingScale{scale, scale * ratio / own};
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

std::optional<std::string> whyWindowIsNotShown(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    const QScreen* screen = handle ? handle->screen() : nullptr;
    if (!handle || !screen || !window.isVisible()) {
        return "the window system did not take the game's window";
    }
    const double ratio = handle->devicePixelRatio();
    const QSizeF size = QSizeF(window.size()) * ratio;
    const QSizeF screenSize = QSizeF(screen->geometry().size()) * screen->devicePixelRatio();
    if (!std::isfinite(ratio) || ratio <= 0 || size.isEmpty() || size.width() > screenSize.width() ||
        size.height() > screenSize.height()) {
        return "the game's window (" + std::to_string(static_cast<long long>(size.width())) + " x " +
               std::to_string(static_cast<long long>(size.height())) + " pixels at a scale of " +
               std::to_string(ratio) + ") does not fit the screen";
    }
    return std::nullopt;
}

std::unique_ptr<QApplication> startApplication(int& argc, char** argv, const QSize& windowSize) {
    dropScaleSettingsThatAreNoNumbers();
    auto app = makeApplication(argc, argv);
    // The scale is fixed once the application is built, so a window too large for the screen at the scale
    // asked for is shown from an application built anew at the largest scale at which it fits.
    // Qt rounds the screen's size at the new scale, so the fit is checked again, a few times at most.
    for (int tries = 0; tries < 3; ++tries) {
        const std::optional<FittingScale> scale = scaleThatFits(windowSize);
        if (!scale) {
            break;
        }
        std::fprintf(
            stderr,
            "zipglow: the window does not fit the screen at this scale; showing it at a scale of %.2f "
            "instead\n",
            scale->windowScale);
        app.reset();
        qputenv("QT_SCALE_FACTOR", QByteArray::number(scale->qtScaleFactor, 'f', 2));
        app = makeApplication(argc, argv);
    }
    QApplication::setApplicationName(QStringLiteral("zipglow"));
    // Lets Wayland desktops match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.mossfen.ZipGlow"));
    return app;
}

}  // namespace zipglow
