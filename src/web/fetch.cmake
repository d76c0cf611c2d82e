find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)

# The soname of a shared library file, for opening it while the program runs.
function(dq_soname_of library out)
    execute_process(COMMAND ${CMAKE_OBJDUMP} -p "${library}" OUTPUT_VARIABLE dynamic
                    RESULT_VARIABLE failed)
    string(REGEX MATCH "SONAME +([^ \n]+)" found "${dynamic}")
    set(soname "${CMAKE_MATCH_1}")
    if(failed OR NOT soname)
        message(FATAL_ERROR "${library} has no soname")
    endif()
    set(${out} "${soname}" PARENT_SCOPE)
endfunction()

# libcurl and OpenSSL are not linked: the program opens them by these sonames when a request
# first needs them (web/curl_api.h, web/openssl_api.h), so a start loads none of their chain.
get_target_property(DQ_CURL_LIBRARY CURL::libcurl LOCATION)
dq_soname_of("${DQ_CURL_LIBRARY}" DQ_CURL_SONAME)
dq_soname_of("${OPENSSL_SSL_LIBRARY}" DQ_SSL_SONAME)
dq_soname_of("${OPENSSL_CRYPTO_LIBRARY}" DQ_CRYPTO_SONAME)

# The files those sonames name, beside the libraries found: dpkg-shlibdeps sees only linked
# libraries, so the Debian package (packaging/debian_package.cmake) declares these itself.
function(dq_note_opened_at_run_time library soname)
    get_filename_component(folder "${library}" DIRECTORY)
    set_property(GLOBAL APPEND PROPERTY DQ_OPENED_AT_RUN_TIME "${folder}/${soname}")
endfunction()
dq_note_opened_at_run_time("${DQ_CURL_LIBRARY}" ${DQ_CURL_SONAME})
dq_note_opened_at_run_time("${OPENSSL_SSL_LIBRARY}" ${DQ_SSL_SONAME})
dq_note_opened_at_run_time("${OPENSSL_CRYPTO_LIBRARY}" ${DQ_CRYPTO_SONAME})

# The libcurl transfer layer with its time and size bounds and the test-only loopback routes,
# and the page fetch over it.
dq_add_library(dq_web
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/fetch.cpp ${CMAKE_CURRENT_LIST_DIR}/fetch_request.cpp
            ${CMAKE_CURRENT_LIST_DIR}/curl_transfer.cpp ${CMAKE_CURRENT_LIST_DIR}/fetch_limits.cpp
            ${CMAKE_CURRENT_LIST_DIR}/curl_handle.cpp ${CMAKE_CURRENT_LIST_DIR}/loopback_routes.cpp
            ${CMAKE_CURRENT_LIST_DIR}/curl_api.cpp ${CMAKE_CURRENT_LIST_DIR}/openssl_api.cpp
            ${CMAKE_CURRENT_LIST_DIR}/dynamic_library.cpp
    PUBLIC_LIBS dq_text ${CMAKE_DL_LIBS})
target_include_directories(dq_web PUBLIC ${CURL_INCLUDE_DIRS} ${OPENSSL_INCLUDE_DIR})
target_compile_definitions(dq_web PRIVATE
    DQ_CURL_SONAME="${DQ_CURL_SONAME}" DQ_SSL_SONAME="${DQ_SSL_SONAME}"
    DQ_CRYPTO_SONAME="${DQ_CRYPTO_SONAME}")
