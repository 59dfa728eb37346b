#include "controls/grid/GridEditor.h"

#include "controls/KeyCharacter.h"
#include "controls/grid/RowGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace mirabo {
namespace {

constexpr QChar Backspace(8);
constexpr QStringView LowerCaseFilter = u"<";
constexpr QStringView UpperCaseFilter = u">";

class CaseConverter : public QValidator
{
public:
    CaseConverter(bool upper, QObject* parent)
        : QValidator(parent)
        , m_Upper(upper)
    {}

    State validate(QString& text, int&) const override
    {
        text = m_Upper ? text.toUpper() : text.toLower();
        return Acceptable;
    }

private:
    bool m_Upper;
};

bool ConvertsCase(const QString& filter)
{
    return filter == LowerCaseFilter || filter == UpperCaseFilter;
}

bool PassesFilter(QChar character, const QString& filter)
{
    return filter.isEmpty() || ConvertsCase(filter) || character == Backspace || character == u'.' ||
           filter.contains(character);
}

bool EndsEdit(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Escape || event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

} // namespace

GridEditor::GridEditor(RowGrid& grid, GridModel& model, const GridSettings& settings, GridView& view)
    : m_Grid(grid)
    , m_Model(model)
    , m_Settings(settings)
    , m_View(view)
    , m_TextBox(new QLineEdit(grid.viewport()))
{
    m_TextBox->setObjectName("txtEdit");
    m_TextBox->setFrame(false);
    m_TextBox->hide();
}

bool GridEditor::CanEdit() const
{
    return !m_Settings.Locked && m_Settings.Editable && m_Model.ItemCount() > 0;
}

void GridEditor::EditCell(int row, int col)
{
    const quint64 revision = m_Model.Revision();
    if (!CommitEdit() || !CanEdit() || m_Model.Revision() != revision)
        return;
    m_Model.RequireRow(row);
    if (m_Model.ColumnAt(col).DataType == GridDataType::CheckBox)
        return;

    bool cancel = false;
    emit m_Grid.RequestEdit(row, col, cancel);
    if (cancel || m_Editing || m_Model.Revision() != revision)
        return;

    m_EditRow = row;
    m_EditCol = col;
    m_Editing = true;
    ++m_EditSerial;
    if (auto* control = qobject_cast<QWidget*>(m_Model.ColumnAt(col).BoundControl))
        OpenBoundControl(*control);
    else
        OpenTextBox();
}

bool GridEditor::CommitEdit()
{
    if (!m_Editing)
        return true;
    // The handler of RequestUpdate takes the focus when it shows a box, which asks for a commit again.
    if (m_Committing)
        return false;

    if (!m_Editor) {
        // The bound control has been destroyed, and its value with it.
        CancelEdit();
        return true;
    }

    const bool bound = m_Editor != m_TextBox;
    QString newValue = bound ? QString() : m_TextBox->text();
    if (bound || newValue != m_Model.CellAt(m_EditRow, m_EditCol).Text) {
        const quint64 serial = m_EditSerial;
        const QScopedValueRollback committing(m_Committing, true);
        bool cancel = false;
        emit m_Grid.RequestUpdate(m_EditRow, m_EditCol, newValue, cancel);
        if (cancel)
            return false;
        if (!m_Editing || m_EditSerial != serial)
            return !m_Editing;

        GridCell& cell = m_Model.CellAt(m_EditRow, m_EditCol);
        cell.Text = newValue;
        cell.Flags.SetFlag(FlagChanged, true);
        m_View.MeasureRowHeight(m_EditRow);
    }
    CancelEdit();
    m_View.ScheduleLayoutAndPaint();
    return true;
}

void GridEditor::CancelEdit()
{
    m_Editing = false;
    const QPointer<QWidget> editor = std::exchange(m_Editor, nullptr);
    const QPointer<QWidget> formerParent = std::exchange(m_EditorParentWindow, nullptr);
    if (!editor)
        return;
    editor->removeEventFilter(this);
    if (editor->window()->focusWidget() == editor)
        m_Grid.setFocus();
    if (auto* comboBox = qobject_cast<QComboBox*>(editor))
        comboBox->hidePopup();
    editor->hide();
    if (formerParent)
        editor->setParent(formerParent);
}

void GridEditor::Detach()
{
    if (m_Editor) {
        m_Editor->removeEventFilter(this);
        m_Editor->hide();
    }
}

bool GridEditor::TryEditTrigger()
{
    if (!CanEdit())
        return false;
    if (m_Editing)
        CommitEdit();
    else if (m_Model.IsValidCell(m_Model.Row, m_Model.Col))
        EditCell(m_Model.Row, m_Model.Col);
    return true;
}

void GridEditor::PositionEditor(GridMoves moveControl)
{
    if (!m_Editor)
        return;
    const GridGeometry geometry = m_View.Geometry();
    const QRect bounds = geometry.GetColumnBounds(m_EditCol);
    const int line = m_Settings.GridLineWidth;
    const QRect cell = QRect(bounds.left(), geometry.RowTop(m_EditRow), bounds.width(), m_Model.RowAt(m_EditRow).Height)
                           .adjusted(geometry.HasFirstColumnIndent(m_EditCol) ? 0 : line, line, 0, 0);
    if (m_Editor == m_TextBox)
        m_TextBox->setGeometry(cell);
    else
        PositionBoundControl(cell, moveControl);
}

bool GridEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        // Not at once: the editor also loses the focus while it, or its window, is being destroyed.
        if (!MouseInside)
            QMetaObject::invokeMethod(this, &GridEditor::CommitIfUnfocused, Qt::QueuedConnection);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;

    auto& key = static_cast<QKeyEvent&>(*event);
    if (watched != m_TextBox) {
        // A handler may destroy the bound control, which then must not be given the key.
        const QPointer control(watched);
        return EndsEdit(key) && (PreviewKey(key) || !control);
    }
    if (!PreviewKey(key) && m_Editing)
        TypeIntoTextBox(key);
    // What is typed into a cell is no command for the window.
    event->accept();
    return true;
}

void GridEditor::CommitIfUnfocused()
{
    // A combo box's list and the text box's menu are part of the edit.
    if (!QApplication::activePopupWidget() && !(m_Editor && m_Editor->hasFocus()))
        CommitEdit();
}

void GridEditor::OpenTextBox()
{
    const GridCell& cell = m_Model.CellAt(m_EditRow, m_EditCol);
    const QString& filter = m_Model.ColumnAt(m_EditCol).InputFilter;
    delete m_TextBox->validator();
    if (ConvertsCase(filter))
        m_TextBox->setValidator(new CaseConverter(filter == UpperCaseFilter, m_TextBox));

    QPalette colors = m_Grid.palette();
    colors.setColor(QPalette::Base, TranslateColor(m_Settings.BackColorEdit, m_Grid.palette()));
    colors.setColor(QPalette::Text, TranslateColor(m_Settings.ForeColorEdit, m_Grid.palette()));
    m_TextBox->setPalette(colors);

    QFont font;
    font.setBold(cell.Flags.HasFlag(FlagBold));
    font.setItalic(cell.Flags.HasFlag(FlagItalic));
    font.setUnderline(cell.Flags.HasFlag(FlagUnderline));
    m_TextBox->setFont(font);
    m_TextBox->setAlignment(HorizontalPart(cell.Alignment));
    m_TextBox->setAccessibleName(m_Model.ColumnAt(m_EditCol).Caption);
    m_TextBox->setText(cell.Text);
    m_TextBox->selectAll();

    m_Editor = m_TextBox;
    PositionEditor(GridMove::All);
    m_TextBox->installEventFilter(this);
    m_TextBox->show();
    m_TextBox->setFocus();
}

void GridEditor::OpenBoundControl(QWidget& control)
{
    if (control.parentWidget() != m_Grid.window()) {
        m_EditorParentWindow = control.parentWidget();
        control.setParent(m_Grid.window());
    }
    m_Editor = &control;
    PositionEditor(m_Model.ColumnAt(m_EditCol).MoveControl);
    control.installEventFilter(this);
    control.setEnabled(true);
    control.show();
    control.raise();
    control.setFocus();
    if (auto* comboBox = qobject_cast<QComboBox*>(&control))
        comboBox->showPopup();
}

void GridEditor::PositionBoundControl(QRect cell, GridMoves moveControl)
{
    cell.moveTopLeft(m_Grid.viewport()->mapTo(m_Grid.window(), cell.topLeft()));
    if (auto* comboBox = qobject_cast<QComboBox*>(m_Editor)) {
        cell.adjust(0, -m_Settings.GridLineWidth, 0, 0);
        const int itemHeight = m_Settings.GetRowHeightMinPixels() - m_Settings.GridLineWidth - 4;
        for (int item = 0; moveControl.testFlag(GridMove::Height) && item < comboBox->count(); ++item)
            comboBox->setItemData(item, QSize(0, itemHeight), Qt::SizeHintRole);
    }
    const auto from = [&](GridMove dimension) { return moveControl.testFlag(dimension) ? cell : m_Editor->geometry(); };
    m_Editor->setGeometry(from(GridMove::Left).left(), from(GridMove::Top).top(), from(GridMove::Width).width(),
                          from(GridMove::Height).height());
}

void GridEditor::TypeIntoTextBox(QKeyEvent& event)
{
    const QChar typed = event.key() == Qt::Key_Tab ? QChar() : KeyCharacter(event);
    QChar character = typed;
    if (!typed.isNull()) {
        if (!PassesFilter(typed, m_Model.ColumnAt(m_EditCol).InputFilter))
            character = QChar();
        emit m_Grid.EditKeyPress(m_EditCol, character);
    }
    if (character == typed)
        m_TextBox->event(&event);
    else if (character == Backspace)
        m_TextBox->backspace();
    else if (character.isPrint())
        m_TextBox->insert(character);
}

} // namespace mirabo
