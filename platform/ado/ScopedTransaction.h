#pragma once

#include <functional>

namespace qelvo::ado {
class Connection;
}

// A transaction for one group of statements: begun on construction unless the connection is
// in one already (the outer transaction then decides), rolled back on destruction unless
// committed, so a failure or a silent stop part way leaves the rows as they were.
class ScopedTransaction
{
public:
    enum Kind
    {
        Read,
        // Begun as a write transaction (Connection::beginWriteTransaction).
        Write
    };
    // How a failure to begin or to commit is reported, the connection's error text telling
    // why; a report that does not return (the client's StopOnDatabaseError) ends the caller's
    // operation there, so the caller writes no check of its own. A report may keep the reason
    // where its caller shows it later. Without one, a failure is told only by the result.
    using Report = std::function<void(qelvo::ado::Connection &connection)>;

    explicit ScopedTransaction(qelvo::ado::Connection &connection, Kind kind = Read, Report report = {});
    // The same with a plain report function, which picks the connection's overload of an
    // overloaded one such as StopOnDatabaseError.
    ScopedTransaction(qelvo::ado::Connection &connection, Kind kind, void (*report)(qelvo::ado::Connection &))
        : ScopedTransaction(connection, kind, Report(report))
    {
    }
    ~ScopedTransaction();
    ScopedTransaction(const ScopedTransaction &) = delete;
    ScopedTransaction &operator=(const ScopedTransaction &) = delete;

    // False when the transaction could not be begun.
    bool isActive() const { return m_active; }
    // Whether the transaction is this one's own, not an outer one it joined.
    bool isOwn() const { return m_own; }
    // Commits an own transaction; true when there is nothing to commit here.
    bool commit();
    // Rolls an own transaction back now rather than at the end of the scope, the connection's
    // error text kept, so a message or question that follows holds no lock; a joined outer
    // transaction is left to its owner. Nothing is committed afterwards.
    void rollback();

    // Runs the group of statements in one transaction: begun, the group run, committed. False
    // when any of the three fails (the group is not run when the begin failed); the rows are
    // then as they were and the connection's error text tells why. The report, if any, is
    // told of a failed begin or commit; a failing group reports its own failure.
    static bool Run(qelvo::ado::Connection &connection, Kind kind, const std::function<bool()> &group,
                    const Report &report = {});

private:
    qelvo::ado::Connection &m_connection;
    Report m_report;
    bool m_own = false;
    bool m_active = false;
};
