#pragma once

#include <QSqlDatabase>
#include <QString>

namespace tq::bench {

// A question database of n items (sorszam 1..n, distinct sorrend2, topic keys
// spread over every topic row) and a hiba1 with its placeholder, made once per
// size and reused; copies are for benchmarks that write.
QString bankFile(int n);

// The identities the bench banks give their items, as a shipped bank does.
inline constexpr const char* kBenchBankId = "bench-bank";
inline QString benchItemId(int number)
{
    return QStringLiteral("bench-%1").arg(number);
}
QString freshCopy(int n);

// A plain Qt SQL connection, the floor's way in.
class RawConnection {
public:
    explicit RawConnection(const QString& path);
    ~RawConnection();
    QSqlDatabase& db() { return db_; }

private:
    QString name_;
    QSqlDatabase db_;
};

} // namespace tq::bench
