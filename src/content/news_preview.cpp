#include "content/news_preview.h"

#include "content/news_catalogue.h"
#include "content/news_extraction.h"
#include "forms/control_names.h"

namespace dq {

void NewsPreview(Form& form, WorkbenchState& state, Messages& messages, const EventPump& pump,
                 NewsPageMemo* memo, ShortLinkRun* shortLinks) {
    const std::optional<NewsRequest> source = ChosenNewsSource(form, state);
    if (!source) return;  // nothing chosen on the current page: the box keeps its text
    form.setText(controls::kNewsBox, Text{});
    services::GbkSubject subject = memo != nullptr ? memo->Fetch(source->address, source->fromUtf8)
                                                   : FetchNewsPage(source->address, source->fromUtf8, pump);
    ShortLinkRun ownRun(pump);
    ExtractNews(form, state, messages, source->pattern, std::move(subject), source->groups,
                shortLinks != nullptr ? shortLinks : &ownRun);
}

}  // namespace dq
