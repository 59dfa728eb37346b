#include "platform/FolderDrag.h"

#include "tests/support/Testing.h"

#include <QObject>

namespace mirabo::platform {

void PrintTo(DirectSaveAnswer answer, std::ostream* out)
{
    *out << '\'' << static_cast<char>(answer) << '\'';
}

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// What a file manager hears, and what the source was asked to save.
struct FileManager
{
    QList<DirectSaveAnswer> Answers;
    QStringList Folders;

    void Ask(QObject& source, const QByteArray& address, bool saves)
    {
        AnswerDirectSave(
            source, address,
            [this, saves](const QString& folder) {
                EXPECT_THAT(Answers, IsEmpty()) << "Answered before the save";
                Folders.append(folder);
                return saves;
            },
            [this](DirectSaveAnswer answer) { Answers.append(answer); });
    }
};

TEST(DirectSave, TheFileManagerHearsOnceTheSaveIsOver)
{
    struct Case
    {
        const char* Address;
        bool Saves;
        QStringList Folders;
        DirectSaveAnswer Answer;
    };
    const Case cases[] = {
        {"file:///home/me/Tapes/tape", true, {"/home/me/Tapes"}, DirectSaveAnswer::Saved},
        {"file:///home/me/My%20Tapes/tape", false, {"/home/me/My Tapes"}, DirectSaveAnswer::Failed},
        {"sftp://elsewhere/home/tape", true, {}, DirectSaveAnswer::Failed},
        {"", true, {}, DirectSaveAnswer::Failed},
    };
    for (const Case& test : cases) {
        QObject source;
        FileManager fileManager;
        fileManager.Ask(source, test.Address, test.Saves);
        EXPECT_THAT(fileManager.Folders, IsEmpty()) << "Saved inside the request: " << test.Address;
        EXPECT_TRUE(test::Eventually([&] { return !fileManager.Answers.isEmpty(); })) << test.Address;
        EXPECT_EQ(fileManager.Folders, test.Folders) << test.Address;
        EXPECT_THAT(fileManager.Answers, ElementsAre(test.Answer)) << test.Address;
    }
}

TEST(DirectSave, ASourceThatHasGoneSavesNothingAndSaysSo)
{
    FileManager fileManager;
    {
        QObject source;
        fileManager.Ask(source, "file:///tmp/tape", true);
        EXPECT_THAT(fileManager.Answers, IsEmpty());
    }
    EXPECT_THAT(fileManager.Answers, ElementsAre(DirectSaveAnswer::Failed));
    QCoreApplication::processEvents();
    EXPECT_THAT(fileManager.Folders, IsEmpty());
    EXPECT_THAT(fileManager.Answers, ElementsAre(DirectSaveAnswer::Failed));
}

} // namespace
} // namespace mirabo::platform
