#include "tests/support/Widgets.h"

#include "tests/support/Testing.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace mirabo::test {

QString TextOf(const QObject& window, const QString& name)
{
    return Find<QObject>(window, name).property("text").toString();
}

void Click(const QObject& window, const QString& name)
{
    QWidget& control = Find(window, name);
    // Near the left edge, where a check box has its mark however wide the layout makes it.
    QTest::mouseClick(&control, Qt::LeftButton, {}, {std::min(8, control.width() / 2), control.height() / 2});
}

void Type(const QObject& window, const QString& name, const QString& text)
{
    auto& box = Find<QLineEdit>(window, name);
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_Delete);
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

QWidget* VisibleWindow(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible())
            return window;
    }
    return nullptr;
}

void InDialog(const QString& name, const std::function<void()>& open, const std::function<void(QWidget&)>& drive)
{
    bool driven = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const QPointer<QWidget> dialog = VisibleWindow(name);
        if (!dialog)
            return;
        watch.stop();
        dialog->activateWindow();
        // Not qWaitForWindowActive, for which a dialog is active as soon as its parent is.
        EXPECT_TRUE(Eventually([&] { return QApplication::activeWindow() == dialog; }));
        EXPECT_NO_THROW(drive(*dialog));
        if (dialog && dialog->isVisible())
            dialog->close();
        driven = true;
    });
    watch.start(1);
    open();
    EXPECT_TRUE(Eventually([&] { return driven; })) << name.toStdString() << " never opened";
}

} // namespace mirabo::test
