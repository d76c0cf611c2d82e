// The window "信息源修复": repairs one built-in news source whose site changed its pages. It
// shows what the source fetches and how it reads the page (the repair in force, else the
// catalogue entry): page address, pattern (empty: the page is a feed), the UTF-8 choice and
// the groups that hold the title and the link, with the pattern test of the source manager.
// "保存" stores the repair, "恢复内置" removes it; either way the window closes as accepted.
#pragma once

#include <QDialog>
#include <memory>
#include <string>

#include "content/news_catalogue.h"
#include "forms/dialogs.h"
#include "forms/qt_form.h"
#include "sources/pattern_trial.h"

namespace Ui {
class SourceRepairWindow;
}

namespace dq {

class SourceRepairWindow : public QDialog {
    Q_OBJECT
  public:
    // name: the source's name as the user sees it. runDirectory: where the repairs are kept.
    // trial: the main window's link choices for the pattern test.
    SourceRepairWindow(const NewsSource& source, const Text& name, std::string runDirectory,
                       const PatternTrialSettings& trial, QWidget* parent = nullptr);
    ~SourceRepairWindow() override;

  private:
    void fill(const NewsRequest& request);
    void save();
    void restore();
    PatternTrialSettings trialSettings() const;

    std::unique_ptr<Ui::SourceRepairWindow> ui_;
    QtForm form_;
    Dialogs dialogs_;
    const NewsSource& source_;
    std::string runDirectory_;
    PatternTrialSettings trial_;
};

// Opens the repair window of source modally through dialogs; a repair file that cannot be read
// is named first (nothing can be saved until it is mended). True when a repair was saved or
// removed.
bool OpenSourceRepair(const NewsSource& source, const Text& name, const std::string& runDirectory,
                      const PatternTrialSettings& trial, Dialogs& dialogs, QWidget* parent);

}  // namespace dq
