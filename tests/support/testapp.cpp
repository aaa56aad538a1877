#include "testapp.h"

#include "common/fonts.h"

TestApp::TestApp()
{
    InitMessages(state);
    state.msgTitle += QStringLiteral(" 14. lecke");
}

void initTestFonts()
{
    substituteLayoutFonts();
}
