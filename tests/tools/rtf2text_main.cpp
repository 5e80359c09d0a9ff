// lorvane-rtf2text FILE: prints what the RTF reader makes of FILE as UTF-8
// text, one line per paragraph. A test aid for comparing the reader with
// other programs' view of a file; not installed.
#include "platform/rtf/RtfReader.h"

#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: lorvane-rtf2text FILE\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "lorvane-rtf2text: cannot read %s\n", argv[1]);
        return 1;
    }
    const platform::RichDocument doc = platform::readRtf(file.readAll());
    const QStringList lines = doc.text.split(QStringLiteral("\r\n"));
    for (const QString& line : lines) {
        const QByteArray bytes = line.toUtf8();
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
        std::fputc('\n', stdout);
    }
    return std::ferror(stdout) ? 1 : 0;
}
