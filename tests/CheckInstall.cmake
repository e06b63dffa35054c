# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs the build into a fresh temporary prefix and checks that the program,
# its launcher entry and its icons land where a Linux desktop looks for them.
# Run as: cmake -DBUILD_DIR=... -DPREFIX=... -P CheckInstall.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(paths bin/corvella share/applications/corvella.desktop)
foreach(size 16 24 32 48 64 128 256 512)
    list(APPEND paths share/icons/hicolor/${size}x${size}/apps/corvella.png)
endforeach()
foreach(path ${paths})
    if(NOT EXISTS "${PREFIX}/${path}")
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()

file(READ "${PREFIX}/share/applications/corvella.desktop" entry)
foreach(line "Name=Corvella" "Name[zh_CN]=" "Exec=corvella" "Icon=corvella"
        "Categories=Game;BoardGame;")
    string(FIND "${entry}" "${line}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "corvella.desktop lacks ${line}")
    endif()
endforeach()

execute_process(COMMAND desktop-file-validate "${PREFIX}/share/applications/corvella.desktop"
    RESULT_VARIABLE valid OUTPUT_VARIABLE complaints ERROR_VARIABLE complaints)
if(NOT valid EQUAL 0 OR NOT complaints STREQUAL "")
    message(FATAL_ERROR "corvella.desktop is not valid: ${complaints}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
message(STATUS "installed and checked")
