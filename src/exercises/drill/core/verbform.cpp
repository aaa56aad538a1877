#include "verbform.h"

#include "core/checked.h"

#include <algorithm>
#include <array>
#include <vector>

namespace virbo {

namespace {
struct EndingGroup
{
    const char *ending;
    std::vector<int> items;
};

// One table per person; every item 0-49 stands in exactly one group of each.
const std::array<std::vector<EndingGroup>, 5> endingTables{{
    // te
    {
        {"sz", {2, 8, 12, 13, 18, 19, 24, 25, 26, 29, 30, 31, 41, 44, 48}},
        {"asz", {17, 36}},
        {"esz", {16, 28, 40}},
        {"ol", {20, 22, 33, 38}},
        {"el", {1, 3, 7, 10, 11, 23}},
        {"öl", {5}},
        {"od", {4, 9, 21, 32, 35, 37, 42}},
        {"ed", {0, 6, 14, 15, 27, 39, 45, 46, 47, 49}},
        {"öd", {34, 43}},
    },
    // ő
    {
        {"", {2,  3,  5,  7,  8,  10, 11, 12, 13, 16, 17, 18, 19, 20,
              22, 23, 24, 25, 26, 28, 29, 30, 31, 36, 40, 41, 44, 48}},
        {"ik", {1, 33, 38}},
        {"ja", {4, 9, 21, 32, 42}},
        {"sza", {35, 37}},
        {"i", {0, 6, 14, 15, 27, 34, 39, 43, 45, 46, 47, 49}},
    },
    // mi
    {
        {"unk", {12, 17, 20, 22, 24, 25, 26, 29, 30, 33, 36, 38, 44, 48}},
        {"ünk", {1, 2, 3, 5, 7, 8, 10, 11, 13, 16, 18, 19, 23, 28, 31, 40, 41}},
        {"juk", {4, 9, 21, 32, 42}},
        {"szuk", {35, 37}},
        {"jük", {0, 6, 14, 15, 27, 34, 45, 49}},
        {"szük", {39, 47}},
        {"zük", {43}},
        {"sük", {46}},
    },
    // ti
    {
        {"tok", {12, 20, 22, 24, 25, 26, 29, 30, 33, 44, 48}},
        {"otok", {17, 36, 38}},
        {"tek", {1, 2, 3, 7, 10, 11, 13, 18, 19, 23, 41}},
        {"etek", {16}},
        {"tök", {5, 8, 31}},
        {"ötök", {28, 40}},
        {"játok", {4, 9, 21, 32, 42}},
        {"szátok", {35, 37}},
        {"itek", {0, 6, 14, 15, 27, 34, 39, 43, 45, 46, 47, 49}},
    },
    // ők
    {
        {"nak", {12, 20, 22, 24, 25, 26, 29, 30, 33, 44, 48}},
        {"anak", {17, 36, 38}},
        {"nek", {1, 2, 3, 5, 7, 8, 10, 11, 13, 18, 19, 23, 31, 41}},
        {"enek", {16, 28, 40}},
        {"ják", {4, 9, 21, 32, 42}},
        {"szák", {35, 37}},
        {"ik", {0, 6, 14, 15, 27, 34, 39, 43, 45, 46, 47, 49}},
    },
}};

struct StemRow
{
    int item;
    std::array<const char *, 5> stems; // te, ő, mi, ti, ők
};

// The items whose endings attach to something other than the verb as shown, with the stem of
// every person (also where it is the verb itself).
const std::array<StemRow, 7> stemTable{{
    {1, {"esz", "esz", "esz", "esz", "esz"}},
    {33, {"isz", "isz", "isz", "isz", "isz"}},
    {35, {"isz", "is", "is", "is", "is"}},
    {37, {"játsz", "játs", "játs", "játs", "játs"}},
    {38, {"játsz", "játsz", "játsz", "játsz", "játsz"}},
    {39, {"tesz", "tesz", "tes", "tesz", "tesz"}},
    {47, {"visz", "visz", "vis", "visz", "visz"}},
}};

bool holds(const std::vector<int> &items, int itemIndex)
{
    // The classic algorithms: emscripten's libc++ has no ranges ones.
    return std::find(items.begin(), items.end(), itemIndex) != items.end();
}

const char *ending(int itemIndex, int personNo)
{
    const auto &table = checkedAt(endingTables, personNo - 1LL);
    const auto group = std::find_if(table.begin(), table.end(), [itemIndex](const EndingGroup &g) {
        return holds(g.items, itemIndex);
    });
    if (group == table.end())
        throw std::out_of_range("item without an ending");
    return group->ending;
}

const StemRow *stemRow(int itemIndex)
{
    const auto row = std::find_if(stemTable.begin(), stemTable.end(),
                                  [itemIndex](const StemRow &r) { return r.item == itemIndex; });
    return row == stemTable.end() ? nullptr : &*row;
}
} // namespace

QString verbForm(const QList<QString> &verbList, int itemIndex, int personNo)
{
    const QString &verb = checkedAt(verbList, itemIndex);
    const QString found = QString::fromUtf8(ending(itemIndex, personNo));
    if (const StemRow *row = stemRow(itemIndex))
        return QString::fromUtf8(checkedAt(row->stems, personNo - 1LL)) + found;
    return verb + found;
}

} // namespace virbo
