#pragma once

#include <QSize>

class QWidget;

// The client size of a fixed window designed at width x height twips (outer size, borders
// and caption included), grown so that every child of `area` fits with a small margin.
// A child with the property "offstage" set is meant to lie outside and does not count.
QSize clientSizeFor(const QWidget &area, int width, int height);
