#pragma once
// What the fuzz targets share: the input taken apart into the values a
// parser's caller would give it, and a process set up as the program's.
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace fuzzsupport {

// Reads the fuzzer's bytes front to back; past the end every value is 0 or
// empty, so a target never has to check the length itself.
class Input {
public:
    Input(const uint8_t* data, size_t size) : m_data(reinterpret_cast<const char*>(data), qsizetype(size)) {}

    quint8 byte();
    // A number in [0, bound).
    int below(int bound);
    bool flag() { return byte() & 1; }
    // The bytes up to the next `separator` (taken too) or the end.
    QByteArray bytesUntil(char separator);
    QByteArray rest();
    // Text as the program reads it from a file: UTF-8, else Latin-1 for
    // input that is not valid UTF-8.
    static QString text(const QByteArray& bytes);
    QString textUntil(char separator) { return text(bytesUntil(separator)); }
    QString restText() { return text(rest()); }

private:
    QByteArray m_data;
    qsizetype m_at = 0;
};

// Once per process: a Qt application object and a private settings folder
// (LORVANE_CONFIG_DIR), as the tests have. Returns that folder.
QString setUpProcess();

// Reports an input that broke a property the program relies on (not a crash:
// a wrong result) and stops the fuzzer there, so the input is kept.
[[noreturn]] void fail(const char* what);

} // namespace fuzzsupport
