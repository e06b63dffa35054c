// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <concepts>
#include <ostream>
#include <string_view>

namespace corvella::testing {

// Shows a table case in a failure by its name instead of its bytes. A test
// file brings it into the namespace of its case structs with
// `using testing::PrintTo;`, where GoogleTest looks for it.
template <typename Case>
concept NamedCase = std::convertible_to<decltype(Case::name), std::string_view>;

template <NamedCase Case> void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

} // namespace corvella::testing
