#include "document/EditorWindow.h"

#include "document/DocumentLayout.h"
#include "document/PreviewCopy.h"
#include "platform/Dialogs.h"
#include "platform/FileListBox.h"
#include "platform/KeyAdapter.h"
#include "platform/RichEditor.h"
#include "platform/TextFile.h"
#include "platform/Twips.h"
#include "platform/Vb.h"
#include "reference/Editor.h"
#include "document/MainWindowServices.h"
#include "platform/SettingsKeys.h"
#include "platform/StatusBar.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>

using platform::twipsToPixels;

namespace {

constexpr double PopupWidth = 2175;
constexpr double PopupHeight = 1335;

void setPanel(int panel, const QString& text)
{
    if (MainWindowServices* main = MainWindowServices::instance())
        main->StatusBar1->setPanelText(panel, text);
}

QListWidget* makePopupList(QWidget* parent)
{
    auto* list = new QListWidget(parent);
    QFont font(QStringLiteral("Courier New"));
    font.setPointSizeF(8.25);
    font.setStyleHint(QFont::Monospace);
    list->setFont(font);
    return list;
}

bool isUntitled(const QString& caption) { return caption.left(3) == QLatin1String("New"); }

} // namespace

EditorWindow::EditorWindow(QWidget* parent) : DocumentWindow(parent)
{
    setMouseTracking(true);
    Text1 = new platform::RichEditor(this);
    Text1->setGeometry(0, 0, 400, 300);
    Text1->viewport()->setMouseTracking(true);
    Text1->viewport()->installEventFilter(this);
    // The right button shows the main window's own context menu instead.
    Text1->setContextMenuPolicy(Qt::PreventContextMenu);
    connect(Text1, &platform::RichEditor::textEdited, this, &EditorWindow::Text1_Change);
    connect(Text1, &QPlainTextEdit::cursorPositionChanged, this, &EditorWindow::Text1_SelChange);

    keys_ = std::make_unique<platform::KeyAdapter>(Text1);
    keys_->setKeyDown([this](int& code, int shift) { Text1_KeyDown(code, shift); });
    keys_->setKeyPress([this](int& ascii) { Text1_KeyPress(ascii); });
    keys_->setKeyUp([this](int& code, int shift) { Text1_KeyUp(code, shift); });

    picAttr = new QWidget(this);
    picAttr->resize(twipsToPixels(PopupWidth), twipsToPixels(PopupHeight));
    cmbTags = makePopupList(picAttr);
    cmbattr = makePopupList(picAttr);
    // One list is shown at a time, over the whole popup.
    cmbTags->setGeometry(0, 0, picAttr->width(), picAttr->height());
    cmbattr->setGeometry(0, 0, picAttr->width(), picAttr->height());
    cmbTags->installEventFilter(this);
    cmbattr->installEventFilter(this);
    connect(cmbTags, &QListWidget::itemDoubleClicked, this, [this] { cmbTags_DblClick(); });
    connect(cmbattr, &QListWidget::itemDoubleClicked, this, [this] { cmbattr_DblClick(); });
    picAttr->hide();
}

EditorWindow::~EditorWindow()
{
    lowerCounter();
    PreviewCopy::removeFor(this);
}

QString EditorWindow::caption() const { return windowTitle(); }

void EditorWindow::setCaption(const QString& caption)
{
    setWindowTitle(caption);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->setWindowTitle(caption);
}

double EditorWindow::outerWidth() const
{
    const QWidget* outer = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
    return platform::pixelsToTwips(outer->width());
}

double EditorWindow::outerHeight() const
{
    const QWidget* outer = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
    return platform::pixelsToTwips(outer->height());
}

QSize EditorWindow::sizeHint() const
{
    // Three quarters of the document area, as a new document window gets
    // on the desktop the program was made for; the sub-window adds its frame.
    for (const QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (const auto* area = qobject_cast<const QMdiArea*>(w)) {
            const QSize room = area->viewport()->size();
            if (room.width() > 0 && room.height() > 0)
                return room * 3 / 4;
            break;
        }
    return {640, 480};
}

void EditorWindow::Form_Load()
{
    MainWindowServices* main = MainWindowServices::instance();
    WordWrapper = vb::Val(settings::read(settings::prefs::WordWrap)) == 1;
    if (main)
        main->setWordWrapChecked(WordWrapper);
    ResetRedo();
    picAttr->move(twipsToPixels(2000), picAttr->y());
    Text1->setSelStart(0);
    if (main) {
        const double size = vb::Val(main->editorFontSize());
        QFont font(main->editorFontName());
        font.setStyleHint(QFont::Monospace);
        if (size > 0) {
            font.setPointSizeF(size);
            Text1->setSelFontSize(size);
        }
        Text1->setFont(font);
        Text1->setSelFontName(main->editorFontName());
    }
    Saver = true;
}

void EditorWindow::Form_Activate()
{
    if (MainWindowServices* main = MainWindowServices::instance())
        main->setWordWrapChecked(WordWrapper);
}

void EditorWindow::applyRightMargin(double twips) { Text1->setRightMargin(int(twips)); }

void EditorWindow::Text1_Change()
{
    setPanel(2, QString::number(Text1->length()) + QStringLiteral(" bytes"));
    // Replacing the whole text moves the caret without a cursor notice.
    Text1_SelChange();
    textChanged();
}

void EditorWindow::Text1_SelChange()
{
    setPanel(6, QString::number(Text1->GetLineFromChar(Text1->SelStart()) + 1));
}

void EditorWindow::Text1_MouseDown(Qt::MouseButton button, const QPoint& globalPos)
{
    if (button == Qt::RightButton) {
        if (MainWindowServices* main = MainWindowServices::instance())
            main->showEditorMenu(globalPos);
    } else if (button == Qt::LeftButton) {
        usingKeys = false;
        KeyPass = -3;
    }
}

void EditorWindow::Text1_MouseUp(Qt::MouseButton button)
{
    MainWindowServices* main = MainWindowServices::instance();
    if (button != Qt::LeftButton || !main || main->isScript())
        return;
    PositionAttr();
    lastContext_ = main->GetPosInfo(Text1->Text(), Text1->SelStart() + 1);
    const QStringList fields = lastContext_.split(QLatin1Char('\t'));
    TagStart = fields.value(1);
    TagType = fields.value(0);
    if (Text1->SelLength() >= 1 || fields.value(0) != QLatin1String("1")) {
        main->HideAttr();
        return;
    }
    const auto tagStart = qsizetype(vb::Val(fields.value(1)));
    strAtt = main->GetStrAtt(tagStart);
    if (vb::Val(settings::read(settings::prefs::PopupTag)) == 1)
        main->ShowAttr(tagStart);
    if (strAtt.isEmpty()) {
        cmbattr->setCurrentRow(-1);
        return;
    }
    if (cmbattr->count() == 0)
        return;
    cmbattr->setCurrentRow(-1);
    for (int i = 0; i < cmbattr->count(); ++i) {
        if (cmbattr->item(i)->text().startsWith(strAtt, Qt::CaseSensitive)) {
            cmbattr->setCurrentRow(i);
            break;
        }
    }
}

void EditorWindow::Text1_KeyDown(int& KeyCode, int Shift)
{
    if (Editor::EditorKeyDown(KeyCode, Shift) == 0)
        KeyCode = 0;
}

void EditorWindow::Text1_KeyPress(int& KeyAscii)
{
    const int result = Editor::EditorKeyPress(KeyAscii);
    KeyPass = int16_t(KeyAscii);
    if (result == 0)
        KeyAscii = 0;
}

void EditorWindow::Text1_KeyUp(int KeyCode, int Shift) { Editor::EditorKeyUp(KeyCode, Shift); }

void EditorWindow::cmbattr_KeyUp(int KeyCode)
{
    if (KeyCode == 13)
        cmbattr_DblClick();
}

void EditorWindow::cmbTags_KeyUp(int KeyCode)
{
    if (KeyCode == 13)
        cmbTags_DblClick();
}

void EditorWindow::PositionAttr()
{
    const QRect caret = Text1->caretRect();
    DocumentLayout::Box text1{platform::pixelsToTwips(Text1->x()), platform::pixelsToTwips(Text1->y()),
                              platform::pixelsToTwips(Text1->width()), platform::pixelsToTwips(Text1->height())};
    const auto at = DocumentLayout::popupPosition(caret.x(), caret.y(), text1, PopupWidth, PopupHeight,
                                                  Text1->font().pointSizeF(), outerHeight());
    picAttr->move(twipsToPixels(at.x), twipsToPixels(at.y));
}

void EditorWindow::cmbattr_DblClick()
{
    const QListWidgetItem* item = cmbattr->currentItem();
    const QString entry = item && cmbattr->currentRow() >= 0 ? item->text() : QString();
    if (entry.isEmpty())
        return;
    usingKeys = false;
    MainWindowServices* main = MainWindowServices::instance();
    if (entry.contains(QLatin1Char('=')) && main)
        main->InsertAttr(entry + QStringLiteral("\"\""));
    if (entry.contains(QLatin1Char('&'))) {
        ProcessUndo();
        ResetRedo();
        if (Text1->SelStart() != 0) {
            const qsizetype len = strAtt.size();
            Text1->select(Text1->SelStart() - len, len);
        }
        const qsizetype semi = entry.indexOf(QLatin1Char(';'));
        Text1->setSelText(semi >= 0 ? entry.left(semi + 1) : entry);
        picAttr->hide();
    }
    Text1->setFocus();
    picAttr->hide();
}

void EditorWindow::cmbTags_DblClick()
{
    const QListWidgetItem* item = cmbTags->currentItem();
    const QString entry = item && cmbTags->currentRow() >= 0 ? item->text() : QString();
    if (entry.isEmpty())
        return;
    if (MainWindowServices* main = MainWindowServices::instance())
        main->InsertAttr(entry);
    Text1->setFocus();
    picAttr->hide();
}

void EditorWindow::setCounted(MainWindowServices* main)
{
    countedBy_ = main;
    countedByWidget_ = main ? main->mainWidget() : nullptr;
}

void EditorWindow::lowerCounter()
{
    MainWindowServices* main = countedByWidget_ ? countedBy_ : nullptr;
    countedBy_ = nullptr;
    countedByWidget_ = nullptr;
    // A main window on its way out (or replaced) keeps no count.
    if (main && main == MainWindowServices::instance())
        main->lowerDocumentCount();
}

bool EditorWindow::saveAndClose(const QString& path)
{
    // A character the file's encoding lacks would be lost; such a text goes
    // out as UTF-8 instead.
    const auto encoding = platform::TextFile::canEncode(Text1->Text(), FileEncoding)
        ? FileEncoding
        : platform::TextEncoding::Utf8;
    if (!platform::TextFile::write(path, Text1->Text(), encoding, FileLineEnds)) {
        MsgBox(QStringLiteral("Cannot save file.  It may be locked or read-only."));
        if (MainWindowServices* main = MainWindowServices::instance())
            main->cancelClosing();
        return false;
    }
    platform::FileListBox::showWritten(path);
    if (MainWindowServices* main = MainWindowServices::instance()) {
        main->AddRecentFile(path);
        main->PushColorCache(path);
    }
    return true;
}

bool EditorWindow::Form_QueryUnload()
{
    MainWindowServices* main = MainWindowServices::instance();
    const QString title = caption();
    if (Saver || (Text1->length() == 0 && isUntitled(title))) {
        lowerCounter();
        return true;
    }
    const platform::Answer answer = platform::Dialogs::current().yesNoCancel(
        QStringLiteral("Do you want to save your document"), QStringLiteral("You have not saved your file"));
    if (answer == platform::Answer::Yes) {
        QString path = title;
        if (isUntitled(title)) {
            platform::FileDialogOptions options;
            options.filter = QStringLiteral("HTML Files (*.htm)|*.htm");
            options.folder = main ? main->managerFolder() : QString();
            path = platform::chooseSaveFile(options);
            // A cancelled Save As keeps the document: closing here would
            // throw away text the user just asked to keep.
            if (path.isEmpty()) {
                if (main)
                    main->cancelClosing();
                return false;
            }
        }
        if (!saveAndClose(path))
            return false;
        if (!isUntitled(title))
            Saver = true;
        lowerCounter();
        return true;
    }
    if (answer == platform::Answer::No) {
        lowerCounter();
        return true;
    }
    if (main)
        main->cancelClosing();
    return false;
}

void EditorWindow::closeEvent(QCloseEvent* e)
{
    if (Form_QueryUnload()) {
        e->accept();
        // At once, not when the window is deleted later: a website list or
        // an upload started next must not find the copies.
        PreviewCopy::removeFor(this);
    } else {
        e->ignore();
    }
}

bool EditorWindow::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == Text1->viewport()) {
        switch (e->type()) {
        case QEvent::MouseButtonPress: {
            auto* me = static_cast<QMouseEvent*>(e);
            Text1_MouseDown(me->button(), me->globalPosition().toPoint());
            break;
        }
        case QEvent::MouseButtonRelease: {
            // The press has already put the caret where the context is read.
            Text1_MouseUp(static_cast<QMouseEvent*>(e)->button());
            break;
        }
        case QEvent::MouseMove:
            setPanel(4, QStringLiteral("Edit Your Document"));
            break;
        default:
            break;
        }
    } else if ((watched == cmbTags || watched == cmbattr) && e->type() == QEvent::KeyRelease) {
        auto* ke = static_cast<QKeyEvent*>(e);
        if (!ke->isAutoRepeat()) {
            const int code = platform::vbKeyCode(ke->key(), ke->modifiers());
            if (watched == cmbTags)
                cmbTags_KeyUp(code);
            else
                cmbattr_KeyUp(code);
        }
    }
    return DocumentWindow::eventFilter(watched, e);
}

void EditorWindow::mouseMoveEvent(QMouseEvent* e)
{
    setPanel(4, QString());
    DocumentWindow::mouseMoveEvent(e);
}
