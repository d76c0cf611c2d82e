/*
 * Runs one news preview: it picks the chosen source, clears the news box, fetches the page
 * (through memo when one is given) and appends the headlines read from it.
 */
#include "content/news_preview.h"

#include "content/news_catalogue.h"
#include "content/news_reading.h"
#include "forms/control_names.h"

namespace dq {

void NewsPreview(Form& form, WorkbenchState& state, Messages& messages, const EventPump& pump,
                 NewsPageMemo* memo, ShortLinkRun* shortLinks) {
    const std::optional<NewsRequest> source = ChosenNewsSource(form, state);
    if (!source) return;  // nothing chosen on the current page: the box keeps its text
    form.setText(controls::kNewsBox, Text{});
    // Used only when the caller gives no run; it must outlive the ReadHeadlines call.
    ShortLinkRun ownRun(pump);
    ShowHeadlines(form, messages,
                  ReadHeadlines(form, *source, FetchSourcePage(*source, memo, pump),
                                state.newsCount, shortLinks != nullptr ? shortLinks : &ownRun));
}

}  // namespace dq
