#include "app/aboutbox.h"
#include "gui/artwork.h"
#include "gui/bakedartwork.h"
#include "gui/bakedicon.h"
#include "gui/picture.h"
#include "support/testapp.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <QTimer>

#include <algorithm>

using namespace virbo;

// The baked pixels are the SVG as the windows drew it at run time, at every ratio screens use,
// and every picture a window shows has them for its box.
class TestBakedArtwork : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initTestFonts(); }
    void sameAsDrawnNow_data();
    void sameAsDrawnNow();
    void pictureDrawsItsBake_data();
    void pictureDrawsItsBake();
    void iconsAsBefore_data();
    void iconsAsBefore();
    void shownPicturesBaked_data();
    void shownPicturesBaked();
};

namespace {
QString artworkPath(const char *file)
{
    return QStringLiteral(VIRBO_ARTWORK_DIR "/") + QLatin1String(file);
}

QImage drawnNow(const char *file, QSize size, qreal ratio)
{
    QImage image(ceilTimes(size.width(), ratio), ceilTimes(size.height(), ratio),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(artworkPath(file)).render(&painter, QRectF(QPointF(), QSizeF(size)));
    return image;
}

QImage premultiplied(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The mean difference of two images of one size, in levels of a channel.
double meanDifference(const QImage &a, const QImage &b)
{
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) +
                   qAbs(qBlue(p) - qBlue(q)) + qAbs(qAlpha(p) - qAlpha(q));
        }
    }
    return double(sum) / (4.0 * a.width() * a.height());
}

QString ratioName(qreal ratio)
{
    return QString::number(ratio, 'g', 3);
}

bool bakedAtEveryRatio(const QString &file, QSize size)
{
    return std::all_of(screenRatios.cbegin(), screenRatios.cend(),
                       [&](qreal ratio) { return findBaked(file, size, ratio) != nullptr; });
}
} // namespace

void TestBakedArtwork::sameAsDrawnNow_data()
{
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < bakedArtwork.size(); ++i) {
        const BakedArtwork &artwork = bakedArtwork[i];
        QTest::addRow("%s at %s", artwork.file, qPrintable(ratioName(artwork.ratio))) << int(i);
    }
}

void TestBakedArtwork::sameAsDrawnNow()
{
    QFETCH(int, index);
    const BakedArtwork &artwork = bakedArtwork[std::size_t(index)];
    QVERIFY(QSvgRenderer(artworkPath(artwork.file)).isValid());
    QImage drawn = drawnNow(artwork.file, artwork.size, artwork.drawnAt);
    if (artwork.drawnAt != artwork.ratio) {
        drawn = QIcon(QPixmap::fromImage(drawn)).pixmap(artwork.size, artwork.ratio).toImage();
        drawn.setDevicePixelRatio(artwork.ratio);
    }
    const QImage image = bakedImage(artwork);
    QCOMPARE(image.devicePixelRatio(), artwork.ratio);
    QCOMPARE(image.size(), artwork.pixels());
    QCOMPARE(premultiplied(image), premultiplied(drawn));
}

void TestBakedArtwork::pictureDrawsItsBake_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<bool>("border");
    QTest::addColumn<qreal>("ratio");
    const struct
    {
        const char *file;
        QSize box;
        bool border;
    } boxes[] = {{"corner.svg", {32, 32}, false},
                 {"person3.svg", {42, 43}, true},
                 {"logo2.svg", {33, 33}, false},
                 {"notepad.svg", {24, 24}, false}};
    for (const auto &box : boxes) {
        for (qreal ratio : screenRatios) {
            // At 1.25 and 1.5 the border is no whole number of device pixels, and the baked
            // artwork lands on the nearest one where the SVG was drawn between them.
            if (box.border && ratio != int(ratio))
                continue;
            QTest::addRow("%s at %s", box.file, qPrintable(ratioName(ratio)))
                << QString::fromLatin1(box.file) << box.box << box.border << ratio;
        }
    }
    // Nothing baked for the box or the ratio: the nearest bake scaled, rather than nothing.
    QTest::newRow("unbaked box") << QStringLiteral("logo1.svg") << QSize(41, 33) << false
                                 << qreal(1);
    QTest::newRow("unbaked ratio")
        << QStringLiteral("corner.svg") << QSize(32, 32) << false << qreal(1.75);
}

// A picture box shows its bake where it drew the SVG, at the ratio of the device it paints.
void TestBakedArtwork::pictureDrawsItsBake()
{
    QFETCH(QString, file);
    QFETCH(QSize, box);
    QFETCH(bool, border);
    QFETCH(qreal, ratio);
    Picture picture(nullptr, "Image1", QStringLiteral("Picture"), file);
    picture.setBorder(border);
    picture.resize(box);
    QImage shown(ceilTimes(box.width(), ratio), ceilTimes(box.height(), ratio),
                 QImage::Format_ARGB32_Premultiplied);
    shown.setDevicePixelRatio(ratio);
    shown.fill(Qt::transparent);
    picture.render(&shown, QPoint(), QRegion(), {});

    // As the box drew it when it rendered the SVG itself.
    QImage drawn(shown.size(), shown.format());
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    if (border) {
        painter.setPen(QColor(0x40, 0x40, 0x40));
        painter.drawRect(QRect(QPoint(), box).adjusted(0, 0, -1, -1));
    }
    QSvgRenderer(artworkPath(qPrintable(file))).render(&painter, QRectF(picture.artworkBox()));
    painter.end();
    if (findBaked(file, picture.artworkBox().size(), ratio)) {
        QCOMPARE(shown, drawn);
    } else {
        // Near the SVG, where an empty box differs from it by some 70 levels.
        QImage empty(drawn.size(), drawn.format());
        empty.fill(Qt::transparent);
        QCOMPARE_GT(meanDifference(empty, drawn), 50);
        QCOMPARE_LT(meanDifference(shown, drawn), 8);
    }
}

void TestBakedArtwork::iconsAsBefore_data()
{
    QTest::addColumn<bool>("hand");
    QTest::addColumn<qreal>("ratio");
    for (bool hand : {false, true}) {
        for (qreal ratio : screenRatios)
            QTest::addRow("%s at %s", hand ? "hand" : "window icon", qPrintable(ratioName(ratio)))
                << hand << ratio;
    }
}

// Each icon gives the bake of the ratio asked for. Below its least ratio that is what an icon
// of its least bake gave, scaled down (the menu's hand below 2); greyed by the style where it
// is disabled, as any icon.
void TestBakedArtwork::iconsAsBefore()
{
    QFETCH(bool, hand);
    QFETCH(qreal, ratio);
    const ShownPicture &picture = hand ? menuHand : windowIcon;
    const QIcon icon = hand ? bakedIcon(menuHand) : applicationIcon();
    // One size offered to the window system, which picks and scales from the sizes it is given.
    QCOMPARE(icon.availableSizes(), QList<QSize>{picture.size});

    const QImage bake = drawnNow(picture.file, picture.size, qMax(ratio, picture.leastRatio));
    if (ratio >= picture.leastRatio)
        QCOMPARE(premultiplied(icon.pixmap(picture.size, ratio).toImage()), bake);
    const QIcon plain(QPixmap::fromImage(bake));
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
        QCOMPARE(premultiplied(icon.pixmap(picture.size, ratio, mode).toImage()),
                 premultiplied(plain.pixmap(picture.size, ratio, mode).toImage()));
    }
}

void TestBakedArtwork::shownPicturesBaked_data()
{
    addWindowRows();
}

// A picture is shown if it is on show, or if it shares its place with others that are shown
// in turn (the persons of exercise 3). The About box's logo shows the frames in turn.
void TestBakedArtwork::shownPicturesBaked()
{
    QFETCH(int, window);
    TestApp app;
    QWidget *shown = app.openWithRun(window);
    QVERIFY(shown);
    const QList<Picture *> pictures = shown->findChildren<Picture *>();
    QStringList unbaked;
    const auto check = [&](const Picture *picture) {
        if (!bakedAtEveryRatio(picture->artworkName(), picture->artworkBox().size()))
            unbaked.append(QStringLiteral("%1 %2 at %3x%4")
                               .arg(picture->objectName(), picture->artworkName())
                               .arg(picture->artworkBox().width())
                               .arg(picture->artworkBox().height()));
    };
    for (const Picture *picture : pictures) {
        const bool sharesPlace = std::any_of(pictures.cbegin(), pictures.cend(), [&](auto *other) {
            return other != picture && other->geometry() == picture->geometry();
        });
        if (picture->isVisibleTo(shown) || sharesPlace)
            check(picture);
    }
    if (auto *about = qobject_cast<AboutBox *>(shown)) {
        about->timer()->setInterval(1);
        for (int frame = 1; frame < 3; ++frame) {
            const QString before = about->logo()->artworkName();
            QTRY_VERIFY(about->logo()->artworkName() != before);
            check(about->logo());
        }
    }
    QVERIFY2(unbaked.isEmpty(), qPrintable(unbaked.join(", ")));
}

QTEST_MAIN(TestBakedArtwork)
#include "tst_bakedartwork.moc"
