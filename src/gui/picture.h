#pragma once

#include <QString>
#include <QWidget>

namespace virbo {

// A picture box: one artwork stretched to the box, with an optional thin border, drawn from the
// pixels baked for the box at the screen's ratio (bakedartwork.h).
class Picture : public QWidget
{
    Q_OBJECT
public:
    explicit Picture(QWidget *parent, const char *name, const QString &accessibleName,
                     const QString &artworkName = {});
    void setArtwork(const QString &artworkName);
    QString artworkName() const { return shown; }
    void setBorder(bool on);
    // The box the artwork is stretched to: inside the border, if there is one.
    QRect artworkBox() const;
    // Tab reaches the picture, and Space or Enter on it clicks it; a screen reader takes it
    // for a button.
    void makePressable();
    bool pressable() const { return focusPolicy() != Qt::NoFocus; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString shown;
    bool border = false;
};

} // namespace virbo
