#include "console/catalog/Database.h"

#include <sqlite3.h>

namespace mirabo {
namespace {

/// SQLite's text, in UTF-16 of the machine's byte order as ANYCASE and COMPOSED ask for it, with "è" as one character
/// however the computer that read the SD card kept it. Only a text that is not composed already, which few are, is
/// copied.
QString Composed(const void* text, int bytes)
{
    return QString::fromRawData(static_cast<const QChar*>(text), bytes / qsizetype(sizeof(QChar)))
        .normalized(QString::NormalizationForm_C);
}

int CompareAnyCase(void*, int leftBytes, const void* left, int rightBytes, const void* right)
{
    return Composed(left, leftBytes).compare(Composed(right, rightBytes), Qt::CaseInsensitive);
}

void Compose(sqlite3_context* context, int, sqlite3_value** values)
{
    const void* text = sqlite3_value_text16(values[0]);
    if (!text)
        return sqlite3_result_null(context);
    const QString composed = Composed(text, sqlite3_value_bytes16(values[0]));
    sqlite3_result_text16(context, composed.utf16(), int(composed.size() * qsizetype(sizeof(QChar))), SQLITE_TRANSIENT);
}

bool AddNameComparisons(sqlite3* connection)
{
    return sqlite3_create_collation_v2(connection, "ANYCASE", SQLITE_UTF16, nullptr, CompareAnyCase, nullptr) ==
               SQLITE_OK &&
           sqlite3_create_function_v2(connection, "COMPOSED", 1, SQLITE_UTF16 | SQLITE_DETERMINISTIC, nullptr, Compose,
                                      nullptr, nullptr, nullptr) == SQLITE_OK;
}

} // namespace

DatabaseError::DatabaseError(sqlite3* connection)
    : NumberedError(sqlite3_errcode(connection), "SQLite", QString::fromUtf8(sqlite3_errmsg(connection)))
{}

Statement::Statement(sqlite3* connection, const QString& sql)
    : m_Statement(nullptr, sqlite3_finalize)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection, qUtf8Printable(sql), -1, &statement, nullptr) != SQLITE_OK)
        throw DatabaseError(connection);
    m_Statement.reset(statement);
}

bool Statement::Next()
{
    const int result = sqlite3_step(m_Statement.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        Check(result);
    return result == SQLITE_ROW;
}

qint64 Statement::Number(int column) const
{
    return sqlite3_column_int64(m_Statement.get(), column);
}

QString Statement::Text(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_Statement.get(), column));
    return QString::fromUtf8(text, sqlite3_column_bytes(m_Statement.get(), column));
}

void Statement::Reset()
{
    sqlite3_reset(m_Statement.get());
}

void Statement::BindAt(int index, qint64 number)
{
    Check(sqlite3_bind_int64(m_Statement.get(), index, number));
}

void Statement::BindAt(int index, const QString& text)
{
    BindAt(index, std::string_view(text.toStdString()));
}

void Statement::BindAt(int index, std::string_view utf8)
{
    Check(sqlite3_bind_text64(m_Statement.get(), index, utf8.data(), utf8.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Statement::Check(int result) const
{
    if (result != SQLITE_OK)
        throw DatabaseError(sqlite3_db_handle(m_Statement.get()));
}

Database::Database()
    : m_Connection(nullptr, sqlite3_close_v2)
{}

void Database::Open(const QString& path)
{
    // The window stands still while another program holds the file, so the wait is short.
    constexpr int BusyTimeoutMs = 500;
    constexpr int Flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;

    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(qUtf8Printable(path), &connection, Flags, nullptr);
    m_Connection.reset(connection);
    if (result != SQLITE_OK || !AddNameComparisons(connection))
        throw DatabaseError(connection);
    sqlite3_busy_timeout(connection, BusyTimeoutMs);
}

qint64 Database::LastInsertedRow() const
{
    return sqlite3_last_insert_rowid(m_Connection.get());
}

Transaction::Transaction(Database& database)
    : m_Database(database)
{
    m_Database.Execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    // After some failures, a full disk among them, SQLite has rolled back by itself.
    sqlite3* connection = m_Database.m_Connection.get();
    if (!sqlite3_get_autocommit(connection))
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit()
{
    m_Database.Execute("COMMIT");
}

} // namespace mirabo
