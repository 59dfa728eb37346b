#pragma once

#include "console/foundation/TextId.h"

#include <QStringList>

namespace mirabo {

enum class MessageIcon { None, Critical, Question, Exclamation, Information };
enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct Message
{
    QString Text;
    QString Title; ///< The program's name when empty.
    MessageIcon Icon = MessageIcon::None;
    MessageButtons Buttons = MessageButtons::Ok;
};

struct FileRequest
{
    QString Title;
    QStringList Filters; ///< Each like "PNG pictures (*.png)".
    QString DefaultExtension;
};

/// Everything that leaves the program's own windows to reach the user: message boxes, the file and folder choosers,
/// and documents handed to the desktop. Each call returns when the user has answered.
class Prompts
{
public:
    virtual ~Prompts() = default;

    virtual MessageAnswer ShowMessageW(const Message& message) = 0;

    /// An existing file; empty when the user cancels.
    virtual QString BrowseForFile(const FileRequest& request) = 0;

    /// An existing folder; empty when the user cancels.
    virtual QString BrowseForFolder(const QString& title) = 0;

    /// Opens the file with the program that the desktop has for it.
    virtual bool OpenDocument(const QString& path) = 0;

    void ShowError(const QString& text);
    void ShowError(TextId text);
    void ShowWarning(const QString& text, TextId title);
    void ShowInformation(const QString& text, TextId title);
    void ShowInformation(TextId text, TextId title);

    /// True for Yes.
    bool Confirm(const QString& question, TextId title);
    bool Confirm(TextId question, TextId title);
};

} // namespace mirabo
