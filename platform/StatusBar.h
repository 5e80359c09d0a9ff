#pragma once
// The main window's status bar: six text panels addressed from 1, as every
// part of the program writes them (2 the document size, 4 hints and
// progress, 6 the caret's line).
#include <QStatusBar>
#include <QVector>

class QLabel;

class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    static constexpr int PanelCount = 6;

    explicit StatusBar(QWidget* parent = nullptr);

    // Panels 1 .. PanelCount; other numbers are ignored or read as "".
    void setPanelText(int panel, const QString& text);
    QString panelText(int panel) const;

private:
    QVector<QLabel*> panels_;
};
