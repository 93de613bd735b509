/*
 * Wraps SQLite's C calls so that destructors release the handles and failures arrive as
 * `SqlError`. Statements and transactions keep a reference to their connection, which must outlive
 * them. Their errors go through the connection's `Fail`, which reads the message SQLite holds for
 * that handle. A statement is used in rounds: bind, step until false, reset, then bind again.
 */
#include "platform/sql_database.h"

#include <sqlite3.h>

#include <system_error>

#include <fmt/format.h>

#include "platform/sqlite_fault_vfs.h"

namespace Engine {

bool SqlError::IsDamage() const {
    // Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
    // 0xff gives 11, SQLITE_CORRUPT.
    return (code_ & 0xff) == SQLITE_NOTADB || (code_ & 0xff) == SQLITE_CORRUPT;
}

SqlConnection::SqlConnection(const std::filesystem::path& file) {
    int code =
        sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, FaultVfsName());
    if (code != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the message and must be closed;
        // it is null only when SQLite could not allocate one. The text is copied before the close
        // frees it.
        std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        sqlite3_close(db_);
        throw SqlError(code, message);
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 2000);  // milliseconds; only an outside reader could hold the file
    try {
        // A commit is on the disk before it counts, so a flushed state survives a power cut too.
        Exec("PRAGMA synchronous = FULL");
    } catch (const SqlError&) {
        sqlite3_close_v2(db_);  // the destructor does not run for a constructor that throws
        throw;
    }
}

SqlConnection::~SqlConnection() { sqlite3_close_v2(db_); }

void SqlConnection::Exec(const char* sql) {
    int code = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) Fail(code);
}

void SqlConnection::Fail(int code) const {
    std::string message = sqlite3_errmsg(db_);
    if (int system = sqlite3_system_errno(db_); system != 0) {
        message += fmt::format(" ({})", std::generic_category().message(system));
    }
    throw SqlError(code, message);
}

SqlStatement::SqlStatement(const SqlConnection& connection, const char* sql) : connection_(connection) {
    int code = sqlite3_prepare_v2(connection.Handle(), sql, -1, &statement_, nullptr);
    if (code != SQLITE_OK) connection.Fail(code);
}

SqlStatement::~SqlStatement() { sqlite3_finalize(statement_); }

void SqlStatement::Bind(int index, std::string_view text) {
    Check(sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
}
void SqlStatement::Bind(int index, std::int64_t value) {
    Check(sqlite3_bind_int64(statement_, index, value));
}
void SqlStatement::Bind(int index, double value) { Check(sqlite3_bind_double(statement_, index, value)); }
void SqlStatement::BindNull(int index) { Check(sqlite3_bind_null(statement_, index)); }

bool SqlStatement::Step() {
    int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    connection_.Fail(code);
}

void SqlStatement::Reset() {
    // The result is ignored because it only repeats the error of the last step, which `Step` has
    // already thrown. Clearing the bindings afterwards drops the pointers to bound text that may
    // no longer exist.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

std::string_view SqlStatement::Text(int column) {
    // The text is fetched before its length, since this call may convert the value to UTF-8 and
    // change the byte count. The view points into SQLite's memory and ends with the next step,
    // reset or destruction; NULL reads as empty.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return {text == nullptr ? "" : text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
}
std::int64_t SqlStatement::Int(int column) { return sqlite3_column_int64(statement_, column); }
double SqlStatement::Double(int column) { return sqlite3_column_double(statement_, column); }
bool SqlStatement::IsNull(int column) { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

void SqlStatement::Check(int code) {
    if (code != SQLITE_OK) connection_.Fail(code);
}

SqlTransaction::SqlTransaction(SqlConnection& connection) : connection_(connection) {
    // Taking the write lock at the start makes a busy file fail here, before any change has been
    // made.
    connection_.Exec("BEGIN IMMEDIATE");
}

SqlTransaction::~SqlTransaction() {
    if (committed_) return;
    try {
        connection_.Exec("ROLLBACK");
    } catch (const SqlError&) {
        // A failed statement may already have ended the transaction.
    }
}

void SqlTransaction::Commit() {
    connection_.Exec("COMMIT");
    // Reached only when COMMIT succeeded; if it throws, the destructor still rolls back.
    committed_ = true;
}

}  // namespace Engine
