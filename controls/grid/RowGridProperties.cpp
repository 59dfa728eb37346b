// RowGrid's grid-wide properties that do more than store a value, and their saved form.

#include "controls/grid/RowGrid.h"

#include "controls/PropertyBag.h"
#include "controls/grid/GridKeyboard.h"
#include "controls/grid/GridMouse.h"

namespace mirabo {

void RowGrid::Refresh()
{
    m_View->ScheduleLayoutAndPaint();
}

void RowGrid::SetThemeColor(GridThemeColor value)
{
    m_Settings.ThemeColor = value;
    m_Settings.ApplyThemeColors();
    Refresh();
    ReportChange("ThemeColor");
}

void RowGrid::SetFont(const QFont& font)
{
    setFont(font);
    ReportChange("Font");
}

void RowGrid::SetImageList(const GridImageList& images)
{
    m_Settings.ImageList = images;
    m_View->ScheduleLayout();
}

void RowGrid::SetExpandRowImage(const GridImage& image)
{
    const int stored = m_Settings.ImageList.Encode(image);
    if (stored != 0 || std::holds_alternative<int>(image))
        m_Settings.ExpandRowImage = stored;
    m_View->SchedulePaint();
}

void RowGrid::SetThemeStyle(GridThemeStyle value)
{
    Refresh();
    Store(m_Settings.ThemeStyle, value, "ThemeStyle");
}

void RowGrid::SetBorderStyle(GridBorderStyle value)
{
    setFrameShape(value == GridBorderStyle::None ? NoFrame : StyledPanel);
    Store(m_Settings.BorderStyle, value, "BorderStyle");
}

void RowGrid::SetHotHeaderTracking(bool on)
{
    if (!on)
        m_Mouse->Leave();
    Store(m_Settings.HotHeaderTracking, on, "HotHeaderTracking");
}

void RowGrid::SetEnabled(bool enabled)
{
    setEnabled(enabled);
    ReportChange("Enabled");
}

void RowGrid::SetMultiSelect(bool on)
{
    if (!on)
        m_Model.SetSelection(false);
    Store(m_Settings.MultiSelect, on, "MultiSelect");
}

void RowGrid::SetLocked(bool on)
{
    if (on)
        m_Mouse->Reset();
    Store(m_Settings.Locked, on, "Locked");
}

void RowGrid::SetTypeAheadClock(GridClock clock)
{
    m_Keyboard->Clock = std::move(clock);
}

void RowGrid::ReadProperties(const QVariantMap& bag)
{
    m_Settings.Read(bag);
    m_Settings.ApplyThemeColors();
    setEnabled(ReadProperty(bag, "Enabled", true));
    SetFont(ReadProperty(bag, "Font", QFont()));
    SetBorderStyle(m_Settings.BorderStyle);
    SetFormatString(m_Settings.FormatString);
}

QVariantMap RowGrid::WriteProperties() const
{
    QVariantMap bag = m_Settings.Write();
    WriteProperty(bag, "Enabled", isEnabledTo(parentWidget()));
    WriteProperty(bag, "Font", font());
    return bag;
}

void RowGrid::ReportChange(const char* name)
{
    UpdateDefaultStyle();
    m_View->ScheduleLayout();
    emit PropertyChanged(name);
}

void RowGrid::UpdateDefaultStyle()
{
    m_Model.SetDefaultStyle({m_Settings.BackColor, m_Settings.ForeColor, 0, font().family()});
}

} // namespace mirabo
