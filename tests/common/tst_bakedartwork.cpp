#include "common/artwork.h"
#include "common/bakedartwork.h"

#include <QApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

using namespace virbo;

// The baked pixels are the SVG drawn as the windows would draw it at run time.
class TestBakedArtwork : public QObject
{
    Q_OBJECT
private slots:
    void sameAsDrawnNow_data();
    void sameAsDrawnNow();
};

void TestBakedArtwork::sameAsDrawnNow_data()
{
    QTest::addColumn<Baked>("which");
    QTest::newRow("telephone") << Baked::Telephone;
    QTest::newRow("hand") << Baked::Hand;
}

void TestBakedArtwork::sameAsDrawnNow()
{
    QFETCH(Baked, which);
    const BakedArtwork &artwork = baked(which);
    QPixmap drawn(artwork.width, artwork.height);
    drawn.setDevicePixelRatio(artwork.ratio);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    ::artwork(QLatin1String(artwork.file))
        ->render(&painter, QRectF(QPointF(), QSizeF(drawn.deviceIndependentSize())));
    painter.end();

    const QPixmap pixmap = bakedPixmap(which);
    QCOMPARE(pixmap.devicePixelRatio(), drawn.devicePixelRatio());
    QCOMPARE(pixmap.size(), drawn.size());
    QCOMPARE(pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             drawn.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

QTEST_MAIN(TestBakedArtwork)
#include "tst_bakedartwork.moc"
