/*
 * Installs Qt's own Simplified Chinese catalogue, read from Qt's installed translations directory,
 * into the application.
 */
#include "forms/qt_translations.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace dq {

bool UseQtChineseTranslations(QApplication& app) {
    auto* translator = new QTranslator(&app);  // lives as long as the application
    if (!translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Deleted here because a translator that loaded nothing is never installed and nothing
        // else would free it.
        delete translator;
        return false;
    }
    return QApplication::installTranslator(translator);
}

}  // namespace dq
