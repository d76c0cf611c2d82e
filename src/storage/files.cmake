# Where the program keeps its files, whole-file reads, and the whole-file and new-file writes
# that never leave a half-written file behind. POSIX and the C++ library only.
dq_add_library(dq_files
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/atomic_file.cpp ${CMAKE_CURRENT_LIST_DIR}/file_writing.cpp
            ${CMAKE_CURRENT_LIST_DIR}/run_directory.cpp
            ${CMAKE_CURRENT_LIST_DIR}/whole_file_read.cpp)
# How the program knows it was installed (cmake/DawnquillInstallDirs.cmake).
target_compile_definitions(dq_files PRIVATE
    DQ_INSTALL_MARKER_FROM_BINDIR="${DQ_INSTALL_MARKER_FROM_BINDIR}")
