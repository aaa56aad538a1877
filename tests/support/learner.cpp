#include "learner.h"

#include "recordingtoolkit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

namespace virbo {

QPushButton *buttonCaptioned(QWidget *window, const QString &caption)
{
    for (QPushButton *button : window->findChildren<QPushButton *>())
        if (button->text().remove(QLatin1Char('&')) == caption && button->isEnabled())
            return button;
    return nullptr;
}

std::optional<QString> askSolution(QWidget *window, RecordingToolkit &toolkit)
{
    QPushButton *solution = buttonCaptioned(window, QStringLiteral("Solution"));
    if (!solution)
        return std::nullopt;
    const qsizetype before = toolkit.events.size();
    QTest::mouseClick(solution, Qt::LeftButton);
    const QString prefix = QStringLiteral("The correct solution is: ");
    std::optional<QString> answer;
    for (qsizetype i = before; i < toolkit.events.size(); ++i)
        if (toolkit.events.at(i).text.startsWith(prefix))
            answer = toolkit.events.at(i).text.mid(prefix.size());
    return answer;
}

void typeText(QWidget *widget, const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype width = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString one = text.mid(i, width);
        i += width - 1;
        const QChar c = one.at(0);
        const int key =
            c.unicode() < 0x80 && c.isPrint() ? int(c.toUpper().unicode()) : int(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, one);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, one);
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

} // namespace virbo
