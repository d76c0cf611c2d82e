// Handlers that wait on the network hold the busy state: a click that arrives meanwhile is
// dropped, not run during the request nor after it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QTimer>

#include <chrono>

#include "content/news_catalogue.h"
#include "forms/control_names.h"
#include "shortlink/code_hosting.h"
#include "support/loopback_site.h"
#include "test_main_window_fixture.h"

namespace dq {
namespace {

using testing::CannedResponse;
using testing::MainWindowTest;

// Queues a click on button: it is delivered only when events are next processed.
void QueueClick(QAbstractButton& button) {
    const QPointF at(5, 5);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QCoreApplication::postEvent(
            &button, new QMouseEvent(type, at, button.mapToGlobal(at), Qt::LeftButton,
                                     type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                     Qt::NoModifier));
    }
}

class BusyHandlers : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        writePresets({{"天气开关", "真"}, {"头部", "晨报头"}});
        open();
        window->show();
        QCoreApplication::processEvents();
        Dialogs::clearShown();
    }

    QAbstractButton* button(std::string_view name) const {
        return window->findChild<QAbstractButton*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }

    // Clicks name with a second click of it already queued, then lets events run.
    void clickWithAnotherQueued(std::string_view name) {
        QueueClick(*button(name));
        button(name)->click();
        QCoreApplication::processEvents();
    }

    testing::LoopbackSite site{
        {std::string(NewsCatalogue().front().host), std::string(shortlink::kCodeHostingHost)}};
};

// The page fetch pumps events while it waits; the click reaches the filter then.
TEST_F(BusyHandlers, ClickDuringANewsPreviewIsDropped) {
    form->setCurrentIndex(controls::kNewsTabs, 0);
    form->setChecked(controls::kNewsGeneral, true);
    site.server.on("/", CannedResponse::Ok("<html>no headlines</html>"));
    clickWithAnotherQueued("新闻预览");
    EXPECT_EQ(site.server.requests().size(), 1u);
}

// The request engine pumps events while it waits; the click reaches the filter then.
TEST_F(BusyHandlers, ClickDuringTheInterfaceListIsDropped) {
    site.server.on("/Pemmik/Short-Url/raw/master/PlugList.json", CannedResponse::Ok("[]"));
    clickWithAnotherQueued("按钮_获取接口");
    EXPECT_EQ(site.server.requests().size(), 1u);
}

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return QObject::eventFilter(watched, event);
    }
};

// While a slow page is awaited the window goes on painting: the busy state's pump runs after
// every wait of at most 50 ms, so over the 600 ms the portal takes to answer, a repaint asked
// for every 20 ms is done again and again (some 12 times; 5 leaves room for a busy machine).
TEST_F(BusyHandlers, WindowPaintsWhileASlowPageIsAwaited) {
    form->setCurrentIndex(controls::kNewsTabs, 0);
    form->setChecked(controls::kNewsGeneral, true);
    CannedResponse slow = CannedResponse::Ok("<html>no headlines</html>");
    slow.delay = std::chrono::milliseconds(600);
    site.server.on("/", slow);
    PaintCounter counter;
    window->installEventFilter(&counter);
    QTimer repaint;
    QObject::connect(&repaint, &QTimer::timeout, window.get(), [this] { window->repaint(); });
    repaint.start(20);
    button("新闻预览")->click();
    repaint.stop();
    window->removeEventFilter(&counter);
    EXPECT_EQ(site.server.requests().size(), 1u);
    EXPECT_GE(counter.paints, 5);
}

}  // namespace
}  // namespace dq
