# Skins. dq_appearance_store: the skin choices of the main window, the skin file format and
# the 33 built-in skin files (Qt Core only, for the embedded resources). dq_appearance: the
# engine host that applies a skin to the application, over Qt Widgets; it checks a sheet with
# Qt's own style sheet parser (a private header of Qt Gui: qt6-base-private-dev).
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets)

dq_add_library(dq_appearance_store
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/skin_choice.cpp
            ${CMAKE_CURRENT_LIST_DIR}/skin_file.cpp
            ${CMAKE_CURRENT_LIST_DIR}/built_in_skins.cpp
            ${PROJECT_SOURCE_DIR}/data/skins/skins.qrc
    LIBS Qt6::Core)
set_target_properties(dq_appearance_store PROPERTIES AUTORCC ON)

dq_add_library(dq_appearance
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/skin_engine.cpp
            ${CMAKE_CURRENT_LIST_DIR}/skin_colours.cpp
            ${CMAKE_CURRENT_LIST_DIR}/style_sheet_check.cpp
    LIBS Qt6::GuiPrivate
    PUBLIC_LIBS dq_appearance_store Qt6::Widgets)
set_target_properties(dq_appearance PROPERTIES AUTOMOC ON)
