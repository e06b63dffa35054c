// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

namespace corvella {

// The program's icon with every size it is drawn at, 16 to 512 pixels, so
// that each place shows the one drawn for its size.
QIcon programIcon();

} // namespace corvella
