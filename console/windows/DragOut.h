#pragma once

#include "platform/FolderDrag.h"

#include <QList>
#include <QObject>
#include <QPoint>

#include <optional>

namespace mirabo {

class RowGrid;

/// Turns dragging a row of the grid into the desktop's drag and drop. Dropped on a folder, the rows are saved there.
class DragOut : public QObject
{
    Q_OBJECT

public:
    /// The grid owns the DragOut. save fetches the selected rows into a folder, and says whether they all arrived.
    DragOut(RowGrid& grid, platform::SaveIntoFolder save);

    /// What a drop on a folder does. The file manager hears the outcome.
    bool SaveInto(const QString& folder) const { return m_Save(folder); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void NotePress(Qt::MouseButton button, QPoint position);
    void Drag();

    RowGrid& m_Grid;
    platform::SaveIntoFolder m_Save;
    QList<int> m_RowsBeforePress;
    std::optional<QPoint> m_PressPosition;
};

} // namespace mirabo
