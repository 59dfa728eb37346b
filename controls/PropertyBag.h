#pragma once

#include <QVariantMap>

#include <type_traits>

namespace mirabo {

/// A control's saved property, or the fallback when the bag lacks it. Enumerations are saved as their numbers.
template <typename T>
T ReadProperty(const QVariantMap& bag, const QString& key, const T& fallback)
{
    const auto entry = bag.constFind(key);
    if (entry == bag.constEnd())
        return fallback;
    if constexpr (std::is_enum_v<T>)
        return static_cast<T>(entry->toInt());
    else
        return entry->template value<T>();
}

template <typename T>
void WriteProperty(QVariantMap& bag, const QString& key, const T& value)
{
    if constexpr (std::is_enum_v<T>)
        bag.insert(key, static_cast<int>(value));
    else
        bag.insert(key, QVariant::fromValue(value));
}

} // namespace mirabo
