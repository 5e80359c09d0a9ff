#pragma once
// Tables of a markup generator's cases: a row fills a fresh set of fields and
// names the exact markup they must give.
#include "tests/support/QtPrinters.h"

#include <QString>

#include <gtest/gtest.h>
#include <functional>

namespace testsupport {

template <typename Fields>
struct Row {
    const char* name;
    std::function<void(Fields&)> fill;
    const char* expect;
};

template <typename Fields>
void runRows(const Row<Fields>* begin, const Row<Fields>* end, QString (*generate)(const Fields&))
{
    for (const Row<Fields>* row = begin; row != end; ++row) {
        Fields f;
        row->fill(f);
        EXPECT_EQ(generate(f), QString::fromUtf8(row->expect)) << row->name;
    }
}

} // namespace testsupport
