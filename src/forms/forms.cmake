# The widget-free ports every builder of the program talks through: the Form port and the plain
# form, the control names, the Messages sink and the shared message texts, the event pump, the
# clipboard and the values shared for the run.
dq_add_library(dq_forms
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/plain_form.cpp
    PUBLIC_LIBS dq_text)
