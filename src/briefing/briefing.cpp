#include "briefing/briefing.h"

#include <filesystem>

#include "content/news_catalogue.h"
#include "content/news_preview.h"
#include "content/quotes.h"
#include "content/weather.h"
#include "forms/control_names.h"
#include "storage/atomic_file.h"
#include "text/encoding.h"
#include "text/gbk_literal.h"

namespace dq {

using namespace dq::literals;

Text BriefingText(const Form& form) {
    return form.text(controls::kWeatherBox) + form.text(controls::kNewsBox);
}

bool RebuildBriefing(Form& form, WorkbenchState& state, Messages& messages,
                     const std::function<void(BriefingStep)>& onStep, const EventPump& pump) {
    // Both checks look at the boxes as they are, before anything is rebuilt.
    if (form.text(controls::kNewsBox).empty()) {
        messages.show("新闻内容为空"_gbk);
        return false;
    }
    if (form.text(controls::kCity).empty()) {
        messages.show("还没选城市呢，老铁！"_gbk);
        return false;
    }
    const auto step = [&](BriefingStep piece) {
        if (onStep) onStep(piece);
    };
    // The fetches that wait for nothing are in flight together: the weather page, the range
    // line's copy of it and the news page. The second news page waits for the first (its
    // bytes are compared with the first's as they arrive) and goes out with the first
    // preview's short links. Each piece is still made, and each message shown, in its order.
    FetchesAhead ahead(pump);
    if (WeatherPreviewFetches(form)) {
        const Text weatherPage = WeatherPageAddress(CitySlug(form));
        ahead.Start(weatherPage);
        ahead.Start(weatherPage);
    }
    if (const std::optional<NewsRequest> source = ChosenNewsSource(form, state))
        ahead.Start(source->address);
    ahead.WaitForAll();
    step(BriefingStep::Weather);
    WeatherPreview(form, state, messages, &ahead);
    // The quote step previews the news again; its page is made anew only when other bytes
    // arrive, and no link goes to the short-link service a second time.
    NewsPageMemo newsPage(&ahead);
    ShortLinkRun shortLinks(pump);
    step(BriefingStep::News);
    NewsPreview(form, state, messages, pump, &newsPage, &shortLinks);
    step(BriefingStep::Quote);
    QuotePreview(form, state, messages,
                 [&] { NewsPreview(form, state, messages, pump, &newsPage, &shortLinks); });
    return true;
}

bool WriteBriefing(const Form& form, Messages& messages, const std::string& path) {
    const std::string reason = WriteFileAtomically(path, BriefingText(form));
    if (reason.empty()) return true;
    // A briefing that never reached the file must not be announced as written.
    messages.show("无法写入文件 "_gbk + Utf8ToAnsi(path) + "："_gbk + Utf8ToAnsi(reason),
                  MessageIcon::Error);
    return false;
}

void GenerateBriefing(Form& form, WorkbenchState& state, Messages& messages,
                      const std::string& directory, const EventPump& pump) {
    if (!RebuildBriefing(form, state, messages, {}, pump)) return;
    const std::string path = (std::filesystem::path(directory) / "wx.txt").string();
    if (WriteBriefing(form, messages, path)) messages.showSuccess();
}

void CopyBriefing(const Form& form, Clipboard& clipboard, Messages& messages) {
    clipboard.setText(BriefingText(form));
    messages.showSuccess();
}

void ClearPreviews(Form& form) {
    form.setText(controls::kWeatherBox, Text{});
    form.setText(controls::kNewsBox, Text{});
}

}  // namespace dq
