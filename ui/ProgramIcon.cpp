// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramIcon.h"

#include "WindowGeometry.h"

namespace corvella {

QIcon programIcon() {
    QIcon icon;
    for (int size : IconSizes) {
        icon.addFile(size == 32 ? QStringLiteral(":/icon.png")
                                : QStringLiteral(":/icon-%1.png").arg(size),
                     QSize(size, size));
    }
    return icon;
}

} // namespace corvella
