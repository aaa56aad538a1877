#pragma once

#include <QList>
#include <QString>

#include <array>
#include <cstddef>

// A list procedure's work: one column of a material table, every entry written afresh.
template <typename Item, std::size_t N>
void fillColumn(QList<QString> &list, const std::array<Item, N> &items, const char *Item::*column)
{
    list.resize(qsizetype(N));
    for (std::size_t i = 0; i < N; ++i)
        list[qsizetype(i)] = QString::fromUtf8(items[i].*column);
}
