#include "console/catalog/CatalogSearch.h"

#include "console/catalog/DiskTables.h"
#include "console/foundation/Texts.h"

namespace mirabo {
namespace {

QString LikePattern(QString text)
{
    if (!text.contains('?') && !text.contains('*'))
        text = '*' + text + '*';
    return text.replace('?', '_').replace('*', '%');
}

} // namespace

SearchResult SearchCatalog(Catalog& catalog, qint64 diskId, const SearchRequest& request)
{
    constexpr qint64 RowLimit = 100;

    Database& database = catalog.CatalogDb();
    const DiskTables tables(database, diskId);
    const QString pattern = LikePattern(request.Text);
    qint64 remaining = RowLimit;
    SearchResult result;

    if (request.SearchFiles) {
        const QString sql = tables.Sql("SELECT DIRECTORY_PATH,FILENAME FROM {DIRS},{FILES} WHERE FILENAME LIKE ? "
                                       "AND {FILES}.DIRECTORY_ID = {DIRS}.DIRECTORY_ID LIMIT ?");
        for (Statement rows = database.Query(sql, pattern, remaining); rows.Next(); --remaining) {
            if (const QString name = rows.Text(1); IsRawTapeFile(name))
                result.Matches.append({rows.Text(0), name});
        }
    }
    if (request.SearchFolders) {
        const QString sql = tables.Sql("SELECT DIRECTORY_PATH FROM {DIRS} WHERE DIRECTORY_PATH LIKE ? LIMIT ?");
        for (Statement rows = database.Query(sql, pattern, remaining); rows.Next(); --remaining)
            result.Matches.append({rows.Text(0), {}});
    }
    result.LimitReached = remaining == 0;
    return result;
}

} // namespace mirabo
