// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QString>

namespace corvella {

// The picture `name` ("board", "black" or "white") for a display of the given
// device pixel ratio, laid out in the same logical pixels at every ratio: the
// one drawn for that scale, or for the next larger scale scaled down smoothly
// when the ratio falls between scales (above the largest, that one scaled up).
QPixmap scaledPicture(const QString& name, qreal ratio);

// To be called before the application object exists: Qt then lays the
// window out at the display's exact scale (150 % stays 150 %, not 200 %), so
// it keeps the same logical pixels on every display.
void prepareHighDpi();

} // namespace corvella
