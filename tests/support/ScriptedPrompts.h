#pragma once

#include "console/foundation/Language.h"
#include "console/foundation/Prompts.h"

#include <QList>

#include <functional>

namespace mirabo::test {

/// Answers the questions that a test announced, in their order. Any other question fails the test, and so does one
/// that never comes. Creating it loads the English texts.
class ScriptedPrompts : public Prompts
{
public:
    ScriptedPrompts();
    ~ScriptedPrompts() override;
    Q_DISABLE_COPY_MOVE(ScriptedPrompts)

    /// The next box must hold this text.
    void Expect(const QString& text, MessageAnswer answer = MessageAnswer::Ok);
    void Expect(TextId text, MessageAnswer answer = MessageAnswer::Ok);

    /// The answer to the next file or folder chooser; empty cancels it.
    void ExpectChooser(const QString& path);

    bool AllAsked() const { return m_Boxes.isEmpty() && m_Paths.isEmpty(); }

    MessageAnswer ShowMessageW(const Message& message) override;
    QString BrowseForFile(const FileRequest& request) override;
    QString BrowseForFolder(const QString& title) override;
    bool OpenDocument(const QString& path) override;

    QList<Message> Shown;
    QList<FileRequest> FileRequests;
    QStringList Opened;
    bool CanOpen = true;
    /// Happens once, while the next box or chooser is open.
    std::function<void()> Meanwhile;

private:
    void StayOpen();

    QList<std::pair<QString, MessageAnswer>> m_Boxes;
    QStringList m_Paths;
};

} // namespace mirabo::test
