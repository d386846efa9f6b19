#pragma once
#include <QByteArray>

// Pictures the tests and the benchmark make themselves (no QtTest here: the benchmark uses it too).
namespace Testbilder {

// The 54 bytes of a BMP header announcing a 24-bit picture of this size, without pixel data.
inline QByteArray bmpKopf(int breite, int hoehe)
{
    const quint32 daten = quint32((breite * 3 + 3) & ~3) * quint32(hoehe);
    QByteArray k(54, '\0');
    auto le32 = [&k](int pos, quint32 v) {
        for (int i = 0; i < 4; ++i)
            k[pos + i] = char((v >> (8 * i)) & 0xFF);
    };
    k[0] = 'B';
    k[1] = 'M';
    le32(2, 54 + daten);
    le32(10, 54);
    le32(14, 40);
    le32(18, quint32(breite));
    le32(22, quint32(hoehe));
    k[26] = 1;
    k[28] = 24;
    le32(34, daten);
    return k;
}
}
