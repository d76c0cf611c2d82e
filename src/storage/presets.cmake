# The preset file 配置文件.ini: a Windows-style profile file model and the preset store over it,
# with our own section beside the section "配置文件". It reads and fills a Form; what a higher
# layer knows (which radio buttons form the hot list) is passed in by the caller.
dq_add_library(dq_presets
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/ini_document.cpp ${CMAKE_CURRENT_LIST_DIR}/preset_store.cpp
            ${CMAKE_CURRENT_LIST_DIR}/own_presets.cpp
    PUBLIC_LIBS dq_files dq_forms dq_text)
