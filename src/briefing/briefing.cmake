# The briefing built from the content: one-click generation into wx.txt, the briefing text the
# robots post, clearing the previews. Widget-free; the main window and the unattended run call
# it with their forms.
dq_add_library(dq_briefing
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/briefing.cpp
    LIBS dq_content_news dq_content_weather dq_content_quotes
    PUBLIC_LIBS dq_files dq_forms dq_text)

# The saved choices restored into a form at start: by the main window and by the unattended run.
dq_add_library(dq_saved_choices
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/saved_choices.cpp
    LIBS dq_content_news dq_content_weather dq_content_quotes
    PUBLIC_LIBS dq_presets dq_forms dq_text)
