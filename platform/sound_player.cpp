// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound_player.h"

#include <dlfcn.h>

#include <cstdio>
#include <memory>

#include "program_folder.h"
#include "sound_file.h"
#include "sound_module.h"
#include "sound_output.h"

namespace zipglow {
namespace {

using CreateOutput = SoundOutput* (*)(PopMixer&);

/// Lives on the sound thread: loads the sound module when first needed, owns the audio output, and says,
/// once, why the game is silent.
class Worker : public QObject {
  public:
    explicit Worker(PopMixer& mixer) : mixer_(mixer) {}

    void load(const std::string& path) {
        SoundFileBytes file = readSoundFile(path);
        if (!file.error.empty()) {
            tell(file.error);
        } else if (std::string error = openOutput(); !error.empty()) {
            tell(error);
        } else {
            tell(output_->load(file.bytes, path));
        }
    }

  private:
    std::string openOutput() {
        if (output_) {
            return {};
        }
        const std::string path = soundModuleToLoad(programFolderOf(), ZIPGLOW_SOUND_MODULE_DIR);
        if (path.empty()) {
            return std::string(
                       "no sound module that only the player or root can change, beside the program or in ") +
                   ZIPGLOW_SOUND_MODULE_DIR;
        }
        // dlopen with a full path opens that one file and searches nowhere else. The module stays loaded for
        // the life of the program; its SDL stays its own (RTLD_LOCAL).
        void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        const auto create =
            module ? reinterpret_cast<CreateOutput>(::dlsym(module, "zipglowCreateSoundOutput")) : nullptr;
        if (!create) {
            const char* error = module ? nullptr : ::dlerror();
            return error ? std::string(error) : path + ": not a sound module";
        }
        output_.reset(create(mixer_));
        return {};
    }

    void tell(const std::string& error) {
        if (!error.empty() && !told_) {
            told_ = true;
            std::fprintf(stderr, "zipglow: playing without sound: %s\n", error.c_str());
        }
    }

    PopMixer& mixer_;
    std::unique_ptr<SoundOutput> output_;
    bool told_ = false;
};

}  // namespace

SoundPlayer::SoundPlayer() {
    thread_.setObjectName(QStringLiteral("sound"));
}

SoundPlayer::~SoundPlayer() {
    // The worker, and with it the device whose callback reads the mixer, goes before the mixer does.
    thread_.quit();
    thread_.wait();
}

void SoundPlayer::prepare(const std::string& path) {
    if (!prepared_ || path != preparedPath_) {
        loadOnSoundThread(path, false);
    }
}

void SoundPlayer::play(const std::string& path) {
    if (prepared_ && path == preparedPath_) {
        mixer_.requestPlay();
    } else {
        loadOnSoundThread(path, true);
    }
}

void SoundPlayer::loadOnSoundThread(const std::string& path, bool thenPlay) {
    prepared_ = true;
    preparedPath_ = path;
    if (!worker_) {
        worker_ = new Worker(mixer_);
        worker_->moveToThread(&thread_);
        QObject::connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
        thread_.start();
    }
    auto* worker = static_cast<Worker*>(worker_);
    QMetaObject::invokeMethod(
        worker,
        [this, worker, path, thenPlay] {
            worker->load(path);
            if (thenPlay) {
                mixer_.requestPlay();
            }
        },
        Qt::QueuedConnection);
}

}  // namespace zipglow
