#include "wizards/RandomScripts.h"

#include "wizards/ScriptStringLiteral.h"

namespace {

// The two blocks differ only in their names, their variable and the line
// each branch writes.
struct RandomBlock {
    QString title;     // "Random Background Color Script"
    QString variable;  // as declared
    QString tested;    // as the lower bound is tested
};

QString randomBlock(const RandomBlock& block, const QStringList& branches)
{
    QString t;
    t += QStringLiteral("<!-- Begin %1 -->\r\n").arg(block.title);
    t += QStringLiteral("<script language=\"VBScript\">\r\n<!--\r\n");
    t += QStringLiteral("Dim %1\r\nRandomize\r\n").arg(block.variable);
    t += QStringLiteral("%1 = Rnd * %2\r\n").arg(block.variable).arg(branches.size());
    for (qsizetype i = 0; i < branches.size(); ++i) {
        t += QStringLiteral("\r\nIf %1 < %2 AND %3 > %4 Then\r\n")
                 .arg(block.variable)
                 .arg(i + 1)
                 .arg(block.tested)
                 .arg(i);
        t += branches[i] + QStringLiteral("\r\nEnd If\r\n");
    }
    t += QStringLiteral("-->\r\n</script>\r\n");
    t += QStringLiteral("<!-- End %1 -->\r\n").arg(block.title);
    return t;
}

} // namespace

QString generateRandomBackground(const RandomBackgroundFields& fields)
{
    QStringList branches;
    for (const QString& color : fields.colors)
        branches << QStringLiteral("window.document.bgColor = \"") +
                        scriptStringBody(color, ScriptLanguage::VBScript) + QLatin1Char('"');
    return randomBlock({QStringLiteral("Random Background Color Script"), QStringLiteral("Random"),
                        QStringLiteral("Random")},
                       branches);
}

QString generateRandomText(const RandomTextFields& fields)
{
    QStringList branches;
    for (const QString& text : fields.texts)
        branches << QStringLiteral("window.document.write(\"") +
                        scriptStringBody(text, ScriptLanguage::VBScript) + QStringLiteral("\")");
    // VBScript ignores case, so the small t of the second test is harmless;
    // pages written before keep the same text.
    return randomBlock({QStringLiteral("Random Text Script"), QStringLiteral("RandomText"),
                        QStringLiteral("Randomtext")},
                       branches);
}
