# What every window of the program builds on, over Qt Widgets: the widget form, the dialog
# wrapper with the tip and success windows, the busy state, the font the windows draw their
# captions in, Qt's own texts in Chinese (the GBK/QString crossing is dq_qt_text,
# qt_text.cmake).
find_package(Qt6 REQUIRED COMPONENTS Widgets)

dq_add_library(dq_forms_widgets
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/qt_form.cpp
            ${CMAKE_CURRENT_LIST_DIR}/dialogs.cpp
            ${CMAKE_CURRENT_LIST_DIR}/busy_state.cpp
            ${CMAKE_CURRENT_LIST_DIR}/success_window.cpp
            ${CMAKE_CURRENT_LIST_DIR}/success_window.ui
            ${CMAKE_CURRENT_LIST_DIR}/tip_window.cpp
            ${CMAKE_CURRENT_LIST_DIR}/tip_window.ui
            ${CMAKE_CURRENT_LIST_DIR}/window_pictures.cpp
            ${CMAKE_CURRENT_LIST_DIR}/window_font.cpp
            ${CMAKE_CURRENT_LIST_DIR}/qt_translations.cpp
            ${CMAKE_CURRENT_LIST_DIR}/pictures.qrc
    PUBLIC_LIBS Qt6::Widgets dq_qt_text dq_forms dq_text)
set_target_properties(dq_forms_widgets PROPERTIES AUTOMOC ON AUTOUIC ON AUTORCC ON)
