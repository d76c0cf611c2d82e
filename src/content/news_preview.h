// The news preview: the current page of 高级选择夹_新闻 and its first checked radio button (or
// the chosen custom source) select a page and a pattern; the page is fetched, converted where
// it is UTF-8, and its headlines are appended to 编辑框_新闻.
#pragma once

#include "content/news_page.h"
#include "forms/event_pump.h"
#include "forms/form.h"
#include "forms/messages.h"
#include "forms/workbench_state.h"
#include "shortlink/short_link.h"

namespace dq {

// 新闻预览 clicked, one-click generation and the quote preview.
// pump runs while the page is fetched and short links are made. With memo, a page whose bytes
// are those of the page the memo keeps is not converted again (one-click generation previews
// the news twice). With shortLinks, the short links are part of that run (a link it already
// shortened is not sent again) and its pump runs instead; without, the preview is a run of its
// own.
void NewsPreview(Form& form, WorkbenchState& state, Messages& messages,
                 const EventPump& pump = {}, NewsPageMemo* memo = nullptr,
                 ShortLinkRun* shortLinks = nullptr);

}  // namespace dq
