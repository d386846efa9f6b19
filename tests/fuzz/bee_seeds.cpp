// Writes the generator's valid and malformed .Bee files into a folder, as fuzzing seeds.
#include "tests/common/Beegenerator.h"

#include <QDir>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: bee_seeds <folder>\n");
        return 2;
    }
    const QString ordner = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(ordner))
        return 1;
    for (const auto& [name, bytes] : Beegenerator::beispieldateien()) {
        QFile f(ordner + QLatin1Char('/') + name + QStringLiteral(".Bee"));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            return 1;
    }
    return 0;
}
