// RowGrid as a widget: its parts, and the events that it hands to them.

#include "controls/grid/RowGrid.h"

#include "controls/Drawing.h"
#include "controls/grid/GridKeyboard.h"
#include "controls/grid/GridMouse.h"

#include <QDropEvent>
#include <QMimeData>
#include <QScrollBar>

namespace mirabo {
namespace {

constexpr int NarrowestHint = 100;
constexpr int RowsInHint = 8;

} // namespace

RowGrid::RowGrid(QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_View(std::make_unique<GridView>(*this, m_Model, m_Settings))
    , m_Editor(std::make_unique<GridEditor>(*this, m_Model, m_Settings, *m_View))
    , m_Keyboard(std::make_unique<GridKeyboard>(*this, m_Model, m_Settings, *m_View, *m_Editor))
    , m_Mouse(std::make_unique<GridMouse>(*this, m_Model, m_Settings, *m_View, *m_Editor))
{
    setAccessibleName("List");
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    UpdateDefaultStyle();

    m_Editor->PreviewKey = [this](const QKeyEvent& key) { return m_Keyboard->Press(key); };
    connect(m_View.get(), &GridView::ScrolledByUser, this, [this] {
        if (!m_Editor->CommitEdit())
            m_Editor->PositionEditor(GridMove::Left | GridMove::Top);
        emit Scroll();
    });
}

RowGrid::~RowGrid()
{
    // Closing an editor sends the grid focus events, for which its parts must still be there.
    m_Editor->Detach();
}

QSize RowGrid::sizeHint() const
{
    const GridGeometry geometry = m_View->Geometry();
    const QSize content(std::max(geometry.WidthFrom(0), NarrowestHint) + verticalScrollBar()->sizeHint().width(),
                        geometry.Sizes().HeaderHeight + RowsInHint * m_Settings.GetRowHeightMinPixels());
    return content + 2 * QSize(frameWidth(), frameWidth());
}

bool RowGrid::event(QEvent* event)
{
    const bool handled = QAbstractScrollArea::event(event);
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        m_View->SchedulePaint();
        update();
    } else if (event->type() == QEvent::Paint && hasFocus()) {
        // The border marks the focus too, since there may be no current row to carry the focus rectangle.
        QPainter painter(this);
        DrawOutline(painter, rect(), palette().color(QPalette::Highlight));
    } else if (event->type() == QEvent::Resize) {
        m_View->ScheduleLayoutAndPaint();
    }
    return handled;
}

bool RowGrid::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Leave)
        SetMouseInside(false);
    return QAbstractScrollArea::viewportEvent(event);
}

void RowGrid::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    switch (event->type()) {
    case QEvent::FontChange:
        UpdateDefaultStyle();
        m_View->ScheduleLayout();
        break;
    case QEvent::EnabledChange:
        m_Mouse->Reset();
        m_View->SchedulePaint();
        break;
    case QEvent::ActivationChange:
        m_View->SchedulePaint();
        break;
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
        m_View->ScheduleLayout();
        emit ThemeChanged();
        break;
    default:
        break;
    }
}

void RowGrid::hideEvent(QHideEvent*)
{
    m_Mouse->Reset();
}

void RowGrid::paintEvent(QPaintEvent*)
{
    m_View->Paint();
}

void RowGrid::scrollContentsBy(int, int)
{
    // The view decides when scrolling repaints.
}

void RowGrid::keyPressEvent(QKeyEvent* event)
{
    event->setAccepted(m_Keyboard->Press(*event));
}

void RowGrid::keyReleaseEvent(QKeyEvent* event)
{
    event->setAccepted(m_Keyboard->Release(*event));
}

void RowGrid::mousePressEvent(QMouseEvent* event)
{
    m_Mouse->Press(*event);
}

void RowGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_Mouse->DoubleClick(*event);
}

void RowGrid::mouseMoveEvent(QMouseEvent* event)
{
    SetMouseInside(true);
    m_Mouse->Move(*event);
}

void RowGrid::mouseReleaseEvent(QMouseEvent* event)
{
    m_Mouse->Release(*event);
}

void RowGrid::wheelEvent(QWheelEvent* event)
{
    const QPoint turn = event->angleDelta();
    const bool sideways = turn.y() == 0 || event->modifiers().testFlag(Qt::ControlModifier);
    if (const int distance = turn.y() != 0 ? turn.y() : turn.x(); distance != 0)
        m_View->ScrollByUser(sideways ? Qt::Horizontal : Qt::Vertical, distance < 0 ? 1 : -1);
}

void RowGrid::dragEnterEvent(QDragEnterEvent* event)
{
    AcceptFiles(*event);
}

void RowGrid::dragMoveEvent(QDragMoveEvent* event)
{
    AcceptFiles(*event);
}

void RowGrid::dropEvent(QDropEvent* event)
{
    if (const QStringList files = AcceptFiles(*event); !files.isEmpty())
        QMetaObject::invokeMethod(
            this, [this, files] { emit FilesDropped(files); }, Qt::QueuedConnection);
}

QStringList RowGrid::AcceptFiles(QDropEvent& event) const
{
    QStringList files;
    const bool ownDrag = event.source() == this || event.source() == viewport();
    if (acceptDrops() && !ownDrag && event.possibleActions().testFlag(Qt::CopyAction)) {
        for (const QUrl& url : event.mimeData()->urls()) {
            if (url.isLocalFile())
                files.append(url.toLocalFile());
        }
    }
    // Never a move: the file manager would delete the files.
    event.setDropAction(Qt::CopyAction);
    event.setAccepted(!files.isEmpty());
    return files;
}

void RowGrid::SetMouseInside(bool inside)
{
    if (std::exchange(m_Editor->MouseInside, inside) == inside)
        return;
    if (inside) {
        emit MouseEnter();
    } else {
        m_Mouse->Leave();
        emit MouseLeave();
    }
}

void RowGrid::ForgetPositions()
{
    m_Editor->CancelEdit();
    m_Mouse->Reset();
}

} // namespace mirabo
