#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

/// A failed SQLite operation, with the library's extended result code.
class SqlError : public std::runtime_error {
public:
    SqlError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    int Code() const { return code_; }
    /// The file is not a database or is corrupt.
    bool IsDamage() const;

private:
    int code_;
};

/// An open SQLite file, made when missing, whose writes go through `StorageFaults`. Commits are on the
/// disk before they count. Used from one thread at a time.
class SqlConnection {
public:
    explicit SqlConnection(const std::filesystem::path& file);
    ~SqlConnection();
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    /// Runs fixed SQL that takes no values.
    void Exec(const char* sql);
    [[noreturn]] void Fail(int code) const;
    sqlite3* Handle() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};

/// A prepared statement; values go in through bound parameters only.
class SqlStatement {
public:
    SqlStatement(const SqlConnection& connection, const char* sql);
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    // Bound text is not copied: it must outlive the next `Step`.
    void Bind(int index, std::string_view text);
    void Bind(int index, std::int64_t value);
    void Bind(int index, double value);
    void BindNull(int index);

    /// True while there is a row to read.
    bool Step();
    void Reset();

    std::string_view Text(int column);
    std::int64_t Int(int column);
    double Double(int column);
    bool IsNull(int column);

private:
    void Check(int code);

    const SqlConnection& connection_;
    sqlite3_stmt* statement_ = nullptr;
};

/// BEGIN IMMEDIATE for its lifetime; rolled back unless committed.
class SqlTransaction {
public:
    explicit SqlTransaction(SqlConnection& connection);
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;
    void Commit();

private:
    SqlConnection& connection_;
    bool committed_ = false;
};

}  // namespace Engine
