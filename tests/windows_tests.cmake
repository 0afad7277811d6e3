# SPDX-FileCopyrightText: 2026 ZipGlow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The tests of the Windows build: the rules, the save format and store, the play flow, keyboard focus and the
# mixer, as Windows programs.
add_library(zipglow_test_support STATIC
    board_fixture.cpp
    fake_platform.cpp
    save_fixture.cpp
    temp_folder.cpp
)
target_include_directories(zipglow_test_support PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(zipglow_test_support PUBLIC zipglow_save GTest::gtest)

add_executable(rules_tests
    autosaver_test.cpp
    board_test.cpp
    rules_test.cpp
    save_store_common_test.cpp
    save_store_windows_test.cpp
    save_test.cpp
    score_panel_test.cpp
    scoring_test.cpp
)
target_link_libraries(rules_tests PRIVATE zipglow_save zipglow_test_support GTest::gtest_main)

add_executable(flow_tests
    game_save_test.cpp
    game_test.cpp
    input_queue_test.cpp
    keyboard_focus_test.cpp
)
target_link_libraries(flow_tests PRIVATE zipglow_flow zipglow_test_support GTest::gtest_main)

add_executable(sound_tests
    audio_device_use_test.cpp
    pop_mixer_test.cpp
)
target_link_libraries(sound_tests PRIVATE zipglow_mixing zipglow_test_support GTest::gtest_main)
