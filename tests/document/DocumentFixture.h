#pragma once
// A main window with one small document window in its MDI area, as the
// colouring, undo and insertion code reach it: through ActiveForm().
#include "document/DocumentWindow.h"
#include "platform/RichEditor.h"
#include "shell/MDIform1.h"
#include "platform/SettingsKeys.h"
#include "tests/support/ColorRuns.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>

#include <gtest/gtest.h>
#include <memory>

class TestDocumentWindow : public DocumentWindow {
public:
    TestDocumentWindow(bool form16, const QString& caption) : m_form16(form16), m_caption(caption)
    {
        auto* layout = new QVBoxLayout(this);
        Text1 = new platform::RichEditor(this);
        layout->addWidget(Text1);
        cmbattr = new QListWidget(this);
        cmbattr->hide();
        cmbTags = new QListWidget(this);
        cmbTags->hide();
    }
    bool isForm16() const override { return m_form16; }
    QString caption() const override { return m_caption; }
    void setCaption(const QString& caption) override { m_caption = caption; }
    void PositionAttr() override {}
    void ResizeMe() override {}
    void cmbattr_DblClick() override {}
    void cmbTags_DblClick() override {}

private:
    bool m_form16;
    QString m_caption;
};

class DocumentFixture : public ::testing::Test {
protected:
    void SetUp() override { testsupport::clearSettings(); }
    void TearDown() override
    {
        main.reset();
        testsupport::clearSettings();
    }

    // Opens the window; call once per test, before anything else.
    TestDocumentWindow& open(const QString& text, bool form16 = true,
                             const QString& caption = QStringLiteral("New 1"))
    {
        main = std::make_unique<MDIform1>();
        main->resize(900, 700);
        form = new TestDocumentWindow(form16, caption);
        QMdiSubWindow* sub = main->MDIArea->addSubWindow(form);
        main->show();
        sub->showMaximized();
        main->MDIArea->setActiveSubWindow(sub);
        form->ResetRedo();
        ed().setDefaultFormat(QStringLiteral("Courier New"), 10, 0, 0xFFFFFF);
        ed().setText(text);
        form->Saver = true;
        QApplication::processEvents();
        return *form;
    }

    platform::RichEditor& ed() { return *form->Text1; }

    // The colour of the character at `pos`.
    quint32 colorAt(qsizetype pos) { return testsupport::colorAt(ed(), pos); }
    bool boldAt(qsizetype pos) { return testsupport::boldAt(ed(), pos); }
    qsizetype at(const QString& needle, qsizetype from = 0) { return ed().Text().indexOf(needle, from); }

    static void setting(const settings::Key& key, const QString& value) { settings::write(key, value); }

    std::unique_ptr<MDIform1> main;
    TestDocumentWindow* form = nullptr;
};

// Lines "line 0" .. "line n-1", CR LF between them.
inline QString numberedLines(int n)
{
    QStringList lines;
    for (int i = 0; i < n; ++i)
        lines << QStringLiteral("<p>line %1</p>").arg(i);
    return lines.join(QLatin1String("\r\n"));
}
