# The main window's tests: the real window on the offscreen platform, dialogs recorded by the wrapper.
find_package(Qt6 REQUIRED COMPONENTS Test)

dq_add_test(test_main_window
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_main_window_controls.cpp
            ${CMAKE_CURRENT_LIST_DIR}/test_main_window_start.cpp
            ${CMAKE_CURRENT_LIST_DIR}/test_main_window_handlers.cpp
            ${CMAKE_CURRENT_LIST_DIR}/test_main_window_form.cpp
            ${CMAKE_CURRENT_LIST_DIR}/test_main_window_skins.cpp
    LIBS dq_workbench Qt6::Test)

dq_add_test(test_main_window_busy
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_main_window_busy.cpp
    LIBS dq_workbench dq_test_server)

# Must not link libcurl, OpenSSL or the test server: it checks that the program opens them
# only when the first request needs them.
dq_add_test(test_lazy_libraries
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_lazy_libraries.cpp
    LIBS dq_workbench dq_test_closed_port)

# Every caption of every window against its box, under each skin.
dq_add_test(test_window_captions
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_window_captions.cpp
            ${CMAKE_CURRENT_LIST_DIR}/caption_fit.cpp
    LIBS dq_workbench)
