# SPDX-FileCopyrightText: 2026 ZipGlow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The programs that play pops as the game does and check a recording of them: used by the recording test
# and by the sound benchmark.
add_executable(play_pops ${CMAKE_CURRENT_LIST_DIR}/play_pops.cpp)
target_link_libraries(play_pops PRIVATE zipglow_platform)
# Beside the sound module, as the game is.
set_target_properties(play_pops PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
add_executable(check_recording ${CMAKE_CURRENT_LIST_DIR}/check_recording.cpp)
add_executable(record_clock ${CMAKE_CURRENT_LIST_DIR}/record_clock.cpp)
