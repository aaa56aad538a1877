#include "app/appstyle.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPixmapCache>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QTest>

#include <memory>

using namespace virbo;

// The style is Fusion whatever the platform's default is. Button panels kept by their colours
// look as Fusion draws them, in every state and colour, and a panel of other colours is never
// taken from the cache. So do line-edit frames, drawn after a field of another state, palette,
// size or pixel ratio filled the cache.
class TestAppStyle : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void basedOnFusion();
    void panelAsDrawnByDefault_data();
    void panelAsDrawnByDefault();
    void fieldAsDrawnByDefault_data();
    void fieldAsDrawnByDefault();

private:
    std::unique_ptr<QStyle> plain;
};

namespace {
QImage drawn(QStyle *style, QColor colour, bool enabled, bool isDefault, bool down)
{
    QWidget form;
    QPalette palette = form.palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Button, colour.lighter(120));
    form.setPalette(palette);
    auto *button = new QPushButton(QStringLiteral("&Next"), &form);
    button->setStyle(style);
    button->setGeometry(0, 0, 73, 33);
    button->setEnabled(enabled);
    button->setDefault(isDefault);
    button->setDown(down);
    return button->grab().toImage();
}

struct FieldLook
{
    QStyle::State state = QStyle::State_Enabled;
    QColor window = QColor(0xF0, 0xF0, 0xF0);
    QColor highlight = QColor(0x30, 0x8C, 0xC6);
    QColor base = Qt::white;
    QSize size = QSize(120, 25);
    qreal ratio = 1;
};

// A field's panel as its paint event draws it, a few pixels into a picture of its background.
QImage drawn(QStyle *style, const FieldLook &look)
{
    QLineEdit field;
    // Standing on its own background, as the image is filled.
    field.setAutoFillBackground(true);
    QPalette own = field.palette();
    own.setColor(field.backgroundRole(), look.base);
    field.setPalette(own);
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.state = look.state;
    option.rect = QRect(QPoint(3, 2), look.size);
    option.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field);
    option.palette.setColor(QPalette::Window, look.window);
    option.palette.setColor(QPalette::Highlight, look.highlight);
    option.palette.setColor(QPalette::Base, look.base);
    option.palette.setCurrentColorGroup(look.state & QStyle::State_Enabled ? QPalette::Active
                                                                           : QPalette::Disabled);
    QImage image((look.size + QSize(6, 4)) * look.ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(look.ratio);
    image.fill(look.base);
    QPainter painter(&image);
    style->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, &field);
    return image;
}
} // namespace

Q_DECLARE_METATYPE(FieldLook)

void TestAppStyle::initTestCase()
{
    plain.reset(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(plain);
}

// Windows' default is another style; the layouts are measured against Fusion.
void TestAppStyle::basedOnFusion()
{
    AppStyle style;
    QVERIFY(style.baseStyle());
    QCOMPARE(style.baseStyle()->name().toLower(), QStringLiteral("fusion"));
}

void TestAppStyle::panelAsDrawnByDefault_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("isDefault");
    QTest::addColumn<bool>("down");
    QTest::newRow("grey") << QColor(0xF0, 0xF0, 0xF0) << true << false << false;
    QTest::newRow("teal") << QColor(0x00, 0x80, 0x80) << true << false << false;
    QTest::newRow("disabled") << QColor(0x00, 0x80, 0x80) << false << false << false;
    QTest::newRow("default") << QColor(0x00, 0x80, 0x80) << true << true << false;
    QTest::newRow("down") << QColor(0x00, 0x80, 0x80) << true << false << true;
}

void TestAppStyle::panelAsDrawnByDefault()
{
    QFETCH(QColor, colour);
    QFETCH(bool, enabled);
    QFETCH(bool, isDefault);
    QFETCH(bool, down);
    AppStyle style;
    // Twice: the second comes from the cache, which the other rows have filled too.
    for (int round = 0; round < 2; ++round)
        QCOMPARE(drawn(&style, colour, enabled, isDefault, down),
                 drawn(plain.get(), colour, enabled, isDefault, down));
}

void TestAppStyle::fieldAsDrawnByDefault_data()
{
    QTest::addColumn<FieldLook>("before");
    QTest::addColumn<FieldLook>("shown");
    const FieldLook plainField;
    FieldLook focused;
    focused.state |= QStyle::State_HasFocus;
    FieldLook disabled;
    disabled.state = QStyle::State_None;
    FieldLook readOnly;
    readOnly.state |= QStyle::State_ReadOnly;
    FieldLook gap;
    gap.base = QColor(0x00, 0x00, 0xFF);
    gap.window = QColor(0x00, 0x80, 0x80);
    FieldLook otherHighlight = focused;
    otherHighlight.highlight = QColor(0xC0, 0x00, 0x00);
    FieldLook wider;
    wider.size = QSize(160, 25);
    FieldLook sharp;
    sharp.ratio = 2;
    QTest::newRow("focus gained") << plainField << focused;
    QTest::newRow("focus lost") << focused << plainField;
    QTest::newRow("disabled") << plainField << disabled;
    QTest::newRow("read-only") << plainField << readOnly;
    QTest::newRow("gap colours") << plainField << gap;
    QTest::newRow("other highlight") << focused << otherHighlight;
    QTest::newRow("other size") << plainField << wider;
    // The painter scales there, and the field is drawn as the base style draws it.
    QTest::newRow("other pixel ratio") << plainField << sharp;
}

void TestAppStyle::fieldAsDrawnByDefault()
{
    QFETCH(FieldLook, before);
    QFETCH(FieldLook, shown);
    // Only `before` in the cache, whatever the other rows left there.
    QPixmapCache::clear();
    AppStyle style;
    drawn(&style, before);
    // Twice: the second comes from the cache.
    for (int round = 0; round < 2; ++round)
        QCOMPARE(drawn(&style, shown), drawn(plain.get(), shown));
}

QTEST_MAIN(TestAppStyle)
#include "tst_appstyle.moc"
