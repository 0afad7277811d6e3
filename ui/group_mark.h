// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QRect>

#include <vector>

#include "flow/group_preview.h"

class QPainter;

namespace zipglow {

/// How a marked group looks: the colour of its outline, and whether its points are shown beside it.
struct GroupMarkStyle {
    QColor colour;
    bool showPoints = true;

    bool operator==(const GroupMarkStyle&) const = default;
};

/// The group a click would pop, under the pointer or the keyboard's frame: white, with its points.
inline const GroupMarkStyle kPreviewMarkStyle{QColor(255, 255, 255), true};

/// One group marked on the board, with its look.
struct GroupMark {
    GroupPreview group;
    GroupMarkStyle style;

    bool operator==(const GroupMark&) const = default;
};

/// Draws `mark` on the board, in board pixels: a band of the style's colour along the group's outside
/// edge, in the gap around it and over its cells' outermost pixel, and a dark line inside the band against
/// light colours; then its points on a dark plate just above the group
/// (below it at the top of the board). Only what lies in `inSight` is drawn, and the band and the plate
/// are moved inside it, so a group at the edge of what is seen of the board is marked whole. The cells
/// are taken at their home places: a group is marked only while the board is still.
void drawGroupMark(QPainter& painter, const GroupMark& mark, const QRect& inSight);

}  // namespace zipglow
