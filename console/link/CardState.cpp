#include "console/link/CardState.h"

namespace mirabo {

QString GetCardModelName(Model model)
{
    switch (model) {
    case Model::None:
        return "NONE";
    case Model::Mirabo:
        return "MIRABO";
    case Model::Solven:
        return "SOLVEN";
    }
    return "Unknown";
}

} // namespace mirabo
