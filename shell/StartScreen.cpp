/*
 * Shows a frameless splash that animates an edition label and its grey shadow on 50 ms ticks, then
 * hands over to the main window. Tick 0 registers the shell edit entry once and starts a 100 ms
 * hand-over timer, and the hand-over waits until the animation timer has stopped, either at tick
 * 28 or after a click on either label. The hand-over hides the splash, settles the preview choice
 * and opens a main window whose destruction quits the application. s_start lets other code reach
 * the one live instance.
 */
#include "shell/StartScreen.h"

#include "platform/Twips.h"
#include "shell/FirstRun.h"
#include "shell/MainWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace {
// Set by the constructor and cleared by the destructor only while it still points to that
// instance.
StartScreen* s_start = nullptr;

QFont titleFont(int points)
{
    QFont f(QStringLiteral("Serif"), points, QFont::Bold);
    f.setStyleHint(QFont::Serif);
    return f;
}

void moveByTwips(QLabel* label, int dxTwips, int dyTwips)
{
    label->move(label->pos() + QPoint(platform::twipsToPixels(dxTwips), platform::twipsToPixels(dyTwips)));
}
} // namespace

StartScreen::StartScreen(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    s_start = this;
    setWindowTitle(QStringLiteral("Lorvane"));
    setFixedSize(420, 180);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    messageLabel = new QLabel(QStringLiteral("Lorvane"), this);
    messageLabel->setFont(titleFont(36));
    messageLabel->setGeometry(30, 40, 260, 70);

    // The shadow first, so the coloured edition label is drawn above it.
    xShadowLabel = new QLabel(QString(), this);
    xLabel = new QLabel(QString(), this);
    for (QLabel* l : {xLabel, xShadowLabel}) {
        l->setFont(titleFont(36));
        l->resize(110, 70);
    }
    xLabel->move(290, 40);
    // The shadow sits 30 twips left of and below the coloured label.
    xShadowLabel->move(xLabel->pos() + QPoint(platform::twipsToPixels(-30), platform::twipsToPixels(30)));
    QPalette coloured = xLabel->palette();
    coloured.setColor(QPalette::WindowText, QColor(0x80, 0, 0x80));
    xLabel->setPalette(coloured);
    QPalette grey = xShadowLabel->palette();
    grey.setColor(QPalette::WindowText, Qt::gray);
    xShadowLabel->setPalette(grey);

    messageLabel->installEventFilter(this);
    xLabel->installEventFilter(this);

    timAnimation.setInterval(50);
    handOverTimer.setInterval(100);
    connect(&timAnimation, &QTimer::timeout, this, &StartScreen::onAnimationTimeout);
    connect(&handOverTimer, &QTimer::timeout, this, &StartScreen::onHandOverTimeout);
}

StartScreen::~StartScreen()
{
    if (s_start == this)
        s_start = nullptr;
}

StartScreen* StartScreen::instance() { return s_start; }

void StartScreen::loadInitialState()
{
    tickCounter_ = 0;
    // With no primary screen, the splash shows wherever it already is.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    timAnimation.start();
}

void StartScreen::onAnimationTimeout()
{
    // At 50 ms a tick, ticks 5 to 9 show "X" and ticks 10 to 14 show "XI". Ticks 15 to 19 nudge
    // the shadow up and right by 15 twips each, and ticks 20 to 24 move it back by the same
    // amount, so it ends where it started. Tick 28 stops the timer.
    const int t = tickCounter_;
    if (t == 0)
        RegisterShellEdit();
    else if (t >= 5 && t < 10) {
        // The text check sets each label once per stage instead of on every tick.
        if (xLabel->text() != QLatin1String("X")) {
            xLabel->setText(QStringLiteral("X"));
            xShadowLabel->setText(QStringLiteral("X"));
        }
    } else if (t >= 10 && t < 15) {
        if (xLabel->text() != QLatin1String("XI")) {
            xLabel->setText(QStringLiteral("XI"));
            xShadowLabel->setText(QStringLiteral("XI"));
        }
    } else if (t >= 15 && t < 20)
        moveByTwips(xShadowLabel, 15, -15);
    else if (t >= 20 && t < 25)
        moveByTwips(xShadowLabel, -15, 15);
    else if (t == 28)
        timAnimation.stop();
    ++tickCounter_;
}

void StartScreen::RegisterShellEdit()
{
    if (!registered_) {
        registered_ = true;
        // Best effort: a folder that cannot be written leaves "RegAdded" as it
        // was, and the next start tries again.
        firstrun::RegisterShellEdit(QCoreApplication::applicationFilePath());
    }
    // At tick 0 the animation timer is already running; after an early click
    // it stays stopped, so only the hand-over timer is started.
    handOverTimer.start();
}

void StartScreen::endAnimation()
{
    timAnimation.stop();
    // A click before the first tick stops the animation before tick 0 could
    // start the hand-over timer: register and start it here instead, or the
    // run would stay on the start screen for ever.
    if (!handOverTimer.isActive() && !handedOver_)
        RegisterShellEdit();
}

void StartScreen::onMessageLabelClicked() { endAnimation(); }
void StartScreen::onXLabelClicked() { endAnimation(); }

void StartScreen::onHandOverTimeout()
{
    // While the animation runs, each 100 ms tick returns early, and handedOver_ keeps a late tick
    // from opening a second main window.
    if (timAnimation.isActive() || handedOver_)
        return;
    handedOver_ = true;
    hide();
    handOverTimer.stop();
    const bool withPreviewPane = firstrun::settlePreviewChoice();
    mainWindow_ = new MainWindow;
    // Closing the window deletes it, and its destroyed signal then quits the application.
    mainWindow_->setAttribute(Qt::WA_DeleteOnClose);
    mainWindow_->hasPreviewPane = withPreviewPane;
    connect(mainWindow_, &QObject::destroyed, qApp, &QCoreApplication::quit);
    mainWindow_->loadInitialState();
}

bool StartScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == messageLabel)
            onMessageLabelClicked();
        else if (watched == xLabel)
            onXLabelClicked();
    }
    // The press is passed on, not consumed, so the labels still receive it.
    return QWidget::eventFilter(watched, event);
}
