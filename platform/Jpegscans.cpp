#include "platform/Jpegscans.h"

#include <QFile>
#include <QIODevice>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace Jpegscans {
namespace {

std::atomic<int> s_abgelehnte{0};

// The walk over a JPEG's markers, fed its bytes in pieces of any size. Each byte is looked at at
// most once and a segment's content not at all, so the walk is linear in the bytes it is given
// and ends at EOI, at data that is no JPEG, or once the scans pass the limit.
class Zaehler {
public:
    explicit Zaehler(int grenze) : m_grenze(grenze) {}

    // Walks on over these bytes; false once the count is done.
    bool weiter(const uchar* p, qsizetype n)
    {
        const uchar* const ende = p + n;
        while (p < ende && m_stand != Stand::Fertig) {
            switch (m_stand) {
            case Stand::Soi0: m_stand = *p++ == 0xFF ? Stand::Soi1 : Stand::Fertig; break;
            case Stand::Soi1: m_stand = *p++ == 0xD8 ? Stand::Suche : Stand::Fertig; break;
            case Stand::Suche: {
                // A scan's coded data, or bytes libjpeg passes over between segments, up to the
                // next 0xFF.
                const void* ff = std::memchr(p, 0xFF, std::size_t(ende - p));
                p = ff ? static_cast<const uchar*>(ff) + 1 : ende;
                if (ff)
                    m_stand = Stand::NachFF;
                break;
            }
            case Stand::NachFF: marke(*p++); break;
            case Stand::Laenge0:
                m_rest = qint64(*p++) << 8;
                m_stand = Stand::Laenge1;
                break;
            case Stand::Laenge1:
                // The length counts its own two bytes; a shorter one skips nothing.
                m_rest = std::max<qint64>(0, (m_rest | *p++) - 2);
                m_stand = m_rest > 0 ? Stand::Ueberspringen : Stand::Suche;
                break;
            case Stand::Ueberspringen: {
                const qint64 k = std::min<qint64>(m_rest, ende - p);
                p += k;
                m_rest -= k;
                if (m_rest == 0)
                    m_stand = Stand::Suche;
                break;
            }
            case Stand::Fertig: break;
            }
        }
        return m_stand != Stand::Fertig;
    }

    int scans() const { return m_scans; }

private:
    enum class Stand { Soi0, Soi1, Suche, NachFF, Laenge0, Laenge1, Ueberspringen, Fertig };

    // The byte after an 0xFF.
    void marke(uchar m)
    {
        if (m == 0xFF)   // fill before a marker
            return;
        // A stuffed zero in coded data, RSTn, TEM or another SOI: no segment follows.
        if (m == 0x00 || m == 0x01 || (m >= 0xD0 && m <= 0xD8)) {
            m_stand = Stand::Suche;
            return;
        }
        if (m == 0xD9 || (m == 0xDA && ++m_scans > m_grenze)) {
            m_stand = Stand::Fertig;
            return;
        }
        m_stand = Stand::Laenge0;
    }

    const int m_grenze;
    Stand m_stand = Stand::Soi0;
    qint64 m_rest = 0;
    int m_scans = 0;
};

bool ablehnen(int scans)
{
    if (scans <= Hoechstens)
        return false;
    ++s_abgelehnte;
    return true;
}

} // namespace

int zaehlen(QByteArrayView bytes, int grenze)
{
    Zaehler z(grenze);
    z.weiter(reinterpret_cast<const uchar*>(bytes.data()), bytes.size());
    return z.scans();
}

int zaehlen(QIODevice& geraet, int grenze)
{
    Zaehler z(grenze);
    QByteArray block(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 n = geraet.read(block.data(), block.size());
        if (n <= 0 || !z.weiter(reinterpret_cast<const uchar*>(block.constData()), n))
            return z.scans();
    }
}

bool zuViele(QByteArrayView bytes)
{
    return ablehnen(zaehlen(bytes));
}

bool zuVieleInDatei(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) && ablehnen(zaehlen(datei));
}

namespace Test {
int abgelehnte() { return s_abgelehnte; }
}
}
