// The register's schema, its migrations and its queries, on SQLite or PostgreSQL alike; only the
// way a write transaction takes its lock and the append-only triggers differ by driver.
#include "register/RegisterStore.h"

#include <algorithm>
#include <cstdio>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>
#include <QVariant>
#include <unordered_map>

#include "register/RecordCompute.h"

namespace tubewise::reg {

namespace {

// Every column of a version, in the order of the queries below.
constexpr const char* kColumns[] = {"seq",
                                    "record",
                                    "version",
                                    "sample_id",
                                    "site",
                                    "sampled_at",
                                    "received_at",
                                    "analyst",
                                    "design",
                                    "input_rows",
                                    "tray_counts",
                                    "dilution_factor",
                                    "decimal_separator",
                                    "ci_method",
                                    "ci_level",
                                    "dilutions",
                                    "grid_mpn_per_ml",
                                    "grid_mpn_per_100ml",
                                    "grid_lower_bound",
                                    "max_likelihood",
                                    "thomas_per_100ml",
                                    "mle_kind",
                                    "mle_per_ml",
                                    "bias_adjusted_per_ml",
                                    "ci_low_per_ml",
                                    "ci_high_per_ml",
                                    "rarity_index",
                                    "improbable",
                                    "grid_advice",
                                    "thomas_advice",
                                    "program_version",
                                    "saved_at",
                                    "saved_by",
                                    "reason",
                                    "content",
                                    "prev_hash",
                                    "hash"};
constexpr int kColumnCount = static_cast<int>(std::size(kColumns));
enum Column { kSeq = 0, kContent = 34, kPrevHash = 35, kHash = 36 };

// The hash before the first version.
const QString kGenesisHash = QString(64, QLatin1Char('0'));

// Schema version 1: the versions table. Types both SQLite and PostgreSQL read alike.
constexpr const char* kSchema1[] = {
    "CREATE TABLE schema_migrations (version INTEGER PRIMARY KEY, applied_at TEXT NOT NULL)",
    "CREATE TABLE record_versions ("
    " seq BIGINT PRIMARY KEY, record BIGINT NOT NULL, version INTEGER NOT NULL,"
    " sample_id TEXT NOT NULL, site TEXT NOT NULL, sampled_at TEXT NOT NULL,"
    " received_at TEXT NOT NULL, analyst TEXT NOT NULL,"
    " design TEXT NOT NULL, input_rows TEXT NOT NULL, tray_counts TEXT NOT NULL,"
    " dilution_factor DOUBLE PRECISION NOT NULL, decimal_separator TEXT NOT NULL,"
    " ci_method TEXT NOT NULL, ci_level DOUBLE PRECISION NOT NULL,"
    " dilutions INTEGER NOT NULL, grid_mpn_per_ml DOUBLE PRECISION NOT NULL,"
    " grid_mpn_per_100ml DOUBLE PRECISION NOT NULL, grid_lower_bound INTEGER NOT NULL,"
    " max_likelihood DOUBLE PRECISION NOT NULL, thomas_per_100ml DOUBLE PRECISION,"
    " mle_kind TEXT NOT NULL, mle_per_ml DOUBLE PRECISION, bias_adjusted_per_ml DOUBLE PRECISION,"
    " ci_low_per_ml DOUBLE PRECISION NOT NULL, ci_high_per_ml DOUBLE PRECISION,"
    " rarity_index DOUBLE PRECISION NOT NULL, improbable INTEGER NOT NULL,"
    " grid_advice TEXT NOT NULL, thomas_advice TEXT NOT NULL,"
    " program_version TEXT NOT NULL, saved_at TEXT NOT NULL, saved_by TEXT NOT NULL,"
    " reason TEXT NOT NULL, content TEXT NOT NULL, prev_hash TEXT NOT NULL, hash TEXT NOT NULL,"
    " UNIQUE (record, version))",
};

// Schema version 2: listings by site and sample, and the database itself refuses to change or
// remove a version (version 1 relied on the program alone).
constexpr const char* kSchema2[] = {
    "CREATE INDEX record_versions_site ON record_versions (site)",
    "CREATE INDEX record_versions_sample ON record_versions (sample_id)",
};
constexpr const char* kSchema2Sqlite[] = {
    "CREATE TRIGGER record_versions_no_update BEFORE UPDATE ON record_versions"
    " BEGIN SELECT RAISE(ABORT, 'the register is append-only'); END",
    "CREATE TRIGGER record_versions_no_delete BEFORE DELETE ON record_versions"
    " BEGIN SELECT RAISE(ABORT, 'the register is append-only'); END",
};
constexpr const char* kSchema2Server[] = {
    "CREATE FUNCTION tubewise_append_only() RETURNS trigger LANGUAGE plpgsql AS"
    " $$ BEGIN RAISE EXCEPTION 'the register is append-only'; END $$",
    "CREATE TRIGGER record_versions_no_change BEFORE UPDATE OR DELETE ON record_versions"
    " FOR EACH ROW EXECUTE FUNCTION tubewise_append_only()",
    "CREATE TRIGGER record_versions_no_truncate BEFORE TRUNCATE ON record_versions"
    " FOR EACH STATEMENT EXECUTE FUNCTION tubewise_append_only()",
};

// Any number that names this program's lock among the server's advisory locks.
constexpr qint64 kServerWriteLock = 0x7475626577697365;  // "tubewise"

// `count` first columns; listings leave the content and hashes (most of the bytes) unread.
QString ColumnList(int count = kColumnCount) {
    QStringList names;
    for (int i = 0; i < count; ++i) names << QStringLiteral("v.") + QLatin1String(kColumns[i]);
    return names.join(QStringLiteral(", "));
}

QString SelectVersions(const QString& tail, int count = kContent) {
    return QStringLiteral("SELECT %1 FROM record_versions v %2").arg(ColumnList(count), tail);
}

QString InsertVersion() {
    QStringList marks;
    for (int i = 0; i < kColumnCount; ++i) marks << QStringLiteral("?");
    QStringList names;
    for (const char* name : kColumns) names << QLatin1String(name);
    return QStringLiteral("INSERT INTO record_versions (%1) VALUES (%2)")
        .arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
}

QString Reason(const QSqlError& error) {
    QString text = error.text().trimmed();
    return text.isEmpty() ? QStringLiteral("unknown database error") : text;
}

bool Exec(QSqlQuery& query, QString* error) {
    if (query.exec()) return true;
    *error = Reason(query.lastError());
    return false;
}

bool ExecText(const QSqlDatabase& db, const QString& sql, QString* error) {
    QSqlQuery query(db);
    if (query.exec(sql)) return true;
    *error = Reason(query.lastError());
    return false;
}

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}
std::string Std(const QVariant& v) {
    return v.toString().toStdString();
}

QVariant Optional(const std::optional<double>& x) {
    return x ? QVariant(*x) : QVariant(QMetaType(QMetaType::Double));
}
std::optional<double> OptionalOf(const QVariant& v) {
    if (v.isNull()) return std::nullopt;
    return v.toDouble();
}

// The values of a version's columns except seq and the hashes.
void BindVersion(QSqlQuery& q, const RecordVersion& v) {
    const RecordInputs& in = v.inputs;
    const RecordResults& r = v.results;
    q.addBindValue(QVariant::fromValue<qint64>(v.record));
    q.addBindValue(v.version);
    q.addBindValue(Text(v.sampleId));
    q.addBindValue(Text(v.site));
    q.addBindValue(Text(v.sampledAt));
    q.addBindValue(Text(v.receivedAt));
    q.addBindValue(Text(v.analyst));
    q.addBindValue(Text(std::string(DesignName(in.design))));
    q.addBindValue(Text(EncodeRows(in.rows)));
    q.addBindValue(Text(in.trayCounts));
    q.addBindValue(in.dilutionFactor);
    q.addBindValue(Text(in.decimalSeparator));
    q.addBindValue(Text(std::string(stats::CiMethodName(in.ciMethod))));
    q.addBindValue(in.ciLevel);
    q.addBindValue(r.dilutions);
    q.addBindValue(r.gridMpnPerMl);
    q.addBindValue(r.gridMpnPer100Ml);
    q.addBindValue(r.gridLowerBound ? 1 : 0);
    q.addBindValue(r.maxLikelihood);
    q.addBindValue(Optional(r.thomasPer100Ml));
    q.addBindValue(Text(std::string(MleKindName(r.mleKind))));
    q.addBindValue(Optional(r.mlePerMl));
    q.addBindValue(Optional(r.biasAdjustedPerMl));
    q.addBindValue(r.ciLowPerMl);
    q.addBindValue(Optional(r.ciHighPerMl));
    q.addBindValue(r.rarityIndex);
    q.addBindValue(r.improbable ? 1 : 0);
    q.addBindValue(Text(std::string(AdviceName(r.gridAdvice))));
    q.addBindValue(Text(std::string(AdviceName(r.thomasAdvice))));
    q.addBindValue(Text(v.programVersion));
    q.addBindValue(Text(v.savedAt));
    q.addBindValue(Text(v.savedBy));
    q.addBindValue(Text(v.reason));
}

// A version from its stored columns; nullopt when a column holds what no version can (an
// unknown design name, rows that do not decode).
std::optional<RecordVersion> VersionOf(const QSqlQuery& q) {
    RecordVersion v;
    v.record = q.value(1).toLongLong();
    v.version = q.value(2).toInt();
    v.sampleId = Std(q.value(3));
    v.site = Std(q.value(4));
    v.sampledAt = Std(q.value(5));
    v.receivedAt = Std(q.value(6));
    v.analyst = Std(q.value(7));
    const auto design = ParseDesign(Std(q.value(8)));
    auto rows = DecodeRows(Std(q.value(9)));
    const auto method = stats::ParseCiMethod(Std(q.value(13)));
    const auto kind = ParseMleKind(Std(q.value(21)));
    if (!design || !rows || !method || !kind) return std::nullopt;
    v.inputs.design = *design;
    v.inputs.rows = std::move(*rows);
    v.inputs.trayCounts = Std(q.value(10));
    v.inputs.dilutionFactor = q.value(11).toDouble();
    v.inputs.decimalSeparator = Std(q.value(12));
    v.inputs.ciMethod = *method;
    v.inputs.ciLevel = q.value(14).toDouble();
    RecordResults& r = v.results;
    r.dilutions = q.value(15).toInt();
    r.gridMpnPerMl = q.value(16).toDouble();
    r.gridMpnPer100Ml = q.value(17).toDouble();
    r.gridLowerBound = q.value(18).toInt() != 0;
    r.maxLikelihood = q.value(19).toDouble();
    r.thomasPer100Ml = OptionalOf(q.value(20));
    r.mleKind = *kind;
    r.mlePerMl = OptionalOf(q.value(22));
    r.biasAdjustedPerMl = OptionalOf(q.value(23));
    r.ciLowPerMl = q.value(24).toDouble();
    r.ciHighPerMl = OptionalOf(q.value(25));
    r.rarityIndex = q.value(26).toDouble();
    r.improbable = q.value(27).toInt() != 0;
    r.gridAdvice = Std(q.value(28)) == "red" ? Advice::Red : Advice::Green;
    r.thomasAdvice = Std(q.value(29)) == "red" ? Advice::Red : Advice::Green;
    v.programVersion = Std(q.value(30));
    v.savedAt = Std(q.value(31));
    v.savedBy = Std(q.value(32));
    v.reason = Std(q.value(33));
    return v;
}

QString ChainHash(const QString& previous, const std::string& content) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(previous.toLatin1());
    hash.addData(QByteArrayView("\n", 1));
    hash.addData(QByteArrayView(content.data(), static_cast<qsizetype>(content.size())));
    return QString::fromLatin1(hash.result().toHex());
}

// Runs the query and hands each version to `visit`; false with *error set when a row cannot
// be read back as a version.
bool VisitVersions(QSqlQuery& q, const RegisterStore::Visitor& visit, QString* error) {
    q.setForwardOnly(true);
    if (!Exec(q, error)) return false;
    while (q.next()) {
        const auto v = VersionOf(q);
        if (!v) {
            *error = QStringLiteral("record %1 version %2 cannot be read; run verify")
                         .arg(q.value(1).toLongLong())
                         .arg(q.value(2).toInt());
            return false;
        }
        if (!visit(*v)) return true;
    }
    if (q.lastError().isValid()) {
        *error = Reason(q.lastError());
        return false;
    }
    return true;
}

std::optional<std::vector<RecordVersion>> ReadVersions(QSqlQuery& q, QString* error) {
    std::vector<RecordVersion> out;
    const bool ok = VisitVersions(
        q,
        [&](const RecordVersion& v) {
            out.push_back(v);
            return true;
        },
        error);
    if (!ok) return std::nullopt;
    return out;
}

}  // namespace

QString DefaultRegisterLocation() {
    const QString named =
        QProcessEnvironment::systemEnvironment().value(QStringLiteral("TUBEWISE_REGISTER"));
    if (!named.isEmpty()) return named;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/register.sqlite");
}

bool IsServerLocation(const QString& location) {
    return location.startsWith(QStringLiteral("postgresql://")) ||
           location.startsWith(QStringLiteral("postgres://"));
}

RegisterStore::RegisterStore(QString location, QString connection)
    : location_(std::move(location)), connection_(std::move(connection)) {}

RegisterStore::~RegisterStore() {
    {
        QSqlDatabase db = Db();
        if (db.isOpen()) db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

QSqlDatabase RegisterStore::Db() const {
    return QSqlDatabase::database(connection_, false);
}

std::unique_ptr<RegisterStore> RegisterStore::Open(const QString& location, QString* error,
                                                   int schemaVersion) {
    const QString connection =
        QStringLiteral("tubewise-register-") + QUuid::createUuid().toString();
    std::unique_ptr<RegisterStore> store(new RegisterStore(location, connection));
    store->server_ = IsServerLocation(location);
    const QString shown =
        store->server_ ? QUrl(location).toDisplayString(QUrl::RemovePassword) : location;
    const auto fail = [&](const QString& why) {
        *error = QStringLiteral("cannot open the register %1: %2").arg(shown, why);
        return nullptr;
    };
    QSqlDatabase db;
    if (store->server_) {
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
            return fail(QStringLiteral("the PostgreSQL driver of Qt (QPSQL) is not installed"));
        const QUrl url(location);
        if (!url.isValid() || url.path().size() < 2)
            return fail(QStringLiteral("give postgresql://user:password@host:port/dbname"));
        db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
        // A socket folder may be given as ?host=/path, as libpq takes it.
        const QString socketDir = QUrlQuery(url).queryItemValue(QStringLiteral("host"));
        db.setHostName(socketDir.isEmpty() ? url.host() : socketDir);
        if (url.port() > 0) db.setPort(url.port());
        db.setUserName(url.userName());
        db.setPassword(url.password());
        db.setDatabaseName(url.path().mid(1));
    } else {
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
            return fail(QStringLiteral("the SQLite driver of Qt (QSQLITE) is not installed"));
        const QFileInfo file(location);
        if (location.isEmpty()) return fail(QStringLiteral("no file named"));
        if (!QDir().mkpath(file.absolutePath()))
            return fail(QStringLiteral("cannot create the folder ") + file.absolutePath());
        if (file.exists() && !file.isFile()) return fail(QStringLiteral("not a regular file"));
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(location);
        // Another program writing waits for us, and we for it, rather than failing.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=30000"));
    }
    if (!db.open()) return fail(Reason(db.lastError()));
    QString why;
    if (!store->server_) {
        // WAL: readers never block the writer; FULL: a committed version survives a power cut.
        for (const char* pragma : {"PRAGMA busy_timeout = 30000", "PRAGMA journal_mode = WAL",
                                   "PRAGMA synchronous = FULL"}) {
            if (!ExecText(db, QLatin1String(pragma), &why)) return fail(why);
        }
    }
    if (!store->Migrate(schemaVersion, &why)) return fail(why);
    return store;
}

bool RegisterStore::BeginWrite(QString* error) {
    const QSqlDatabase db = Db();
    if (!server_) return ExecText(db, QStringLiteral("BEGIN IMMEDIATE"), error);
    if (!ExecText(db, QStringLiteral("BEGIN"), error)) return false;
    QSqlQuery lock(db);
    lock.prepare(QStringLiteral("SELECT pg_advisory_xact_lock(?)"));
    lock.addBindValue(QVariant::fromValue<qint64>(kServerWriteLock));
    if (Exec(lock, error)) return true;
    Rollback();
    return false;
}

bool RegisterStore::Commit(QString* error) {
    if (ExecText(Db(), QStringLiteral("COMMIT"), error)) return true;
    Rollback();
    return false;
}

void RegisterStore::Rollback() {
    QString ignored;
    ExecText(Db(), QStringLiteral("ROLLBACK"), &ignored);
}

bool RegisterStore::Migrate(int target, QString* error) {
    const QSqlDatabase db = Db();
    const auto current = [&]() -> std::optional<int> {
        if (!db.tables().contains(QStringLiteral("schema_migrations"))) return 0;
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT MAX(version) FROM schema_migrations")) || !q.next()) {
            *error = Reason(q.lastError());
            return std::nullopt;
        }
        return q.value(0).toInt();
    };
    auto version = current();
    if (!version) return false;
    if (*version > kSchemaVersion) {
        *error = QStringLiteral(
                     "it was written by a newer Tubewise (schema version %1; this "
                     "program knows up to %2)")
                     .arg(*version)
                     .arg(kSchemaVersion);
        return false;
    }
    if (*version >= target) {
        schema_ = *version;
        return true;
    }
    if (!BeginWrite(error)) return false;
    // Another program may have migrated while we waited for the lock.
    version = current();
    if (!version) {
        Rollback();
        return false;
    }
    for (int step = *version + 1; step <= target; ++step) {
        std::vector<const char*> statements;
        if (step == 1) statements.assign(std::begin(kSchema1), std::end(kSchema1));
        if (step == 2) {
            statements.assign(std::begin(kSchema2), std::end(kSchema2));
            if (server_) {
                statements.insert(statements.end(), std::begin(kSchema2Server),
                                  std::end(kSchema2Server));
            } else {
                statements.insert(statements.end(), std::begin(kSchema2Sqlite),
                                  std::end(kSchema2Sqlite));
            }
        }
        for (const char* sql : statements) {
            if (!ExecText(db, QLatin1String(sql), error)) {
                Rollback();
                return false;
            }
        }
        QSqlQuery note(db);
        note.prepare(
            QStringLiteral("INSERT INTO schema_migrations (version, applied_at) VALUES (?, ?)"));
        note.addBindValue(step);
        note.addBindValue(QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
        if (!Exec(note, error)) {
            Rollback();
            return false;
        }
    }
    if (!Commit(error)) return false;
    schema_ = std::max(target, *version);
    return true;
}

std::optional<RecordVersion> RegisterStore::Append(std::int64_t record, int version,
                                                   RecordVersion draft, QString* error) {
    const QSqlDatabase db = Db();
    QSqlQuery head(db);
    head.prepare(QStringLiteral("SELECT seq, hash FROM record_versions ORDER BY seq DESC LIMIT 1"));
    if (!Exec(head, error)) return std::nullopt;
    qint64 seq = 1;
    QString previous = kGenesisHash;
    if (head.next()) {
        seq = head.value(0).toLongLong() + 1;
        previous = head.value(1).toString();
    }
    draft.record = record;
    draft.version = version;
    const std::string content = CanonicalText(draft);
    QSqlQuery insert(db);
    insert.prepare(InsertVersion());
    insert.addBindValue(QVariant::fromValue<qint64>(seq));
    BindVersion(insert, draft);
    insert.addBindValue(Text(content));
    insert.addBindValue(previous);
    insert.addBindValue(ChainHash(previous, content));
    if (!Exec(insert, error)) return std::nullopt;
    return draft;
}

std::optional<RecordVersion> RegisterStore::Add(RecordVersion draft, QString* error) {
    std::vector<RecordVersion> one;
    one.push_back(std::move(draft));
    auto stored = AddAll(std::move(one), error);
    if (!stored) return std::nullopt;
    return std::move(stored->front());
}

std::optional<std::vector<RecordVersion>> RegisterStore::AddAll(std::vector<RecordVersion> drafts,
                                                                QString* error) {
    if (!BeginWrite(error)) return std::nullopt;
    QSqlQuery last(Db());
    last.prepare(QStringLiteral("SELECT MAX(record) FROM record_versions"));
    if (!Exec(last, error) || !last.next()) {
        if (error->isEmpty()) *error = Reason(last.lastError());
        Rollback();
        return std::nullopt;
    }
    std::int64_t record = last.value(0).toLongLong();
    std::vector<RecordVersion> stored;
    stored.reserve(drafts.size());
    for (RecordVersion& draft : drafts) {
        draft.reason.clear();
        auto version = Append(++record, 1, std::move(draft), error);
        if (!version) {
            Rollback();
            return std::nullopt;
        }
        stored.push_back(std::move(*version));
    }
    if (!Commit(error)) return std::nullopt;
    return stored;
}

std::optional<RecordVersion> RegisterStore::Amend(std::int64_t record, RecordVersion draft,
                                                  QString* error) {
    if (draft.reason.empty()) {
        *error = QStringLiteral("a correction needs a reason");
        return std::nullopt;
    }
    if (!BeginWrite(error)) return std::nullopt;
    QSqlQuery last(Db());
    last.prepare(QStringLiteral("SELECT MAX(version) FROM record_versions WHERE record = ?"));
    last.addBindValue(QVariant::fromValue<qint64>(record));
    if (!Exec(last, error) || !last.next() || last.value(0).isNull()) {
        if (error->isEmpty()) *error = QStringLiteral("there is no record %1").arg(record);
        Rollback();
        return std::nullopt;
    }
    auto stored = Append(record, last.value(0).toInt() + 1, std::move(draft), error);
    if (!stored || !Commit(error)) {
        if (!stored) Rollback();
        return std::nullopt;
    }
    return stored;
}

namespace {

QString LatestQuery() {
    return SelectVersions(
        QStringLiteral("WHERE NOT EXISTS (SELECT 1 FROM record_versions n"
                       " WHERE n.record = v.record AND n.version > v.version) ORDER BY v.record"));
}

}  // namespace

std::optional<std::vector<RecordVersion>> RegisterStore::Latest(QString* error) {
    QSqlQuery q(Db());
    q.prepare(LatestQuery());
    return ReadVersions(q, error);
}

bool RegisterStore::VisitLatest(const Visitor& visit, QString* error) {
    QSqlQuery q(Db());
    q.prepare(LatestQuery());
    return VisitVersions(q, visit, error);
}

std::optional<std::vector<RecordVersion>> RegisterStore::LatestPage(const RecordFilter& filter,
                                                                    std::int64_t below, int limit,
                                                                    std::int64_t* next,
                                                                    QString* error) {
    // Scanned a block of records at a time, so that a date range matching few records still
    // reads in steps the window can wait for.
    QString where = QStringLiteral(
        "WHERE NOT EXISTS (SELECT 1 FROM record_versions n"
        " WHERE n.record = v.record AND n.version > v.version)");
    QVariantList values;
    if (below > 0) {
        where += QStringLiteral(" AND v.record < ?");
        values << QVariant::fromValue<qint64>(below);
    }
    const std::pair<const std::string*, const char*> exact[] = {
        {&filter.site, "site"}, {&filter.sampleId, "sample_id"}, {&filter.analyst, "analyst"}};
    for (const auto& [value, column] : exact) {
        if (value->empty()) continue;
        where += QStringLiteral(" AND v.%1 = ?").arg(QLatin1String(column));
        values << Text(*value);
    }
    QSqlQuery q(Db());
    q.prepare(SelectVersions(where + QStringLiteral(" ORDER BY v.record DESC LIMIT ?")));
    for (const QVariant& value : values) q.addBindValue(value);
    q.addBindValue(limit);
    std::vector<RecordVersion> page;
    std::int64_t last = 0;
    int read = 0;
    const bool ok = VisitVersions(
        q,
        [&](const RecordVersion& v) {
            ++read;
            last = v.record;
            if (filter.Matches(v)) page.push_back(v);
            return true;
        },
        error);
    if (!ok) return std::nullopt;
    *next = read < limit ? 0 : last;
    return page;
}

std::optional<std::vector<RecordVersion>> RegisterStore::LatestMatching(const RecordFilter& filter,
                                                                        QString* error) {
    std::vector<RecordVersion> all;
    std::int64_t below = 0;
    do {
        std::int64_t next = 0;
        auto page = LatestPage(filter, below, 4096, &next, error);
        if (!page) return std::nullopt;
        for (RecordVersion& v : *page) all.push_back(std::move(v));
        below = next;
    } while (below != 0);
    return all;
}

std::optional<std::vector<std::string>> RegisterStore::Sites(QString* error) {
    QSqlQuery q(Db());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "SELECT DISTINCT v.site FROM record_versions v WHERE v.site <> '' AND NOT EXISTS "
        "(SELECT 1 FROM record_versions n WHERE n.record = v.record AND n.version > v.version)"));
    if (!Exec(q, error)) return std::nullopt;
    std::vector<std::string> sites;
    while (q.next()) sites.push_back(Std(q.value(0)));
    if (q.lastError().isValid()) {
        *error = Reason(q.lastError());
        return std::nullopt;
    }
    // Sorted here, not by the database, whose order depends on its collation.
    std::sort(sites.begin(), sites.end());
    return sites;
}

std::optional<std::vector<RecordVersion>> RegisterStore::History(std::int64_t record,
                                                                 QString* error) {
    QSqlQuery q(Db());
    q.prepare(SelectVersions(QStringLiteral("WHERE record = ? ORDER BY version")));
    q.addBindValue(QVariant::fromValue<qint64>(record));
    return ReadVersions(q, error);
}

std::optional<std::vector<RecordVersion>> RegisterStore::AllVersions(QString* error) {
    QSqlQuery q(Db());
    q.prepare(SelectVersions(QStringLiteral("ORDER BY seq")));
    return ReadVersions(q, error);
}

VerifyOutcome RegisterStore::Verify() {
    VerifyOutcome out;
    const auto fail = [&](std::int64_t record, int version, const QString& what) {
        out.intact = false;
        out.badRecord = record;
        out.badVersion = version;
        out.what = what;
        return out;
    };
    QSqlQuery q(Db());
    q.setForwardOnly(true);
    QString error;
    q.prepare(SelectVersions(QStringLiteral("ORDER BY seq"), kColumnCount));
    if (!Exec(q, &error)) return fail(0, 0, QStringLiteral("cannot be read: ") + error);
    // Many samples share their inputs: each distinct set is computed once.
    std::unordered_map<std::string, std::variant<RecordResults, ComputeRefusal>> computed;
    std::unordered_map<std::int64_t, int> lastVersion;
    QString previous = kGenesisHash;
    qint64 expectedSeq = 1;
    while (q.next()) {
        const std::int64_t record = q.value(1).toLongLong();
        const int version = q.value(2).toInt();
        const std::string content = q.value(kContent).toString().toStdString();
        const auto stored = VersionOf(q);
        if (!stored || CanonicalText(*stored) != content)
            return fail(record, version,
                        QStringLiteral("its stored values differ from its hashed content"));
        if (ChainHash(q.value(kPrevHash).toString(), content) != q.value(kHash).toString())
            return fail(record, version, QStringLiteral("its content does not match its hash"));
        if (q.value(kPrevHash).toString() != previous || q.value(kSeq).toLongLong() != expectedSeq)
            return fail(record, version,
                        QStringLiteral("the chain is broken before it (a version was removed, "
                                       "inserted or altered)"));
        int& last = lastVersion[record];
        if (version != last + 1)
            return fail(record, version,
                        QStringLiteral("its version follows version %1 of the record").arg(last));
        last = version;
        const std::string key = CanonicalInputs(stored->inputs);
        auto found = computed.find(key);
        if (found == computed.end())
            found = computed.emplace(key, ComputeResults(stored->inputs)).first;
        if (const auto* refusal = std::get_if<ComputeRefusal>(&found->second))
            return fail(record, version,
                        QStringLiteral("its inputs are refused now: ") +
                            Text(refusal->title + ": " + refusal->prompt));
        if (std::get<RecordResults>(found->second) != stored->results)
            return fail(record, version,
                        QStringLiteral("its results differ from those its inputs give"));
        previous = q.value(kHash).toString();
        ++expectedSeq;
        ++out.versions;
    }
    if (q.lastError().isValid())
        return fail(0, 0, QStringLiteral("cannot be read: ") + Reason(q.lastError()));
    out.records = static_cast<std::int64_t>(lastVersion.size());
    return out;
}

bool RegisterStore::Backup(const QString& path, QString* error) {
    const QFileInfo target(path);
    if (target.exists() && !target.isFile()) {
        *error = QStringLiteral("%1 is not a regular file").arg(path);
        return false;
    }
    const QString temporary = target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                              QStringLiteral(".") + QUuid::createUuid().toString(QUuid::Id128) +
                              QStringLiteral(".tmp");
    const auto cleanUp = [&]() {
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            QFile::remove(temporary + QLatin1String(suffix));
    };
    {
        auto copy = Open(temporary, error, schema_);
        if (!copy) {
            cleanUp();
            return false;
        }
        const QSqlDatabase db = Db();
        // One snapshot of the source for the whole copy, whatever is written meanwhile.
        if (!ExecText(db,
                      server_ ? QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ")
                              : QStringLiteral("BEGIN"),
                      error)) {
            cleanUp();
            return false;
        }
        QSqlQuery from(db);
        from.setForwardOnly(true);
        from.prepare(SelectVersions(QStringLiteral("ORDER BY seq"), kColumnCount));
        bool ok = Exec(from, error) && copy->BeginWrite(error);
        if (ok) {
            QSqlQuery to(copy->Db());
            to.prepare(InsertVersion());
            while (ok && from.next()) {
                for (int i = 0; i < kColumnCount; ++i) to.addBindValue(from.value(i));
                ok = Exec(to, error);
            }
            if (ok && from.lastError().isValid()) {
                *error = Reason(from.lastError());
                ok = false;
            }
            ok = ok ? copy->Commit(error) : (copy->Rollback(), false);
        }
        Rollback();
        if (!ok) {
            copy.reset();
            cleanUp();
            return false;
        }
        // Folds the write-ahead log into the file, so the copy is one file.
        if (!ExecText(copy->Db(), QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"), error) ||
            !ExecText(copy->Db(), QStringLiteral("PRAGMA journal_mode = DELETE"), error)) {
            copy.reset();
            cleanUp();
            return false;
        }
    }
    if (std::rename(QFile::encodeName(temporary).constData(),
                    QFile::encodeName(path).constData()) != 0) {
        *error = QStringLiteral("cannot rename the copy to %1").arg(path);
        cleanUp();
        return false;
    }
    return true;
}

}  // namespace tubewise::reg
