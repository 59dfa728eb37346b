#pragma once

#include "platform/NumberedError.h"

#include <QString>

#include <memory>
#include <optional>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// A thin layer over SQLite. Values reach a statement only as bound parameters, and every failure is a DatabaseError.
namespace mirabo {

/// Carries SQLite's own result code and description.
class DatabaseError : public NumberedError
{
public:
    explicit DatabaseError(sqlite3* connection);
};

/// One prepared statement, which can be run again with other values.
class Statement
{
public:
    Statement(sqlite3* connection, const QString& sql);

    /// Starts the statement afresh with these parameters: numbers, QStrings or UTF-8.
    template <typename... Values>
    void Bind(const Values&... values)
    {
        Reset();
        [[maybe_unused]] int index = 0;
        (BindAt(++index, values), ...);
    }

    template <typename... Values>
    void Execute(const Values&... values)
    {
        Bind(values...);
        Next();
    }

    /// Moves to the next row of the result; false after the last.
    bool Next();
    qint64 Number(int column) const;
    QString Text(int column) const;

private:
    void Reset();
    void BindAt(int index, qint64 number);
    void BindAt(int index, const QString& text);
    void BindAt(int index, std::string_view utf8);
    void Check(int result) const;

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> m_Statement;
};

/// One connection to a database file.
class Database
{
public:
    Database();

    /// Creates the file when it is missing. Statements can compare with COLLATE ANYCASE, which ignores the case of
    /// every letter where NOCASE knows only those of ASCII, and compares names composed, as the card spells them.
    /// COMPOSED(text) gives the text so, for a part of it that is cut by its length.
    void Open(const QString& path);

    Statement Prepare(const QString& sql) { return {m_Connection.get(), sql}; }

    template <typename... Values>
    void Execute(const QString& sql, const Values&... values)
    {
        Prepare(sql).Execute(values...);
    }

    template <typename... Values>
    Statement Query(const QString& sql, const Values&... values)
    {
        Statement statement = Prepare(sql);
        statement.Bind(values...);
        return statement;
    }

    /// The first column of the first row.
    template <typename... Values>
    std::optional<qint64> QueryNumber(const QString& sql, const Values&... values)
    {
        Statement rows = Query(sql, values...);
        return rows.Next() ? std::optional(rows.Number(0)) : std::nullopt;
    }

    /// The first column of the first row; empty when there is no row.
    template <typename... Values>
    QString QueryText(const QString& sql, const Values&... values)
    {
        Statement rows = Query(sql, values...);
        return rows.Next() ? rows.Text(0) : QString();
    }

    qint64 LastInsertedRow() const;

private:
    friend class Transaction;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_Connection;
};

/// Takes back everything that was done while it lived, unless it is committed. Transactions do not nest.
class Transaction
{
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Q_DISABLE_COPY_MOVE(Transaction)

    void Commit();

private:
    Database& m_Database;
};

} // namespace mirabo
