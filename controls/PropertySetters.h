#pragma once

#include <utility>

namespace mirabo {

/// What the setters of a control's stored properties share: each keeps the value, then has the control show the
/// change and announce it under the property's name.
class PropertySetters
{
protected:
    ~PropertySetters() = default;

    /// Shows the change, and raises PropertyChanged with the name.
    virtual void ReportChange(const char* name) = 0;

    template <typename T>
    void Store(T& field, T value, const char* name)
    {
        field = std::move(value);
        ReportChange(name);
    }
};

} // namespace mirabo
