# The date-time text form of custom sources and picture names.
dq_add_test(date_time_text_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/date_time_text_test.cpp
    LIBS dq_text)
