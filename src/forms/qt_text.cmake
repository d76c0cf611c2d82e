# The one crossing between GBK Text and QString, over Qt Core alone: the windows use it, and so
# does the widget-free code that reads documents with Qt Core (the feeds).
find_package(Qt6 REQUIRED COMPONENTS Core)
dq_add_library(dq_qt_text
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/qt_text.cpp
    PUBLIC_LIBS Qt6::Core dq_text)
