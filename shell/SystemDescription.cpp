/*
 * Gathers processor, folder, memory and uptime facts of the host and writes them as the about
 * box's system text. hostSystemFacts reads /proc/meminfo through parseMeminfo, the boot clock and
 * sysconf. systemDescription then formats the facts with megabytes and hours, both of which round
 * through hundredthsOf. A source that cannot be read leaves its figures at zero, so the text is
 * still written in full.
 */
#include "shell/SystemDescription.h"

#include "platform/Paths.h"
#include "platform/Universal.h"

#include <QFile>
#include <QList>
#include <QSysInfo>
#include <QThread>

#include <ctime>
#include <unistd.h>

namespace about {

namespace {

const QString CrLf = QStringLiteral("\r\n");

// n / d rounded half up, without forming n × 100 (which could overflow for
// the largest counts).
quint64 hundredthsOf(quint64 n, quint64 d)
{
    // The whole part and the remainder are scaled separately. The remainder is below d, so its
    // product with 100 stays small. For 1.5 MiB over 1 MiB: 1×100 + (524288×100 + 524288)/1048576
    // = 100 + 50 = 150.
    return (n / d) * 100 + ((n % d) * 100 + d / 2) / d;
}

QString grouped(quint64 whole)
{
    QString digits = QString::number(whole);
    // Separators are inserted from the right in steps of three. "1234567" gets a comma at 4 and
    // then at 1, giving "1,234,567". Three digits or fewer get none.
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char(','));
    return digits;
}

// Pads to at least two digits, so 5 becomes "05"; callers pass only 0..99.
QString twoDigits(quint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

quint64 millisecondsSinceBoot()
{
    timespec ts{};
    // The boot clock goes on counting through suspend, as the time the
    // system has been running does.
    if (clock_gettime(CLOCK_BOOTTIME, &ts) != 0)
        return 0;
    // A clock failure returns 0, which the text then shows as "0.00" hours.
    return quint64(ts.tv_sec) * 1000 + quint64(ts.tv_nsec) / 1000000;
}

} // namespace

MemoryFigures parseMeminfo(const QByteArray& text)
{
    MemoryFigures m;
    quint64 memFree = 0;
    bool sawAvailable = false;
    for (const QByteArray& raw : text.split('\n')) {
        const qsizetype colon = raw.indexOf(':');
        // Lines without a colon, or with the colon first and so no name, are skipped.
        if (colon <= 0)
            continue;
        const QByteArray name = raw.left(colon).trimmed();
        QList<QByteArray> parts = raw.mid(colon + 1).simplified().split(' ');
        bool ok = false;
        quint64 value = parts.value(0).toULongLong(&ok);
        if (!ok)
            continue;
        const QByteArray unit = parts.value(1).toLower();
        // Values in kB become bytes. A line with any other unit is skipped, and a line with no
        // unit keeps its number as it stands.
        if (unit == "kb")
            value *= 1024;
        else if (!unit.isEmpty())
            continue;
        // Names not listed are ignored. A name that appears twice keeps its last value.
        if (name == "MemTotal")
            m.memTotal = value;
        else if (name == "MemAvailable") {
            m.memAvailable = value;
            sawAvailable = true;
        } else if (name == "MemFree")
            memFree = value;
        else if (name == "SwapTotal")
            m.swapTotal = value;
        else if (name == "SwapFree")
            m.swapFree = value;
    }
    // This runs only after the whole text is read, so MemFree stands in only when MemAvailable
    // never appeared, wherever it would have been.
    if (!sawAvailable)
        m.memAvailable = memFree;
    return m;
}

SystemFacts hostSystemFacts()
{
    SystemFacts f;
    f.processorType = QSysInfo::currentCpuArchitecture();
    const long online = sysconf(_SC_NPROCESSORS_ONLN);
    // sysconf returns -1 on failure, and Qt's thread count is used then.
    f.processorCount = online > 0 ? int(online) : QThread::idealThreadCount();
    f.systemFolder = Universal::GetWindowsDir();
    f.systemProgramsFolder = platform::joinPath(f.systemFolder, QStringLiteral("bin"));

    QFile meminfo(QStringLiteral("/proc/meminfo"));
    MemoryFigures m;
    // If the file cannot be opened, m keeps its zeros and every memory figure reads 0.
    if (meminfo.open(QIODevice::ReadOnly))
        m = parseMeminfo(meminfo.readAll());
    f.totalPhysical = m.memTotal;
    f.availablePhysical = m.memAvailable;
    // Virtual memory is physical memory plus swap, for both the total and the available figure.
    f.totalVirtual = m.memTotal + m.swapTotal;
    f.availableVirtual = m.memAvailable + m.swapFree;
    f.uptimeMs = millisecondsSinceBoot();
    return f;
}

QString megabytes(quint64 bytes)
{
    const quint64 h = hundredthsOf(bytes, quint64(1024) * 1024);
    QString out = QString::number(h / 100);
    const quint64 fraction = h % 100;
    // A whole number of megabytes is written without decimals; 256 MiB gives "256".
    if (fraction == 0)
        return out;
    out += QLatin1Char('.') + twoDigits(fraction);
    // Only one trailing zero can exist after two digits, so one chop is enough: ".50" becomes
    // ".5", while ".05" keeps both digits.
    if (out.endsWith(QLatin1Char('0')))
        out.chop(1);
    return out;
}

QString hours(quint64 ms)
{
    const quint64 h = hundredthsOf(ms, 3600000);
    // Unlike megabytes, hours always keeps two decimals: 5,400,000 ms gives 150 hundredths,
    // written "1.50".
    return grouped(h / 100) + QLatin1Char('.') + twoDigits(h % 100);
}

QString systemDescription(const SystemFacts& f)
{
    QString t;
    t += QStringLiteral("--About Your System--") + CrLf;
    t += QStringLiteral("Processor Type:  ") + f.processorType + CrLf;
    t += QStringLiteral("# Of Processors: ") + QString::number(f.processorCount) + CrLf;
    t += QStringLiteral("Operating System Directory: ") + f.systemFolder + CrLf;
    t += QStringLiteral("System Directory: ") + f.systemProgramsFolder + CrLf;
    t += QStringLiteral("Total Physical Memory: ") + megabytes(f.totalPhysical) + QStringLiteral(" Megabytes") + CrLf;
    t += QStringLiteral("Physical Memory Available: ") + megabytes(f.availablePhysical) + QStringLiteral(" Megabytes")
       + CrLf;
    t += QStringLiteral("Total Virtual Memory: ") + megabytes(f.totalVirtual) + QStringLiteral(" Megabytes") + CrLf;
    t += QStringLiteral("Virtual Memory Available: ") + megabytes(f.availableVirtual) + QStringLiteral(" Megabytes")
       + CrLf;
    t += QStringLiteral("The system has been running for: ") + hours(f.uptimeMs) + QStringLiteral(" Hours") + CrLf;
    return t;
}

} // namespace about
