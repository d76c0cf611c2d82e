# Tests of the news extraction, the catalogue and the news preview.
dq_add_test(news_extraction_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/news_extraction_test.cpp
    LIBS dq_content_news dq_test_fakes)

# The news preview against the loopback stand-in for every catalogue site.
dq_add_test(news_preview_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/news_preview_test.cpp
    LIBS dq_content_news dq_source_repairs dq_test_fakes dq_test_server)

# The news page kept between the two news previews of a one-click run.
dq_add_test(news_page_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/news_page_test.cpp
    LIBS dq_content_news dq_test_server)

foreach(news_test news_extraction_tests news_preview_tests)
    target_compile_definitions(${news_test} PRIVATE
        DQ_NEWS_FIXTURES="${CMAKE_CURRENT_LIST_DIR}/fixtures/news"
        DQ_FEED_FIXTURES="${CMAKE_CURRENT_LIST_DIR}/fixtures/feeds")
endforeach()

# News feeds of real-world shapes read into titles and links.
dq_add_test(feed_reader_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/feed_reader_test.cpp
    LIBS dq_feeds)
target_compile_definitions(feed_reader_tests PRIVATE
    DQ_FEED_FIXTURES="${CMAKE_CURRENT_LIST_DIR}/fixtures/feeds")
