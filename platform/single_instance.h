#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace zipglow {

/// One copy of the game at a time for each save. The first copy holds a lock beside the save and listens
/// under a name made from the save's path; a copy started after it asks it to come to the front and ends.
/// Copies with different saves (started from different folders) run side by side.
class SingleInstance : public QObject {
  public:
    /// Takes the lock `savePath`.lock, taking over one left behind by a copy that is gone, and listens when
    /// it got it. The save's folder is created when missing.
    explicit SingleInstance(const std::string& savePath);
    ~SingleInstance() override;

    /// False when another running copy holds the lock. True when this copy holds it, and also when no
    /// lock can be made there at all (then nothing guards the save, as before).
    bool first() const { return first_; }

    /// For a later copy: asks the first one to come to the front and waits at most `wait` for its answer.
    /// True once it has answered.
    bool askFirstToShow(std::chrono::milliseconds wait) const;

    /// For a later copy: asks the first one to come to the front. The exit status for this copy: success
    /// once the first has answered, otherwise failure, with one line on the standard error.
    int handOverToFirst() const;

    /// For the first copy: `show` runs, on the event thread, whenever a later copy asks.
    void onShowRequest(std::function<void()> show) { show_ = std::move(show); }

    /// Lets go of the lock and the name at once, for an end that skips destructors.
    void release();

    /// The name the first copy listens under for `savePath`.
    static QString serverName(const std::string& savePath);

  private:
    void answer();

    std::string savePath_;
    QString name_;
    QLockFile lock_;
    bool first_ = true;
    std::unique_ptr<QLocalServer> server_;
    std::function<void()> show_;
};

}  // namespace zipglow
