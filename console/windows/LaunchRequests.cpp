#include "console/windows/LaunchRequests.h"

#include "console/foundation/CardNames.h"
#include "console/foundation/CodePages.h"
#include "console/foundation/Language.h"
#include "console/foundation/Paths.h"
#include "console/foundation/Texts.h"
#include "console/foundation/windows/WindowHelpers.h"
#include "console/link/Exchange.h"
#include "pipe/LaunchPipe.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QScopedValueRollback>

namespace mirabo {

QString PickMountableFile(const QStringList& arguments)
{
    constexpr qsizetype ShortestName = 5;
    const QString entrySeparator = ".T64:";

    for (const QString& argument : arguments) {
        if (argument.size() < ShortestName)
            continue;
        if (IsTapeFile(argument) || argument.endsWith(".zip", Qt::CaseInsensitive))
            return argument;
        // What follows the colon names an entry inside the file.
        if (const qsizetype at = argument.indexOf(entrySeparator, 0, Qt::CaseInsensitive); at >= 0)
            return argument.first(at + entrySeparator.size() - 1);
    }
    return {};
}

LaunchRequests::LaunchRequests(const Services& services, CardAccess& card, QWidget& mainWindow)
    : m_Services(services)
    , m_Card(card)
    , m_MainWindow(mainWindow)
{
    constexpr int MaxMessageSize = 512;

    m_Pipe.setObjectName("PipeMessenger1");
    m_Pipe.SetMaxClients(1);
    m_Pipe.SetMaxRequest(MaxMessageSize);
    m_Pipe.SetMaxResponse(MaxMessageSize);
    m_Pipe.SetPipeName(LaunchPipeName);
    connect(&m_Pipe, &PipeMessenger::Called, this, [this](int, const QByteArray& request, QByteArray& response) {
        response.fill('\0', LaunchAnswerSize);
        Launch(DecodeUtf16(request));
    });
    m_Pipe.Listen();
}

void LaunchRequests::Launch(const QString& commandLine)
{
    // A line that cannot be split for certain names no tape: any one picked could be the wrong one.
    const std::optional<QStringList> arguments = SplitCommandLine(commandLine);
    QString file = arguments ? PickMountableFile(*arguments) : QString();
    if (const std::optional<QString> reason = WhyNot(file))
        return m_Services.Prompts.ShowError(*reason);

    const QScopedValueRollback inUse(m_Services.Busy.FolderInUse, true);
    BringFormToFront(m_MainWindow);
    // The entry of an archive is chosen and a program is converted before the card moves, so that the name which the
    // card is to store can be checked first.
    QString tape = m_Card.ConvertFile(file, true);
    if (tape.isEmpty())
        return;
    // A tape that was made for this launch goes with it.
    const auto tidyUp = qScopeGuard([&tape, &file] {
        if (tape != file)
            QFile::remove(tape);
    });
    const CardName name = CheckCardName(QFileInfo(tape).fileName());
    if (name.Refusal)
        return m_Services.Prompts.ShowError(*name.Refusal);
    // The archive's chooser may have stood open while the card changed.
    if (const std::optional<QString> reason = WhyNotOnTheCard())
        return m_Services.Prompts.ShowError(*reason);

    if (Exchange(m_Services.Link).Run(CMD_GOTOLAUNCHDIR) == OK) {
        // The launch folder takes the place of any that a reconnection meant to go back to.
        m_Services.Listing.RestoreDirPath.clear();
        m_Services.Listing.SelectNameAfterList.clear();
        m_Card.RefreshDirList();
    }
    if (m_Card.UploadFile(tape, false, true))
        m_Card.MountFileByName(AnsiToOemString(name.Spelling));
}

std::optional<QString> LaunchRequests::WhyNot(const QString& file) const
{
    if (m_Services.State.HasTape())
        return GetLangString(TextId::LaunchWhileMounted);
    if (file.isEmpty())
        return GetLangString(TextId::LaunchWithoutTape);
    if (!m_Services.State.CardConnected || !m_Services.State.HasSdCard())
        return WhyNotOnTheCard();
    if (!FileExists(file))
        return GetLangString(TextId::LaunchFileMissing, file);
    if (const std::optional<QString> reason = WhyNotOnTheCard())
        return reason;
    const BusyFlags& busy = m_Services.Busy;
    if (busy.IsFolderBusy() || busy.WindowLocks > 0 || busy.AzimuthWindowOpen)
        return GetLangString(TextId::LaunchWhileBusy);
    return std::nullopt;
}

/// What the card state says against a launch, in the order in which the user is told.
std::optional<QString> LaunchRequests::WhyNotOnTheCard() const
{
    const CardState& state = m_Services.State;
    if (state.HasTape())
        return GetLangString(TextId::LaunchWhileMounted);
    if (!state.CardConnected)
        return GetLangString(TextId::LaunchNotConnected);
    if (!state.HasSdCard())
        return GetLangString(TextId::LaunchWithoutSdCard);
    if (state.IsGrabbing())
        return GetLangString(TextId::UploadWhileGrabbing);
    return std::nullopt;
}

} // namespace mirabo
