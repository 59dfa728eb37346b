#include "console/windows/DragOut.h"

#include "console/foundation/windows/Pictures.h"
#include "controls/grid/RowGrid.h"
#include "platform/FolderDrag.h"

#include <QApplication>
#include <QMouseEvent>

namespace mirabo {

DragOut::DragOut(RowGrid& grid, platform::SaveIntoFolder save)
    : QObject(&grid)
    , m_Grid(grid)
    , m_Save(std::move(save))
{
    setObjectName("DragOut");
    grid.viewport()->installEventFilter(this);
    connect(&grid, &RowGrid::MouseDown, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint position) { NotePress(button, position); });
}

void DragOut::NotePress(Qt::MouseButton button, QPoint position)
{
    if (button == Qt::LeftButton && m_Grid.MouseRow() != NoIndex)
        m_PressPosition = position;
}

bool DragOut::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        m_RowsBeforePress = m_Grid.SelectedRows();
        m_PressPosition.reset();
    } else if (event->type() == QEvent::MouseButtonRelease) {
        m_PressPosition.reset();
    } else if (event->type() == QEvent::MouseMove && m_PressPosition) {
        const auto* move = static_cast<QMouseEvent*>(event);
        if (move->buttons().testFlag(Qt::LeftButton)) {
            if ((move->pos() - *m_PressPosition).manhattanLength() >= QApplication::startDragDistance())
                Drag();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void DragOut::Drag()
{
    constexpr int PictureSize = 32;

    m_PressPosition.reset();
    // The press has reduced the selection to one row. Whoever takes hold of a selection means all of it.
    if (m_RowsBeforePress.contains(m_Grid.MouseRow())) {
        for (const int row : std::as_const(m_RowsBeforePress)) {
            if (row < m_Grid.ItemCount())
                m_Grid.SetItemSelected(row, true);
        }
    }

    m_Grid.SetLocked(true);
    platform::DragToFolder(*this, LoadResourcePicture(Picture::File).pixmap(PictureSize),
                           [this](const QString& folder) { return SaveInto(folder); });
    m_Grid.SetLocked(false);
}

} // namespace mirabo
