#include "console/foundation/Prompts.h"

#include "console/foundation/Language.h"

namespace mirabo {

void Prompts::ShowError(const QString& text)
{
    ShowMessageW({text, GetLangString(TextId::ErrorTitle), MessageIcon::Critical});
}

void Prompts::ShowError(TextId text)
{
    ShowError(GetLangString(text));
}

void Prompts::ShowWarning(const QString& text, TextId title)
{
    ShowMessageW({text, GetLangString(title), MessageIcon::Exclamation});
}

void Prompts::ShowInformation(const QString& text, TextId title)
{
    ShowMessageW({text, GetLangString(title), MessageIcon::Information});
}

void Prompts::ShowInformation(TextId text, TextId title)
{
    ShowInformation(GetLangString(text), title);
}

bool Prompts::Confirm(const QString& question, TextId title)
{
    return ShowMessageW({question, GetLangString(title), MessageIcon::Question, MessageButtons::YesNo}) ==
           MessageAnswer::Yes;
}

bool Prompts::Confirm(TextId question, TextId title)
{
    return Confirm(GetLangString(question), title);
}

} // namespace mirabo
