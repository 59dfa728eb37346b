#include "controls/grid/GridSettings.h"

#include "controls/Drawing.h"
#include "controls/PropertyBag.h"

#include <algorithm>

namespace mirabo {
namespace {

constexpr int LargestPixelSize = 32767;
constexpr int RowHeightWithoutMinimum = 16;

template <typename Visitor>
void ForEachSavedProperty(Visitor visit)
{
    visit("BackColor", &GridSettings::BackColor);
    visit("BackColorBkg", &GridSettings::BackColorBkg);
    visit("BackColorEdit", &GridSettings::BackColorEdit);
    visit("BackColorFixed", &GridSettings::BackColorFixed);
    visit("BackColorSel", &GridSettings::BackColorSel);
    visit("ForeColor", &GridSettings::ForeColor);
    visit("ForeColorEdit", &GridSettings::ForeColorEdit);
    visit("ForeColorFixed", &GridSettings::ForeColorFixed);
    visit("ForeColorHdr", &GridSettings::ForeColorHdr);
    visit("ForeColorSel", &GridSettings::ForeColorSel);
    visit("ForeColorTotals", &GridSettings::ForeColorTotals);
    visit("FocusRectColor", &GridSettings::FocusRectColor);
    visit("GridColor", &GridSettings::GridColor);
    visit("ProgressBarColor", &GridSettings::ProgressBarColor);
    visit("AllowUserResizing", &GridSettings::AllowUserResizing);
    visit("BorderStyle", &GridSettings::BorderStyle);
    visit("FocusRectMode", &GridSettings::FocusRectMode);
    visit("FocusRectStyle", &GridSettings::FocusRectStyle);
    visit("ScaleUnits", &GridSettings::ScaleUnits);
    visit("ThemeColor", &GridSettings::ThemeColor);
    visit("ThemeStyle", &GridSettings::ThemeStyle);
    visit("AlphaBlendSelection", &GridSettings::AlphaBlendSelection);
    visit("ApplySelectionToImages", &GridSettings::ApplySelectionToImages);
    visit("AutoSizeRow", &GridSettings::AutoSizeRow);
    visit("Checkboxes", &GridSettings::CheckBoxes);
    visit("ColumnDrag", &GridSettings::ColumnDrag);
    visit("ColumnHeaders", &GridSettings::ColumnHeaders);
    visit("ColumnSort", &GridSettings::ColumnSort);
    visit("DisplayEllipsis", &GridSettings::DisplayEllipsis);
    visit("Editable", &GridSettings::Editable);
    visit("FullRowSelect", &GridSettings::FullRowSelect);
    visit("GridLines", &GridSettings::GridLines);
    visit("HideSelection", &GridSettings::HideSelection);
    visit("HotHeaderTracking", &GridSettings::HotHeaderTracking);
    visit("Locked", &GridSettings::Locked);
    visit("MultiSelect", &GridSettings::MultiSelect);
    visit("Redraw", &GridSettings::Redraw);
    visit("ScrollTrack", &GridSettings::ScrollTrack);
    visit("TrackEdits", &GridSettings::TrackEdits);
    visit("CacheIncrement", &GridSettings::CacheIncrement);
    visit("GridLineWidth", &GridSettings::GridLineWidth);
    visit("RowHeightMax", &GridSettings::RowHeightMax);
    visit("RowHeightMin", &GridSettings::RowHeightMin);
    visit("SearchColumn", &GridSettings::SearchColumn);
    visit("FormatString", &GridSettings::FormatString);
}

double PixelsPerUnit(GridScaleUnits units, Qt::Orientation direction)
{
    constexpr double PixelsPerInch = 96;
    switch (units) {
    case GridScaleUnits::Points:
        return PixelsPerInch / 72;
    case GridScaleUnits::Pixels:
        return 1;
    case GridScaleUnits::Characters:
        return PixelsPerInch / (direction == Qt::Horizontal ? 12 : 6);
    case GridScaleUnits::Inches:
        return PixelsPerInch;
    case GridScaleUnits::Millimeters:
        return PixelsPerInch / 25.4;
    case GridScaleUnits::Centimeters:
        return PixelsPerInch / 2.54;
    default:
        return PixelsPerInch / 1440;
    }
}

} // namespace

void GridSettings::Read(const QVariantMap& bag)
{
    const GridSettings defaults;
    ForEachSavedProperty([&](const char* key, auto field) { this->*field = ReadProperty(bag, key, defaults.*field); });
    EditTrigger = GridEditTriggers::fromInt(ReadProperty(bag, "EditTrigger", defaults.EditTrigger.toInt()));
}

QVariantMap GridSettings::Write() const
{
    QVariantMap bag;
    ForEachSavedProperty([&](const char* key, auto field) { WriteProperty(bag, key, this->*field); });
    WriteProperty(bag, "EditTrigger", EditTrigger.toInt());
    return bag;
}

void GridSettings::ApplyThemeColors()
{
    const auto apply = [this](ColorValue selection, ColorValue selectedText, ColorValue focus, ColorValue lines) {
        BackColor = SystemColor::Window;
        ForeColor = SystemColor::WindowText;
        BackColorSel = selection;
        ForeColorSel = selectedText;
        FocusRectColor = focus;
        GridColor = lines;
    };
    if (ThemeColor == GridThemeColor::Default)
        apply(SystemColor::Highlight, SystemColor::HighlightText, Rgb(255, 255, 0), Rgb(192, 192, 192));
    else if (ThemeColor == GridThemeColor::Blue)
        apply(Rgb(201, 216, 241), Rgb(59, 97, 156), Rgb(59, 97, 156), Rgb(235, 235, 235));
    else if (ThemeColor == GridThemeColor::Green)
        apply(Rgb(181, 197, 143), Rgb(247, 249, 225), Rgb(63, 93, 56), Rgb(192, 255, 192));
}

int GridSettings::ToPixels(double size, Qt::Orientation direction) const
{
    return std::clamp(RoundToEven(size * PixelsPerUnit(ScaleUnits, direction)), 0, LargestPixelSize);
}

double GridSettings::FromPixels(int pixels, Qt::Orientation direction) const
{
    return pixels / PixelsPerUnit(ScaleUnits, direction);
}

int GridSettings::GetRowHeightMinPixels() const
{
    return RowHeightMin >= 1 ? std::max(ToPixels(RowHeightMin, Qt::Vertical), 1) : RowHeightWithoutMinimum;
}

} // namespace mirabo
