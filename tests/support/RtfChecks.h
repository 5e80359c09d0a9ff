/*
 * Checks a RichDocument returned by the RTF reader and reports the first invariant that fails.
 */
#pragma once
// Invariants every document the RTF reader returns must keep, whatever it read.
#include "platform/RichText.h"

#include <gtest/gtest.h>

namespace rtfchecks {

inline ::testing::AssertionResult keepsInvariants(const platform::RichDocument& doc)
{
    // pos is where the next run must start.
    qsizetype pos = 0;
    for (qsizetype i = 0; i < doc.runs.size(); ++i) {
        const platform::FormatRun& run = doc.runs.at(i);
        // Runs must follow each other with no gap or overlap, and each must be non-empty.
        if (run.start != pos || run.length <= 0)
            return ::testing::AssertionFailure() << "run " << i << " at " << run.start << " length " << run.length
                                                 << " expected at " << pos;
        // Neighbouring runs with equal formats should have been merged into one.
        if (i > 0 && doc.runs.at(i - 1).format == run.format)
            return ::testing::AssertionFailure() << "runs " << i - 1 << " and " << i << " are equal";
        pos += run.length;
    }
    // Together the runs must cover exactly the whole text.
    if (pos != doc.text.size())
        return ::testing::AssertionFailure() << "runs cover " << pos << " of " << doc.text.size();
    // Lines are separated by CR LF, and each line has one paragraph entry, so "a\r\nb" needs 2.
    const qsizetype lines = doc.text.count(QStringLiteral("\r\n")) + 1;
    if (doc.paragraphs.size() != lines)
        return ::testing::AssertionFailure() << doc.paragraphs.size() << " paragraphs for " << lines << " lines";
    return ::testing::AssertionSuccess();
}

} // namespace rtfchecks
