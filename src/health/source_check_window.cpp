/*
 * Shows the check results in a table that fills as background threads report them. At first each
 * row shows only its page and name. checkInBackground hands copies of the sources to a detached
 * thread running CheckSources. Each result is posted to the application's thread, where showResult
 * drops it if the window is gone or the row has been repaired since. repairRow swaps in the
 * repaired source, raises the row's generation, clears the row and checks that row alone again.
 * stop_ is shared with the threads, so closing the window keeps new checks from starting.
 */
#include "health/source_check_window.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <thread>

#include "appearance/skin_engine.h"
#include "health/source_table.h"

namespace dq {
namespace {

// The position of 第一条标题 in SourceTableHeaders; this cell is bolded on rows that match nothing.
constexpr int kHeadlineColumn = 7;

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

// The skin's colour for errors, readable on its tables.
QColor ErrorColour() { return SkinEngine::instance().colours().error; }

}  // namespace

SourceCheckWindow::SourceCheckWindow(std::vector<SourceToCheck> sources, QWidget* parent,
                                     Repair repair)
    : QDialog(parent),
      sources_(std::move(sources)),
      table_(new QTableWidget(this)),
      repairButton_(new QPushButton(QStringLiteral("修复…"), this)),
      repair_(std::move(repair)),
      generation_(sources_.size(), 0),
      stop_(std::make_shared<std::atomic<bool>>(false)) {
    setObjectName(QStringLiteral("信息源检测"));
    setWindowTitle(QStringLiteral("信息源检测"));
    resize(960, 600);
    table_->setObjectName(QStringLiteral("表格_信息源检测"));
    // The table is read-only and one whole row is selected at a time, so currentRow names the
    // source that 修复… acts on.
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setColumnCount(static_cast<int>(SourceTableHeaders().size()));
    QStringList headers;
    for (const std::string& header : SourceTableHeaders()) headers << Utf8(header);
    table_->setHorizontalHeaderLabels(headers);
    table_->horizontalHeader()->setStretchLastSection(true);
    // There is one row per source, and each row shows only its page and name until its result
    // arrives.
    table_->setRowCount(static_cast<int>(sources_.size()));
    for (std::size_t row = 0; row < sources_.size(); ++row) showUnchecked(row);
    repairButton_->setObjectName(QStringLiteral("按钮_修复信息源"));
    repairButton_->setEnabled(false);
    repairButton_->setAutoDefault(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(QStringLiteral("每个信息源取一次页面并按其正则匹配；标红的信息源匹配不到新闻。"
                                  "选中内置信息源后点“修复…”（或双击它）可改它的网址和正则。"),
                   this));
    layout->addWidget(table_);
    layout->addWidget(repairButton_, 0, Qt::AlignRight);

    // Only built-in sources can be repaired, and only when someone can repair them.
    connect(table_, &QTableWidget::currentCellChanged, this, [this](int row) {
        // row is -1 when the selection is cleared. The button also stays off when there is no
        // repair function or the row is the custom source.
        repairButton_->setEnabled(repair_ && row >= 0 &&
                                  sources_[static_cast<std::size_t>(row)].builtIn);
    });
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row) { repairRow(row); });
    connect(repairButton_, &QPushButton::clicked, this,
            [this] { repairRow(table_->currentRow()); });

    // The first round covers every row, so index i in the thread's list is row i.
    std::vector<std::size_t> rows(sources_.size());
    for (std::size_t row = 0; row < rows.size(); ++row) rows[row] = row;
    checkInBackground(sources_, std::move(rows));
}

// This only stops new checks from starting. Checks already running finish, and their queued
// results find the guard null and are dropped.
SourceCheckWindow::~SourceCheckWindow() { stop_->store(true); }

void SourceCheckWindow::checkInBackground(std::vector<SourceToCheck> sources,
                                          std::vector<std::size_t> rows) {
    // The thread owns copies of everything it reads; results come back queued to this
    // window's thread, where the guard tells whether the window still exists.
    // A row repaired meanwhile has a newer generation: the older result is not shown.
    QPointer<SourceCheckWindow> guard(this);
    // Each row's generation is recorded when its check starts, so the result can be compared with
    // the row's generation when it arrives.
    std::vector<int> generations;
    for (const std::size_t row : rows) generations.push_back(generation_[row]);
    // The thread holds stop_ through its shared pointer, so the flag outlives the window, and it
    // owns its own copies of the sources and rows.
    std::thread([sources = std::move(sources), rows = std::move(rows),
                 generations = std::move(generations), stop = stop_, guard] {
        CheckSources(
            sources,
            [&](std::size_t index, const SourceCheck& check) {
                // Posted to qApp with a queued connection, so the lambda runs on the application's
                // thread. check is captured by value because the worker's reference ends when
                // onResult returns.
                QMetaObject::invokeMethod(
                    qApp,
                    [guard, row = rows[index], generation = generations[index], check] {
                        if (guard) guard->showResult(row, check, generation);
                    },
                    Qt::QueuedConnection);
            },
            8, stop.get());
    }).detach();
}

void SourceCheckWindow::showUnchecked(std::size_t index) {
    // Fresh items: nothing of an earlier result (its colour, its font) stays.
    const std::vector<std::string> cells = SourceTableRow(sources_[index], std::nullopt);
    // Without a check, SourceTableRow gives only page and name, so the remaining columns get empty
    // items.
    for (int column = 0; column < table_->columnCount(); ++column) {
        const auto at = static_cast<std::size_t>(column);
        table_->setItem(static_cast<int>(index), column,
                        new QTableWidgetItem(at < cells.size() ? Utf8(cells[at]) : QString()));
    }
}

void SourceCheckWindow::repairRow(int row) {
    // Ignores the call when there is no repair function or the row is out of range. For example,
    // the button can pass -1 when nothing is selected.
    if (!repair_ || row < 0 || static_cast<std::size_t>(row) >= sources_.size()) return;
    const auto index = static_cast<std::size_t>(row);
    if (!sources_[index].builtIn) return;
    std::optional<SourceToCheck> repaired = repair_(sources_[index], *this);
    // Nothing changed, so the row keeps its current result.
    if (!repaired) return;
    sources_[index] = std::move(*repaired);
    // Raising the generation makes any result still coming for the old source stale.
    ++generation_[index];
    showUnchecked(index);
    // Only this row is checked again, as a list of one whose index 0 maps back to it.
    checkInBackground({sources_[index]}, {index});
}

void SourceCheckWindow::showResult(std::size_t index, const SourceCheck& check, int generation) {
    // The first check of every row counts towards allChecked, shown or not; a check after a
    // repair is shown when it is the row's latest.
    const bool latest = generation == generation_[index];
    if (latest) showCheck(index, check);
    // For example, a row repaired before its first result arrives still has that result counted
    // here but not shown (generation 0 is no longer latest); its recheck with generation 1 is
    // shown and emits rechecked.
    if (generation > 0) {
        if (latest) emit rechecked(index);
        return;
    }
    // allChecked fires once, when the count of first-round results reaches the number of sources.
    if (++checked_ == sources_.size()) emit allChecked();
}

void SourceCheckWindow::showCheck(std::size_t index, const SourceCheck& check) {
    const std::vector<std::string> cells = SourceTableRow(sources_[index], check);
    const int row = static_cast<int>(index);
    for (std::size_t column = 0; column < cells.size(); ++column) {
        const int at = static_cast<int>(column);
        QTableWidgetItem* item = table_->item(row, at);
        // showUnchecked normally made every item already; one is created here only if it is
        // missing.
        if (item == nullptr) table_->setItem(row, at, item = new QTableWidgetItem);
        item->setText(Utf8(cells[column]));
        // Every cell of a row that matches nothing, whether 0 matches or -1 for a pattern error,
        // is drawn in the skin's error colour.
        if (check.matchesNothing()) item->setForeground(ErrorColour());
    }
    // The headline item exists because a row with a check has all eight cells; on a failing row it
    // holds the no-match mark, shown in bold.
    if (check.matchesNothing()) table_->item(row, kHeadlineColumn)->setFont([&] {
        QFont bold = table_->font();
        bold.setBold(true);
        return bold;
    }());
}

// Queued: the skin engine reads the new skin's colours once the style sheet is in place,
// after the widgets have heard of the change.
void SourceCheckWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::StyleChange) return;
    // Only items whose foreground was set, which showCheck does only on rows that match nothing,
    // take the new skin's error colour.
    QMetaObject::invokeMethod(this, [this] {
        for (int row = 0; row < table_->rowCount(); ++row) {
            for (int column = 0; column < table_->columnCount(); ++column) {
                QTableWidgetItem* item = table_->item(row, column);
                if (item && item->data(Qt::ForegroundRole).isValid()) item->setForeground(ErrorColour());
            }
        }
    }, Qt::QueuedConnection);
}

}  // namespace dq
