#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Prints Corvella's version, as project() in CMakeLists.txt sets it.
set -euo pipefail
sed -n 's/^project(Corvella VERSION \([0-9.]*\) .*/\1/p' "$(dirname "$0")/../CMakeLists.txt"
