# The source database on SQLite.
dq_add_test(dq_sources_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/source_database_test.cpp
    LIBS dq_sources SQLite::SQLite3)

# The source manager windows on the offscreen platform.
dq_add_test(dq_source_windows_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/source_manager_window_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/source_manager_flow_test.cpp
    LIBS dq_sources_gui dq_workbench dq_test_server SQLite::SQLite3 Qt6::Test)
target_compile_definitions(dq_source_windows_tests PRIVATE
    DQ_FEED_FIXTURES="${PROJECT_SOURCE_DIR}/tests/content/fixtures/feeds")

# The keyword box's colours as drawn under each skin.
dq_add_test(dq_keyword_box_colour_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/keyword_box_colour_test.cpp
    LIBS dq_sources_gui dq_appearance)
