#pragma once

#include <Qt>

// One field of a gap text as its layout table gives it: a fixed piece or a gap, at its place
// in twips, with the text it shows when the window opens.
struct GapTextField
{
    enum class Kind { Piece, Gap };
    struct Name
    {
        Kind kind;
        int index;
    };

    int rowTop;
    Name name;
    int left;
    int width;
    Qt::Alignment align;
    const char *text;
    int height = 420;
};
