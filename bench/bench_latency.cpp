// One click over a slow line: the weather site, the news portal and a short-link service (a GET
// service on a host of its own) stood in for by a loopback HTTPS server in a forked process,
// behind a relay in another process that delays every byte 25 ms each way (a 50 ms round trip;
// 0 ms for the relay alone). The page is the portal with 12 headlines and their links; with
// short links on, each link goes to the service. Every click starts cold: no connection kept
// from the one before (TLS sessions the program keeps may be resumed, which saves work, not
// round trips). Beside the click, in the same run:
//   - BareCurlOverlapped: a bare libcurl program making the same requests with the same
//     dependencies, overlapped over kept connections (a fresh multi handle per click): the
//     weather page, its second copy and the news page together; once the news page is in,
//     the second news page and the short links together, at most 6 per host. The reference
//     the click is held against.
//   - BareCurlSequentialFresh: the same requests one after another, each on a fresh
//     connection (every link of both previews shortened), as the program made them before.
//
// Run with --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true and compare
// the medians.
#include <benchmark/benchmark.h>

#include <curl/curl.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bare_curl_fetch.h"
#include "briefing/briefing.h"
#include "content/news_catalogue.h"
#include "content/weather.h"
#include "delaying_proxy.h"
#include "forked_server.h"
#include "forms/control_names.h"
#include "shortlink/short_link.h"
#include "support/fake_form.h"
#include "support/recording_messages.h"
#include "text/encoding.h"
#include "web/connection_cache.h"
#include "web/loopback_routes.h"

namespace {

namespace fs = std::filesystem;
using dq::Text;
using dq::testing::CannedResponse;

constexpr int kHeadlines = 12;
constexpr const char* kServiceHost = "dwz.example";
constexpr const char* kServiceAddress = "https://dwz.example/api?";
constexpr int kDelaysMs[] = {0, 25};

const dq::NewsSource& Portal() { return dq::NewsCatalogue().front(); }

std::string Link(int i) { return "https://www.example.cn/gn/" + std::to_string(i) + ".shtml"; }
std::string ServiceTarget(int i) { return "/api?url=" + dq::PercentEncode(Link(i)); }

// The portal page (UTF-8) with twelve headlines and their links.
std::string PortalPage() {
    std::string page = "<html><head><meta charset=\"utf-8\"></head><body><div class=\"list\">\n";
    for (int i = 1; i <= kHeadlines; ++i)
        page += "<p class=\"listp\"><a href=\"" + Link(i) + "\" target=\"_blank\">要闻" +
                std::to_string(i) + "</a></p>\n";
    return page + "</div></body></html>\n";
}

std::string WeatherPage() {
    std::ifstream in(fs::path(DQ_BRIEFING_FIXTURES) / "shijiazhuang.html", std::ios::binary);
    if (!in) throw std::runtime_error("missing weather fixture");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every answer keeps its connection open, as the real sites do.
dq::bench::ForkedServer::Routes SiteRoutes() {
    dq::bench::ForkedServer::Routes routes = {
        {"/shijiazhuang/", CannedResponse::KeptOpen(CannedResponse::Ok(WeatherPage()))},
        {"/", CannedResponse::KeptOpen(CannedResponse::Ok(PortalPage()))}};
    for (int i = 1; i <= kHeadlines; ++i)
        routes.emplace_back(ServiceTarget(i),
                            CannedResponse::KeptOpen(CannedResponse::Ok(
                                "{\"shortUrl\":\"https://t.cn/" + std::to_string(i) + "\"}",
                                "application/json")));
    return routes;
}

// The server, and one relay per delay, forked before the benchmark library starts threads.
struct Line {
    Line() : server(SiteRoutes()) {
        for (const int ms : kDelaysMs)
            proxies.emplace(ms, std::make_unique<dq::bench::DelayingProxy>(
                                    server.port(), std::chrono::milliseconds(ms)));
    }
    dq::bench::ForkedServer server;
    std::map<int, std::unique_ptr<dq::bench::DelayingProxy>> proxies;
};

std::unique_ptr<Line>& TheLine() {
    static std::unique_ptr<Line> line;
    return line;
}

// Sends the three hosts to the relay of the run's delay, for the program and the references.
std::vector<std::string> RouteThroughRelay(const benchmark::State& run) {
    const int port = TheLine()->proxies.at(static_cast<int>(run.range(0)))->port();
    std::vector<std::string> connectTo;
    for (const std::string& host : {std::string(dq::kWeatherSiteHost), std::string(Portal().host),
                                   std::string(kServiceHost)}) {
        dq::web::testing::RouteToLoopback(host, 443, port);
        connectTo.push_back(host + ":443:127.0.0.1:" + std::to_string(port));
    }
    return connectTo;
}

bool ShortLinksOn(const benchmark::State& run) { return run.range(1) != 0; }

// ---- the click ----

struct Click {
    explicit Click(bool shortLinks) {
        char pattern[] = "/tmp/bench-latency-XXXXXX";
        if (::mkdtemp(pattern) == nullptr) throw std::runtime_error("mkdtemp failed");
        directory = pattern;
        namespace c = dq::controls;
        form.setChecked(c::kWeatherOn, true);
        form.setChecked(c::kDefaultHeader, true);
        form.setText(c::kCity, dq::Utf8ToAnsi("石家庄"));
        form.setCurrentIndex(c::kNewsTabs, 0);
        form.setChecked(c::kNewsGeneral, true);
        form.setChecked(c::kLinksOn, true);
        form.setChecked(c::kShortLinksOn, shortLinks);
        form.addRow(c::kInterfaceList, {"1", "s", "GET", "", "", "url=$Url$", kServiceAddress});
        form.setSelectedRow(c::kInterfaceList, 0);
        form.setText(c::kNewsBox, dq::Utf8ToAnsi("点击新闻预览"));
        form.setChecked(c::kQuoteDefaultHeader, true);
        form.setText(c::kQuoteBox, dq::Utf8ToAnsi("千里之行，始于足下。"));
        state.newsCount = kHeadlines;
    }
    ~Click() { fs::remove_all(directory); }

    // One click; false when it did not end in the success window with every link shortened.
    bool Run(bool shortLinks) {
        dq::testing::RecordingMessages messages;
        dq::GenerateBriefing(form, state, messages, directory.string());
        const Text news = form.text(dq::controls::kNewsBox);
        const bool linked = news.find(shortLinks ? "https://t.cn/12\r\n" : Link(12)) != Text::npos;
        return messages.shown.empty() && messages.successWindows == 1 && linked;
    }

    fs::path directory;
    dq::testing::FakeForm form;
    dq::WorkbenchState state;
};

void BM_OneClick(benchmark::State& run) {
    RouteThroughRelay(run);
    Click click(ShortLinksOn(run));
    for (auto _ : run) {
        run.PauseTiming();
        dq::web::testing::CloseKeptConnections();
        run.ResumeTiming();
        if (!click.Run(ShortLinksOn(run))) run.SkipWithError("the briefing was not generated cleanly");
    }
}

// ---- the references ----

struct BareTransfer {
    std::string url;
    std::string body;
};

// Runs the transfers together on multi until all have ended.
void RunTogether(CURLM* multi, std::vector<BareTransfer>& transfers, curl_slist* entries) {
    std::vector<CURL*> handles;
    for (BareTransfer& transfer : transfers) {
        CURL* handle = curl_easy_init();
        curl_easy_setopt(handle, CURLOPT_URL, transfer.url.c_str());
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, dq::bench::AppendToString);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer.body);
        curl_easy_setopt(handle, CURLOPT_CONNECT_TO, entries);
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 0L);
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 0L);
        curl_multi_add_handle(multi, handle);
        handles.push_back(handle);
    }
    int running = 1;
    while (running > 0) {
        curl_multi_perform(multi, &running);
        if (running > 0) curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    for (CURL* handle : handles) {
        curl_multi_remove_handle(multi, handle);
        curl_easy_cleanup(handle);
    }
}

curl_slist* ConnectToList(const std::vector<std::string>& connectTo) {
    curl_slist* entries = nullptr;
    for (const std::string& entry : connectTo) entries = curl_slist_append(entries, entry.c_str());
    return entries;
}

std::vector<std::string> ServiceUrls() {
    std::vector<std::string> urls;
    for (int i = 1; i <= kHeadlines; ++i) urls.push_back(std::string(kServiceAddress) + "url=" + dq::PercentEncode(Link(i)));
    return urls;
}

void BM_BareCurlOverlapped(benchmark::State& run) {
    curl_slist* entries = ConnectToList(RouteThroughRelay(run));
    const std::string weather = dq::WeatherPageAddress("shijiazhuang");
    const std::string news = dq::NewsPageAddress(Portal());
    for (auto _ : run) {
        CURLM* multi = curl_multi_init();
        curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, 6L);
        std::vector<BareTransfer> pages = {{weather, {}}, {weather, {}}, {news, {}}};
        RunTogether(multi, pages, entries);
        std::vector<BareTransfer> then = {{news, {}}};
        if (ShortLinksOn(run))
            for (const std::string& url : ServiceUrls()) then.push_back({url, {}});
        RunTogether(multi, then, entries);
        curl_multi_cleanup(multi);
        if (pages[2].body.empty() || then.back().body.empty()) run.SkipWithError("a request failed");
    }
    curl_slist_free_all(entries);
}

void BM_BareCurlSequentialFresh(benchmark::State& run) {
    const std::vector<std::string> connectTo = RouteThroughRelay(run);
    const std::string weather = dq::WeatherPageAddress("shijiazhuang");
    const std::string news = dq::NewsPageAddress(Portal());
    for (auto _ : run) {
        bool ok = true;
        for (const std::string& page : {weather, weather}) ok = ok && !dq::bench::BareCurlFetch(page, connectTo).empty();
        for (int preview = 0; preview < 2; ++preview) {
            ok = ok && !dq::bench::BareCurlFetch(news, connectTo).empty();
            if (!ShortLinksOn(run)) continue;
            for (const std::string& url : ServiceUrls()) ok = ok && !dq::bench::BareCurlFetch(url, connectTo).empty();
        }
        if (!ok) run.SkipWithError("a request failed");
    }
}

void Lines(benchmark::internal::Benchmark* b) {
    b->ArgNames({"delay_ms", "short"})->Unit(benchmark::kMillisecond)->UseRealTime();
    for (const int ms : kDelaysMs)
        for (const int shortLinks : {0, 1}) b->Args({ms, shortLinks});
}

BENCHMARK(BM_OneClick)->Apply(Lines);
BENCHMARK(BM_BareCurlOverlapped)->Apply(Lines);
BENCHMARK(BM_BareCurlSequentialFresh)->Apply(Lines);

}  // namespace

int main(int argc, char** argv) {
    TheLine() = std::make_unique<Line>();
    curl_global_init(CURL_GLOBAL_DEFAULT);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    TheLine().reset();
    return 0;
}
