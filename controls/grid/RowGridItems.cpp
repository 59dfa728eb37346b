// RowGrid's columns, rows and cells, and its current cell.

#include "controls/grid/RowGrid.h"

#include "controls/grid/GridMouse.h"
#include "controls/grid/GridSearch.h"
#include "controls/grid/GridSorter.h"
#include "platform/NumberedError.h"

#include <QMetaMethod>

#include <algorithm>

namespace mirabo {
namespace {

constexpr std::uint32_t TypeMismatch = 13;
constexpr double FormatStringWidth = 1000;

QVariant Converted(QVariant value, GridCellFormat mode)
{
    QMetaType type = QMetaType::fromType<bool>();
    if (mode == GridCellFormat::BackColor || mode == GridCellFormat::ForeColor)
        type = QMetaType::fromType<ColorValue>();
    else if (mode == GridCellFormat::FontName)
        type = QMetaType::fromType<QString>();
    if (!value.convert(type))
        throw NumberedError(TypeMismatch, "RowGrid", "Type mismatch");
    return value;
}

void ApplyLayoutPart(const QString& part, GridColumn& column)
{
    constexpr GridAlignment Marked[] = {GridAlignment::LeftCenter, GridAlignment::CenterCenter,
                                        GridAlignment::RightCenter};
    const qsizetype mark = part.isEmpty() ? -1 : QStringView(u"<^>").indexOf(part.front());
    column.Caption = mark < 0 ? part : part.mid(1);
    if (mark >= 0)
        column.Alignment = Marked[mark];
    column.Visible = true;
}

} // namespace

int RowGrid::AddColumn(const QString& caption, double width, GridAlignment alignment, GridDataType dataType,
                       const QString& format, const QString& inputFilter, GridAlignment imageAlignment, bool wordWrap,
                       int col)
{
    ForgetPositions();
    const int position = m_Model.AddColumn({.Width = width,
                                            .PixelWidth = m_Settings.ToPixels(width, Qt::Horizontal),
                                            .Alignment = alignment,
                                            .ImageAlignment = imageAlignment,
                                            .DataType = dataType,
                                            .WordWrap = wordWrap,
                                            .Caption = caption,
                                            .Format = format,
                                            .InputFilter = inputFilter},
                                           col);
    m_View->ScheduleLayout();
    updateGeometry();
    return position;
}

void RowGrid::SetCols(int highestColumn)
{
    m_Model.ResetColumns(highestColumn + 1);
    m_View->ScheduleLayout();
    ForgetPositions();
}

void RowGrid::SetFormatString(const QString& layout)
{
    if (layout.isEmpty()) {
        Clear();
        SetCols(0);
    } else {
        const QStringList parts = layout.split(u'|');
        if (parts.size() > m_Model.ColumnCount())
            SetCols(static_cast<int>(parts.size()) - 1);
        for (int col = 0; col < parts.size(); ++col) {
            ApplyLayoutPart(parts[col], m_Model.ColumnAt(col));
            SetColWidth(m_Model.ColumnNumber(col), FormatStringWidth);
        }
    }
    Store(m_Settings.FormatString, layout, "FormatString");
}

void RowGrid::SetColPosition(int col, int column)
{
    m_Model.SetColumnAt(col, column);
    m_View->ScheduleLayout();
    ForgetPositions();
}

int RowGrid::ColLeft(int col) const
{
    return m_View->Geometry().GetColumnBounds(col).left();
}

void RowGrid::SetColWidth(int column, double width)
{
    GridColumn& record = EditColumn(column);
    record.Width = width;
    record.PixelWidth = m_Settings.ToPixels(width, Qt::Horizontal);
}

int RowGrid::AddItem(const QString& item, int row, bool checked)
{
    const int position = m_Model.AddItem(item, m_Settings.GetRowHeightMinPixels(), row);
    m_Model.RowAt(position).Flags.SetFlag(FlagChecked, checked);
    m_View->ScheduleLayout();
    if (position != m_Model.LastRow())
        ForgetPositions();
    emit ItemCountChanged();
    return position;
}

void RowGrid::RemoveItem(int row)
{
    const bool wasSelected = ItemSelected(row);
    ForgetPositions();
    m_Model.RemoveItem(row);
    m_View->ScheduleLayout();

    if (ItemCount() == 0) {
        Clear();
    } else {
        if (wasSelected && !m_Settings.MultiSelect)
            SetItemSelected(std::min(row, m_Model.LastRow()), true);
        m_View->SetRowCol(std::min(Row(), m_Model.LastRow()), Col());
        if (wasSelected && m_Settings.MultiSelect)
            emit SelectionChanged();
    }
    emit ItemCountChanged();
}

void RowGrid::Clear()
{
    ForgetPositions();
    m_Model.Clear();
    m_View->ScheduleLayout();
    m_View->SetScrollValue(Qt::Vertical, 0);
}

int RowGrid::FindItem(const QString& text, int column, GridSearchMode mode, bool matchCase) const
{
    return FindRow(m_Model, text, column == NoIndex ? m_Settings.SearchColumn : column, mode, matchCase);
}

void RowGrid::Sort(int column, GridSortOrder order, int subColumn, GridSortOrder subOrder)
{
    if (!m_Editor->CommitEdit())
        return;
    const auto askOwner = [this](bool ascending, int& sortColumn, const QString& value1, const QString& value2) {
        bool swap = false;
        emit CustomSort(ascending, sortColumn, value1, value2, swap);
        return swap;
    };
    const bool hasComparer = isSignalConnected(QMetaMethod::fromSignal(&RowGrid::CustomSort));
    if (!GridSorter(m_Model, hasComparer ? askOwner : GridSorter::Comparer()).Sort(column, order, subColumn, subOrder))
        return;
    ForgetPositions();
    m_View->ScheduleLayoutAndPaint();
    emit SortComplete();
}

void RowGrid::SetItemImage(int row, const GridImage& image)
{
    m_Model.SetRowImage(row, m_Settings.ImageList.Encode(image));
    m_View->ScheduleLayout();
}

double RowGrid::RowHeight(int row) const
{
    return m_Settings.FromPixels(m_Model.RowAt(row).Height, Qt::Vertical);
}

void RowGrid::SetRowHeight(int row, double height)
{
    m_Model.RequireRow(row);
    if (height == -1)
        m_View->MeasureRowHeight(row);
    else
        m_Model.RowAt(row).Height = m_Settings.ToPixels(height, Qt::Vertical);
    m_View->ScheduleLayout();
}

void RowGrid::SetCellText(int row, int col, const QString& text)
{
    m_Model.CellAt(row, col).Text = text;
    if (m_Settings.TrackEdits)
        SetCellChanged(row, col, true);
    m_View->MeasureRowHeight(row);
    m_View->SchedulePaint();
}

void RowGrid::SetCellAlignment(int row, int col, GridAlignment alignment)
{
    m_Model.CellAt(row, col).Alignment = alignment;
    m_View->SchedulePaint();
}

template <typename T>
void RowGrid::SetCellStyle(int row, int col, T CellStyle::*attribute, const T& value)
{
    CellStyle style = m_Model.StyleAt(row, col);
    style.*attribute = value;
    m_Model.SetCellStyle(row, col, style);
    m_View->SchedulePaint();
}

void RowGrid::SetCellBackColor(int row, int col, ColorValue color)
{
    SetCellStyle(row, col, &CellStyle::BackColor, color);
}

void RowGrid::SetCellForeColor(int row, int col, ColorValue color)
{
    SetCellStyle(row, col, &CellStyle::ForeColor, color);
}

void RowGrid::SetCellFontName(int row, int col, const QString& name)
{
    SetCellStyle(row, col, &CellStyle::FontName, name);
}

void RowGrid::SetCellImage(int row, int col, const GridImage& image)
{
    SetCellStyle(row, col, &CellStyle::Image, m_Settings.ImageList.Encode(image));
}

int RowGrid::CellProgressValue(int row, int col) const
{
    const GridCell& cell = m_Model.CellAt(row, col);
    return m_Model.ColumnAt(col).DataType == GridDataType::ProgressBar ? cell.Progress : 0;
}

void RowGrid::SetCellProgressValue(int row, int col, int percent)
{
    GridCell& cell = m_Model.CellAt(row, col);
    if (m_Model.ColumnAt(col).DataType == GridDataType::ProgressBar) {
        cell.Progress = static_cast<quint8>(std::clamp(percent, 0, 100));
        m_View->SchedulePaint();
    }
}

void RowGrid::FormatCells(int rowFrom, int rowTo, int colFrom, int colTo, GridCellFormat mode, const QVariant& value)
{
    const QVariant converted = Converted(value, mode);
    if (rowFrom > rowTo || colFrom > colTo)
        return;
    m_Model.RequireRow(rowTo);
    m_Model.RequireCol(colTo);

    const auto format = [&](int row, int col) {
        switch (mode) {
        case GridCellFormat::BackColor:
            return SetCellBackColor(row, col, converted.toUInt());
        case GridCellFormat::ForeColor:
            return SetCellForeColor(row, col, converted.toUInt());
        case GridCellFormat::FontName:
            return SetCellFontName(row, col, converted.toString());
        case GridCellFormat::FontBold:
            return SetCellFontBold(row, col, converted.toBool());
        case GridCellFormat::FontItalic:
            return SetCellFontItalic(row, col, converted.toBool());
        case GridCellFormat::FontUnderline:
            return SetCellFontUnderline(row, col, converted.toBool());
        }
    };
    for (int row = rowFrom; row <= rowTo; ++row) {
        for (int col = colFrom; col <= colTo; ++col)
            format(row, col);
    }
}

void RowGrid::SetRow(int row)
{
    if (row != NoIndex)
        m_Model.RequireRow(row);
    m_View->SetRowCol(row, Col());
}

void RowGrid::SetCol(int col)
{
    if (col != NoIndex)
        m_Model.RequireCol(col);
    m_View->SetRowCol(Row(), col);
}

int RowGrid::TopRow() const
{
    return m_View->ScrollValue(Qt::Vertical);
}

void RowGrid::SetTopRow(int row)
{
    if (row < 0)
        m_Model.RequireRow(row);
    m_View->SetScrollValue(Qt::Vertical, row);
    m_View->SetRowCol(std::min(row, m_Model.LastRow()), Col(), true);
}

int RowGrid::RowTop(int row) const
{
    return m_View->Geometry().RowTop(row);
}

int RowGrid::ItemsVisible() const
{
    return m_View->Geometry().ItemsVisible();
}

int RowGrid::MouseRow() const
{
    return m_Mouse->MouseRow();
}

int RowGrid::MouseCol() const
{
    return m_Mouse->MouseCol();
}

void RowGrid::EditCell(int row, int col)
{
    m_Editor->EditCell(row, col);
}

bool RowGrid::Editing() const
{
    return m_Editor->Editing();
}

void RowGrid::BindControl(int column, QWidget* control, GridMoves moveControl)
{
    m_Model.Column(column).BoundControl = control;
    m_Model.Column(column).MoveControl = moveControl;
}

GridColumn& RowGrid::EditColumn(int column)
{
    m_View->ScheduleLayout();
    return m_Model.Column(column);
}

void RowGrid::SetCellFlag(int row, int col, GridFlag flag, bool on)
{
    m_Model.CellAt(row, col).Flags.SetFlag(flag, on);
    m_View->SchedulePaint();
}

void RowGrid::SetRowFlag(int row, GridFlag flag, bool on)
{
    m_Model.RowAt(row).Flags.SetFlag(flag, on);
    m_View->SchedulePaint();
}

} // namespace mirabo
