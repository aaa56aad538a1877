#pragma once

#include <QWidget>

class QPushButton;
class QTimer;

namespace virbo {

class Picture;
class Toolkit;

// The About box: a small animated logo, and a notepad that opens a longer message.
// The window `sobre` (its objectName).
class AboutBox : public QWidget
{
    Q_OBJECT

public:
    explicit AboutBox(Toolkit &toolkit);

    Picture *logo() const { return image1; }
    Picture *notepad() const { return image2; }
    QPushButton *okButton() const { return ok; }
    QTimer *timer() const { return timer2; }

    // The three-paragraph text the notepad shows.
    static QString informationText();

private:
    void buildControls();
    void advanceLogo();
    void showInformation();

    Toolkit &toolkit;
    Picture *image1 = nullptr;
    Picture *image2 = nullptr;
    Picture *frames[3]{}; // Image3, Image4, Image5
    QPushButton *ok = nullptr;
    QTimer *timer2 = nullptr;
};

} // namespace virbo
