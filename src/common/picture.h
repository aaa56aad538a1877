#pragma once

#include <QString>
#include <QWidget>

namespace virbo {

// A picture box: one SVG artwork stretched to the box, with an optional thin border.
class Picture : public QWidget
{
    Q_OBJECT
public:
    explicit Picture(QWidget *parent, const char *name, const QString &accessibleName,
                     const QString &artworkName = {});
    void setArtwork(const QString &artworkName);
    QString artworkName() const { return shown; }
    void setBorder(bool on);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString shown;
    bool border = false;
};

} // namespace virbo
