#pragma once
// What a document's editor takes from the window around it: the typing
// preferences, the editor font and the screen fonts, the context menu and the
// Word Wrap check mark, the status bar, and where a divider drag took hold.
#include "seams/SingleInstance.h"
#include "seams/TypingPreferences.h"

#include <QPoint>
#include <QPointF>
#include <QString>
#include <QStringList>

class StatusBar;

class EditorHost : public SingleInstance<EditorHost> {
public:
    // Read on every keystroke.
    virtual const TypingPreferences& typingPreferences() const = 0;
    // The editor's font: size in points as text ("8.5") and name.
    virtual QString editorFontSize() const = 0;
    virtual QString editorFontName() const = 0;
    // The screen fonts, as the font lists offer them.
    virtual QStringList screenFonts() const = 0;
    // The editor's context menu at a global position, and the Word Wrap
    // item's check mark.
    virtual void showEditorMenu(const QPoint& globalPos) = 0;
    virtual void setWordWrapChecked(bool checked) = 0;
    // The status bar: panels 1..6, 2 size, 4 hints, 6 line.
    virtual StatusBar* statusPanels() const = 0;
    // Where a divider drag took hold (in twips), shared by the main window's
    // panels and the documents' sliders.
    virtual QPointF dragGrab() const = 0;
    virtual void setDragGrab(const QPointF& grab) = 0;

protected:
    EditorHost() = default;
    virtual ~EditorHost() = default;
};
