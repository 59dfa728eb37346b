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

} // namespace

bool CanBeOnSdCard(const QString& name)
{
    return !name.isEmpty() && name != "." && name != ".." && std::ranges::none_of(name, IsRefusedByFat);
}

CardNameFault FindCardNameFault(const QString& name)
{
    // Counted as it travels, with "é" as one character however the local file system keeps it.
    const QString composed = name.normalized(QString::NormalizationForm_C);
    if (!CanBeOnSdCard(composed) || !FitsOemCodePage(composed))
        return CardNameFault::Character;
    return composed.size() > LongestCardName ? CardNameFault::Length : CardNameFault::None;
}

std::optional<QString> WhyCardCannotStore(const QString& name)
{
    switch (FindCardNameFault(name)) {
    case CardNameFault::Character:
        return GetLangString(TextId::UnusableName, name);
    case CardNameFault::Length:
        return GetLangString(TextId::UploadNameTooLong, name);
    case CardNameFault::None:
        break;
    }
    return std::nullopt;
}

} // namespace mirabo
