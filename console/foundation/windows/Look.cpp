#include "console/foundation/windows/Look.h"

#include "console/foundation/Language.h"
#include "console/foundation/windows/Pictures.h"

#include <QApplication>
#include <QGroupBox>
#include <QImageReader>
#include <QLibraryInfo>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTranslator>
#include <qdrawutil.h>

namespace mirabo {
namespace {

/// Fusion, with message boxes whose pictures match the console's own.
class ConsoleStyle : public QProxyStyle
{
public:
    ConsoleStyle()
        : QProxyStyle("Fusion")
    {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_FrameGroupBox)
            DrawGroupBoxFrame(*option, *painter, widget);
        else
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override
    {
        return hint == SH_DialogButtonBox_ButtonsHaveIcons ? 0 : QProxyStyle::styleHint(hint, option, widget, answer);
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (icon) {
        case SP_MessageBoxCritical:
            return LoadResourcePicture(Picture::Error);
        case SP_MessageBoxInformation:
            return LoadResourcePicture(Picture::Information);
        case SP_MessageBoxQuestion:
            return LoadResourcePicture(Picture::Question);
        case SP_MessageBoxWarning:
            return LoadResourcePicture(Picture::Warning);
        default:
            return QProxyStyle::standardIcon(icon, option, widget);
        }
    }

private:
    /// Fusion's frame, from Fusion's own picture. Fusion reads that picture without naming its format, which makes Qt
    /// load every image plug-in before the window's first paint; the console's own pictures need none of them.
    void DrawGroupBoxFrame(const QStyleOption& option, QPainter& painter, const QWidget* widget) const
    {
        constexpr int TopMargin = 3;
        if (m_GroupBoxFrame.isNull()) {
            QImageReader reader(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png", "png");
            reader.setAutoDetectImageFormat(false);
            m_GroupBoxFrame = QPixmap::fromImage(reader.read());
        }

        const auto* box = qobject_cast<const QGroupBox*>(widget);
        const bool hasTitle = !box || box->isCheckable() || !box->title().isEmpty();
        const int top =
            TopMargin +
            (hasTitle ? std::max(pixelMetric(PM_ExclusiveIndicatorHeight), option.fontMetrics.height()) : 0);
        qDrawBorderPixmap(&painter, option.rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6), m_GroupBoxFrame);
    }

    mutable QPixmap m_GroupBoxFrame;
};

} // namespace

QStyle* NewConsoleStyle()
{
    return new ConsoleStyle;
}

void ApplyLook()
{
    const QColor face(0xEE, 0xED, 0xE9);
    const QColor ink(0x1F, 0x24, 0x2B);
    const QColor faded(0x8A, 0x8D, 0x92);

    QPalette palette(face, face);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(0x2F, 0x6F, 0xB3));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, ink);
        palette.setColor(QPalette::Disabled, role, faded);
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    // A disabled slider's groove is drawn in the highlight, and has to look as still as it is.
    palette.setColor(QPalette::Disabled, QPalette::Highlight, faded);

    QApplication::setStyle(NewConsoleStyle());
    QApplication::setPalette(palette);
}

void TranslateToolkit()
{
    auto* translator = new QTranslator(qApp);
    if (translator->load("qtbase_" + GetLangString(TextId::LocaleName),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

} // namespace mirabo
