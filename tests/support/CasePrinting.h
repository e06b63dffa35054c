// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ostream>
#include <string_view>

namespace corvella::testing {

// Shows a table case in a failure by its name instead of its bytes. A test
// file brings it into the namespace of its case structs with
// `using testing::PrintTo;`, where GoogleTest looks for it.
template <typename Case>
requires requires(const Case& c) {
    std::string_view(c.name);
}
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

} // namespace corvella::testing
