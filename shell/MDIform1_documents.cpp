// Document creation: a plain editor window per document until the document
// windows arrive.
#include "shell/MDIform1.h"

#include "document/DocumentWindow.h"
#include "platform/Paths.h"
#include "platform/Vb.h"

#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>

bool MDIform1::NewForm(const QString& strPath, const QString& strPage)
{
    auto* editor = new QPlainTextEdit;
    if (strPath != QLatin1String("New")) {
        QFile file(strPath);
        if (!file.open(QIODevice::ReadOnly)) {
            delete editor;
            return false;
        }
        editor->setPlainText(QString::fromUtf8(file.readAll()));
    }
    QMdiSubWindow* sub = MDIArea->addSubWindow(editor);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    if (UseIE)
        InitNav = strPage == QLatin1String("Manual")
            ? platform::joinPath(platform::programFolder(), QStringLiteral("documentation/manual.htm"))
            : strPage;
    if (strPath != QLatin1String("New"))
        sub->setWindowTitle(strPath);
    else
        sub->setWindowTitle(QStringLiteral("New ") + QString::number(++NewNum));
    sub->show();
    MDIArea->setActiveSubWindow(sub);
    Text5->setText(QString::number(qint64(vb::Val(Text5->text())) + 1));
    connect(sub, &QObject::destroyed, Text5,
            [counter = Text5] { counter->setText(QString::number(qint64(vb::Val(counter->text())) - 1)); });
    return true;
}

// The current sub-window, not the active one: while the main window itself is
// not the active window (a modal dialog is up, or no window system at all)
// Qt reports no active sub-window, yet the dialogs still write into the
// document the user was working on.
DocumentWindow* MDIform1::ActiveForm() const
{
    QMdiSubWindow* sub = MDIArea ? MDIArea->currentSubWindow() : nullptr;
    return sub ? qobject_cast<DocumentWindow*>(sub->widget()) : nullptr;
}

bool MDIform1::activeDocumentIsEmpty() const
{
    QMdiSubWindow* sub = MDIArea->currentSubWindow();
    auto* editor = sub ? qobject_cast<QPlainTextEdit*>(sub->widget()) : nullptr;
    return editor && editor->document()->isEmpty();
}
