# News feeds (RSS 2.0, Atom 1.0, JSON Feed 1.x) read into titles and links: Qt Core's
# QXmlStreamReader and nlohmann/json, no widgets.
find_package(Qt6 REQUIRED COMPONENTS Core)
find_package(nlohmann_json 3.11 REQUIRED)
dq_add_library(dq_feeds
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/feed_reader.cpp
            ${CMAKE_CURRENT_LIST_DIR}/feed_text.cpp
            ${CMAKE_CURRENT_LIST_DIR}/json_feed.cpp
            ${CMAKE_CURRENT_LIST_DIR}/xml_feed.cpp
    LIBS Qt6::Core nlohmann_json::nlohmann_json dq_qt_text
    PUBLIC_LIBS dq_text)
