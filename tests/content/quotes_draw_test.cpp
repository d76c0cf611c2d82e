/*
 * Checks that drawing a quote fills the quote box only with quotes from the library that the
 * checked radio buttons pick. It gathers the distinct results of many draws and compares that set
 * with the library split on CR LF. QuotesOf builds the expected set and Draw builds the drawn one.
 * Draw also expects that no message was shown. A second test draws with nothing checked and
 * expects one message with no icon and the box text unchanged.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/quotes.h"
#include "forms/control_names.h"
#include "support/fake_form.h"
#include "support/recording_messages.h"
#include "text/encoding.h"

namespace dq {
namespace {

using testing::FakeForm;
using testing::RecordingMessages;

// The set drops order and repeats, so the size check below also proves that the library holds no
// duplicate quotes.
std::set<Text> QuotesOf(int library) {
    const std::vector<Text> quotes = text::Split(QuoteLibrary(library), "\r\n");
    return {quotes.begin(), quotes.end()};
}

// Every quote drawn over many draws with the given radio buttons checked.
std::set<Text> Draw(std::initializer_list<std::string_view> checked, int draws) {
    FakeForm form;
    // Each listed radio is marked checked in the form's check map; radios not listed stay unset.
    for (std::string_view radio : checked) form.checks[std::string(radio)] = true;
    RecordingMessages messages;
    std::set<Text> drawn;
    for (int i = 0; i < draws; ++i) {
        DrawQuote(form, messages);
        // The box is read after every draw, and only distinct quotes are kept, so the result shows
        // which quotes can be reached, not how often.
        drawn.insert(form.text(controls::kQuoteBox));
    }
    EXPECT_TRUE(messages.shown.empty());
    return drawn;
}

TEST(DrawQuote, ReachesEveryQuoteOfTheChosenLibraryAndNothingElse) {
    struct Case {
        std::initializer_list<std::string_view> checked;
        int library;
        std::size_t quotes;
    };
    // Sayings alone draws from library 1, just as Motivational does. With two radios checked,
    // Daodejing plus Motivational expects library 1, and Sayings plus Daodejing expects library 2.
    const Case cases[] = {
        {{controls::kMotivationalQuotes}, 1, 31},
        {{controls::kDaodejingQuotes}, 2, 8},
        {{controls::kSayingsQuotes}, 1, 31},
        {{controls::kDaodejingQuotes, controls::kMotivationalQuotes}, 1, 31},
        {{controls::kSayingsQuotes, controls::kDaodejingQuotes}, 2, 8},
    };
    for (const Case& c : cases) {
        // The trace names only the first checked radio, so the Daodejing case and the
        // Daodejing-plus-Motivational case show the same label.
        SCOPED_TRACE(*c.checked.begin());
        // The count is asserted first, so a library of the wrong size stops the case before the
        // 3000 draws.
        ASSERT_EQ(QuotesOf(c.library).size(), c.quotes);
        // With 31 quotes, 3000 fair draws miss one with a probability below 1e-40.
        EXPECT_EQ(Draw(c.checked, 3000), QuotesOf(c.library));
    }
}

TEST(DrawQuote, WithoutALibraryShowsTheMessageAndKeepsTheBox) {
    FakeForm form;
    // The quote box is filled through its literal control name and read back through
    // controls::kQuoteBox, so both must name the same control.
    form.texts["编辑框_寄语"] = Utf8ToAnsi("自己的尾巴");
    RecordingMessages messages;
    DrawQuote(form, messages);
    EXPECT_EQ(form.text(controls::kQuoteBox), Utf8ToAnsi("自己的尾巴"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              Utf8ToAnsi("大哥！还没选择让我生成哪一款的寄语呢？励志还是?"));
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::None);
}

}  // namespace
}  // namespace dq
