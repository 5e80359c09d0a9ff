#include "shell/MDIform1.h"

MDIform1* MDIform1::s_instance = nullptr;

MDIform1::MDIform1(QWidget* parent) : QMainWindow(parent)
{
    s_instance = this;
    setWindowTitle(QStringLiteral("Lorvane"));
}

MDIform1::~MDIform1()
{
    if (s_instance == this)
        s_instance = nullptr;
}

MDIform1* MDIform1::instance() { return s_instance; }

DocumentWindow* MDIform1::ActiveForm() const { return nullptr; }

void MDIform1::MDIForm_Load() {}
void MDIform1::AddRecentFile(const QString&) {}
QString MDIform1::getDocTypes() const { return {}; }
void MDIform1::setDocTypes(const QString&) {}
void MDIform1::LoadPage(const QString&) {}
