#pragma once
// The tips of the "Did You Know?" dialog and the rules of its start-up flag.
#include <QString>
#include <QStringList>

namespace tips {

// The sixteen tips, in list order.
const QStringList& allTips();

// The tip a random number r in [0, 1) picks among n tips: floor(r × n).
// Values outside that range (or NaN) still give an index within 0..n-1;
// n <= 0 gives -1.
int tipIndex(double r, int n);

// The stored start-up flag, compared exactly as stored ("No" is neither).
bool showsAtStartup(const QString& storedFlag);   // "yes" only
bool checkBoxTicked(const QString& storedFlag);   // anything but "no"
QString flagFor(bool ticked);                     // "yes" / "no"

} // namespace tips
