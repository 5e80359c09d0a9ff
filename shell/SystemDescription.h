#pragma once
// The "About Your System" text of the about box: facts about the computer
// gathered from the host, and the lines written from them. The figures are
// 64-bit throughout, so memory above 2 GB and a system up for weeks read
// right instead of wrapping.
#include <QByteArray>
#include <QString>

namespace about {

struct SystemFacts {
    QString processorType;        // the processor's architecture ("x86_64")
    int processorCount = 0;
    QString systemFolder;         // where the operating system is installed
    QString systemProgramsFolder; // where its own programs live
    quint64 totalPhysical = 0;    // bytes
    quint64 availablePhysical = 0;
    quint64 totalVirtual = 0;     // physical memory plus swap, bytes
    quint64 availableVirtual = 0;
    quint64 uptimeMs = 0;         // since the system started
};

// What /proc/meminfo says, in bytes; a field the text lacks reads 0.
struct MemoryFigures {
    quint64 memTotal = 0;
    quint64 memAvailable = 0;
    quint64 swapTotal = 0;
    quint64 swapFree = 0;
};
// Older kernels have no MemAvailable; MemFree stands in for it then.
MemoryFigures parseMeminfo(const QByteArray& text);

// The facts of the machine this runs on.
SystemFacts hostSystemFacts();

// A byte count in megabytes (1024 × 1024 bytes), rounded to two decimal
// places and written in its shortest form: "255.48", "255.5", "256".
QString megabytes(quint64 bytes);

// Milliseconds as hours with two decimals and thousands separators: "1,234.50".
QString hours(quint64 ms);

// The ten lines, each ended by CR LF.
QString systemDescription(const SystemFacts& facts);

} // namespace about
