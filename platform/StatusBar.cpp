#include "platform/StatusBar.h"

#include <QLabel>

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent)
{
    setSizeGripEnabled(true);
    for (int i = 1; i <= PanelCount; ++i) {
        auto* label = new QLabel(this);
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
        label->setMinimumWidth(i == 4 ? 200 : 60);
        // A panel paints its own background: a new figure in it then
        // repaints the panel alone, not the status bar and the main window
        // under it (each keystroke changes the size panel).
        label->setAutoFillBackground(true);
        // The hint panel takes the spare width, as the others only hold
        // short figures.
        addPermanentWidget(label, i == 4 ? 1 : 0);
        panels_.push_back(label);
    }
}

void StatusBar::setPanelText(int panel, const QString& text)
{
    if (panel >= 1 && panel <= panels_.size())
        panels_[panel - 1]->setText(text);
}

QString StatusBar::panelText(int panel) const
{
    return panel >= 1 && panel <= panels_.size() ? panels_[panel - 1]->text() : QString();
}
