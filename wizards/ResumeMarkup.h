#pragma once
// The resume page: the name as heading, contact lines, and the filled
// sections as a definition list.
#include <QString>
#include <array>

struct ResumeFields {
    static constexpr int SectionCount = 7;

    QString name;
    QString address;  // several lines
    QString phone;
    QString fax;
    QString email;
    std::array<QString, SectionCount> sections;  // texts, in the order of resumeSectionTitles()
};

// "Objective", "Qualifications", … "References": the fixed section order.
std::array<QString, ResumeFields::SectionCount> resumeSectionTitles();

// CR LF line ends, none after "</html>". The address and the section texts
// are written as XHTML text (markup characters escaped, line ends as
// "<br />"); the one-line fields go in as typed.
QString generateResume(const ResumeFields& fields);
