// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "board/player_text.h"

namespace zipglow {

/// What the game needs from the windowing toolkit and the operating system.
/// Every call comes from the one event thread; the rules reach the outside world only through here.
/// How its calls make up an animation, a pause and a question: docs/architecture.md.
class PlatformServices {
  public:
    virtual ~PlatformServices() = default;

    /// One step of an animation: every change made so far is on screen by the next display frame, and
    /// each call stands for the same slice of time wherever it runs. Handles no input.
    virtual void repaintNow() = 0;
    /// Starts the sound file at `path` `delayMs` milliseconds from now (0: at once) and returns at once; a
    /// missing or unreadable file stays silent. Nothing waits for the delay: it is the sound's own.
    virtual void playPop(const std::string& path, int delayMs) = 0;
    /// Puts the animation so far on screen, then holds the handler for `milliseconds`, handling no input
    /// and drawing nothing more of the game (the window still answers the window system).
    virtual void pauseMs(int milliseconds) = 0;
    /// The same pause, except that a click or a key press of the player ends it early and goes no further
    /// (a key held down since before does not); true when one did.
    virtual bool pauseUntilInput(int milliseconds) = 0;
    /// The system's default beep.
    virtual void beep() = 0;
    /// Modal box with OK and Cancel and no icon, its text in the player's language; true when OK was chosen.
    virtual bool askOkCancel(const PlayerText& text, const std::string& title) = 0;
    /// Modal box with a single OK button and no icon, its text in the player's language; returns when
    /// dismissed.
    virtual void tellOk(const PlayerText& text, const std::string& title) = 0;
    /// Reseeds the random generator from the clock, so that every deal differs.
    virtual void reseedFromClock() = 0;
    /// Next random value, uniform in [0, 1).
    virtual double randomUnit() = 0;
    /// The folder that holds the program file; it may or may not end in a separator.
    virtual std::string programFolder() const = 0;
    /// The per-user folder for the game's data, where the save goes when the program folder is read-only.
    virtual std::string userDataFolder() const = 0;
    /// The full path of the game's data file `name`: the one beside the program when there is one, as a
    /// player who unpacked the game expects, otherwise the installed one, otherwise the copy built into the
    /// program (a Qt resource path, ":/data/<name>"), otherwise the path beside the program (where nothing
    /// is found, which a sound player takes as silence). Only a regular file that no one but the player or
    /// root can change, in a folder of the same kind, is ever named.
    virtual std::string dataFilePath(const std::string& name) const = 0;
};

}  // namespace zipglow
