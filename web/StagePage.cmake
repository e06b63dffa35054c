# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Puts the page's static files into one folder, PAGE_DIR: the files listed in
# FILE_LIST (one path a line), the module (MODULE, .js beside its .wasm), and
# the service worker made from TEMPLATE, which lists them all and names its
# cache after their contents.
file(REMOVE_RECURSE "${PAGE_DIR}")
file(MAKE_DIRECTORY "${PAGE_DIR}")
file(STRINGS "${FILE_LIST}" files)
string(REGEX REPLACE "\\.js$" ".wasm" wasm "${MODULE}")
list(APPEND files "${MODULE}" "${wasm}")

set(names "")
set(digests "")
foreach(path IN LISTS files)
    get_filename_component(name "${path}" NAME)
    file(COPY_FILE "${path}" "${PAGE_DIR}/${name}")
    file(SHA256 "${path}" digest)
    string(APPEND digests "${name} ${digest}\n")
    list(APPEND names "'${name}'")
endforeach()
list(SORT names)
list(PREPEND names "'./'")
list(JOIN names ", " PAGE_FILES)
string(SHA256 PAGE_HASH "${digests}")
string(SUBSTRING "${PAGE_HASH}" 0 16 PAGE_HASH)
configure_file("${TEMPLATE}" "${PAGE_DIR}/service-worker.js" @ONLY)
