// Qt's own texts in Chinese: the buttons, labels and tips of the standard dialogs (the file
// dialog, message box buttons, the edit menu of a text box), from the translations Qt ships
// (Debian: qt6-translations-l10n), so that they speak the language of the rest of the program.
#pragma once

class QApplication;

namespace dq {

// Loads Qt's Simplified Chinese translations into app; true when they were found. Without
// them Qt's texts stay in English.
bool UseQtChineseTranslations(QApplication& app);

}  // namespace dq
