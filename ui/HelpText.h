// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace corvella {

// The help page's text: 23 lines joined by CR LF, none after the last.
QString helpText();

} // namespace corvella
