# The runs without a window: the command line, the unattended briefing and the source check,
# in-process against loopback stand-ins for the weather site and the news portal.
dq_add_test(unattended_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/generate_run_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/command_line_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/generate_post_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/check_run_test.cpp
    LIBS dq_unattended dq_robots dq_content_quotes dq_source_repairs dq_test_fakes dq_test_server)
target_compile_definitions(unattended_tests PRIVATE
    DQ_BRIEFING_FIXTURES="${PROJECT_SOURCE_DIR}/tests/briefing/briefing_fixtures"
    DQ_NEWS_FIXTURES="${PROJECT_SOURCE_DIR}/tests/content/fixtures/news"
    DQ_FEED_FIXTURES="${PROJECT_SOURCE_DIR}/tests/content/fixtures/feeds"
    DQ_VERSION="${PROJECT_VERSION}")

# The same presets through the window's one-click and through the unattended run.
find_package(Qt6 REQUIRED COMPONENTS Test)
dq_add_test(unattended_window_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/window_parity_test.cpp
    LIBS dq_unattended dq_workbench dq_test_server Qt6::Test)
target_compile_definitions(unattended_window_tests PRIVATE
    DQ_BRIEFING_FIXTURES="${PROJECT_SOURCE_DIR}/tests/briefing/briefing_fixtures"
    DQ_NEWS_FIXTURES="${PROJECT_SOURCE_DIR}/tests/content/fixtures/news")

# The program itself with arguments it does not understand, without a display: the usage and
# status 64, never a window (and never the abort of a toolkit that finds no display).
dq_add_test(program_command_line_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/program_command_line_test.cpp)
add_dependencies(program_command_line_tests dawnquill)
target_compile_definitions(program_command_line_tests PRIVATE
    DQ_PROGRAM="$<TARGET_FILE:dawnquill>" DQ_VERSION="${PROJECT_VERSION}")
