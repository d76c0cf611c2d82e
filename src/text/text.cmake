find_package(ICU REQUIRED COMPONENTS uc)

# Text conventions, the URL/header/cookie utilities, the encoding conversions and the date-time
# text form: pure code, no Qt, no network. The lowest layer: every other folder stands on it.
dq_add_library(dq_text
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/text.cpp ${CMAKE_CURRENT_LIST_DIR}/text_utils.cpp
            ${CMAKE_CURRENT_LIST_DIR}/encoding.cpp ${CMAKE_CURRENT_LIST_DIR}/utf8_between.cpp
            ${CMAKE_CURRENT_LIST_DIR}/date_time_text.cpp
            ${CMAKE_CURRENT_LIST_DIR}/display_width.cpp
    LIBS ICU::uc)
