# The foundations of every window, on the offscreen platform: the GBK/QString crossing, the
# dialog wrapper, the widget form's lists and the busy state (the last two on the real main
# window, whose controls they drive).
find_package(Qt6 REQUIRED COMPONENTS Test)

dq_add_test(test_qt_text
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_qt_text.cpp
    LIBS dq_forms_widgets)

dq_add_test(test_dialogs
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_dialogs.cpp
    LIBS dq_forms_widgets)

dq_add_test(test_workbench_widgets
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_qt_form_lists.cpp
            ${CMAKE_CURRENT_LIST_DIR}/test_busy_state.cpp
    LIBS dq_workbench dq_test_fakes Qt6::Test)

# Qt's translations stay installed once loaded, so their test has a program of its own.
dq_add_test(test_qt_translations
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_qt_translations.cpp
    LIBS dq_forms_widgets)
