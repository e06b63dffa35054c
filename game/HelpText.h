// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace corvella {

// The help page's text in UTF-8, for every front end: 23 lines joined by
// CR LF, none after the last.
std::string helpText();

} // namespace corvella
