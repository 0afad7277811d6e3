#include "qt_platform_services.h"

#include <QApplication>
#include <QMessageBox>
#include <QStandardPaths>

#include <chrono>
#include <thread>

namespace zipglow {
namespace {

bool showMessage(QWidget* parent, const std::string& text, const std::string& title,
                 QMessageBox::StandardButtons buttons) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), QString::fromStdString(text), buttons,
                    parent);
    return box.exec() == QMessageBox::Ok;
}

}  // namespace

QtPlatformServices::QtPlatformServices() {
    reseedFromClock();
}

void QtPlatformServices::setWindow(QWidget* window, std::function<void()> syncView) {
    window_ = window;
    syncView_ = std::move(syncView);
}

void QtPlatformServices::syncView() {
    if (syncView_) {
        syncView_();
    }
}

void QtPlatformServices::repaintNow() {
    syncView();
    if (window_) {
        window_->repaint();
    }
}

void QtPlatformServices::playPop(const std::string& path) {
    sound_.play(QString::fromStdString(path));
}

void QtPlatformServices::pauseMs(int milliseconds) {
    // A plain sleep: the event loop does not run, so no input is handled and nothing is drawn.
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void QtPlatformServices::beep() {
    QApplication::beep();
}

bool QtPlatformServices::askOkCancel(const std::string& text, const std::string& title) {
    syncView();
    return showMessage(window_, text, title, QMessageBox::Ok | QMessageBox::Cancel);
}

void QtPlatformServices::tellOk(const std::string& text, const std::string& title) {
    syncView();
    showMessage(window_, text, title, QMessageBox::Ok);
}

void QtPlatformServices::reseedFromClock() {
    random_.seed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

double QtPlatformServices::randomUnit() {
    // The top 53 bits make a double in [0, 1) that can never round up to 1.
    return static_cast<double>(random_() >> 11) * 0x1.0p-53;
}

std::string QtPlatformServices::programFolder() const {
    return QCoreApplication::applicationDirPath().toStdString();
}

std::string QtPlatformServices::userDataFolder() const {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
}

std::string QtPlatformServices::locateDataFile(const std::string& name) const {
    return QStandardPaths::locate(QStandardPaths::AppDataLocation, QString::fromStdString(name))
        .toStdString();
}

}  // namespace zipglow
