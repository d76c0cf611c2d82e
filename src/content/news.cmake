# The news catalogue, the news preview and the headline extraction (by pattern or from a feed):
# widget-free.
dq_add_library(dq_content_news
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/news_catalogue.cpp
            ${CMAKE_CURRENT_LIST_DIR}/news_extraction.cpp
            ${CMAKE_CURRENT_LIST_DIR}/news_preview.cpp
            ${CMAKE_CURRENT_LIST_DIR}/news_page.cpp
            ${CMAKE_CURRENT_LIST_DIR}/news_reading.cpp
    LIBS dq_feeds dq_source_repairs
    PUBLIC_LIBS dq_web dq_shortlink dq_services dq_forms dq_text)
