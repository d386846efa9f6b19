// Replays inputs through the .Bee fuzz entry with the normal compiler: the generated example
// files, then every file of the folders named on the command line (the committed regressions).
#include "tests/common/Beegenerator.h"

#include <QDirIterator>
#include <QFile>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse);

namespace {
void spiele(const QByteArray& b)
{
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(b.constData()), size_t(b.size()));
}
}

int main(int argc, char** argv)
{
    int anzahl = 0;
    for (const auto& [name, bytes] : Beegenerator::beispieldateien()) {
        spiele(bytes);
        ++anzahl;
    }
    for (int i = 1; i < argc; ++i) {
        QDirIterator it(QString::fromLocal8Bit(argv[i]), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString pfad = it.next();
            if (pfad.endsWith(QLatin1String(".gitkeep")))
                continue;
            QFile f(pfad);
            if (!f.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(pfad));
                return 1;
            }
            spiele(f.readAll());
            ++anzahl;
        }
    }
    std::printf("%d inputs replayed\n", anzahl);
    return 0;
}
