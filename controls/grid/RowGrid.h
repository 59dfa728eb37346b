#pragma once

#include "controls/PropertySetters.h"
#include "controls/grid/GridModel.h"
#include "controls/grid/GridSettings.h"

#include <QAbstractScrollArea>

#include <memory>

namespace mirabo {

class GridEditor;
class GridKeyboard;
class GridMouse;
class GridView;

/// The console's list: rows of text cells under column headers, with images, check boxes, sorting and editing.
///
/// "row" and "col" are display positions; "column" is a column's number, which stays when columns are reordered.
/// One that is out of range throws NumberedError 9 and changes nothing. Widths and heights are in ScaleUnits, twips
/// by default; points are pixels of viewport(), which also is the widget that receives the mouse.
/// Signals with reference parameters need direct connections. Any handler may clear or refill the grid.
class RowGrid : public QAbstractScrollArea, private PropertySetters
{
    Q_OBJECT

public:
    explicit RowGrid(QWidget* parent = nullptr);
    ~RowGrid() override;

    // Columns

    /// Appends the column unless col is from 1 to the last position, and returns its position.
    /// A column 0 whose alignment is LeftTop counts as unused, and is replaced.
    int AddColumn(const QString& caption = {}, double width = 0, GridAlignment alignment = GridAlignment::LeftCenter,
                  GridDataType dataType = GridDataType::Text, const QString& format = {},
                  const QString& inputFilter = {}, GridAlignment imageAlignment = GridAlignment::LeftCenter,
                  bool wordWrap = false, int col = 0);
    /// The highest column number: one less than the number of columns. Setting it blanks every column.
    int Cols() const { return m_Model.LastCol(); }
    void SetCols(int highestColumn);
    /// Captions separated by "|", each aligned by a leading "<", "^" or ">". Empty removes columns and rows.
    QString FormatString() const { return m_Settings.FormatString; }
    void SetFormatString(const QString& layout);
    /// The number of the column shown at col.
    int ColPosition(int col) const { return m_Model.ColumnNumber(col); }
    void SetColPosition(int col, int column);
    /// In pixels; -1 when the column is scrolled out at the left.
    int ColLeft(int col) const;
    double ColWidth(int column) const { return m_Model.Column(column).Width; }
    void SetColWidth(int column, double width);
    GridAlignment ColAlignment(int column) const { return m_Model.Column(column).Alignment; }
    void SetColAlignment(int column, GridAlignment alignment) { EditColumn(column).Alignment = alignment; }
    GridAlignment ColImageAlignment(int column) const { return m_Model.Column(column).ImageAlignment; }
    void SetColImageAlignment(int column, GridAlignment alignment) { EditColumn(column).ImageAlignment = alignment; }
    QString ColFormat(int column) const { return m_Model.Column(column).Format; }
    void SetColFormat(int column, const QString& format) { EditColumn(column).Format = format; }
    QString ColHeading(int column) const { return m_Model.Column(column).Caption; }
    void SetColHeading(int column, const QString& caption) { EditColumn(column).Caption = caption; }
    QString ColInputFilter(int column) const { return m_Model.Column(column).InputFilter; }
    void SetColInputFilter(int column, const QString& filter) { EditColumn(column).InputFilter = filter; }
    QString ColTag(int column) const { return m_Model.Column(column).Tag; }
    void SetColTag(int column, const QString& tag) { EditColumn(column).Tag = tag; }
    GridDataType ColType(int column) const { return m_Model.Column(column).DataType; }
    void SetColType(int column, GridDataType type) { EditColumn(column).DataType = type; }
    bool ColVisible(int column) const { return m_Model.Column(column).Visible; }
    void SetColVisible(int column, bool on) { EditColumn(column).Visible = on; }
    bool ColWordWrap(int column) const { return m_Model.Column(column).WordWrap; }
    void SetColWordWrap(int column, bool on) { EditColumn(column).WordWrap = on; }

    // Rows

    /// Tabs separate the cells. Appends the row unless "row" is from 1 to the last position; returns its position.
    int AddItem(const QString& item = {}, int row = 0, bool checked = false);
    void RemoveItem(int row);
    /// Removes the rows and keeps the columns. Raises no event.
    void Clear();
    int ItemCount() const { return m_Model.ItemCount(); }
    /// The first row that matches, or NoIndex. Without a column it searches SearchColumn.
    int FindItem(const QString& text, int column = NoIndex, GridSearchMode mode = GridSearchMode::Equal,
                 bool matchCase = false) const;
    /// NoIndex keeps the column of the previous sort. A column's first Toggle sorts ascending.
    void Sort(int column = NoIndex, GridSortOrder order = GridSortOrder::Toggle, int subColumn = NoIndex,
              GridSortOrder subOrder = GridSortOrder::Toggle);

    int ItemData(int row) const { return m_Model.RowAt(row).ItemData; }
    void SetItemData(int row, int value) { m_Model.RowAt(row).ItemData = value; }
    QString ItemTag(int row) const { return m_Model.RowAt(row).Tag; }
    void SetItemTag(int row, const QString& tag) { m_Model.RowAt(row).Tag = tag; }
    GridImage ItemImage(int row) const { return m_Settings.ImageList.Decode(m_Model.RowAt(row).Image); }
    void SetItemImage(int row, const GridImage& image);
    void SetItemBackColor(int row, ColorValue color) { FormatRow(row, GridCellFormat::BackColor, color); }
    void SetItemForeColor(int row, ColorValue color) { FormatRow(row, GridCellFormat::ForeColor, color); }
    void SetItemFontBold(int row, bool on) { FormatRow(row, GridCellFormat::FontBold, on); }
    double RowHeight(int row) const;
    /// -1 measures the row's texts, if AutoSizeRow is on.
    void SetRowHeight(int row, double height);

    // Selection and check marks. The setters raise no event.

    bool ItemSelected(int row) const { return m_Model.RowAt(row).Flags.HasFlag(FlagSelected); }
    void SetItemSelected(int row, bool on) { SetRowFlag(row, FlagSelected, on); }
    int SelectedCount() const { return static_cast<int>(SelectedRows().size()); }
    /// The selected rows, from the top. Use this one for loops.
    QList<int> SelectedRows() const { return m_Model.RowsWith(FlagSelected); }
    /// SelectedRows followed by a closing 0, which is NOT a selected row.
    QList<int> SelectedItems() const { return SelectedRows() << 0; }
    bool IsItemChecked(int row) const { return m_Model.RowAt(row).Flags.HasFlag(FlagChecked); }
    void SetItemChecked(int row, bool on) { SetRowFlag(row, FlagChecked, on); }
    int CheckedCount() const { return static_cast<int>(m_Model.RowsWith(FlagChecked).size()); }

    // Cells

    QString CellText(int row, int col) const { return m_Model.CellAt(row, col).Text; }
    void SetCellText(int row, int col, const QString& text);
    GridAlignment CellAlignment(int row, int col) const { return m_Model.CellAt(row, col).Alignment; }
    void SetCellAlignment(int row, int col, GridAlignment alignment);
    ColorValue CellBackColor(int row, int col) const { return m_Model.StyleAt(row, col).BackColor; }
    void SetCellBackColor(int row, int col, ColorValue color);
    ColorValue CellForeColor(int row, int col) const { return m_Model.StyleAt(row, col).ForeColor; }
    void SetCellForeColor(int row, int col, ColorValue color);
    QString CellFontName(int row, int col) const { return m_Model.StyleAt(row, col).FontName; }
    void SetCellFontName(int row, int col, const QString& name);
    GridImage CellImage(int row, int col) const { return m_Settings.ImageList.Decode(m_Model.StyleAt(row, col).Image); }
    void SetCellImage(int row, int col, const GridImage& image);
    /// 0 to 100, in a column of type ProgressBar only.
    int CellProgressValue(int row, int col) const;
    void SetCellProgressValue(int row, int col, int percent);
    bool CellChecked(int row, int col) const { return HasCellFlag(row, col, FlagChecked); }
    void SetCellChecked(int row, int col, bool on) { SetCellFlag(row, col, FlagChecked, on); }
    bool CellChanged(int row, int col) const { return HasCellFlag(row, col, FlagChanged); }
    void SetCellChanged(int row, int col, bool on) { SetCellFlag(row, col, FlagChanged, on); }
    bool CellFontBold(int row, int col) const { return HasCellFlag(row, col, FlagBold); }
    void SetCellFontBold(int row, int col, bool on) { SetCellFlag(row, col, FlagBold, on); }
    bool CellFontItalic(int row, int col) const { return HasCellFlag(row, col, FlagItalic); }
    void SetCellFontItalic(int row, int col, bool on) { SetCellFlag(row, col, FlagItalic, on); }
    bool CellFontUnderline(int row, int col) const { return HasCellFlag(row, col, FlagUnderline); }
    void SetCellFontUnderline(int row, int col, bool on) { SetCellFlag(row, col, FlagUnderline, on); }
    bool CellWordWrap(int row, int col) const { return HasCellFlag(row, col, FlagWordWrap); }
    void SetCellWordWrap(int row, int col, bool on) { SetCellFlag(row, col, FlagWordWrap, on); }
    /// Both ranges are inclusive. A value that does not suit the mode is error 13.
    void FormatCells(int rowFrom, int rowTo, int colFrom, int colTo, GridCellFormat mode, const QVariant& value);

    // The current cell and the view

    /// NoIndex when there is none. The setters neither select nor scroll.
    int Row() const { return m_Model.Row; }
    void SetRow(int row);
    int Col() const { return m_Model.Col; }
    void SetCol(int col);
    int TopRow() const;
    /// Scrolls the row to the top, as far as that is possible, and makes it current. Limited to the last row.
    void SetTopRow(int row);
    /// In pixels; -1 when the row is scrolled out at the top.
    int RowTop(int row) const;
    int ItemsVisible() const;
    /// Where the pointer was last seen. The rows may have changed since.
    int MouseRow() const;
    int MouseCol() const;
    /// Has the grid laid out and painted again, even while Redraw is off. Like every change, it only schedules the
    /// work.
    void Refresh();

    // Editing

    void EditCell(int row, int col);
    bool Editing() const;
    /// Makes the control the column's editor. The handler of RequestUpdate then supplies the new text.
    void BindControl(int column, QWidget* control, GridMoves moveControl = GridMove::All);

    // Colours. BackColor and ForeColor are also what new cells start with.

    ColorValue BackColor() const { return m_Settings.BackColor; }
    void SetBackColor(ColorValue color) { Store(m_Settings.BackColor, color, "BackColor"); }
    /// Of the area that no row or header covers.
    ColorValue BackColorBkg() const { return m_Settings.BackColorBkg; }
    void SetBackColorBkg(ColorValue color) { Store(m_Settings.BackColorBkg, color, "BackColorBkg"); }
    ColorValue BackColorEdit() const { return m_Settings.BackColorEdit; }
    void SetBackColorEdit(ColorValue color) { Store(m_Settings.BackColorEdit, color, "BackColorEdit"); }
    /// Of the headers.
    ColorValue BackColorFixed() const { return m_Settings.BackColorFixed; }
    void SetBackColorFixed(ColorValue color) { Store(m_Settings.BackColorFixed, color, "BackColorFixed"); }
    ColorValue BackColorSel() const { return m_Settings.BackColorSel; }
    void SetBackColorSel(ColorValue color) { Store(m_Settings.BackColorSel, color, "BackColorSel"); }
    ColorValue ForeColor() const { return m_Settings.ForeColor; }
    void SetForeColor(ColorValue color) { Store(m_Settings.ForeColor, color, "ForeColor"); }
    ColorValue ForeColorEdit() const { return m_Settings.ForeColorEdit; }
    void SetForeColorEdit(ColorValue color) { Store(m_Settings.ForeColorEdit, color, "ForeColorEdit"); }
    ColorValue ForeColorFixed() const { return m_Settings.ForeColorFixed; }
    void SetForeColorFixed(ColorValue color) { Store(m_Settings.ForeColorFixed, color, "ForeColorFixed"); }
    ColorValue ForeColorHdr() const { return m_Settings.ForeColorHdr; }
    void SetForeColorHdr(ColorValue color) { Store(m_Settings.ForeColorHdr, color, "ForeColorHdr"); }
    ColorValue ForeColorSel() const { return m_Settings.ForeColorSel; }
    void SetForeColorSel(ColorValue color) { Store(m_Settings.ForeColorSel, color, "ForeColorSel"); }
    ColorValue ForeColorTotals() const { return m_Settings.ForeColorTotals; }
    void SetForeColorTotals(ColorValue color) { Store(m_Settings.ForeColorTotals, color, "ForeColorTotals"); }
    ColorValue FocusRectColor() const { return m_Settings.FocusRectColor; }
    void SetFocusRectColor(ColorValue color) { Store(m_Settings.FocusRectColor, color, "FocusRectColor"); }
    ColorValue GridColor() const { return m_Settings.GridColor; }
    void SetGridColor(ColorValue color) { Store(m_Settings.GridColor, color, "GridColor"); }
    ColorValue ProgressBarColor() const { return m_Settings.ProgressBarColor; }
    void SetProgressBarColor(ColorValue color) { Store(m_Settings.ProgressBarColor, color, "ProgressBarColor"); }
    /// Any scheme but Custom overwrites the colours of cells, selection, focus rectangle and lines.
    GridThemeColor ThemeColor() const { return m_Settings.ThemeColor; }
    void SetThemeColor(GridThemeColor value);

    // Look

    QFont Font() const { return font(); }
    void SetFont(const QFont& font);
    const GridImageList& ImageList() const { return m_Settings.ImageList; }
    void SetImageList(const GridImageList& images);
    /// Shown in a wrapping cell that has more lines; a click on it expands and collapses the row.
    GridImage ExpandRowImage() const { return m_Settings.ImageList.Decode(m_Settings.ExpandRowImage); }
    void SetExpandRowImage(const GridImage& image);
    GridThemeStyle ThemeStyle() const { return m_Settings.ThemeStyle; }
    void SetThemeStyle(GridThemeStyle value);
    GridBorderStyle BorderStyle() const { return m_Settings.BorderStyle; }
    void SetBorderStyle(GridBorderStyle value);
    GridFocusRectMode FocusRectMode() const { return m_Settings.FocusRectMode; }
    void SetFocusRectMode(GridFocusRectMode value) { Store(m_Settings.FocusRectMode, value, "FocusRectMode"); }
    GridFocusRectStyle FocusRectStyle() const { return m_Settings.FocusRectStyle; }
    void SetFocusRectStyle(GridFocusRectStyle value) { Store(m_Settings.FocusRectStyle, value, "FocusRectStyle"); }
    bool AlphaBlendSelection() const { return m_Settings.AlphaBlendSelection; }
    void SetAlphaBlendSelection(bool on) { Store(m_Settings.AlphaBlendSelection, on, "AlphaBlendSelection"); }
    bool ApplySelectionToImages() const { return m_Settings.ApplySelectionToImages; }
    void SetApplySelectionToImages(bool on) { Store(m_Settings.ApplySelectionToImages, on, "ApplySelectionToImages"); }
    bool AutoSizeRow() const { return m_Settings.AutoSizeRow; }
    void SetAutoSizeRow(bool on) { Store(m_Settings.AutoSizeRow, on, "AutoSizeRow"); }
    bool CheckBoxes() const { return m_Settings.CheckBoxes; }
    void SetCheckBoxes(bool on) { Store(m_Settings.CheckBoxes, on, "CheckBoxes"); }
    bool DisplayEllipsis() const { return m_Settings.DisplayEllipsis; }
    void SetDisplayEllipsis(bool on) { Store(m_Settings.DisplayEllipsis, on, "DisplayEllipsis"); }
    bool FullRowSelect() const { return m_Settings.FullRowSelect; }
    void SetFullRowSelect(bool on) { Store(m_Settings.FullRowSelect, on, "FullRowSelect"); }
    bool GridLines() const { return m_Settings.GridLines; }
    void SetGridLines(bool on) { Store(m_Settings.GridLines, on, "GridLines"); }
    int GridLineWidth() const { return m_Settings.GridLineWidth; }
    void SetGridLineWidth(int value) { Store(m_Settings.GridLineWidth, value, "GridLineWidth"); }
    /// Hides the focus rectangle, not the selection, while the grid lacks the focus.
    bool HideSelection() const { return m_Settings.HideSelection; }
    void SetHideSelection(bool on) { Store(m_Settings.HideSelection, on, "HideSelection"); }
    bool HotHeaderTracking() const { return m_Settings.HotHeaderTracking; }
    void SetHotHeaderTracking(bool on);
    /// Also the height of the rows that are added afterwards.
    int RowHeightMin() const { return m_Settings.RowHeightMin; }
    void SetRowHeightMin(int value) { Store(m_Settings.RowHeightMin, value, "RowHeightMin"); }
    int RowHeightMax() const { return m_Settings.RowHeightMax; }
    void SetRowHeightMax(int value) { Store(m_Settings.RowHeightMax, value, "RowHeightMax"); }
    GridScaleUnits ScaleUnits() const { return m_Settings.ScaleUnits; }
    void SetScaleUnits(GridScaleUnits value) { Store(m_Settings.ScaleUnits, value, "ScaleUnits"); }
    /// While it is off, the grid keeps showing its last picture.
    bool Redraw() const { return m_Settings.Redraw; }
    void SetRedraw(bool on) { Store(m_Settings.Redraw, on, "Redraw"); }

    // Behaviour

    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool enabled);
    void EnableDragDrop() { setAcceptDrops(true); }
    void DisableDragDrop() { setAcceptDrops(false); }
    GridResizing AllowUserResizing() const { return m_Settings.AllowUserResizing; }
    void SetAllowUserResizing(GridResizing value) { Store(m_Settings.AllowUserResizing, value, "AllowUserResizing"); }
    bool ColumnDrag() const { return m_Settings.ColumnDrag; }
    void SetColumnDrag(bool on) { Store(m_Settings.ColumnDrag, on, "ColumnDrag"); }
    bool ColumnSort() const { return m_Settings.ColumnSort; }
    void SetColumnSort(bool on) { Store(m_Settings.ColumnSort, on, "ColumnSort"); }
    bool MultiSelect() const { return m_Settings.MultiSelect; }
    void SetMultiSelect(bool on);
    /// A locked grid opens no edit and only reports the mouse. Locking ends a drag selection, so lock before a QDrag.
    bool Locked() const { return m_Settings.Locked; }
    void SetLocked(bool on);
    bool ScrollTrack() const { return m_Settings.ScrollTrack; }
    void SetScrollTrack(bool on) { Store(m_Settings.ScrollTrack, on, "ScrollTrack"); }
    /// The column number for type-ahead and FindItem; NoIndex turns type-ahead off.
    int SearchColumn() const { return m_Settings.SearchColumn; }
    void SetSearchColumn(int value) { Store(m_Settings.SearchColumn, value, "SearchColumn"); }
    /// The clock by which a pause in typing starts a new type-ahead search. The steady clock by default.
    void SetTypeAheadClock(GridClock clock);
    /// Only kept: the rows grow geometrically.
    int CacheIncrement() const { return m_Settings.CacheIncrement; }
    void SetCacheIncrement(int value) { Store(m_Settings.CacheIncrement, value, "CacheIncrement"); }
    bool Editable() const { return m_Settings.Editable; }
    void SetEditable(bool on) { Store(m_Settings.Editable, on, "Editable"); }
    GridEditTriggers EditTrigger() const { return m_Settings.EditTrigger; }
    void SetEditTrigger(GridEditTriggers value) { Store(m_Settings.EditTrigger, value, "EditTrigger"); }
    /// Whether SetCellText marks the cell as changed.
    bool TrackEdits() const { return m_Settings.TrackEdits; }
    void SetTrackEdits(bool on) { Store(m_Settings.TrackEdits, on, "TrackEdits"); }

    /// Replaces every saved property; those that the bag lacks return to their defaults.
    void ReadProperties(const QVariantMap& bag);
    QVariantMap WriteProperties() const;

    QSize sizeHint() const override;

signals:
    // Of the left button. Click follows MouseUp.
    void Click();
    void DblClick();

    // Keys that the grid does not use go on to the window, unless a handler zeroes the key or the character.
    void KeyDown(int& key, Qt::KeyboardModifiers modifiers);
    void KeyPress(QChar& character);
    void KeyUp(int& key, Qt::KeyboardModifiers modifiers);

    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint position);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);

    void CellImageClick(int row, int col);
    /// Only while ColumnSort is off.
    void ColumnClick(int col);
    void ColumnSizeChanged(int col, mirabo::GridMoves& moveControl);
    /// Set swap when value1 goes before value2. Mind that "ascending" is true for GridSortOrder::Descending.
    void CustomSort(bool ascending, int& column, const QString& value1, const QString& value2, bool& swap);
    void ItemChecked(int row);
    void ItemCountChanged();
    void MouseEnter();
    void MouseLeave();
    void RowColChanged();
    void Scroll();
    void SelectionChanged();
    void SortComplete();
    void ThemeChanged();
    /// The character is null when the input filter has dropped it.
    void EditKeyPress(int col, QChar& character);
    /// Reserved; never raised.
    void EnterCell();
    void RequestEdit(int row, int col, bool& cancel);
    void RequestUpdate(int row, int col, QString& newValue, bool& cancel);
    /// Raised from the event loop once the drop is over, so that a slow handler does not hold up the file manager.
    void FilesDropped(const QStringList& filenames);

    void PropertyChanged(const QString& name);

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void ReportChange(const char* name) override;
    void UpdateDefaultStyle();
    /// Ends the edit and the mouse gesture, whose rows and columns are about to mean something else.
    void ForgetPositions();
    void SetMouseInside(bool inside);
    /// The local files on offer. Accepts the event, as a copy, when there are any.
    QStringList AcceptFiles(QDropEvent& event) const;

    /// The column, for a change that the next paint is to show.
    GridColumn& EditColumn(int column);
    template <typename T>
    void SetCellStyle(int row, int col, T CellStyle::*attribute, const T& value);
    bool HasCellFlag(int row, int col, GridFlag flag) const { return m_Model.CellAt(row, col).Flags.HasFlag(flag); }
    void SetCellFlag(int row, int col, GridFlag flag, bool on);
    void SetRowFlag(int row, GridFlag flag, bool on);
    void FormatRow(int row, GridCellFormat mode, const QVariant& value)
    {
        FormatCells(row, row, 0, Cols(), mode, value);
    }

    GridSettings m_Settings;
    GridModel m_Model;
    std::unique_ptr<GridView> m_View;
    std::unique_ptr<GridEditor> m_Editor;
    std::unique_ptr<GridKeyboard> m_Keyboard;
    std::unique_ptr<GridMouse> m_Mouse;
};

} // namespace mirabo
