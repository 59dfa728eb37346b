#include "console/tools/windows/ZipChooser.h"

#include "console/foundation/Language.h"
#include "console/foundation/Paths.h"
#include "console/foundation/Prompts.h"
#include "console/foundation/Texts.h"
#include "console/foundation/windows/Pictures.h"
#include "console/foundation/windows/WindowHelpers.h"
#include "console/tools/zip/cZipContainer.h"
#include "controls/GlossButton.h"
#include "platform/NumberedError.h"

#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace mirabo {
namespace {

/// Only files have it.
constexpr int EntryIndexRole = Qt::UserRole;

/// A folder's component keeps its "\". Qt walks trees by recursion, so an absurdly deep name ends in one long
/// component.
QStringList ComponentsOf(const QString& name)
{
    constexpr qsizetype DeepestLevel = 64;

    QStringList components;
    for (qsizetype start = 0; start < name.size(); start += components.last().size()) {
        const qsizetype separator = components.size() < DeepestLevel ? name.indexOf('\\', start + 1) : -1;
        components += name.mid(start, separator < 0 ? -1 : separator + 1 - start);
    }
    return components;
}

/// Sorted without regard to case, whatever the locale.
class Node : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    bool operator<(const QTreeWidgetItem& other) const override
    {
        return text(0).compare(other.text(0), Qt::CaseInsensitive) < 0;
    }
};

} // namespace

ZipChooser::ZipChooser(cZipContainer& archive, Prompts& prompts, QWidget* parent)
    : Dialog("Form15", parent)
    , m_Archive(archive)
    , m_Prompts(prompts)
    , m_Tree(CreateNamed<QTreeWidget>("TreeView1", this))
    , m_Marks(archive.FileCount(), false)
{
    constexpr QSize TreeSize(460, 320);

    m_Tree->setAccessibleName(GetLangString(TextId::ArchiveContents));
    m_Tree->setHeaderHidden(true);
    m_Tree->setUniformRowHeights(true);
    m_Tree->setTextElideMode(Qt::ElideMiddle);
    m_Tree->setMinimumSize(TreeSize);
    FillTree();

    QLabel* hint = CreateLabel("Label1", this);
    hint->setWordWrap(true);
    GlossButton* close = AddCloseButton("GlossButton1");

    auto* rows = new QVBoxLayout(this);
    rows->addWidget(m_Tree, 1);
    rows->addWidget(hint);
    rows->addLayout(ButtonRow({close}));

    const auto choose = Exclusive([this] { ChooseCurrentItem(); });
    connect(m_Tree, &QTreeWidget::itemDoubleClicked, this, choose);
    OnEnter([this, close, choose] { close->hasFocus() ? reject() : choose(); });
    FinishLoading();
}

void ZipChooser::FillTree()
{
    const QIcon folderIcon = LoadResourcePicture(Picture::Folder);
    const QIcon tapeIcon = LoadResourcePicture(Picture::File);
    const QIcon documentIcon = LoadResourcePicture(Picture::Manual);

    QHash<std::pair<QTreeWidgetItem*, QString>, QTreeWidgetItem*> nodes;
    for (int index = 0; index < m_Archive.FileCount(); ++index) {
        QTreeWidgetItem* parent = m_Tree->invisibleRootItem();
        for (const QString& component : ComponentsOf(m_Archive.FileInfo(index)->FileName)) {
            QTreeWidgetItem*& node = nodes[{parent, component}];
            if (!node) {
                const bool isFolder = component.endsWith('\\');
                node = new Node(QStringList{isFolder ? component.chopped(1) : component});
                const QIcon& fileIcon = IsTapeFile(component) ? tapeIcon : documentIcon;
                node->setIcon(0, isFolder ? folderIcon : fileIcon);
                if (!isFolder)
                    node->setData(0, EntryIndexRole, index);
                parent->addChild(node);
            }
            parent = node;
        }
    }
    m_Tree->sortItems(0, Qt::AscendingOrder);
}

void ZipChooser::ChooseCurrentItem()
{
    const QTreeWidgetItem* item = m_Tree->currentItem();
    const QVariant index = item ? item->data(0, EntryIndexRole) : QVariant();
    if (!index.isValid())
        return;

    const QString path = ExtractEntry(index.toInt());
    if (path.isEmpty())
        return;
    if (IsTapeFile(path)) {
        m_SelectedFilePath = path;
        accept();
    } else {
        m_Prompts.OpenDocument(path);
    }
}

/// Empty unless that very entry came out whole; Extract itself is content with any of the marked ones.
QString ZipChooser::ExtractEntry(int index)
{
    QString path;
    const QObject listener;
    connect(&m_Archive, &cZipContainer::ExtractComplete, &listener, [&](int fileIdx, const ZipFile& file) {
        if (fileIdx == index)
            path = std::get<QString>(file);
    });

    m_Marks[index] = true;
    try {
        m_Archive.Extract(GetTempFolder(), m_Marks);
    } catch (const NumberedError& error) {
        m_Prompts.ShowError(GetLangString(TextId::ArchiveError, error.Description()));
    }
    // A damaged entry would otherwise be reported again with every later choice.
    m_Marks[index] = !path.isEmpty();
    return path;
}

} // namespace mirabo
