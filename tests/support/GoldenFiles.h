#pragma once
// Compares a generator's text with its golden file under tests/data/, or
// rewrites the file when LORVANE_UPDATE_GOLDEN is set (see the README.md
// beside the golden files).
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace goldentest {

// `name` is the file's stem in `folder`: tests/data/<folder>/<name>.txt.
inline void expectGolden(const QString& folder, const QString& name, const QString& text)
{
    const QString path = testsupport::dataPath(folder + QLatin1Char('/') + name + QStringLiteral(".txt"));
    const QByteArray got = text.toUtf8();
    if (qEnvironmentVariableIsSet("LORVANE_UPDATE_GOLDEN")) {
        testsupport::writeFile(path, got);
        return;
    }
    ASSERT_TRUE(QFile::exists(path)) << name.toStdString() << ": no golden file; see tests/data/"
                                     << folder.toStdString() << "/README.md";
    EXPECT_EQ(got, testsupport::readFile(path)) << name.toStdString();
}

inline void expectGolden(const QString& folder, const char* name, const QString& text)
{
    expectGolden(folder, QLatin1String(name), text);
}

inline QString caseName(const char* name) { return QLatin1String(name); }
inline QString caseName(const QString& name) { return name; }

// Each of `cases` against its own golden file: `name(c)` is the file's stem,
// `generate(c)` the text it must hold.
template <typename Cases, typename Name, typename Generate>
void expectGoldenFiles(const QString& folder, const Cases& cases, Name name, Generate generate)
{
    for (const auto& c : cases) {
        const QString stem = name(c);
        SCOPED_TRACE(stem.toStdString());
        expectGolden(folder, stem, generate(c));
    }
}

// The same for cases that carry their stem as `name`.
template <typename Cases, typename Generate>
void expectGoldenFiles(const QString& folder, const Cases& cases, Generate generate)
{
    expectGoldenFiles(folder, cases, [](const auto& c) { return caseName(c.name); }, generate);
}

} // namespace goldentest
