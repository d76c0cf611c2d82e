# The preset file: the profile file model, the preset store on disk, the news choice.
dq_add_test(dq_presets_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/presets_ini_document_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/atomic_file_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/file_reason_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/presets_store_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/presets_news_choice_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/presets_own_section_test.cpp
    LIBS dq_presets dq_content_news dq_test_fakes)
target_compile_definitions(dq_presets_tests PRIVATE
    DQ_PRESETS_FIXTURES="${CMAKE_CURRENT_LIST_DIR}")

# The user's repairs of built-in news sources.
dq_add_test(source_repairs_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/source_repairs_test.cpp
    LIBS dq_source_repairs)
