#include "transcript.h"

#include "shortlines.h"

#include "common/guard.h"

#include <QMimeData>

namespace virbo {

void Transcript::insertFromMimeData(const QMimeData *source)
{
    guarded([&] {
        if (source->hasText())
            insertPlainText(withShortLines(source->text(), longestPastedLine));
        else
            QPlainTextEdit::insertFromMimeData(source);
    });
}

} // namespace virbo
