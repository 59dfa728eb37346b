#include "tests/support/ScriptedPrompts.h"

#include "tests/support/Testing.h"

namespace mirabo::test {

ScriptedPrompts::ScriptedPrompts()
{
    EXPECT_TRUE(LoadLanguageDll("English.dll", BuildPath("languages")));
    ReportMissingTextsTo(this);
}

ScriptedPrompts::~ScriptedPrompts()
{
    ReportMissingTextsTo(nullptr);
    for (const auto& box : std::as_const(m_Boxes))
        ADD_FAILURE() << "Never shown: " << box.first.toStdString();
    EXPECT_THAT(m_Paths, testing::IsEmpty()) << "A chooser never opened";
}

void ScriptedPrompts::Expect(const QString& text, MessageAnswer answer)
{
    m_Boxes.emplaceBack(text, answer);
}

void ScriptedPrompts::Expect(TextId text, MessageAnswer answer)
{
    Expect(GetLangString(text), answer);
}

void ScriptedPrompts::ExpectChooser(const QString& path)
{
    m_Paths.append(path);
}

MessageAnswer ScriptedPrompts::ShowMessageW(const Message& message)
{
    Shown.append(message);
    StayOpen();
    if (!m_Boxes.isEmpty() && message.Text.contains(m_Boxes.first().first))
        return m_Boxes.takeFirst().second;
    ADD_FAILURE() << "Unexpected box: " << message.Text.toStdString();
    return MessageAnswer::No;
}

QString ScriptedPrompts::BrowseForFile(const FileRequest& request)
{
    FileRequests.append(request);
    return BrowseForFolder(request.Title);
}

QString ScriptedPrompts::BrowseForFolder(const QString& title)
{
    StayOpen();
    if (!m_Paths.isEmpty())
        return m_Paths.takeFirst();
    ADD_FAILURE() << "Unexpected chooser: " << title.toStdString();
    return {};
}

void ScriptedPrompts::StayOpen()
{
    if (const std::function<void()> happening = std::exchange(Meanwhile, {}))
        happening();
}

bool ScriptedPrompts::OpenDocument(const QString& path)
{
    Opened.append(path);
    return CanOpen;
}

} // namespace mirabo::test
