// The window "信息源检测": a table that fills as the sources are checked in the background, one
// row per source, with the sources that match nothing marked. A built-in source can be
// repaired from here (修复… or a double-click on its row) and is then checked again. The
// checks run on threads of their own; each result reaches the window as a copy, queued to the
// window's thread, so the main window never freezes and nothing is shared with it.
#pragma once

#include <QDialog>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "health/source_check.h"

class QPushButton;
class QTableWidget;

namespace dq {

class SourceCheckWindow : public QDialog {
    Q_OBJECT
public:
    // Repairs a built-in source (the window that does it lives in a higher layer): gets the
    // source's row and this window (to open over), and gives the source as it is to be checked
    // now, or nothing when the user changed nothing.
    using Repair = std::function<std::optional<SourceToCheck>(const SourceToCheck&, QWidget&)>;

    // Starts checking sources at once. Without repair, 修复… stays disabled.
    explicit SourceCheckWindow(std::vector<SourceToCheck> sources, QWidget* parent = nullptr,
                               Repair repair = {});
    // Checks under way finish in the background; their results are dropped.
    ~SourceCheckWindow() override;

    std::size_t checkedCount() const { return checked_; }

signals:
    // Every source has been checked.
    void allChecked();
    // A repaired source has been checked again.
    void rechecked(std::size_t index);

protected:
    // A new skin recolours the marked rows in its error colour.
    void changeEvent(QEvent* event) override;

private:
    // Checks sources[i] for rows[i] on threads of their own; results come back to this
    // window's thread.
    void checkInBackground(std::vector<SourceToCheck> sources, std::vector<std::size_t> rows);
    void showResult(std::size_t index, const SourceCheck& check, int generation);
    void showCheck(std::size_t index, const SourceCheck& check);
    void showUnchecked(std::size_t index);
    // 修复… or a double-click: the selected built-in source, repaired, then checked again.
    void repairRow(int row);

    std::vector<SourceToCheck> sources_;
    QTableWidget* table_;
    QPushButton* repairButton_;
    Repair repair_;
    std::size_t checked_ = 0;
    std::vector<int> generation_;  // of each row: how often it was repaired
    std::shared_ptr<std::atomic<bool>> stop_;
};

}  // namespace dq
