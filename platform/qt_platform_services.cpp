// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_platform_services.h"

#ifndef _WIN32
#include <unistd.h>
#endif

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>
#include <QWindow>

#include <chrono>
#include <utility>

#include "window_system_wait.h"

#include "files/program_folder.h"
#ifdef _WIN32
#include "files/write_access_windows.h"
#else
#include "files/write_access.h"
#endif
#include "display_refresh.h"
#include "player_language.h"
#include "sound/module_output_source.h"

namespace zipglow {
namespace {

// A deal is 6,602 steps, so it lasts 1.3 s on any machine that draws a frame in time.
constexpr std::chrono::microseconds kStepSlice{200};
constexpr std::chrono::nanoseconds kDefaultFrame{16'666'667};

#ifdef _WIN32
constexpr char kSeparator = '\\';

// Paths are UTF-8 on Windows, where the wide calls take them.
std::string pathBytes(const QString& path) {
    return QDir::toNativeSeparators(path).toStdString();
}

bool isTrustedDataFile(const std::string& folder, const std::string& name) {
    return isTrustedFile(folder, name);
}

bool mayHoldDataFiles(const std::string& folder) {
    return isFolderPrivateToPlayer(folder, true);
}
#else
constexpr char kSeparator = '/';

// Paths are bytes, whatever their encoding.
std::string pathBytes(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

bool isTrustedDataFile(const std::string& folder, const std::string& name) {
    const int file = openTrustedFile(folder, name, ::geteuid());
    if (file >= 0) {
        ::close(file);
    }
    return file >= 0;
}

bool mayHoldDataFiles(const std::string& folder) {
    return !folder.empty() && folder.front() == '/' && isFolderPrivateTo(folder, ::geteuid(), true);
}
#endif

bool showMessage(QWidget* parent, const PlayerText& text, const std::string& title,
                 QMessageBox::StandardButtons buttons) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), inPlayersLanguage(text), buttons,
                    parent);
    return box.exec() == QMessageBox::Ok;
}

}  // namespace

QtPlatformServices::QtPlatformServices() : QtPlatformServices(steadyClock_) {}

QtPlatformServices::QtPlatformServices(PacingClock& clock)
    : QtPlatformServices(clock, showMessage, waitServingWindowSystem) {
    holdUntilInput_ = waitServingWindowSystemUntilInput;
}

QtPlatformServices::QtPlatformServices(PacingClock& clock, ShowMessage showMessage, Hold hold)
    : pacer_(clock, kStepSlice, kDefaultFrame, [this] { drawWindow(); }),
      showMessage_(std::move(showMessage)),
      hold_(std::move(hold)),
      holdUntilInput_([this](int milliseconds) {
          hold_(milliseconds);
          return false;
      }),
      sound_(std::make_unique<ModuleOutputSource>()) {
    reseedFromClock();
}

QtPlatformServices::~QtPlatformServices() {
    QObject::disconnect(idleFlush_);
    QObject::disconnect(activation_);
}

void QtPlatformServices::setWindow(QWidget* window, std::function<void()> syncView) {
    window_ = window;
    syncView_ = std::move(syncView);
    pacer_.setFrameInterval(frameInterval());
    // The event loop goes back to waiting once a handler has returned: its animation is over.
    if (!idleFlush_) {
        if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
            idleFlush_ = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock,
                                          [this] { flushWhenIdle(); });
        }
    }
}

FramePacer::Duration QtPlatformServices::frameInterval() const {
    const QScreen* screen = window_ ? window_->screen() : QGuiApplication::primaryScreen();
    const double hz = displayRefreshHz(screen);
    return std::chrono::duration_cast<FramePacer::Duration>(std::chrono::duration<double>(1.0 / hz));
}

bool QtPlatformServices::windowOnScreen() const {
    if (!window_ || !window_->isVisible() || window_->isMinimized()) {
        return false;
    }
    const QWindow* handle = window_->windowHandle();
    return handle && handle->isExposed();
}

void QtPlatformServices::syncView() {
    if (syncView_) {
        syncView_();
    }
}

void QtPlatformServices::repaintNow() {
    pacer_.step(windowOnScreen());
}

void QtPlatformServices::drawWindow() {
    syncView();
    if (!window_) {
        return;
    }
    if (drawLater_) {
        window_->update();
    } else {
        window_->repaint();
    }
}

void QtPlatformServices::flush() {
    if (!pacer_.animating()) {
        return;
    }
    pacer_.flush();
    pacer_.setFrameInterval(frameInterval());
}

void QtPlatformServices::flushWhenIdle() {
    // The loop is about to paint what the handler left marked anyway: a repaint here would draw the
    // window twice, so the last step joins that paint instead.
    drawLater_ = true;
    flush();
    drawLater_ = false;
}

void QtPlatformServices::playPop(const std::string& path, int delayMs) {
    if (soundOn_) {
        sound_.play(path, std::chrono::milliseconds(delayMs));
    }
}

void QtPlatformServices::setSoundOn(bool on) {
    soundOn_ = on;
    if (!on) {
        sound_.letGo();
    } else if (atBoard_ && !soundPath_.empty()) {
        sound_.keepReady(soundPath_);
    }
}

std::string QtPlatformServices::soundTrouble() const {
    return sound_.trouble();
}

void QtPlatformServices::onSoundTroubleChange(std::function<void()> onChange) {
    sound_.onTroubleChange(std::move(onChange));
}

void QtPlatformServices::keepSoundReady(const std::string& path) {
    soundPath_ = path;
    atBoard_ = true;
    if (!soundOn_) {
        return;
    }
    sound_.keepReady(path);
    // A player who leaves the window for another one is not at the board, whatever screen it shows.
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!activation_ && app) {
        activation_ = QObject::connect(app, &QGuiApplication::applicationStateChanged,
                                       [this](Qt::ApplicationState state) { followActivation(state); });
    }
}

void QtPlatformServices::letSoundRest() {
    atBoard_ = false;
    sound_.letGo();
}

void QtPlatformServices::followActivation(Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive && atBoard_ && soundOn_) {
        sound_.keepReady(soundPath_);
    } else if (state != Qt::ApplicationActive) {
        sound_.letGo();
    }
}

void QtPlatformServices::pauseMs(int milliseconds) {
    flush();
    // Nothing of the game is drawn and no input handled, but a window that answered nothing for the
    // length of a stage end (up to 24 s) would be marked as hung by the window manager. Between the
    // frames of an animation the window does not answer: no animation runs longer than a deal (1.3 s)
    // without a pause, and answering there would draw the window more often than the pacing does.
    hold_(milliseconds);
}

bool QtPlatformServices::pauseUntilInput(int milliseconds) {
    flush();
    return holdUntilInput_(milliseconds);
}

void QtPlatformServices::beep() {
    QApplication::beep();
}

bool QtPlatformServices::askOkCancel(const PlayerText& text, const std::string& title) {
    flush();
    syncView();
    return showMessage_(window_, text, title, QMessageBox::Ok | QMessageBox::Cancel);
}

void QtPlatformServices::tellOk(const PlayerText& text, const std::string& title) {
    flush();
    syncView();
    showMessage_(window_, text, title, QMessageBox::Ok);
}

void QtPlatformServices::reseedFromClock() {
    random_.seed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

double QtPlatformServices::randomUnit() {
    // The top 53 bits make a double in [0, 1) that can never round up to 1.
    return static_cast<double>(random_() >> 11) * 0x1.0p-53;
}

std::string QtPlatformServices::programFolder() const {
    return programFolderOf();
}

std::string QtPlatformServices::userDataFolder() const {
    return perUserDataFolder();
}

std::string QtPlatformServices::dataFilePath(const std::string& name) const {
    // Built as bytes: a program folder whose name is not valid UTF-8 would not survive a QString. A data
    // file is read by the sound module's parser, so it is taken only where the module itself would be: from
    // a folder no one but the player or root can change.
    const std::string folder = programFolder();
    if (isTrustedDataFile(folder, name)) {
        return folder + kSeparator + name;
    }
    for (const QString& located :
         QStandardPaths::locateAll(QStandardPaths::AppDataLocation, QString::fromStdString(name))) {
        if (isTrustedDataFile(pathBytes(QFileInfo(located).absolutePath()), name)) {
            return pathBytes(located);
        }
    }
    // The copy built into the program, which no one can have changed: a game unpacked where others may
    // write still has its sound.
    const QString builtIn = QStringLiteral(":/data/") + QString::fromStdString(name);
    if (QFile::exists(builtIn)) {
        return builtIn.toStdString();
    }
    // Where the player would put one: beside the program when the game could take it from there.
    return mayHoldDataFiles(folder)
               ? folder + kSeparator + name
               : pathBytes(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)) + kSeparator +
                     name;
}

}  // namespace zipglow
