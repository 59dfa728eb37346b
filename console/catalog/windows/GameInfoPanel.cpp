#include "console/catalog/windows/GameInfoPanel.h"

#include "console/catalog/InfoFiles.h"
#include "console/foundation/Language.h"
#include "console/foundation/windows/PictureBox.h"
#include "console/foundation/windows/ValueLabel.h"
#include "console/foundation/windows/WindowHelpers.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>

namespace mirabo {
namespace {

struct Field
{
    const char* Name;
    const char* CaptionName;
    TextId Caption;
    QString GameInfoRecord::*Value;

    bool IsComment() const { return Value == &GameInfoRecord::Comment; }
};

const QList<Field> Fields = {
    {"objName", "Label6", TextId::InfoName, &GameInfoRecord::Name},
    {"objPublished", "Label8", TextId::InfoPublished, &GameInfoRecord::Published},
    {"objDeveloper", "Label13", TextId::InfoDeveloper, &GameInfoRecord::Developer},
    {"objLanguage", "Label15", TextId::InfoLanguage, &GameInfoRecord::Language},
    {"objGenre", "Label14", TextId::InfoGenre, &GameInfoRecord::Genre},
    {"objPlayers", "Label12", TextId::InfoPlayers, &GameInfoRecord::Players},
    {"objControl", "Label16", TextId::InfoControl, &GameInfoRecord::Control},
    {"objLength", "Label17", TextId::InfoLength, &GameInfoRecord::GameLength},
    {"objPALNTSC", "Label19", TextId::InfoVideo, &GameInfoRecord::PalNtsc},
    {"objComment", "lblComment", TextId::InfoComment, &GameInfoRecord::Comment},
};

/// Returns the control that holds the text.
QWidget* AddComment(GameInfoPanel::Mode mode, QGridLayout& grid, int row)
{
    QWidget* panel = grid.parentWidget();
    QAbstractScrollArea* area = nullptr;
    QWidget* control = nullptr;
    if (mode == GameInfoPanel::Mode::Editable) {
        auto* box = new QPlainTextEdit(panel);
        box->setTabChangesFocus(true);
        control = area = box;
    } else {
        QLabel* label = CreateLabel({}, panel);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        auto* scroller = new QScrollArea(panel);
        scroller->setFrameShape(QFrame::NoFrame);
        scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroller->setAccessibleName(GetLangString(TextId::InfoComment));
        scroller->setWidgetResizable(true);
        scroller->setWidget(label);
        scroller->viewport()->setAutoFillBackground(false);
        label->setAutoFillBackground(false);
        area = scroller;
        control = label;
    }
    area->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    area->setMinimumHeight(3 * panel->fontMetrics().lineSpacing() + 2 * area->frameWidth());
    grid.addWidget(area, row, 1);
    grid.setRowStretch(row, 1);
    return control;
}

QWidget* AddLine(GameInfoPanel::Mode mode, QGridLayout& grid, int row)
{
    QWidget* control = nullptr;
    if (mode == GameInfoPanel::Mode::Editable) {
        control = new QLineEdit(grid.parentWidget());
    } else {
        control = new ValueLabel(grid.parentWidget());
        // A value may hold line feeds, for which a label would ask room.
        control->setFixedHeight(control->fontMetrics().height());
    }
    grid.addWidget(control, row, 1);
    return control;
}

const char* TextProperty(const QWidget* control)
{
    return qobject_cast<const QPlainTextEdit*>(control) ? "plainText" : "text";
}

} // namespace

GameInfoPanel::GameInfoPanel(Mode mode, QWidget* parent)
    : QWidget(parent)
    , m_Picture(CreateNamed<PictureBox>("imgGamePicture", this))
    , m_Manual(CreateNamed<PictureBox>("imgManual", this))
{
    constexpr QSize PictureSize(192, 120);
    constexpr QSize ManualSize(32, 32);
    constexpr int RowSpacing = 4;
    constexpr int CaptionSpacing = 10;
    constexpr QColor CaptionColor(0x5A, 0x5F, 0x66);

    Describe(*m_Picture, GetLangString(TextId::PictureViewerTitle));
    m_Picture->setMinimumSize(PictureSize);
    m_Picture->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(m_Picture, &PictureBox::clicked, this, &GameInfoPanel::PictureClicked);

    Describe(*m_Manual, GetLangString(TextId::MenuShowManual));
    m_Manual->setFixedSize(ManualSize);
    connect(m_Manual, &PictureBox::clicked, this, &GameInfoPanel::ManualClicked);

    auto* pictures = new QHBoxLayout;
    pictures->setSpacing(RowSpacing);
    pictures->setContentsMargins(0, 0, 0, RowSpacing);
    pictures->addWidget(m_Picture);
    pictures->addWidget(m_Manual, 0, Qt::AlignTop);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setVerticalSpacing(RowSpacing);
    grid->setHorizontalSpacing(CaptionSpacing);
    grid->setColumnStretch(1, 1);
    grid->addLayout(pictures, 0, 0, 1, 2);
    grid->setRowStretch(0, 2);

    QPalette captionPalette;
    captionPalette.setColor(QPalette::WindowText, CaptionColor);
    for (const Field& field : Fields) {
        const int row = grid->rowCount();
        QLabel* caption = CreateLabel(field.CaptionName, this, GetLangString(field.Caption));
        caption->setPalette(captionPalette);
        grid->addWidget(caption, row, 0, field.IsComment() ? Qt::AlignTop : Qt::AlignVCenter);

        QWidget* control = field.IsComment() ? AddComment(mode, *grid, row) : AddLine(mode, *grid, row);
        control->setObjectName(field.Name);
        if (mode == Mode::Editable)
            control->setAccessibleName(caption->text());
        m_Fields.append(control);
    }
    setFocusProxy(mode == Mode::Editable ? m_Fields.first() : nullptr);
    SetClickable(Clickable::Picture | Clickable::Manual);
    ClearGameInfo();
}

void GameInfoPanel::SetClickable(Clickables clickable)
{
    m_Picture->SetClickable(clickable.testFlag(Clickable::Picture));
    m_Manual->SetClickable(clickable.testFlag(Clickable::Manual));
}

void GameInfoPanel::LoadItemInfo(const InfoFiles& files)
{
    if (GameInfoRecord info; ReadGameInfo(files.Path(Companion::Information), info))
        ShowGameInfo(info);
    else
        ClearGameInfo();
    ShowManual(files.Has(Companion::Manual));
}

void GameInfoPanel::LoadGamePicture(const InfoFiles& files)
{
    m_Picture->SetPicture(files.Has(Companion::Picture) ? LoadPictureFile(files.Path(Companion::Picture)) : QPixmap());
}

void GameInfoPanel::ShowGameInfo(const GameInfoRecord& info)
{
    for (qsizetype index = 0; index < Fields.size(); ++index) {
        const QString& value = info.*Fields[index].Value;
        SetField(index, value.isEmpty() && !Fields[index].IsComment() ? BlankField : value);
    }
}

GameInfoRecord GameInfoPanel::ReadGameInfoFields() const
{
    GameInfoRecord info;
    info.Coding = UnknownField;
    for (qsizetype index = 0; index < Fields.size(); ++index) {
        const QString text = m_Fields[index]->property(TextProperty(m_Fields[index])).toString();
        info.*Fields[index].Value = text.isEmpty() ? UnknownField : text;
    }
    return info;
}

void GameInfoPanel::ShowManual(bool present)
{
    if (present)
        m_Manual->SetPicture(Picture::Manual);
    else
        m_Manual->Clear();
}

void GameInfoPanel::ClearGameInfo()
{
    for (qsizetype index = 0; index < Fields.size(); ++index)
        SetField(index, BlankField);
    ShowManual(false);
}

void GameInfoPanel::ClearGamePicture()
{
    m_Picture->Clear();
}

void GameInfoPanel::ClearItem()
{
    ClearGamePicture();
    ClearGameInfo();
}

void GameInfoPanel::Show(WindowState state)
{
    if (state == WindowState::Disconnected)
        ClearItem();
}

const QPixmap& GameInfoPanel::GamePicture() const
{
    return m_Picture->Bitmap();
}

void GameInfoPanel::SetField(qsizetype index, const QString& text)
{
    m_Fields[index]->setProperty(TextProperty(m_Fields[index]), text);
    if (auto* box = qobject_cast<QLineEdit*>(m_Fields[index]))
        box->setCursorPosition(0);
}

} // namespace mirabo
