# The user's repairs of built-in news sources, in a JSON file of their own beside the presets.
find_package(nlohmann_json 3.11 REQUIRED)
dq_add_library(dq_source_repairs
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/source_repairs.cpp
    LIBS nlohmann_json::nlohmann_json
    PUBLIC_LIBS dq_files dq_text)
