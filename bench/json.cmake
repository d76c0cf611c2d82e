# JsonReader Parse + ToJsonText of a 1 MB document beside nlohmann's parse + dump, and the
# Parse of one object of up to a million members beside nlohmann's sorted parse of it.
dq_add_benchmark(bench_json
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_json.cpp
    LIBS dq_json dq_text)
