# The folders of src/ form layers: every include between folders points down, with no circle.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME folder_layers
         COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/check_layers/check_layers.py
                 ${PROJECT_SOURCE_DIR}/src)
# The check itself refuses a tree where text/ includes web/ (which includes text/ back).
add_test(NAME folder_layers_refuses_an_upward_include
         COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/check_layers/check_layers.py
                 ${CMAKE_CURRENT_LIST_DIR}/upward_include)
set_tests_properties(folder_layers_refuses_an_upward_include PROPERTIES
                     PASS_REGULAR_EXPRESSION "text includes web, which is not below it")
