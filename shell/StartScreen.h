#pragma once
// The start screen: the product name with a short title animation, the
// one-time desktop entry, the preview choice, then the main window.
#include <QTimer>
#include <QWidget>
#include <cstdint>

class QLabel;
class MainWindow;

class StartScreen : public QWidget {
    Q_OBJECT
public:
    explicit StartScreen(QWidget* parent = nullptr);
    ~StartScreen() override;

    // The start screen of the run while it exists (the main window's start-up
    // unloads it).
    static StartScreen* instance();

    void loadInitialState();
    void onAnimationTimeout();
    void onMessageLabelClicked();
    void onXLabelClicked();
    void onHandOverTimeout();
    void RegisterShellEdit();

    // The main window this screen handed over to; nullptr before.
    MainWindow* mainWindow() const { return mainWindow_; }
    int16_t tickCount() const { return tickCounter_; }

    QLabel* messageLabel = nullptr;
    QLabel* xLabel = nullptr;
    QLabel* xShadowLabel = nullptr;
    QTimer timAnimation;  // 50 ms, the title animation
    QTimer handOverTimer;  // 100 ms, waits for the animation's end, then hands over

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void endAnimation();

    int16_t tickCounter_ = 0;
    bool registered_ = false;
    bool handedOver_ = false;
    MainWindow* mainWindow_ = nullptr;
};
