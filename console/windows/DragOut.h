#pragma once

#include <QList>
#include <QObject>
#include <QPoint>

#include <optional>

namespace mirabo {

class RowGrid;

/// Turns dragging a row of the grid into the desktop's drag and drop, and reports the folder that it ends on.
class DragOut : public QObject
{
    Q_OBJECT

public:
    explicit DragOut(RowGrid& grid);

signals:
    /// The rows that were dragged are the selected ones.
    void DroppedOnFolder(const QString& folder);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void NotePress(Qt::MouseButton button, QPoint position);
    void Drag();

    RowGrid& m_Grid;
    QList<int> m_RowsBeforePress;
    std::optional<QPoint> m_PressPosition;
};

} // namespace mirabo
