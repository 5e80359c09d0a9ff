#pragma once
// The contract both document window classes (PreviewDocumentWindow with the preview pane,
// PlainDocumentWindow without) expose to the rest of the program. Nothing keeps a pointer
// to a document window: code reaches the document being worked on through
// DocumentsHost::instance()->activeDocumentWindow() and uses these members by name.
#include "document/CaretContext.h"
#include "document/UndoHistory.h"
#include "platform/TextFile.h"

#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>

class QKeyEvent;
class QListWidget;
namespace platform { class RichEditor; }

class DocumentWindow : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    ~DocumentWindow() override = default;

    // ---- public variables of the contract
    QString MyPath;           // PreviewDocumentWindow: path the preview tab strip wrote last
    bool Vertical = false;    // PreviewDocumentWindow: editor and preview side by side
    bool usingKeys = false;   // inside a typing run
    bool WordWrapper = false;
    Qt::KeyboardModifiers keyModifiers;  // Shift, Ctrl and Alt held at the last key down
    QString strAtt;           // partial name typed for the popup
    // The caret context last read; none while it may be stale.
    std::optional<CaretContext::Context> caretContext;
    int16_t keyFromPress = 0;      // last character typed; -3 for none since the last key down

    // How the document's file was written (new documents: UTF-8, CR LF), so
    // that saving writes it back the same way.
    platform::TextEncoding FileEncoding = platform::TextEncoding::Utf8;
    QByteArray FileCharset;  // the charset's name, for TextEncoding::Charset
    platform::LineEnds FileLineEnds = platform::LineEnds::CRLF;

    // ---- controls
    platform::RichEditor* sourceEditor = nullptr;  // the source editor
    QWidget* completionPopup = nullptr;            // the completion popup
    QListWidget* tagsList = nullptr;
    QListWidget* attributesList = nullptr;

    // Whether closing has to ask to save: the editor's text changed since the
    // document was loaded or last saved.
    bool hasUnsavedChanges() const;
    // The file now holds the text: after a load or a save.
    void markSaved();
    // For the commands that count as a change even when they leave the text
    // as it was: a typed key, an insertion, an edit command.
    void markUnsaved();

    // True for the class with the preview pane.
    virtual bool hasPreviewPane() const = 0;

    // The document's caption: its full path, or "New n" until the first save.
    virtual QString caption() const = 0;
    virtual void setCaption(const QString& caption) = 0;

    // ---- procedures of the contract
    virtual void placeCompletionPopup() = 0;
    virtual void fitPanes() = 0;

    // Undo and redo are the same for both classes but for the redo rule of
    // recordUndoStep: PreviewDocumentWindow empties the redo stack unless Intent is 1, PlainDocumentWindow
    // never touches it. Defined in DocumentWindow.cpp.
    virtual void clearRedo();
    virtual void recordUndoStep(int16_t Intent = 0);
    virtual void recordRedoStep();
    virtual void undoStep();
    virtual void redoStep();
    virtual void onAttributesListDoubleClicked() = 0;
    virtual void onTagsListDoubleClicked() = 0;

    // Hides the completion popup and empties its attribute list, which
    // refills on its next showing. Every write by a command closes it: the
    // popup followed the word at the caret, and an Enter after the write took
    // its choice and cut into the written text.
    void hideCompletionPopup();

protected:
    // Around each key the editor receives. A key with Ctrl or Alt, or one of
    // the editing control's own cut and paste keys, is no part of a typing
    // run: when it changes the text without taking an undo step of its own
    // (the control's word and line deletions, a line break typed as Ctrl+M),
    // the change becomes one step, and the next typed key starts another.
    void beginKeyStep(const QKeyEvent& e);
    void endKeyStep();

private:
    // Made on first use: the window's class (hasPreviewPane) is not known while the
    // base is being constructed.
    UndoHistory& history();
    UndoSnapshot snapshot() const;
    void restore(const UndoSnapshot& step);
    std::unique_ptr<UndoHistory> m_history;
    struct KeyStep {
        UndoSnapshot before;
        quint64 revision = 0;
        quint64 historyChanges = 0;
    };
    std::optional<KeyStep> m_keyStep;
};
