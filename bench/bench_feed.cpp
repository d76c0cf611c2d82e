// A 2 MB RSS document read into 12 headline lines (links on) the way the news preview reads a
// feed source, beside QXmlStreamReader walking the same document alone.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QXmlStreamReader>
#include <string>

#include "content/news_reading.h"
#include "forms/control_names.h"
#include "forms/plain_form.h"

namespace {

// 2 << 20 bytes is 2 MiB (2,097,152).
constexpr std::size_t kDocumentBytes = 2 << 20;
constexpr int kHeadlines = 12;

// A channel of a news site's size: CDATA titles, HTML in escaped descriptions, GUIDs, dates
// and elements of other namespaces, as feeds carry them.
const std::string& Rss() {
    // Built on first call only: items are appended until the text reaches 2 MiB, then the channel
    // is closed, so the document ends slightly over kDocumentBytes.
    static const std::string document = [] {
        std::string text =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<rss version=\"2.0\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">"
            "<channel><title>晨报频道</title><link>https://news.example.cn/</link>"
            "<description>每日要闻</description>\n";
        for (int i = 0; text.size() < kDocumentBytes; ++i) {
            const std::string n = std::to_string(i);
            const std::string link = "https://news.example.cn/a/" + n + ".html";
            // The CDATA title holds markup of its own, which the reader must take as text.
            text += "<item><title><![CDATA[<b>第" + n + "条</b>：今日要闻与各地快讯汇总]]></title>";
            text += "<link>" + link + "</link>";
            // Escaped HTML, including a second copy of the link, exercises entity decoding inside
            // descriptions.
            text += "<description>&lt;p&gt;这是第" + n + "条新闻的摘要，&lt;a href=\"" + link +
                    "\"&gt;阅读全文&lt;/a&gt;&lt;/p&gt;</description>";
            text += "<dc:creator>编辑部</dc:creator><guid isPermaLink=\"false\">news-" + n +
                    "</guid><pubDate>Sun, 13 Dec 2026 07:00:00 +0800</pubDate></item>\n";
        }
        return text + "</channel></rss>\n";
    }();
    return document;
}

void BM_FeedToHeadlines(benchmark::State& state) {
    dq::PlainForm form;
    // The custom-source tab with links on makes ReadHeadlines read the subject as a feed and add
    // each headline's link.
    form.setCurrentIndex(dq::controls::kNewsTabs, dq::kCustomSourcePage);
    form.setChecked(dq::controls::kLinksOn, true);
    const dq::NewsRequest request{"https://news.example.cn/rss.xml", "", false, {}};
    for (auto _ : state) {
        // The GbkSubject is built from the document inside the loop, so its construction is timed
        // as well.
        const dq::NewsHeadlines found =
            dq::ReadHeadlines(form, request, dq::services::GbkSubject(Rss()), kHeadlines);
        // The document holds far more than 12 items, so any other count means the read went wrong.
        if (found.lines.size() != kHeadlines) state.SkipWithError("not 12 lines");
        benchmark::DoNotOptimize(found.lines.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Rss().size()));
}

void BM_QXmlStreamReaderWalk(benchmark::State& state) {
    for (auto _ : state) {
        // fromRawData wraps the bytes without copying them, so each iteration times only a fresh
        // reader's walk.
        QXmlStreamReader reader(
            QByteArray::fromRawData(Rss().data(), static_cast<qsizetype>(Rss().size())));
        while (!reader.atEnd()) reader.readNext();
        if (reader.hasError()) state.SkipWithError("malformed");
        benchmark::DoNotOptimize(reader.characterOffset());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Rss().size()));
}

BENCHMARK(BM_FeedToHeadlines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QXmlStreamReaderWalk)->Unit(benchmark::kMillisecond);

}  // namespace
