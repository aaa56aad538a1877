#include "look.h"

#include "highcontrast.h"
#include "palettes.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <utility>
#include <vector>

Q_DECLARE_METATYPE(virbo::KeptColours)

namespace virbo {

namespace {
constexpr char keptProperty[] = "virboKeptColours";
bool inHighContrast = false;

void setTextColour(QPalette &palette, QPalette::ColorGroup group, const QColor &text)
{
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(group, role, text);
}

void setBackground(QPalette &palette, QPalette::ColorGroup group, const QColor &background)
{
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(group, role, background);
}

// Only the roles set here: Qt takes the rest from what the control inherits, whatever it
// showed before.
QPalette ownColours(const KeptColours &colours)
{
    QPalette palette;
    if (colours.windowOnly) {
        palette.setColor(QPalette::Window, colours.background);
        return palette;
    }
    // Disabled controls keep the style's greyed text unless told otherwise.
    if (colours.text.isValid())
        for (auto group : {QPalette::Active, QPalette::Inactive})
            setTextColour(palette, group, colours.text);
    if (colours.greyedText.isValid())
        palette.setColor(QPalette::Disabled, QPalette::Text, colours.greyedText);
    if (colours.background.isValid())
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            setBackground(palette, group, colours.background);
    return palette;
}

QPalette systemColours(const KeptColours &colours)
{
    QPalette palette;
    if (colours.mark == KeptColours::Mark::None)
        return palette;
    const QPalette system = QApplication::palette();
    const auto mark = [&](QPalette::ColorGroup group) {
        setBackground(palette, group, system.color(QPalette::Active, QPalette::Highlight));
        setTextColour(palette, group, system.color(QPalette::Active, QPalette::HighlightedText));
    };
    if (colours.mark == KeptColours::Mark::Always)
        for (auto group : {QPalette::Active, QPalette::Inactive})
            mark(group);
    mark(QPalette::Disabled);
    return palette;
}

bool operator==(const KeptColours &a, const KeptColours &b)
{
    return a.background == b.background && a.text == b.text && a.greyedText == b.greyedText &&
           a.mark == b.mark && a.windowOnly == b.windowOnly;
}

// A window gives dozens of controls the same few colours: each palette is made once per look.
std::vector<std::pair<KeptColours, QPalette>> madePalettes;

const QPalette &paletteOf(const KeptColours &colours)
{
    for (const auto &[made, palette] : madePalettes)
        if (made == colours)
            return palette;
    madePalettes.emplace_back(colours,
                              inHighContrast ? systemColours(colours) : ownColours(colours));
    return madePalettes.back().second;
}

void show(QWidget *widget, const KeptColours &colours)
{
    if (colours.background.isValid())
        widget->setAutoFillBackground(true);
    widget->setPalette(paletteOf(colours));
}

// Qt tells every window of a theme change: the look is taken again once for them all.
class ThemeWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ThemeChange && !pending) {
            pending = true;
            QTimer::singleShot(0, this, [this] {
                pending = false;
                takeSystemLook();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool pending = false;
};
} // namespace

void keepColours(QWidget *widget, const KeptColours &colours)
{
    widget->setProperty(keptProperty, QVariant::fromValue(colours));
    show(widget, colours);
}

bool highContrastLook()
{
    return inHighContrast;
}

void takeSystemLook()
{
    inHighContrast = systemAsksHighContrast();
    madePalettes.clear();
    // Set in full, so that a theme's later palettes change none of it.
    QApplication::setPalette(inHighContrast ? systemHighContrastColours() : lightPalette());
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        const QVariant kept = widget->property(keptProperty);
        if (kept.isValid())
            show(widget, qvariant_cast<KeptColours>(kept));
    }
}

void followSystemLook()
{
    static ThemeWatch *watch = nullptr;
    if (!watch) {
        watch = new ThemeWatch(qApp);
        qApp->installEventFilter(watch);
    }
    takeSystemLook();
}

} // namespace virbo
