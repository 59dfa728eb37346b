// RowGrid with 100,000 rows, against QTreeWidget and against itself with few rows.

#include "bench/Report.h"
#include "controls/grid/RowGrid.h"

#include <QApplication>
#include <QScrollBar>
#include <QTreeWidget>

#include <algorithm>
#include <random>

namespace mirabo::bench {
namespace {

constexpr int ManyRows = 100'000;
constexpr int FewRows = 100;
constexpr int Runs = 5;
constexpr QSize WindowSize(480, 640);

struct File
{
    QString Name;
    QString Size;
};

/// Distinct names in random order. All are equally long, so that every screenful costs the same to paint.
QList<File> Files(int count)
{
    QList<File> files;
    for (int number = 0; number < count; ++number)
        files.append({QString("GAME %1.TAP").arg(number, 6, 10, QChar('0')), QString("%1 KB").arg(100 + number % 900)});
    std::shuffle(files.begin(), files.end(), std::mt19937(1));
    return files;
}

void Show(QWidget& widget)
{
    widget.resize(WindowSize);
    widget.show();
    QApplication::processEvents();
}

/// Both contestants are on the screen, and their times include the layout and the paint that follow the work.
struct Ours
{
    Ours()
    {
        Widget.AddColumn("Name", 4500);
        Widget.AddColumn("Size", 1500);
        Show(Widget);
    }

    void Add(const File& file) { Widget.SetCellText(Widget.AddItem(file.Name), 1, file.Size); }
    void Sort() { Widget.Sort(0, GridSortOrder::Ascending); }
    QString Name(int row) const { return Widget.CellText(row, 0); }

    RowGrid Widget;
};

struct Reference
{
    Reference()
    {
        Widget.setHeaderLabels({"Name", "Size"});
        Widget.setUniformRowHeights(true);
        Show(Widget);
    }

    void Add(const File& file) { Widget.addTopLevelItem(new QTreeWidgetItem({file.Name, file.Size})); }
    void Sort() { Widget.sortItems(0, Qt::AscendingOrder); }
    QString Name(int row) const { return Widget.topLevelItem(row)->text(0); }

    QTreeWidget Widget;
};

template <typename List>
void Fill(List& list, const QList<File>& files)
{
    for (const File& file : files)
        list.Add(file);
    QApplication::processEvents();
}

template <typename List>
double FillOnce(const QList<File>& files)
{
    List list;
    const double time = Milliseconds([&] { Fill(list, files); });
    Require(list.Name(static_cast<int>(files.size()) - 1) == files.last().Name, "the list is full");
    return time;
}

template <typename List>
double FillTime(const QList<File>& files)
{
    return BestOf(Runs, [&] { return FillOnce<List>(files); });
}

template <typename List>
double SortTime(const QList<File>& files)
{
    return BestOf(Runs, [&] {
        List list;
        Fill(list, files);
        const double time = Milliseconds([&] {
            list.Sort();
            QApplication::processEvents();
        });
        for (int row = 1; row < files.size(); ++row)
            Require(list.Name(row - 1) < list.Name(row), "the list is sorted");
        return time;
    });
}

/// Milliseconds for one action and the paint that it asks for, half-way down a grid of so many rows.
double FrameTime(int rows, const std::function<void(RowGrid&)>& action)
{
    constexpr int Frames = 10;
    constexpr int Batches = 40;
    Ours list;
    Fill(list, Files(rows));
    return BestOf(Batches, [&] {
        list.Widget.SetTopRow(rows / 2 - Frames);
        QApplication::processEvents();
        const double time = Milliseconds([&] {
            for (int frame = 0; frame < Frames; ++frame) {
                action(list.Widget);
                list.Widget.viewport()->repaint();
            }
        });
        return time / Frames;
    });
}

void ScrollOneRow(RowGrid& grid)
{
    const int top = grid.TopRow();
    grid.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    Require(grid.TopRow() == top + 1, "the grid scrolls");
}

int Run()
{
    const QList<File> files = Files(ManyRows);
    Report report;
    const double fill = FillTime<Ours>(files);
    report.Row("fill 100,000 rows / QTreeWidget", fill, FillTime<Reference>(files), "ms", 0.5);
    report.Row("sort 100,000 rows / QTreeWidget", SortTime<Ours>(files), SortTime<Reference>(files), "ms", 0.5);
    // Quadratic growth would make this ratio 4. Both sides take turns, so that a busy moment falls on both alike.
    const QList<File> quarter = Files(ManyRows / 4);
    const Comparison growth = BestInTurns(
        Runs, [&] { return FillOnce<Ours>(files); }, [&] { return 4 * FillOnce<Ours>(quarter); });
    report.Row("fill with Redraw on / 4 x 25,000 rows", growth.Ours, growth.Reference, "ms", 2);
    report.Row("paint 100,000 rows / 100 rows", FrameTime(ManyRows, &RowGrid::Refresh),
               FrameTime(FewRows, &RowGrid::Refresh), "ms", 1.5);
    report.Row("scroll step 100,000 rows / 100 rows", FrameTime(ManyRows, ScrollOneRow),
               FrameTime(FewRows, ScrollOneRow), "ms", 1.5);
    return report.ExitCode();
}

} // namespace
} // namespace mirabo::bench

int main(int argc, char* argv[])
{
    const QApplication application(argc, argv);
    QApplication::setStyle("Fusion");
    return mirabo::bench::Run();
}
