// Prints "name x y" for the middle of each named control of the English main window, as it is laid out on this screen.
// The walk-through clicks there, and so depends on neither the layout nor the fonts.

#include "console/foundation/Language.h"
#include "console/foundation/windows/Look.h"
#include "console/foundation/windows/ScreenPrompts.h"
#include "console/windows/Console.h"
#include "tests/support/Files.h"
#include "tests/support/Sandbox.h"

#include <QApplication>

#include <cstdlib>
#include <iostream>

int main(int argc, char* argv[])
{
    using namespace mirabo;

    const QApplication application(argc, argv);
    const test::Sandbox sandbox;
    ApplyLook();
    if (!LoadLanguageDll("English.dll", test::BuildPath("languages")))
        return EXIT_FAILURE;

    ScreenPrompts prompts;
    Console console(prompts);
    QWidget& window = console.Window();
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisible() || control->objectName().isEmpty())
            continue;
        const QPoint middle = control->mapTo(&window, control->rect().center());
        std::cout << qPrintable(control->objectName()) << ' ' << middle.x() << ' ' << middle.y() << '\n';
    }
    return EXIT_SUCCESS;
}
