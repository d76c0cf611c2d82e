# A 2 MB RSS document into 12 headline lines beside QXmlStreamReader walking it alone.
find_package(Qt6 REQUIRED COMPONENTS Core)
dq_add_benchmark(bench_feed
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_feed.cpp
    LIBS dq_content_news Qt6::Core)
