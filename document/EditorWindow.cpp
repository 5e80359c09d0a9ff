#include "document/EditorWindow.h"

#include "document/DocumentLayout.h"
#include "document/PreviewCopy.h"
#include "document/SaveEncoding.h"
#include "platform/StandardDialogs.h"
#include "platform/FileListBox.h"
#include "platform/KeyAdapter.h"
#include "platform/RichEditor.h"
#include "platform/TextFile.h"
#include "platform/Twips.h"
#include "platform/NumberText.h"
#include "document/KeystrokeLogic.h"
#include "seams/CaretServices.h"
#include "seams/DocumentsHost.h"
#include "seams/EditorHost.h"
#include "seams/WebsiteFolders.h"
#include "seams/SettingsKeys.h"
#include "platform/StatusBar.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QStaticText>
#include <QStyleOptionSlider>
#include <QStyledItemDelegate>

#include <algorithm>
#include <vector>

using platform::twipsToPixels;

namespace {

constexpr double PopupWidth = 2175;
constexpr double PopupHeight = 1335;

void setPanel(int panel, const QString& text)
{
    if (EditorHost* main = EditorHost::instance())
        main->statusPanels()->setPanelText(panel, text);
}

// Rows of the popup lists: plain text on the list's colours, its layout
// kept per entry. The style's item painting laid out every row's text again
// at each paint, and the popup is painted again whenever the text under it
// is: it doubled the cost of a key typed while it shows.
class PopupRows : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        // The colours the style's own rows take: those of an inactive window
        // while the window is not the active one.
        const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : option.state & QStyle::State_Active   ? QPalette::Normal
                                                                                   : QPalette::Inactive;
        if (selected)
            painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
        const QString text = index.data(Qt::DisplayRole).toString();
        auto it = m_rows.find(text);
        if (it == m_rows.end() || m_font != option.font) {
            if (m_font != option.font) {
                m_rows.clear();
                m_font = option.font;
            }
            QStaticText row(text);
            row.setTextFormat(Qt::PlainText);
            row.prepare(QTransform(), option.font);
            it = m_rows.insert(text, row);
        }
        painter->save();
        painter->setFont(option.font);
        painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setClipRect(option.rect);
        const qreal y = option.rect.top() + (option.rect.height() - it->size().height()) / 2;
        painter->drawStaticText(QPointF(option.rect.left() + TextMargin, y), *it);
        painter->restore();
    }

    // Every row as high as the style makes one and as wide as the widest:
    // rows of one size are laid out at once, not measured one by one each
    // time the list is filled or scrolled, and the widest entry still
    // scrolls into view.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QSize row = QStyledItemDelegate::sizeHint(option, index);
        const QAbstractItemModel* model = index.model();
        if (model != m_measured) {
            m_measured = model;
            m_widest = -1;
            if (model) {
                const auto forget = [this] { m_widest = -1; };
                connect(model, &QAbstractItemModel::rowsInserted, this, forget);
                connect(model, &QAbstractItemModel::rowsRemoved, this, forget);
                connect(model, &QAbstractItemModel::modelReset, this, forget);
                connect(model, &QAbstractItemModel::dataChanged, this, forget);
            }
        }
        if (m_widest < 0 && model) {
            const QFontMetrics fm(option.font);
            int text = 0;
            for (int r = 0; r < model->rowCount(); ++r)
                text = std::max(text, fm.horizontalAdvance(model->index(r, 0).data(Qt::DisplayRole).toString()));
            // The style's room around a row's text, as its own hint has it.
            m_widest = text + row.width() - fm.horizontalAdvance(index.data(Qt::DisplayRole).toString());
        }
        return {std::max(row.width(), m_widest), row.height()};
    }

private:
    // Where the style sets a row's text.
    static constexpr int TextMargin = 3;
    mutable const QAbstractItemModel* m_measured = nullptr;
    mutable int m_widest = -1;
    mutable QHash<QString, QStaticText> m_rows;
    mutable QFont m_font;
};

// A scroll bar that keeps the pictures of its last few states. The popup is
// painted again whenever the text under it is, and the style drew each of
// its bars anew in about 40 µs, as long as painting the lines of the page.
// Typing moves a bar between a few states (the list's top when it opens,
// the entry the typed word reaches), so more than the last one is kept.
// Under the mouse or while dragged the bar is drawn as any other.
class KeptScrollBar : public QScrollBar {
public:
    KeptScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {}

protected:
    void paintEvent(QPaintEvent* e) override
    {
        if (underMouse() || isSliderDown()) {
            m_kept.clear();
            QScrollBar::paintEvent(e);
            return;
        }
        QStyleOptionSlider opt;
        initStyleOption(&opt);
        opt.subControls = QStyle::SC_All;
        opt.activeSubControls = QStyle::SC_None;
        const qreal ratio = devicePixelRatioF();
        const State now{size(), opt.sliderPosition, opt.sliderValue, opt.minimum, opt.maximum, opt.pageStep,
                        int(opt.state), opt.palette.cacheKey(), ratio};
        auto it = std::find_if(m_kept.begin(), m_kept.end(), [&](const Kept& k) { return k.state == now; });
        if (it == m_kept.end()) {
            QPixmap picture(size() * ratio);
            picture.setDevicePixelRatio(ratio);
            picture.fill(Qt::transparent);
            QPainter p(&picture);
            style()->drawComplexControl(QStyle::CC_ScrollBar, &opt, &p, this);
            p.end();
            if (m_kept.size() == KeptStates)
                m_kept.pop_back();
            m_kept.insert(m_kept.begin(), Kept{now, picture});
            it = m_kept.begin();
        }
        QPainter p(this);
        p.drawPixmap(0, 0, it->picture);
    }

private:
    struct State {
        QSize size;
        int position = 0;
        int value = 0;
        int minimum = 0;
        int maximum = 0;
        int pageStep = 0;
        int state = 0;
        qint64 palette = 0;
        qreal ratio = 1;
        bool operator==(const State&) const = default;
    };
    struct Kept {
        State state;
        QPixmap picture;
    };
    static constexpr size_t KeptStates = 4;
    std::vector<Kept> m_kept;  // the most recently made first
};

QListWidget* makePopupList(QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setVerticalScrollBar(new KeptScrollBar(Qt::Vertical, list));
    list->setHorizontalScrollBar(new KeptScrollBar(Qt::Horizontal, list));
    list->setItemDelegate(new PopupRows(list));
    list->setUniformItemSizes(true);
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
    sourceEditor = new platform::RichEditor(this);
    sourceEditor->setGeometry(0, 0, 400, 300);
    sourceEditor->viewport()->setMouseTracking(true);
    sourceEditor->viewport()->installEventFilter(this);
    // The right button shows the main window's own context menu instead.
    sourceEditor->setContextMenuPolicy(Qt::PreventContextMenu);
    connect(sourceEditor, &platform::RichEditor::textEdited, this, &EditorWindow::onEditorChanged);
    connect(sourceEditor, &QPlainTextEdit::cursorPositionChanged, this, &EditorWindow::onEditorSelectionChanged);

    keys_ = std::make_unique<platform::KeyAdapter>(sourceEditor);
    keys_->setKeyDown([this](Qt::Key key, Qt::KeyboardModifiers modifiers) { return onEditorKeyDown(key, modifiers); });
    keys_->setKeyPress([this](int& ascii) { onEditorKeyPress(ascii); });
    keys_->setKeyUp([this](Qt::Key key, Qt::KeyboardModifiers modifiers) { onEditorKeyUp(key, modifiers); });
    keys_->setKeyBoundaries([this](const QKeyEvent& e) { beginKeyStep(e); }, [this] { endKeyStep(); });

    completionPopup = new QWidget(this);
    completionPopup->resize(twipsToPixels(PopupWidth), twipsToPixels(PopupHeight));
    tagsList = makePopupList(completionPopup);
    attributesList = makePopupList(completionPopup);
    // One list is shown at a time, over the whole popup.
    tagsList->setGeometry(0, 0, completionPopup->width(), completionPopup->height());
    attributesList->setGeometry(0, 0, completionPopup->width(), completionPopup->height());
    tagsList->installEventFilter(this);
    attributesList->installEventFilter(this);
    connect(tagsList, &QListWidget::itemDoubleClicked, this, [this] { onTagsListDoubleClicked(); });
    connect(attributesList, &QListWidget::itemDoubleClicked, this, [this] { onAttributesListDoubleClicked(); });
    completionPopup->hide();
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

void EditorWindow::loadInitialState()
{
    EditorHost* main = EditorHost::instance();
    WordWrapper = numbertext::leadingNumber(settings::read(settings::prefs::WordWrap)) == 1;
    if (main)
        main->setWordWrapChecked(WordWrapper);
    clearRedo();
    completionPopup->move(twipsToPixels(2000), completionPopup->y());
    sourceEditor->setSelStart(0);
    if (main) {
        const double size = numbertext::leadingNumber(main->editorFontSize());
        QFont font(main->editorFontName());
        font.setStyleHint(QFont::Monospace);
        if (size > 0) {
            font.setPointSizeF(size);
            sourceEditor->setSelFontSize(size);
        }
        sourceEditor->setFont(font);
        sourceEditor->setSelFontName(main->editorFontName());
    }
    markSaved();
}

void EditorWindow::onActivated()
{
    if (EditorHost* main = EditorHost::instance())
        main->setWordWrapChecked(WordWrapper);
}

void EditorWindow::applyRightMargin(double twips) { sourceEditor->setRightMargin(int(twips)); }

void EditorWindow::onEditorChanged()
{
    setPanel(2, QString::number(sourceEditor->length()) + QStringLiteral(" bytes"));
    // Replacing the whole text moves the caret without a cursor notice.
    onEditorSelectionChanged();
    textChanged();
}

void EditorWindow::onEditorSelectionChanged()
{
    setPanel(6, QString::number(sourceEditor->GetLineFromChar(sourceEditor->SelStart()) + 1));
}

void EditorWindow::onEditorMouseDown(Qt::MouseButton button, const QPoint& globalPos)
{
    if (button == Qt::RightButton) {
        if (EditorHost* main = EditorHost::instance())
            main->showEditorMenu(globalPos);
    } else if (button == Qt::LeftButton) {
        usingKeys = false;
        keyFromPress = -3;
    }
}

void EditorWindow::onEditorMouseUp(Qt::MouseButton button)
{
    CaretServices* main = CaretServices::instance();
    EditorHost* editorHost = EditorHost::instance();
    if (button != Qt::LeftButton || !main || !editorHost || main->isScript())
        return;
    placeCompletionPopup();
    caretContext = keystrokes::contextAt(*sourceEditor, sourceEditor->SelStart() + 1,
                                     editorHost->typingPreferences().serverLanguage);
    if (sourceEditor->SelLength() >= 1 || caretContext->kind != CaretContext::Kind::Tag) {
        main->hideAttributeList();
        return;
    }
    const qsizetype tagStart = caretContext->start;
    strAtt = main->attributeWordAt(tagStart);
    if (numbertext::leadingNumber(settings::read(settings::prefs::PopupTag)) == 1)
        main->showAttributeList(tagStart);
    if (strAtt.isEmpty()) {
        attributesList->setCurrentRow(-1);
        return;
    }
    if (attributesList->count() == 0)
        return;
    attributesList->setCurrentRow(-1);
    for (int i = 0; i < attributesList->count(); ++i) {
        if (attributesList->item(i)->text().startsWith(strAtt, Qt::CaseSensitive)) {
            attributesList->setCurrentRow(i);
            break;
        }
    }
}

bool EditorWindow::onEditorKeyDown(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    return keystrokes::keyDown(*this, key, modifiers);
}

void EditorWindow::onEditorKeyPress(int& typedChar)
{
    const int result = keystrokes::keyPress(*this, typedChar);
    keyFromPress = int16_t(typedChar);
    if (result == 0)
        typedChar = 0;
}

void EditorWindow::onEditorKeyUp(Qt::Key key, Qt::KeyboardModifiers modifiers) { keystrokes::keyUp(*this, key, modifiers); }

void EditorWindow::onAttributesListKeyUp(Qt::Key key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        onAttributesListDoubleClicked();
}

void EditorWindow::onTagsListKeyUp(Qt::Key key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        onTagsListDoubleClicked();
}

void EditorWindow::placeCompletionPopup()
{
    const QRect caret = sourceEditor->caretRect();
    DocumentLayout::Box text1{platform::pixelsToTwips(sourceEditor->x()), platform::pixelsToTwips(sourceEditor->y()),
                              platform::pixelsToTwips(sourceEditor->width()), platform::pixelsToTwips(sourceEditor->height())};
    const auto at = DocumentLayout::popupPosition(caret.x(), caret.y(), text1, PopupWidth, PopupHeight,
                                                  sourceEditor->font().pointSizeF(), outerHeight());
    completionPopup->move(twipsToPixels(at.x), twipsToPixels(at.y));
}

void EditorWindow::onAttributesListDoubleClicked()
{
    const QListWidgetItem* item = attributesList->currentItem();
    const QString entry = item && attributesList->currentRow() >= 0 ? item->text() : QString();
    if (entry.isEmpty())
        return;
    usingKeys = false;
    CaretServices* main = CaretServices::instance();
    if (entry.contains(QLatin1Char('=')) && main)
        main->insertAttribute(entry + QStringLiteral("\"\""));
    if (entry.contains(QLatin1Char('&'))) {
        recordUndoStep();
        clearRedo();
        if (sourceEditor->SelStart() != 0) {
            const qsizetype len = strAtt.size();
            sourceEditor->select(sourceEditor->SelStart() - len, len);
        }
        const qsizetype semi = entry.indexOf(QLatin1Char(';'));
        sourceEditor->setSelText(semi >= 0 ? entry.left(semi + 1) : entry);
        completionPopup->hide();
    }
    sourceEditor->setFocus();
    completionPopup->hide();
}

void EditorWindow::onTagsListDoubleClicked()
{
    const QListWidgetItem* item = tagsList->currentItem();
    const QString entry = item && tagsList->currentRow() >= 0 ? item->text() : QString();
    if (entry.isEmpty())
        return;
    if (CaretServices* main = CaretServices::instance())
        main->insertAttribute(entry);
    sourceEditor->setFocus();
    completionPopup->hide();
}

void EditorWindow::setCounted(DocumentsHost* main)
{
    countedBy_ = main;
    countedByWidget_ = main ? main->mainWidget() : nullptr;
}

void EditorWindow::lowerCounter()
{
    DocumentsHost* main = countedByWidget_ ? countedBy_ : nullptr;
    countedBy_ = nullptr;
    countedByWidget_ = nullptr;
    // A main window on its way out (or replaced) keeps no count.
    if (main && main == DocumentsHost::instance())
        main->lowerDocumentCount();
}

bool EditorWindow::saveAndClose(const QString& path)
{
    // A character the file's encoding lacks would be lost: it goes out as
    // a character reference, or as UTF-8 when the user agrees; declining
    // keeps the window open, as a cancelled Save As does.
    const std::optional<SaveEncoding::Plan> plan =
        SaveEncoding::plan(sourceEditor->Text(), path, FileEncoding, FileCharset, [](const QString& question) {
            return platform::StandardDialogs::current().yesNo(question) == platform::Answer::Yes;
        });
    if (!plan || !platform::TextFile::write(path, plan->text, plan->encoding, FileLineEnds, plan->charset)) {
        if (plan)
            showMessage(QStringLiteral("Cannot save file.  It may be locked or read-only."));
        if (DocumentsHost* main = DocumentsHost::instance())
            main->cancelClosing();
        return false;
    }
    SaveEncoding::showInEditor(*this, plan->text);
    FileEncoding = plan->encoding;
    FileCharset = plan->charset;
    platform::FileListBox::showWritten(path);
    if (DocumentsHost* main = DocumentsHost::instance()) {
        main->AddRecentFile(path);
        main->PushColorCache(path);
    }
    return true;
}

bool EditorWindow::beforeUnload()
{
    DocumentsHost* main = DocumentsHost::instance();
    const QString title = caption();
    if (!hasUnsavedChanges() || (sourceEditor->length() == 0 && isUntitled(title))) {
        lowerCounter();
        return true;
    }
    const platform::Answer answer = platform::StandardDialogs::current().yesNoCancel(
        QStringLiteral("Do you want to save your document"), QStringLiteral("You have not saved your file"));
    if (answer == platform::Answer::Yes) {
        QString path = title;
        if (isUntitled(title)) {
            platform::FileDialogOptions options;
            options.filter = QStringLiteral("HTML Files (*.htm)|*.htm");
            const WebsiteFolders* folders = WebsiteFolders::instance();
            options.folder = folders ? folders->managerFolder() : QString();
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
            markSaved();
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
    if (beforeUnload()) {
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
    if (watched == sourceEditor->viewport()) {
        switch (e->type()) {
        case QEvent::MouseButtonPress: {
            auto* me = static_cast<QMouseEvent*>(e);
            onEditorMouseDown(me->button(), me->globalPosition().toPoint());
            break;
        }
        case QEvent::MouseButtonRelease: {
            // The press has already put the caret where the context is read.
            onEditorMouseUp(static_cast<QMouseEvent*>(e)->button());
            break;
        }
        case QEvent::MouseMove:
            setPanel(4, QStringLiteral("Edit Your Document"));
            break;
        default:
            break;
        }
    } else if ((watched == tagsList || watched == attributesList) && e->type() == QEvent::KeyRelease) {
        auto* ke = static_cast<QKeyEvent*>(e);
        if (!ke->isAutoRepeat()) {
            if (watched == tagsList)
                onTagsListKeyUp(Qt::Key(ke->key()));
            else
                onAttributesListKeyUp(Qt::Key(ke->key()));
        }
    }
    return DocumentWindow::eventFilter(watched, e);
}

void EditorWindow::mouseMoveEvent(QMouseEvent* e)
{
    setPanel(4, QString());
    DocumentWindow::mouseMoveEvent(e);
}
