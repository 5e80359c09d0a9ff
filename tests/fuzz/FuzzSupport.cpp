/*
 * Input reads the fuzzer's bytes through a cursor that only moves forward, and once past the end
 * it returns 0 or empty values. setUpProcess builds the Qt application and the private settings
 * folder once per process and hands the folder back on every call. fail prints the property that
 * broke to stderr and aborts.
 */
#include "tests/fuzz/FuzzSupport.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace fuzzsupport {

quint8 Input::byte()
{
    return m_at < m_data.size() ? quint8(m_data.at(m_at++)) : 0;
}

int Input::below(int bound)
{
    // A bound of 1 or less gives 0 and takes no bytes.
    if (bound <= 1)
        return 0;
    // Two bytes form 0..65535 before the modulo; for example bytes 0x01,0x2C make 300, and
    // below(100) then gives 0.
    const int v = (int(byte()) << 8) | byte();
    return v % bound;
}

QByteArray Input::bytesUntil(char separator)
{
    if (m_at >= m_data.size())
        return {};
    qsizetype end = m_data.indexOf(separator, m_at);
    // The separator is consumed but not returned; with no separator left, everything to the end is
    // taken.
    const qsizetype next = end < 0 ? m_data.size() : end + 1;
    if (end < 0)
        end = m_data.size();
    const QByteArray out = m_data.mid(m_at, end - m_at);
    m_at = next;
    return out;
}

QByteArray Input::rest()
{
    const QByteArray out = m_data.mid(m_at);
    m_at = m_data.size();
    return out;
}

QString Input::text(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString s = utf8.decode(bytes);
    // A single invalid UTF-8 sequence makes the whole input Latin-1, one character per byte.
    return utf8.hasError() ? QString::fromLatin1(bytes) : s;
}

QString setUpProcess()
{
    // Static, so later calls return the first folder without building a second application.
    static QString folder;
    if (!folder.isEmpty())
        return folder;
    static QTemporaryDir config;
    folder = config.path();
    // The environment is set before QCoreApplication is constructed so the application sees it.
    qputenv("LORVANE_CONFIG_DIR", folder.toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because QCoreApplication keeps references to argc and argv for its whole life.
    static int argc = 1;
    static char name[] = "lorvane-fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return folder;
}

void fail(const char* what)
{
    std::fprintf(stderr, "lorvane fuzz: %s\n", what);
    std::abort();
}

} // namespace fuzzsupport
