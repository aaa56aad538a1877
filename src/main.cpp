#include "app/application.h"
#include "app/appstyle.h"
#include "app/identity.h"
#include "app/inputcontext.h"
#include "app/latealtpress.h"
#include "app/shell.h"
#include "core/appstate.h"
#include "gui/fonts.h"
#include "gui/look.h"
#include "gui/qttoolkit.h"

int main(int argc, char *argv[])
{
    virbo::setUpIdentity(argc, argv);
    virbo::chooseInputContext();
    const auto app = virbo::makeApplication(argc, argv);
    QApplication::setStyle(new virbo::AppStyle);
    virbo::dropLateAltPresses();
    virbo::followSystemLook();
    virbo::resolveLayoutFonts();
    virbo::AppState state;
    virbo::QtToolkit toolkit;
    virbo::Shell shell(state, toolkit);
    shell.start();
    return QApplication::exec();
}
