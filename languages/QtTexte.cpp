#include "languages/QtTexte.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {
int s_sprache = -1;
// One translator per language, loaded at its first use and kept for the run.
std::unique_ptr<QTranslator> s_geladen[3];

QTranslator* uebersetzer(int sprache)
{
    static const char* const namen[3] = {"qtbase_de", nullptr, "qtbase_fr"};
    if (!namen[sprache])
        return nullptr;
    if (!s_geladen[sprache]) {
        auto t = std::make_unique<QTranslator>();
        if (!t->load(QLatin1String(namen[sprache]), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            return nullptr;
        s_geladen[sprache] = std::move(t);
    }
    return s_geladen[sprache].get();
}
}

void QtTexteEinsetzen(int sprache)
{
    if (sprache < 0 || sprache > 2 || !QCoreApplication::instance())
        return;
    // All out first: the same language chosen again must not install its translator twice.
    for (const auto& t : s_geladen)
        if (t)
            QCoreApplication::removeTranslator(t.get());
    if (QTranslator* t = uebersetzer(sprache))
        QCoreApplication::installTranslator(t);
    s_sprache = sprache;
}

int QtTexteSprache()
{
    return s_sprache;
}
