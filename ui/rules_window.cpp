// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules_window.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <utility>

#include "rules_example.h"

namespace zipglow {
namespace {

// This text is only marked for lupdate under the RulesWindow context; tr() in the constructor
// translates it at run time, so the context string must stay the class's qualified name.
const char* const kRules =
    QT_TRANSLATE_NOOP("zipglow::RulesWindow",
                      "点击两个或更多上下左右相连的同色方块，整组消除，得 5 × n² 分（n 为方块数）。\n"
                      "上面的方块落下填补空位，空列向左靠拢。\n"
                      "没有可消除的组时本关结束：剩下 n 块（少于 10 块）另得 2000 − 20 × n² 奖励分。\n"
                      "得分达到本关目标即进入下一关，否则游戏结束，成绩记入排行榜。");

const char* const kKeys = QT_TRANSLATE_NOOP("zipglow::RulesWindow",
                                            "键盘：方向键移动，回车或空格消除，Esc 返回菜单\n"
                                            "F1 玩法　F2 排行榜　F3 颜色标记　M 声音开关　F11 全屏\n"
                                            "H 提示　Ctrl+Z 撤销　Ctrl+Y 重做");

}  // namespace

// The inside is fixed at 380 × 330, which must leave room for the example and the text.
RulesWindow::RulesWindow(std::function<void()> onClosed) : SideWindow(QSize(380, 330), std::move(onClosed)) {
    setWindowTitle(tr("玩法"));
    auto* layout = new QVBoxLayout(this);
    auto* example = new RulesExample(this);
    // A stretch of 0 with centring keeps the example at its fixed size, so the text edit takes the
    // rest of the height.
    layout->addWidget(example, 0, Qt::AlignHCenter);
    // Read and copied from, never typed into; a screen reader reads it line by line.
    auto* text = new QPlainTextEdit(tr(kRules) + QStringLiteral("\n\n") + tr(kKeys), this);
    text->setReadOnly(true);
    text->setAccessibleName(tr("玩法"));
    // With no horizontal scroll bar, long lines wrap at the window's width.
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(text);
    // Focus given to the window, as openOver does, passes to the text, so the keys scroll it and a
    // screen reader starts there.
    setFocusProxy(text);
}

}  // namespace zipglow
