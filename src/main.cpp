#include "app/appstyle.h"
#include "app/identity.h"
#include "app/shell.h"
#include "common/appstate.h"
#include "common/fonts.h"
#include "common/qttoolkit.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpIdentity(app);
    QApplication::setStyle(new AppStyle);
    substituteLayoutFonts();
    AppState state;
    QtToolkit toolkit;
    Shell shell(state, toolkit);
    shell.start();
    return app.exec();
}
