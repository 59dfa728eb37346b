#include "console/foundation/CardNames.h"

#include "console/foundation/CodePages.h"
#include "console/foundation/Language.h"

#include <algorithm>

namespace mirabo {
namespace {

constexpr QStringView RefusedByFat = uR"(\/:*?"<>|)";

bool IsRefusedByFat(QChar character)
{
    return character.category() == QChar::Other_Control || RefusedByFat.contains(character);
}

/// FAT drops the dots and spaces at the end of a name, so the card would keep the item under another name than the one
/// that the catalog records; a name of them alone would be none.
bool EndsInDotOrSpace(const QString& name)
{
    return name.endsWith('.') || name.endsWith(' ');
}

CardNameFault FindFault(const QString& composed)
{
    if (!CanBeOnSdCard(composed) || EndsInDotOrSpace(composed) || !FitsOemCodePage(composed))
        return CardNameFault::Character;
    return composed.size() > LongestCardName ? CardNameFault::Length : CardNameFault::None;
}

std::optional<QString> WhyCardCannotStore(const QString& composed)
{
    switch (FindFault(composed)) {
    case CardNameFault::Character:
        return GetLangString(TextId::UnusableName, composed);
    case CardNameFault::Length:
        return GetLangString(TextId::UploadNameTooLong, composed);
    case CardNameFault::None:
        break;
    }
    return std::nullopt;
}

} // namespace

bool CanBeOnSdCard(const QString& name)
{
    return !name.isEmpty() && name != "." && name != ".." && std::ranges::none_of(name, IsRefusedByFat);
}

CardNameFault FindCardNameFault(const QString& name)
{
    return FindFault(Composed(name));
}

CardName CheckCardName(const QString& name)
{
    QString spelling = Composed(name);
    std::optional<QString> refusal = WhyCardCannotStore(spelling);
    return {std::move(spelling), std::move(refusal)};
}

} // namespace mirabo
