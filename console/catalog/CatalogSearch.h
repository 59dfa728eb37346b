#pragma once

#include "console/catalog/Catalog.h"

namespace mirabo {

struct SearchRequest
{
    QString Text; ///< With "?" and "*" as wildcards; a text without any may stand anywhere in a name.
    bool SearchFiles = true;
    bool SearchFolders = true;
};

struct SearchMatch
{
    QString DirectoryPath; ///< A catalog path.
    QString FileName;      ///< Empty when the match is the folder itself.
};

struct SearchResult
{
    QList<SearchMatch> Matches;
    bool LimitReached = false;
};

/// The tape images of one disk that match, and then its folders. At most 100 rows are examined, and files that are no
/// tape images count among them.
SearchResult SearchCatalog(Catalog& catalog, qint64 diskId, const SearchRequest& request);

} // namespace mirabo
