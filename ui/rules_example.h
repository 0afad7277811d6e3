// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace zipglow {

/// A few cells of a board drawn as the game draws them, a group of three framed, and the 45 points its
/// click gives: the rules' example, with no words to translate.
class RulesExample : public QWidget {
    Q_OBJECT

  public:
    explicit RulesExample(QWidget* parent);

    static constexpr QSize kSize{200, 76};

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace zipglow
