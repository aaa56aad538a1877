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
    virbo::setUpIdentity(app);
    QApplication::setStyle(new virbo::AppStyle);
    virbo::resolveLayoutFonts();
    virbo::AppState state;
    virbo::QtToolkit toolkit;
    virbo::Shell shell(state, toolkit);
    shell.start();
    return app.exec();
}
